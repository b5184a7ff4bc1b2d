// ENQUIRE on an engine with a real drawing: settings records, the cursor,
// layers, pens, line types and hatches, elements near the cursor, data items
// and objects by name, read into text-macro variables.

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "cad/base/all_paths.h"
#include "cad/engine/selection_def.h"
#include "cad/input/cursor.h"
#include "cad/macro/enquiry.h"
#include "cad/render/dimension_defaults.h"
#include "cad/render/pen_colours.h"
#include "cad/store/grid_defaults.h"
#include "cad/store/hatch_table.h"
#include "cad/store/pattern_header.h"
#include "macro_fixture.h"

namespace {

// Drawing units to world: halved (scale 2 over unit factor 4), then the origin (1000, 2000) added.
constexpr double kOriginX = 1000, kOriginY = 2000;
// Drawing x 200 becomes 200 / 2 + 1000 = 1100. Lengths are halved without the origin, so they must
// not go through this function.
double WorldX(double x) {
    return x / 2 + kOriginX;
}
// Drawing y 400 becomes 400 / 2 + 2000 = 2200.
double WorldY(double y) {
    return y / 2 + kOriginY;
}

// Runs ENQUIRE lines one at a time through the engine and reads the results back from the
// text-macro variables. The settings written in SetUp fix the conversion that WorldX and WorldY
// repeat, so the two have to change together.
class EnquiryTest : public MacroTest {
protected:
    void SetUp() override {
        MacroTest::SetUp();
        cadMacroState().EnterTextMacro("enquiry.mac");
        std::uint8_t* d = Defaults();
        // Scale over unit factor is 2 / 4, the half used by WorldX and WorldY.
        cadPut(d, DrawingDefaultsLayout::kScale, 2.0);
        cadPut(d, DrawingDefaultsLayout::kUnitsFactor, 4.0);
        // With the switch at 0, COORDS reports mode 1 and stores the origin; a test below covers
        // another setting.
        cadPut(d, DrawingDefaultsLayout::kOriginSwitch, std::int16_t(0));
        cadPut(d, DrawingDefaultsLayout::kOriginX, kOriginX);
        cadPut(d, DrawingDefaultsLayout::kOriginY, kOriginY);
        cadPut(d, DrawingDefaultsLayout::kReverse, std::int16_t(0));
    }

    std::uint8_t* Defaults() { return Engine().GetDrawingState().GetDrawingDefaults(); }
    // The wrapper works on the engine's own cursor record, so a change made through a temporary,
    // as in EnquiryNearTest, is still there for the next enquiry.
    tCursor Cursor() { return tCursor(Engine().GetPrototype(kRecCursor)); }

    int Run(const std::string& line) { return Engine().ExecuteCommandLine(line.c_str()); }
    static double Number(const char* name) {
        // The start value is what a test sees if the variable does not exist; the failed
        // expectation then names the variable and the test goes on.
        double value = -12345;
        EXPECT_EQ(macGetNumericVar(name, value), 0) << name;
        return value;
    }
    static std::string Text(const char* name) {
        std::string value;
        EXPECT_EQ(macGetStringVar(name, value), 0) << name;
        return value;
    }
    // Looks among the numeric variables, and reports a missing name without failing the test.
    static bool Exists(const char* name) {
        double value = 0;
        return macGetNumericVar(name, value) == 0;
    }
    std::uint8_t* AddDataItem(double x, double y, const std::string& text) {
        // 35 bytes plus the text, rounded up to an even length: ten characters give 46 / 2 * 2 =
        // 46, nine give 45 / 2 * 2 = 44.
        const auto length = static_cast<std::int32_t>((35 + text.size() + 1) / 2 * 2);
        std::vector<std::uint8_t> r = FromPrototype(kRecDataItem, length);
        cadPut(r.data(), DataItemLayout::kX, x);
        cadPut(r.data(), DataItemLayout::kY, y);
        std::memcpy(r.data() + DataItemLayout::kText, text.c_str(), text.size());
        return Engine().AddRecord(r.data());
    }
};

// One drawing is given a distinct value for each setting, then one enquiry after another reads
// them. The last lines also show that keywords may be in lower case and names parted by commas.
TEST_F(EnquiryTest, DrawingSettingsGoIntoTheNamedVariables) {
    std::uint8_t* d = Defaults();
    cadPut(d, DrawingDefaultsLayout::kPaperSize, std::int16_t(16));
    cadPut(d, DrawingDefaultsLayout::kUnitsCode, std::int16_t(5));
    // Held times 100000: 30480 reads back as 0.3048. This replaces the fixture's factor of 4, so
    // WorldX and WorldY do not hold in this test.
    cadPut(d, DrawingDefaultsLayout::kUnitsFactor, 30480.0);
    cadPutTextField(d, DrawingDefaultsLayout::kUnitName, 12, "feet");
    cadPut(d, 24, std::int16_t(1));                   // northing first
    cadPut(d, 176, std::int16_t(2));                  // angles as d.mm.ss
    cadPut(d, 178, std::int16_t(4));                  // four decimals
    cadPut(d, 180, std::int16_t(90));                 // north at 90 degrees
    cadPut(d, 182, std::int16_t(0));                  // clockwise
    // The extents are 8400 by 12000, and PAPEREXTENTS gives 210 by 300, a fortieth of each.
    cadPut(d, DrawingDefaultsLayout::kPaper, 400.0);  // extents 400,800 to 8800,12800
    cadPut(d, DrawingDefaultsLayout::kPaper + 8, 800.0);
    cadPut(d, DrawingDefaultsLayout::kPaper + 16, 8800.0);
    cadPut(d, DrawingDefaultsLayout::kPaper + 24, 12800.0);
    cadPut(d, 224, std::int16_t(1));  // portrait
    cadPut(d, 250, std::int16_t(3));  // area unit type
    // AREAUNITS divides the factor back: 2.5e16 / 1e10 = 2.5e6.
    cadPut(d, 252, 2.5e16);           // square millimetres per unit, times 100000 squared
    cadPutTextField(d, DrawingDefaultsLayout::kAreaUnitName, 11, "ha");

    struct Case {
        const char* line;
        std::vector<std::pair<const char*, double>> numbers;
        std::vector<std::pair<const char*, const char*>> texts;
    } cases[] = {
        {"ENQUIRE SCALE S", {{"S", 2}}, {}},
        {"ENQUIRE PAPERSIZE P", {{"P", 16}}, {}},
        {"ENQUIRE UNITS U F N$", {{"U", 5}, {"F", 0.3048}}, {{"N$", "feet"}}},
        {"ENQUIRE ANGUNITS A B C D", {{"A", 2}, {"B", 4}, {"C", 12}, {"D", 0}}, {}},
        {"ENQUIRE NORTHEAST NE", {{"NE", 1}}, {}},
        {"ENQUIRE PORTRAIT PT", {{"PT", 1}}, {}},
        {"ENQUIRE PAPEREXTENTS W H", {{"W", 210}, {"H", 300}}, {}},
        {"ENQUIRE AREAUNITS AT AS$ AF", {{"AT", 3}, {"AF", 2.5e6}}, {{"AS$", "ha"}}},
        {"enquire coords M,X,Y", {{"M", 1}, {"X", kOriginX}, {"Y", kOriginY}}, {}},
        {"ENQUIRE NUMWINDOWS NW", {{"NW", 1}}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.line), 0) << c.line;
        for (const auto& [name, value] : c.numbers)
            EXPECT_DOUBLE_EQ(Number(name), value) << c.line << " " << name;
        for (const auto& [name, value] : c.texts)
            EXPECT_EQ(Text(name), value) << c.line << " " << name;
    }
    // Checked after the loop, so it covers all the enquiries above: none of them showed a message.
    EXPECT_TRUE(Shown("MessageBox").empty());
}

