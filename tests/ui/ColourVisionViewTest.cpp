#include <QLabel>
#include <QListWidget>

#include "tests/ui/DialogTestSupport.h"
#include "ui/ColourVisionView.h"

namespace tonik {
namespace {

TEST_F(DialogTest, TheColourVisionViewTellsWhatFixLeft)
{
    ColorPickerDialog& dialog = Open();
    colorState.foreColor = 0x000000FF;  // red text
    dialog.SelectEdited(0, true);        // on white, the background edited
    QAction* entry = MenuEntry(dialog, "Colour &Vision");
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->isChecked());
    entry->trigger();
    ASSERT_NE(dialog.VisionView(), nullptr);
    ASSERT_TRUE(dialog.VisionView()->isVisible());
    EXPECT_TRUE(dialog.VisionShown());
    // Fix reads the true colours; the view says which readers still fail.
    colorState.current = 0x00003300;
    dialog.UpdateControls(0);
    dialog.OnFix();
    EXPECT_TRUE(dialog.VisionView()->FixNote()->isVisibleTo(dialog.VisionView()));
    EXPECT_EQ(dialog.VisionView()->FixNote()->text().toStdString(), "After Fix, still failing AA: Protanopia, Achromatopsia.");
    dialog.UpdateControls(0);  // no change: the note stays
    EXPECT_TRUE(dialog.VisionView()->FixNote()->isVisibleTo(dialog.VisionView()));

    // Closed by Escape, it is closed for the next run too.
    QTest::keyClick(dialog.VisionView()->Rows(), Qt::Key_Escape);
    EXPECT_FALSE(dialog.VisionView()->isVisible());
    EXPECT_FALSE(dialog.VisionShown());
    EXPECT_FALSE(entry->isChecked());
}

}  // namespace
}  // namespace tonik
