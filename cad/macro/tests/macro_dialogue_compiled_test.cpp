// The dialogue verbs in compiled macros: macro sources compiled and run, the
// user's side a recording prompt set, the values the program leaves read from
// the single-step trace of its assignments ("NAME = value").

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "cad/macro/compiled_run.h"
#include "cad/macro/macro_runner.h"
#include "compiler_fixture.h"
#include "platform/ui/wnd.h"
#include "step_trace.h"

namespace {

// The user's answers: texts in order, a menu choice; notes what was asked and
// whether the macro was switched off meanwhile.
class ScriptedUser : public tDefaultPrompts {
public:
    // The proposed text and the macro state are taken at the moment of asking, since both may have
    // changed by the time a test looks at them.
    struct Question {
        std::string prompt;
        std::string proposed;
        bool macroOff;
    };
    std::vector<Question> questions;
    std::deque<std::string> answers;
    // Kept apart from the texts: it is not used up, so menus asked one after the other get the
    // same choice.
    int menuAnswer = 1;

    // Notes the proposed text before replacing it. When the answers have run out the text stays as
    // proposed, like a user who accepts the default, and the result is 0 in both cases.
    int AskString(const char* prompt, std::string& text, int) override {
        questions.push_back({prompt, text, cadMacroState().CompiledRunning == 0});
        if (!answers.empty()) {
            text = answers.front();
            answers.pop_front();
        }
        return 0;
    }
    int AskMenu(const char* items) override {
        questions.push_back({items, "", cadMacroState().CompiledRunning == 0});
        return menuAnswer;
    }
};

class DialogueCompiledTest : public CompilerTest {
public:
    // The base sets up first, then the prompts get a pointer to the member user, which they do not
    // own.
    void SetUp() override {
        CompilerTest::SetUp();
        Prompts().SetUserPrompts(&user);
    }
    // Takes the pointer back while user still exists. Single step is cleared here too, because a
    // failed ASSERT in CompileAndRun returns before its own reset and would leave it on for the
    // next test.
    void TearDown() override {
        Prompts().SetUserPrompts(nullptr);
        cadMacroState().SingleStep = false;
        CompilerTest::TearDown();
    }
    // Compiles, calls beforeRun and then runs, so answers and messages it queues are there for the
    // run and not for the compile. A failed ASSERT leaves just this helper; the calling test goes
    // on with its own checks.
    void CompileAndRun(const std::string& source, const std::function<void()>& beforeRun = {}) {
        ASSERT_EQ(Compile(source), 0) << Errors();
        if (beforeRun)
            beforeRun();
        cadMacroState().SingleStep = true;
        ASSERT_EQ(0, cadRunCompiledFile(Engine(), Compiled().string().c_str()));
        cadMacroState().SingleStep = false;
    }
    // The last value traced for a name ("" when none), texts without their quotes.
    static std::string Value(const std::string& name) {
        // A name that was never traced and an empty text both come back as "", so a test that must
        // tell them apart has to look at the trace itself. The length check keeps a lone quote
        // from being taken for a pair.
        const auto values = step_trace::Values();
        const auto found = values.find(name);
        std::string value = found != values.end() ? found->second : "";
        if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'')
            value = value.substr(1, value.size() - 2);
        return value;
    }
    static std::vector<std::string> Reports() { return step_trace::Reports(); }
    ScriptedUser user;
};

