// ENQUIRE in compiled macros: the values go to the statement's variable
// operands, the optional ones by the number of operands. The values are read
// from the single-step trace of the assignments ("NAME = value").

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "cad/input/cursor.h"
#include "cad/macro/compiled_run.h"
#include "cad/macro/macro_data_files.h"
#include "cad/macro/macro_runner.h"
#include "compiled_program.h"
#include "compiler_fixture.h"
#include "macro_fixture.h"

namespace {

// Runs programs assembled from operand tokens, so the operand count can be set apart from what a
// source line would give. Each Run replaces m_values and m_errors with what that one statement
// produced.
class EnquiryCompiledTest : public MacroTest {
protected:
    void SetUp() override {
        MacroTest::SetUp();
        // The process id keeps test processes that run side by side from writing the same file.
        m_path = ::testing::TempDir() + "enquiry_" + std::to_string(::getpid()) + ".mbf";
        // Without single stepping there are no assignment boxes, and Run would find no values at
        // all.
        cadMacroState().SingleStep = true;
        std::uint8_t* d = Engine().GetDrawingState().GetDrawingDefaults();
        cadPut(d, DrawingDefaultsLayout::kUnitsCode, std::int16_t(1));
        // The factor is held times 100000, so this is the 1 that the UNITS cases expect in B.
        cadPut(d, DrawingDefaultsLayout::kUnitsFactor, 100000.0);
        cadPutTextField(d, DrawingDefaultsLayout::kUnitName, 12, "metre");
        cadPut(d, 176, std::int16_t(1));    // decimal degrees
        cadPut(d, 178, std::int16_t(3));    // three decimals
        // ANGUNITS reports this as hour 9, the value expected in C.
        cadPut(d, 180, std::int16_t(180));  // north at 180 degrees
        cadPut(d, 182, std::int16_t(1));    // counter-clockwise
    }
    void TearDown() override {
        std::remove(m_path.c_str());
        macCloseMacroFiles();
        MacroTest::TearDown();
    }

    // Runs one ENQUIRE statement whose operands follow the keyword; the values
    // traced by variable name, and the messages that are not traces.
    void Run(const std::string& operands, int count) {
        CompiledProgram program;
        // Operand tokens index these tables: v0 is traced as A, v6 as G and s0 as T$.
        program.numbers = {{"A"}, {"B"}, {"C"}, {"D"}, {"E"}, {"F"}, {"G"}};
        program.strings = {{"T$", ""}, {"U$", ""}};
        // The count takes in the enquiry keyword, so "UNITS" v0 is 2. The L2 record after the
        // operands is what a statement short of operands runs into.
        program.Add("main L1 verb:ENQUIRE/" + std::to_string(count) + " " + operands + " L2 ENDPROG");
        program.Write(m_path);
        // Cleared for each run, so boxes of an earlier case are not taken for this one's values.
        uiClearAnswers();
        ASSERT_EQ(cadRunCompiledFile(Engine(), m_path.c_str()), 0);
        m_values.clear();
        m_errors.clear();
        for (const std::string& text : Shown("MessageBox")) {
            const std::size_t at = text.find(" = ");
            if (at != std::string::npos && text.find_first_of(" :") == at) {
                std::string value = text.substr(at + 3);
                // Texts are traced in quotes.
                if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'')
                    value = value.substr(1, value.size() - 2);
                // A variable assigned more than once keeps its last value.
                m_values[text.substr(0, at)] = value;
            } else
                m_errors.push_back(text);
        }
    }
    double Value(const std::string& name) const {
        // Looked up with find, so asking for a variable that was not traced adds no entry; -12345
        // stands for that case.
        const auto found = m_values.find(name);
        return found == m_values.end() ? -12345 : std::stod(found->second);
    }

    std::string m_path;
    std::map<std::string, std::string> m_values;
    std::vector<std::string> m_errors;
};

// Each variable named by a letter holding 999999.
std::map<std::string, std::string> Far(const std::string& letters) {
    // Far("AB") gives A and B, both "999999".
    std::map<std::string, std::string> values;
    for (char letter : letters)
        values[std::string(1, letter)] = "999999";
    return values;
}

