// The splash: shown centred at 400 x 400, deaf to close requests until start-up
// ends it, and ended once only; a splash that cannot be made ends quietly.

#include "shell/splash_wnd.h"

#include "shell_fixture.h"

namespace {

CWnd* NoWindow() {
    return nullptr;
}

}  // namespace

TEST_F(ShellTest, TheSplashStaysUntilStartUpEndsIt) {
    CSplashThread* holder = nullptr;
    ASSERT_TRUE(StartSplash(holder, &CVLSplashWnd::kRuntimeClass));
    ASSERT_NE(holder, nullptr);
    ASSERT_TRUE(holder->Created());
    CSplashWnd* splash = holder->SplashWindow();
    RECT placed{};
    splash->GetClientRect(&placed);
    EXPECT_EQ(placed.right - placed.left, 400);
    EXPECT_EQ(placed.bottom - placed.top, 400);
    EXPECT_TRUE(splash->IsWindowVisible());
    splash->SendMessage(WM_CLOSE);
    PeekAndPump();
    EXPECT_NE(splash->m_hWnd, nullptr);  // the user cannot close it
    EXPECT_TRUE(EndSplash(holder, &Frame()));
    EXPECT_EQ(holder, nullptr);
    EXPECT_FALSE(EndSplash(holder, nullptr));
}

TEST_F(ShellTest, ASplashThatCannotBeMadeEndsQuietly) {
    const CRuntimeClass none{"CNone", &NoWindow};
    CSplashThread* holder = nullptr;
    ASSERT_TRUE(StartSplash(holder, &none));
    ASSERT_NE(holder, nullptr);
    EXPECT_FALSE(holder->Created());
    EXPECT_EQ(holder->SplashWindow(), nullptr);
    EXPECT_TRUE(EndSplash(holder, &Frame()));
    EXPECT_EQ(holder, nullptr);
}
