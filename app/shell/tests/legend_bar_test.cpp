/*
 * Docks a legend bar at the left of a real MDI frame, moves it to a new size and checks that the
 * shortcut bar inside it covers the whole client area. Pending messages are pumped after docking
 * and after the move, before anything is measured.
 */
#include "shell/legend_bar.h"

#include <gtest/gtest.h>

#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/win_app.h"

TEST(LegendBar, ItsShortcutBarFillsTheBarAsItIsSized) {
    CMDIFrameWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, nullptr, "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 800, 600},
                               nullptr, 0));
    frame.EnableDocking(CBRS_ALIGN_ANY);
    CLegendBar bar;
    ASSERT_TRUE(bar.Create("Legend", &frame, CSize(80, 400), TRUE, 0xE823,
                           WS_CHILD | WS_VISIBLE | CBRS_LEFT | CBRS_RIGHT));
    bar.EnableDocking(CBRS_ALIGN_ANY);
    frame.DockControlBar(&bar, AFX_IDW_DOCKBAR_LEFT);
    frame.RecalcLayout();
    PeekAndPump();
    COXShortcutBar& shortcuts = bar.GetShortcutBar();
    ASSERT_NE(shortcuts.m_hWnd, nullptr);
    EXPECT_EQ(shortcuts.GetBarStyle(), 0x1303u);
    EXPECT_EQ(shortcuts.GetDlgCtrlID(), 0xFFFF);
    EXPECT_TRUE(shortcuts.IsWindowVisible());
    bar.MoveWindow(0, 0, 150, 320);
    PeekAndPump();
    RECT client;
    bar.GetClientRect(&client);
    RECT filled;
    shortcuts.GetWindowRect(&filled);
    // GetWindowRect answers in screen coordinates, so the rectangle is brought into the bar's
    // client coordinates before its edges are compared.
    bar.ScreenToClient(&filled);
    EXPECT_EQ(filled.left, 0);
    EXPECT_EQ(filled.top, 0);
    EXPECT_EQ(filled.right, client.right);
    EXPECT_EQ(filled.bottom, client.bottom);
}
