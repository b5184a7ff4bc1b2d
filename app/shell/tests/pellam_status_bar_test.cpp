/*
 * Creates the status bar in a frame and checks its font and the path by which the CAD library
 * writes to it. The library knows the bar only by the window handle in its shared statusWindow, so
 * a test sets that handle before sending help text and reads the result back from the panes.
 */
#include "shell/pellam_status_bar.h"

#include <gtest/gtest.h>

#include <cstring>

#include "cad/base/cad_library.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/string_table.h"

namespace {

class PellamStatusBarTest : public ::testing::Test {
protected:
    // The indicator strings are registered first because SetIndicators looks them up by these ids.
    void SetUp() override {
        AfxRegisterString(0xE130, "XXXXXXXXXXXXXXXXXXXX");
        AfxRegisterString(0xE12D, "X123456789.000");
        AfxRegisterString(0xE12E, "Y123456789.000");
        ASSERT_TRUE(
            m_frame.CreateEx(0, nullptr, "Main", WS_OVERLAPPEDWINDOW, RECT{0, 0, 800, 500}, nullptr, 0));
        ASSERT_TRUE(m_bar.Create(&m_frame));
        const UINT ids[] = {ID_SEPARATOR, 0xE130, 0xE12D, 0xE12E};
        ASSERT_TRUE(m_bar.SetIndicators(ids, 4));
    }
    // The library outlives the fixture, so its handle is cleared before the bar's window goes.
    void TearDown() override { cadLibrary().statusWindow = nullptr; }

    CMDIFrameWnd m_frame;
    CPellamStatusBar m_bar;
};

TEST_F(PellamStatusBarTest, ShowsItsPanesInANormalArialFont) {
    const LOGFONT& font = m_bar.GetFont()->Description();
    EXPECT_STREQ(font.lfFaceName, "Arial");
    EXPECT_EQ(font.lfWeight, FW_NORMAL);
}

TEST_F(PellamStatusBarTest, TheCadLibraryWritesItsHelpTextThroughTheBarsWindow) {
    cadLibrary().statusWindow = m_bar.m_hWnd;
    cadSetHelpText("Select the first corner");
    EXPECT_EQ(m_bar.GetPaneText(0), "Select the first corner");
    // Help text belongs to pane 0 and must not spill into its neighbour.
    EXPECT_EQ(m_bar.GetPaneText(1), "");
}

}  // namespace
