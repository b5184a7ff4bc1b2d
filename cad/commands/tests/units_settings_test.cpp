// The units and paper size dialogs, UNITS and SETANGFORMAT on the drawing's
// defaults, and the units and scale tables behind them.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "cad/render/dimension_defaults.h"
#include "cad/store/angle_text.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/virtual_drawing.h"
#include "cad/style/drawing_units.h"
#include "cad/style/paper_size_dlg.h"
#include "cad/style/units_dlg.h"
#include "macro_fixture.h"
#include "platform/ui/modal_answers.h"

namespace {

using L = DrawingDefaultsLayout;

// A drawing-defaults record as a new drawing has it.
std::array<std::uint8_t, kDrawingDefaultsLength> NewDefaults() {
    // The engine lives only for this call, so the record is copied out by value and no pointer
    // into the engine's state escapes.
    tCadEngine engine;
    std::array<std::uint8_t, kDrawingDefaultsLength> record{};
    std::memcpy(record.data(), engine.GetDrawingState().GetDrawingDefaults(), record.size());
    return record;
}

std::string Text(const std::uint8_t* record, std::int32_t offset) {
    return std::string(cadTextField(record, offset), cadTextFieldLength(record, offset, 12));
}

TEST(DrawingUnitTables, AreaFactorsAreTheSquaresOfTheLengthFactors) {
    // Area and length units are numbered separately, so each pair joins two codes for the same
    // unit. Area 2 goes with length 5, the foot of 30480000 world units, and must give 30480000
    // squared, 9.290304e14.
    const struct { int area, length; } pairs[] = {{1, 2}, {2, 5}, {3, 6}, {5, 8}, {8, 1}};
    for (const auto& p : pairs) {
        const double length = cadWorkingUnitFactor(p.length);
        EXPECT_DOUBLE_EQ(cadAreaUnitFactor(p.area), length * length) << p.area;
    }
    // The acre has no length unit to square. It is 4046.8564224 square metres, and a metre is 1e8
    // world units, hence 1e16 to the square metre.
    EXPECT_DOUBLE_EQ(cadAreaUnitFactor(4), 4046.8564224 * 1e16);
    // A code outside either table yields a factor of 0, so a caller has to test for it before
    // dividing.
    EXPECT_EQ(cadAreaUnitFactor(11), 0.0);
    EXPECT_EQ(cadWorkingUnitFactor(-1), 0.0);
}

TEST(DrawingUnitTables, NearestScaleTakesTheFirstOfEquallyNearRatios) {
    const auto architectural = cadArchitecturalScales();
    // The ties are 56, which is 8 away from both 48 and 64, 20 between 16 and 24, and 10 between 8
    // and 12; each goes to the larger ratio. Scales past the ends take the end value: 1 gives 4
    // and 1000 gives 128.
    const struct {
        double scale;
        double ratio;
    } cases[] = {{100, 96}, {56, 64}, {1, 4}, {1000, 128}, {20, 24}, {10, 12}};
    for (const auto& c : cases)
        EXPECT_EQ(architectural[static_cast<std::size_t>(cadNearestScale(architectural, c.scale))].ratio,
                  c.ratio)
            << c.scale;
    const auto engineering = cadEngineeringScales();
    ASSERT_EQ(engineering.size(), 26u);
    EXPECT_EQ(engineering[4].text, "1\" = 50'");
    // The ratio counts inches to the inch: 50 feet of 12 inches make 600.
    EXPECT_EQ(engineering[4].ratio, 600);
    EXPECT_EQ(engineering[25].ratio, 120000);
    EXPECT_EQ(architectural[8].text, "1\u00BD\"   = 1'");
    // An empty table has no nearest entry and gives -1, which must be checked before it is used as
    // an index.
    EXPECT_EQ(cadNearestScale({}, 5), -1);
}

class UnitsDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Queued answers outlive a test, so leftovers are dropped before they can answer the next
        // dialog.
        uiClearAnswers();
        record = NewDefaults();
    }
    std::array<std::uint8_t, kDrawingDefaultsLength> record{};
};

// Notes which of the unit-dependent fields show when OK is pressed.
class ShownUnitsDlg : public CUnitsDlg {
public:
    using CUnitsDlg::CUnitsDlg;
    // Everything is read before the base handler runs, while the controls still hold what the user
    // would see. The order of the ids fixes the order of the expected flags: millimetres and
    // label, then denominator and label.
    void OnOK() override {
        ShowWindow(SW_SHOW);  // a dialog answered from the queue is not shown
        for (int id : {kMmPerUnit, kMmPerUnitLabel, kDenominator, kDenominatorLabel})
            visible.push_back(GetDlgItem(id)->IsWindowVisible() != 0);
        GetDlgItemText(kSymbol, symbol);
        CUnitsDlg::OnOK();
    }
    std::vector<bool> visible;
    std::string symbol;
};

