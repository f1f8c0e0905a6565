#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

#include "platform/Brush.h"
#include "platform/qt/CtlColorWidgets.h"
#include "platform/qt/Window.h"
#include "res/Icons.h"
#include "res/ResourceIds.h"
#include "tests/ui/DialogTestSupport.h"
#include "ui/ColorSwatch.h"
#include "ui/CtlColorCache.h"
#include "ui/PaletteGrid.h"
#include "ui/PaletteTable.h"
#include "ui/RightClickButton.h"

namespace tonik {
namespace {

void Settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

QColor PixelOf(QWidget* widget, int x, int y)
{
    return widget->grab().toImage().pixelColor(x, y);
}

class LiveBrushesUnchanged : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(Brush::LiveCount(), brushesBefore); }
    int brushesBefore = Brush::LiveCount();
};

using PaletteGridTest = LiveBrushesUnchanged;

TEST_F(PaletteGridTest, PaintsEveryCellWithAGridLineAfterIt)
{
    QWidget parent;
    const QColor background(1, 2, 3);
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, background);
    parent.setPalette(palette);
    parent.setAutoFillBackground(true);
    parent.resize(75, 89);
    auto* grid = new PaletteGrid(&parent);
    grid->setGeometry(0, 0, 75, 89);
    const QImage image = parent.grab().toImage();
    EXPECT_EQ(Brush::LiveCount(), brushesBefore);  // no brush kept after painting

    for (int row = 0; row < 16; ++row) {
        for (int column = 0; column < 16; ++column) {
            const CellRect cell = PaletteCellRect(row, column, 75, 89);
            const QColor expected = ColorRefToQColor(PALETTE_CELLS[size_t(row * 16 + column)]);
            for (int y = cell.top; y <= cell.bottom; ++y) {
                for (int x = cell.left; x <= cell.right; ++x) {
                    const bool line = x == cell.right || y == cell.bottom;
                    ASSERT_EQ(image.pixelColor(x, y), line ? background : expected)
                        << "row " << row << " column " << column << " at " << x << "," << y;
                }
            }
        }
    }
    // The hit test of a point in each painted cell's centre finds that cell.
    for (int row = 0; row < 16; ++row) {
        for (int column = 0; column < 16; ++column) {
            const CellRect cell = PaletteCellRect(row, column, 75, 89);
            const int x = (cell.left + cell.right) / 2, y = (cell.top + cell.bottom) / 2;
            EXPECT_EQ(uint32_t(grid->HitTest(x, y)) & 0xFFFFFF,
                      QColorToColorRef(image.pixelColor(x, y)));
        }
    }
}

TEST_F(PaletteGridTest, FailingBrushLeavesCellsUnpainted)
{
    QWidget parent;
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, QColor(1, 2, 3));
    parent.setPalette(palette);
    parent.setAutoFillBackground(true);
    parent.resize(32, 32);
    new PaletteGrid(&parent);
    parent.findChild<PaletteGrid*>()->setGeometry(0, 0, 32, 32);
    Brush::SetCreationFailsForTesting(true);
    const QImage image = parent.grab().toImage();
    Brush::SetCreationFailsForTesting(false);
    EXPECT_EQ(image.pixelColor(0, 0), QColor(1, 2, 3));
}

using ColorSwatchTest = LiveBrushesUnchanged;

TEST_F(ColorSwatchTest, RepaintsOnlyWhenTheValueChanges)
{
    ColorSwatch swatch;
    swatch.resize(20, 10);
    swatch.show();
    Settle();
    PaintCounter paints(&swatch);
    auto repaintsFor = [&](int32_t value) {
        paints.count = 0;
        swatch.SetColor(value);
        Settle();
        return paints.count;
    };
    EXPECT_EQ(swatch.Color(), NO_COLOR);
    EXPECT_EQ(repaintsFor(NO_COLOR), 0);
    EXPECT_EQ(repaintsFor(0x2BCCCCCC), 1);
    EXPECT_EQ(PixelOf(&swatch, 5, 5), QColor(0xCC, 0xCC, 0xCC));
    EXPECT_EQ(repaintsFor(0x2BCCCCCC), 0);
    // A black palette cell and a black screen pixel differ: both repaint.
    EXPECT_EQ(repaintsFor(int32_t(0xFF000000)), 1);
    EXPECT_EQ(repaintsFor(0), 1);
    EXPECT_EQ(PixelOf(&swatch, 5, 5), QColor(0, 0, 0));
    EXPECT_EQ(repaintsFor(NO_COLOR), 1);
    EXPECT_EQ(PixelOf(&swatch, 5, 5), swatch.palette().color(QPalette::Button));
}

