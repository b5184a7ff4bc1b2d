// SURVEYDM, LABCOORD and the coordinate label template from typed-ahead
// answers; the label formatter and the label numbering.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "cad/base/all_paths.h"
#include "cad/draw/coord_label_template.h"
#include "cad/draw/survey_dimensions.h"
#include "cad/engine/element_adding.h"
#include "cad/render/dimension_defaults.h"
#include "cad/store/angle_text.h"
#include "cad/store/byte_io.h"
#include "cad/store/cursor_layout.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/record_header.h"
#include "cad/store/value_format.h"
#include "core/ini_list.h"
#include "found_elements.h"
#include "macro_fixture.h"
#include "platform/ui/modal_answers.h"
#include "test_paths.h"

namespace {

// Feeds SURVEYDM and LABCOORD typed-ahead answers, then reads the text records back from the
// current object and compares content, place, justification and angle with values from the
// engine's own formatters. The defaults a command draws with are written into the drawing state's
// records before the verb is invoked. The label format and its increment field pass from one run
// to the next through the COORDTABLE settings, which the fixture keeps in the test's folder. The
// label formatter and the numbering are tested on plain strings, without a drawing.
struct Text {
    double x, y;
    std::string text;
    int lorg, angle, pen, style;
};

class SurveyTest : public MacroTest {
public:
    // The base class comes first because the paths are built from m_folder. Both the paths and
    // cadMacroUndo are state outside the fixture, so whatever is set here has to be undone in
    // TearDown.
    void SetUp() override {
        MacroTest::SetUp();
        UseTestPaths(m_folder / "paths", m_folder.string());
        cadMacroUndo = 1;
    }
    void TearDown() override {
        cadMacroUndo = 0;
        cadForgetAllPaths();
        MacroTest::TearDown();
    }
    // The elements of a type in the current object, in order.
    std::vector<FoundElement> Elements(int type) { return FindCurrentElements(Engine(), type); }
    // Copies the fields out of the records, so a result stays valid after the current object is
    // started afresh. The text is read up to its terminating zero.
    std::vector<Text> Texts() {
        std::vector<Text> out;
        for (const FoundElement& found : Elements(kRecText)) {
            const std::uint8_t* t = found.data();
            out.push_back({cadGet<double>(t, TextLayout::kX), cadGet<double>(t, TextLayout::kY),
                           reinterpret_cast<const char*>(t + TextLayout::kText), t[TextLayout::kLorg],
                           cadGet<std::int16_t>(t, TextLayout::kAngle),
                           cadGet<std::int32_t>(t, TextLayout::kPen),
                           cadGet<std::int16_t>(t, TextLayout::kStyle)});
        }
        return out;
    }
    // A world point in drawing units.
    std::pair<double, double> Drawn(double x, double y) {
        // The conversion changes its arguments in place; x and y are by-value parameters, so the
        // caller's world point is untouched.
        Engine().WorldToDrawing(x, y);
        return {x, y};
    }
    std::uint8_t* Dim() { return Engine().GetDrawingState().GetRecord(kRecDimDefault); }
    std::uint8_t* TextDefault() { return Engine().GetDrawingState().GetTextDefault(); }
    void SetSurvey(int upright, int layout) {
        cadPut(Dim(), DimDefaultLayout::kSurveyUpright, static_cast<std::int16_t>(upright));
        cadPut(Dim(), DimDefaultLayout::kSurveyFormat, static_cast<std::int16_t>(layout));
    }
    // The texts of the object as the undo step kept it.
    std::size_t UndoTexts() {
        // 99 is a count no test expects, so a missing or second undo step fails the comparison
        // instead of passing as an empty object.
        if (Engine().GetUndo().size() != 1)
            return 99;
        const std::vector<std::uint8_t>& object = Engine().GetUndo().back();
        std::size_t count = 0;
        // Records follow the pattern header back to back, and each begins with its own length,
        // which is the step to the next. The p + 6 bound keeps that four-byte length inside the
        // buffer. The walk relies on lengths that are not zero.
        for (std::size_t p = kPatternHeaderLength; p + 6 <= object.size();
             p += cadGet<std::int32_t>(&object[p], 0))
            count += cadRecordType(&object[p]) == kRecText ? 1 : 0;
        return count;
    }
    std::string Ini(const char* key) {
        char value[256] = {};
        GetAllPaths()->Settings()->GetString("COORDTABLE", key, value, sizeof value);
        return value;
    }
};

TEST(LabelFormat, AppliesOnlyThePlaceholdersItHasValuesFor) {
    // Values are used up in order. %d takes only a Count, while %f takes either kind; values left
    // over are ignored, as in the row without placeholders. -2.25 is exact in binary, so %.1f
    // meets a tie and gives -2.2.
    const std::vector<tLabelValue> numbers = {tLabelValue::Count(7), tLabelValue::Number(1234.5678),
                                              tLabelValue::Number(-2.25)};
    const struct {
        const char* format;
        const char* text;  // null: refused
    } cases[] = {
        {"%d: %.2f %.1f", "7: 1234.57 -2.2"},
        {"%03d|%10.3f|%-8.1f|", "007|  1234.568|-2.2    |"},
        {"%+d %+.0f % .1f", "+7 +1235 -2.2"},
        {"%05d %lf", "00007 1234.567800"},
        {"100%% %d", "100% 7"},
        {"no placeholders", "no placeholders"},
        {"%d %f %f %f", nullptr},           // more placeholders than values
        {"%f %f", "7.000000 1234.567800"},  // a whole number fills %f too
        {"%d %d", nullptr},                 // the second value is not whole
        {"%s", nullptr},                    // numbers have no text
        {"%n", nullptr},
        {"%x", nullptr},
        {"%*d", nullptr},
        {"%100d", nullptr},
        {"%.100f", nullptr},
        {"%5.", nullptr},
        {"trailing %", nullptr},
    };
    for (const auto& c : cases) {
        std::string out;
        const bool applied = cadFormatLabel(c.format, numbers, out);
        EXPECT_EQ(applied, c.text != nullptr) << c.format;
        // A refused format is judged by the return value alone; what is left in out is not part of
        // the contract checked here.
        if (c.text != nullptr) {
            EXPECT_EQ(out, c.text) << c.format;
        }
    }
    // A Text value holds a string and a number: %s prints the string and %5.1f the number, so 7'6"
    // comes out as 7.5. A width on %s is refused, and so is %d, even though the value has a
    // number.
    const std::vector<tLabelValue> texts = {tLabelValue::Text("12.5", 12.5), tLabelValue::Text("7'6\"", 7.5)};
    std::string out;
    EXPECT_TRUE(cadFormatLabel("       %s   %s", texts, out));
    EXPECT_EQ(out, "       12.5   7'6\"");
    EXPECT_TRUE(cadFormatLabel("%5.1f    %5.1f", texts, out));
    EXPECT_EQ(out, " 12.5      7.5");
    EXPECT_FALSE(cadFormatLabel("%-5s", texts, out));
    EXPECT_FALSE(cadFormatLabel("%d", texts, out));
    EXPECT_TRUE(cadLabelFormatCounts("No %3d: %f"));
    // %% is a literal percent sign, so the d after it is plain text and the format has no counting
    // placeholder.
    EXPECT_FALSE(cadLabelFormatCounts("100%%d %f"));
}

// Only the digits at the end count on. They keep their width, 009 to 010, and grow when they
// overflow, 99 to 100. Without digits the last character moves to the next code, which takes Z to
// [. The long row has more digits than a 64-bit integer holds, so the carry cannot go through one.
TEST(LabelNumbering, NextLabelKeepsTheWidthOfLeadingZeros) {
    const struct {
        const char* text;
        const char* next;
    } cases[] = {
        {"P009", "P010"}, {"P99", "P100"}, {"A12", "A13"},
        {"P9", "P10"},    {"007", "008"},  {"P000", "P001"},
        {"A", "B"},       {"Z", "["},      {"A9", "A10"},
        {"9", "10"},      {"", ""},        {"X99999999999999999999999", "X100000000000000000000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cadIncrementLabel(c.text), c.next) << c.text;
}

TEST_F(SurveyTest, DimensionTextsFollowTheSurveyLayoutAndOrientation) {
    const std::string bearing = cadFormatBearing(Engine(), 135, 0);
    const std::string distance =
        cadFormatDimensionValue(Engine(), 12.5) + cadValueFormatOf(Engine().GetDrawingState()).unitSymbol;
    // Layout 0 gives bearing then distance, 1 the reverse, 2 both in one text, 3 the distance
    // alone. Angles are in tenths of a degree: upright turns 135 by half a turn to -45, stored as
    // -450, and -135 to 450, while 45 stays. Without upright, 495 loses a full turn and gives
    // 1350.
    const struct {
        int upright, layout;
        double direction;
        const char *first, *second;
        int angle;
    } cases[] = {
        {1, 0, 135, "B", "D", -450},   {0, 0, 135, "B", "D", 1350},       {1, 1, 135, "D", "B", -450},
        {1, 2, 135, "B  D", "", -450}, {1, 3, 135, "D", "", -450},        {1, 3, -135, "D", "", 450},
        {1, 3, 45, "D", "", 450},      {1, 7, 135, "keep", "keep", -450}, {0, 3, 495, "D", "", 1350},
    };
    for (const auto& c : cases) {
        SetSurvey(c.upright, c.layout);
        // The seed shows whether an output was written: layouts 2 and 3 must clear the second
        // text, while layout 7 must leave both strings alone and still give the angle.
        std::string first = "keep", second = "keep";
        int angle = 0;
        cadFormatDimensionTexts(Engine(), 12.5, c.direction, first, second, angle);
        // Spells out a row's pattern: B becomes the bearing of the row's direction, D the distance
        // with its unit, and other characters stay, such as the two blanks of layout 2.
        auto expand = [&](std::string pattern) {
            if (pattern == "keep")
                return pattern;
            std::string out;
            for (char ch : pattern)
                out += ch == 'B' ? (c.direction == 135 ? bearing : cadFormatBearing(Engine(), c.direction, 0))
                       : ch == 'D' ? distance
                                   : std::string(1, ch);
            return out;
        };
        EXPECT_EQ(first, expand(c.first)) << c.layout;
        EXPECT_EQ(second, expand(c.second)) << c.layout;
        EXPECT_EQ(angle, c.angle) << c.direction;
    }
    // Any number a macro gives turns into an angle of the record's range.
    for (double direction : {-1e300, 1e300, std::nan("")}) {
        std::string first, second;
        // Starts far outside the limit, so a call that returns without setting the angle fails as
        // well. 3600 is a full turn in tenths of a degree.
        int angle = 99999;
        cadFormatDimensionTexts(Engine(), 12.5, direction, first, second, angle);
        EXPECT_LE(std::abs(angle), 3600) << direction;
    }
}

TEST_F(SurveyTest, EnquiryGivesTheSameTextsAsTheFormatter) {
    // Layout 1 puts the distance first, so the check also catches A$ and B$ being filled the wrong
    // way round. N receives the angle in tenths, 135 turned upright to -450.
    SetSurvey(1, 1);
    std::string first, second;
    int angle = 0;
    cadFormatDimensionTexts(Engine(), 12.5, 135, first, second, angle);
    cadMacroState().EnterTextMacro("survey.mac");
    EXPECT_EQ(Engine().ExecuteCommandLine("ENQUIRE SURVDIMTEXT 135 12.5 A$ B$ N"), 0);
    std::string a, b;
    double n = 0;
    EXPECT_EQ(macGetStringVar("A$", a), 0);
    EXPECT_EQ(macGetStringVar("B$", b), 0);
    EXPECT_EQ(macGetNumericVar("N", n), 0);
    EXPECT_EQ(a, first);
    EXPECT_EQ(b, second);
    EXPECT_EQ(n, -450);
}

TEST_F(SurveyTest, SurveyDimensionWritesBearingAndDistanceOfEachLeg) {
    SetSurvey(1, 0);
    // The dimension record embeds a block of text defaults at kText, so a field's place is the sum
    // of both offsets. The general text default is left alone, which ties pen 9 to the dimension's
    // own block.
    cadPut(Dim(), DimDefaultLayout::kText + TextDefaultLayout::kPen, std::int32_t(9));
    cadPut(Dim(), DimDefaultLayout::kText + TextDefaultLayout::kStyle, std::int16_t(0x81));
    // Three points make two legs, and the verb returns the number of legs. [#] ends the input.
    EXPECT_EQ(Commands().InvokeVerb("SURVEYDM", "[0,0] [30,40] [-30,40] [#]", false), 2);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 4u);
    // First leg: north-east, 50 long; the second runs west, so its texts turn half a turn.
    const auto mid1 = Drawn(15, 20), mid2 = Drawn(0, 40);
    const double a1 = std::atan2(40.0, 30.0) * 180 / M_PI;
    EXPECT_EQ(texts[0].text, cadFormatBearing(Engine(), a1, 0));
    // rfind from position 0 tests for a prefix: the distance text goes on with the unit symbol
    // after the value.
    EXPECT_EQ(texts[1].text.rfind(cadFormatDimensionValue(Engine(), 50), 0), 0u) << texts[1].text;
    EXPECT_EQ(texts[2].text, cadFormatBearing(Engine(), 180, 0));
    EXPECT_EQ(texts[3].text.rfind(cadFormatDimensionValue(Engine(), 60), 0), 0u) << texts[3].text;
    // Both texts of a leg sit at its midpoint and differ only in justification, 4 for the first
    // and 6 for the second.
    const int lorgs[] = {4, 6, 4, 6};
    // The cast cuts off the fraction: the first leg runs at about 53.13 degrees, stored as 531.
    // The second runs at 180, which upright turns to 0.
    const int angles[] = {static_cast<int>(a1 * 10), static_cast<int>(a1 * 10), 0, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(texts[i].lorg, lorgs[i]) << i;
        EXPECT_EQ(texts[i].angle, angles[i]) << i;
        EXPECT_EQ(texts[i].pen, 9) << i;
        EXPECT_EQ(texts[i].style, 0x01) << i;  // bit 7 cleared
        const auto& mid = i < 2 ? mid1 : mid2;
        EXPECT_NEAR(texts[i].x, mid.first, 1e-6);
        EXPECT_NEAR(texts[i].y, mid.second, 1e-6);
    }
    // Each leg is an undo step: undoing the last leaves the first leg's texts.
    EXPECT_EQ(UndoTexts(), 2u);
}

TEST_F(SurveyTest, SurveyDimensionLayoutsWriteOneOrTwoTexts) {
    const struct {
        // An unknown layout such as 5 writes no text, and its leg is not counted in the verb's
        // result either.
        int layout;
        std::vector<int> lorgs;
        int legs;
    } cases[] = {{1, {4, 6}, 1}, {2, {4}, 1}, {3, {4}, 1}, {5, {}, 0}};
    for (const auto& c : cases) {
        // Starts an empty object, since the texts of the previous row would otherwise be counted
        // with this one's.
        Engine().GetVirtualDrawing().InitCurrentPattern("_");
        // Upright is off, so the texts keep the leg's own direction; with it on, -900 could not
        // stand for the plain bearing.
        SetSurvey(0, c.layout);
        EXPECT_EQ(Commands().InvokeVerb("SURVEYDM", "[0,0] [0,-20] [#]", false), c.legs) << c.layout;
        const auto texts = Texts();
        ASSERT_EQ(texts.size(), c.lorgs.size()) << c.layout;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].lorg, c.lorgs[i]);
            EXPECT_EQ(texts[i].angle, -900);  // follows the bearing: south
        }
        const std::string bearing = cadFormatBearing(Engine(), -90, 0);
        if (c.layout == 2) {
            EXPECT_EQ(texts[0].text.rfind(bearing + " ", 0), 0u) << texts[0].text;
        }
        // These layouts begin with the distance, so the first text must not be the bearing.
        if (c.layout == 1 || c.layout == 3) {
            EXPECT_NE(texts[0].text, bearing);
        }
    }
}

