// Turning and panning the 3D view with the mouse: the settings records
// change, the dialog hears of each step and the frame follows.
#include <gtest/gtest.h>

#include "view_wnd_fixture.h"

namespace {

void ViewNavigationDrag(CWnd& view, UINT down, UINT up, CPoint from, CPoint to) {
    view.SendMessage(down, 0, MAKELPARAM(from.x, from.y));
    view.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(to.x, to.y));
    view.SendMessage(up, 0, MAKELPARAM(to.x, to.y));
}

}  // namespace

TEST_F(ViewWndTest, LeftDragOfHalfTheWidthTurnsHalfWayRound) {
    SetParameters(0, 0, 0, 100, 100, 10);
    m_viewParams.rotation = 200;
    m_viewParams.inclination = 30;
    ASSERT_TRUE(CreateView());
    const int before = m_host.navigations;
    ViewNavigationDrag(*m_view, WM_LBUTTONDOWN, WM_LBUTTONUP, {10, 50}, {10 + kWidth / 2, 50});
    EXPECT_EQ(m_viewParams.rotation, 20);  // 380 wraps
    EXPECT_EQ(m_viewParams.inclination, 30);
    EXPECT_EQ(m_host.navigations, before + 1);
    // Down the whole height tilts to straight down and stops there.
    ViewNavigationDrag(*m_view, WM_LBUTTONDOWN, WM_LBUTTONUP, {10, 0}, {10, kHeight});
    EXPECT_EQ(m_viewParams.inclination, 90);
    // Once released, moving the mouse turns nothing.
    m_view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(100, 100));
    EXPECT_EQ(m_viewParams.rotation, 20);
    EXPECT_EQ(m_host.navigations, before + 2);
}

TEST_F(ViewWndTest, RightDragAcrossTheWidthPansToTheLimit) {
    SetParameters(0, 0, 0, 100, 100, 10);
    m_viewParams.eyeX = 0.5;
    ASSERT_TRUE(CreateView());
    ViewNavigationDrag(*m_view, WM_RBUTTONDOWN, WM_RBUTTONUP, {0, 60}, {kWidth, 60 - kHeight / 4});
    EXPECT_DOUBLE_EQ(m_viewParams.eyeX, 1);
    EXPECT_DOUBLE_EQ(m_viewParams.eyeY, 0.25);
    EXPECT_EQ(m_viewParams.rotation, 0);
}

TEST_F(ViewWndTest, TurnWaitsWhilePanIsHeld) {
    SetParameters(0, 0, 0, 100, 100, 10);
    ASSERT_TRUE(CreateView());
    m_view->SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(10, 10));
    m_view->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(10, 10));
    m_view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(10 + kWidth / 4, 10));
    EXPECT_EQ(m_viewParams.rotation, 0);
    EXPECT_DOUBLE_EQ(m_viewParams.eyeX, 0.25);
    // The left button was never a drag: its release ends nothing.
    m_view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    m_view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(10 + kWidth / 2, 10));
    EXPECT_DOUBLE_EQ(m_viewParams.eyeX, 0.5);
    m_view->SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(10, 10));
}

TEST_F(ViewWndTest, MouseDragSettingOffLeavesTheViewStill) {
    coreSetDefaultInt("3DView", "MouseDrag", 0);
    SetParameters(0, 0, 0, 100, 100, 10);
    ASSERT_TRUE(CreateView());
    const int before = m_host.navigations;
    ViewNavigationDrag(*m_view, WM_LBUTTONDOWN, WM_LBUTTONUP, {10, 50}, {10 + kWidth / 2, 80});
    ViewNavigationDrag(*m_view, WM_RBUTTONDOWN, WM_RBUTTONUP, {10, 50}, {10 + kWidth / 2, 80});
    EXPECT_EQ(m_viewParams.rotation, 0);
    EXPECT_DOUBLE_EQ(m_viewParams.eyeX, 0);
    EXPECT_EQ(m_host.navigations, before);
}

TEST_F(ViewWndTest, TurnOfMoreThanOnceRoundInOneMoveStaysWithinTheCircle) {
    SetParameters(0, 0, 0, 100, 100, 10);
    // The captured mouse may leave the window: one move can span more than its width.
    const struct {
        int rotation, dx, expected;
    } cases[] = {
        {300, kWidth * 3 / 2, 120},  // 840
        {10, -kWidth * 3 / 2, 190},  // -530
        {0, -1, 358},                // -2.25 truncates to -2
        {0, 1, 2},                   // 2.25 truncates to 2
        {100, kWidth * 5 / 2, 280},  // 1000
    };
    ASSERT_TRUE(CreateView());
    for (const auto& c : cases) {
        m_viewParams.rotation = c.rotation;
        ViewNavigationDrag(*m_view, WM_LBUTTONDOWN, WM_LBUTTONUP, {kWidth / 2, 50}, {kWidth / 2 + c.dx, 50});
        EXPECT_EQ(m_viewParams.rotation, c.expected) << c.rotation << " + " << c.dx;
    }
}
