/*
 * Checks how the engine treats a typed command line. A word of the command table runs its handler,
 * and other words are passed on to the CAD window with their arguments. A leading "#" makes the
 * line immediate: it runs even while the frame is busy and does not end the running CAD function.
 * The tests see the result through the host's prompts, the last line the CAD window got, the
 * message boxes and the recorded input calls. CommandOrigin is shared state that goes back to
 * kOriginMenu after a command and is kept when nothing ran.
 */
#include "engine_fixture.h"

namespace {
// This prompt is the sign that the table's handler ran, and not the CAD window.
constexpr const char* kSewerPrintAnswer = "The command SEWERPRINT is not available yet";
}

TEST_F(EngineTest, ATableWordRunsItsHandlerInAnyLetterCaseWithOrWithoutArguments) {
    // Blanks before the word are skipped, and a blank or a comma ends it.
    for (const char* line : {"SEWERPRINT", "sewerprint", "SewerPrint 10,20", "  sewerPRINT,1"}) {
        m_host.prompts.clear();
        m_engine.ExecuteLine(line, m_window.get());
        EXPECT_EQ(m_host.prompts, std::vector<std::string>{kSewerPrintAnswer}) << line;
    }
    // Execute answers 1 when a table word ran. The tests below get -1 for a word passed to the CAD
    // window and for a command that was not run.
    EXPECT_EQ(m_engine.Execute("sewerPrint", "1 2", false, m_window.get()), 1);
    EXPECT_EQ(LastCadLine(), kNothingReached);
}

// No letter case is folded here, unlike in ExecuteLine and Execute, so a direct caller must give
// the word in capitals. Null simply means that the table lacks the word.
TEST_F(EngineTest, FindVerbLooksUpTheWordAsGiven) {
    EXPECT_NE(m_engine.FindVerb("QUIT"), nullptr);
    EXPECT_EQ(m_engine.FindVerb("quit"), nullptr);
    EXPECT_EQ(m_engine.FindVerb("LINE"), nullptr);
}

TEST_F(EngineTest, AWordOutsideTheTableReachesTheCadWindowWithItsArguments) {
    // The separator after the word becomes one blank, while commas inside the arguments stay:
    // "NOSUCHWORD,10,20" arrives as "NOSUCHWORD 10,20". The word keeps its letter case and its
    // "#".
    struct Case {
        const char* line;
        const char* reached;
    } cases[] = {
        {"NOSUCHWORD,10,20", "NOSUCHWORD 10,20"},
        {"NOSUCHWORD", "NOSUCHWORD"},
        {"  NoSuchWord   10 20", "NoSuchWord 10 20"},
        {"#NoSuchWord 5", "#NoSuchWord 5"},
        {"#", "#"},
    };
    for (const Case& c : cases) {
        m_engine.ExecuteLine(c.line, m_window.get());
        EXPECT_EQ(LastCadLine(), c.reached) << c.line;
    }
    EXPECT_EQ(m_engine.Execute("NOSUCHWORD", "", false, m_window.get()), -1);
    EXPECT_TRUE(m_host.prompts.empty());
}

TEST_F(EngineTest, APlainLineEndsTheRunningCadFunctionAnImmediateOneLeavesIt) {
    m_window->FunctionHook(RecordingInputFunction);
    // The immediate line has to come first, because the plain one below ends the function that
    // both are tried on.
    m_engine.ExecuteLine("#NOSUCHWORD", m_window.get());
    EXPECT_FALSE(Called(kCodeEnd));
    EXPECT_TRUE(m_window->GetFunctionActive());

    m_engine.ExecuteLine("NOSUCHWORD", m_window.get());
    EXPECT_TRUE(Called(kCodeEnd));
    EXPECT_FALSE(m_window->GetFunctionActive());
}

TEST_F(EngineTest, ATableWordLeavesTheRunningCadFunctionAlone) {
    m_window->FunctionHook(RecordingInputFunction);
    // Even without "#" a table word does not end the function; only a plain line passed to the CAD
    // window does.
    m_engine.ExecuteLine("WINDOWNEW", m_window.get());
    EXPECT_TRUE(m_window->GetFunctionActive());
    EXPECT_EQ(LastCadLine(), kNothingReached);
}

TEST_F(EngineTest, TheCadWindowRunsAPassedWordWithTheOriginAndTheOriginIsThenReset) {
    m_window->FunctionHook(RecordingInputFunction);
    // The origin has to be set before the line runs, as the CAD window hands it to the suspended
    // function as the point source.
    CommandOrigin = kOriginToolbarInView;
    // A built CAD verb written with "#" suspends the running function while it runs.
    m_engine.ExecuteLine("#SHOWTOOLBAR", m_window.get());
    ASSERT_TRUE(Called(kCodeSuspend));
    for (const tInputCall& call : InputCalls()) {
        if (call.code != kCodeSuspend)
            continue;
        EXPECT_EQ(call.pointSource, kOriginToolbarInView);
    }
    EXPECT_EQ(CommandOrigin, kOriginMenu);

    CommandOrigin = kOriginAccelerator;
    m_engine.ExecuteLine("WINDOWNEW", m_window.get());
    EXPECT_EQ(CommandOrigin, kOriginMenu);
}