TEST_F(SurveyTest, NumericLabelsAreNumberedAndTheFormatIsStored) {
    // N declines the table, and the format is quoted because it contains blanks. Each label then
    // takes a point and its text, where ! accepts the text offered.
    EXPECT_EQ(Commands().InvokeVerb("LABCOORD", "N \"No %d: %.1f / %.1f\" [10,20] ! [30.25,40] ! [#]", false),
              0);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "No 1: 10.0 / 20.0");
    // 30.25 is exact in binary, so %.1f meets a tie and rounds to the even digit, 30.2.
    EXPECT_EQ(texts[1].text, "No 2: 30.2 / 40.0");
    const auto p = Drawn(30.25, 40);
    EXPECT_NEAR(texts[1].x, p.first, 1e-6);
    EXPECT_NEAR(texts[1].y, p.second, 1e-6);
    // The format is stored with its placeholders, not as the finished label. The undo step holds
    // one text because it is the object as it was before the second label.
    EXPECT_EQ(Ini("FORMAT"), "No %d: %.1f / %.1f");
    EXPECT_EQ(UndoTexts(), 1u);
}

TEST_F(SurveyTest, NumericLabelsExchangeValuesForNorthingFirst) {
    std::uint8_t* dd = Engine().GetDrawingState().GetDrawingDefaults();
    cadPut(dd, 24, std::int16_t(1));
    cadPut(dd, DrawingDefaultsLayout::kOriginSwitch, std::int16_t(0));
    // The origin does not show in the label: the point is typed in world coordinates, and the same
    // values are printed, only exchanged.
    cadPut(dd, DrawingDefaultsLayout::kOriginX, 1000.0);
    Commands().InvokeVerb("LABCOORD", "N \"%.0f,%.0f\" [10,20] ! [#]", false);
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0].text, "20,10");
    // In paper mode the order is the drawing's own.
    Drawing().InitCurrentPattern("_");
    // The value at offset 24 is still 1 here, so the switch alone brings the order back to 10,20.
    cadPut(dd, DrawingDefaultsLayout::kOriginSwitch, std::int16_t(1));
    Commands().InvokeVerb("LABCOORD", "N \"%.0f,%.0f\" [10,20] ! [#]", false);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "10,20");
}

