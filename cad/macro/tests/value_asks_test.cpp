// The typed questions answered each of the three ways (typed ahead, by a
// compiled macro, by the user's queued answer), the defaults they offer and
// keep, and the drawing's forms of points, angles and distances.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "../../../testing/missing_tools.h"
#include "cad/base/message_boxes.h"
#include "cad/store/angle_text.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/value_format.h"
#include "compiled_answers.h"
#include "macro_fixture.h"
#include "offered_texts.h"

namespace {

// The fixture puts m_user in the user's place, which records the prompt and the default offered
// with each question. The answers come from Type, from a CompiledAnswers object in scope, or from
// uiQueueAnswer.
class ValueAsksTest : public MacroTest {
protected:
    void SetUp() override {
        MacroTest::SetUp();
        Prompts().SetUserPrompts(&m_user);
    }
    void TearDown() override {
        // m_user goes away with the fixture, so the prompts must not keep a pointer to it.
        Prompts().SetUserPrompts(nullptr);
        MacroTest::TearDown();
    }
    void Type(const char* text) {
        ASSERT_TRUE(cadMacroState().SetTypedAhead(text));
        cadMacroState().TextActive = 1;
    }
    // Writes a 16-bit setting into the drawing's defaults, where the questions look up units,
    // decimals and angle form. It must be set before the question is asked.
    void SetDefault(std::int32_t offset, std::int16_t value) {
        cadPut<std::int16_t>(Engine().GetDrawingState().GetDrawingDefaults(), offset, value);
    }