// The typed "30 45" is in drawing coordinates while X and Y receive world coordinates, so the
// expected point is converted the same way before the comparison. R starts at 9 to show that the 0
// found afterwards was stored by CUR.
TEST_F(DialogueCompiledTest, CurStoresThePointByTheOperandCount) {
    user.answers = {"30 45", "30 45"};
    CompileAndRun("X = 0\nY = 0\nR = 9\nCUR \"Corner\" X Y R\nX2 = 0\nCUR \"Again\" X2\n");
    ASSERT_EQ(2u, user.questions.size());
    EXPECT_EQ("Corner", user.questions[0].prompt);
    EXPECT_TRUE(user.questions[0].macroOff);
    double x = 30, y = 45;
    Engine().DrawingToWorld(x, y);
    EXPECT_DOUBLE_EQ(x, std::stod(Value("X")));
    EXPECT_DOUBLE_EQ(y, std::stod(Value("Y")));
    EXPECT_EQ("0.000000", Value("R"));
    // Two operands: reported, the point still asked with the prompt only.
    EXPECT_EQ("Again", user.questions[1].prompt);
    ASSERT_FALSE(Reports().empty());
    EXPECT_EQ(m_source + " line 6: Wrong arguments to CUR function", Reports()[0]);
}

// The typed text "7" arrives as a number and replaces the 2.5 that W held before.
TEST_F(DialogueCompiledTest, EnterIsTheCompiledEnter) {
    user.answers = {"7"};
    CompileAndRun("W = 2.5\nENTER \"Width\" W\n");
    ASSERT_EQ(1u, user.questions.size());
    EXPECT_EQ("Width", user.questions[0].prompt);
    EXPECT_EQ("7.000000", Value("W"));
    EXPECT_TRUE(Reports().empty());
}

// The two menus reach the user by different ways: TOPMENU through AskMenu, which returns the
// number, and SIDEMENU through AskString, whose text "2" is turned into one. Hence the two
// separate answers.
TEST_F(DialogueCompiledTest, MenusStoreTheChoiceInTheirFirstOperand) {
    user.menuAnswer = 3;
    user.answers = {"2"};
    CompileAndRun(
        "T = 0\nS = 0\nTOPMENU T \"Red,Green,Blue\" \"a\" \"b\" \"c\"\n"
        "SIDEMENU S \"Layers\" \"unused\" \"A,B\" \"C\"\n");
    ASSERT_EQ(2u, user.questions.size());
    EXPECT_EQ("Red,Green,Blue", user.questions[0].prompt);
    EXPECT_EQ("Sidemenu:Layers", user.questions[1].prompt);
    // The item texts are joined with commas into one list, so "A,B" and "C" give three items. The
    // text before them does not appear in the question.
    EXPECT_EQ("A,B,C", user.questions[1].proposed);
    EXPECT_TRUE(user.questions[1].macroOff);
    EXPECT_EQ("3.000000", Value("T"));
    EXPECT_EQ("2.000000", Value("S"));
    EXPECT_TRUE(Reports().empty());
}

// The texts "a" to "g" are seven items; "g" is dropped and the menu is still shown with the first
// six, next to a report that names the line.
TEST_F(DialogueCompiledTest, SideMenuWithASeventhItemTextReportsAndUsesTheFirstSix) {
    user.answers = {"4"};
    CompileAndRun("S = 0\nSIDEMENU S \"T\" \"u\" \"a\" \"b\" \"c\" \"d\" \"e\" \"f\" \"g\"\n");
    ASSERT_EQ(1u, user.questions.size());
    EXPECT_EQ("a,b,c,d,e,f", user.questions[0].proposed);
    ASSERT_FALSE(Reports().empty());
    EXPECT_NE(std::string::npos, Reports()[0].find("line 2: SIDEMENU: the maximum number of item texts"));
}

// Runs the same source twice, once with a file chosen and once cancelled. Cancelling overwrites F$
// with the text <CANCEL> and does not keep "start.txt", so a macro has to compare with that text.
TEST_F(DialogueCompiledTest, FileMenuStoresIntoItsResultOperand) {
    const std::string chosen = (m_folder / "levels.txt").string();
    Write("levels.txt", "1\n");
    const std::string source =
        "F$ = \"start.txt\"\nFILEMENU \"Pick\" \"" + m_folder.string() + "\" \"TXT\" 1 F$\n";
    // The trace of the first line takes the first answer.
    CompileAndRun(source, [&] {
        uiQueueAnswer(IDOK);
        uiQueueAnswer(IDOK, chosen);
    });
    EXPECT_EQ(chosen, Value("F$"));
    EXPECT_EQ(std::vector<std::string>{chosen}, Shown("FileDialog"));
    EXPECT_TRUE(Reports().empty());

    CompileAndRun(source, [] {
        uiQueueAnswer(IDOK);
        uiQueueAnswer(IDCANCEL);
    });
    EXPECT_EQ("<CANCEL>", Value("F$"));
    EXPECT_TRUE(Reports().empty());
}