TEST_F(SurveyTest, AFormatThatCannotBeAppliedEndsTheCommandWithAnError) {
    // Each format fails differently: the second %d meets a coordinate, %n is no accepted
    // placeholder, and without a %d there are just the two coordinates, which leaves the third %f
    // empty.
    for (const char* format : {"%d %d", "%n %f", "%f %f %f"}) {
        uiClearAnswers();
        // The OK is for the error message. Clearing first gives each pass its own queue and list
        // of boxes, which the count of exactly one below depends on.
        uiQueueAnswer(IDOK);
        const std::string answers = std::string("N \"") + format + "\" [10,20] ! [#]";
        EXPECT_EQ(Commands().InvokeVerb("LABCOORD", answers.c_str(), false), 0);
        EXPECT_TRUE(Texts().empty()) << format;
        const auto boxes = Shown("MessageBox");
        ASSERT_EQ(boxes.size(), 1u) << format;
        EXPECT_EQ(boxes[0], "Incorrect string format...exiting function !");
    }
}

TEST_F(SurveyTest, TableLabelsGoDownAColumnFromTheStart) {
    // Height times spacing is the step between rows: 25 * 1.5 * 10000 = 375000 drawing units,
    // taken downwards from the start.
    cadPut(TextDefault(), TextDefaultLayout::kHeight, 25.0f);
    cadPut(TextDefault(), TextDefaultLayout::kSpacing, 1.5f);
    // Y asks for the table, and the first point is its start. The points after it supply only the
    // numbers, not the place of their labels.
    Commands().InvokeVerb("LABCOORD", "Y \"%.0f %.0f\" [100,100] [1,2] ! [3,4] ! [5,6] ! [#]", false);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 3u);
    const auto start = Drawn(100, 100);
    const double step = 25.0 * 1.5 * 10000;
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(texts[i].x, start.first, 1e-6) << i;
        EXPECT_NEAR(texts[i].y, start.second - i * step, 1e-6) << i;
    }
    EXPECT_EQ(texts[2].text, "5 6");
}

