// Compiled macro files run on an engine with an empty drawing. The values a
// program leaves are read from the single-step trace of its assignments
// ("NAME = value" in the warning box).

#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

#include "cad/base/compiled_operands.h"
#include "cad/input/point_input.h"
#include "cad/macro/compiled_run.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/macro_data_files.h"
#include "cad/macro/macro_run_error.h"
#include "cad/macro/yes_no_dlg.h"
#include "cad/store/angle_text.h"
#include "cad/store/pattern_header.h"
#include "cad/store/value_format.h"
#include "compiled_program.h"
#include "macro_fixture.h"
#include "offered_texts.h"
#include "platform/ui/win_app.h"
#include "platform/ui/wnd.h"
#include "step_trace.h"

namespace {

// What the test verb does when a program runs it.
std::function<void(tCadEngine&)> g_testVerb;

// Registered as LINKSEL, so a compiled program that runs that verb calls whatever the test put in
// g_testVerb. With nothing there the verb does nothing and still returns 0.
std::int32_t TestVerb(tCadEngine& engine) {
    if (g_testVerb)
        g_testVerb(engine);
    return 0;
}

// A verb with its own questions, registered over the library's LINKSEL.
const tVerbRegistration kTestVerb{{"LINKSEL", TestVerb}};

// Fixture for the cycle the tests share: a program is written to a file, run on the engine, and
// then judged by the trace and the reports it left, not by looking into the interpreter's
// variables.
class CompiledRunTest : public MacroTest {
protected:
    void SetUp() override {
        MacroTest::SetUp();
        // The process id keeps test processes that run at the same time from overwriting each
        // other's file. Within one process the path is reused, and each write replaces the program
        // before it.
        m_path = ::testing::TempDir() + "compiled_run_" + std::to_string(::getpid()) + ".mbf";
        // Without single step there is no trace of assignments, and Values() and Number() would
        // have nothing to read.
        cadMacroState().SingleStep = true;
        // The limits outlast a test. DamagedFilesAreRefusedOrStopped sets its own and would leave
        // them in place if an ASSERT returned early, so each test starts from the defaults.
        macSetCompiledRunLimits(tCompiledRunLimits());
    }
    void TearDown() override {
        // The stored function often captures locals of the test body by reference. Dropping it
        // here keeps a later LINKSEL from reaching variables that no longer exist.
        g_testVerb = nullptr;
        std::remove(m_path.c_str());
        macCloseMacroFiles();
        MacroTest::TearDown();
    }

    // Returns 0 for a program that was loaded and started, even if a fault then stopped it, and -1
    // when the file is refused. A test that expects a clean run therefore has to check Errors() as
    // well.
    int Run(const CompiledProgram& program) {
        program.Write(m_path);
        return RunFile();
    }
    int RunFile() { return cadRunCompiledFile(Engine(), m_path.c_str()); }

    // Maps a variable's name to its traced text, such as A to 8.000000. Text stored by an
    // assignment statement appears bare, while text stored by a verb appears in single quotes. A
    // variable that was not assigned has no entry, even if it started with a value.
    static std::map<std::string, std::string> Values() { return step_trace::Values(); }
    // NAN stands for a variable that was not assigned. It compares unequal to every number, so a
    // missing store fails the comparison instead of passing as 0.
    static double Number(const std::string& name) {
        const auto values = Values();
        const auto found = values.find(name);
        return found == values.end() ? NAN : std::stod(found->second);
    }
    static std::vector<std::string> Errors() { return step_trace::Reports(); }

