// The expression language of text macros and typed-ahead number answers:
// operator priorities, tolerant comparisons, the stack limits, character
// codes and the functions with their text arguments.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "cad/macro/macro_data_files.h"
#include "cad/macro/macro_run_error.h"
#include "cad/macro/macro_runner.h"
#include "cad/macro/yes_no_dlg.h"
#include "macro_fixture.h"

namespace {

class ExpressionTest : public MacroTest {
public:
    void SetUp() override {
        MacroTest::SetUp();
        macRunPosition() = tMacroRunPosition();
        cadMacroState().EnterTextMacro("calc.mac");
    }
    void TearDown() override {
        macCloseMacroFiles();
        MacroTest::TearDown();
    }
    double Eval(const char* text) { return cadEvaluateExpression(Engine(), text); }
    static std::vector<std::string> Reports() { return Shown("MessageBox"); }
};

struct ValueCase {
    const char* text;
    double value;
};

TEST_F(ExpressionTest, OperatorsAndPriorities) {
    macSetNumericVar("A", 2);
    macSetNumericVar("Width_2", 3);
    const ValueCase cases[] = {
        {"1-2*3+4", -1},
        {"2^3^2", 64},  // equal priorities apply from the left
        {"-2^2", 4},    // unary minus binds tighter than ^
        {"2*-3", -6},
        {"3 > -1", 1},
        {"(1+2)*(3+4)", 21},
        {"10/4", 2.5},
        {"5/0", 0},
        {"1=1.0000000000001", 1},
        {"1#1.0000000000001", 0},
        {"1<1.0000000000001", 0},
        {"2>1 & 1<2", 1},
        {"0 | 0", 0},
        {"!0", 1},
        {"!A", 0},
        {"A*width_2+1", 7},
        {"UNSET+1", 1},
        {"'A'", 65},
        {"'a'+1", 98},
        {"", 1},
        {"  7  ", 7},
        {"1.5E-3*1000", 1.5},
        {"(((((((((5)))))))))", 5},  // nine opening parentheses fit
        {"(1+2", 3},                 // an open group closes at the end
    };
    for (const ValueCase& c : cases)
        EXPECT_DOUBLE_EQ(Eval(c.text), c.value) << c.text;
    EXPECT_TRUE(Reports().empty());
}

TEST_F(ExpressionTest, StackErrorsShowTheExpressionAndGiveOne) {
    struct Case {
        const char* text;
        const char* report;
    } cases[] = {
        {"((((((((((5))))))))))", "Invalid expression or stack overflow. Returning 1 as value"},
        {"1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+"
         "1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+"
         "1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1",
         nullptr},  // cut at 149 characters, still valid
        {"1+2)", "Invalid expression or stack underflow. Returning 1 as value"},
        {"3<=2", "Invalid expression or stack underflow. Returning 1 as value"},
    };
    for (const Case& c : cases) {
        uiClearAnswers();
        const double value = Eval(c.text);
        if (c.report == nullptr) {
            EXPECT_DOUBLE_EQ(value, 75) << c.text;
            EXPECT_TRUE(Reports().empty());
            continue;
        }
        EXPECT_DOUBLE_EQ(value, 1) << c.text;
        const std::vector<std::string> reports = Reports();
        ASSERT_EQ(reports.size(), 2u) << c.text;
        EXPECT_EQ(reports[0], c.text);
        EXPECT_EQ(reports[1], std::string(" line 0: ") + c.report);
    }
    // A report leaves the macro running.
    EXPECT_FALSE(macRunPosition().stop);
}

TEST_F(ExpressionTest, NumberFunctions) {
    const ValueCase cases[] = {
        {"SIN(30)", 0.5},          {"cos(60)", 0.5},       {"TAN(45)", 1},        {"ASIN(0.5)", 30},
        {"ACOS(0)", 90},           {"ATAN(1)", 45},        {"ATAN2(1:1)", 45},    {"ATAN2(-1:0)", -90},
        {"SQRT(16)+1", 5},         {"ABS(-3)", 3},         {"INT(-2.7)", -2},     {"SHORT(2.7)", 2},
        {"INT(1E20)", 2147483647}, {"2*SIN(ABS(-30))", 1}, {"SQRT(2)", 1.414214},
    };
    for (const ValueCase& c : cases)
        EXPECT_NEAR(Eval(c.text), c.value, 1e-9) << c.text;
    EXPECT_TRUE(Reports().empty());
}

TEST_F(ExpressionTest, TextFunctionsReadTheirArgumentsAsTypedAheadAnswers) {
    macSetStringVar("NAME$", "Pump");
    const ValueCase cases[] = {
        {"LEN(\"abc\")", 3},
        {"LEN(abc)+1", 4},
        {"LEN(NAME$)", 4},
        {"LEN(JOIN$(NAME$,\"s\"))", 5},
        {"LEN(\"a (b)\")", 5},
        {"VAL(12.5)*2", 25},
        {"NUM(A)", 65},
        {"NUM(\"\xE9\")", -23},  // a signed 8-bit code
        {"STRSTR(abcdef,cd)", 2},
        {"STRSTR(abcdef,xy)", -1},
        {"STRCMP(\"abc\" \"abc\")", 0},
        {"STRCMP(\"abc\" \"abd\")<0", 1},
        {"STRCMP(\"abc\",\"abc\")>0", 1},  // a comma behind a quote: the second is empty
        {"STRCMP(abc,abc)", 0},
    };
    for (const ValueCase& c : cases)
        EXPECT_DOUBLE_EQ(Eval(c.text), c.value) << c.text;
    EXPECT_TRUE(Reports().empty());
}

TEST_F(ExpressionTest, FunctionArgumentErrorsReportAndGiveOne) {
    struct Case {
        const char* text;
        std::vector<std::string> reports;
    } cases[] = {
        {"ATAN2(1,1)",
         {" line 0: ATAN2 's arguments must be separated by a colon eg ATAN2(Y:X)",
          " line 0: Invalid function argument '1,1' for function 'ATAN2'"}},
        {"LEN(\"abc\"", {" line 0: Invalid function argument '\"abc\"' for function 'LEN'"}},
        {"SIN+1", {" line 0: Invalid function argument \u00B0+1\u00B0 for function \u00B1SIN\u00B1"}},
    };
    for (const Case& c : cases) {
        uiClearAnswers();
        EXPECT_DOUBLE_EQ(Eval(c.text), 1) << c.text;
        EXPECT_EQ(Reports(), c.reports) << c.text;
    }
}

TEST_F(ExpressionTest, EndOfFileOfMacroDataFiles) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("cad_expr_eof_" + std::to_string(::getpid()));
    std::ofstream(path) << "x";
    macDataFile(2)->stream = std::fopen(path.c_str(), "r");
    EXPECT_DOUBLE_EQ(Eval("EOF(2)"), 0);
    std::fgetc(macDataFile(2)->stream);
    std::fgetc(macDataFile(2)->stream);
    EXPECT_DOUBLE_EQ(Eval("EOF(1+1)"), 1);
    EXPECT_TRUE(Reports().empty());
    std::filesystem::remove(path);

