// Text macros run from files: blocks, loops, BREAK, IF/ELSE, CHAIN, the limits
// of nesting, single stepping, where a macro file is found, and message boxes
// answered by the macro line.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "cad/base/all_paths.h"
#include "cad/base/cad_library.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/macro_data_files.h"
#include "cad/macro/macro_run_error.h"
#include "cad/macro/macro_runner.h"
#include "cad/macro/verb_table.h"
#include "cad/macro/yes_no_dlg.h"
#include "macro_fixture.h"
#include "test_paths.h"

namespace {

namespace fs = std::filesystem;

// The user's side: yes/no questions answered in turn and remembered.
class AnsweringUser : public tDefaultPrompts {
public:
    // Takes the answers from the front, one for each question. Once they are used up the answer is
    // no, so a stepped macro stops instead of running on when a test queued too few.
    bool Confirm(const char* prompt) override {
        questions.push_back(prompt);
        const bool yes = !answers.empty() && answers.front();
        if (!answers.empty())
            answers.erase(answers.begin());
        return yes;
    }
    void SetPrompt(const char* text) override { prompt = text; }

    std::string prompt;
    std::vector<bool> answers;
    std::vector<std::string> questions;
};

// Each test gets a folder tree of its own with a user and a program macro folder. The usual course
// is Write, then Run, then a look at the macro's variables with Number or Text and at the error
// boxes with Reports.
class TextMacroTest : public MacroTest {
public:
    void SetUp() override {
        MacroTest::SetUp();
        static int serial = 0;
        // The process number and the serial keep test processes running side by side, and tests
        // within one process, out of each other's folders.
        m_root = fs::temp_directory_path() /
                 ("cad_text_macro_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
        fs::create_directories(m_root / "program");
        UseTestPaths(m_root, Program());
        GetAllPaths()->macroFolder = User();
        // The run position is shared by all runs in the process, so each test starts from a fresh
        // one.
        macRunPosition() = tMacroRunPosition();
    }
    void TearDown() override {
        // Closes the macro files before their folder is deleted further down.
        macCloseMacroFiles();
        cadForgetAllPaths();
        fs::remove_all(m_root);
        MacroTest::TearDown();
    }
    std::string User() const { return (m_root / "users" / "Guest").string(); }
    std::string Program() const { return (m_root / "program").string(); }
    // Writes a macro file (lines joined by line feeds) and gives its path.
    std::string Write(const std::string& folder, const std::string& name, const std::string& text) {
        const fs::path path = fs::path(folder) / name;
        // Binary mode keeps the line ends exactly as given, which the CR LF case relies on. The
        // stream is a temporary and closes at the end of this statement, so the file is complete
        // before a macro run reads it.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    int Run(const std::string& name, bool step = false) { return cadRunMacro(Engine(), name.c_str(), step); }
    // A variable that is not set fails the test by name; -12345 is then returned, a value no test
    // here expects.
    static double Number(const char* name) {
        double value = -12345;
        EXPECT_EQ(macGetNumericVar(name, value), 0) << name << " is not set";
        return value;
    }
    static std::string Text(const char* name) {
        std::string value;
        macGetStringVar(name, value);
        return value;
    }
    // The macro error reports shown so far.
    static std::vector<std::string> Reports() { return Shown("MessageBox"); }

    fs::path m_root;
};

// N counts what ran. In "break in the first pass" N becomes 1, the IF holds, and BREAK leaves the
// loop from inside the IF block, so N=N+100 is skipped. In "a loop never entered" the skip must
// pass over the inner braces as well and resume after the outer one, giving 5+1=6. The nested
// loops run the inner body 3 times 4, or 12 times.
TEST_F(TextMacroTest, WhileLoopsBreaksAndConditionalBlocks) {
    struct Case {
        const char* name;
        const char* macro;
        double n;  // the value of N at the end
    } cases[] = {
        {"while", "A=1\nN=0\nWHILE A<4\n{\nA=A+1\nN=N+1\n}\n", 3},
        {"break never reached", "A=1\nN=0\nWHILE A<4\n{\nA=A+1\nN=N+1\nIF A>9\n{\nBREAK\n}\n}\n", 3},
        {"break in the first pass", "N=0\nWHILE 1\n{\nN=N+1\nIF N=1\n{\nBREAK\n}\nN=N+100\n}\n", 1},
        {"if 0 runs the else block", "N=0\nIF 0\n{\nN=1\n}\nELSE\n{\nN=2\n}\n", 2},
        {"if 1 runs the if block", "N=0\nIF 1\n{\nN=1\n}\nELSE\n{\nN=2\n}\n", 1},
        {"a loop never entered", "N=5\nWHILE 0\n{\nN=6\n{\nN=7\n}\n}\nN=N+1\n", 6},
        {"nested loops", "N=0\nI=0\nWHILE I<3\n{\nI=I+1\nJ=0\nWHILE J<4\n{\nJ=J+1\nN=N+1\n}\n}\n", 12},
        {"an empty condition is true", "N=0\nIF\n{\nN=1\n}\n", 1},
        {"a condition beyond the integers is true", "N=0\nIF 1E10\n{\nN=1\n}\n", 1},
        {"a condition that is no number is false", "N=0\nIF SQRT(0-1)\n{\nN=1\n}\n", 0},
        {"END stops", "N=1\nEND\nN=2\n", 1},
        {"EXIT stops", "N=1\nexit\nN=2\n", 1},
        {"comments", "N=1\nREM N=2\n! N=3\n\n   \n", 1},
        {"CR LF lines", "N=1\r\nN=N+1\r\n", 2},
        {"a last line without a line feed is not run", "N=1\nN=2", 1},
    };
    for (const Case& c : cases) {
        // Each case overwrites the same file. Each macro also sets N itself before using it, so no
        // value carries over from the case before.
        Write(User(), "case.mac", c.macro);
        EXPECT_EQ(Run("case"), 0) << c.name;
        EXPECT_EQ(Number("N"), c.n) << c.name;
        EXPECT_TRUE(Reports().empty()) << c.name;
    }
}

// The 60 padding lines of 43 bytes put the closing brace 2602 bytes into the file, in its sixth
// 512-byte block. Each pass therefore has to go back to the first block to test the condition
// again, and FINISHED shows that the run still finds its way past the brace afterwards.
TEST_F(TextMacroTest, LoopsLongerThanABlockJumpBackAcrossBlocks) {
    // The WHILE line lies in the first 512-byte block; the body runs past it.
    std::string macro = "N=0\nWHILE N<3\n{\nN=N+1\n";
    for (int i = 0; i < 60; ++i)
        macro += "REM padding line to push the closing brace\n";
    macro += "}\nFINISHED=1\n";
    // Guards the purpose of the test: if the padding were shortened, the loop could fit in one
    // block and prove nothing.
    ASSERT_GT(macro.size(), 1024u);
    Write(User(), "long.mac", macro);
    EXPECT_EQ(Run("long"), 0);
    EXPECT_EQ(Number("N"), 3);
    EXPECT_EQ(Number("FINISHED"), 1);
}

// The second index of SUBSTR$ is inclusive: 0 to 3 gives the four characters "Pump". SIZE is
// (2+1)*4 and L is the length of "Pump station"; that both are 12 is chance.
TEST_F(TextMacroTest, AssignmentsOfStringsAndExpressions) {
    Write(User(), "assign.mac",
          "NAME$ = \"Pump station\"\nW = 2\nSIZE = (W+1)*4\nL = LEN(NAME$)\nFIRST$ = SUBSTR$(NAME$,0,3)\n");
    EXPECT_EQ(Run("assign"), 0);
    EXPECT_EQ(Text("NAME$"), "Pump station");
    EXPECT_EQ(Number("SIZE"), 12);
    EXPECT_EQ(Number("L"), 12);
    EXPECT_EQ(Text("FIRST$"), "Pump");
}

TEST_F(TextMacroTest, ErrorsNameTheMacroAndLine) {
    struct Case {
        const char* name;
        const char* macro;
        const char* report;  // the first report
        double n;            // N at the end: whether the macro went on
    } cases[] = {
        {"unknown word", "N=1\nFROBNICATE 3\nN=2\n", "line 2: Unrecognized macro command :FROBNICATE", 1},
        {"break outside a loop goes on", "N=1\nBREAK\nN=2\n", "line 2: Attempt to BREAK when not in while",
         2},
        {"a closing brace too many", "N=1\n}\nN=2\n", "line 2: Closing brace without an opening brace", 1},
        {"braces ten deep", "N=1\n{\n{\n{\n{\n{\n{\n{\n{\n{\n{\nN=2\n",
         "line 11: Braces nested deeper than 9 levels", 1},
        {"an expression error goes on", "N=1\nX=((((((((((1))))))))))\nN=2\n",
         "line 2: Invalid expression or stack overflow. Returning 1 as value", 2},
    };
    for (const Case& c : cases) {
        // Drops the reports of the case before, which would otherwise satisfy the check that there
        // is one.
        uiClearAnswers();
        Write(User(), "bad.mac", c.macro);
        EXPECT_EQ(Run("bad"), 0) << c.name;
        const std::vector<std::string> reports = Reports();
        ASSERT_FALSE(reports.empty()) << c.name;
        // An expression shows itself in the information box first.
        const std::string& report = reports.back();
        // The file was written as bad.mac, but the report shows the name completed from "bad",
        // with .MAC in capitals.
        EXPECT_EQ(report, User() + "/bad.MAC " + c.report) << c.name;
        EXPECT_EQ(Number("N"), c.n) << c.name;
    }
}

TEST_F(TextMacroTest, TenNestedWhileLoopsStopWithAReport) {
    // Loops without blocks still open a loop level each.
    std::string macro = "N=0\n";
    for (int i = 0; i < 10; ++i)
        macro += "WHILE 1\nN=N+1\n";
    macro += "N=100\n";
    Write(User(), "deep.mac", macro);
    EXPECT_EQ(Run("deep"), 0);
    EXPECT_EQ(Number("N"), 9);
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports()[0], User() + "/deep.MAC line 20: WHILE loops nested deeper than 9 levels");
}

// CHAIN does not come back: A=99 after it never runs. The chained macro sees the variables of the
// first, so B is 1+1=2.
TEST_F(TextMacroTest, ChainRunsTheNextMacroAndDataFilesStayOpenUntilTheEnd) {
    Write(User(), "first.mac", "A=1\nCHAIN second\nA=99\n");
    Write(User(), "second.mac", "B=A+1\n");
    EXPECT_EQ(Run("first.mac"), 0);
    EXPECT_EQ(Number("A"), 1);
    EXPECT_EQ(Number("B"), 2);

    // A chained macro that does not exist ends the run with the error box.
    const std::string data = Write(User(), "data.txt", "x");
    // The stream is handed to the macro data files and is not closed by the test. The end of the
    // run must close it and clear the entry, even when the run fails as it does here.
    macDataFile(1)->stream = std::fopen(data.c_str(), "r");
    Write(User(), "lost.mac", "CHAIN nowhere\n");
    EXPECT_EQ(Run("lost"), -1);
    EXPECT_EQ(macDataFile(1)->stream, nullptr);
    ASSERT_FALSE(Reports().empty());
    EXPECT_EQ(Reports().back(), "Can't find macro file " + User() + "/nowhere.MAC");
}

// The cases depend on their order, since a run can change the macro folder and the next name is
// looked up from there. "./shipped.mac" is not in the user's folder, so the program's copy runs
// and the folder moves to Program. A full path such as jobs/job runs its file but leaves the macro
// folder alone.
TEST_F(TextMacroTest, MacroFilesArePlacedByName) {
    Write(User(), "mine.mac", "WHERE=1\n");
    Write(Program(), "shipped.mac", "WHERE=2\n");
    Write(User(), "both.mac", "WHERE=3\n");
    Write(Program(), "both.mac", "WHERE=4\n");
    fs::create_directories(m_root / "jobs");
    Write((m_root / "jobs").string(), "job.mac", "WHERE=5\n");
    struct Case {
        std::string name;
        double where;
        std::string folder;  // the macro folder afterwards
    } cases[] = {
        {".\\mine", 1, User()},
        {"./shipped.mac", 2, Program()},
        {".\\both", 4, Program()},
        {"shipped", 2, Program()},  // completed against the macro folder the last run left
        {(m_root / "jobs" / "job").string(), 5, Program()},
        {"MINE.MAC", 1, User()},
    };
    for (const Case& c : cases) {
        // The last case goes back to the user's folder, given with two trailing slashes, which
        // must be gone after the run. It also finds mine.mac although the name is asked for in
        // capitals.
        if (c.name == "MINE.MAC")
            GetAllPaths()->macroFolder = User() + "//";
        // A case whose macro did not run reads 0 here, not the value an earlier case left.
        macSetNumericVar("WHERE", 0);
        EXPECT_EQ(Run(c.name), 0) << c.name;
        EXPECT_EQ(Number("WHERE"), c.where) << c.name;
        EXPECT_EQ(GetAllPaths()->macroFolder, c.folder) << c.name;
    }
    // The file name is kept without its folder, in the letters of the last call.
    EXPECT_EQ(GetAllPaths()->macroFile, "MINE.MAC");

    EXPECT_EQ(Run("missing"), -1);
    EXPECT_EQ(Reports().back(), "Can't find macro file " + User() + "/missing.MAC");
}

// The extension decides the kind in any letter case: .mac gives 1 and .mbf gives 2. Another
// extension is replaced, so a.txt becomes a.MAC, and a missing one is added. The dot in the folder
// name jobs.v2 must not be taken for the start of an extension.
TEST_F(TextMacroTest, MacroKindsByExtension) {
    struct Case {
        const char* name;
        int kind;
        const char* completed;
    } cases[] = {
        {"a.mac", 1, "a.mac"}, {"A.MBF", 2, "A.MBF"},   {"a", 1, "a.MAC"},
        {"a.txt", 1, "a.MAC"}, {".\\a", 1, ".\\a.MAC"}, {"jobs.v2/a", 1, "jobs.v2/a.MAC"},
        {"a.Mbf", 2, "a.Mbf"},
    };
    for (const Case& c : cases) {
        // A copy, because macFindMacroFile completes the name in place.
        std::string name = c.name;
        EXPECT_EQ(macFindMacroFile(name), c.kind) << c.name;
        EXPECT_EQ(name, c.completed) << c.name;
    }
}

TEST_F(TextMacroTest, FileNewerComparesLastWriteTimes) {
    const std::string older = Write(User(), "older.mac", "");
    const std::string newer = Write(User(), "newer.mbf", "");
    // The times are set by hand, since two files written one right after the other may carry the
    // same time.
    const auto now = fs::file_time_type::clock::now();
    fs::last_write_time(older, now - std::chrono::hours(1));
    fs::last_write_time(newer, now);
    const std::string missing = User() + "/missing.mbf";
    struct Case {
        std::string first;
        std::string second;
        bool newer;
    } cases[] = {
        {newer, older, true},
        {older, newer, false},
        {older, missing, true},
        {missing, older, false},
        {missing, missing + "x", true},
        {older, User() + "/OLDER.MAC", false},  // the same name in another case
    };
    for (const Case& c : cases)
        EXPECT_EQ(cadIsFileNewer(c.first.c_str(), c.second.c_str()), c.newer) << c.first << " / " << c.second;
}

TEST_F(TextMacroTest, ExecAsksForTheFileAndStepModeAsksBeforeEachLine) {
    const std::string path = Write(User(), "steps.mac", "N=1\nN=2\nN=3\nN=4\n");
    EXPECT_EQ(Commands().ExecuteCommandLine(("EXEC " + path).c_str()), 0);
    EXPECT_EQ(Number("N"), 4);
    // With the path on the command line no file dialog comes up.
    EXPECT_TRUE(uiModalRecords().empty());

    // Stepping from line 2: yes at line 2, no at line 3 stops the macro.
    AnsweringUser user;
    user.answers = {true, false};
    Prompts().SetUserPrompts(&user);
    EXPECT_EQ(Commands().ExecuteCommandLine(("EXECSTEP 2 " + path).c_str()), 0);
    // The user object is local to this test, so the prompts must let go of it before it is
    // destroyed.
    Prompts().SetUserPrompts(nullptr);
    EXPECT_EQ(Number("N"), 2);
    const std::vector<std::string> questions = {"Macro LINE     2: N=2 : continue?",
                                                "Macro LINE     3: N=3 : continue?"};
    EXPECT_EQ(user.questions, questions);
    // Stepping ends with the run; left on, it would make the next macro ask before its lines too.
    EXPECT_FALSE(cadMacroState().SingleStep);

    // A cancelled file question runs nothing.
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(cadRunMacroCommand(Engine(), false), -1);
}

// The same verb stands in the macro twice, first with "!" and then without. Only the second use
// may leave a report, and N reaching 2 shows that neither box ended the macro.
TEST_F(TextMacroTest, AMessageBoxOfAMacroLineIsAnsweredByTheExclamationMark) {
    // A verb whose command is not built shows a message box.
    std::set<std::string> live;
    // The verb is looked up, not named, so the test goes on working as more verbs are built. It
    // takes the first name in the verb table that is not among the live ones.
    for (const tLiveVerb& verb : cadLiveVerbs())
        live.insert(verb.name);
    std::string unbuilt;
    for (int i = 0; i < tVerbTable::Instance().Count() && unbuilt.empty(); ++i)
        if (live.count(tVerbTable::NameOf(i)) == 0)
            unbuilt = tVerbTable::NameOf(i);
    if (unbuilt.empty())
        GTEST_SKIP() << "every verb is built";
    cadSetCurrentEngine(&Engine());
    Write(User(), "quiet.mac", unbuilt + " !\nN=1\n" + unbuilt + "\nN=2\n");
    EXPECT_EQ(Run("quiet"), 0);
    EXPECT_EQ(Number("N"), 2);
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports()[0], "The command " + unbuilt + " is not available yet");
}

// With the prompt held, the command leaves a single blank in place of the host's standard prompt.
TEST_F(TextMacroTest, TheCommandShowsTheStandardPromptAgainUnlessItIsHeld) {
    struct Host : tCommandHost {
        const char* StandardPrompt() override { return "Command:"; }
    } host;
    Commands().SetHost(&host);
    AnsweringUser user;
    Prompts().SetUserPrompts(&user);
    const std::string path = Write(User(), "prompt.mac", "N=1\n");
    tMacroState& state = cadMacroState();
    for (bool held : {false, true}) {
        cadLibrary().holdHelpText = held;
        // The path is typed ahead, so the command takes it as the answer to its file question. It
        // is set again for each pass because the pass before used it.
        ASSERT_TRUE(state.SetTypedAhead(path.c_str()));
        state.TextActive = 1;
        EXPECT_EQ(cadRunMacroCommand(Engine(), false), 0);
        EXPECT_EQ(user.prompt, held ? " " : "Command:");
    }
    // The library settings and the macro state are shared by all tests in the process, and user
    // and host are locals, so all of them are put back here.
    cadLibrary().holdHelpText = false;
    state.TextActive = 0;
    Prompts().SetUserPrompts(nullptr);
    Commands().SetHost(nullptr);
}

// Exactly one update is expected: the box is refreshed once at the end of the run, also when END
// closes it, and not after each line.
TEST_F(TextMacroTest, TheEndRefreshesTheWindowsLayerBox) {
    struct Host : tCommandHost {
        void UpdateLayerCombo() override { ++updates; }
        int updates = 0;
    } host;
    Commands().SetHost(&host);
    Write(User(), "layers.mac", "N=1\nEND\n");
    EXPECT_EQ(Run("layers"), 0);
    Commands().SetHost(nullptr);
    EXPECT_EQ(host.updates, 1);
}

TEST_F(TextMacroTest, EscapeOrTheAbortFlagStopsAfterTheLine) {
    Write(User(), "abort.mac", "N=1\nN=2\n");
    // The abort flag at 2 (Escape during a redraw) ends the macro after a line.
    cadAbortFlag = 2;
    EXPECT_EQ(Run("abort"), 0);
    EXPECT_EQ(Number("N"), 1);
    // The flag is global and would cut short the macros of later tests.
    cadAbortFlag = 0;
}

// A user macro that does not exist is a normal case for this call: it gives -1 and shows no box,
// while cadRunMacro reports a missing file. The second call finds the file written in between.
TEST_F(TextMacroTest, TheUsersLinetypeMacroRunsWhenTheUserFolderHasOne) {
    // An assertion, since the next lines call through this pointer.
    ASSERT_NE(cadLibrary().runUserMacro, nullptr);
    EXPECT_EQ(cadLibrary().runUserMacro(Engine(), "LINETYPE"), -1);
    EXPECT_TRUE(Reports().empty());
    Write(User(), "LINETYPE.MAC", "STYLES=12\n");
    EXPECT_EQ(cadLibrary().runUserMacro(Engine(), "LINETYPE"), 0);
    EXPECT_EQ(Number("STYLES"), 12);
}

}  // namespace