    OfferedTexts m_user;
};

// Numbers of each type are compared as text through double. %g drops trailing zeros, so 2.50 reads
// "2.5", and keeps six significant digits, which is just enough for the 123456 of AskLong.
std::string Text(double a) {
    char text[64];
    std::snprintf(text, sizeof text, "%g", a);
    return text;
}
std::string Text(double a, double b) {
    return Text(a) + " " + Text(b);
}
std::string Text(double a, double b, double c) {
    return Text(a, b) + " " + Text(c);
}

// One question, the answer each way gives, and the value read back as text.
struct AskCase {
    const char* name;
    std::function<std::string(tMacroPrompts&)> ask;
    const char* typed;
    // One entry for each value asked, so a question for three numbers has three. In these cases
    // 276 carries a number and 278 a text.
    std::deque<CompiledAnswers::Code> compiled;
    // Null where the question is answered by a button and not by typed text.
    const char* user;
    const char* expected;
};

// Each question for a value starts from a default that differs from the expected answer, so one
// that merely keeps its default fails.
std::vector<AskCase> AskCases() {
    return {
        {"AskInt",
         [](tMacroPrompts& p) {
             // The answer 70000 does not fit in 16 bits, so it shows that the full width is
             // stored.
             std::int32_t v = 3;
             p.AskInt("n", v);
             return Text(v);
         },
         "70000",
         {{276, "70000"}},
         "70000",
         "70000"},
        {"AskShort",
         [](tMacroPrompts& p) {
             std::int16_t v = 3;
             p.AskShort("n", v);
             return Text(v);
         },
         "-4",
         {{276, "-4"}},
         "-4",
         "-4"},
        {"AskLong",
         [](tMacroPrompts& p) {
             long v = 3;
             p.AskLong("n", v);
             return Text(v);
         },
         "123456",
         {{276, "123456"}},
         "123456",
         "123456"},
        {"AskByte",
         [](tMacroPrompts& p) {
             // 200 fits an unsigned byte but would turn negative in a signed one.
             std::uint8_t v = 3;
             p.AskByte("n", v);
             return Text(v);
         },
         "200",
         {{276, "200"}},
         "200",
         "200"},
        {"AskDouble",
         [](tMacroPrompts& p) {
             double v = 3;
             p.AskDouble("x", v);
             return Text(v);
         },
         "2.5",
         {{276, "2.5"}},
         "2.5",
         "2.5"},
        {"AskFloat",
         [](tMacroPrompts& p) {
             float v = 3;
             p.AskFloat("x", v);
             return Text(v);
         },
         "0.25",
         {{276, "0.25"}},
         "0.25",
         "0.25"},
        {"AskTwoInts",
         [](tMacroPrompts& p) {
             // Typed ahead, the two values are parted by a comma; the user parts them by a blank.
             // Both have to work.
             std::int32_t a = 1, b = 2;
             p.AskTwoInts("ab", a, b);
             return Text(a, b);
         },
         "5,7",
         {{276, "5"}, {276, "7"}},
         "5 7",
         "5 7"},
        {"AskTwoShorts",
         [](tMacroPrompts& p) {
             std::int16_t a = 1, b = 2;
             p.AskTwoShorts("ab", a, b);
             return Text(a, b);
         },
         "5 7",
         {{276, "5"}, {276, "7"}},
         "5 7",
         "5 7"},
        {"AskTwoLongs",
         [](tMacroPrompts& p) {
             std::int32_t a = 1, b = 2;
             p.AskTwoLongs("ab", a, b);
             return Text(a, b);
         },
         "5 7",
         {{276, "5"}, {276, "7"}},
         "5 7",
         "5 7"},
        {"AskThreeInts",
         [](tMacroPrompts& p) {
             int a = 0, b = 0, c = 0;
             p.AskThreeInts("abc", a, b, c);
             return Text(a, b, c);
         },
         "1 2 3",
         {{276, "1"}, {276, "2"}, {276, "3"}},
         "1 2 3",
         "1 2 3"},
        {"AskThreeShorts",
         [](tMacroPrompts& p) {
             std::int16_t a = 0, b = 0, c = 0;
             p.AskThreeShorts("abc", a, b, c);
             return Text(a, b, c);
         },
         "1 2 3",
         {{276, "1"}, {276, "2"}, {276, "3"}},
         "1 2 3",
         "1 2 3"},
        {"AskTwoDoubles",
         [](tMacroPrompts& p) {
             // Here it is the other way round from AskTwoInts: blanks typed ahead and a comma from
             // the user.
             double a = 0, b = 0;
             p.AskTwoDoubles("ab", a, b);
             return Text(a, b);
         },
         "1.5 -2",
         {{276, "1.5"}, {276, "-2"}},
         "1.5,-2",
         "1.5 -2"},
        {"AskTwoFloats",
         [](tMacroPrompts& p) {
             float a = 0, b = 0;
             p.AskTwoFloats("ab", a, b);
             return Text(a, b);
         },
         "1.5 -2",
         {{276, "1.5"}, {276, "-2"}},
         "1.5 -2",
         "1.5 -2"},
        {"AskThreeDoubles",
         [](tMacroPrompts& p) {
             double a = 0, b = 0, c = 0;
             p.AskThreeDoubles("abc", a, b, c);
             return Text(a, b, c);
         },
         "1 2.5 3",
         {{276, "1"}, {276, "2.5"}, {276, "3"}},
         "1, 2.5 3",
         "1 2.5 3"},
        {"AskPoint",
         [](tMacroPrompts& p) {
             double a = 0, b = 0;
             p.AskPoint("pt", a, b);
             return Text(a, b);
         },
         "10 20",
         {{276, "10"}, {276, "20"}},
         "10 20",
         "10 20"},
        {"AskAngle",
         [](tMacroPrompts& p) {
             double a = 0;
             p.AskAngle("Angle", a, false);
             return Text(a);
         },
         "45",
         {{276, "45"}},
         "45",
         "45"},
        {"AskDistance",
         [](tMacroPrompts& p) {
             double d = 1;
             p.AskDistance("d", d);
             return Text(d);
         },
         "12.5",
         {{276, "12.5"}},
         "12.5",
         "12.5"},
        {"AskTwoDistances",
         [](tMacroPrompts& p) {
             double a = 1, b = 2;
             p.AskTwoDistances("d", a, b);
             return Text(a, b);
         },
         "3 4",
         {{276, "3"}, {276, "4"}},
         "3 4",
         "3 4"},
        {"AskString",
         [](tMacroPrompts& p) {
             // The typed-ahead text needs its quotation marks because of the blank in it; in the
             // dialog the user types the text without them.
             std::string s = "old";
             p.AskString("s", s, 99);
             return s;
         },
         "\"new text\"",
         {{278, "new text"}},
         "new text",
         "new text"},
        {"AskYesNo",
         [](tMacroPrompts& p) { return Text(p.AskYesNo("sure?", 0)); },
         "no",
         {{278, "NO"}},
         nullptr,
         "0"},
    };
}

// The three ways are tried one after the other, and each must be cleared away before the next:
// typed-ahead text first, then the compiled macro, then the dialog.
TEST_F(ValueAsksTest, EveryQuestionTakesTypedAheadCompiledAndUserAnswers) {
    for (const AskCase& c : AskCases()) {
        Type(c.typed);
        EXPECT_EQ(c.ask(Prompts()), c.expected) << c.name << " typed ahead";
        // Drops the typed-ahead state, so that the next answer can come only from the compiled
        // macro.
        cadFreeMacroState();
        {
            // The inner block ends the compiled macro's life before the user is asked; while it
            // lived, the question would go to it and not to the dialog.
            CompiledAnswers macro(c.compiled);
            EXPECT_EQ(c.ask(Prompts()), c.expected) << c.name << " from a compiled macro";
            // The question must take each of its codes; one left over would become the answer to
            // the macro's next question.
            EXPECT_TRUE(macro.UsedUp()) << c.name;
        }
        EXPECT_TRUE(uiModalRecords().empty()) << c.name;
        if (c.user != nullptr)
            uiQueueAnswer(IDOK, c.user);
        else
            uiQueueAnswer(IDOK);  // button 1: the default answer
        EXPECT_EQ(c.ask(Prompts()), c.expected) << c.name << " from the user";
        // Questions for two or three values also show one dialog, with all values in a single
        // line.
        EXPECT_EQ(uiModalRecords().size(), 1u) << c.name;
        uiClearAnswers();
    }
}

// Code 303 keeps the value, but the results differ: AskInt gives 0, AskDouble hands back the 303
// itself and AskDoubleResult gives 1. For two values the codes count singly, so {276, "4"}
// followed by 303 turns 1 and 2 into 4 and 2.
TEST_F(ValueAsksTest, KeepDefaultCodeLeavesTheValue) {
    CompiledAnswers macro({{303, ""}, {303, ""}, {276, "4"}, {303, ""}, {303, ""}});
    std::int32_t whole = 5;
    EXPECT_EQ(Prompts().AskInt("n", whole), 0);
    EXPECT_EQ(whole, 5);
    double real = 1.5;
    EXPECT_EQ(Prompts().AskDouble("x", real), 303);
    EXPECT_EQ(real, 1.5);
    std::int32_t a = 1, b = 2;
    Prompts().AskTwoInts("ab", a, b);
    EXPECT_EQ(Text(a, b), "4 2");
    EXPECT_EQ(Prompts().AskDoubleResult("x", real), 1);
    EXPECT_EQ(real, 1.5);
}

// A cancelled or blank answer keeps the 5, but only cancelling gives a result other than 0. "abc"
// is taken as 0, not refused, and "12.9 rest" is read up to the number and cut to 12.
TEST_F(ValueAsksTest, CancelledBlankAndNonNumericUserAnswers) {
    std::int32_t whole = 5;
    uiQueueAnswer(IDCANCEL);
    EXPECT_NE(Prompts().AskInt("n", whole), 0);
    EXPECT_EQ(whole, 5);
    uiQueueAnswer(IDOK, "  ");
    EXPECT_EQ(Prompts().AskInt("n", whole), 0);
    EXPECT_EQ(whole, 5);
    uiQueueAnswer(IDOK, "abc");
    EXPECT_EQ(Prompts().AskInt("n", whole), 0);
    EXPECT_EQ(whole, 0);
    uiQueueAnswer(IDOK, "12.9 rest");
    Prompts().AskInt("n", whole);
    EXPECT_EQ(whole, 12);

    double real = 2.5;
    uiQueueAnswer(IDCANCEL);
    // AskDouble gives 0 even when cancelled, so its caller cannot tell; AskDoubleResult below is
    // the one that can.
    EXPECT_EQ(Prompts().AskDouble("x", real), 0);
    EXPECT_EQ(real, 2.5);
    uiQueueAnswer(IDCANCEL);
    EXPECT_NE(Prompts().AskDoubleResult("x", real), 0);
    // One entry for each question asked above. The fourth is "0" because "abc" had just stored a
    // 0.
    EXPECT_EQ(m_user.offered, (std::vector<std::string>{"5", "5", "5", "0", "2.5", "2.5"}));
}

// The last argument is the number of characters kept: 9 of the 20 typed remain.
TEST_F(ValueAsksTest, StringAnswerIsCutToTheBuffer) {
    std::string text = "default";
    uiQueueAnswer(IDOK, "abcdefghijklmnopqrst");
    EXPECT_EQ(Prompts().AskString("s", text, 9), 0);
    EXPECT_EQ(text, "abcdefghi");
    // A long default is offered cut to 3999 characters.
    text.assign(5000, 'x');
    uiQueueAnswer(IDCANCEL);
    Prompts().AskString("s", text, 10000);
    // The limit on the offered text holds even though the call allows an answer of 10000
    // characters.
    EXPECT_EQ(m_user.offered.back().size(), 3999u);
}

// One typed-ahead text answers both values: the first takes the 5, the second the 7 after the
// comma, and no dialog comes up.
TEST_F(ValueAsksTest, TwoValuesTypedAheadPutTheQuestionTwice) {
    Type("5,7");
    cadMacroState().MacroLineVerb = 1;
    std::int32_t a = 0, b = 0;
    Prompts().AskTwoInts("ab", a, b);
    EXPECT_EQ(Text(a, b), "5 7");
    EXPECT_TRUE(uiModalRecords().empty());
}

// The third argument of AskAngle chooses between a bearing and a plain angle, each with its own
// form in the prompt. Bearings are turned into degrees counted anticlockwise from east: south is
// 270, and 30 degrees from there towards west gives 270-30=240.
TEST_F(ValueAsksTest, AnglesShowTheirFormAndReadBearings) {
    SetDefault(AngleTextLayout::kAngleFormat, kAngleQuadrant);
    double angle = 90;
    uiQueueAnswer(IDOK, "S 30 00 00 W");
    Prompts().AskAngle("Bearing", angle, true);
    EXPECT_NEAR(angle, 240, 1e-9);
    EXPECT_EQ(m_user.prompts.back(),
              "Bearing in form Nd\u00B0m's\"W  ( Use spaces or decimals between degrees,minutes,seconds)");
    EXPECT_EQ(m_user.offered.back(), cadFormatBearing(Engine(), 90, 0));
    // Cancelled, the question still shows its prompt but leaves the 240.
    uiQueueAnswer(IDCANCEL);
    Prompts().AskAngle("Turn", angle, false);
    EXPECT_EQ(m_user.prompts.back(), "Turn in form d.mm.ss");
    EXPECT_NEAR(angle, 240, 1e-9);

    SetDefault(AngleTextLayout::kAngleFormat, kAngleDecimalDegrees);
    // In decimal degrees 30.5 is thirty and a half degrees, not 30 degrees and 5 minutes as in the
    // d.mm.ss form.
    Type("\"30.5\"");
    Prompts().AskAngle("Turn", angle, false);
    EXPECT_NEAR(angle, 30.5, 1e-9);
    cadFreeMacroState();
    // A compiled macro can give an angle as text with 278. The 298 that answers the second
    // question leaves the 12.25 in place.
    CompiledAnswers macro({{278, "12.25"}, {298, ""}});
    Prompts().AskAngle("Turn", angle, false);
    EXPECT_NEAR(angle, 12.25, 1e-9);
    Prompts().AskAngle("Turn", angle, false);
    EXPECT_NEAR(angle, 12.25, 1e-9);
}

// Distances are held in feet with decimals: 7'3" is 7+3/12=7.25 and 1'6" is 1.5. Two distances are
// offered in one line with two blanks between them, and an answer in that same form is read back.
TEST_F(ValueAsksTest, FeetAndInchDistancesAreOfferedAndReadAsSuch) {
    SetDefault(AngleTextLayout::kUnits, kUnitsFeetInches);
    double distance = 5.5;
    uiQueueAnswer(IDOK, "7'3\"");
    Prompts().AskDistance("Length", distance);
    EXPECT_EQ(m_user.offered.back(), cadFormatDistanceText(Engine(), 5.5));
    EXPECT_NE(m_user.offered.back().find('\''), std::string::npos);
    EXPECT_NEAR(distance, 7.25, 1e-9);

    double a = 1, b = 2;
    uiQueueAnswer(IDOK, "1'6\"  2'");
    Prompts().AskTwoDistances("Lengths", a, b);
    EXPECT_NEAR(a, 1.5, 1e-9);
    EXPECT_NEAR(b, 2, 1e-9);
    EXPECT_EQ(m_user.offered.back(),
              cadFormatDistanceText(Engine(), 1) + "  " + cadFormatDistanceText(Engine(), 2));
}

// The default is rounded before it is offered, and the rounded value stays: after cancelling, the
// variable holds 1.23 and no longer 1.23456.
TEST_F(ValueAsksTest, MetricDistancesAreRoundedToTheDecimalsFirst) {
    SetDefault(AngleTextLayout::kDistanceDecimals, 2);
    double distance = 1.23456;
    uiQueueAnswer(IDCANCEL);
    EXPECT_NE(Prompts().AskDistanceResult("Length", distance), 0);
    EXPECT_EQ(distance, 1.23);
    EXPECT_EQ(m_user.offered.back(), "1.23");
}

// The first variable is the easting and the second the northing, whatever the order shown. With
// north first, 1 and 2 are offered as "2.000 1.000" and the answer "10 20" is stored as 20 and 10.
// With the cartesian setting the prompt names no axes.
TEST_F(ValueAsksTest, SurveyorPointsNameAndFollowTheirOrder) {
    struct Case {
        std::int16_t cartesian;
        std::int16_t northFirst;
        const char* prompt;
        const char* offered;
        const char* answer;
        const char* stored;
    } cases[] = {
        {1, 0, "Point", "1.000 2.000", "10 20", "10 20"},
        {0, 0, "Point (Easting Northing)", "1.000 2.000", "10 20", "10 20"},
        {0, 1, "Point (Northing Easting)", "2.000 1.000", "10 20", "20 10"},
        {1, 0, "Point", "1.000 2.000", "10,20", "10 20"},
        {0, 1, "Point (Northing Easting)", "2.000 1.000", " 10 , 20", "20 10"},
        {1, 0, "Point", "1.000 2.000", "10", "10 2"},  // the value not typed keeps its default
    };
    // Three decimals give the offered "1.000 2.000".
    SetDefault(AngleTextLayout::kDistanceDecimals, 3);
    for (const Case& c : cases) {
        SetDefault(DrawingDefaultsLayout::kOriginSwitch, c.cartesian);
        SetDefault(24, c.northFirst);
        // Set anew for each case, since the question overwrites them and they are the defaults of
        // the next.
        double first = 1, second = 2;
        uiQueueAnswer(IDOK, c.answer);
        Prompts().AskPoint("Point", first, second);
        EXPECT_EQ(m_user.prompts.back(), c.prompt);
        EXPECT_EQ(m_user.offered.back(), c.offered);
        EXPECT_EQ(Text(first, second), c.stored) << c.prompt << " answered " << c.answer;
    }
}

// Each value of a typed point: a comma or blanks part them, a value left out
// or that is no finite number keeps its default, in feet and inches too.
TEST_F(ValueAsksTest, ATypedPointKeepsTheDefaultOfEachValueItDoesNotGive) {
    // The defaults are 1 and 2. In ",5" nothing stands before the comma, so the first value stays
    // 1; in "7,8,9" the third number is ignored. "nan" and "inf" count as values not given, so
    // "inf -inf" changes nothing. In feet and inches 20'6" becomes 20.5.
    struct Case {
        std::int16_t units;
        const char* answer;
        const char* stored;
    } cases[] = {
        {kUnitsMetres, ",5", "1 5"},
        {kUnitsMetres, "5,", "5 2"},
        {kUnitsMetres, "-4.5 , -1e3", "-4.5 -1000"},
        {kUnitsMetres, "7,8,9", "7 8"},
        {kUnitsMetres, "nan,5", "1 5"},
        {kUnitsMetres, "inf -inf", "1 2"},
        {kUnitsMetres, "3,infinity", "3 2"},
        {kUnitsMetres, "", "1 2"},
        {kUnitsFeetInches, "10',20'6\"", "10 20.5"},
        {kUnitsFeetInches, "3' , 4'", "3 4"},
    };
    SetDefault(AngleTextLayout::kDistanceDecimals, 3);
    for (const Case& c : cases) {
        // The units are set for each case because the list goes from metres to feet and inches.
        SetDefault(AngleTextLayout::kUnits, c.units);
        double first = 1, second = 2;
        uiQueueAnswer(IDOK, c.answer);
        Prompts().AskPoint("Point", first, second);
        EXPECT_EQ(Text(first, second), c.stored) << "answered " << c.answer;
    }
}

// A desktop writing decimals with a comma changes neither the offered point
// nor how a typed one is read: the comma still parts the values.
TEST_F(ValueAsksTest, ATypedPointReadsTheSameInADecimalCommaLocale) {
    SetDefault(AngleTextLayout::kDistanceDecimals, 3);
    // Copied into a string, because the text setlocale points to may be overwritten by the next
    // call.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    if (!tvtest::SetCommaLocale())
        TV_SKIP_MISSING() << "no German locale can be made: localedef and the locales package are needed";
    double first = 1.5, second = -2.25;
    uiQueueAnswer(IDCANCEL);
    Prompts().AskPoint("Point", first, second);
    const std::string offered = m_user.offered.back();
    double x = 1.5, y = -2.25;
    // The offered text itself is typed as the answer, so whatever form the question offers must
    // also be one it can read.
    uiQueueAnswer(IDOK, offered);
    Prompts().AskPoint("Point", x, y);
    double typedX = 0, typedY = 0;
    // The comma parts the values and the point marks the decimals, although this locale writes 2,5
    // for two and a half.
    uiQueueAnswer(IDOK, "2.5,0.75");
    Prompts().AskPoint("Point", typedX, typedY);
    // Put back before the checks: Text prints with %g, which would write "1,5" in the comma
    // locale, and a failing check would leave the locale changed for later tests.
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(offered, "1.500 -2.250");
    EXPECT_EQ(Text(x, y), "1.5 -2.25");
    EXPECT_EQ(Text(typedX, typedY), "2.5 0.75");
}

// A macro answers the box with 1 and without showing it, compiled through the 303 code and typed
// ahead through the "!".
TEST_F(ValueAsksTest, WarningBoxIsAnsweredByAMacro) {
    cadSetCurrentEngine(&Engine());
    {
        CompiledAnswers macro({{303, ""}});
        EXPECT_EQ(cadWarningBox(nullptr, "Careful %d", 1), 1);
    }
    Type("! 5");
    EXPECT_EQ(cadWarningBox(nullptr, "Careful %d", 2), 1);
    EXPECT_TRUE(uiModalRecords().empty());
    // Without typed-ahead input the box really appears, which the check of its text needs.
    cadFreeMacroState();
    cadWarningBox(nullptr, "%s", std::string(2000, 'w').c_str());
    ASSERT_EQ(uiModalRecords().size(), 1u);
    // Of the 2000 characters the box shows the first 1024.
    EXPECT_EQ(uiModalRecords()[0].text.size(), 1024u);
}

}  // namespace

