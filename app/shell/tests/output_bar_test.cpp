/*
 * Checks a docked bar that holds one report window for each tab and shows one of them at a time.
 * The fixture docks the bar at the bottom of a real frame, and the tests then change the tab by a
 * window's Setup, by WM_OUTPUT_SHOW or by a mouse click. After each route they compare the bar's
 * current tab with the string of visible windows, since the two must agree. The last test resizes
 * the bar and measures how the tab strip and the report window share its client area.
 */
#include "shell/output_bar.h"

#include <gtest/gtest.h>

#include <string>

#include "output/output_wnd.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/user_input.h"
#include "platform/ui/win_app.h"

namespace {

class OutputBarTest : public ::testing::Test {
protected:
    // The order matters: the frame must allow docking before the bar is docked in it, and
    // RecalcLayout must run before a test relies on positions. The final pump delivers the
    // messages this left waiting.
    void SetUp() override {
        ASSERT_TRUE(m_frame.CreateEx(0, nullptr, "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                     RECT{0, 0, 800, 600}, nullptr, 0));
        m_frame.EnableDocking(CBRS_ALIGN_ANY);
        ASSERT_TRUE(m_bar.Create("Output", &m_frame, CSize(400, 80), TRUE, 0xE822,
                                 WS_CHILD | WS_VISIBLE | CBRS_BOTTOM));
        m_bar.EnableDocking(CBRS_ALIGN_ANY);
        m_frame.DockControlBar(&m_bar, AFX_IDW_DOCKBAR_BOTTOM);
        m_frame.RecalcLayout();
        PeekAndPump();
    }

    // Which report windows are shown, as a string of 0 and 1.
    std::string Shown() const {
        // Position i stands for window i, so "01000" means that window 1 alone is visible.
        std::string shown;
        for (int i = 0; i < kOutputWindowCount; ++i) {
            shown += m_bar.GetOutputWnd(i)->IsWindowVisible() ? '1' : '0';
        }
        return shown;
    }

    // The tab's rectangle is in the tab control's coordinates, but uiClick is given the bar. The
    // point therefore goes through screen coordinates into those of the bar.
    POINT TabCentre(int tab) {
        RECT r;
        EXPECT_TRUE(m_bar.GetTabCtrl().GetItemRect(tab, &r));
        POINT centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        m_bar.GetTabCtrl().ClientToScreen(&centre);
        m_bar.ScreenToClient(&centre);
        return centre;
    }

    // Declared before the bar, so it is destroyed after it: members are destroyed in reverse
    // order.
    CMDIFrameWnd m_frame;
    COutputBar m_bar;
};

TEST_F(OutputBarTest, HoldsFiveReportWindowsBehindNamedTabs) {
    const char* tabs[] = {"DTM/Vazuv", "Sewer", "Storm", "Water", "Map"};
    const char* names[] = {"Output", "Sewer Output", "Storm Output", "Water Output", "Map Output"};
    for (int i = 0; i < kOutputWindowCount; ++i) {
        char text[64] = {};
        TCITEM item;
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        ASSERT_TRUE(m_bar.GetTabCtrl().GetItem(i, &item));
        EXPECT_STREQ(text, tabs[i]);
        // A window's own name differs from the text on its tab, as with "Output" behind
        // "DTM/Vazuv", so the two lists cannot be merged.
        EXPECT_EQ(m_bar.GetOutputWnd(i)->GetName(), names[i]);
        EXPECT_EQ(m_bar.GetOutputWnd(i)->GetId(), i);
        EXPECT_EQ(m_bar.GetOutputWnd(i)->GetDlgCtrlID(), static_cast<int>(AFX_IDW_PANE_FIRST));
    }
    EXPECT_EQ(Shown(), "10000");
    EXPECT_EQ(m_bar.GetCurrentTab(), 0);
    std::string title;
    m_bar.GetWindowText(title);
    EXPECT_EQ(title, "Output Window");
}

TEST_F(OutputBarTest, SewerOutputBringsItsTabAndWindowForward) {
    // Setup tells the bar before it asks for the destinations (cancelled here).
    m_bar.GetOutputWnd(1)->Setup(TRUE);
    EXPECT_EQ(m_bar.GetCurrentTab(), 1);
    EXPECT_EQ(m_bar.GetTabCtrl().GetCurSel(), 1);
    EXPECT_EQ(Shown(), "01000");
    // Again for the same window, and for a window the bar does not have: nothing changes.
    EXPECT_EQ(m_bar.SendMessage(WM_OUTPUT_SHOW, 1), 1);
    EXPECT_EQ(m_bar.SendMessage(WM_OUTPUT_SHOW, 7), 1);
    EXPECT_EQ(Shown(), "01000");
    EXPECT_EQ(m_bar.GetCurrentTab(), 1);
}

TEST_F(OutputBarTest, ClickingATabShowsItsWindowAndTheCurrentTabChangesNothing) {
    uiClick(&m_bar, TabCentre(2));
    EXPECT_EQ(m_bar.GetCurrentTab(), 2);
    EXPECT_EQ(Shown(), "00100");
    uiClick(&m_bar, TabCentre(2));
    EXPECT_EQ(m_bar.GetCurrentTab(), 2);
    EXPECT_EQ(Shown(), "00100");
}

TEST_F(OutputBarTest, ResizingKeepsTheTabStripThirtyPixelsHighAtTheBottom) {
    // The second size is barely higher than the strip, which tests that the strip keeps its height
    // and the report window gives way. With a client area 45 high and a strip of 30, the report
    // window gets 0 to 15.
    for (const SIZE size : {SIZE{500, 200}, SIZE{300, 45}}) {
        m_bar.MoveWindow(0, 0, size.cx, size.cy);
        PeekAndPump();
        RECT client;
        m_bar.GetClientRect(&client);
        RECT tabs;
        m_bar.GetTabCtrl().GetWindowRect(&tabs);
        m_bar.ScreenToClient(&tabs);
        EXPECT_EQ(tabs.bottom - tabs.top, kOutputTabHeight);
        EXPECT_EQ(tabs.bottom, client.bottom);
        EXPECT_EQ(tabs.right - tabs.left, client.right);
        // Window 0 is measured because it is the one shown after set-up.
        RECT report;
        m_bar.GetOutputWnd(0)->GetWindowRect(&report);
        m_bar.ScreenToClient(&report);
        EXPECT_EQ(report.top, 0);
        EXPECT_EQ(report.bottom, client.bottom - kOutputTabHeight);
    }
}

}  // namespace