TEST_F(UnitsDlgTest, UserDefinedUnitsStoreTheirMillimetresAsTheFactor) {
    ShownUnitsDlg dialog(nullptr, record.data());
    // The typed 25.4 millimetres become 25.4 x 100000 = 2540000 world units. No symbol is typed,
    // so the expected "uu" is the one that comes with the choice of user defined units.
    uiQueueAnswer(IDOK, "select 2505 user defined; type 2506 25.4; select 2509 Acres");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.visible, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(cadGet<std::int16_t>(record.data(), L::kUnitsCode), 3);
    EXPECT_DOUBLE_EQ(cadGet<double>(record.data(), L::kUnitsFactor), 2540000.0);
    EXPECT_EQ(Text(record.data(), L::kUnitName), "uu");
    EXPECT_EQ(cadGet<std::int16_t>(record.data(), L::kAreaUnits), 4);
    EXPECT_DOUBLE_EQ(cadGet<double>(record.data(), L::kAreaFactor), 4.0468564224e19);
    EXPECT_EQ(Text(record.data(), L::kAreaUnitName), "acres");
}

TEST_F(UnitsDlgTest, TableUnitsTakeTheTableFactorAndTheTypedSymbol) {
    // Starting from user defined units makes the test show that both the code and the old factor
    // are replaced when a table unit is chosen.
    cadPut<double>(record.data(), L::kUnitsFactor, 2540000.0);
    cadPut<std::int16_t>(record.data(), L::kUnitsCode, 3);
    ShownUnitsDlg dialog(nullptr, record.data());
    // A foot is 304.8 mm, so the factor is 30480000. The typed symbol has twelve characters, of
    // which the dialog stores the first ten.
    uiQueueAnswer(IDOK, "select 2505 feet inches; type 2507 16; type 2508 abcdefghijkl");
    dialog.DoModal();
    EXPECT_EQ(dialog.visible, (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(cadGet<std::int16_t>(record.data(), L::kUnitsCode), 4);
    EXPECT_DOUBLE_EQ(cadGet<double>(record.data(), L::kUnitsFactor), 30480000.0);
    EXPECT_EQ(cadGet<std::int16_t>(record.data(), L::kInchDenominator), 16);
    EXPECT_EQ(Text(record.data(), L::kUnitName), "abcdefghij");
    // Untouched area units keep their own factor and symbol.
    EXPECT_EQ(cadGet<std::int16_t>(record.data(), L::kAreaUnits), 6);
    EXPECT_EQ(Text(record.data(), L::kAreaUnitName), "sq mm");
}

TEST_F(UnitsDlgTest, ChoosingUnitsOffersTheirSymbolAndCancelChangesNothing) {
    const auto before = record;
    ShownUnitsDlg dialog(nullptr, record.data());
    // The denominator 200 is out of range and raises a box of its own while the dialog is being
    // answered, so a second answer has to be queued behind the first.
    uiQueueAnswer(IDCANCEL, "select 2505 mile; type 2507 200");
    uiQueueAnswer(IDOK);  // the range message of the denominator
    dialog.DoModal();
    EXPECT_EQ(record, before);

    // The cancelled dialog left the record as it was, so this one again starts from a new
    // drawing's defaults. Only the unit is chosen, and the symbol seen at OK must have been filled
    // in by that choice.
    ShownUnitsDlg mile(nullptr, record.data());
    uiQueueAnswer(IDOK, "select 2505 mile");
    mile.DoModal();
    EXPECT_EQ(mile.symbol, "mile");
    EXPECT_DOUBLE_EQ(cadGet<double>(record.data(), L::kUnitsFactor), 160934400000.0);
}

class PaperSizeDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        uiClearAnswers();
        record = NewDefaults();
    }
    // The paper limits are four doubles in a row, 8 bytes apart: the origin's two coordinates
    // first, then the width at index 2 and the height at index 3.
    std::array<double, 4> Limits() const {
        std::array<double, 4> limits{};
        for (int i = 0; i < 4; ++i)
            limits[static_cast<std::size_t>(i)] = cadGet<double>(record.data(), L::kPaper + 8 * i);
        return limits;
    }
    std::array<std::uint8_t, kDrawingDefaultsLength> record{};
};