namespace {

// Names from a macro are taken as they stand, without folder or file dialog. The dialog gives a
// full path, 0 when a file is chosen and 27 when it is cancelled.
TEST_F(ValueAsksTest, FileNamesComeFromMacrosOrTheFileDialog) {
    std::string path = "old.DRG", folder = "/tmp";
    int index = 2;
    Type("\"new one.DRG\"");
    EXPECT_EQ(Prompts().AskFileName("Select drawing", path, "DRG", folder, "Drawings|*.DRG||", index, true),
              0);
    EXPECT_EQ(path, "new one.DRG");
    cadFreeMacroState();
    {
        CompiledAnswers macro({{278, "macro.DRG"}});
        Prompts().AskFileName("Select drawing", path, "DRG", folder, "Drawings|*.DRG||", index, true);
        EXPECT_EQ(path, "macro.DRG");
    }
    EXPECT_TRUE(uiModalRecords().empty());
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(Prompts().AskFileName("Select drawing", path, "DRG", folder, "Drawings|*.DRG||", index, true),
              27);
    // Cancelled, the name stays as the dialog was given it: in the folder, with the extension.
    EXPECT_EQ(path, "/tmp/macro.DRG");
    uiQueueAnswer(IDOK, "/tmp/chosen.DRG");
    EXPECT_EQ(Prompts().AskFileName("Save drawing", path, "DRG", folder, "Drawings|*.DRG||", index, false),
              0);
    EXPECT_EQ(path, "/tmp/chosen.DRG");
    EXPECT_EQ(folder, "/tmp");
    EXPECT_EQ(uiModalRecords().back().kind, "FileDialog");
}

}  // namespace
