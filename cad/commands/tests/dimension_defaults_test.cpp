// The drawing's dimension defaults: the record's start values and flags, the
// "Dimension Settings" and "Select Dim " dialogs, and the verbs DIMPARM and DIMDEF.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <map>
#include <string>

#include "cad/base/all_paths.h"
#include "cad/render/dimension_defaults.h"
#include "cad/render/pen_colours.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/record_header.h"
#include "cad/style/dim_default_dlg.h"
#include "macro_fixture.h"
#include "platform/ui/modal_answers.h"

namespace {

using L = DimDefaultLayout;

// Sizes are in tenths of a millimetre: a gap of 25 is the 2.5 mm the dialog shows. The line feed
// is a plain factor of the text height.
TEST(DimensionDefaultRecord, StartValues) {
    const tDimensionDefault d;
    const std::uint8_t* r = d.Bytes();
    // A record starts with its length in four bytes and its type in two; the text default embedded
    // at 66 repeats the pattern at 66 and 70.
    EXPECT_EQ(cadGet<std::int32_t>(r, 0), 162);
    EXPECT_EQ(cadGet<std::int16_t>(r, 4), 21);
    EXPECT_EQ(d.GetWitnessPen(), 5);
    EXPECT_EQ(d.GetDecimalValues(), 1);
    EXPECT_EQ(d.GetDecimals(), 1);
    EXPECT_EQ(d.GetStyle(), 0);
    EXPECT_EQ(d.GetGap(), 25.0);
    EXPECT_EQ(d.GetOvershoot(), 25.0);
    EXPECT_EQ(d.GetArrowLength(), 30.0);
    EXPECT_EQ(d.GetArrowWidth(), 10.0);
    EXPECT_EQ(d.GetLineFeed(), 2.5);
    EXPECT_EQ(d.GetUnit(), 0);
    EXPECT_EQ(d.GetSeparator(), '.');
    EXPECT_EQ(cadGet<std::int16_t>(r, L::kFlags), 0);
    EXPECT_EQ(cadGet<std::int16_t>(r, L::kSurveyUpright), 1);
    EXPECT_EQ(cadGet<std::int16_t>(r, L::kSurveyFormat), 0);
    // The embedded text default: its own head, the text pen and the font.
    EXPECT_EQ(cadGet<std::int32_t>(r, 66), 86);
    EXPECT_EQ(cadGet<std::int16_t>(r, 70), 20);
    EXPECT_EQ(d.GetTextPen(), 8);
    EXPECT_EQ(d.GetTextHeight(), 30.0f);
    EXPECT_EQ(d.GetFontName(), "Times New Roman");
}

TEST(DimensionDefaultRecord, PensFollowTheColourMode) {
    // The colour mode is read while the record is built, so the switch can go back at once; being
    // global, it would otherwise change the pens in later tests.
    cadAutoCadColours = 1;
    const tDimensionDefault d;
    cadAutoCadColours = 0;
    EXPECT_EQ(d.GetWitnessPen(), 92);  // dark green
    EXPECT_EQ(d.GetTextPen(), 5);      // blue
}

TEST(DimensionDefaultRecord, InitKeepsTheWordAtTenAndResetsTheRest) {
    tDimensionDefault d;
    d.SetTolerances(1);
    d.SetGap(7.0);
    d.SetBlob(1);
    d.SetFontName("Arial");
    d.Init();
    // Of the four values set above, the tolerances survive Init; the gap, the blob flag and the
    // font go back to their start values.
    EXPECT_EQ(d.GetTolerances(), 1);
    EXPECT_EQ(d.GetGap(), 25.0);
    EXPECT_EQ(d.IsBlob(), 0);
    EXPECT_EQ(d.GetFontName(), "Times New Roman");
}

TEST(DimensionDefaultRecord, FlagsTakeTheLowBitAndLeaveTheOthers) {
    tDimensionDefault d;
    // Only bit 0 of the argument counts: 3 and -1 set a flag, 2 clears it.
    d.SetBlob(3);
    d.SetAlwaysDecimals(1);
    EXPECT_EQ(d.IsBlob(), 1);
    EXPECT_EQ(d.IsSlash(), 0);
    EXPECT_EQ(d.IsAlwaysDecimals(), 1);
    // Blob is bit 1, slash 2 and always-decimals 4, so 1 + 4 = 5 here and 2 + 4 = 6 below.
    EXPECT_EQ(cadGet<std::int16_t>(d.Bytes(), L::kFlags), 5);
    d.SetBlob(2);  // low bit clear: cleared
    d.SetSlash(-1);
    EXPECT_EQ(d.IsBlob(), 0);
    EXPECT_EQ(d.IsSlash(), 1);
    EXPECT_EQ(d.IsAlwaysDecimals(), 1);
    EXPECT_EQ(cadGet<std::int16_t>(d.Bytes(), L::kFlags), 6);
}

TEST(DimensionDefaultRecord, FontNameIsCutToItsField) {
    tDimensionDefault d;
    d.SetFontName("A font name that is much longer than the field holds");
    // The field is 32 bytes from 66 + 49, so 31 characters and a zero byte at 66 + 49 + 31 fill
    // it; the next field starts at 66 + 81.
    EXPECT_EQ(d.GetFontName().size(), 31u);
    EXPECT_EQ(d.Bytes()[66 + 49 + 31], 0);
    EXPECT_EQ(cadGet<std::int16_t>(d.Bytes(), 66 + 81), 1 << 6);  // the style word behind it untouched
}

class DimensionDefaultsTest : public MacroTest {
protected:
    // Both work on copies: a changed record reaches the drawing through Store, and Stored has to
    // be called again after a dialog or verb has run.
    tDimensionDefault Stored() { return tDimensionDefault(cadDimensionDefaultRecord(Engine())); }
    void Store(const tDimensionDefault& d) { d.CopyTo(cadDimensionDefaultRecord(Engine())); }

