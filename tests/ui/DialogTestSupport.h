// A main dialog on the offscreen platform, started from a fresh colour state.
#pragma once

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

#include "color/ColorState.h"
#include "platform/Brush.h"
#include "ui/ColorPickerDialog.h"
#include "ui/CtlColorCache.h"

namespace tonik {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// The cache's ids from the head, checked against the walk from the tail.
inline std::vector<int> IdsHeadToTail(const CtlColorCache& cache)
{
    std::vector<int> ids;
    for (PtrListNode* node = cache.Entries().Head(); node != nullptr; node = node->next)
        ids.push_back(static_cast<CtlColorEntry*>(node->data)->Id());
    std::vector<int> backwards;
    for (PtrListNode* node = cache.Entries().Tail(); node != nullptr; node = node->prev)
        backwards.insert(backwards.begin(), static_cast<CtlColorEntry*>(node->data)->Id());
    EXPECT_EQ(ids, backwards);
    return ids;
}

class DialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        colorState = ColorState();
        brushesBefore = Brush::LiveCount();
    }
    void TearDown() override
    {
        dialogHolder.reset();
        EXPECT_EQ(Brush::LiveCount(), brushesBefore);
    }
    ColorPickerDialog& Open()
    {
        dialogHolder = std::make_unique<ColorPickerDialog>();
        dialogHolder->Create();
        dialogHolder->move(0, 0);
        dialogHolder->show();
        QApplication::processEvents();
        return *dialogHolder;
    }
    static void Settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    static std::string Text(QLineEdit* edit) { return edit->text().toStdString(); }
    // Replaces a field's text as a user would: select all, then type.
    static void Type(QLineEdit* edit, const char* text)
    {
        edit->setFocus();
        edit->selectAll();
        if (*text == '\0')
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, QString::fromLatin1(text));
    }
    // The window menu's entry of this text, or null.
    static QAction* MenuEntry(ColorPickerDialog& dialog, const QString& text)
    {
        for (QAction* action : dialog.SystemMenu()->actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }
    const CtlColorEntry* Entry(int id)
    {
        CtlColorEntry* entry = nullptr;
        dialogHolder->Cache().Find(id, &entry);
        return entry;
    }

    std::unique_ptr<ColorPickerDialog> dialogHolder;
    int brushesBefore = 0;
};

}  // namespace tonik
