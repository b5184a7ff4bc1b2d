// The user's break as long work sees it: key presses waiting in the queue.

#include <gtest/gtest.h>

#include "cad/base/key_polling.h"
#include "cad/input/cursor.h"
#include "macro_fixture.h"
#include "platform/ui/win_app.h"
#include "platform/ui/wnd.h"

namespace {

// Stands in for the program's main window and tells the break check whether a command loop is
// running.
class LoopHost : public tCommandHost {
public:
    bool loop = false;
    bool LoopFlag() override { return loop; }
};

// Key presses are posted to a real window, so that they wait in the message queue where the break
// check looks for them.
class UserBreakTest : public MacroTest {
protected:
    void SetUp() override {
        MacroTest::SetUp();
        ASSERT_TRUE(
            window.Create(nullptr, "keys", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 40, 40}, nullptr, 0));
        Commands().SetHost(&host);
    }
    void TearDown() override {
        Drain();
        cadPointInput().waiting = 0;
        cadSetBreakSuspended(false);
        Commands().SetHost(nullptr);
        window.DestroyWindow();
        MacroTest::TearDown();
    }
    void Press(UINT key) { ASSERT_TRUE(PostMessage(window.m_hWnd, WM_KEYDOWN, key, 0)); }
    // Takes the waiting key messages out of the queue and clears the abort flag. Both are needed,
    // as a break once found stays in the flag and would answer the next check.
    void Drain() {
        MSG msg;
        while (PeekMessage(&msg, nullptr, WM_KEYDOWN, WM_KEYUP, PM_REMOVE)) {
        }
        cadAbortFlag = 0;
    }
    CWnd window;
    LoopHost host;
};

// While a point is awaited, Escape gives 2 and another key 1. In a loop without point input even
// 'A' gives 2. With both set the rule for points wins, so 'B' gives 1, and with neither a key is
// no break at all.
TEST_F(UserBreakTest, KeyPressesBreakPointInputAndLoops) {
    struct Case {
        bool pointWaiting;
        bool loop;
        UINT key;
        int expected;
    } cases[] = {
        {true, false, VK_ESCAPE, 2},  {true, false, 'A', 1}, {false, true, 'A', 2},
        {false, false, VK_ESCAPE, 0}, {true, true, 'B', 1},
    };
    for (const Case& c : cases) {
        cadPointInput().waiting = c.pointWaiting ? 1 : 0;
        host.loop = c.loop;
        Press(c.key);
        EXPECT_EQ(Prompts().CheckUserBreak(), c.expected) << c.key << " " << c.pointWaiting << c.loop;
        // The check only looks at the key and leaves it in the queue, hence the Drain before the
        // next case.
        EXPECT_EQ(cadKeyPending(), 1);
        Drain();
    }
    EXPECT_EQ(Prompts().CheckUserBreak(), 0);
}

// The Escape pressed before the suspension is not lost: it gives 0 while breaks are suspended and
// 2 once they are allowed again.
TEST_F(UserBreakTest, SuspendedBreaksAreNotLookedFor) {
    cadPointInput().waiting = 1;
    Press(VK_ESCAPE);
    cadSetBreakSuspended(true);
    EXPECT_EQ(Prompts().CheckUserBreak(), 0);
    cadSetBreakSuspended(false);
    EXPECT_EQ(Prompts().CheckUserBreak(), 2);
    // The flag stays until it is cleared.
    Drain();
    // The queue is empty now, so the 1 can come only from the flag.
    cadAbortFlag = 1;
    EXPECT_EQ(Prompts().CheckUserBreak(), 1);
}

}  // namespace
