#include <QAction>
#include <QLabel>
#include <QPushButton>

#include "platform/qt/DialogBuilder.h"
#include "tests/ui/DialogTestSupport.h"
#include "ui/ContrastStrip.h"

namespace tonik {
namespace {

TEST_F(DialogTest, TheStripSitsBelowTheTemplateAndHides)
{
    ColorPickerDialog& dialog = Open();
    const int stripTop = dialog.Strip()->geometry().top();
    // Below every item of the template, across the whole width.
    for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child != dialog.Strip()) {
            EXPECT_LE(child->geometry().bottom(), stripTop) << child->metaObject()->className();
        }
    }
    EXPECT_EQ(dialog.Strip()->width(), dialog.width());
    EXPECT_EQ(dialog.height(), stripTop + dialog.Strip()->height());
    const QRect fix = dialog.Strip()->FixButton()->geometry();
    EXPECT_GT(fix.left(), dialog.Strip()->Label()->geometry().right());  // "Fi&x" at the right end
    EXPECT_GT(fix.left(), dialog.width() * 7 / 8);
    // Below "Fi&x", the margin of 5 units the template keeps at its edges.
    const int margin = dialog.height() - 1 - dialog.Strip()->mapTo(&dialog, fix.bottomLeft()).y();
    EXPECT_GE(margin, UnitsOf(dialog.font()).ToPixels(0, 5).y() - 1);

    QAction* show = MenuEntry(dialog, QStringLiteral("Show Con&trast"));
    ASSERT_NE(show, nullptr);
    EXPECT_TRUE(show->isCheckable());
    EXPECT_TRUE(show->isChecked());
    show->trigger();
    EXPECT_FALSE(dialog.ContrastShown());
    EXPECT_FALSE(dialog.Strip()->isVisible());
    EXPECT_EQ(dialog.height(), stripTop);  // the template's own size
    show->trigger();
    EXPECT_TRUE(dialog.Strip()->isVisible());
    EXPECT_EQ(dialog.height(), stripTop + dialog.Strip()->height());
}

TEST_F(DialogTest, ScreenReadersHearTheContrastAndTheSampleCodes)
{
    colorState.foreColor = 0x00777777;
    ColorPickerDialog& dialog = Open();
    EXPECT_EQ(dialog.Strip()->Label()->accessibleName(),
              QStringLiteral("Contrast 4.47 to 1. Passes AA large. Fails AA, AAA, AAA large."));
    EXPECT_EQ(dialog.Strip()->Label()->accessibleDescription(), "");  // the name, once
    EXPECT_EQ(dialog.Sample()->accessibleDescription(),
              QStringLiteral("Text #777777 on background #FFFFFF, contrast 4.47:1"));
}

}  // namespace
}  // namespace tonik