    std::string m_path;
};

CompiledProgram WithNumbers(std::initializer_list<CompiledProgram::Number> numbers, const std::string& code) {
    CompiledProgram program;
    program.numbers = numbers;
    program.Add(code);
    return program;
}

TEST_F(CompiledRunTest, LoopWithArithmeticAndStores) {
    // I = 0; S = 0; WHILE I < 10: S = S + I * 2; I = I + 1
    const CompiledProgram program = WithNumbers({{"I"}, {"S"}}, R"(
        main L1 = v0 0
        L2 = v1 0
        L3 @w WHILE >done < v0 10
        L4 = v1 + v1 * v0 2
        L5 = v0 + v0 1
        ENDWHILE >w+2
        @done L6 ENDPROG)");
    EXPECT_EQ(Run(program), 0);
    EXPECT_EQ(Number("I"), 10);
    EXPECT_EQ(Number("S"), 90);
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(cadMacroState().CompiledRunning, 0);
    // Verbs reach their operands through this pointer while a program runs. Left set, it would
    // still point at the operands of a run that has ended.
    EXPECT_EQ(cadMacroState().CompiledOperands, nullptr);
}

// Each expression is assigned to X, which is v0, while Y is v1 and holds 7. That is why AT 1 gives
// 7, AT 1.9 is cut to the same index, and AT 2 fails because there are just two variables.
TEST_F(CompiledRunTest, NumericExpressions) {
    struct Case {
        // Prefix tokens: "- 10 * 2 3" is 10 - 6 = 4. AND, OR and NOT cut their operands to whole
        // numbers first, so 0.5 counts as 0: AND 0.5 1 gives 0 and NOT 0.5 gives 1. Angles are in
        // degrees, as fn4 of 30 giving 0.5 shows.
        const char* expression;
        double value;
        const char* error;  // null: none
    } cases[] = {
        {"^ 0 0", 1, nullptr},
        {"^ NEG 2 3", -8, nullptr},
        {"^ 2 NEG 1", 0.5, nullptr},
        {"^ 4 0.5", 2, nullptr},
        {"^ 2 100", std::pow(2.0, 100), nullptr},
        {"^ NEG 2 0.5", 1, "Cannot calculate log of -2.000000"},
        {"^ 0 NEG 1", 1, "Cannot calculate log of 0.000000"},
        {"AND 0.5 1", 0, nullptr},
        {"OR 0.5 2", 1, nullptr},
        {"NOT 0.5", 1, nullptr},
        {"- 10 * 2 3", 4, nullptr},
        {"/ 7 2", 3.5, nullptr},
        {"== 2 2", 1, nullptr},
        {"# 2 2", 0, nullptr},
        {">= 2 3", 0, nullptr},
        {"<= 2 3", 1, nullptr},
        {"> 3 2", 1, nullptr},
        {"AT 1", 7, nullptr},
        {"AT 1.9", 7, nullptr},
        {"PTR v1", 1, nullptr},
        {"AT 2", 0, "Expected a numeric expression after the AT operator"},
        {"PTR 5", 0, "Expected a numeric variable after the PTR operator"},
        {"fn1/1 16", 4, nullptr},
        {"fn2/1 NEG 2.7", -2, nullptr},
        {"fn3/1 NEG 3", 3, nullptr},
        {"fn4/1 30", 0.5, nullptr},
        {"fn10/2 1 NEG 1", 135, nullptr},
        {"fn11/2 \"abc\" \"abd\"", -1, nullptr},
        {"fn11/2 \"b\" \"abd\"", 1, nullptr},
        {"fn12/1 \"hello\"", 5, nullptr},
        {"fn13/1 \"12.5 m\"", 12.5, nullptr},
        {"fn13/1 \"m\"", 0, nullptr},
        {"fn14/1 \"A\"", 65, nullptr},
        {"fn14/1 \"\"", 0, nullptr},
        {"fn18/2 \"hello\" \"ll\"", 2, nullptr},
        {"fn18/2 \"hello\" \"z\"", -1, nullptr},
        {"fn19/1 1", 0, nullptr},
        {"fn1/2 16 9", 4, "SQRT function should have one argument, not 2"},
        {"fn99/1 1", 0, "Evaluating VAR Function, switch value 99"},
        {"\"text\"", 0, "Expected a numeric expression; found string constant"},
    };
    for (const Case& c : cases) {
        // Clears what earlier cases left, so that the check for exactly one error counts this
        // case's reports alone.
        uiClearAnswers();
        const CompiledProgram program =
            WithNumbers({{"X"}, {"Y", 7}}, std::string("main L1 = v0 ") + c.expression + " L2 ENDPROG");
        EXPECT_EQ(Run(program), 0) << c.expression;
        const std::vector<std::string> errors = Errors();
        if (c.error == nullptr) {
            EXPECT_TRUE(errors.empty()) << c.expression << ": " << (errors.empty() ? "" : errors[0]);
            EXPECT_DOUBLE_EQ(Number("X"), c.value) << c.expression;
        } else {
            ASSERT_EQ(errors.size(), 1u) << c.expression;
            EXPECT_EQ(errors[0], std::string("test.mac line 1: ") + c.error);
            // A faulty expression still yields a value, and that value is stored before the run
            // stops. For "^ NEG 2 0.5" the trace shows X as 1 next to the error about the log.
            EXPECT_DOUBLE_EQ(Number("X"), c.value) << c.expression;
        }
    }
}

// sf152 takes a first and a last position, counted from 0 and both included: "HELLO" 1 3 gives
// ELL. Positions outside the text are moved to its ends, so NEG 5 1 gives HE, and a last before
// the first gives an empty text. Values such as 1e12 and 1e300 lie far outside the range of a
// 32-bit integer and must be handled before any conversion to one.
TEST_F(CompiledRunTest, StringFunctions) {
    struct Case {
        const char* expression;
        // A std::string because one expected text is built up: sf153 with width and decimals of
        // 1e9 is held to 30 decimals and 255 characters in all, which is 223 blanks, "1." and 30
        // zeros.
        std::string text;
        const char* error;
    } cases[] = {
        {"sf152/3 \"HELLO\" 1 3", "ELL", nullptr},
        {"sf152/3 \"HELLO\" 1 99", "ELLO", nullptr},
        {"sf152/3 \"HELLO\" NEG 5 1", "HE", nullptr},
        {"sf152/3 \"HELLO\" 7 9", "", nullptr},
        {"sf152/3 \"HELLO\" 3 1", "", nullptr},
        {"sf152/3 \"HELLO\" 0 NEG 4", "", nullptr},
        {"sf152/3 \"HELLO\" 1e12 3e12", "", nullptr},
        {"sf150/1 65", "A", nullptr},
        {"sf150/1 0", "", nullptr},
        {"sf150/1 300", "", nullptr},
        {"sf150/1 NEG 1e300", "", nullptr},
        {"sf150/2 66 67", "B", "CHR$ function should have one argument, not 2"},
        {"sf151/2 \"ab\" \"cd\"", "abcd", nullptr},
        {"sf151/1 \"ab\"", "ab", "JOIN$ function should have 2 arguments, not 1"},
        {"sf153/3 3.14159 8 2", "    3.14", nullptr},
        {"sf153/3 2.5 NEG 6 1", "2.5   ", nullptr},
        {"sf153/3 2.5 0 NEG 3", "2", nullptr},
        {"sf153/3 1 1e9 1e9", std::string(223, ' ') + "1." + std::string(30, '0'), nullptr},
        {"sf154/1 s1", "MIXED", nullptr},
        {"sf155/1 s1", "mixed", nullptr},
        {"sf159/1 \"  x  \"", "x", nullptr},
        {"sf160/1 \"  x  \"", "x  ", nullptr},
        {"sf161/1 \"  x  \"", "  x", nullptr},
        {"sf199/1 \"x\"", "", "String function, switch value = 199"},
        {"5", "", "Expected a string; found numeric constant"},
    };
    for (const Case& c : cases) {
        uiClearAnswers();
        CompiledProgram program;
        // R$ is s0 and receives the result, M$ is s1 and serves as the argument of the two case
        // functions. Its mixed case makes a change in either direction visible.
        program.strings = {{"R$", ""}, {"M$", "MiXeD"}};
        program.Add(std::string("main L1 = s0 ") + c.expression + " L2 ENDPROG");
        EXPECT_EQ(Run(program), 0) << c.expression;
        EXPECT_EQ(Values()["R$"], c.text) << c.expression;
        const std::vector<std::string> errors = Errors();
        if (c.error == nullptr)
            EXPECT_TRUE(errors.empty()) << c.expression << ": " << (errors.empty() ? "" : errors[0]);
        else
            EXPECT_EQ(errors, std::vector<std::string>{std::string("test.mac line 1: ") + c.error});
        // The argument of STRUPR$ and STRLWR$ keeps its value.
        EXPECT_EQ(Values().count("M$"), 0u) << c.expression;
    }
}

// The expected texts come from the drawing's own formatters, so the test holds whatever units and
// precision the empty drawing starts with.
TEST_F(CompiledRunTest, DrawingFormatsOfNumbersAndAngles) {
    CompiledProgram program(
        "main L1 = s0 sf156/1 1234.5678 L2 = s1 sf157/1 30 L3 = s2 sf158/1 30 L4 ENDPROG");
    program.strings = {{"U$", ""}, {"A$", ""}, {"R$", ""}};
    EXPECT_EQ(Run(program), 0);
    // The results of these three functions are expected at 29 characters at most. A longer text
    // from the formatter is cut to match, a shorter one passes through unchanged.
    const auto cut = [](std::string text) { return text.substr(0, 29); };
    EXPECT_EQ(Values()["U$"], cut(cadFormatDimensionValue(Engine(), 1234.5678)));
    EXPECT_EQ(Values()["A$"], cut(cadFormatBearing(Engine(), 30, 0)));
    EXPECT_EQ(Values()["R$"], cut(cadFormatAngle(Engine(), 30, 0, true)));
    // Two empty texts would also compare equal, so this makes sure that the bearing was really
    // formatted.
    EXPECT_FALSE(Values()["A$"].empty());
}

// IF cuts 0.5 to 0 and skips its body, while WHILE takes any value other than 0 as true. The
// second IF is false and jumps to its ELSE part, which sets N to 10. The loop then counts 11, 12,
// 13 and leaves by BREAK.
TEST_F(CompiledRunTest, IfCutsTheConditionWhileTestsItExactly) {
    // IF 0.5: nothing runs. WHILE 0.5 loops until a BREAK.
    const CompiledProgram program = WithNumbers({{"N"}, {"SKIPPED"}}, R"(
        main L1 IF >e1 0.5
        L2 = v1 1
        @e1 L3 IF >e2 0
        L4 = v1 2
        ELSE >e3
        @e2 L5 = v0 10
        @e3 L6 @w WHILE >wend 0.5
        L7 = v0 + v0 1
        L8 IF >e4 >= v0 13
        L9 BREAK
        @e4 ENDWHILE >w+2
        @wend L10 ENDPROG)");
    EXPECT_EQ(Run(program), 0);
    EXPECT_EQ(Number("N"), 13);
    // Having no trace entry at all is stronger than a value of 0: neither of the two assignments
    // to SKIPPED may have run.
    EXPECT_EQ(Values().count("SKIPPED"), 0u);
    EXPECT_TRUE(Errors().empty());
}

// Each CASE record holds its value and the place of the next one to try, and a next of 0 ends the
// chain. The switch value is cut to a whole number, so 2.7 matches CASE 2 and gives 10. A value of
// 1 adds 1, runs on into CASE 2 and gives 11, where BREAK stops it before DEFAULT.
TEST_F(CompiledRunTest, SwitchMatchesFallsThroughAndDefaults) {
    // SWITCH V: CASE 1: R = R + 1 (runs on), CASE 2: R = R + 10, BREAK, DEFAULT: R = R + 100
    const char* withDefault = R"(
        main L1 SWITCH >end >c1 v0
        L2 CASE @c1 i16:1 >c2
        L3 = v1 + v1 1
        L4 CASE @c2 i16:2 >c3
        L5 = v1 + v1 10
        L6 BREAK
        L7 DEFAULT @c3 i16:0 i32:999999999
        L8 = v1 + v1 100
        ENDSWITCH @end L9 = v2 1 L10 ENDPROG)";
    const char* withoutDefault = R"(
        main L1 SWITCH >end >c1 v0
        L2 CASE @c1 i16:1 >c2
        L3 = v1 + v1 1
        L4 CASE @c2 i16:2 i32:0
        L5 = v1 + v1 10
        ENDSWITCH @end L9 = v2 1 L10 ENDPROG)";
    struct Case {
        const char* code;
        double value;
        double result;  // NAN: R is never set
    } cases[] = {
        {withDefault, 2.7, 10},  {withDefault, 1, 11},     {withDefault, -7, 100},
        {withDefault, 2e9, 100}, {withoutDefault, 5, NAN}, {withoutDefault, 1, 11},
    };
    for (const Case& c : cases) {
        uiClearAnswers();
        EXPECT_EQ(Run(WithNumbers({{"V", c.value}, {"R"}, {"AFTER"}}, c.code)), 0);
        // NAN is unequal even to itself, so the case where R stays untouched needs its own test
        // and is checked by the absence of a trace entry.
        if (std::isnan(c.result))
            EXPECT_EQ(Values().count("R"), 0u) << c.value;
        else
            EXPECT_EQ(Number("R"), c.result) << c.value;
        // Shows that the run goes on behind ENDSWITCH after a BREAK, after falling out of the last
        // CASE and when nothing matched.
        EXPECT_EQ(Number("AFTER"), 1) << c.value;
        EXPECT_TRUE(Errors().empty()) << c.value;
    }
}

