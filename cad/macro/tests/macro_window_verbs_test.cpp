// Waiting for a registered message, and the programs a macro starts: real
// programs in a temporary folder, started without a shell.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "cad/base/all_paths.h"
#include "cad/base/cad_library.h"
#include "core/ini_list.h"
#include "macro_fixture.h"
#include "platform/ui/win_app.h"
#include "platform/ui/wnd.h"
#include "platform/win/programs.h"
#include "test_paths.h"

namespace {

namespace fs = std::filesystem;

// The prompts shown while a verb runs.
class PromptLog : public tDefaultPrompts {
public:
    // Oldest first, so a test can tell the waiting prompt from the one restored after it.
    std::vector<std::string> shown;
    void SetPrompt(const char* text) override { shown.push_back(text); }
};

// A real window that notes the messages it handles, to show that the wait still dispatches what is
// not meant for it.
class Probe : public CWnd {
public:
    std::vector<UINT> seen;
    Probe() { Create(nullptr, "Probe", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 200, 100}, nullptr, 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Lower numbers are the system's own messages, such as those sent while the window is
        // created, and would clutter the list.
        if (message >= WM_USER)
            seen.push_back(message);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class WaitForMessageTest : public MacroTest {
public:
    void SetUp() override {
        MacroTest::SetUp();
        // Set after the base fixture is ready and removed before it is torn down, so the engine
        // does not keep a pointer to the log beyond the log's life.
        Prompts().SetUserPrompts(&prompts);
    }
    void TearDown() override {
        Prompts().SetUserPrompts(nullptr);
        // The frame may point to a window local to the test body, which is gone by now, so it is
        // cleared before the rest is taken down.
        cadLibrary().frame = nullptr;
        cadLibrary().prompt.clear();
        MacroTest::TearDown();
    }
    // The wait's result; a wait that nothing ends is ended by quitting after
    // five seconds, so that a fault fails the test instead of hanging it.
    int Wait(const char* name) {
        std::mutex mutex;
        std::condition_variable ended;
        bool done = false;
        std::thread watchdog([&] {
            std::unique_lock lock(mutex);
            // The condition is tested before sleeping and after each wake. A wait that ends early,
            // or a stray wake-up, therefore does not post the quit message or return too soon.
            if (!ended.wait_for(lock, std::chrono::seconds(5), [&] { return done; }))
                PostQuitMessage(99);
        });
        const int result = Commands().InvokeVerb("WAITFORMESSAGE", name, true);
        {
            // Setting the flag under the lock keeps it from falling between the watchdog's test
            // and its sleep, where the notification would be lost.
            std::lock_guard lock(mutex);
            done = true;
        }
        ended.notify_one();
        // The thread uses the local variables by reference, so it must end before this function
        // returns.
        watchdog.join();
        return result;
    }
    PromptLog prompts;
};

TEST_F(WaitForMessageTest, RegisteredMessageResumesAndOtherMessagesAreHandled) {
    Probe probe;
    cadLibrary().frame = &probe;
    cadLibrary().prompt = "Pick a point";
    // Both messages are queued before the wait begins, the window's own first, so it has to be
    // handled on the way to the one that resumes.
    probe.PostMessage(WM_USER + 5);
    PostThreadMessage(GetCurrentThreadId(), RegisterWindowMessage("SurveyImported"), 0, 0);
    EXPECT_EQ(0, Wait("SurveyImported"));
    EXPECT_EQ(std::vector<UINT>{WM_USER + 5}, probe.seen);
    // The window's prompt is shown again afterwards.
    ASSERT_GE(prompts.shown.size(), 2u);
    EXPECT_EQ("Paused...Waiting for resume message", prompts.shown[0]);
    EXPECT_EQ("Pick a point", prompts.shown[1]);
}

TEST_F(WaitForMessageTest, EscapeEndsTheWaitWithOne) {
    Probe probe;
    // A message of another name does not end it.
    PostThreadMessage(GetCurrentThreadId(), RegisterWindowMessage("SomethingElse"), 0, 0);
    // Sent to an ordinary window of the thread, as no frame is set here.
    PostMessage(probe.m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(1, Wait("SurveyImported"));
}

TEST_F(WaitForMessageTest, QuittingEndsTheWaitAndStillEndsTheProgram) {
    // The quit is already pending when the wait starts. The wait must give up with -1 and leave a
    // quit for the outer message loop.
    PostQuitMessage(0);
    EXPECT_EQ(-1, Wait("SurveyImported"));
    MSG msg;
    // Removing the message also keeps the quit from ending a wait in a later test.
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(static_cast<UINT>(WM_QUIT), msg.message);
}

class ProgramStartTest : public MacroTest {
public:
    void SetUp() override {
        MacroTest::SetUp();
        // The process number keeps test programs running at the same time out of each other's
        // folders.
        m_root = fs::temp_directory_path() / ("macro_programs_" + std::to_string(::getpid()));
        fs::create_directories(m_root / "out");
        UseTestPaths(m_root, (m_root / "program").string());
        cadMacroState().EnterTextMacro("test.mac");
    }
    void TearDown() override {
        cadForgetAllPaths();
        fs::remove_all(m_root);
        MacroTest::TearDown();
    }
    int Run(const char* verb, const std::string& words) {
        return Commands().InvokeVerb(verb, words.c_str(), false);
    }
    // True once the file exists (the program runs on its own).
    static bool Appears(const fs::path& file) {
        // Polls up to 200 times, 10 ms apart, so a program has about two seconds to create its
        // file.
        for (int i = 0; i < 200 && !fs::exists(file); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return fs::exists(file);
    }
    std::string Out(const char* name) const { return (m_root / "out" / name).string(); }
    fs::path m_root;
};

TEST_F(ProgramStartTest, Shell32StartsTheProgramWithItsWordsAndNoShell) {
    // The quoted part is one word for the verb and holds the program with its arguments. A shell
    // would replace $(id) and end the command at the semicolon; started directly, touch gets the
    // characters as they are and makes a file of that name.
    const std::string words = "\"/usr/bin/touch " + Out("made") + " " + Out("$(id);b") + "\" 5";
    // By the Windows convention for starting programs, results up to 31 are errors.
    EXPECT_GT(Run("SHELL32", words), 31);
    EXPECT_TRUE(Appears(Out("made")));
    EXPECT_TRUE(Appears(Out("$(id);b")));
    EXPECT_FALSE(fs::exists(Out("b")));
}

TEST_F(ProgramStartTest, Shell32CompletesABareProgramNameInTheUserFolder) {
    const fs::path program = fs::path(GetAllPaths()->userFolder) / "mark";
    // A copy of touch under a name the system does not have, so only the user folder can supply
    // it.
    fs::copy_file("/usr/bin/touch", program);
    fs::permissions(program, fs::perms::owner_all);
    EXPECT_GT(Run("SHELL32", "\"mark " + Out("byname") + "\" 1"), 31);
    EXPECT_TRUE(Appears(Out("byname")));
    EXPECT_GT(Run("SHELL32", "\".\\mark " + Out("dot") + "\" 1"), 31);
    EXPECT_TRUE(Appears(Out("dot")));
    // touch is no program of the user folder.
    EXPECT_EQ(static_cast<int>(kProgramNotFound), Run("SHELL32", "\"touch " + Out("nothing") + "\" 1"));
    EXPECT_EQ(static_cast<int>(kProgramNotFound), Run("SHELL32", "\"\" 1"));
}

TEST_F(ProgramStartTest, EdMacroOpensTheMacroInTheSetEditor) {
    AllPaths* paths = GetAllPaths();
    paths->macroFolder = (m_root / "out").string();
    // With touch as the editor, opening a macro creates its file. The file's name then proves that
    // folder, name and .MAC were joined and that the space did not split the argument.
    paths->Settings()->SetString("SETTINGS", "DefaultEditor", "/usr/bin/touch");
    EXPECT_EQ(0, Run("EDMACRO", "\"road plan\""));
    EXPECT_TRUE(Appears(Out("road plan.MAC")));
    // The macro is remembered as typed, without the extension.
    EXPECT_EQ("road plan", paths->macroFile);
}

TEST_F(ProgramStartTest, EdMacroCancelledStartsNothing) {
    GetAllPaths()->macroFolder = (m_root / "out").string();
    GetAllPaths()->macroFile = "last";
    uiQueueAnswer(IDCANCEL);
    // No name is given, so the verb asks with a file dialog, and the queued answer cancels it.
    EXPECT_EQ(-1, Run("EDMACRO", ""));
    ASSERT_EQ(1u, Shown("FileDialog").size());
    EXPECT_EQ("Select macro to edit", uiModalRecords().back().caption);
    // Cancelling must not replace the macro remembered from before.
    EXPECT_EQ("last", GetAllPaths()->macroFile);
}

}  // namespace