    // A dimension element in the current object, selected or not.
    void AddDimension(bool selected) {
        auto r = FromPrototype(kRecLinearDim, cadTextRecordLength(kRecLinearDim, 2));
        std::memcpy(r.data() + LinearDimLayout::kText, "10", 3);
        std::uint8_t* e = Engine().AddRecord(r.data());
        tRecordFlags(e).SetSelection(selected ? 1 : 0);
    }
};

// Notes what the dialog shows when OK is pressed, before it is read.
class ShownDimDefaultDlg : public CDimDefaultDlg {
public:
    using CDimDefaultDlg::CDimDefaultDlg;
    // The controls are read first and the base OnOK is called last, because that call stores the
    // settings and ends the dialog. A test can then look at shown and the switches after DoModal
    // returns.
    void OnOK() override {
        for (int id : {kGap, kOvershoot, kArrowLength, kArrowWidth, kTextHeight, kLineFeed, kSeparator,
                       kDecimals, kFonts}) {
            std::string text;
            GetDlgItemText(id, text);
            shown[id] = text;
        }
        applyEnabled = GetDlgItem(kApply)->IsWindowEnabled() != 0;
        blob = IsDlgButtonChecked(kBlob) != 0;
        architectural = IsDlgButtonChecked(kArchitectural) != 0;
        CDimDefaultDlg::OnOK();
    }
    std::map<int, std::string> shown;
    bool applyEnabled = false;
    bool blob = false;
    bool architectural = false;
};

TEST_F(DimensionDefaultsTest, SizesShowInTheChosenUnitAndTheLineFeedStaysPlain) {
    // 25 tenths of a millimetre are 2.5 mm, 2.5 / 25.4 = 0.0984252 inches and 2.5 / 25.4 x 72 =
    // 7.08661 points. Control 114 chooses the unit.
    struct Case {
        const char* script;
        const char* gap;
        const char* height;
    } cases[] = {
        {"", "2.5", "3"},
        {"select 114 inches", "0.0984252", "0.11811"},
        {"select 114 points", "7.08661", "8.50394"},
    };
    for (const Case& c : cases) {
        uiQueueAnswer(IDOK, c.script);
        ShownDimDefaultDlg dialog(Engine());
        ASSERT_EQ(dialog.DoModal(), IDOK) << c.script;
        EXPECT_EQ(dialog.shown[CDimDefaultDlg::kGap], c.gap) << c.script;
        EXPECT_EQ(dialog.shown[CDimDefaultDlg::kTextHeight], c.height) << c.script;
        EXPECT_EQ(dialog.shown[CDimDefaultDlg::kLineFeed], "2.5") << c.script;
        EXPECT_EQ(dialog.shown[CDimDefaultDlg::kFonts], "Times New Roman...");
        // Read back through the shown digits.
        EXPECT_NEAR(Stored().GetGap(), 25.0, 1e-4) << c.script;
        // OK also stored the chosen unit, so the start record is put back for the next case.
        Store(tDimensionDefault());
    }
}

TEST_F(DimensionDefaultsTest, SwitchingUnitsTwiceKeepsSixDigits) {
    // 2.5 mm becomes 0.0984252 inches, then 7.08661 points; six digits are enough for the way back
    // to show 2.5 again and not 2.49999.
    uiQueueAnswer(IDOK, "select 114 inches;select 114 points;select 114 mm");
    ShownDimDefaultDlg dialog(Engine());
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.shown[CDimDefaultDlg::kGap], "2.5");
    EXPECT_EQ(dialog.shown[CDimDefaultDlg::kArrowWidth], "1");
    EXPECT_EQ(Stored().GetUnit(), 0);
}