// In a proc record N declares a number parameter and S a text one, read back as arg0 and sarg0. A
// procedure that reaches ENDPROC without a RETURN gives 0.
TEST_F(CompiledRunTest, ProceduresRecurseAndTakeStrings) {
    // PROC FACT(N): IF N <= 1 RETURN 1; RETURN N * FACT(N - 1)
    // PROC SIZE(STRING T): RETURN LEN(T)
    CompiledProgram program = WithNumbers({{"F"}, {"L"}, {"I"}}, R"(
        @fact proc:1 N
        L2 IF >e1 <= arg0 1
        L3 RETURN 1
        @e1 L4 RETURN * arg0 call:fact/1 - arg0 1
        ENDPROC
        @size proc:1 S
        L7 RETURN fn12/1 sarg0
        ENDPROC
        @none proc:0
        L9 = v2 + v2 1
        ENDPROC
        main L11 = v0 call:fact/1 6
        L12 = v1 call:size/1 sf151/2 "ab" "cde"
        L13 call:none/0
        L14 = v2 + call:none/0 v2
        L15 ENDPROG)");
    EXPECT_EQ(Run(program), 0);
    EXPECT_EQ(Number("F"), 720);
    EXPECT_EQ(Number("L"), 5);
    // The first call makes I 1. In the last statement the call is the left operand and runs first,
    // making I 2 and returning 0, and then v2 is read as 2, so 0 + 2 is stored. Reading v2 before
    // the call would give 1.
    EXPECT_EQ(Number("I"), 2);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(CompiledRunTest, ProcedureFaults) {
    struct Case {
        const char* code;
        const char* error;
    } cases[] = {
        // Calling itself without end.
        {"@r proc:1 N L2 RETURN call:r/1 + arg0 1 ENDPROC main L4 = v0 call:r/1 0 L5 ENDPROG",
         "test.mac line 2: Recursion depth exceeds 100"},
        {"@p proc:1 N L2 RETURN arg0 ENDPROC main L4 = v0 call:p/2 1 2 L5 ENDPROG",
         "test.mac line 4: Number of declared args (1) does not match actual args (2)"},
        // More arguments than a procedure can hold: no more than its room is stored.
        {"@p proc:1 N L2 RETURN arg0 ENDPROC main L4 = v0 call:p/25 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 "
         "17 "
         "18 19 20 21 22 23 24 25 L5 ENDPROG",
         "test.mac line 4: Number of declared args (1) does not match actual args (25)"},
        {"@p L2 RETURN 1 ENDPROC main L4 = v0 call:p/0 L5 ENDPROG",
         "test.mac line 4: Expected a PROC token at 11H; found line-number record"},
        {"@p proc:1 N L2 RETURN arg3 ENDPROC main L4 = v0 call:p/1 1 L5 ENDPROG",
         "test.mac line 2: Parameter 4 is not given to this procedure"},
        // A BREAK in a procedure never leaves the caller's loop.
        {"@p proc:0 L2 BREAK ENDPROC main L4 @w WHILE >end 1 L5 call:p/0 ENDWHILE >w+2 @end L6 ENDPROG",
         "test.mac line 2: Attempt to BREAK while not in a WHILE or SWITCH"},
    };
    for (const Case& c : cases) {
        uiClearAnswers();
        EXPECT_EQ(Run(WithNumbers({{"X"}}, c.code)), 0) << c.code;
        // The whole list is compared, so a fault must give one message and must not set off
        // further ones while the run unwinds through the calls.
        EXPECT_EQ(Errors(), std::vector<std::string>{c.error}) << c.code;
    }
}

TEST_F(CompiledRunTest, RunErrorsNameTheLineAndStop) {
    struct Case {
        const char* code;
        const char* error;
    } cases[] = {
        {"main L1 = v0 1 L2 = v0 3", "test.mac line 2: Reached end of file"},
        {"main L1 = v0 fn99/1 1 L2 = v0 2 L3 ENDPROG",
         "test.mac line 1: Evaluating VAR Function, switch value 99"},
        {"main L1 RETURN 5 L2 ENDPROG", "test.mac line 1: Expected a statement; found numeric constant"},
        {"main L3 = 5 1 L4 ENDPROG", "test.mac line 3: Illegal asssignment"},
        {"main L1 = a0 3 1 L2 ENDPROG", "test.mac line 1: Array bounds violation; array \"A\""},
        {"main L1 = v0 a0 NEG 1 L2 ENDPROG", "test.mac line 1: Array bounds violation; array \"A\""},
        {"main L1 BREAK L2 ENDPROG", "test.mac line 1: Attempt to BREAK while not in a WHILE or SWITCH"},
        {"main L1 = AT 9 1 L2 ENDPROG", "test.mac line 1: Attempt to assign to invalid variable"},
        {"main L1 i16:1000 L2 ENDPROG",
         "test.mac line 1: Expected a statement; found token type 1000 (3E8H)"},
        {"main L1 = v0 fn17/1 5 L2 ENDPROG",
         "test.mac line 1: EOF of file 5, which is not an open macro data file"},
        {"main L1 = v0 fn17/1 1 L2 ENDPROG",
         "test.mac line 1: EOF of file 1, which is not an open macro data file"},
        {"main L1 EXIT L2 = v0 2 L3 ENDPROG", nullptr},
    };
    for (const Case& c : cases) {
        uiClearAnswers();
        CompiledProgram program = WithNumbers({{"X"}}, c.code);
        // Three elements, so the valid indexes are 0 to 2. The cases use 3 and -1, the nearest
        // index outside at either end.
        program.arrays = {{"A", 3}};
        EXPECT_EQ(Run(program), 0) << c.code;
        if (c.error != nullptr)
            EXPECT_EQ(Errors(), std::vector<std::string>{c.error}) << c.code;
        else
            EXPECT_TRUE(Errors().empty());
        // Nothing after the stop ran.
        EXPECT_NE(Values()["X"], "2.000000") << c.code;
    }
}

// A file may nest expressions deeper than any source would; the run stops
// with a message before the nesting can exhaust the stack.
TEST_F(CompiledRunTest, ExpressionsNestedWithoutEndStopTheRun) {
    // Each NEG takes the next expression as its operand, so every token adds one level of nesting.
    // The file is well formed and passes loading, which leaves it to the evaluator to stop.
    std::string nested;
    for (int i = 0; i < 100000; ++i)
        nested += "NEG ";
    EXPECT_EQ(Run(WithNumbers({{"X"}}, "main L1 = v0 " + nested + "1 L2 = v0 2 L3 ENDPROG")), 0);
    EXPECT_EQ(Errors(),
              std::vector<std::string>{
                  "test.mac line 1: The compiled macro file is damaged: expressions nest too deeply"});
    // The second statement would set X to 2, so this shows that the run ended at the failed
    // expression and did not go on to the next line.
    EXPECT_NE(Values()["X"], "2.000000");
}

TEST_F(CompiledRunTest, ArraysAndEofOfAnOpenFile) {
    std::FILE* file = std::tmpfile();
    // Attaches an open stream as data file 2 without an open statement in the program. The run
    // closes it at its end, so the test must not close it as well.
    macDataFile(2)->stream = file;
    CompiledProgram program = WithNumbers({{"X"}, {"E"}}, R"(
        main L1 = a0 2 5
        L2 = v0 + a0 2 a0 0
        L3 = v1 fn17/1 2
        L4 ENDPROG)");
    program.arrays = {{"A", 3}};
    EXPECT_EQ(Run(program), 0);
    // A[2] is 5 and A[0] was not assigned, so the sum of 5 also shows that array elements start at
    // 0.
    EXPECT_EQ(Number("X"), 5);
    EXPECT_EQ(Values()["A[2]"], "5.000000");
    // Nothing has been read from the new file, and end of file is not reported until a read has
    // run into it.
    EXPECT_EQ(Number("E"), 0);
    // The run closes the data files at its end.
    EXPECT_EQ(macDataFile(2)->stream, nullptr);
}

// The count limits are tried with one more than allowed, such as 501 variables against 500. A
// refusal comes before any statement runs, gives -1 and shows its text in a message box instead of
// the warning box that reports run errors.
TEST_F(CompiledRunTest, LoadRefusals) {
    struct Case {
        std::function<void(CompiledProgram&)> change;
        const char* message;
    } cases[] = {
        {[](CompiledProgram& p) { p.revision[0] = 3, p.revision[1] = 1; },
         "Macro file is rev 3.1; should be 2.0"},
        {[](CompiledProgram& p) { p.numbers.resize(501); }, "Number of variables exceeds 500"},
        {[](CompiledProgram& p) { p.strings.resize(201); }, "Error: number of string variables exceeds 200"},
        {[](CompiledProgram& p) { p.arrays.resize(51); }, "Number of arrays exceeds 50"},
        {[](CompiledProgram& p) { p.sources.resize(31); }, "Number of input files exceeds 30"},
        {[](CompiledProgram& p) {
             p.arrays = {{"A", -2}};
         },
         "The compiled macro file is damaged: an array has a negative dimension"},
    };
    for (const Case& c : cases) {
        uiClearAnswers();
        CompiledProgram program("main L1 = v0 1 L2 ENDPROG");
        program.numbers = {{"X"}};
        // Applied last, to a program that is otherwise valid, so the refusal can come from this
        // one change alone.
        c.change(program);
        EXPECT_EQ(Run(program), -1) << c.message;
        EXPECT_EQ(Shown("MessageBox"), std::vector<std::string>{c.message});
    }
    // A file that does not begin like a compiled macro at all is written by hand, as
    // CompiledProgram produces its own header.
    std::FILE* file = std::fopen(m_path.c_str(), "wb");
    std::fputs("MZ not a macro", file);
    std::fclose(file);
    uiClearAnswers();
    EXPECT_EQ(RunFile(), -1);
    EXPECT_EQ(Shown("MessageBox"),
              std::vector<std::string>{"Macro file has wrong format for a compiled macro"});
    // With the file gone the run must fail in the same way, by returning -1.
    std::remove(m_path.c_str());
    EXPECT_EQ(RunFile(), -1);
    // A refused load must leave the running mark clear, as a successful run does.
    EXPECT_EQ(cadMacroState().CompiledRunning, 0);
}

// Every prefix of a file and every single changed byte is refused or stopped
// with a message; nothing is read outside the file.
TEST_F(CompiledRunTest, DamagedFilesAreRefusedOrStopped) {
    // The program mixes a procedure with both parameter kinds, a loop, a switch, a text function
    // and a text variable, so the damage below falls on many kinds of records and jumps.
    CompiledProgram program = WithNumbers({{"I"}, {"S"}}, R"(
        @p proc:2 N S
        L2 RETURN + arg0 fn12/1 sarg1
        ENDPROC
        main L4 = v0 0
        L5 @w WHILE >done < v0 3
        L6 = v1 + v1 call:p/2 v0 s0
        L7 SWITCH >end >c1 v0
        L8 CASE @c1 i16:1 i32:0
        L9 = s0 sf152/3 "HELLO" 1 3
        ENDSWITCH @end
        L10 = v0 + v0 1
        ENDWHILE >w+2
        @done L11 ENDPROG)");
    program.strings = {{"T$", "ab"}};
    const std::vector<std::uint8_t> bytes = program.Bytes();
    cadMacroState().SingleStep = false;
    // A changed byte can damage the loop's step or its exit and make the loop endless, so the runs
    // here get limits of their own in place of the defaults.
    macSetCompiledRunLimits({10000, false, false});
    const auto runBytes = [this](const std::vector<std::uint8_t>& data) {
        std::FILE* file = std::fopen(m_path.c_str(), "wb");
        // An empty vector may return a null data pointer, which fwrite should not be given. The
        // first prefix has length 0 and takes this path, leaving an empty file.
        if (!data.empty())
            std::fwrite(data.data(), 1, data.size(), file);
        std::fclose(file);
        return RunFile();
    };
    // The undamaged bytes have to run first. If they were refused, the refusals below would prove
    // nothing.
    ASSERT_EQ(runBytes(bytes), 0);
    // Stops one byte short of the full file, which is valid. Every shorter file must be refused
    // with exactly one message, even when just the last byte is missing.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        uiClearAnswers();
        std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_EQ(runBytes(cut), -1) << size;
        EXPECT_EQ(Shown("MessageBox").size(), 1u) << size;
    }
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        // Tries a byte with no bits set, with all but the top bit and with all bits. The value may
        // equal the byte already there, or fall where it does no harm, so a result of 0 is
        // accepted below as well as -1.
        for (std::uint8_t value : {0x00, 0x7F, 0xFF}) {
            std::vector<std::uint8_t> changed = bytes;
            changed[at] = value;
            const int result = runBytes(changed);
            EXPECT_TRUE(result == 0 || result == -1) << at;
            // A run that was stopped must not leave its stop mark set behind it.
            EXPECT_FALSE(macRunPosition().stop);
        }
    }
    macSetCompiledRunLimits(tCompiledRunLimits());
}

