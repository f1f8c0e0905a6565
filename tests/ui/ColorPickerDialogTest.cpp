#include <QClipboard>
#include <QLabel>

#include "res/ResourceIds.h"
#include "tests/ui/DialogTestSupport.h"
#include "ui/ColorSwatch.h"

namespace tonik {
namespace {

TEST_F(DialogTest, FirstRunEditsTheBackgroundInWindowColours)
{
    ColorPickerDialog& dialog = Open();
    EXPECT_TRUE(dialog.BackButton()->isChecked());
    EXPECT_FALSE(dialog.FrontButton()->isChecked());
    for (QLineEdit* edit : {dialog.RedEdit(), dialog.GreenEdit(), dialog.BlueEdit()})
        EXPECT_EQ(Text(edit), "255");
    EXPECT_EQ(Text(dialog.HtmlEdit()), "#FFFFFF");
    for (QSlider* slider : {dialog.RedSlider(), dialog.GreenSlider(), dialog.BlueSlider()}) {
        EXPECT_EQ(slider->value(), 255);
        EXPECT_EQ(slider->tickInterval(), 51);
        EXPECT_NE(slider->tickPosition(), QSlider::NoTicks);
    }
    // The keys step a slider by 1 and by a page of 51 within 0 to 255.
    dialog.GreenSlider()->setFocus();
    for (auto [key, value] : {std::pair{Qt::Key_Home, "0"}, std::pair{Qt::Key_PageUp, "51"},
                              std::pair{Qt::Key_Right, "52"}, std::pair{Qt::Key_Left, "51"},
                              std::pair{Qt::Key_End, "255"}, std::pair{Qt::Key_Right, "255"}}) {
        QTest::keyClick(dialog.GreenSlider(), key);
        EXPECT_EQ(Text(dialog.GreenEdit()), value) << key;
    }
    EXPECT_EQ(IdsHeadToTail(dialog.Cache()), (std::vector<int>{1009, 1026, 1027, 1028, 1015, 1014, 1012}));
    EXPECT_EQ(Brush::LiveCount(), brushesBefore + 7);  // one brush a control, gone with the dialog
    EXPECT_EQ(Entry(IDC_SAMPLE)->TextColor(), 0x000000u);
    EXPECT_EQ(Entry(IDC_SAMPLE)->BkColor(), 0xFFFFFFu);
    EXPECT_EQ(Entry(IDC_RED_SLIDER)->BkColor(), 0xCCCCFFu);
    EXPECT_EQ(Entry(IDC_GREEN_LABEL)->BkColor(), 0xCCFFCCu);
    EXPECT_EQ(Entry(IDC_BLUE_LABEL)->BkColor(), 0xFFCCCCu);

    // Sliders and labels are tinted and the sample shows its colours.
    const QImage red = dialog.GetDlgItem(IDC_RED_LABEL)->grab().toImage();
    EXPECT_EQ(red.pixelColor(1, 1), QColor(0xFF, 0xCC, 0xCC));
    const QImage slider = dialog.BlueSlider()->grab().toImage();
    EXPECT_EQ(slider.pixelColor(0, 0), QColor(0xCC, 0xCC, 0xFF));
    EXPECT_EQ(dialog.Sample()->grab().toImage().pixelColor(1, 1), QColor(255, 255, 255));
}

TEST_F(DialogTest, StoredStateFillsTheControls)
{
    colorState.foreground = 7;
    colorState.foreColor = 0x2B00CCFF;  // a palette value with its tag byte
    colorState.backColor = 0x00000000;
    ColorPickerDialog& dialog = Open();
    EXPECT_EQ(colorState.foreground, 7);  // kept until the user selects a role
    EXPECT_TRUE(dialog.FrontButton()->isChecked());
    EXPECT_EQ(colorState.current, 0x2B00CCFFu);
    EXPECT_EQ(Text(dialog.RedEdit()), "255");
    EXPECT_EQ(Text(dialog.GreenEdit()), "204");
    EXPECT_EQ(Text(dialog.BlueEdit()), "0");
    EXPECT_EQ(Text(dialog.HtmlEdit()), "#FFCC00");
    EXPECT_EQ(Entry(IDC_SAMPLE)->TextColor(), 0x00CCFFu);
}

TEST_F(DialogTest, UpdateControlsWithEverySkipBitStillWritesBackAndRecolours)
{
    ColorPickerDialog& dialog = Open();
    colorState.current = 0x00123456;
    dialog.UpdateControls(0x7F);
    EXPECT_EQ(colorState.backColor, 0x00123456u);
    EXPECT_EQ(Text(dialog.RedEdit()), "255");
    EXPECT_EQ(Text(dialog.HtmlEdit()), "#FFFFFF");
    EXPECT_EQ(dialog.RedSlider()->value(), 255);
    EXPECT_EQ(Entry(IDC_SAMPLE)->BkColor(), 0x123456u);

    dialog.UpdateControls(0x80);  // the top bit means nothing
    EXPECT_EQ(Text(dialog.RedEdit()), "86");
    EXPECT_EQ(Text(dialog.GreenEdit()), "52");
    EXPECT_EQ(Text(dialog.BlueEdit()), "18");
    EXPECT_EQ(Text(dialog.HtmlEdit()), "#563412");
    EXPECT_EQ(dialog.GreenSlider()->value(), 52);
}

TEST_F(DialogTest, TheSampleRepaintsAndReplacesItsBrushOnlyForRealChanges)
{
    ColorPickerDialog& dialog = Open();  // black on white, the background edited
    Settle();
    PaintCounter paints(dialog.Sample());
    const HBRUSH first = Entry(IDC_SAMPLE)->BrushHandle();
    const auto set = [&dialog](uint32_t value) {
        colorState.current = value;
        dialog.UpdateControls(0);
        Settle();
    };
    set(0x2BFFFFFF);  // the top byte only
    EXPECT_EQ(paints.count, 0);
    EXPECT_EQ(Entry(IDC_SAMPLE)->BrushHandle(), first);

    dialog.SelectEdited(1, false);
    set(0x00123456);  // the text only
    EXPECT_EQ(paints.count, 1);
    EXPECT_EQ(Entry(IDC_SAMPLE)->BrushHandle(), first);

    dialog.SelectEdited(0, false);
    const int live = Brush::LiveCount();
    set(0x00000080);
    EXPECT_EQ(paints.count, 2);
    EXPECT_EQ(Brush::LiveCount(), live);  // the old brush is gone
    ControlDC dc;
    const HBRUSH answer = dialog.OnCtlColor(dc, dialog.Sample(), CTLCOLOR_STATIC);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->color, 0x00000080u);
    EXPECT_TRUE(dc.transparent);
    EXPECT_EQ(dc.textColor, 0x00123456u);
    EXPECT_FALSE(dc.bkColor.has_value());

