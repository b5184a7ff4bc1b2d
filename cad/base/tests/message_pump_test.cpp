/*
 * Checks how commands and messages reach a window, using a real one that records what arrives.
 * Sending calls the window at once and returns its answer, whereas posting leaves the message in
 * the thread's queue until a pump dispatches it. cadPumpInput is also throttled by a clock that
 * the tests move by hand, so the interval is checked without waiting. The last test makes sure
 * that pumping does not swallow a quit request.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "cad/base/cad_library.h"
#include "cad/base/cad_log.h"
#include "cad/base/command_messages.h"
#include "cad/base/fake_tick_source.h"
#include "cad/base/message_pump.h"
#include "platform/ui/win_app.h"
#include "platform/ui/wnd.h"

namespace {

// Records the commands and prompt-area messages that reach it.
class Recorder : public CWnd {
public:
    struct Seen {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    std::vector<Seen> seen;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Other messages, such as those sent while the window is created, are not recorded, so the
        // tests can rely on exact counts.
        if (message == WM_COMMAND || (message >= kCadPromptMessage && message <= kCadWaitCursorMessage))
            seen.push_back({message, wParam, lParam});
        // A distinctive result lets a test see that the window's own answer travels back through
        // cadSendCommand.
        if (message == WM_COMMAND)
            return 77;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class MessagePump : public ::testing::Test {
public:
    void SetUp() override {
        // A fatal failure here keeps the test body from running without a window.
        ASSERT_TRUE(window.Create(nullptr, "Recorder", WS_POPUP, RECT{0, 0, 50, 50}, nullptr, 0));
    }
    void TearDown() override {
        cadSetModelessDialogFilter(nullptr);
        window.DestroyWindow();
    }
    // Far from any earlier pump, so the first one of each test runs.
    tFakeTickSource clock;
    Recorder window;
};

TEST_F(MessagePump, SentCommandsArriveAtOnceWithNotificationAndId) {
    EXPECT_EQ(cadSendCommand(window.m_hWnd, 1201, 3, 42), 77);
    ASSERT_EQ(window.seen.size(), 1u);
    EXPECT_EQ(window.seen[0].message, WM_COMMAND);
    // The notification goes in the high word and the id in the low word: 3 * 65536 + 1201 =
    // 197809.
    EXPECT_EQ(window.seen[0].wParam, static_cast<WPARAM>(3 * 65536 + 1201));
    EXPECT_EQ(window.seen[0].lParam, 42);
    EXPECT_EQ(cadSendCommand(nullptr, 1201, 0, 0), 0);
}

TEST_F(MessagePump, PostedCommandsArriveWhenMessagesArePumped) {
    // The largest id and notification fill all 32 bits. The unsigned comparison below fails if
    // they are sign-extended into a 64-bit WPARAM.
    EXPECT_TRUE(cadPostCommand(window.m_hWnd, 0xFFFF, 0xFFFF, -1));
    EXPECT_TRUE(window.seen.empty());
    cadPumpAllMessages();
    ASSERT_EQ(window.seen.size(), 1u);
    EXPECT_EQ(window.seen[0].wParam, static_cast<WPARAM>(0xFFFFFFFFu));
    EXPECT_EQ(window.seen[0].lParam, -1);
    EXPECT_FALSE(cadPostCommand(nullptr, 1, 0, 0));
}

TEST_F(MessagePump, InputIsPumpedAtMostOnceEvery30Milliseconds) {
    window.PostMessage(kCadPromptMessage, 1, 0);
    EXPECT_TRUE(cadPumpInput());
    ASSERT_EQ(window.seen.size(), 1u);

    window.PostMessage(kCadPromptMessage, 2, 0);
    // At 29 milliseconds the pump is skipped but still returns true, and the message stays queued.
    // One millisecond more reaches the interval and delivers it.
    clock.Now() += 29;
    EXPECT_TRUE(cadPumpInput());
    EXPECT_EQ(window.seen.size(), 1u);

    clock.Now() += 1;
    EXPECT_TRUE(cadPumpInput());
    ASSERT_EQ(window.seen.size(), 2u);
    EXPECT_EQ(window.seen[1].wParam, 2u);
}

TEST_F(MessagePump, TheIntervalHoldsAcrossTheCounterWrapping) {
    // This is 16 before the 32-bit counter wraps, so 5 is 16 + 5 = 21 milliseconds later and 14 is
    // 30. The elapsed time has to be an unsigned difference; comparing the raw counts would go
    // wrong at the wrap.
    clock.Now() = 0xFFFFFFF0u;
    cadPumpInput();
    window.PostMessage(kCadPromptMessage, 1, 0);
    clock.Now() = 5;  // 21 milliseconds later
    cadPumpInput();
    EXPECT_TRUE(window.seen.empty());
    clock.Now() = 14;  // 30 milliseconds later
    cadPumpInput();
    EXPECT_EQ(window.seen.size(), 1u);
}

// A print's abort check pumps for no time at all and must still see the Cancel waiting.
TEST_F(MessagePump, PumpingForAGivenTimeDispatchesWhatWaitsEvenForNoTime) {
    for (const int milliseconds : {0, 20}) {
        window.seen.clear();
        // The duration doubles as the payload, which ties the message seen to this round of the
        // loop.
        window.PostMessage(kCadPromptMessage, static_cast<WPARAM>(milliseconds), 0);
        cadPumpMessages(milliseconds);
        ASSERT_EQ(window.seen.size(), 1u) << milliseconds;
        EXPECT_EQ(window.seen[0].wParam, static_cast<WPARAM>(milliseconds));
    }
}

TEST_F(MessagePump, AQuitRequestIsLeftForTheMainLoop) {
    window.PostMessage(kCadPromptMessage, 0, 0);
    PostQuitMessage(3);
    cadPumpAllMessages();
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 3u);
    // The request must be there exactly once, with its exit code intact; a second one would show
    // up here.
    EXPECT_FALSE(PeekMessage(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));
}

}  // namespace