TEST_F(DimensionDefaultsTest, OkStoresWhatWasTyped) {
    tDimensionDefault fractional;
    fractional.SetDecimalValues(0);  // as UNITS leaves it for fractional inches
    Store(fractional);
    // Lengths are typed in inches, since the unit is chosen first, and stored in tenths of a
    // millimetre: 0.5 x 254 = 127, and 0.2 gives a text height of 50.8.
    uiQueueAnswer(IDOK,
                  "select 114 inches;type 101 0.5;type 102 1;type 107 0.25;type 111 0.1;type 117 0.2;"
                  "type 118 3;type 104 -2;type 1055 ,;check 113;check 110;check 2647");
    CDimDefaultDlg dialog(Engine());
    ASSERT_EQ(dialog.DoModal(), IDOK);
    const tDimensionDefault d = Stored();
    EXPECT_EQ(d.GetUnit(), 1);
    EXPECT_DOUBLE_EQ(d.GetGap(), 127.0);
    EXPECT_DOUBLE_EQ(d.GetOvershoot(), 254.0);
    EXPECT_DOUBLE_EQ(d.GetArrowLength(), 63.5);
    EXPECT_DOUBLE_EQ(d.GetArrowWidth(), 25.4);
    EXPECT_FLOAT_EQ(d.GetTextHeight(), 50.8f);
    EXPECT_EQ(d.GetLineFeed(), 3.0);  // not converted
    EXPECT_EQ(d.GetDecimals(), -2);
    EXPECT_EQ(cadGet<std::int16_t>(d.Bytes(), L::kSeparator), 44);
    EXPECT_EQ(d.GetStyle(), 1);
    EXPECT_EQ(d.IsSlash(), 1);
    EXPECT_EQ(d.IsBlob(), 0);
    EXPECT_EQ(d.IsAlwaysDecimals(), 1);
    // OK turns decimal values on, though the record started with 0.
    EXPECT_EQ(d.GetDecimalValues(), 1);
    EXPECT_EQ(d.GetWitnessPen(), 5);
    EXPECT_EQ(d.GetTextPen(), 8);
}