// The verb's questions take the operands in order, evaluating each as the kind the question wants:
// "+ 2 3" answers the hatch number with 5. The number shows in the low digits of the stored hatch,
// where 300 appears as 12C.
TEST_F(CompiledRunTest, VerbOperandsAnswerItsQuestions) {
    // STARTHAT asks the object's name and its hatch number.
    struct Case {
        const char* code;
        const char* name;
        std::uint32_t hatch;
        // Operands and statements share one stream of code. An operand left over is met as the
        // next statement, and a missing one makes the question run into the following line record.
        // In both cases the name, which was answered before, is kept.
        const char* error;
    } cases[] = {
        {"main L1 verb:STARTHAT/2 \"PIPE\" + 2 3 L2 ENDPROG", "PIPE", 0x0F000005u, nullptr},
        {"main L1 verb:STARTHAT/2 s0 v0 L2 ENDPROG", "DUCT", 0x1000012Cu, nullptr},
        {"main L1 verb:STARTHAT/3 \"WALL\" 7 8 L2 ENDPROG", "WALL", 0x0F000007u,
         "test.mac line 1: Expected a statement; found numeric constant"},
        {"main L1 verb:STARTHAT/1 \"ROOF\" L2 ENDPROG", "ROOF", 0x0F000000u,
         "test.mac line 1: Expected a numeric expression; found line-number record"},
    };
    for (const Case& c : cases) {
        uiClearAnswers();
        CompiledProgram program = WithNumbers({{"H", 300}}, c.code);
        program.strings = {{"N$", "DUCT"}};
        EXPECT_EQ(Run(program), 0) << c.code;
        tPatternHeader object(Drawing().CurrentObject());
        EXPECT_STREQ(object.GetName(), c.name) << c.code;
        EXPECT_EQ(static_cast<std::uint32_t>(object.GetHatch()), c.hatch) << c.code;
        if (c.error == nullptr)
            EXPECT_TRUE(Errors().empty()) << c.code;
        else
            EXPECT_EQ(Errors(), std::vector<std::string>{c.error}) << c.code;
    }
}

