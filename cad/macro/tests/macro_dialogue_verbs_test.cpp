// The dialogue verbs run from typed-ahead answers on an engine with an empty
// drawing: the user's side answered by a recording prompt set or by queued
// dialog answers, the host frame a real window that notes what reaches it.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "cad/base/cad_library.h"
#include "cad/base/key_polling.h"
#include "cad/base/message_boxes.h"
#include "cad/input/cursor.h"
#include "cad/input/tangent_snaps.h"
#include "cad/macro/macro_dialogue_verbs.h"
#include "cad/macro/macro_run_error.h"
#include "cad/store/record_types.h"
#include "macro_fixture.h"
#include "platform/ui/wnd.h"

namespace {

// The user's side: notes each question with its proposed answer and answers
// from a script (none left: the proposal stands).
class RecordingUser : public tDefaultPrompts {
public:
    struct Question {
        std::string prompt;
        std::string proposed;
        bool macroOff;  // neither a compiled macro nor typed-ahead text was live
        bool breakOff;  // the user's break was suspended
    };
    std::vector<Question> questions;
    std::deque<std::string> answers;
    int stringResult = 0;
    int menuAnswer = 1;
    std::vector<std::string> shownPrompts;

    int AskString(const char* prompt, std::string& text, int) override {
        Note(prompt, text);
        if (!answers.empty()) {
            text = answers.front();
            answers.pop_front();
        }
        return stringResult;
    }
    int AskMenu(const char* items) override {
        Note(items, "");
        return menuAnswer;
    }
    void SetPrompt(const char* text) override { shownPrompts.push_back(text); }
    void SetHelpText(const char* text) override { helpTexts.push_back(text); }
    std::vector<std::string> helpTexts;

private:
    void Note(const char* prompt, const std::string& proposed) {
        const tMacroState& state = cadMacroState();
        questions.push_back(
            {prompt, proposed, state.CompiledRunning == 0 && state.TextActive == 0, cadBreakSuspended()});
    }
};

// A cancelled step, as a window would report it.
class CountingHost : public tCommandHost {
public:
    int cancels = 0;
    bool CancelInput() override {
        ++cancels;
        return true;
    }
};

class DialogueVerbTest : public MacroTest {
public:
    void SetUp() override {
        MacroTest::SetUp();
        cadMacroState().EnterTextMacro("test.mac");
        Prompts().SetUserPrompts(&user);
    }
    void TearDown() override {
        Prompts().SetUserPrompts(nullptr);
        Commands().SetHost(nullptr);
        macRunPosition() = tMacroRunPosition();
        MacroTest::TearDown();
    }

    int Run(const char* verb, const char* words) { return Commands().InvokeVerb(verb, words, false); }
    static double Number(const char* name) {
        double value = -999;
        return macGetNumericVar(name, value) == 0 ? value : -999;
    }
    static std::string Text(const char* name) {
        std::string value;
        macGetStringVar(name, value);
        return value;
    }
    tCursor Cursor() { return tCursor(Engine().GetPrototype(kRecCursor)); }