TEST_F(EnquiryTest, NorthGivesItsClockHour) {
    // Each quarter turn of north moves the hour back by three, from 3 at 0 degrees to 12 at 90. 45
    // degrees is no quarter turn and gives 3, the same as 0.
    const std::pair<std::int16_t, double> cases[] = {{90, 12}, {180, 9}, {270, 6}, {0, 3}, {45, 3}};
    for (const auto& [north, hour] : cases) {
        cadPut(Defaults(), 180, north);
        Run("ENQUIRE ANGUNITS A B C D");
        EXPECT_EQ(Number("C"), hour) << north;
    }
}

// The mode is still stored, as 0, while the two origin variables are passed over. The compiled
// form stores them in this case too.
TEST_F(EnquiryTest, CoordsOutsideModeZeroLeavesTheOriginVariables) {
    cadPut(Defaults(), DrawingDefaultsLayout::kOriginSwitch, std::int16_t(2));
    // Set beforehand, so that a variable left alone can be told from one that was given a value.
    macSetNumericVar("X", 7);
    macSetNumericVar("Y", 8);
    EXPECT_EQ(Run("ENQUIRE COORDS M X Y"), 0);
    EXPECT_EQ(Number("M"), 0);
    EXPECT_EQ(Number("X"), 7);
    EXPECT_EQ(Number("Y"), 8);
}

TEST_F(EnquiryTest, ValuesAreConvertedToTheVariablesKind) {
    // A number into a string variable is formatted, a text into a numeric one read as a number.
    Run("ENQUIRE SCALE S$");
    // The leading blanks are part of the stored text.
    EXPECT_EQ(Text("S$"), "       2.000");
    cadPutTextField(Defaults(), DrawingDefaultsLayout::kUnitName, 12, "12.5");
    Run("ENQUIRE UNITS A B C");
    // The unit name "12.5" is a text in the record, and C is numeric, so it arrives as the number
    // 12.5.
    EXPECT_EQ(Number("C"), 12.5);
}

TEST_F(EnquiryTest, VariableNamesAreSeparatedByBlanksTabsOrCommas) {
    // In world coordinates the corners are 900, 1950 and 1300, 2150, for example -200 / 2 + 1000 =
    // 900.
    Engine().GetViewPort().SetViewRect(CadRect{-200, -100, 600, 300});
    struct Case {
        const char* line;
        std::vector<const char*> names;
    } cases[] = {
        {"ENQUIRE ZOOM X1,Y1,X2,Y2", {"X1", "Y1", "X2", "Y2"}},
        {"ENQUIRE ZOOM A1 B1\tC1,  D1", {"A1", "B1", "C1", "D1"}},
        {"ENQUIRE ZOOM E1 , F1 G1 H1", {"E1", "F1", "G1", "H1"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.line), 0) << c.line;
        const double expected[] = {WorldX(-200), WorldY(-100), WorldX(600), WorldY(300)};
        for (int i = 0; i < 4; ++i)
            EXPECT_DOUBLE_EQ(Number(c.names[i]), expected[i]) << c.line << " " << c.names[i];
    }
}