TEST_F(DimensionDefaultsTest, BadTextReadsAsZeroAndABlankSeparatorAsPoint) {
    // 46 is the point, which stands in for a blank or an empty separator; of "ab" the first
    // character, 97, is taken. The other two texts are not numbers and store 0.
    struct Case {
        const char* script;
        std::int16_t separator;
    } cases[] = {
        {"type 1055  ;type 101 abc;type 104 x", 46},
        {"type 1055 ;type 101 abc;type 104 x", 46},
        {"type 1055 ab;type 101 abc;type 104 x", 97},
    };
    for (const Case& c : cases) {
        uiQueueAnswer(IDOK, c.script);
        CDimDefaultDlg dialog(Engine());
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(cadGet<std::int16_t>(Stored().Bytes(), L::kSeparator), c.separator) << c.script;
        EXPECT_EQ(Stored().GetGap(), 0.0);
        EXPECT_EQ(Stored().GetDecimals(), 0);
    }
}

// A size that is no finite number would be stored as one; it reads as 0
// like any other bad text.
TEST_F(DimensionDefaultsTest, TextsBeyondAnyFiniteNumberReadAsZero) {
    // 1e999 is a number in form but too large for a double, so it is treated like the words.
    for (const std::string text : {"inf", "-inf", "nan", "1e999"}) {
        uiQueueAnswer(IDOK, "type 101 " + text + ";type 107 " + text + ";type 118 " + text);
        CDimDefaultDlg dialog(Engine());
        ASSERT_EQ(dialog.DoModal(), IDOK) << text;
        EXPECT_EQ(Stored().GetGap(), 0.0) << text;
        EXPECT_EQ(Stored().GetArrowLength(), 0.0) << text;
        EXPECT_EQ(Stored().GetLineFeed(), 0.0) << text;
    }
}

TEST_F(DimensionDefaultsTest, OpeningShowsTheRecordsChoices) {
    tDimensionDefault d;
    d.SetBlob(1);
    d.SetSlash(1);  // blob wins
    d.SetStyle(1);
    // A blank separator is shown as a point, as it is when read back.
    d.SetSeparator(' ');
    d.SetDecimals(3);
    Store(d);
    uiQueueAnswer(IDOK, "");
    ShownDimDefaultDlg dialog(Engine());
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(dialog.blob);
    EXPECT_TRUE(dialog.architectural);
    EXPECT_EQ(dialog.shown[CDimDefaultDlg::kSeparator], ".");
    EXPECT_EQ(dialog.shown[CDimDefaultDlg::kDecimals], "3");
    EXPECT_EQ(Stored().IsBlob(), 1);
    // The two flags were both set before; pressing OK leaves the one that was shown.
    EXPECT_EQ(Stored().IsSlash(), 0);
}

TEST_F(DimensionDefaultsTest, PenButtonsChooseThePensThatOkStores) {
    // Queued answers are used in order. The result 0 presses a button and leaves the settings
    // dialog open, the next entry answers the dialog that button opens, and the last IDOK closes
    // the settings.
    uiQueueAnswer(0, "press 103");
    uiQueueAnswer(IDOK, "type 1009 77");  // the pen dialog of the witness pen
    uiQueueAnswer(0, "press 116");
    uiQueueAnswer(IDCANCEL, "type 1009 33");  // the text pen's, cancelled
    uiQueueAnswer(IDOK, "");
    CDimDefaultDlg dialog(Engine());
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(Stored().GetWitnessPen(), 77);
    EXPECT_EQ(Stored().GetTextPen(), 8);
}