// A window that runs a command line when the host hands it one.
class CommandWindow : public CWnd {
public:
    // Creates the window at once, so that a message can be posted to it before the run starts. The
    // dispatcher is kept by reference and has to outlive the window.
    explicit CommandWindow(tVerbDispatcher& commands) : m_commands(commands) {
        Create(nullptr, "Commands", WS_OVERLAPPEDWINDOW, RECT{0, 0, 100, 100}, nullptr, 0);
    }
    // The private message stands for a command line typed while the macro runs; other messages go
    // to the base class.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_USER + 7)
            return m_commands.InvokeVerb("SETMACVAR", "N 5", true);
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    tVerbDispatcher& m_commands;
};

// The message is posted before the run but has to be handled after N = 1, or the last traced value
// would be 1. WAIT keeps the macro running for 0.3 seconds so that there is time for it.
TEST_F(DialogueCompiledTest, SetMacVarFromACommandLineSetsTheRunningMacrosVariable) {
    CommandWindow window(Commands());
    CompileAndRun("N = 1\nWAIT 0.3\n", [&] { window.PostMessage(WM_USER + 7); });
    EXPECT_EQ("5.000000", Value("N"));
    EXPECT_TRUE(Reports().empty());
}

// The same dialogue lines compiled and run as a text macro, answered alike,
// leave the same values.
TEST_F(DialogueCompiledTest, CompiledAndTextFormsAgree) {
    const char* lines[] = {"TOPMENU T \"Red,Green,Blue\" \"a\" \"b\" \"c\"",
                           "SIDEMENU S \"Layers\" \"unused\" \"A,B\" \"C\"", "ENTER \"Width\" W",
                           "CUR \"Corner\" PX PY R"};
    const char* names[] = {"T", "S", "W", "PX", "PY", "R"};
    // Called before each run, because the answers are used up as they are given. Their order is
    // that of the lines: "2" for SIDEMENU, "7" for ENTER, the point for CUR; TOPMENU takes
    // menuAnswer.
    auto answer = [&] {
        user.menuAnswer = 3;
        user.answers = {"2", "7", "30 45"};
    };
    std::string source = "T = 0\nS = 0\nW = 2.5\nPX = 0\nPY = 0\nR = 9\n";
    for (const char* line : lines)
        source += std::string(line) + "\n";
    answer();
    CompileAndRun(source);
    EXPECT_TRUE(Reports().empty());

    answer();
    cadMacroState().EnterTextMacro("same.mac");
    // Gives W the value it has in the compiled source, so that ENTER starts from the same 2.5 in
    // both forms.
    macSetNumericVar("W", 2.5);
    std::string textMacro;
    for (const char* line : lines)
        textMacro += std::string(line) + "\n";
    ASSERT_EQ(cadRunMacro(Engine(), Write("same.mac", textMacro).c_str(), false), 0);
    // Single step is off during the text macro, so Value still gives what the compiled run left,
    // while macGetNumericVar gives the text macro's result.
    for (const char* name : names) {
        double number = 0;
        ASSERT_EQ(macGetNumericVar(name, number), 0) << name;
        EXPECT_NEAR(number, std::strtod(Value(name).c_str(), nullptr), 1e-9) << name;
    }
    // A name without a trace would read as 0 in the loop above. These two fixed values make sure
    // that the forms agree on the answers given and not on zeros.
    EXPECT_EQ("3.000000", Value("T"));
    EXPECT_EQ("7.000000", Value("W"));
}

}  // namespace