TEST_F(ColorSwatchTest, ShowsTheLowTwentyFourBits)
{
    ColorSwatch swatch;
    swatch.resize(8, 8);
    swatch.SetColor(0x00FF8000);  // red 00, green 80, blue FF
    EXPECT_EQ(PixelOf(&swatch, 2, 2), QColor(0x00, 0x80, 0xFF));
}

using CtlColorCacheTest = LiveBrushesUnchanged;

// What the dialog never asks of its cache: ids of no control, repaint off,
// and a brush that cannot be made for a new entry.
TEST_F(CtlColorCacheTest, UnknownControlsAndFailedBrushesLeaveTheCacheAsItWas)
{
    QWidget owner;
    auto* label = new CtlColorLabel(QStringLiteral("SAMPLE"), &owner);
    label->resize(40, 20);
    SetDlgCtrlID(label, 1009);
    owner.show();
    CtlColorCache cache;
    cache.SetOwner(&owner);
    ASSERT_EQ(cache.SetColors(1009, 0x000000FF, 0x00FFFFFF, 1), 1);
    Settle();

    const BrushObject defaultBrush{0x00ABCDEF};
    QLabel stranger;
    QLabel noId(&owner);
    for (QWidget* control : {static_cast<QWidget*>(nullptr), static_cast<QWidget*>(&stranger),
                             static_cast<QWidget*>(&noId)}) {
        ControlDC dc;
        EXPECT_EQ(cache.OnCtlColor(dc, control, CTLCOLOR_STATIC, &defaultBrush), &defaultBrush);
        EXPECT_FALSE(dc.transparent);
        EXPECT_FALSE(dc.textColor.has_value());
    }
    SetDlgCtrlID(&stranger, 4242);
    ControlDC dc;
    EXPECT_EQ(cache.OnCtlColor(dc, &stranger, CTLCOLOR_EDIT, &defaultBrush), &defaultBrush);
    EXPECT_EQ(cache.SetColors(0, 1, 2, 1), 0);
    EXPECT_EQ(cache.SetColors(&noId, 1, 2, 1), 0);
    EXPECT_EQ(cache.Find(0), nullptr);
    // An id with no control of the owner is held, and repainting finds nothing.
    EXPECT_EQ(cache.SetColors(777, 1, 2, 1), 1);
    EXPECT_EQ(IdsHeadToTail(cache), (std::vector<int>{777, 1009}));

    PaintCounter paints(label);
    cache.SetColors(1009, 0x00123456, 0x00000081, 0);  // changed, not repainted
    Settle();
    EXPECT_EQ(paints.count, 0);

    const int live = Brush::LiveCount();
    Brush::SetCreationFailsForTesting(true);
    EXPECT_EQ(cache.SetColors(1234, 0, 0x00FF00FF, 1), 0);
    Brush::SetCreationFailsForTesting(false);
    EXPECT_EQ(IdsHeadToTail(cache), (std::vector<int>{777, 1009}));
    EXPECT_EQ(Brush::LiveCount(), live);
}