TEST_F(DimensionDefaultsTest, FontsButtonChoosesAFontThroughPoints) {
    // 12 points are 12 / 72 x 254 = 42.3333 tenths of a millimetre. The stored height of 30 is 8.5
    // points and shows as 9; taking 9 literally would store 31.75, so an unchanged size leaves the
    // height as it was.
    struct Case {
        const char* font;
        const char* face;
        float height;
    } cases[] = {
        {"Arial,12", "Arial", 42.3333f},          // a new size: points into tenths of a millimetre
        {"Courier New,9", "Courier New", 30.0f},  // the size shown: the height kept exactly
    };
    for (const Case& c : cases) {
        Store(tDimensionDefault());
        uiQueueAnswer(0, "press 106");
        uiQueueAnswer(IDOK, c.font);
        uiQueueAnswer(IDOK, "");
        ShownDimDefaultDlg dialog(Engine());
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(Stored().GetFontName(), c.face);
        EXPECT_NEAR(Stored().GetTextHeight(), c.height, 1e-3) << c.font;
        EXPECT_EQ(dialog.shown[CDimDefaultDlg::kFonts], std::string(c.face) + "...");
    }
    // Cancelled, nothing changes.
    uiQueueAnswer(0, "press 106");
    // This round starts from what the second case stored, Courier New at 30, and must end there.
    uiQueueAnswer(IDCANCEL, "");
    uiQueueAnswer(IDOK, "");
    CDimDefaultDlg dialog(Engine());
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(Stored().GetFontName(), "Courier New");
    EXPECT_EQ(Stored().GetTextHeight(), 30.0f);
}

TEST_F(DimensionDefaultsTest, FontsButtonOfAStrokeFontChoosesAFontFile) {
    tDimensionDefault d;
    // Bit 8 of the style marks a stroke font; the button then opens a file chooser instead of the
    // font dialog.
    cadPut<std::int16_t>(d.TextDefault(), TextDefaultLayout::kStyle, 1 << 8);
    Store(d);
    std::filesystem::create_directories(m_folder / "Users" / "Guest");
    cadSetAllPaths(AllPaths(m_folder.string() + "/", (m_folder / "Users").string()));
    const std::string file = (m_folder / "simplex.FNT").string();
    // An empty file is enough: its name without folder and extension is stored behind a plus sign.
    std::FILE* f = std::fopen(file.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    uiQueueAnswer(0, "press 106");
    uiQueueAnswer(IDOK, file);
    uiQueueAnswer(IDOK, "");
    CDimDefaultDlg dialog(Engine());
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(Stored().GetFontName(), "+simplex");
    EXPECT_EQ(Stored().GetTextHeight(), 30.0f);
}

TEST_F(DimensionDefaultsTest, CancelLeavesTheRecord) {
    const tDimensionDefault before = Stored();
    uiQueueAnswer(IDCANCEL, "type 101 9;check 109");
    CDimDefaultDlg dialog(Engine());
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // Compares the whole record, so a pen or flag the script did not touch is covered too.
    EXPECT_EQ(std::memcmp(Stored().Bytes(), before.Bytes(), kDimDefaultLength), 0);
}

TEST_F(DimensionDefaultsTest, ApplyNeedsSelectedDimensions) {
    AddText(0, 0, "note");
    // A selected text and an unselected dimension: neither counts, so the count stays 0 and Apply
    // is disabled until a dimension is selected.
    tRecordFlags(cadLastElement(Drawing().CurrentObject())).SetSelection(1);
    AddDimension(false);
    EXPECT_EQ(cadCountSelectedDimensions(Engine()), 0);
    uiQueueAnswer(IDOK, "");
    ShownDimDefaultDlg textOnly(Engine());
    textOnly.DoModal();
    EXPECT_FALSE(textOnly.applyEnabled);

    AddDimension(true);
    EXPECT_EQ(cadCountSelectedDimensions(Engine()), 1);
    uiQueueAnswer(IDOK, "");
    ShownDimDefaultDlg withDimension(Engine());
    withDimension.DoModal();
    EXPECT_TRUE(withDimension.applyEnabled);
}

TEST(DimensionApplyDialog, ChecksStartFromTheFlagsAndOkWritesThemBack) {
    uiClearAnswers();
    std::array<int, CDimDefApplyDlg::kFlagCount> values{};
    values[CDimDefApplyDlg::kNumberDecimals] = 1;
    // The dialog works on the caller's flags through pointers: their values set the checks when it
    // opens and OK writes the checks back.
    std::array<int*, CDimDefApplyDlg::kFlagCount> flags{};
    for (int i = 0; i < CDimDefApplyDlg::kFlagCount; ++i)
        flags[i] = &values[i];
    uiQueueAnswer(IDOK, "check 2531");
    CDimDefApplyDlg dialog(flags);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(values[CDimDefApplyDlg::kWitnessPen], 1);
    // Was 1 at the start and the script leaves its box alone, so it comes back as 1.
    EXPECT_EQ(values[CDimDefApplyDlg::kNumberDecimals], 1);
    EXPECT_EQ(values[CDimDefApplyDlg::kAll], 0);

    values.fill(0);
    uiQueueAnswer(IDCANCEL, "check 2531;check 2539");
    CDimDefApplyDlg cancelled(flags);
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    // Both boxes were checked before Cancel, yet the values behind the pointers stay 0.
    EXPECT_EQ(values, (std::array<int, CDimDefApplyDlg::kFlagCount>{}));
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().caption, "Select Dim ");
}