// A value with no name left for it is stored under the empty name, which is why the enquiry still
// returns 0. The second half calls the name reader directly to show how it cuts and fills the
// list.
TEST_F(EnquiryTest, MissingNamesStoreWhereNoMacroLineCanName) {
    EXPECT_EQ(Run("ENQUIRE SCALE"), 0);
    // The scale, 2, has gone to the variable with the empty name.
    EXPECT_EQ(Number(""), 2);
    // The keyword itself was not taken as the variable's name.
    EXPECT_FALSE(Exists("SCALE"));
    // Only the first of the four values gets a name; the others share the empty one.
    EXPECT_EQ(Run("ENQUIRE ZOOM Z1"), 0);
    EXPECT_TRUE(Exists("Z1"));

    cadMacroState().SetTypedAhead("A_VERY_LONG_VARIABLE_NAME_OF_40_CHARACTERS B");
    // macReadVariableNames is called here without a command line being run, so the test sets the
    // text-macro state itself and resets it at the end.
    cadMacroState().TextActive = 1;
    const std::vector<std::string> names = macReadVariableNames(3);
    // Fatal, because the entries are indexed next. The list has the length asked for even though
    // two names were typed.
    ASSERT_EQ(names.size(), 3u);
    // Names are cut at 31 characters. The cut-off rest is dropped and does not become a name of
    // its own, so B comes second.
    EXPECT_EQ(names[0], "A_VERY_LONG_VARIABLE_NAME_OF_40");
    EXPECT_EQ(names[1], "B");
    EXPECT_EQ(names[2], "");
    cadMacroState().TextActive = 0;
}