// Notes the sizes shown when the dialog opens and when OK is pressed.
class ShownPaperSizeDlg : public CPaperSizeDlg {
public:
    using CPaperSizeDlg::CPaperSizeDlg;
    BOOL OnInitDialog() override {
        // The base handler fills the fields, so it has to run before they are read.
        CPaperSizeDlg::OnInitDialog();
        GetDlgItemText(kWidth, openWidth);
        GetDlgItemText(kHeight, openHeight);
        return TRUE;
    }
    void OnOK() override {
        GetDlgItemText(kWidth, width);
        inches = IsDlgButtonChecked(kInches) == BST_CHECKED;
        CPaperSizeDlg::OnOK();
    }
    std::string openWidth, openHeight, width;
    bool inches = false;
};

TEST_F(PaperSizeDlgTest, OpensInMillimetresAndStoresTheSizeFromTheOrigin) {
    ShownPaperSizeDlg dialog(nullptr, record.data());
    // Limits are stored in fortieths of a millimetre: 420 x 40 = 16800 and 297 x 40 = 11880. The
    // size shown on opening, 431.8 by 279.4 mm, is 17 by 11 inches.
    uiQueueAnswer(IDOK, "type 101 420; type 102 297");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.openWidth, "431.800");
    EXPECT_EQ(dialog.openHeight, "279.400");
    EXPECT_EQ(Limits(), (std::array<double, 4>{0, 0, 16800, 11880}));
}

TEST_F(PaperSizeDlgTest, SwitchingUnitsConvertsWhatIsShown) {
    ShownPaperSizeDlg dialog(nullptr, record.data());
    // 100 mm is 3.93700787 inches but shows as 3.937, and the shown text is what gets stored. The
    // factor 1016 is 25.4 x 40, so the width comes to 3999.992 and not 4000.
    uiQueueAnswer(IDOK, "type 101 100; check 104");
    dialog.DoModal();
    EXPECT_TRUE(dialog.inches);
    EXPECT_EQ(dialog.width, "3.937");
    // 3.937 inches as shown, back in fortieths of a millimetre.
    EXPECT_DOUBLE_EQ(Limits()[2], 3.937 * 1016);

    ShownPaperSizeDlg back(nullptr, record.data());
    // Inches are checked before the sizes are typed, so 10 and 5 are inches. Going back to
    // millimetres shows 254.000, stored as 254 x 40 = 10160, and the height becomes 127 x 40 =
    // 5080.
    uiQueueAnswer(IDOK, "check 104; type 101 10; type 102 5; check 103");
    back.DoModal();
    EXPECT_EQ(back.width, "254.000");
    EXPECT_EQ(Limits(), (std::array<double, 4>{0, 0, 10160, 5080}));
}

TEST_F(PaperSizeDlgTest, CancelKeepsTheLimits) {
    const auto before = record;
    CPaperSizeDlg dialog(nullptr, record.data());
    uiQueueAnswer(IDCANCEL, "type 101 500");
    dialog.DoModal();
    EXPECT_EQ(record, before);
}

class UnitsVerbTest : public MacroTest {
protected:
    std::uint8_t* Defaults() { return Engine().GetDrawingState().GetDrawingDefaults(); }
    std::int16_t Short(std::int32_t offset) { return cadGet<std::int16_t>(Defaults(), offset); }
    double Factor() { return cadGet<double>(Defaults(), L::kUnitsFactor); }
    // This value lies in the dimension defaults, a record apart from the drawing defaults, yet
    // UNITS has to keep it in step.
    std::int16_t DecimalValues() {
        return cadGet<std::int16_t>(cadDimensionDefaultRecord(Engine()), DimDefaultLayout::kDecimalValues);
    }
};

TEST_F(UnitsVerbTest, UnitsSetFactorDenominatorAndSymbolByTypedAnswers) {
    // The cases run in order on one drawing, and each builds on the one before. "4 16" types no
    // symbol and keeps "uu", and the last case keeps the 100000 set by "0". The verb cuts a symbol
    // to eleven characters, one more than the dialog. Decimal values go off only for units 4 with
    // a denominator other than 0.
    const struct {
        const char* answers;
        std::int16_t units;
        double factor;
        std::int16_t denominator;
        const char* symbol;
        std::int16_t decimalValues;
    } cases[] = {
        {"5 ft", 5, 30480000.0, 0, "ft", 1},
        {"3 25.4 uu", 3, 2540000.0, 0, "uu", 1},
        {"4 16", 4, 30480000.0, 16, "uu", 0},
        {"4 0", 4, 30480000.0, 0, "uu", 1},
        {"8 longestsymbolever", 8, 160934400000.0, 0, "longestsymb", 1},
        {"0", 0, 100000.0, 0, "longestsymb", 1},
        // A user unit of no length keeps the factor it had.
        {"3 0 u", 3, 100000.0, 0, "u", 1},
    };
    for (const auto& c : cases) {
        // Both flags are cleared for each case, so finding them set proves that this very command
        // marked the change.
        Engine().SetDataDirty(false);
        Drawing().SetChanged(false);
        EXPECT_EQ(Commands().InvokeVerb("UNITS", c.answers, false), c.units) << c.answers;
        EXPECT_EQ(Short(L::kUnitsCode), c.units) << c.answers;
        EXPECT_DOUBLE_EQ(Factor(), c.factor) << c.answers;
        EXPECT_EQ(Short(L::kInchDenominator), c.denominator) << c.answers;
        EXPECT_EQ(Text(Defaults(), L::kUnitName), c.symbol) << c.answers;
        EXPECT_EQ(DecimalValues(), c.decimalValues) << c.answers;
        EXPECT_TRUE(Engine().IsDataDirty()) << c.answers;
        EXPECT_TRUE(Drawing().IsChanged()) << c.answers;
    }
}