TEST_F(SurveyTest, FieldLabelsLineUpAndTheIncrementFieldCountsOn) {
    // One character is 20 * 10000 = 200000 drawing units wide, so an offset of 9 characters is
    // 1800000.
    cadPut(TextDefault(), TextDefaultLayout::kWidth, 20.0f);
    cadPut<std::uint8_t>(TextDefault(), TextDefaultLayout::kLorg, 1);
    // Field labels run along the cursor's locked angle. At 90 degrees x stays the same for all
    // fields and the offsets show in y.
    cadPut(Engine().GetPrototype(kRecCursor), CursorLayout::kLockedAngle, 90.0);
    // The format, then the field to increment, then per label a point and its text.
    EXPECT_EQ(Commands().InvokeVerb("LABCOORD", "N \"P009   %s   %s\" 1 [10,20] ! [30,40] ! [#]", false), 2);
    const auto texts = Texts();
    // Each of the two labels is written as three separate texts, one per field.
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[0].text, "P009");
    EXPECT_EQ(texts[1].text, cadFormatDimensionValue(Engine(), 10));
    EXPECT_EQ(texts[2].text, cadFormatDimensionValue(Engine(), 20));
    EXPECT_EQ(texts[3].text, "P010");
    const auto p = Drawn(10, 20);
    // Up the cursor angle: P009 at the point, then the right ends of the
    // placeholders at 4 + 3 + 2 and 4 + 3 + 2 + 3 + 2 characters.
    const double offsets[] = {0, 9, 14};
    const int lorgs[] = {1, 7, 7};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(texts[i].x, p.first, 1e-3) << i;
        EXPECT_NEAR(texts[i].y, p.second + offsets[i] * 10000 * 20, 1e-3) << i;
        EXPECT_EQ(texts[i].lorg, lorgs[i]) << i;
        EXPECT_EQ(texts[i].angle, 900) << i;
    }
    // P009 and P010 are used up, so the stored format already holds the label that comes next.
    EXPECT_EQ(Ini("FORMAT"), "P011   %s   %s");
    EXPECT_EQ(Ini("INCREMENT_FIELD"), "1");
    EXPECT_EQ(UndoTexts(), 3u);
}