TEST_F(CompiledRunTest, TextYesNoAndPointOperands) {
    // Filled in by the verb and checked after the run. The -1 values differ from both yes and no,
    // so a question that was not answered shows up.
    struct Seen {
        int textResult = 0;
        std::string text;
        int yes = -1, yesDefaultNo = -1, keptYes = -1;
        int points[4] = {};
        int flags = 0;
        double x = 0, y = 0;
    } seen;
    g_testVerb = [&seen](tCadEngine& engine) {
        tMacroPrompts& prompts = engine.Commands().Prompts();
        seen.text = "default";
        prompts.PromptInput("Name", seen.text);
        // The first two yes/no operands go against the default passed in, "yes" against 0 and "No"
        // against 1, so the results can come from the operands alone. The third operand is "!" and
        // leaves the default of 1. Upper and lower case do not matter.
        seen.yes = prompts.AskYesNo("Sure", 0);
        seen.yesDefaultNo = prompts.AskYesNo("Sure", 1);
        seen.keptYes = prompts.AskYesNo("Sure", 1);
        auto* points = dynamic_cast<tCompiledPoints*>(cadMacroState().CompiledOperands);
        // A failed ASSERT in this lambda leaves the lambda, not the test, but it does keep the
        // null pointer from being used below.
        ASSERT_NE(points, nullptr);
        seen.points[0] = points->ReadMacroPoint(seen.flags, seen.x, seen.y);
        int flags = 0;
        double x = 0, y = 0;
        seen.points[1] = points->ReadMacroPoint(flags, x, y);
        seen.points[2] = points->ReadMacroPoint(flags, x, y);
        // Past the operands: the point goes to the user and nothing is taken.
        seen.points[3] = points->ReadMacroPoint(flags, x, y);
        seen.textResult = prompts.PromptInput("More", seen.text);
    };
    // The single answer for the user, meant for the last prompt. The prompts before it must be met
    // by operands, or they would use it up.
    uiQueueAnswer(IDOK, "typed");
    const CompiledProgram program(
        "main L1 verb:LINKSEL/7 ! \"yes\" \"No\" ! coord:6 1.5 * 2 2 [?] [#] L2 ENDPROG");
    EXPECT_EQ(Run(program), 0);
    EXPECT_EQ(seen.yes, 1);
    EXPECT_EQ(seen.yesDefaultNo, 0);
    EXPECT_EQ(seen.keptYes, 1);
    EXPECT_EQ(seen.points[0], tCompiledPoints::kCodePoint);
    // The 6 of the coord token arrives as these two flags together, and the pair follows as two
    // ordinary expressions, 1.5 and 2 * 2.
    EXPECT_EQ(seen.flags, tCompiledPoints::kRelative | tCompiledPoints::kLastPoint);
    EXPECT_EQ(seen.x, 1.5);
    EXPECT_EQ(seen.y, 4);
    EXPECT_EQ(seen.points[1], tCompiledPoints::kCodeAskUser);
    EXPECT_EQ(seen.points[2], tCompiledPoints::kCodeNoMorePoints);
    EXPECT_EQ(seen.points[3], kCodeLineNo);
    // "!" kept the text's default; once the operands ran out the user answered.
    EXPECT_EQ(seen.text, "typed");
    EXPECT_EQ(seen.textResult, 0);
    EXPECT_TRUE(Errors().empty());
}