    // A background whose brush fails keeps its colour and paints without one.
    Brush::SetCreationFailsForTesting(true);
    set(0x00010101);
    Brush::SetCreationFailsForTesting(false);
    EXPECT_EQ(Entry(IDC_SAMPLE)->BkColor(), 0x010101u);
    ControlDC failed;
    EXPECT_EQ(dialog.OnCtlColor(failed, dialog.Sample(), CTLCOLOR_STATIC), nullptr);
    dialog.Sample()->grab();
    set(0x00020202);
    EXPECT_NE(Entry(IDC_SAMPLE)->BrushHandle(), nullptr);
}

TEST_F(DialogTest, SelectEditedAndSwap)
{
    ColorPickerDialog& dialog = Open();
    {
        QuietWrite quiet(dialog.RedEdit());
        dialog.RedEdit()->setText(QStringLiteral("marker"));
    }
    dialog.SelectEdited(0, false);  // already the role: nothing at all
    EXPECT_EQ(Text(dialog.RedEdit()), "marker");

    colorState.foreground = 5;
    colorState.foreColor = 0x000080FF;
    dialog.SelectEdited(1, false);  // 5 and 1 differ as integers
    EXPECT_EQ(colorState.foreground, 1);
    EXPECT_EQ(colorState.current, 0x000080FFu);
    EXPECT_TRUE(dialog.FrontButton()->isChecked());
    EXPECT_FALSE(dialog.BackButton()->isChecked());
    EXPECT_EQ(Text(dialog.RedEdit()), "255");

    colorState.backColor = 0x00112233;
    dialog.SwapColors();
    EXPECT_EQ(colorState.foreColor, 0x00112233u);
    EXPECT_EQ(colorState.backColor, 0x000080FFu);
    EXPECT_EQ(colorState.foreground, 0);
    EXPECT_EQ(colorState.current, 0x000080FFu);
    EXPECT_TRUE(dialog.BackButton()->isChecked());
    EXPECT_EQ(Text(dialog.HtmlEdit()), "#FF8000");  // the edited value stays
    EXPECT_EQ(Entry(IDC_SAMPLE)->TextColor(), 0x112233u);

    dialog.SwapColors();
    EXPECT_EQ(colorState.foreColor, 0x000080FFu);
    EXPECT_EQ(colorState.backColor, 0x00112233u);
    EXPECT_EQ(colorState.foreground, 1);
    EXPECT_TRUE(dialog.FrontButton()->isChecked());
}

TEST_F(DialogTest, NumberFieldsSetTheirChannelAndKeepWhatWasTyped)
{
    ColorPickerDialog& dialog = Open();
    colorState.current = 0x7F000000;
    dialog.UpdateControls(0);

    Type(dialog.RedEdit(), "255");
    EXPECT_EQ(colorState.current, 0x7F0000FFu);  // other bytes, top byte included, stay
    EXPECT_EQ(Text(dialog.HtmlEdit()), "#FF0000");
    EXPECT_EQ(dialog.RedSlider()->value(), 255);

    Type(dialog.RedEdit(), "256");
    EXPECT_EQ(colorState.GetChannel(Channel::Red), 0);
    EXPECT_EQ(Text(dialog.RedEdit()), "256");

    Type(dialog.RedEdit(), "");
    EXPECT_EQ(colorState.GetChannel(Channel::Red), 0);
    EXPECT_EQ(Text(dialog.RedEdit()), "");

    Type(dialog.GreenEdit(), "010");  // a leading zero reads octal
    EXPECT_EQ(colorState.GetChannel(Channel::Green), 8);
    EXPECT_EQ(Text(dialog.HtmlEdit()), "#000800");
    Type(dialog.GreenEdit(), "08");  // 0 sets 0, then 08 fails
    EXPECT_EQ(colorState.GetChannel(Channel::Green), 0);

    Type(dialog.BlueEdit(), "12a-x");  // digits only
    EXPECT_EQ(Text(dialog.BlueEdit()), "12");
    EXPECT_EQ(colorState.GetChannel(Channel::Blue), 12);
    EXPECT_EQ(colorState.backColor, colorState.current);

    // Pasted text is not filtered: it is read with the automatic radix.
    for (const auto& [pasted, value] : {std::pair{" 12", 12}, {"0x1F", 31}, {"-1", 255}}) {
        QApplication::clipboard()->setText(QString::fromLatin1(pasted));
        dialog.BlueEdit()->setFocus();
        dialog.BlueEdit()->selectAll();
        QTest::keyClick(dialog.BlueEdit(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Text(dialog.BlueEdit()), pasted);
        EXPECT_EQ(colorState.GetChannel(Channel::Blue), value) << pasted;
    }
}

TEST_F(DialogTest, HtmlCodeFieldKeepsTheTypedText)
{
    ColorPickerDialog& dialog = Open();
    Type(dialog.HtmlEdit(), "ff8000");
    EXPECT_EQ(Text(dialog.HtmlEdit()), "ff8000");
    EXPECT_EQ(Text(dialog.RedEdit()), "255");
    EXPECT_EQ(Text(dialog.GreenEdit()), "128");
    EXPECT_EQ(Text(dialog.BlueEdit()), "0");
    EXPECT_EQ(dialog.GreenSlider()->value(), 128);
    EXPECT_EQ(colorState.backColor, 0x000080FFu);

    // Whole texts, as pasted: typed one key at a time they would pass through
    // codes that do parse.
    for (const char* ignored : {"#", "", "#GHIJKL", "#123456789"}) {
        dialog.HtmlEdit()->setText(QString::fromLatin1(ignored));
        EXPECT_EQ(colorState.current, 0x000080FFu) << ignored;
    }
    Type(dialog.HtmlEdit(), "#F");
    EXPECT_EQ(colorState.current, 0x000F0000u);
}

TEST_F(DialogTest, SafeRoundsAndRewritesEveryControl)
{
    ColorPickerDialog& dialog = Open();
    Type(dialog.HtmlEdit(), "191ae6");  // red 25, green 26, blue 230
    QTest::mouseClick(dialog.GetDlgItem(IDC_SAFE), Qt::LeftButton);
    EXPECT_EQ(colorState.current, 0x00FF3300u);
    EXPECT_EQ(Text(dialog.HtmlEdit()), "#0033FF");

    Type(dialog.HtmlEdit(), "0033ff");
    QTest::mouseClick(dialog.GetDlgItem(IDC_SAFE), Qt::LeftButton);
    EXPECT_EQ(Text(dialog.HtmlEdit()), "#0033FF");  // already safe: still rewritten
}

TEST_F(DialogTest, SlidersFollowTheThumbAndAreNeverRewrittenUnderIt)
{
    ColorPickerDialog& dialog = Open();
    QSlider* blue = dialog.BlueSlider();
    blue->setSliderDown(true);  // a drag in progress
    for (int position : {200, 150, 100}) {
        blue->setSliderPosition(position);
        EXPECT_EQ(colorState.GetChannel(Channel::Blue), position);
        EXPECT_EQ(Text(dialog.BlueEdit()), std::to_string(position));
        EXPECT_EQ(blue->sliderPosition(), position);
        EXPECT_EQ(Entry(IDC_SAMPLE)->BkColor(), colorState.current & 0xFFFFFF);
    }
    blue->setSliderDown(false);
    EXPECT_EQ(Text(dialog.HtmlEdit()), "#FFFF64");

    dialog.RedSlider()->setFocus();
    QTest::keyClick(dialog.RedSlider(), Qt::Key_Left);
    EXPECT_EQ(colorState.GetChannel(Channel::Red), 254);
    QTest::keyClick(dialog.RedSlider(), Qt::Key_PageDown);
    EXPECT_EQ(colorState.GetChannel(Channel::Red), 203);
    EXPECT_EQ(Text(dialog.RedEdit()), "203");
}

TEST_F(DialogTest, FrontAndBackSelectTheRoleOnce)
{
    ColorPickerDialog& dialog = Open();
    colorState.foreColor = 0x00102030;
    QTest::mouseClick(dialog.FrontButton(), Qt::LeftButton);
    EXPECT_EQ(colorState.foreground, 1);
    EXPECT_EQ(Text(dialog.HtmlEdit()), "#302010");
    {
        QuietWrite quiet(dialog.HtmlEdit());
        dialog.HtmlEdit()->setText(QStringLiteral("marker"));
    }
    QTest::mouseClick(dialog.FrontButton(), Qt::LeftButton);
    EXPECT_EQ(Text(dialog.HtmlEdit()), "marker");  // already edited: no refresh
    QTest::mouseClick(dialog.BackButton(), Qt::LeftButton);
    EXPECT_EQ(colorState.foreground, 0);
    EXPECT_EQ(Text(dialog.HtmlEdit()), "#FFFFFF");

    // Arrow keys move between the two and select the role.
    dialog.BackButton()->setFocus();
    QTest::keyClick(dialog.BackButton(), Qt::Key_Up);
    EXPECT_TRUE(dialog.FrontButton()->isChecked());
    EXPECT_EQ(colorState.foreground, 1);
}

}  // namespace
}  // namespace tonik
