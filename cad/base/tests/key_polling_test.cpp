// Pauses that keep windows alive, and the key presses long work looks at.

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "cad/base/cad_library.h"
#include "cad/base/key_polling.h"
#include "platform/ui/win_app.h"
#include "platform/ui/wnd.h"

namespace {

class KeyWindow : public CWnd {
public:
    std::vector<UINT> keys;
    int posted = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_KEYDOWN)
            keys.push_back(static_cast<UINT>(wParam));
        if (message == WM_USER + 9)
            ++posted;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class KeyPolling : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(
            window.Create(nullptr, "keys", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 80, 60}, nullptr, 0));
        PeekAndPump();
    }
    void TearDown() override {
        // Nothing typed here may reach the next test.
        MSG msg;
        while (PeekMessage(&msg, nullptr, WM_KEYDOWN, WM_KEYUP, PM_REMOVE)) {
        }
        cadSetBreakSuspended(false);
        window.DestroyWindow();
    }
    void Press(UINT key) { ASSERT_TRUE(PostMessage(window.m_hWnd, WM_KEYDOWN, key, 0)); }
    KeyWindow window;
};

TEST_F(KeyPolling, PendingKeysStayQueuedUntilPolled) {
    EXPECT_EQ(cadKeyPending(), 0);
    EXPECT_EQ(cadEscapePending(), 0);
    Press('A');
    EXPECT_EQ(cadKeyPending(), 1);
    EXPECT_EQ(cadEscapePending(), 0);
    // Another key is handed on to its window, not taken as a break.
    EXPECT_EQ(cadPollEscape(), 0);
    EXPECT_EQ(window.keys, std::vector<UINT>{'A'});
    EXPECT_EQ(cadKeyPending(), 0);

    Press(VK_ESCAPE);
    EXPECT_EQ(cadEscapePending(), 1);
    EXPECT_EQ(cadEscapePending(), 1);
    EXPECT_EQ(cadPollEscape(), 1);
    EXPECT_EQ(cadKeyPending(), 0);
    EXPECT_EQ(window.keys, std::vector<UINT>{'A'});
}

TEST_F(KeyPolling, SuspendedBreaksLeaveEscapeQueued) {
    Press(VK_ESCAPE);
    cadSetBreakSuspended(true);
    EXPECT_EQ(cadPollEscape(), 0);
    EXPECT_EQ(cadEscapePending(), 1);
    cadSetBreakSuspended(false);
    EXPECT_EQ(cadPollEscape(), 1);
}

TEST_F(KeyPolling, DelayWaitsWhileWindowsStayResponsive) {
    window.PostMessage(WM_USER + 9);
    const auto start = std::chrono::steady_clock::now();
    cadDelay(50);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(500));
    EXPECT_LT(waited, std::chrono::milliseconds(3000));
    EXPECT_EQ(window.posted, 1);
    const auto now = std::chrono::steady_clock::now();
    cadDelay(-5);
    EXPECT_LT(std::chrono::steady_clock::now() - now, std::chrono::milliseconds(100));
}

}  // namespace

namespace {

class QuitFrame : public CWnd {
public:
    WPARAM quitCode = 0;
    bool quit = false;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_QUIT) {
            quit = true;
            quitCode = wParam;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

TEST(QuitApplication, PostsTheQuitAndTellsTheFrame) {
    QuitFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "frame", WS_POPUP, RECT{0, 0, 20, 20}, nullptr, 0));
    CWnd* kept = cadLibrary().frame;
    cadLibrary().frame = &frame;
    cadQuitApplication();
    cadLibrary().frame = kept;
    EXPECT_TRUE(frame.quit);
    EXPECT_EQ(static_cast<int>(frame.quitCode), -1);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(static_cast<int>(msg.wParam), -1);
}

}  // namespace