// The first question meets a text where it wants a number and reports the error. From then on "y"
// is not used for the name, the other questions leave their variables alone, and the user is not
// asked either.
TEST_F(CompiledRunTest, AfterAnErrorTheVerbsQuestionsKeepTheirDefaults) {
    std::string text = "kept";
    double number = 7;
    int point = 0;
    g_testVerb = [&](tCadEngine& engine) {
        tMacroPrompts& prompts = engine.Commands().Prompts();
        double first = 5;
        prompts.AskDouble("First", first);  // a text where a number is wanted
        prompts.PromptInput("Name", text);
        prompts.AskDouble("Second", number);
        int flags = 0;
        double x = 0, y = 0;
        point = dynamic_cast<tCompiledPoints*>(cadMacroState().CompiledOperands)->ReadMacroPoint(flags, x, y);
    };
    EXPECT_EQ(Run(CompiledProgram("main L1 verb:LINKSEL/2 \"x\" \"y\" L2 ENDPROG")), 0);
    EXPECT_EQ(Errors(), std::vector<std::string>{
                            "test.mac line 1: Expected a numeric expression; found string constant"});
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(number, 7);
    // The point question answers that there are no more points, so a verb that collects points
    // until told to stop can finish after an error.
    EXPECT_EQ(point, tCompiledPoints::kCodeNoMorePoints);
    EXPECT_TRUE(Shown("Dialog").empty());
}