TEST_F(SurveyTest, FieldsSplitAtRunsOfBlanksOnly) {
    GetAllPaths()->Settings()->SetString("COORDTABLE", "FORMAT", "P001\tX   %s %s");
    // Answers the question for the field to increment; the choice ends up in INCREMENT_FIELD.
    uiQueueAnswer(IDOK, "2");
    tCoordLabelTemplate labels(Engine());
    EXPECT_EQ(labels.FormatFields(), (std::vector<std::string>{"P001\tX", "%s", "%s"}));
    EXPECT_EQ(labels.Gaps(), (std::vector<int>{3, 1}));
    EXPECT_EQ(Ini("INCREMENT_FIELD"), "2");
    // Blanks at either end make no empty fields, and a tab stays part of the field it stands in.
    labels.SetLabelText("  a  b\tc   ");
    EXPECT_EQ(labels.LabelFields(), (std::vector<std::string>{"a", "b\tc"}));
    // Offsets count the format's characters: a right-aligned field ends at its own end.
    const struct {
        int field;
        bool right;
        // P001, tab and X make 6 characters, and with 3 blanks field 1 starts at 9 and ends at 11;
        // one more blank puts field 2 at 12 to 14. The first field stays at 0 even when
        // right-aligned.
        int offset;
    } cases[] = {{0, true, 0}, {1, false, 9}, {1, true, 11}, {2, false, 12}, {2, true, 14}};
    for (const auto& c : cases)
        EXPECT_EQ(labels.FieldOffset(c.field, c.right), c.offset) << c.field << c.right;
}