// Only the witness pen and the decimals can be applied.
class EnabledApplyDlg : public CDimDefApplyDlg {
public:
    using CDimDefApplyDlg::CDimDefApplyDlg;
    BOOL OnInitDialog() override {
        CDimDefApplyDlg::OnInitDialog();
        // Read after the base class has finished its own set-up, so that what it enables or
        // disables is seen.
        for (int i = 0; i < kFlagCount; ++i)
            enabled[i] = GetDlgItem(kBoxes[i])->IsWindowEnabled() != 0;
        return TRUE;
    }
    std::array<bool, kFlagCount> enabled{};
};

TEST(DimensionApplyDialog, OnlyWitnessPenAndDecimalsAreOffered) {
    uiClearAnswers();
    std::array<int, CDimDefApplyDlg::kFlagCount> values{};
    std::array<int*, CDimDefApplyDlg::kFlagCount> flags{};
    for (int i = 0; i < CDimDefApplyDlg::kFlagCount; ++i)
        flags[i] = &values[i];
    uiQueueAnswer(IDOK, "");
    EnabledApplyDlg dialog(flags);
    dialog.DoModal();
    for (int i = 0; i < CDimDefApplyDlg::kFlagCount; ++i)
        EXPECT_EQ(dialog.enabled[i],
                  i == CDimDefApplyDlg::kWitnessPen || i == CDimDefApplyDlg::kNumberDecimals)
            << i;
}