TEST_F(CompiledRunTest, EnterAndAssignmentsOfVerbs) {
    // Stands in for the user's prompts and records each prompt with the default offered. It is a
    // local object, so it has to be detached again before the test ends.
    OfferedTexts user;
    Prompts().SetUserPrompts(&user);
    int set = -1, count = -1;
    g_testVerb = [&](tCadEngine& engine) {
        count = macOperandCount();
        // Takes the leading text as the prompt for all the variables that follow and returns how
        // many were set. Here that is 2, because the answer for B is not a number and B keeps its
        // value.
        set = cadMacroEnter(engine);
    };
    // Each answer is followed by the trace of its store.
    uiQueueAnswer(IDOK, "12.5");
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK, "new text");
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK, "not a number");
    CompiledProgram program =
        WithNumbers({{"A", 3}, {"B", 0.25}}, "main L1 verb:LINKSEL/4 \"Value\" v0 s0 v1 L2 ENDPROG");
    program.strings = {{"T$", "old"}};
    EXPECT_EQ(Run(program), 0);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(set, 2);
    // The defaults offered are the variables' values.
    EXPECT_EQ(user.offered, (std::vector<std::string>{"3", "old", "0.250000"}));
    EXPECT_EQ(user.prompts, (std::vector<std::string>{"Value", "Value", "Value"}));
    Prompts().SetUserPrompts(nullptr);
    EXPECT_EQ(Number("A"), 12.5);
    EXPECT_EQ(Values()["T$"], "'new text'");
    EXPECT_EQ(Values().count("B"), 0u);

    // Assignments from a verb: the next operand must be a variable of the kind.
    g_testVerb = [](tCadEngine&) {
        macAssignNumber(4);
        macAssignString("four");
        // Setting by name takes no operand and ignores case, so "a" finds A and "t$" finds T$.
        // These stores come after 4 and "four", and the trace keeps the later values.
        macSetVariableByName("a", "8");
        macSetVariableByName("t$", "eight");
        // The next operand is the constant "x", which cannot be assigned to, so this call gives
        // the one error expected.
        macAssignNumber(5);
    };
    uiClearAnswers();
    program = WithNumbers({{"A"}}, "main L1 verb:LINKSEL/3 v0 s0 \"x\" L2 ENDPROG");
    program.strings = {{"T$", ""}};
    EXPECT_EQ(Run(program), 0);
    EXPECT_EQ(Values()["A"], "8.000000");
    EXPECT_EQ(Values()["T$"], "'eight'");
    EXPECT_EQ(Errors(), std::vector<std::string>{
                            "test.mac line 1: Attempt to assign numeric value to string constant"});

    g_testVerb = [](tCadEngine&) {
        macAssignString("x");
        macSetVariableByName("missing", "1");
    };
    uiClearAnswers();
    program = WithNumbers({{"A"}}, "main L1 verb:LINKSEL/0 L2 ENDPROG");
    EXPECT_EQ(Run(program), 0);
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "test.mac line 1: Attempt to assign string to line-number record",
                            "test.mac line 1: Attempt to assign to non allocated variable missing"}));
}

TEST_F(CompiledRunTest, ReplyAsksTheUserNeverTheMacro) {
    g_testVerb = nullptr;
    // The other button: no where yes is the default, yes where no is; each
    // answer is followed by the trace of its store.
    uiQueueAnswer(CYesNoDlg::kOtherAnswer);
    uiQueueAnswer(IDOK);
    uiQueueAnswer(CYesNoDlg::kOtherAnswer);
    const CompiledProgram program = WithNumbers({{"A"}, {"B"}}, R"(
        main L1 = v0 fn15/1 "Go on"
        L2 = v1 fn16/1 "Stop"
        L3 ENDPROG)");
    EXPECT_EQ(Run(program), 0);
    EXPECT_EQ(Number("A"), 0);
    EXPECT_EQ(Number("B"), 1);
    // The trace boxes are not counted as dialogs, so exactly the two questions appear here.
    EXPECT_EQ(Shown("Dialog").size(), 2u);
}