TEST_F(SurveyTest, TwoPlaceholderFieldsEndAtThePointAndSevenCharactersOn) {
    cadPut(TextDefault(), TextDefaultLayout::kWidth, 0.0f);
    cadPut(TextDefault(), TextDefaultLayout::kHeight, 10.0f);
    cadPut<std::uint8_t>(TextDefault(), TextDefaultLayout::kLorg, 2);
    // The 0 chooses no field to increment. The typed label is split at its blank into the two
    // placeholder fields.
    EXPECT_EQ(Commands().InvokeVerb("LABCOORD", "N \"%s   %s\" 0 [10,20] \"1.5 2.5\" [#]", false), 1);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    const auto p = Drawn(10, 20);
    const double w = 0.71 * 0.6 * 10.0;  // no width: a share of the height
    EXPECT_NEAR(texts[0].x, p.first, 1e-6);
    // The second field ends 2 + 3 + 2 = 7 characters on. With w = 4.26 that is 298200 drawing
    // units.
    EXPECT_NEAR(texts[1].x, p.first + 7 * 10000 * w, 1e-6);
    EXPECT_EQ(texts[0].lorg, 8);
    EXPECT_EQ(texts[1].lorg, 8);
    // No increment field: the format stays as it was.
    EXPECT_EQ(Ini("FORMAT"), "%s   %s");
}

TEST_F(SurveyTest, TypedFieldLabelsCarryIntoTheNextDefault) {
    // The typed fixed text is what counts on; a label short of fields draws what it has.
    EXPECT_EQ(
        Commands().InvokeVerb("LABCOORD", "N \"P009   %s   %s\" 1 [10,20] \"Q7 1 2\" [30,40] Q8 [#]", false),
        2);
    const auto texts = Texts();
    // Three texts from the first label and one from the second, whose single word fills only the
    // first field.
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].text, "Q7");
    EXPECT_EQ(texts[3].text, "Q8");
    EXPECT_EQ(Ini("FORMAT"), "Q9   %s   %s");
}

}  // namespace