    // Outside 0 to 3, or a closed file: a report that stops the macro, and 1.
    for (const char* text : {"EOF(4)", "EOF(-1)", "EOF(0)"}) {
        uiClearAnswers();
        macRunPosition().stop = false;
        EXPECT_DOUBLE_EQ(Eval(text), 1) << text;
        ASSERT_EQ(Reports().size(), 1u) << text;
        EXPECT_NE(Reports()[0].find("is not open"), std::string::npos) << Reports()[0];
        EXPECT_TRUE(macRunPosition().stop);
    }
}

TEST_F(ExpressionTest, ReplyAsksTheUser) {
    // The dialog's first button gives the default answer, the other the opposite.
    struct Case {
        const char* text;
        int button;
        double value;
    } cases[] = {
        {"REPLY(\"Go on?\")", IDOK, 1},
        {"REPLY(\"Go on?\")", CYesNoDlg::kOtherAnswer, 0},
        {"NOREPLY(\"Go on?\")", IDOK, 0},
        {"NOREPLY(\"Go on?\")", CYesNoDlg::kOtherAnswer, 1},
    };
    tMacroState& state = cadMacroState();
    for (const Case& c : cases) {
        state.TextActive = 1;
        state.MacroLineVerb = 1;
        uiClearAnswers();
        uiQueueAnswer(c.button);
        EXPECT_DOUBLE_EQ(Eval(c.text), c.value) << c.text;
        EXPECT_EQ(uiModalRecords().size(), 1u);
        EXPECT_EQ(state.TextActive, 1);
        EXPECT_EQ(state.MacroLineVerb, 1);
    }
}

TEST_F(ExpressionTest, ShellStartsProgramsWithoutAShell) {
    const std::string marker =
        (std::filesystem::temp_directory_path() / ("cad_expr_shell_" + std::to_string(::getpid()))).string();
    const auto appears = [](const std::string& path) {
        for (int i = 0; i < 300 && !std::filesystem::exists(path); ++i)
            ::usleep(10000);
        return std::filesystem::exists(path);
    };
    // The command line's words are the program's arguments; ';' separates no commands.
    const std::string shell = "SHELL(\"/usr/bin/touch " + marker + ";rm\" 1)";
    EXPECT_GT(Eval(shell.c_str()), 31);
    EXPECT_TRUE(appears(marker + ";rm"));
    std::filesystem::remove(marker + ";rm");
    EXPECT_DOUBLE_EQ(Eval("SHELL(\"/nonexistent/program\" 1)"), 2);

    // SHELLEX: brackets of the parameters become double quotes.
    const std::string shellEx = "SHELLEX(\"/usr/bin/touch\" \"[" + marker + " x]\" \"/tmp\" 1)";
    EXPECT_DOUBLE_EQ(Eval(shellEx.c_str()), 0);
    EXPECT_TRUE(appears(marker + " x"));
    std::filesystem::remove(marker + " x");
    EXPECT_DOUBLE_EQ(Eval("SHELLEX(\"\" \"\" \"\" 1)"), 1);
}

TEST_F(ExpressionTest, NumberAnswersAreExpressions) {
    macSetNumericVar("W", 4);
    struct Case {
        const char* typed;
        long value;
    } cases[] = {{"W*2+1", 9}, {"LEN(abcd)", 4}, {"SQRT(W)*3", 6}, {"-(3)", -3}};
    tMacroState& state = cadMacroState();
    for (const Case& c : cases) {
        ASSERT_TRUE(state.SetTypedAhead(c.typed));
        state.TextActive = 1;
        long value = 0;
        Prompts().AskLong("", value);
        EXPECT_EQ(value, c.value) << c.typed;
    }
    state.TextActive = 0;
}

}  // namespace