// An unknown keyword makes the line return -1, while an index out of range further below returns 0
// with a warning.
TEST_F(EnquiryTest, UnknownKeywordIsAMacroErrorAndChangesNothing) {
    macSetNumericVar("V", 5);
    EXPECT_EQ(Run("#ENQUIRE NOSUCH V"), -1);
    EXPECT_EQ(Number("V"), 5);
    const std::vector<std::string> boxes = Shown("MessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    // Searched for as a part, so the test does not depend on the rest of the message.
    EXPECT_NE(boxes[0].find("Bad Enquire 'NOSUCH'"), std::string::npos) << boxes[0];
}

// The formatting is tested with a fixed time and the enquiries with the real clock, where no exact
// text can be expected.
TEST_F(EnquiryTest, DateAndTimeTexts) {
    std::tm t{};
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 mean March 2024.
    t.tm_year = 124;
    t.tm_mon = 2;
    t.tm_mday = 5;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 7;
    EXPECT_EQ(cadEnquiryDate(t), "2024-03-05");
    // An hour below ten is padded with a blank, while minutes and seconds get a zero.
    EXPECT_EQ(cadEnquiryTime(t), " 9:05:07");
    t.tm_hour = 23;
    EXPECT_EQ(cadEnquiryTime(t), "23:05:07");

    Run("ENQUIRE DATE D$");
    Run("ENQUIRE TIME T$");
    // Only the shape is checked; the time pattern takes a blank, 1 or 2 in front to allow for the
    // padded hour.
    EXPECT_TRUE(std::regex_match(Text("D$"), std::regex(R"(\d{4}-\d\d-\d\d)"))) << Text("D$");
    EXPECT_TRUE(std::regex_match(Text("T$"), std::regex(R"([ 12]\d:\d\d:\d\d)"))) << Text("T$");
}

// Positions pass through the drawing's conversion, while the hold flag, the snap letter and the
// locked angle come back as they are. CURFIXED reads the shared point input and not the cursor
// record.
TEST_F(EnquiryTest, CursorValuesAreWorldCoordinates) {
    tCursor cursor = Cursor();
    cursor.SetPosition(200, 400);
    cursor.SetAnchor(-20, 40);
    cursor.SetSnapLetter('T');
    cadPut(cursor.Record(), CursorLayout::kConstrainedX, 60.0);
    cadPut(cursor.Record(), CursorLayout::kConstrainedY, 80.0);
    cursor.Set16(CursorLayout::kHold, 1);
    cadPut(cursor.Record(), CursorLayout::kLockedAngle, 30.0);
    // This object is shared by the whole program, so its last point is saved here and put back for
    // later tests.
    tPointInput& input = cadPointInput();
    const double kept[2] = {input.lastPoint[0], input.lastPoint[1]};
    input.lastPoint[0] = 10;
    input.lastPoint[1] = 20;

    Run("ENQUIRE CURPOSN PX PY");
    Run("ENQUIRE CURANCHOR AX AY");
    Run("ENQUIRE CURHOLD HX HY HOLD");
    Run("ENQUIRE CURFIXED FX FY");
    Run("ENQUIRE CURMODE MODE$");
    Run("ENQUIRE LOCKANG LA");
    // Can be restored before the checks, as the enquiries have already stored their results in
    // variables.
    input.lastPoint[0] = kept[0];
    input.lastPoint[1] = kept[1];

    EXPECT_EQ(Number("PX"), WorldX(200));
    EXPECT_EQ(Number("PY"), WorldY(400));
    EXPECT_EQ(Number("AX"), WorldX(-20));
    EXPECT_EQ(Number("AY"), WorldY(40));
    EXPECT_EQ(Number("HX"), WorldX(60));
    EXPECT_EQ(Number("HY"), WorldY(80));
    EXPECT_EQ(Number("HOLD"), 1);
    EXPECT_EQ(Number("FX"), WorldX(10));
    EXPECT_EQ(Number("FY"), WorldY(20));
    EXPECT_EQ(Text("MODE$"), "T");
    // 30 in and 30 out: neither the halving nor the origin is applied to an angle.
    EXPECT_EQ(Number("LA"), 30);
}

// Every property gets a value of its own, so two variables in the wrong order would show. The
// layer is then made current, since LAYERDEF takes no name or index.
TEST_F(EnquiryTest, LayerEntries) {
    tLayerTable& layers = Engine().GetLayerTable();
    const int roads = layers.Add("ROADS");
    tLayerDef& layer = layers.layers[roads];
    layer.SetVisibility(2);
    layer.SetLock(1);
    cadPut(layer.bytes, LayerDefLayout::kPen, std::int32_t(7));
    cadPut(layer.bytes, LayerDefLayout::kLineType, std::int16_t(3));
    cadPut(layer.bytes, LayerDefLayout::kWidth, 0.5f);
    cadPut(layer.bytes, LayerDefLayout::kMagX, 2.0f);
    cadPut(layer.bytes, LayerDefLayout::kMagY, 4.0f);
    layers.SetCurrentLayer(roads);

    EXPECT_EQ(Run("ENQUIRE LAYERDEF N$ V L P T W MX MY"), 0);
    EXPECT_EQ(Text("N$"), "ROADS");
    const std::pair<const char*, double> expected[] = {{"V", 2},   {"L", 1},  {"P", 7}, {"T", 3},
                                                       {"W", 0.5}, {"MX", 2}, {"MY", 4}};
    for (const auto& [name, value] : expected)
        EXPECT_EQ(Number(name), value) << name;
    Run("ENQUIRE LAYER CUR$");
    Run("ENQUIRE LAYERMAG MAG");
    Run("ENQUIRE NUMLAYERS COUNT");
    EXPECT_EQ(Text("CUR$"), "ROADS");
    // The X and Y magnifications are 2 and 4, so this shows that LAYERMAG gives the X one.
    EXPECT_EQ(Number("MAG"), 2);
    EXPECT_EQ(Number("COUNT"), layers.GetCount());

    // Layer indexes start at 0. One name is enough: the remaining values have no variable of their
    // own.
    EXPECT_EQ(Run("ENQUIRE LAYERDEFINDEX 0 FIRST$"), 0);
    EXPECT_EQ(Text("FIRST$"), layers.layers[0].GetName());
    EXPECT_TRUE(Shown("MessageBox").empty());
}

TEST_F(EnquiryTest, LayerIndexOutOfRangeWarnsAndStoresNothing) {
    // The valid indexes end at count - 1, so -1 and count are the nearest ones outside.
    const int count = Engine().GetLayerTable().GetCount();
    std::vector<std::string> warnings;
    for (int index : {-1, count}) {
        // A known text beforehand shows that the name is not overwritten, and V must not come into
        // being.
        macSetStringVar("N$", "kept");
        EXPECT_EQ(Run("ENQUIRE LAYERDEFINDEX " + std::to_string(index) + " N$ V"), 0);
        EXPECT_EQ(Text("N$"), "kept");
        EXPECT_FALSE(Exists("V"));
        warnings.push_back("ENQUIRE LAYERDEFINDEX , index " + std::to_string(index) + " out of range");
    }
    // Comparing the whole list also shows that each bad index gave exactly one box, in the order
    // of the loop.
    EXPECT_EQ(Shown("MessageBox"), warnings);
}

TEST_F(EnquiryTest, PenColoursOnlyForPensOneTo255) {
    // The pen table is global, so entry 9 is saved and put back right after the enquiry has read
    // it.
    const COLORREF kept = cadPenTable[9];
    cadPenTable[9] = RGB(10, 20, 30);
    EXPECT_EQ(Run("ENQUIRE COLOR 9 R G B"), 0);
    cadPenTable[9] = kept;
    EXPECT_EQ(Number("R"), 10);
    EXPECT_EQ(Number("G"), 20);
    EXPECT_EQ(Number("B"), 30);
    // 0 and 256 lie just outside the range. The line still returns 0, so the missing variable is
    // the sign that nothing was stored.
    for (const char* pen : {"0", "256", "-3"}) {
        EXPECT_EQ(Run(std::string("ENQUIRE COLOR ") + pen + " R2 G2 B2"), 0);
        EXPECT_FALSE(Exists("R2")) << pen;
    }
}

// Three enquiries read records of different kinds, and LINEDEF is run again for the other kinds of
// fill. The fill is one 32-bit value whose top byte tells the kind.
TEST_F(EnquiryTest, DefaultsRecords) {
    tDrawingState& state = Engine().GetDrawingState();
    std::uint8_t* line = state.GetLineArcDefaults();
    cadPut(line, LineArcDefaultsLayout::kLineType, std::int16_t(4));
    cadPut(line, LineArcDefaultsLayout::kPen, std::int32_t(6));
    cadPut(line, LineArcDefaultsLayout::kWidth, 3.5);
    cadPut(line, 74, std::int16_t(1));                        // closed
    cadPut(line, 64, std::int16_t(0));                        // no spline
    // The top byte 0x10 gives kind 2, and the low three bytes come out lowest first: 0x10, 0x20,
    // 0x30.
    cadPut(line, 76, static_cast<std::int32_t>(0x10302010));  // a colour fill
    std::uint8_t* grid = state.GetRecord(kRecGridDefaults);
    cadPut(grid, GridDefaultsLayout::kSpacingX, 5.0);
    cadPut(grid, GridDefaultsLayout::kSpacingY, 2.5);
    cadPut(grid, GridDefaultsLayout::kDensity, std::int16_t(40));
    cadPut(grid, GridDefaultsLayout::kPen, std::int32_t(14));
    cadPut(grid, GridDefaultsLayout::kShown, std::int16_t(1));
    cadPut(state.GetViewDefaults(), 84, std::int16_t(3));
    cadPut(state.GetViewDefaults(), 86, 1.5);

    Run("ENQUIRE LINEDEF LT P W CL SP FK F1 F2 F3");
    Run("ENQUIRE GRID GX GY GF GP GON");
    Run("ENQUIRE POINTDEF PS PZ");
    const std::pair<const char*, double> expected[] = {
        {"LT", 4},    {"P", 6},  {"W", 3.5},  {"CL", 1},  {"SP", 0},  {"FK", 2},  {"F1", 0x10}, {"F2", 0x20},
        {"F3", 0x30}, {"GX", 5}, {"GY", 2.5}, {"GF", 40}, {"GP", 14}, {"GON", 1}, {"PS", 3},    {"PZ", 1.5},
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(Number(name), value) << name;

    // A hatch fill gives its index; no fill gives zeros.
    cadPut(line, 76, static_cast<std::int32_t>(0x0F000007));
    Run("ENQUIRE LINEDEF LT P W CL SP FK F1 F2 F3");
    EXPECT_EQ(Number("FK"), 1);
    EXPECT_EQ(Number("F1"), 7);
    // FK and F1 held 1 and 7 from the run before, so reading zeros shows that they were written
    // again.
    cadPut(line, 76, std::int32_t(0));
    Run("ENQUIRE LINEDEF LT P W CL SP FK F1 F2 F3");
    EXPECT_EQ(Number("FK"), 0);
    EXPECT_EQ(Number("F1"), 0);
}

// The seventeen values come in a fixed order, and one of them, F, is not in the text record but in
// the view defaults.
TEST_F(EnquiryTest, TextDefaultsInTheirOrder) {
    std::uint8_t* text = Engine().GetDrawingState().GetTextDefault();
    using T = TextDefaultLayout;
    cadPut(text, T::kHeight, 2.5f);
    text[T::kLorg] = 5;
    cadPut(text, T::kWidth, 1.25f);
    cadPut(Engine().GetDrawingState().GetViewDefaults(), 28, 0.02);
    cadPut(text, T::kSpacing, 1.5f);
    cadPutTextField(text, T::kFont, 32, "Arial");
    cadPut(text, T::kPen, std::int32_t(9));
    cadPut(text, T::kAngle, std::int16_t(450));
    // bold, strike-out, paragraph 2, bit 7 and the stroke font's bit 8
    cadPut(text, T::kStyle, static_cast<std::uint16_t>(0x2 | 0x8 | (2 << 4) | 0x80 | 0x100));
    text[T::kPitch] = 34;
    text[T::kCharset] = 161;
    // Read as a signed byte, so 0xFE is -2, while the character set 161 above stays positive.
    text[T::kFrame] = 0xFE;

    EXPECT_EQ(Run("ENQUIRE TEXTDEFAULTS H J W F S FACE$ C A B I U K PARA B7 PF CS X"), 0);
    EXPECT_EQ(Text("FACE$"), "Arial");
    const std::pair<const char*, double> expected[] = {
        {"H", 2.5}, {"J", 5}, {"W", 1.25}, {"F", 0.02}, {"S", 1.5}, {"C", 9},   {"A", 450},  {"B", 1},
        {"I", 0},   {"U", 0}, {"K", 1},    {"PARA", 2}, {"B7", 1},  {"PF", 34}, {"CS", 161}, {"X", -2},
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(Number(name), value) << name;
}

// The values are set in a local object and reach the engine's record only through CopyTo, which
// therefore comes after the last change and before the first enquiry.
TEST_F(EnquiryTest, DimensionDefaults) {
    tDimensionDefault dim;
    dim.SetTextHeight(3.0f);
    dim.SetDecimals(2);
    dim.SetTextWidth(1.5f);
    dim.SetLineFeed(2.0);
    dim.SetWitnessPen(4);
    dim.SetGap(12.0);
    dim.SetOvershoot(18.0);
    dim.SetTolerances(1);
    // Style 1 is reported as the letter A in ST$.
    dim.SetStyle(1);
    dim.SetTextPen(11);
    dim.SetFontName("Courier");
    dim.SetArrowLength(25.0);
    dim.SetArrowWidth(8.0);
    dim.SetSeparator(',');
    cadPut(dim.Bytes(), DimDefaultLayout::kSurveyUpright, std::int16_t(1));
    cadPut(dim.Bytes(), DimDefaultLayout::kSurveyFormat, std::int16_t(3));
    dim.CopyTo(cadDimensionDefaultRecord(Engine()));

    EXPECT_EQ(Run("ENQUIRE DIMPARM H D W LF WP O1 O2 TOL ST$ TC FACE$ AL AW SEP$"), 0);
    Run("ENQUIRE SURVTEXTORIENT UP");
    Run("ENQUIRE SURVDIMFORMAT FMT");
    const std::pair<const char*, double> expected[] = {
        {"H", 3},   {"D", 2},   {"W", 1.5}, {"LF", 2}, {"WP", 4}, {"O1", 12}, {"O2", 18},
        {"TOL", 1}, {"TC", 11}, {"AL", 25}, {"AW", 8}, {"UP", 1}, {"FMT", 3},
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(Number(name), value) << name;
    EXPECT_EQ(Text("ST$"), "A");
    EXPECT_EQ(Text("FACE$"), "Courier");
    EXPECT_EQ(Text("SEP$"), ",");
}

// Each enquiry returns its part of the filter by position, so the flags set here must turn up at
// the right places: arcs second and block inserts tenth in SELDEF, the line type second in
// SELPROPDEF.
TEST_F(EnquiryTest, SelectionFilterInThePromptOrder) {
    tSelectionDef& def = Engine().SelectionDef();
    // All values are cleared first, so each 1 read back comes from one of the six set below.
    for (int v = tSelectionDef::kLines; v < tSelectionDef::kValueCount; ++v)
        def.Set(static_cast<tSelectionDef::Value>(v), 0);
    def.Set(tSelectionDef::kArcs, 1);
    def.Set(tSelectionDef::kBlockInserts, 1);
    def.Set(tSelectionDef::kLineType, 1);
    def.Set(tSelectionDef::kHatchOnly, 1);
    def.Set(tSelectionDef::kTextSize, 1);
    def.Set(tSelectionDef::kMatchText, 1);

    Run("ENQUIRE SELDEF K1 K2 K3 K4 K5 K6 K7 K8 K9 K10");
    Run("ENQUIRE SELPROPDEF P1 P2 P3 P4 P5 P6 P7 P8 P9");
    Run("ENQUIRE SELTEXTDEF T1 T2 T3 T4 T5 T6 T7 T8 M$");
    const std::vector<std::pair<std::string, double>> expected = {
        {"K1", 0}, {"K2", 1}, {"K3", 0}, {"K9", 0}, {"K10", 1}, {"P1", 0}, {"P2", 1},
        {"P8", 1}, {"P9", 0}, {"T1", 0}, {"T2", 1}, {"T7", 0},  {"T8", 1},
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(Number(name.c_str()), value) << name;
    // The ninth text value is not a flag but the fragment to match.
    EXPECT_EQ(Text("M$"), def.Fragment());
}

// Line types count from 1 to 12, so 0 and 13 are the first indexes outside. Names are found in
// either case, and an unknown one gives -1.
TEST_F(EnquiryTest, LineTypesByIndexAndName) {
    const std::pair<const char*, std::string> names[] = {
        {"1", "CONTINUOUS"}, {"12", "DASHDOT"}, {"0", "Bad Index"}, {"13", "Bad Index"}};
    for (const auto& [index, name] : names) {
        Run(std::string("ENQUIRE LTYPENAMEFROMINDEX ") + index + " N$");
        EXPECT_EQ(Text("N$"), name) << index;
    }
    const std::pair<const char*, double> indexes[] = {{"continuous", 1}, {"Dashdot", 12}, {"WAVY", -1}};
    for (const auto& [name, index] : indexes) {
        Run(std::string("ENQUIRE LTYPEINDEXFROMNAME ") + name + " I");
        EXPECT_EQ(Number("I"), index) << name;
    }
}

// Unlike line types, hatch patterns count from 0, so an index of 0 must not be taken for "not
// found"; that is -1.
TEST_F(EnquiryTest, HatchIndexZeroIsValidBothWays) {
    { std::ofstream(m_folder / "HATCH.PAT"); }
    cadLoadHatchTable(m_folder.string());
    tHatchTable& table = *cadHatchTable();
    for (const char* name : {"BRICK", "SAND", "GRASS"}) {
        tHatchPattern pattern;
        cadPutTextField(pattern.record, HatchEntryLayout::kName, HatchEntryLayout::kNameSize, name);
        table.patterns.push_back(pattern);
    }
    // Indexes are counted back from the end, so the checks hold whatever number of patterns the
    // load left in front. BRICK is at count - 3 and GRASS at count - 1.
    const int count = static_cast<int>(table.patterns.size());

    const std::pair<int, std::string> names[] = {
        {count - 3, "BRICK"}, {count - 1, "GRASS"}, {count, "Bad Index"}, {-1, "Bad Index"}};
    for (const auto& [index, name] : names) {
        Run("ENQUIRE HATCHNAMEFROMINDEX " + std::to_string(index) + " N$");
        EXPECT_EQ(Text("N$"), name) << index;
    }
    Run("ENQUIRE HATCHINDEXFROMNAME sand I");
    // SAND is the middle one of the three, found here by its lower-case name.
    EXPECT_EQ(Number("I"), count - 2);
    Run("ENQUIRE HATCHINDEXFROMNAME MUD I");
    EXPECT_EQ(Number("I"), -1);

    // Whatever pattern comes first, the two lookups agree on its index.
    Run("ENQUIRE HATCHNAMEFROMINDEX 0 FIRST$");
    // FIRST$ stands where a name is expected, and its value is looked up: the text that the line
    // above stored.
    Run("ENQUIRE HATCHINDEXFROMNAME FIRST$ I");
    EXPECT_EQ(Number("I"), 0);
    // The table is global, so it is freed for later tests; the reference above must not be used
    // after this.
    cadFreeHatchTable();
}

TEST_F(EnquiryTest, ProgramSettings) {
    Engine().GetLayerTable().SetHighlightMode(kHighlightRainbow);
    Engine().SetDrawingPath("/drawings/site.drg");
    // A global setting, saved here and put back before the checks.
    const std::int32_t kept = cadAutoCadColours;
    cadAutoCadColours = 1;
    { std::ofstream(m_folder / "present.txt") << "x"; }

    Run("ENQUIRE LAYHIGHL HL$");
    Run("ENQUIRE FILENAME F$");
    Run("ENQUIRE ACADCOLORMODE AC KEEP");
    Run("ENQUIRE ASKJUMP AJ");
    // The path is quoted so that it is read as one argument. A file that exists gives 1, a missing
    // one 0.
    Run("ENQUIRE EXIST \"" + (m_folder / "present.txt").string() + "\" E1");
    Run("ENQUIRE EXIST \"" + (m_folder / "absent.txt").string() + "\" E2");
    cadAutoCadColours = kept;
    EXPECT_EQ(Text("HL$"), "R");
    EXPECT_EQ(Text("F$"), "/drawings/site.drg");
    EXPECT_EQ(Number("AC"), 1);
    EXPECT_EQ(Number("KEEP"), 0);
    EXPECT_EQ(Number("AJ"), 1);
    EXPECT_EQ(Number("E1"), 1);
    EXPECT_EQ(Number("E2"), 0);
}

// PARLLDEF sets the values and two enquiries read them back: the general ones and their line count
// first, then the properties of one line chosen by number.
TEST_F(EnquiryTest, ParallelDefaults) {
    // Fresh, angles, straight, close, fillet, two lines: type, pen, width and offset of each.
    ASSERT_EQ(Run("PARLLDEF 1 80 100 1 0 1 2 3 7 0.5 -2.5 5 3 0.25 -7.5"), 0);
    Run("ENQUIRE PARLLDEF FR SA EA ST CE FI N");
    const std::pair<const char*, double> expected[] = {{"FR", 1}, {"SA", 80}, {"EA", 100}, {"ST", 1},
                                                       {"CE", 0}, {"FI", 1},  {"N", 2}};
    for (const auto& [name, value] : expected)
        EXPECT_EQ(Number(name), value) << name;
    // Lines are numbered from 1, so 2 picks the second group of the command: 5 3 0.25 -7.5.
    Run("ENQUIRE PARLLNLINEPEN 2 LT P W O");
    EXPECT_EQ(Number("LT"), 5);
    EXPECT_EQ(Number("P"), 3);
    EXPECT_EQ(Number("W"), 0.25);
    EXPECT_EQ(Number("O"), -7.5);
    // With two lines defined, 0 and 3 lie just outside, and nothing is stored for them.
    for (const char* line : {"0", "3"}) {
        Run(std::string("ENQUIRE PARLLNLINEPEN ") + line + " LT2 P2 W2 O2");
        EXPECT_FALSE(Exists("LT2")) << line;
    }
}

// Elements near the cursor, which stands at (200, 400) drawing units.
class EnquiryNearTest : public EnquiryTest {
protected:
    void SetUp() override {
        EnquiryTest::SetUp();
        // Comes after the base SetUp. In world coordinates the cursor is at 1100, 2200.
        Cursor().SetPosition(200, 400);
    }
};

// The not-found value depends on the enquiry: 999999 for lines, arcs and data items, -999999 for
// texts and objects. The compiled form of NEARDATA gives -999999 instead, as
// enquiry_compiled_test.cpp checks.
TEST_F(EnquiryNearTest, NothingNearGivesTheNotFoundValues) {
    EXPECT_EQ(Run("ENQUIRE NEARLINE A B C D E F G"), 0);
    for (const char* name : {"A", "B", "C", "D", "E", "F", "G"})
        EXPECT_EQ(Number(name), 999999) << name;
    Run("ENQUIRE NEARARC A B C D E F G H I J");
    for (const char* name : {"A", "E", "G", "J"})
        EXPECT_EQ(Number(name), 999999) << name;
    Run("ENQUIRE NEARTEXT T$ X Y");
    EXPECT_EQ(Text("T$"), "<NULL>");
    EXPECT_EQ(Number("X"), -999999);
    EXPECT_EQ(Number("Y"), -999999);
    Run("ENQUIRE NEARDATA D$ DX DY");
    EXPECT_EQ(Text("D$"), "<NULL>");
    EXPECT_EQ(Number("DX"), 999999);
    EXPECT_EQ(Number("DY"), 999999);
    Run("ENQUIRE NEARPATNAME N$ X1 Y1 X2 Y2");
    EXPECT_EQ(Text("N$"), "<NULL>");
    EXPECT_EQ(Number("X2"), -999999);
    Run("ENQUIRE NEARPAT3D H1 H2 B1 B2");
    EXPECT_EQ(Number("H1"), -999999);
    EXPECT_EQ(Number("H2"), -999999);
    // The last two values of NEARPAT3D are 0 when no object is found, unlike the two heights
    // before them.
    EXPECT_EQ(Number("B1"), 0);
    EXPECT_EQ(Number("B2"), 0);
}

// One object holds an element of each kind close to the cursor, so each enquiry has to pick out
// its own kind.
TEST_F(EnquiryNearTest, NearestElementOfEachKind) {
    Drawing().addpat("KERB");
    std::uint8_t* line = AddLine(190, 390, 260, 390);
    cadPut(line, LineLayout::kPen, std::int32_t(5));
    line[LineLayout::kLineType] = 2;
    cadPut(line, LineLayout::kWidth, 0.35f);
    // If this line were chosen, X1 would be WorldX(900) and not WorldX(190).
    AddLine(900, 900, 1000, 900);  // farther away
    // A quarter circle of radius 30 about 200, 440: it starts at 230, 440 and ends at 200, 470.
    AddArc(200, 440, 30, 0, 3.14159265358979 / 2);
    AddText(210, 420, "KERB LINE");
    AddDataItem(230, 380, "LEVEL=12.5");
    // NEARPATNAME returns the object's extents, so they are recalculated once its elements are in.
    Engine().UpdateObjectExtents(Drawing().CurrentObject());

    Run("ENQUIRE NEARLINE X1 Y1 X2 Y2 P T W");
    const std::pair<const char*, double> lineValues[] = {{"X1", WorldX(190)},
                                                         {"Y1", WorldY(390)},
                                                         {"X2", WorldX(260)},
                                                         {"Y2", WorldY(390)},
                                                         {"P", 5},
                                                         {"T", 2}};
    for (const auto& [name, value] : lineValues)
        EXPECT_DOUBLE_EQ(Number(name), value) << name;
    // The width is held as a float, and 0.35f is not the double 0.35, so it is compared as a
    // float.
    EXPECT_FLOAT_EQ(static_cast<float>(Number("W")), 0.35f);

    Run("ENQUIRE NEARARC SX SY CX CY EX EY DIR AP AT AW");
    EXPECT_DOUBLE_EQ(Number("SX"), WorldX(230));
    EXPECT_DOUBLE_EQ(Number("CX"), WorldX(200));
    EXPECT_DOUBLE_EQ(Number("CY"), WorldY(440));
    // The end point depends on the angle, where rounding comes in, hence the tolerance.
    EXPECT_NEAR(Number("EY"), WorldY(470), 1e-9);
    EXPECT_EQ(Number("DIR"), 0);

    Run("ENQUIRE NEARTEXT T$ TX TY");
    EXPECT_EQ(Text("T$"), "KERB LINE");
    EXPECT_EQ(Number("TX"), WorldX(210));
    EXPECT_EQ(Number("TY"), WorldY(420));

    Run("ENQUIRE NEARDATA D$ DX DY");
    EXPECT_EQ(Text("D$"), "LEVEL=12.5");
    EXPECT_EQ(Number("DX"), WorldX(230));

    Run("ENQUIRE NEARPATNAME N$ X1 Y1 X2 Y2");
    EXPECT_EQ(Text("N$"), "KERB");
    const tPatternHeader kerb(Drawing().CurrentObject());
    EXPECT_EQ(Number("X1"), WorldX(kerb.Get(PatternLayout::kMinX)));
    EXPECT_EQ(Number("Y2"), WorldY(kerb.Get(PatternLayout::kMaxY)));
    // The enquiry also leaves the object it found in the drawing.
    EXPECT_EQ(Drawing().foundObject, Drawing().CurrentObject());
}

TEST_F(EnquiryNearTest, ExtrusionOfTheNearestObject) {
    Drawing().addpat("WALL");
    std::vector<std::uint8_t> extrusion = FromPrototype(kRecExtrusion, kExtrusionLength);
    cadPut(extrusion.data(), 4, static_cast<std::int16_t>(kRecExtrusion));
    cadPut(extrusion.data(), 12, 30.0);
    cadPut(extrusion.data(), 20, -8.0);
    // Read as a signed byte: 0xFF gives -1 in B1, while the 3 after it stays 3.
    extrusion[40] = 0xFF;
    extrusion[41] = 3;
    Engine().AddRecord(extrusion.data());
    // Passes through the cursor at 200, 400, so this object is the nearest.
    AddLine(190, 400, 210, 400);
    Engine().UpdateObjectExtents(Drawing().CurrentObject());

    Run("ENQUIRE NEARPAT3D H1 H2 B1 B2");
    EXPECT_EQ(Number("H1"), 15);  // world lengths: halved
    EXPECT_EQ(Number("H2"), -4);
    EXPECT_EQ(Number("B1"), -1);
    EXPECT_EQ(Number("B2"), 3);
}

// Four items cover an exact name, the same name in another case, an item without "=" and a name
// that is absent. The text before "=" is the name and the rest is the value.
TEST_F(EnquiryTest, DataItemByName) {
    Drawing().addpat("MANHOLE");
    AddDataItem(100, 50, "COVER=CAST IRON");
    AddDataItem(120, 60, "Depth=2.5");
    AddDataItem(140, 70, "DEPTH=1.75");
    AddDataItem(160, 80, "MARKER");

    struct Case {
        const char* name;
        double x, y;
        const char* value;
    } cases[] = {
        {"DEPTH", WorldX(140), WorldY(70), "1.75"},
        {"Depth", WorldX(120), WorldY(60), "2.5"},
        {"MARKER", WorldX(160), WorldY(80), "<NULL>"},
        {"ABSENT", -999999, -999999, "<NULL>"},
    };
    // MARKER is found and has a place, but no value to return; for ABSENT the place is -999999
    // too.
    for (const Case& c : cases) {
        EXPECT_EQ(Run(std::string("ENQUIRE DATA ") + c.name + " X Y V$"), 0) << c.name;
        EXPECT_EQ(Number("X"), c.x) << c.name;
        EXPECT_EQ(Number("Y"), c.y) << c.name;
        EXPECT_EQ(Text("V$"), c.value) << c.name;
    }
}

// Counts objects whose parent and own name match two patterns, and gives the extents of the
// matches. The three objects share one line, so their extents are the same.
TEST_F(EnquiryTest, CountObjectsByParentAndName) {
    for (const char* name : {"PIPE1", "PIPE2", "VALVE"}) {
        Drawing().addpat(name);
        tPatternHeader(Drawing().CurrentObject()).SetParentName("WATER");
        AddLine(100, 100, 300, 200);
        Engine().UpdateObjectExtents(Drawing().CurrentObject());
    }
    // Left out of the count: "* *" below gives 3.
    Drawing().addpat("_");

    EXPECT_EQ(Run("ENQUIRE COUNTPATNAME WATER PIPE? N X1 Y1 X2 Y2"), 0);
    // "?" stands for one character, so PIPE1 and PIPE2 match and VALVE does not.
    EXPECT_EQ(Number("N"), 2);
    EXPECT_EQ(Number("X1"), WorldX(100));
    EXPECT_EQ(Number("Y1"), WorldY(100));
    EXPECT_EQ(Number("X2"), WorldX(300));
    EXPECT_EQ(Number("Y2"), WorldY(200));
    // Fatal, as the name is read through this pointer next. Of the two matches it is the first one
    // added, PIPE1.
    ASSERT_NE(Drawing().foundObject, nullptr);
    EXPECT_STREQ(tPatternHeader(Drawing().foundObject).GetName(), "PIPE1");

    Run("ENQUIRE COUNTPATNAME * * N");
    EXPECT_EQ(Number("N"), 3);
    Run("ENQUIRE COUNTPATNAME SEWER * N X1 Y1 X2 Y2");
    // With no match the count is still stored, as 0, and the extents get the not-found value.
    EXPECT_EQ(Number("N"), 0);
    EXPECT_EQ(Number("X1"), -999999);
    EXPECT_EQ(Number("Y2"), -999999);
}

}  // namespace