TEST(PtrList, OwnershipRules)
{
    struct Counting : PtrList {
        Counting() : PtrList(1) {}
        ~Counting() override { RemoveAll(OwnsElements()); }
        void DeleteElement(void* element) override
        {
            ++deleted;
            delete static_cast<int*>(element);
        }
        int deleted = 0;
    };
    int kept = 5;
    {
        PtrList notOwning(0);
        notOwning.AddHead(&kept);
        notOwning.AddHead(nullptr);
        EXPECT_EQ(notOwning.Count(), 2);
        notOwning.RemoveAll(0);
        EXPECT_EQ(notOwning.Count(), 0);
        EXPECT_EQ(notOwning.Head(), nullptr);
        notOwning.AddHead(&kept);
    }  // the element outlives the list
    EXPECT_EQ(kept, 5);

    Counting owning;
    owning.AddHead(new int(1));
    owning.AddHead(nullptr);  // null elements are skipped
    owning.AddHead(new int(2));
    PtrListNode* middle = owning.Head()->next;
    owning.Remove(middle);
    EXPECT_EQ(owning.Head()->next, owning.Tail());
    EXPECT_EQ(owning.Tail()->prev, owning.Head());
    owning.RemoveAll(1);
    EXPECT_EQ(owning.deleted, 2);
    EXPECT_EQ(owning.Tail(), nullptr);
}

// A parent that records the notifications it gets.
class NotifyRecorder : public QWidget, public NotifyHandler {
public:
    bool OnNotify(uintptr_t wParam, NMHDR* header, intptr_t*) override
    {
        wParams.push_back(wParam);
        headers.push_back(*header);
        return true;
    }
    std::vector<uintptr_t> wParams;
    std::vector<NMHDR> headers;
};

TEST(RightClickButton, RightPressNotifiesTheParentFirst)
{
    NotifyRecorder parent;
    parent.resize(100, 100);
    auto* button = new RightClickButton(&parent);
    button->setGeometry(10, 10, 30, 30);
    SetDlgCtrlID(button, 1023);
    parent.show();
    QSignalSpy clicks(button, &RightClickButton::clicked);

    QTest::mousePress(button, Qt::RightButton);
    ASSERT_EQ(parent.headers.size(), 1u);  // handled before the press returned
    EXPECT_EQ(parent.wParams[0], 1023u);
    EXPECT_EQ(parent.headers[0].idFrom, 1023u);
    EXPECT_EQ(parent.headers[0].code, NM_RCLICK);
    EXPECT_EQ(parent.headers[0].hwndFrom, button);
    EXPECT_EQ(clicks.count(), 0);

    QTest::mouseRelease(button, Qt::RightButton);
    // The double click that follows a press is no second press, of either button.
    QTest::mouseDClick(button, Qt::RightButton);
    QTest::mouseDClick(button, Qt::LeftButton);
    EXPECT_EQ(parent.headers.size(), 1u);
    EXPECT_EQ(clicks.count(), 0);

    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_EQ(parent.headers.size(), 1u);
    EXPECT_EQ(clicks.count(), 1);
    QTest::mousePress(button, Qt::MiddleButton);
    EXPECT_EQ(parent.headers.size(), 1u);
    EXPECT_EQ(clicks.count(), 1);
}

TEST(Icons, TheDropperStaysCrispOnAScreenScaledByTwo)
{
    // Scaled by 2, the 32-pixel icon and the cursor come from drawings of
    // twice the pixels, not from the small ones blown up.
    const QPixmap icon = LoadIconResource(IDI_DROPPER).pixmap(QSize(32, 32), 2.0);
    EXPECT_EQ(icon.size(), QSize(64, 64));
    const QImage shown = icon.toImage();
    const QImage drawn(QStringLiteral(":/tonik/icons/dropper-64.png"));
    int different = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x)
            different += qAlpha(shown.pixel(x, y)) != qAlpha(drawn.pixel(x, y));
    }
    EXPECT_EQ(different, 0);
    const QCursor doubled = LoadDropperCursor(2.0);
    EXPECT_EQ(doubled.pixmap().size(), QSize(64, 64));
    EXPECT_EQ(doubled.pixmap().devicePixelRatio(), 2.0);
    EXPECT_EQ(doubled.hotSpot(), QPoint(16, 15));
    const QCursor plain = LoadDropperCursor(1.0);
    EXPECT_EQ(plain.pixmap().size(), QSize(32, 32));
    EXPECT_EQ(plain.hotSpot(), QPoint(16, 15));
}

}  // namespace
}  // namespace tonik