TEST_F(DimensionDefaultsTest, DimparmTakesEveryAnswer) {
    tDimensionDefault start;
    start.SetTextWidth(4.0f);
    Store(start);
    // The answers in order: text height, decimals, text width, line feed, witness pen, gap,
    // overshoot, tolerances, style, text pen, font, arrow length, arrow width and separator. A new
    // question in between would shift the answers behind it.
    EXPECT_EQ(Engine().ExecuteCommandLine("DIMPARM 2 3 1.5 7.5 4 12 34 1 arch 6 Arial 40 0 \",\""), 0);
    const tDimensionDefault d = Stored();
    EXPECT_EQ(d.GetTextHeight(), 3.0f);  // raised to the lowest height
    EXPECT_EQ(d.GetDecimals(), 3);
    EXPECT_EQ(d.GetTextWidth(), 1.5f);
    EXPECT_EQ(d.GetLineFeed(), 7.5);
    EXPECT_EQ(d.GetWitnessPen(), 4);
    EXPECT_EQ(d.GetGap(), 12.0);
    EXPECT_EQ(d.GetOvershoot(), 34.0);
    EXPECT_EQ(d.GetTolerances(), 1);
    EXPECT_EQ(d.GetStyle(), 1);
    EXPECT_EQ(d.GetTextPen(), 6);
    EXPECT_EQ(d.GetFontName(), "Arial");
    EXPECT_EQ(d.GetArrowLength(), 40.0);
    EXPECT_EQ(d.GetArrowWidth(), 0.0);
    EXPECT_EQ(d.GetSeparator(), ',');
    EXPECT_TRUE(Engine().IsDataDirty());
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(DimensionDefaultsTest, DimparmStyleAnswers) {
    // A word starting with a or A chooses style 1 and another word style 0, whatever was set
    // before; an empty answer switches to the other style.
    struct Case {
        std::int16_t before;
        const char* answer;
        std::int16_t after;
    } cases[] = {
        {0, "A", 1}, {0, "a", 1}, {1, "M", 0}, {1, "x", 0}, {0, "\"\"", 1}, {1, "\"\"", 0},
    };
    for (const Case& c : cases) {
        tDimensionDefault d;
        d.SetStyle(c.before);
        Store(d);
        // Style is the ninth question, so eight answers have to come before it.
        const std::string line = std::string("DIMPARM 30 1 0 2.5 5 25 25 0 ") + c.answer;
        Engine().ExecuteCommandLine(line.c_str());
        EXPECT_EQ(Stored().GetStyle(), c.after) << c.before << " " << c.answer;
    }
}

TEST_F(DimensionDefaultsTest, DimparmKeepsDefaultsNotAnsweredButClearsTheWidth) {
    tDimensionDefault d;
    d.SetTextWidth(4.0f);
    d.SetTextHeight(45.0f);
    Store(d);
    Engine().ExecuteCommandLine("DIMPARM 50");
    EXPECT_EQ(Stored().GetTextHeight(), 50.0f);
    // The width goes to 0 although it was 4 and not answered; the gap and the separator keep their
    // values.
    EXPECT_EQ(Stored().GetTextWidth(), 0.0f);
    EXPECT_EQ(Stored().GetGap(), 25.0);
    EXPECT_EQ(Stored().GetSeparator(), '.');
}

TEST_F(DimensionDefaultsTest, DimdefUnderTypedAheadInputAsksNoDialog) {
    EXPECT_EQ(Engine().ExecuteCommandLine("DIMDEF 40 2"), 0);
    // DIMDEF takes the typed answers in the same order as DIMPARM, height first and then decimals.
    EXPECT_EQ(Stored().GetTextHeight(), 40.0f);
    EXPECT_EQ(Stored().GetDecimals(), 2);
    EXPECT_TRUE(Engine().IsDataDirty());
    // Questions past the typed answers go to the user one by one; the settings dialog is not shown.
    for (const ModalRecord& r : uiModalRecords())
        EXPECT_NE(r.caption, "Dimension Settings");
}

TEST_F(DimensionDefaultsTest, DimdefOtherwiseRunsTheSettingsDialog) {
    // Without typed answers the verb opens the dialog, where control 104 holds the decimals.
    uiQueueAnswer(IDOK, "type 104 4");
    EXPECT_EQ(Engine().ExecuteCommandLine("DIMDEF"), 0);
    EXPECT_EQ(Stored().GetDecimals(), 4);
    EXPECT_TRUE(Engine().IsDataDirty());
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().caption, "Dimension Settings");

    // Cancelled, the drawing is still marked changed.
    Engine().SetDataDirty(false);
    // The mark was cleared just before, so the one found below was set by the cancelled run; the
    // decimals stay at 4, not 6.
    uiQueueAnswer(IDCANCEL, "type 104 6");
    EXPECT_EQ(Engine().ExecuteCommandLine("DIMDEF"), 0);
    EXPECT_EQ(Stored().GetDecimals(), 4);
    EXPECT_TRUE(Engine().IsDataDirty());
}

}  // namespace