TEST_F(EngineTest, WhileTheFrameIsBusyOnlyImmediateLinesRun) {
    // Plain lines are dropped without a prompt or a message, whether or not the table has the
    // word, and the origin stays as it was set.
    m_busy = 1;
    CommandOrigin = kOriginToolbarElsewhere;
    m_engine.ExecuteLine("SEWERPRINT", m_window.get());
    m_engine.ExecuteLine("NOSUCHWORD 1", m_window.get());
    EXPECT_EQ(m_engine.Execute("SEWERPRINT", "", false, m_window.get()), -1);
    EXPECT_TRUE(m_host.prompts.empty());
    EXPECT_EQ(LastCadLine(), kNothingReached);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(CommandOrigin, kOriginToolbarElsewhere);

    // The same words with "#" get through, and running one puts the origin back to the menu.
    m_engine.ExecuteLine("#sewerprint 1", m_window.get());
    EXPECT_EQ(m_host.prompts, std::vector<std::string>{kSewerPrintAnswer});
    EXPECT_EQ(CommandOrigin, kOriginMenu);
    m_engine.ExecuteLine("#NOSUCHWORD 1", m_window.get());
    EXPECT_EQ(LastCadLine(), "#NOSUCHWORD 1");
}

TEST_F(EngineTest, WithoutAWindowNothingRunsAndTheOriginIsKept) {
    CommandOrigin = kOriginAccelerator;
    // Without a window even a table word is not run, and no message is shown.
    EXPECT_EQ(m_engine.Execute("SEWERPRINT", "", true, nullptr), -1);
    EXPECT_EQ(m_engine.Execute("NOSUCHWORD", "", false, nullptr), -1);
    EXPECT_TRUE(m_host.prompts.empty());
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(CommandOrigin, kOriginAccelerator);
}

TEST_F(EngineTest, ALineWithoutAWordDoesNothing) {
    CommandOrigin = kOriginAccelerator;
    // Blanks and tabs alone leave no word to look up, so the origin is not reset either.
    for (const char* line : {"", "   ", " \t "})
        m_engine.ExecuteLine(line, m_window.get());
    EXPECT_TRUE(m_host.prompts.empty());
    EXPECT_EQ(LastCadLine(), kNothingReached);
    EXPECT_EQ(CommandOrigin, kOriginAccelerator);
}

TEST_F(EngineTest, AnImmediateWordForAWindowThatIsGoneIsReportedWithItsHash) {
    std::unique_ptr<CCadWindow> gone = NewWindow();
    // The object is still there and the pointer is not null; only its window has gone. This
    // differs from the test with no window at all, which stays silent and keeps the origin.
    gone->DestroyWindow();
    m_engine.ExecuteLine("#NoSuchWord 3", gone.get());
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Unable to find function '#NoSuchWord'"});
    EXPECT_EQ(LastCadLine(), kNothingReached);
    EXPECT_EQ(CommandOrigin, kOriginMenu);
}

TEST_F(EngineTest, APlainLineForAWindowThatIsGoneGoesToTheCurrentCadWindow) {
    std::unique_ptr<CCadWindow> gone = NewWindow();
    gone->DestroyWindow();
    // This makes the fallback window known: the plain line is sent there and ends the function
    // running in it, whereas an immediate line is reported instead.
    cadSetCurrentView(m_window.get());
    m_window->FunctionHook(RecordingInputFunction);
    m_engine.ExecuteLine("NOSUCHWORD 3", gone.get());
    EXPECT_EQ(LastCadLine(), "NOSUCHWORD 3");
    EXPECT_TRUE(Called(kCodeEnd));
}

TEST_F(EngineTest, QuitClosesTheMainFrame) {
    CMDIFrameWnd main;
    main.CreateEx(0, nullptr, "Terravane", WS_OVERLAPPEDWINDOW, RECT{0, 0, 300, 200}, nullptr, 0);
    // The engine finds the frame to close through the host, so it must be set before the line
    // runs.
    m_host.m_frame = &main;
    m_engine.ExecuteLine("quit", m_window.get());
    // The frame has already gone when ExecuteLine returns.
    EXPECT_FALSE(main.IsWindow());
    EXPECT_EQ(LastCadLine(), kNothingReached);
}