// Each longer form of an enquiry adds operands, and the values already expected stay the same
// while the new ones appear. The count in a case is one more than the operands written after the
// keyword.
TEST_F(EnquiryCompiledTest, OptionalValuesFollowTheOperandCount) {
    struct Case {
        const char* operands;
        int count;
        std::map<std::string, std::string> values;
    } cases[] = {
        {"\"UNITS\" v0", 2, {{"A", "1"}}},
        {"\"UNITS\" v0 v1", 3, {{"A", "1"}, {"B", "1"}}},
        {"\"units\" v0 v1 s0", 4, {{"A", "1"}, {"B", "1"}, {"T$", "metre"}}},
        {"\"ANGUNITS\" v0 v1", 3, {{"A", "1"}, {"B", "3"}}},
        {"\"ANGUNITS\" v0 v1 v2", 4, {{"A", "1"}, {"B", "3"}, {"C", "9"}}},
        {"\"ANGUNITS\" v0 v1 v2 v3", 5, {{"A", "1"}, {"B", "3"}, {"C", "9"}, {"D", "1"}}},
        // Nothing near: the line's ends always, pen and type from six operands, the width at seven.
        {"\"NEARLINE\" v0 v1 v2 v3", 5, Far("ABCD")},
        {"\"NEARLINE\" v0 v1 v2 v3 v4 v5", 7, Far("ABCDEF")},
        {"\"NEARLINE\" v0 v1 v2 v3 v4 v5 v6", 8, Far("ABCDEFG")},
        // The compiled search gives -999999 for a data item not found, and its place only with three
        // operands.
        {"\"NEARDATA\" s0", 2, {{"T$", "<NULL>"}}},
        {"\"NEARDATA\" s0 v0 v1", 4, {{"T$", "<NULL>"}, {"A", "-999999"}, {"B", "-999999"}}},
        // DATA counts its name among the operands: the text needs exactly four.
        {"\"DATA\" \"DEPTH\" v0 v1", 4, {{"A", "-999999"}, {"B", "-999999"}}},
        {"\"DATA\" \"DEPTH\" v0 v1 s0", 5, {{"A", "-999999"}, {"B", "-999999"}, {"T$", "<NULL>"}}},
    };
    for (const Case& c : cases) {
        Run(c.operands, c.count);
        EXPECT_TRUE(m_errors.empty()) << c.operands << ": " << (m_errors.empty() ? "" : m_errors[0]);
        // Equal sizes show that no variable outside the list was assigned; the loop below would
        // not notice an extra one.
        EXPECT_EQ(m_values.size(), c.values.size()) << c.operands;
        for (const auto& [name, value] : c.values) {
            // Numbers are compared as numbers because the trace writes 1 as "1.000000", which
            // would not equal the text "1".
            if (name.back() == '$')
                EXPECT_EQ(m_values[name], value) << c.operands << " " << name;
            else
                EXPECT_DOUBLE_EQ(Value(name), std::stod(value)) << c.operands << " " << name;
        }
    }
}

// With the switch at 2 the mode value is 0 and the origin is stored all the same. The text form
// differs: it leaves the origin variables as they were, as enquiry_test.cpp checks.
TEST_F(EnquiryCompiledTest, OriginIsStoredInEveryCoordinateMode) {
    std::uint8_t* d = Engine().GetDrawingState().GetDrawingDefaults();
    cadPut(d, DrawingDefaultsLayout::kOriginSwitch, std::int16_t(2));
    cadPut(d, DrawingDefaultsLayout::kOriginX, 500.0);
    cadPut(d, DrawingDefaultsLayout::kOriginY, 700.0);
    Run("\"COORDS\" v0 v1 v2", 4);
    EXPECT_TRUE(m_errors.empty());
    EXPECT_EQ(Value("A"), 0);
    EXPECT_EQ(Value("B"), 500);
    EXPECT_EQ(Value("C"), 700);
}

TEST_F(EnquiryCompiledTest, TheSeventeenthTextDefaultNeedsSeventeenOperands) {
    // The byte is read as signed, so 0xFF comes back as -1 in G.
    Engine().GetDrawingState().GetTextDefault()[TextDefaultLayout::kFrame] = 0xFF;
    // Sixteen operands, with s0 in sixth place because that value is the font name. Most of the
    // others share v0, as their values are not looked at here.
    const std::string sixteen = "\"TEXTDEFAULTS\" v0 v0 v0 v0 v0 s0 v0 v0 v0 v0 v0 v0 v0 v0 v0 v1";
    // 17 is the sixteen operands and the keyword; one more operand below makes 18 and brings the
    // seventeenth value.
    Run(sixteen, 17);
    // The streamed m_errors[0] is evaluated only when the expectation fails, and then the vector
    // has an entry.
    EXPECT_TRUE(m_errors.empty()) << m_errors[0];
    // -12345 is Value's answer for a variable that was not traced, so G was not assigned.
    EXPECT_EQ(Value("G"), -12345);
    Run(sixteen + " v6", 18);
    EXPECT_TRUE(m_errors.empty()) << m_errors[0];
    EXPECT_EQ(Value("G"), -1);
}

TEST_F(EnquiryCompiledTest, Errors) {
    struct Case {
        const char* operands;
        int count;
        const char* error;
    } cases[] = {
        {"\"NOSUCH\" v0", 2, "test.mac line 1: Unknown enquire type NOSUCH"},
        // A fixed value with no operand left meets the next statement.
        {"\"ZOOM\" v0 v1", 3, "test.mac line 1: Attempt to assign numeric value to line-number record"},
        {"\"SCALE\" s0", 2, "test.mac line 1: Attempt to assign numeric value to string variable"},
    };
    for (const Case& c : cases) {
        Run(c.operands, c.count);
        // Fatal, because the next line indexes the first message. Later messages of the same run
        // are not compared.
        ASSERT_FALSE(m_errors.empty()) << c.operands;
        EXPECT_EQ(m_errors[0], c.error) << c.operands;
    }
}