    RecordingUser user;
};

TEST_F(DialogueVerbTest, MessShowsItsTextAsWrittenUnlessTheMacroAnswersIt) {
    Prompts().SetUserPrompts(nullptr);
    uiQueueAnswer(IDOK);
    EXPECT_EQ(0, Run("MESS", "\"100%d done %s\""));
    ASSERT_EQ(1u, uiModalRecords().size());
    EXPECT_EQ("Information", uiModalRecords()[0].caption);
    EXPECT_EQ("100%d done %s", uiModalRecords()[0].text);

    uiClearAnswers();
    EXPECT_EQ(0, Run("MESS", "hello !"));
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(DialogueVerbTest, WaitIsCutAtFiveMinutesAndSkippedForNothing) {
    struct Case {
        double seconds;
        int milliseconds;
    } cases[] = {{500, 300000}, {300, 300000}, {0.5, 500}, {0, 0}, {-3, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(c.milliseconds, macWaitMilliseconds(c.seconds)) << c.seconds;
}

TEST_F(DialogueVerbTest, WaitAndPauseKeepTheMacroForTheirTime) {
    using Clock = std::chrono::steady_clock;
    auto elapsed = [&](const char* verb, const char* words) {
        const auto start = Clock::now();
        EXPECT_EQ(0, Run(verb, words));
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    };
    EXPECT_GE(elapsed("WAIT", "0.2"), 200);
    EXPECT_LT(elapsed("WAIT", "-1"), 100);
    EXPECT_GE(elapsed("PAUSE", "150"), 150);
    EXPECT_LT(elapsed("PAUSE", "0"), 100);
}

int gBeeps = 0;
BOOL CountBeep(UINT) {
    ++gBeeps;
    return TRUE;
}

TEST_F(DialogueVerbTest, BeepSoundsOnceWhateverItsNumbers) {
    BOOL (*before)(UINT) = cadBeepSound;
    cadBeepSound = &CountBeep;
    gBeeps = 0;
    EXPECT_EQ(0, Run("BEEP", "440 1000"));
    cadBeepSound = before;
    EXPECT_EQ(1, gBeeps);
}

TEST_F(DialogueVerbTest, SetCurMovesTheCursorToAWorldPoint) {
    EXPECT_EQ(0, Run("SETCUR", "120.5 -40"));
    double x = 120.5, y = -40;
    Engine().WorldToDrawing(x, y);
    EXPECT_DOUBLE_EQ(x, Cursor().X());
    EXPECT_DOUBLE_EQ(y, Cursor().Y());
}

TEST_F(DialogueVerbTest, CurModeSetsTheSnapLetterAndReturnsTheLastOne) {
    struct Case {
        const char* answer;
        int lineMode;
        int pick;
        char letter;
        const char* warning;
    } cases[] = {
        {"j", 0, 0, 'J', nullptr},
        {"Gx", 0, 0, 'G', nullptr},
        {"p", 0, 0, 'F', "Perp Snap only valid while drawing lines"},
        {"p", 1, 0, 'F', "Perp Snap only valid when specifying the second point of a line"},
        {"p", 1, 1, 'P', nullptr},
        {"t", 0, 0, 'F', "Tan Snap only valid when drawing lines and circles"},
        {"t", 1, 0, 'F', "Tan Snap only valid when specifying the second point of a line"},
        {"t", 1, 1, 'T', nullptr},
    };
    for (const Case& c : cases) {
        uiClearAnswers();
        Cursor().SetSnapLetter('A');
        cadSnapState().lineMode = c.lineMode;
        cadSnapState().pickIndex = c.pick;
        EXPECT_EQ('A', Run("CURMODE", c.answer)) << c.answer;
        EXPECT_EQ(c.letter, Cursor().SnapLetter()) << c.answer;
        const std::vector<std::string> warned = Shown("MessageBox");
        EXPECT_EQ(c.warning != nullptr ? std::vector<std::string>{c.warning} : std::vector<std::string>{},
                  warned)
            << c.answer << c.lineMode << c.pick;
    }
    cadSnapState().Reset();
}

TEST_F(DialogueVerbTest, PromptAndHelpTextsReachTheUsersSide) {
    EXPECT_EQ(0, Run("SETPROMPT", "\"Pick the corner, then press Done\""));
    EXPECT_EQ(0, Run("SETHELP", "\"Corners are snapped\""));
    EXPECT_NE(user.shownPrompts.end(), std::find(user.shownPrompts.begin(), user.shownPrompts.end(),
                                                 "Pick the corner, then press Done"));
    EXPECT_EQ(std::vector<std::string>{"Corners are snapped"}, user.helpTexts);
}

TEST_F(DialogueVerbTest, SetMacVarStoresTextOrNumberByTheName) {
    EXPECT_EQ(0, Run("SETMACVAR", "COUNT 12.5"));
    EXPECT_EQ(0, Run("SETMACVAR", "NAME$ \"two words\""));
    EXPECT_EQ(0, Run("SETMACVAR", "OTHER abc"));
    EXPECT_DOUBLE_EQ(12.5, Number("COUNT"));
    EXPECT_EQ("two words", Text("NAME$"));
    EXPECT_DOUBLE_EQ(0, Number("OTHER"));
}

// ENTER offers the variables' values and stores the answer's fields.
TEST_F(DialogueVerbTest, EnterOffersTheValuesAndStoresTheAnswer) {
    macSetNumericVar("W", 2.5);
    macSetNumericVar("H", 4);
    user.answers = {"7 8.25"};
    EXPECT_EQ(2, Run("ENTER", "\"Width and height\" W H"));
    ASSERT_EQ(1u, user.questions.size());
    EXPECT_EQ("Width and height", user.questions[0].prompt);
    EXPECT_EQ("2.5 4", user.questions[0].proposed);
    EXPECT_TRUE(user.questions[0].macroOff);
    EXPECT_DOUBLE_EQ(7, Number("W"));
    EXPECT_DOUBLE_EQ(8.25, Number("H"));
}

TEST_F(DialogueVerbTest, EnterGivesALoneTextVariableTheWholeAnswer) {
    macSetStringVar("N$", "ab c");
    macSetStringVar("P$", "Your name");
    user.answers = {"x, y z"};
    EXPECT_EQ(1, Run("ENTER", "P$ N$"));
    ASSERT_EQ(1u, user.questions.size());
    EXPECT_EQ("Your name", user.questions[0].prompt);
    EXPECT_EQ("ab c", user.questions[0].proposed);
    EXPECT_EQ("x, y z", Text("N$"));
}

TEST_F(DialogueVerbTest, EnterQuotesTextsAmongSeveralAndEmptiesThoseWithoutAField) {
    macSetStringVar("A$", "p q");
    macSetNumericVar("B", 1);
    macSetNumericVar("C", 9);
    user.answers = {"\"r, s\" 5"};
    EXPECT_EQ(3, Run("ENTER", "\"Values\" A$ B C"));
    EXPECT_EQ("\"p q\" 1 9", user.questions.at(0).proposed);
    EXPECT_EQ("r, s", Text("A$"));
    EXPECT_DOUBLE_EQ(5, Number("B"));
    EXPECT_DOUBLE_EQ(0, Number("C"));
}

TEST_F(DialogueVerbTest, EnterCancelledMarksTheCommandAndStillAssigns) {
    CountingHost host;
    Commands().SetHost(&host);
    macSetNumericVar("W", 3);
    user.stringResult = 1;
    // Run inside a waiting command, so that dispatch itself cancels nothing.
    EXPECT_EQ(1, Commands().InvokeVerb("ENTER", "\"Width\" W", true));
    EXPECT_EQ(1, host.cancels);
    EXPECT_DOUBLE_EQ(3, Number("W"));  // the proposal came back
}

TEST_F(DialogueVerbTest, EnterAndCurDoNothingWithoutTypedAheadText) {
    EXPECT_EQ(0, Run("ENTER", ""));
    EXPECT_EQ(-1, Run("CUR", ""));
    EXPECT_TRUE(user.questions.empty());
}

TEST_F(DialogueVerbTest, CurStoresTheUsersPointInWorldUnits) {
    struct Case {
        const char* words;
        bool stored;
        bool result;
    } cases[] = {
        {"\"Pick\" PX", false, false}, {"\"Pick\" PX PY", true, false}, {"\"Pick\",PX,PY,\tR", true, true}};
    for (const Case& c : cases) {
        macSetNumericVar("PX", -1);
        macSetNumericVar("PY", -1);
        macSetNumericVar("R", -1);
        user.questions.clear();
        user.answers = {"30 45"};
        EXPECT_EQ(0, Run("CUR", c.words)) << c.words;
        ASSERT_EQ(1u, user.questions.size());
        EXPECT_EQ("Pick", user.questions[0].prompt);
        EXPECT_TRUE(user.questions[0].macroOff);
        double x = 30, y = 45;
        Engine().DrawingToWorld(x, y);
        EXPECT_DOUBLE_EQ(c.stored ? x : -1, Number("PX")) << c.words;
        EXPECT_DOUBLE_EQ(c.stored ? y : -1, Number("PY")) << c.words;
        EXPECT_DOUBLE_EQ(c.result ? 0 : -1, Number("R")) << c.words;
    }
}

TEST_F(DialogueVerbTest, TopMenuOffersItsFirstTextAndStoresTheChoice) {
    macSetStringVar("M$", "Red,Green,Blue");
    user.menuAnswer = 3;
    EXPECT_EQ(3, Run("TOPMENU", "CHOICE M$ \"ignored\" \"also\" \"and this\""));
    ASSERT_EQ(1u, user.questions.size());
    EXPECT_EQ("Red,Green,Blue", user.questions[0].prompt);
    EXPECT_TRUE(user.questions[0].macroOff);
    EXPECT_TRUE(user.questions[0].breakOff);
    EXPECT_FALSE(cadBreakSuspended());
    EXPECT_DOUBLE_EQ(3, Number("CHOICE"));
}

TEST_F(DialogueVerbTest, SideMenuOffersTheItemsJoinedAndReadsTheNumber) {
    user.answers = {"2"};
    EXPECT_EQ(2, Run("SIDEMENU", "PICK \"Layers\" \"unused\" \"A,B\" \"C\""));
    ASSERT_EQ(1u, user.questions.size());
    EXPECT_EQ("Sidemenu:Layers", user.questions[0].prompt);
    EXPECT_EQ("A,B,C", user.questions[0].proposed);
    EXPECT_TRUE(user.questions[0].breakOff);
    EXPECT_DOUBLE_EQ(2, Number("PICK"));
}

TEST_F(DialogueVerbTest, SideMenuTakesSixItemTextsAndStopsJoiningAtTheWidth) {
    const std::string item(30, 'x');
    const std::string words = "PICK T U " + item + " \"" + item + "," + item + "\" " + item;
    user.answers = {"1"};
    EXPECT_EQ(1, Run("SIDEMENU", words.c_str()));
    EXPECT_EQ(item + "," + item + "," + item, user.questions.at(0).proposed);

    user.questions.clear();
    user.answers = {""};
    EXPECT_EQ(0, Run("SIDEMENU", "PICK T U a b c d e f g"));
    EXPECT_EQ("a,b,c,d,e,f", user.questions.at(0).proposed);
}

class FileMenuTest : public DialogueVerbTest {
public:
    void SetUp() override {
        DialogueVerbTest::SetUp();
        m_dir = std::filesystem::temp_directory_path() / ("filemenu_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override {
        std::filesystem::remove_all(m_dir);
        DialogueVerbTest::TearDown();
    }
    std::filesystem::path m_dir;
};

TEST_F(FileMenuTest, ChosenFileGoesToTheVariableAndCancelStoresTheMarker) {
    const std::string chosen = (m_dir / "levels.txt").string();
    { std::ofstream(chosen) << "1\n"; }
    macSetStringVar("F$", "start.txt");
    const std::string words = "\"Open levels\" \"" + m_dir.string() + "\" TXT 1 F$";
    uiQueueAnswer(IDOK, chosen);
    EXPECT_EQ(0, Run("FILEMENU", words.c_str()));
    EXPECT_EQ(chosen, Text("F$"));
    ASSERT_EQ(1u, Shown("FileDialog").size());
    EXPECT_EQ("Open levels", uiModalRecords().back().caption);

    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(-1, Run("FILEMENU", words.c_str()));
    EXPECT_EQ("<CANCEL>", Text("F$"));
}

TEST_F(FileMenuTest, SaveDialogTakesANewName) {
    const std::string chosen = (m_dir / "new.dat").string();
    const std::string words = "\"Save as\" \"" + m_dir.string() + "\" dat 0 OUT$";
    uiQueueAnswer(IDOK, chosen);
    EXPECT_EQ(0, Run("FILEMENU", words.c_str()));
    EXPECT_EQ(chosen, Text("OUT$"));
}

// A frame that notes the messages of the library and the name sent with them.
class HostFrame : public CWnd {
public:
    struct Seen {
        UINT message;
        std::string name;
        WPARAM wParam;
        LPARAM lParam;
    };
    std::vector<Seen> seen;
    HostFrame() { Create(nullptr, "Host", WS_OVERLAPPEDWINDOW, RECT{0, 0, 300, 200}, nullptr, 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message >= WM_USER && message < 0xC000) {
            const bool named = message == WM_USER + 21 || message == WM_USER + 23;
            seen.push_back(
                {message, named ? reinterpret_cast<const char*>(wParam) : std::string(), wParam, lParam});
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class HostFrameTest : public DialogueVerbTest {
public:
    void SetUp() override {
        DialogueVerbTest::SetUp();
        frame = std::make_unique<HostFrame>();
        cadLibrary().frame = frame.get();
    }
    void TearDown() override {
        cadLibrary().frame = nullptr;
        cadLibrary().waitCount = 0;
        cadLibrary().progressActive = cadLibrary().holdHelpText = false;
        frame.reset();
        DialogueVerbTest::TearDown();
    }
    std::unique_ptr<HostFrame> frame;
};

TEST_F(HostFrameTest, WindowVerbsSendTheirMessagesToTheFrame) {
    struct Case {
        const char* verb;
        const char* words;
        UINT message;
        const char* name;
    } cases[] = {{"WINDOWCLOSE", "\"Drawing 2\"", WM_USER + 21, "Drawing 2"},
                 {"WINDOWACTIVATE", "Plan", WM_USER + 23, "Plan"},
                 {"WINDOWCLOSEALL", "", WM_USER + 22, ""},
                 {"TOOLBARPOPUP", "", WM_USER + 40, ""}};
    for (const Case& c : cases) {
        frame->seen.clear();
        EXPECT_EQ(0, Run(c.verb, c.words));
        ASSERT_EQ(1u, frame->seen.size()) << c.verb;
        EXPECT_EQ(c.message, frame->seen[0].message) << c.verb;
        EXPECT_EQ(c.name, frame->seen[0].name) << c.verb;
        EXPECT_EQ(0, frame->seen[0].lParam) << c.verb;
        if (*c.name == '\0') {
            EXPECT_EQ(0u, frame->seen[0].wParam) << c.verb;
        }
    }
}

TEST_F(HostFrameTest, ShowWindowShowsHidesAndMinimisesTheFrame) {
    EXPECT_EQ(0, Run("SHOWWINDOW", "5"));
    EXPECT_TRUE(frame->IsWindowVisible());
    EXPECT_EQ(0, Run("SHOWWINDOW", "6"));
    EXPECT_TRUE(frame->IsIconic());
    EXPECT_EQ(0, Run("SHOWWINDOW", "9"));
    EXPECT_FALSE(frame->IsIconic());
    EXPECT_EQ(0, Run("SHOWWINDOW", "0"));
    EXPECT_FALSE(frame->IsWindowVisible());
}

TEST_F(HostFrameTest, WaitCursorRequestsAreCounted) {
    EXPECT_EQ(0, Run("SETWAITCURSOR", "1"));
    EXPECT_EQ(0, Run("SETWAITCURSOR", "1"));
    EXPECT_EQ(2, cadLibrary().waitCount);
    EXPECT_EQ(0, Run("SETWAITCURSOR", "0"));
    EXPECT_EQ(1, cadLibrary().waitCount);
}

TEST_F(HostFrameTest, MacroDumpShowsAndRemovesTheProgressAndReturnsTheLastFlag) {
    constexpr UINT kProgressOnOff = WM_USER + 103;
    EXPECT_EQ(0, Run("SETMACRODUMP", "1"));
    EXPECT_TRUE(macRunPosition().dump);
    ASSERT_FALSE(frame->seen.empty());
    EXPECT_EQ(kProgressOnOff, frame->seen[0].message);
    EXPECT_EQ(1u, frame->seen[0].wParam);
    EXPECT_STREQ("Loading Macro Dump File...", reinterpret_cast<const char*>(frame->seen[0].lParam));

    frame->seen.clear();
    EXPECT_EQ(1, Run("SETMACRODUMP", "0"));
    EXPECT_FALSE(macRunPosition().dump);
    ASSERT_FALSE(frame->seen.empty());
    EXPECT_EQ(kProgressOnOff, frame->seen[0].message);
    EXPECT_EQ(0u, frame->seen[0].wParam);
}

}  // namespace
