/*
 * Docks a prompt bar at the top of a main frame and checks its field, tool tip, font, colours and
 * fixed height. The fixture builds and docks the bar before each test, setting its font ahead of
 * the layout. Messages are pumped after the layout and after the move, so the checks see the
 * settled windows.
 */
#include "shell/prompt_bar.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/tool_tip_ctrl.h"
#include "platform/ui/win_app.h"
#include "platform/ui/window_font.h"

namespace {

class PromptBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_frame.CreateEx(0, nullptr, "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                     RECT{0, 0, 800, 600}, nullptr, 0));
        m_frame.EnableDocking(CBRS_ALIGN_ANY);
        ASSERT_TRUE(m_bar.Create(&m_frame, &PromptTemplate(), CBRS_TOP | CBRS_SIZE_FIXED, 20));
        m_bar.EnableDocking(CBRS_ALIGN_TOP);
        m_frame.DockControlBar(&m_bar);
        m_bar.SetupFont();
        m_frame.RecalcLayout();
        PeekAndPump();
    }

    CMDIFrameWnd m_frame;
    CPromptBar m_bar;
};

TEST_F(PromptBarTest, HoldsThePromptFieldAndItsToolTip) {
    ASSERT_NE(m_bar.GetDlgItem(kPromptFieldId), nullptr);
    // The field asks the bar for its colours.
    EXPECT_EQ(m_bar.GetDlgItem(kPromptFieldId)->GetParent(), &m_bar);
    ASSERT_NE(m_bar.GetToolTip(), nullptr);
    EXPECT_EQ(m_bar.GetToolTip()->GetToolText(&m_bar), kPromptBarTip);
    EXPECT_TRUE(m_bar.GetToolTip()->IsActive());
}

TEST_F(PromptBarTest, ThePromptFieldShowsTheBarsNormalSwissFont) {
    LOGFONT shown{};
    ASSERT_TRUE(GetWindowFont(m_bar.GetDlgItem(kPromptFieldId), shown));
    const LOGFONT& font = m_bar.GetPromptFont().Description();
    EXPECT_EQ(font.lfWeight, FW_NORMAL);
    // The high four bits hold the font family and the low ones the pitch, so the mask leaves the
    // pitch free.
    EXPECT_EQ(font.lfPitchAndFamily & 0xF0, FF_SWISS);
    EXPECT_EQ(font.lfHeight, HIWORD(static_cast<DWORD>(GetDialogBaseUnits())));
    EXPECT_EQ(std::abs(shown.lfHeight), std::abs(font.lfHeight));
}

TEST_F(PromptBarTest, ThePromptFieldIsDrawnOnYellowOverLightGrey) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    // A new DC starts as OPAQUE; switching it first means the OPAQUE found below was set by
    // OnCtlColor.
    dc.SetBkMode(TRANSPARENT);
    const HBRUSH brush = m_bar.OnCtlColor(&dc, m_bar.GetDlgItem(kPromptFieldId), CTLCOLOR_STATIC);
    ASSERT_NE(brush, nullptr);
    EXPECT_EQ(brush->Description().lbColor, RGB(192, 192, 192));
    // A COLORREF is 0x00BBGGRR, so this is red 255, green 255, blue 0.
    EXPECT_EQ(dc.GetBkColor(), 0x00FFFFu);
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
}

TEST_F(PromptBarTest, DraggingAnEdgeWithoutChangingTheWidthKeepsTheHeight) {
    RECT before;
    m_bar.GetWindowRect(&before);
    RECT place = before;
    // MoveWindow places a child in its parent's client coordinates, while GetWindowRect gives
    // screen ones.
    m_bar.GetParent()->ScreenToClient(&place);
    // Asks for 40 pixels more height at an unchanged width.
    m_bar.MoveWindow(place.left, place.top, place.right - place.left, place.bottom - place.top + 40);
    PeekAndPump();
    RECT after;
    m_bar.GetWindowRect(&after);
    EXPECT_EQ(after.bottom - after.top, before.bottom - before.top);
    EXPECT_EQ(after.right - after.left, before.right - before.left);
}

}  // namespace