// The same ENQUIRE lines compiled and run as a text macro on one drawing
// leave the same values.
class EnquirySourceTest : public CompilerTest {};

TEST_F(EnquirySourceTest, CompiledAndTextFormsAgree) {
    std::uint8_t* d = Engine().GetDrawingState().GetDrawingDefaults();
    cadPut(d, DrawingDefaultsLayout::kScale, 250.0);
    cadPut(d, DrawingDefaultsLayout::kUnitsCode, std::int16_t(5));
    cadPut(d, DrawingDefaultsLayout::kUnitsFactor, 30480.0);
    cadPutTextField(d, DrawingDefaultsLayout::kUnitName, 12, "ft");
    // The point lies on the line added below, from 1100 to 1300 at -800, so the near enquiries
    // have something to find.
    tCursor(Engine().GetPrototype(kRecCursor)).SetPosition(1200, -800);
    Drawing().addpat("GULLY");
    AddLine(1100, -800, 1300, -800);
    // 46 bytes are 35 and the eleven characters of the text, the length that AddDataItem in
    // enquiry_test.cpp would also work out.
    std::vector<std::uint8_t> item = FromPrototype(kRecDataItem, 46);
    std::memcpy(item.data() + DataItemLayout::kText, "INVERT=3.25", 11);
    Engine().AddRecord(item.data());
    // NEARPATNAME reports the object's extents, so they are brought up to date after the last
    // record is added.
    Engine().UpdateObjectExtents(Drawing().CurrentObject());

    const char* lines[] = {"ENQUIRE \"SCALE\" SC",
                           "ENQUIRE \"UNITS\" UT UF UN$",
                           "ENQUIRE \"CURPOSN\" PX PY",
                           "ENQUIRE \"NEARLINE\" X1 Y1 X2 Y2 LP LT LW",
                           "ENQUIRE \"DATA\" \"INVERT\" DX DY DV$",
                           "ENQUIRE \"NEARPATNAME\" ON$ OX1 OY1 OX2 OY2",
                           "ENQUIRE \"HATCHNAMEFROMINDEX\" 99 HN$"};
    const char* names[] = {"SC", "UT", "UF", "UN$", "PX",  "PY",  "X1",  "Y1",  "X2",  "Y2",  "LP",
                           "LT", "LW", "DX", "DY",  "DV$", "ON$", "OX1", "OY1", "OX2", "OY2", "HN$"};
    std::string source;
    // A trailing $ decides between an empty text and 0 as the starting value.
    for (const char* name : names)
        source += std::string(name) + (std::string(name).back() == '$' ? " = \"\"\n" : " = 0\n");
    for (const char* line : lines)
        source += std::string(line) + "\n";
    ASSERT_EQ(Compile(source), 0) << Errors();
    cadMacroState().SingleStep = true;
    ASSERT_EQ(cadRunCompiledFile(Engine(), Compiled().string().c_str()), 0);
    cadMacroState().SingleStep = false;
    std::map<std::string, std::string> compiled;
    for (const std::string& text : Shown("MessageBox")) {
        const std::size_t at = text.find(" = ");
        // Any box that is not an assignment trace, such as a run error, ends the test here with
        // its text.
        ASSERT_TRUE(at != std::string::npos && text.find_first_of(" :") == at) << text;
        // Each name is traced at its starting assignment and again when ENQUIRE stores into it;
        // the later text replaces the first.
        compiled[text.substr(0, at)] = text.substr(at + 3);
    }

    std::string textMacro;
    for (const char* line : lines)
        textMacro += std::string(line) + "\n";
    ASSERT_EQ(cadRunMacro(Engine(), Write("same.mac", textMacro).c_str(), false), 0);
    for (const char* name : names) {
        const std::string traced = compiled[name];
        if (std::string(name).back() == '$') {
            std::string text;
            ASSERT_EQ(macGetStringVar(name, text), 0) << name;
            // The trace puts texts in quotes, so they are added to the variable's text before
            // comparing.
            EXPECT_EQ("'" + text + "'", traced) << name;
        } else {
            double number = 0;
            ASSERT_EQ(macGetNumericVar(name, number), 0) << name;
            // The trace has six decimals, which limits how closely the two numbers can agree.
            EXPECT_NEAR(number, std::strtod(traced.c_str(), nullptr), 1e-6) << name;
        }
    }
    // Fixed values for a few names, since the two forms would also agree if both had found
    // nothing.
    EXPECT_EQ(compiled["LP"], "1.000000");
    EXPECT_EQ(compiled["DV$"], "'3.25'");
    EXPECT_EQ(compiled["ON$"], "'GULLY'");
    EXPECT_EQ(compiled["HN$"], "'Bad Index'");
}

}  // namespace