TEST_F(UnitsVerbTest, UnitsOutsideTheTableLeaveTheDrawingAlone) {
    std::array<std::uint8_t, kDrawingDefaultsLength> before{};
    std::memcpy(before.data(), Defaults(), before.size());
    // The codes lie just outside the range, as 8 is the highest that the table accepts. The whole
    // record is compared, so a partial write would show too.
    for (const char* answer : {"9", "-1"}) {
        Commands().InvokeVerb("UNITS", answer, false);
        EXPECT_EQ(std::memcmp(before.data(), Defaults(), before.size()), 0) << answer;
        EXPECT_FALSE(Engine().IsDataDirty()) << answer;
    }
}

TEST_F(UnitsVerbTest, AngleFormatByTypedAnswersMapsTheClockToTheBase) {
    // The third answer is an hour on the clock face, stored as degrees counter-clockwise from the
    // right: 12 gives 90, 9 gives 180 and 6 gives 270. Hour 5 is no quarter of the clock and ends
    // up as 0.
    const struct {
        const char* answers;
        std::int16_t format, decimals, base, ccw;
    } cases[] = {
        {"2 3 6 0", 2, 3, 270, 0},
        {"3 1 9 1", 3, 1, 180, 1},
        {"0 5 12 1", 0, 5, 90, 1},
        {"1 4 5 1", 1, 4, 0, 1},
    };
    for (const auto& c : cases) {
        Engine().SetDataDirty(false);
        Commands().InvokeVerb("SETANGFORMAT", c.answers, false);
        EXPECT_EQ(Short(AngleTextLayout::kAngleFormat), c.format) << c.answers;
        EXPECT_EQ(Short(AngleTextLayout::kAngleDecimals), c.decimals) << c.answers;
        EXPECT_EQ(Short(AngleTextLayout::kNorthOffset), c.base) << c.answers;
        EXPECT_EQ(Short(AngleTextLayout::kCounterClockwise), c.ccw) << c.answers;
        EXPECT_TRUE(Engine().IsDataDirty()) << c.answers;
    }
    // With all four answers typed, the verb must not open its dialog.
    EXPECT_TRUE(Shown("Dialog").empty());
}

TEST_F(UnitsVerbTest, AngleFormatDefaultsToTheClockOfTheCurrentBase) {
    // A base of 180 has to be offered as 9 o'clock. Keeping that offer maps it back to 180,
    // whereas a fixed default hour would turn the base.
    cadPut<std::int16_t>(Defaults(), AngleTextLayout::kNorthOffset, 180);
    // "!" keeps each offered answer.
    Commands().InvokeVerb("SETANGFORMAT", "! ! ! !", false);
    EXPECT_EQ(Short(AngleTextLayout::kNorthOffset), 180);
}

TEST_F(UnitsVerbTest, AngleFormatDialogWritesTheDrawingOnlyOnOk) {
    // With no typed answers the verb opens the dialog. Grads is chosen and then cancelled, so the
    // format must still be the 1 it had before.
    uiQueueAnswer(IDCANCEL, "select 101 Grads");
    Commands().InvokeVerb("SETANGFORMAT", "", false);
    EXPECT_EQ(Short(AngleTextLayout::kAngleFormat), 1);
    ASSERT_EQ(Shown("Dialog").size(), 1u);
    uiQueueAnswer(IDOK, "select 101 Grads; type 102 2");
    Commands().InvokeVerb("SETANGFORMAT", "", false);
    EXPECT_EQ(Short(AngleTextLayout::kAngleFormat), 5);
    EXPECT_EQ(Short(AngleTextLayout::kAngleDecimals), 2);
    EXPECT_TRUE(Engine().IsDataDirty());
}

}  // namespace