TEST_F(CompiledRunTest, NestedRunIsRefusedAndTheOuterGoesOn) {
    int inner = 0;
    // The verb starts the very file that is being run. The inner call must return before it
    // disturbs the outer run, whose next statement then sets X to 1.
    g_testVerb = [&](tCadEngine& engine) { inner = cadRunCompiledFile(engine, m_path.c_str()); };
    const CompiledProgram program = WithNumbers({{"X"}}, "main L1 verb:LINKSEL/0 L2 = v0 + v0 1 L3 ENDPROG");
    EXPECT_EQ(Run(program), 0);
    EXPECT_EQ(inner, -1);
    EXPECT_EQ(Number("X"), 1);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("running already"), std::string::npos);
}

TEST_F(CompiledRunTest, SingleStepStopsAtTheLinesOfItsRange) {
    tMacroState& state = cadMacroState();
    state.StepFirstLine = 2;
    state.StepLastLine = 3;
    const CompiledProgram program =
        WithNumbers({{"X"}}, "main L1 = v0 1 L2 = v0 2 L3 = v0 3 L4 = v0 4 L5 ENDPROG");
    EXPECT_EQ(Run(program), 0);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Press any key to execute line 2",
                                                  "Press any key to execute line 3"}));
    EXPECT_EQ(Number("X"), 4);

    // Escape waiting at a stop ends the run there.
    CWnd keys;
    // Posted key messages need a window of this thread to go to. The key is posted before the run
    // and waits in the queue until the run looks for it.
    ASSERT_TRUE(
        keys.Create(nullptr, "keys", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 40, 40}, nullptr, 0));
    ASSERT_TRUE(PostMessage(keys.m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0));
    uiClearAnswers();
    EXPECT_EQ(Run(program), 0);
    EXPECT_EQ(Errors(), std::vector<std::string>{"Press any key to execute line 2"});
    EXPECT_EQ(Number("X"), 1);
    MSG msg;
    // Removes key messages that are still queued, since an Escape left over could end a later run
    // in the same process.
    while (PeekMessage(&msg, nullptr, WM_KEYDOWN, WM_KEYUP, PM_REMOVE)) {
    }
    keys.DestroyWindow();
}

// Escape pressed while a verb runs ends the run before the next statement,
// however few statements the macro has.
TEST_F(CompiledRunTest, EscapeDuringAVerbEndsTheRunAfterIt) {
    CWnd keys;
    ASSERT_TRUE(
        keys.Create(nullptr, "keys", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 40, 40}, nullptr, 0));
    // Posted, not sent, so the key stays in the queue while the verb finishes and is found by the
    // run afterwards.
    g_testVerb = [&keys](tCadEngine&) { PostMessage(keys.m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0); };
    const CompiledProgram program = WithNumbers({{"X"}}, "main L1 verb:LINKSEL/0 L2 = v0 1 L3 ENDPROG");
    EXPECT_EQ(Run(program), 0);
    EXPECT_EQ(Values().count("X"), 0u);
    MSG msg;
    while (PeekMessage(&msg, nullptr, WM_KEYDOWN, WM_KEYUP, PM_REMOVE)) {
    }
    keys.DestroyWindow();
}

// SHELL starts the program with the command's words as its arguments; no
// shell reads them, so "$(...)" stays part of a file name.
TEST_F(CompiledRunTest, ShellStartsTheProgramWithItsWords) {
    // A shell would replace $(echo) by its empty output and create a file ending in _ab. The file
    // is looked for under the unexpanded name, so it is found if the word was passed on as
    // written.
    const std::string made = ::testing::TempDir() + "shell_" + std::to_string(::getpid()) + "_a$(echo)b";
    // A file left by an earlier run would make the check at the end pass without the program
    // having run.
    std::remove(made.c_str());
    const CompiledProgram program =
        WithNumbers({{"X"}, {"Y"}}, "main L1 = v0 fn20/2 \"/usr/bin/touch " + made +
                                        "\" 1 L2 = v1 fn20/2 \"/no/such/program\" 1 L3 ENDPROG");
    EXPECT_EQ(Run(program), 0);
    // The result follows the convention of WinExec: a value above 31 means that the program was
    // started, and 2 means that the file was not found.
    EXPECT_GT(Number("X"), 31);
    EXPECT_EQ(Number("Y"), 2);
    bool exists = false;
    // The started program runs on its own, and the macro may end before it has made the file. The
    // wait gives it up to 200 times 10 ms, about 2 seconds, and ends as soon as the file is there.
    for (int i = 0; i < 200 && !exists; ++i) {
        exists = ::access(made.c_str(), F_OK) == 0;
        if (!exists)
            ::usleep(10000);
    }
    EXPECT_TRUE(exists) << made;
    std::remove(made.c_str());
}

// These names fill the "found ..." part of the run errors. A code without a name is shown by its
// number in decimal and hex, so 257 becomes 257 (101H).
TEST_F(CompiledRunTest, CodeNames) {
    const std::pair<int, const char*> names[] = {
        {42, "numeric expression"},
        {61, "\"=\" operator"},
        {276, "numeric variable"},
        {278, "string constant"},
        {279, "string variable"},
        {280, "numeric constant"},
        {295, "coordinate pair"},
        {298, "line-number record"},
        {303, "exclamation-mark"},
        {304, "space-bar"},
        {308, "TAB"},
        {257, "token type 257 (101H)"},
    };
    for (const auto& [code, name] : names)
        EXPECT_EQ(macCodeName(code), name);
}

}  // namespace
