// Lengths between drawing units and the text of a length field: world units
// rounded to the drawing's decimals, or feet and inches; and dialog fields
// that show and read them.

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <string>

#include "cad/store/angle_text.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/length_fields.h"
#include "cad/store/value_format.h"
#include "platform/ui/dialog.h"
#include "store_fixture.h"
#include "../../../testing/missing_tools.h"

namespace {

constexpr int kField = 101;

const DlgTemplate kLengthDialog{
    901, "Length", {{kField, DlgKind::Edit, ""}, {IDOK, DlgKind::DefPushButton, "OK"}}, 0, 0};

// Each test calls SetUnits before converting, because the stored units decide both directions:
// 5500 drawing units are 5.5 in a metre drawing and 5'6" in a feet and inches one.
class LengthFields : public StoreTest {
public:
    std::uint8_t* Defaults() { return Engine().GetDrawingState().GetDrawingDefaults(); }
    // A drawing of the units code whose world unit is 1000 drawing units at
    // scale 1, with that many distance decimals.
    void SetUnits(int units, int decimals, int inchDenominator = 0) {
        // cadPut writes as many bytes as its value's type has, so a plain int here would run over
        // the two bytes behind the 16-bit field.
        cadPut(Defaults(), DrawingDefaultsLayout::kUnitsCode, static_cast<std::int16_t>(units));
        cadPut(Defaults(), AngleTextLayout::kDistanceDecimals, static_cast<std::int16_t>(decimals));
        cadPut(Defaults(), ValueFormatLayout::kInchDenominator, static_cast<std::int16_t>(inchDenominator));
        cadPut(Defaults(), DrawingDefaultsLayout::kUnitsFactor, 1000.0);
        cadPut(Defaults(), DrawingDefaultsLayout::kScale, 1.0);
    }
};

// The length is divided by the units factor first and then rounded with halves away from zero, so
// 2500 becomes 2.5 and prints as 3, where rounding halves to even would give 2. Negative decimals
// round left of the point: -1 turns 1234 into 1230.
TEST_F(LengthFields, DecimalLengthsAreRoundedToTheDrawingsDecimalsWithoutTrailingZeros) {
    struct Case {
        int decimals;
        double drawing;
        const char* text;
    } cases[] = {
        {3, 1234567.8, "1234.568"},
        {2, 1234567.8, "1234.57"},
        {3, 2500000, "2500"},
        {3, -1500, "-1.5"},
        {0, 2500, "3"},
        {0, -2500, "-3"},
        {-1, 1234000, "1230"},
        // Large lengths keep every kept decimal, not six significant digits.
        {2, 1234567890123.0, "1234567890.12"},
        {3, 0, "0"},
    };
    for (const Case& c : cases) {
        SetUnits(kUnitsMillimetres, c.decimals);
        EXPECT_EQ(Engine().FormatLength(c.drawing), c.text) << c.drawing << " at " << c.decimals;
    }
}

// The leading number is taken and the rest ignored, so 12m gives 12 and, in this metre drawing,
// 5'6" gives 5. Empty text, words, nan and the overflowing 1e999 give 0, which a caller cannot
// tell from a typed 0. The three decimals do not round input: 1234.5678 arrives as 1234567.8.
TEST_F(LengthFields, DecimalTextsAreReadIntoDrawingUnits) {
    SetUnits(kUnitsMetres, 3);
    struct Case {
        const char* text;
        double drawing;
    } cases[] = {
        {"1234.5678", 1234567.8},
        {"  +2.5", 2500},
        {"-0.25", -250},
        {"12m", 12000},
        {"1e3", 1000000},
        {"", 0},
        {"abc", 0},
        {"1e999", 0},
        {"nan", 0},
        {"5'6\"", 5000},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Engine().ParseLength(c.text), c.drawing, 1e-6) << '"' << c.text << '"';
    // Null is checked outside the table because the loop streams c.text into its failure message,
    // and streaming a null char pointer is undefined.
    EXPECT_EQ(Engine().ParseLength(nullptr), 0);
}

TEST_F(LengthFields, FeetAndInchDrawingsShowAndAcceptFeetAndInches) {
    // The last argument is the finest fraction of an inch, here sixteenths; 7.25 inches is 7 and
    // 4/16, which prints reduced as 7+1/4.
    SetUnits(kUnitsFeetInches, 2, 16);
    EXPECT_EQ(Engine().FormatLength(5500), "5'6\"");
    EXPECT_EQ(Engine().FormatLength(1000 * (10 + 7.25 / 12)), "10'7+1/4\"");
    EXPECT_EQ(Engine().FormatLength(-500), "-6\"");
    EXPECT_NEAR(Engine().ParseLength("5'6\""), 5500, 1e-9);
    EXPECT_NEAR(Engine().ParseLength("10'7+1/4\""), 1000 * (10 + 7.25 / 12), 1e-9);
    // A bare number counts as feet, so 7 gives 7000, while the inch mark makes 3/4 into 0.75 / 12
    // * 1000 = 62.5.
    EXPECT_NEAR(Engine().ParseLength("7"), 7000, 1e-9);
    EXPECT_NEAR(Engine().ParseLength("3/4\""), 62.5, 1e-9);
    // Without a denominator inches keep seven decimals, and read back the same.
    SetUnits(kUnitsFeetInches, 2, 0);
    const double length = 1000 * (5 + 6.125 / 12);
    EXPECT_NEAR(Engine().ParseLength(Engine().FormatLength(length).c_str()), length, 1e-6);
}

TEST_F(LengthFields, ScaleUnitsAndLayerMagnificationConvertBothWays) {
    SetUnits(kUnitsMillimetres, 4);
    cadPut(Defaults(), DrawingDefaultsLayout::kScale, 500.0);
    tLayerTable& layers = Engine().GetLayerTable();
    const int layer = layers.Add("DETAIL");
    cadPut(layers.layers[static_cast<std::size_t>(layer)].bytes, LayerDefLayout::kMagX, 2.0f);
    Engine().SetDrawLayer(layer);
    // 1000 drawing units are one unit at scale 1; at 500 and magnification 2, 250.
    EXPECT_DOUBLE_EQ(Engine().DrawingToWorldLength(1000), 250);
    EXPECT_DOUBLE_EQ(Engine().WorldToDrawingLength(250), 1000);
    for (double drawing : {1.0, 1234.5, -98765.4321, 1e9})
        EXPECT_NEAR(Engine().WorldToDrawingLength(Engine().DrawingToWorldLength(drawing)), drawing,
                    1e-9 * std::abs(drawing));
    EXPECT_EQ(Engine().FormatLength(1000), "250");
    EXPECT_DOUBLE_EQ(Engine().ParseLength("250"), 1000);
}

class LengthDialogFields : public LengthFields {
public:
    void SetUp() override {
        LengthFields::SetUp();
        ASSERT_TRUE(dialog.Create());
    }
    void TearDown() override {
        dialog.DestroyWindow();
        LengthFields::TearDown();
    }
    std::string Text() {
        std::string text;
        dialog.GetDlgItemText(kField, text);
        return text;
    }
    CDialog dialog{kLengthDialog};
};

TEST_F(LengthDialogFields, AFieldShowsAndReadsTheDrawingsLengths) {
    SetUnits(kUnitsMetres, 3);
    cadSetDlgItemLength(dialog, kField, 1234567.8, Engine());
    EXPECT_EQ(Text(), "1234.568");
    // Reading takes the rounded text, not the value that was set, so 1234567.8 comes back as
    // 1234568.
    EXPECT_DOUBLE_EQ(cadGetDlgItemLength(dialog, kField, Engine()), 1234568);

    SetUnits(kUnitsFeetInches, 2, 8);
    cadSetDlgItemLength(dialog, kField, 1000 * (3 + 1.5 / 12), Engine());
    EXPECT_EQ(Text(), "3'1+1/2\"");
    EXPECT_DOUBLE_EQ(cadGetDlgItemLength(dialog, kField, Engine()), 1000 * (3 + 1.5 / 12));
}

TEST_F(LengthDialogFields, OnlyTheFirst100CharactersAreRead) {
    SetUnits(kUnitsMillimetres, 3);
    // The 99 zeros and the 1 fill the 100 characters and the 2 is cut off, so the field reads as
    // 1, or 1000 drawing units, instead of 12.
    dialog.SetDlgItemText(kField, (std::string(99, '0') + "12").c_str());
    EXPECT_DOUBLE_EQ(cadGetDlgItemLength(dialog, kField, Engine()), 1000);
}

// The desktop's locale may write decimals with a comma; length fields never do.
TEST_F(LengthDialogFields, ADecimalCommaLocaleChangesNothing) {
    SetUnits(kUnitsMillimetres, 3);
    // setlocale returns a pointer to storage that a later call may overwrite, so the name is
    // copied before the locale changes.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    if (!tvtest::SetCommaLocale())
        TV_SKIP_MISSING() << "no German locale can be made: localedef and the locales package are needed";
    cadSetDlgItemLength(dialog, kField, 2500, Engine());
    const std::string written = Text();
    const double read = Engine().ParseLength("2.5");
    // The locale belongs to the whole process, so it is put back before the checks and the tests
    // that follow; both results were taken while the comma was in force.
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(written, "2.5");
    EXPECT_DOUBLE_EQ(read, 2500);
}

}  // namespace
