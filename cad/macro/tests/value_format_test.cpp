// Lengths as dimension texts: decimal units with their separator and
// always-decimals flag, feet and inches with fractions or decimal inches, the
// carries of rounding, distances with their unit symbol, and the typed-ahead
// value functions that use the drawing's settings.

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

#include "cad/store/value_format.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/angle_text.h"
#include "macro_fixture.h"

namespace {

// The unit symbol keeps its default here, so tests that need one set it on the returned copy. A
// denominator of 0 asks for decimal inches in feet and inches: 1.01 feet at two decimals leaves
// 0.12 inch, hence 1'0.12".
tValueFormat Format(int units, int decimals, int denominator = 0, bool always = false, char separator = '.') {
    tValueFormat f;
    f.units = units;
    f.decimals = decimals;
    f.inchDenominator = denominator;
    f.alwaysDecimals = always;
    f.separator = separator;
    return f;
}

// Millimetres keep their decimals on whole values, while metres drop them unless the flag is set.
// That choice follows the rounding: 2.999 m at two decimals becomes 3.00 and then prints as "3".
// Negative decimals round left of the point, so -1 turns 1234 into 1230.
TEST(ValueFormat, DimensionValuesByUnitsDecimalsAndFlags) {
    const int mm = kUnitsMillimetres, m = kUnitsMetres, ft = kUnitsFeetInches;
    struct Case {
        tValueFormat format;
        // In the feet and inches rows this is a length in feet: 5.0104 leaves 0.1248 inch, which
        // is nearest to 1/8. Fractions are reduced, so half an inch at a denominator of 16 prints
        // as 1/2 and not 8/16.
        double value;
        const char* text;
    } cases[] = {
        {Format(m, 1), 12.34, "12.3"},
        {Format(m, 1), 12.0, "12"},
        {Format(m, 1, 0, true), 12.0, "12.0"},
        {Format(mm, 2), 12.0, "12.00"},
        {Format(mm, 2), 2.999, "3.00"},  // carry into the whole part
        {Format(m, 2), 2.999, "3"},
        {Format(mm, 1), -3.5, "-3.5"},
        {Format(mm, 3), 0.05, "0.050"},
        {Format(mm, 2, 0, false, ','), 7.25, "7,25"},
        {Format(mm, 0), 7.5, "8"},
        {Format(mm, 0), -7.5, "-8"},
        {Format(mm, -1), 1234, "1230"},
        {Format(mm, 40), 1.5, "1.500000000000000"},  // at most 15 decimals
        {Format(ft, 1, 8), 5.5, "5'6\""},
        {Format(ft, 1, 8), 5.0104, "5'0+1/8\""},
        {Format(ft, 1, 8), 0.0, "0\""},
        {Format(ft, 1, 8), 5.0, "5'"},
        {Format(ft, 1, 8), 0.5, "6\""},
        {Format(ft, 1, 16), 5.0 + 6.5 / 12, "5'6+1/2\""},
        {Format(ft, 1, 16), 5.0 + 6.75 / 12, "5'6+3/4\""},
        {Format(ft, 1, 8), -(2 + 3.0 / 12), "-2'3\""},
        {Format(ft, 1, 8), 2 + 11.99 / 12, "3'"},    // fraction carries to inches, inches to feet
        {Format(ft, 1, 8), 2 + 3.97 / 12, "2'4\""},  // fraction carries to a whole inch
        {Format(ft, 2, 0), 1.01, "1'0.12\""},
        {Format(ft, 2, 0), 1 + 11.999 / 12, "2'"},
        {Format(ft, 2, 0), 1 + 3.5 / 12, "1'3.50\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cadFormatDimensionValue(c.format, c.value), c.text)
            << c.value << " units " << c.format.units << " decimals " << c.format.decimals;
}

// 1e20 is above the largest 64-bit integer (about 9.2e18), so a whole part passed through an
// integer type would not survive. A double holds 1e20 exactly, which is why every digit can be
// compared.
TEST(ValueFormat, ValuesBeyondAnyIntegerStayReadable) {
    EXPECT_EQ(cadFormatDimensionValue(Format(kUnitsMillimetres, 1), 1e20), "100000000000000000000.0");
    EXPECT_EQ(cadFormatDimensionValue(Format(kUnitsMillimetres, 1), std::numeric_limits<double>::infinity()),
              "inf");
    // A zero separator would cut the text short.
    EXPECT_EQ(cadFormatDimensionValue(Format(kUnitsMillimetres, 1, 0, false, '\0'), 1.5), "1.5");
}

TEST(ValueFormat, DistancesAndPreciseValues) {
    tValueFormat metres = Format(kUnitsMetres, 2);
    metres.unitSymbol = " m";
    // Under one metre the length is given in whole millimetres without the symbol: 0.2504 m is
    // 250.4 and rounds to 250.
    EXPECT_EQ(cadFormatDistance(metres, 0.25), "250");
    EXPECT_EQ(cadFormatDistance(metres, 0.2504), "250");
    EXPECT_EQ(cadFormatDistance(metres, 12.5), "12.50 m");
    // Below one metre means the size, not any negative length.
    EXPECT_EQ(cadFormatDistance(metres, -0.25), "-250");
    EXPECT_EQ(cadFormatDistance(metres, -12.5), "-12.50 m");
    tValueFormat feet = Format(kUnitsFeetInches, 1, 16);
    feet.unitSymbol = "ft";
    EXPECT_EQ(cadFormatDistance(feet, 5.5), "5'6\"");  // no symbol in feet and inches
    tValueFormat precise = Format(kUnitsMetres, 1, 0, true);
    // The precise form ignores both the decimals setting and the always-decimals flag. It gives up
    // to seven decimals here and drops trailing zeros.
    EXPECT_EQ(cadFormatValuePrecise(precise, 2.0), "2");
    EXPECT_EQ(cadFormatValuePrecise(precise, 1.0 / 3), "0.3333333");
    EXPECT_EQ(cadFormatValuePrecise(Format(kUnitsFeetInches, 1, 0), 1.5), "1'6\"");
}

// The settings lie in two records: units, inch denominator and symbol in the drawing defaults;
// decimals, separator and flags in the dimension defaults. The helpers write the raw fields, and
// the engine's formatting calls pick up the change without any further step.
class ValueFormatEngine : public MacroTest {
protected:
    std::uint8_t* DrawingDefaults() { return Engine().GetDrawingState().GetDrawingDefaults(); }
    std::uint8_t* DimensionDefaults() { return Engine().GetDrawingState().GetRecord(kRecDimDefault); }
    void SetUnits(int units, int denominator, const char* symbol) {
        cadPut<std::int16_t>(DrawingDefaults(), ValueFormatLayout::kUnits, static_cast<std::int16_t>(units));
        cadPut<std::int16_t>(DrawingDefaults(), ValueFormatLayout::kInchDenominator,
                             static_cast<std::int16_t>(denominator));
        // The field size goes along with the text because the symbol has a fixed width inside the
        // record.
        cadPutTextField(DrawingDefaults(), ValueFormatLayout::kUnitSymbol, ValueFormatLayout::kUnitSymbolSize,
                        symbol);
    }
    void SetDecimals(int decimals, char separator, bool always) {
        cadPut<std::int16_t>(DimensionDefaults(), ValueFormatLayout::kDecimals,
                             static_cast<std::int16_t>(decimals));
        // The separator is one character but its field is 16 bits wide, so it must be written as a
        // 16-bit value.
        cadPut<std::int16_t>(DimensionDefaults(), ValueFormatLayout::kSeparator, separator);
        // Writes the whole flags field: 4 is always-decimals, and any other flag is cleared.
        cadPut<std::int16_t>(DimensionDefaults(), ValueFormatLayout::kFlags, always ? 4 : 0);
    }
    // Feeds the text to a string prompt as if typed ahead and returns what the prompt made of it.
    // If the prompt takes no answer, "<default>" comes back and shows up in the comparison.
    std::string TypedString(const char* text) {
        tMacroState& state = cadMacroState();
        EXPECT_TRUE(state.SetTypedAhead(text));
        state.TextActive = 1;
        std::string answer = "<default>";
        Engine().Prompts().AskString("", answer, 200);
        return answer;
    }
};

TEST_F(ValueFormatEngine, SettingsComeFromTheDrawingsRecords) {
    // A new drawing: millimetres, one decimal, "." and the flag clear.
    EXPECT_EQ(cadFormatDimensionValue(Engine(), 4.0), "4.0");
    SetUnits(kUnitsMetres, 0, " m");
    SetDecimals(3, ',', true);
    // Metres would print a whole 4 without decimals; the three zeros come from the flag.
    EXPECT_EQ(cadFormatDimensionValue(Engine(), 4.0), "4,000");
    EXPECT_EQ(cadFormatDistance(Engine(), 4.0), "4,000 m");
    // 0.004 m is below one metre, so it becomes 4 millimetres and neither the decimals, the flag
    // nor the symbol applies.
    EXPECT_EQ(cadFormatDistance(Engine(), 0.004), "4");
    EXPECT_EQ(cadFormatValuePrecise(Engine(), 4.0), "4");
    // The wrappers leave the drawing's settings as they were.
    EXPECT_EQ(cadGet<std::int16_t>(DimensionDefaults(), ValueFormatLayout::kDecimals), 3);
    // The precise text above came out without decimals although the record asks for three, so
    // these two reads make sure that asking for it did not alter the record.
    EXPECT_EQ(cadGet<std::int16_t>(DimensionDefaults(), ValueFormatLayout::kFlags), 4);
    SetUnits(kUnitsFeetInches, 4, "");
    EXPECT_EQ(cadFormatDimensionValue(Engine(), 10.0 + 7.25 / 12), "10'7+1/4\"");
    // A symbol filling its whole field is read within the field.
    SetUnits(kUnitsMillimetres, 0, "");
    // Overwrites the field to its last byte and leaves no terminator, so a reader looking for one
    // would run into the bytes that follow. Three decimals and the comma are still set from above.
    std::memset(DrawingDefaults() + ValueFormatLayout::kUnitSymbol, 'x', ValueFormatLayout::kUnitSymbolSize);
    EXPECT_EQ(cadFormatDistance(Engine(), 1.0), "1,000xxxxxxxxxxxx");
}

TEST_F(ValueFormatEngine, DimensionTextsOfTheEngineUseTheDrawingsUnits) {
    // One world metre at scale 1 is 1e8 drawing units.
    SetUnits(kUnitsMetres, 0, " m");
    // The literal's type decides how many bytes are written, so it has to stay a double.
    cadPut(DrawingDefaults(), DrawingDefaultsLayout::kUnitsFactor, 100000000.0);
    SetDecimals(2, '.', false);
    // The engine's method takes drawing units: 250000000 / 100000000 is 2.5 metres. The next call
    // gives 0.5 metre and so falls into the millimetre form.
    EXPECT_EQ(Engine().FormatDistance(250000000.0), "2.50 m");
    EXPECT_EQ(Engine().FormatDistance(50000000.0), "500");
}

TEST_F(ValueFormatEngine, TypedAheadValueFunctions) {
    cadMacroState().EnterTextMacro("m.mac");
    macSetNumericVar("SPAN", 5.5);
    SetUnits(kUnitsFeetInches, 8, "");
    // In the quadrant format VALANG$ gives a bearing: 135 degrees anticlockwise from east lies 45
    // degrees west of north, and 0 is due east, N 90 E. VALANGREL$ gives the plain angle in
    // degrees, minutes and seconds.
    cadPut<std::int16_t>(DrawingDefaults(), AngleTextLayout::kAngleFormat, kAngleQuadrant);
    cadPut<std::int16_t>(DrawingDefaults(), AngleTextLayout::kAngleDecimals, 0);
    struct Case {
        const char* text;
        // The degree sign is the single byte B0. The literals are split after it because a hex
        // escape takes in all hex digits that follow, and the zeros of the minutes would become
        // part of it.
        const char* answer;
    } cases[] = {
        {"VALUNIT$(SPAN)", "5'6\""},
        {"valunit$(-0.5)", "-6\""},
        {"VALANG$(135)",
         "N 45\xB0"
         "00'00\" W"},
        {"VALANGREL$(135)",
         "135\xB0"
         "00'00\""},
        {"JOIN$(VALUNIT$(1),VALANG$(0))",
         "1'N 90\xB0"
         "00'00\" E"},
        {"VALANGX$(1)", "VALANGX$(1)"},
    };
    // Names match in either case and calls may be nested. An unknown name such as VALANGX$ is not
    // an error: the typed text itself becomes the answer.
    for (const Case& c : cases)
        EXPECT_EQ(TypedString(c.text), c.answer) << c.text;
    // Bearings turn by the north offset and sense outside the quadrant format.
    cadPut<std::int16_t>(DrawingDefaults(), AngleTextLayout::kAngleFormat, kAngleDecimalDegrees);
    // With an offset of 90 and the sense field at 0, the bearing of angle 0 becomes 90, while the
    // relative angle stays 0.
    cadPut<std::int16_t>(DrawingDefaults(), AngleTextLayout::kNorthOffset, 90);
    cadPut<std::int16_t>(DrawingDefaults(), AngleTextLayout::kCounterClockwise, 0);
    EXPECT_EQ(TypedString("VALANG$(0)"), "90\xB0");
    EXPECT_EQ(TypedString("VALANGREL$(0)"), "0\xB0");
    EXPECT_TRUE(uiModalRecords().empty());
}

}  // namespace
