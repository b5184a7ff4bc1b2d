/*
 * Builds a main frame with a four-pane status bar and checks pane widths, position, texts and
 * fonts, both through the bar's own methods and through the messages a Windows status bar control
 * answers. The fixture registers the pane strings before it sets the indicators, because the pane
 * widths are measured against those strings. It then runs the event loop, so that the layout has
 * settled before a rectangle is read. The last test builds a frame and bar of its own, since it
 * needs an id that has no string.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/string_table.h"
#include "platform/ui/win_app.h"
#include "platform/ui/window_font.h"

namespace {

// The separator makes pane 0 the stretching message pane; the other ids name the strings
// registered in SetUp. Pane indexes in the tests follow this order.
constexpr UINT kIndicators[] = {ID_SEPARATOR, 0xE130, 0xE12D, 0xE12E};

int WidthOf(const RECT& r) {
    return r.right - r.left;
}

class StatusBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Twenty characters for pane 1 and fourteen each for panes 2 and 3, so that text length
        // sets pane 1 apart. SetIndicators reports an id without a string, so these come first.
        AfxRegisterString(0xE130, "XXXXXXXXXXXXXXXXXXXX");
        AfxRegisterString(0xE12D, "X123456789.000");
        AfxRegisterString(0xE12E, "Y123456789.000");
        ASSERT_TRUE(m_frame.CreateEx(0, nullptr, "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                     RECT{0, 0, 800, 500}, nullptr, 0));
        ASSERT_TRUE(m_bar.Create(&m_frame));
        ASSERT_TRUE(m_bar.SetIndicators(kIndicators, 4));
        QApplication::processEvents();
    }

    RECT Item(int index) const {
        RECT r;
        m_bar.GetItemRect(index, &r);
        return r;
    }

    // Declared before the bar, so that the bar is destroyed first, while its parent object still
    // exists.
    CMDIFrameWnd m_frame;
    CStatusBar m_bar;
};

TEST_F(StatusBarTest, PanesAreAsWideAsTheirStringsAndTheMessagePaneTakesTheRest) {
    EXPECT_EQ(m_bar.GetCount(), 4);
    EXPECT_EQ(m_bar.GetDlgCtrlID(), static_cast<int>(AFX_IDW_STATUS_BAR));
    // Twenty characters need more room than fourteen; the message pane is wider still.
    EXPECT_GT(WidthOf(Item(1)), WidthOf(Item(2)));
    EXPECT_GT(WidthOf(Item(0)), WidthOf(Item(1)));
    // The panes follow each other from left to right and end at the bar's right edge.
    RECT client;
    m_bar.GetClientRect(&client);
    for (int i = 1; i < 4; ++i) {
        // A rectangle's right edge is exclusive. If the pane before ends at 500, a left of 500
        // passes and 499, which would overlap by one pixel, fails.
        EXPECT_GT(Item(i).left, Item(i - 1).right - 1) << i;
    }
    EXPECT_LE(Item(3).right, client.right);
    // With a client width of 800 the last pane may end anywhere from 796 to 800.
    EXPECT_GE(Item(3).right, client.right - 4);
    UINT id = 0;
    UINT style = 0;
    int width = 0;
    m_bar.GetPaneInfo(0, id, style, width);
    EXPECT_EQ(id, ID_SEPARATOR);
    EXPECT_TRUE(style & SBPS_STRETCH);
    m_bar.GetPaneInfo(1, id, style, width);
    EXPECT_EQ(id, 0xE130u);
    // The width reported for a pane is six pixels less than its rectangle: a width of 100 goes
    // with a rectangle of 106.
    EXPECT_EQ(width + 6, WidthOf(Item(1)));
}

TEST_F(StatusBarTest, WideningTheFrameWidensOnlyTheMessagePane) {
    // Copied before the move, because Item reads the live layout at each call.
    const RECT before[] = {Item(0), Item(1), Item(2), Item(3)};
    m_frame.MoveWindow(0, 0, 1000, 500);
    QApplication::processEvents();
    EXPECT_GT(WidthOf(Item(0)), WidthOf(before[0]));
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(WidthOf(Item(i)), WidthOf(before[i])) << i;
    }
}

TEST_F(StatusBarTest, SitsAlongTheBottomOfTheMainWindow) {
    RECT bar;
    RECT frame;
    m_bar.GetWindowRect(&bar);
    m_frame.GetWindowRect(&frame);
    // Both rectangles are outer window rectangles in screen coordinates; the slack leaves room for
    // the frame's borders.
    EXPECT_GT(WidthOf(bar), WidthOf(frame) - 20);
    EXPECT_GE(bar.bottom, frame.bottom - 10);
    EXPECT_GT(bar.bottom - bar.top, 10);
    EXPECT_LT(bar.bottom - bar.top, 60);
}

TEST_F(StatusBarTest, AnswersTheControlsSetTextMessage) {
    // As a library writes it through the bar's window handle: pane 0 without borders, then pane 2.
    EXPECT_TRUE(
        ::SendMessage(m_bar.m_hWnd, SB_SETTEXT, 0 | SBT_NOBORDERS, reinterpret_cast<LPARAM>("Pick a point")));
    EXPECT_TRUE(::SendMessage(m_bar.m_hWnd, SB_SETTEXT, 2, reinterpret_cast<LPARAM>("1234.500")));
    // SBT_NOBORDERS lies above the low byte that carries the pane index, so the first message must
    // land in pane 0.
    EXPECT_EQ(m_bar.GetPaneText(0), "Pick a point");
    EXPECT_EQ(m_bar.GetPaneText(2), "1234.500");
    char text[32] = {};
    // The low word of the result is the length without the terminator and the high word the
    // drawing style, so a plain 8 also says that pane 2 has no special style.
    EXPECT_EQ(::SendMessage(m_bar.m_hWnd, SB_GETTEXT, 2, reinterpret_cast<LPARAM>(text)), 8);
    EXPECT_STREQ(text, "1234.500");
    // A pane the bar does not have is refused and changes nothing.
    EXPECT_FALSE(::SendMessage(m_bar.m_hWnd, SB_SETTEXT, 7, reinterpret_cast<LPARAM>("lost")));
    // Pane 3 is the last one; its empty text shows that index 7 was not clamped to the end.
    EXPECT_EQ(m_bar.GetPaneText(3), "");
}

TEST_F(StatusBarTest, PartsReplacedForAProgressAndPutBack) {
    int saved[6] = {};
    const int count = m_bar.GetStatusBarCtrl().GetParts(6, saved);
    ASSERT_EQ(count, 4);
    RECT client;
    m_bar.GetClientRect(&client);
    // Parts are given by their right edges, not their widths: a client width of 800 gives 400 and
    // 780.
    const int halves[] = {static_cast<int>(client.right / 2), static_cast<int>(client.right - 20)};
    ASSERT_TRUE(m_bar.GetStatusBarCtrl().SetParts(2, halves));
    m_bar.SetPaneText(0, "Loading 50%");
    EXPECT_EQ(m_bar.GetStatusBarCtrl().GetParts(0, nullptr), 2);
    EXPECT_EQ(Item(0).right, halves[0]);
    ASSERT_TRUE(m_bar.GetStatusBarCtrl().SetParts(count, saved));
    EXPECT_EQ(Item(3).right, saved[3]);
    // The text was written while the bar had two parts and must survive the return to four.
    EXPECT_EQ(m_bar.GetPaneText(0), "Loading 50%");
}

TEST_F(StatusBarTest, ALargerFontMakesTheNamedPanesWiderAndTheBarTaller) {
    const int paneBefore = WidthOf(Item(1));
    RECT before;
    m_bar.GetClientRect(&before);
    LOGFONT font{};
    // A negative height asks for characters 24 pixels high, rather than a line cell of that
    // height.
    font.lfHeight = -24;
    font.lfWeight = FW_NORMAL;
    std::snprintf(font.lfFaceName, sizeof font.lfFaceName, "%s", "Arial");
    CFont large;
    large.CreateFontIndirect(&font);
    m_bar.SetFont(&large);
    QApplication::processEvents();
    RECT after;
    m_bar.GetClientRect(&after);
    EXPECT_GT(WidthOf(Item(1)), paneBefore);
    EXPECT_GT(after.bottom, before.bottom);
    LOGFONT shown{};
    ASSERT_TRUE(GetWindowFont(&m_bar, shown));
    EXPECT_EQ(m_bar.GetFont()->Description().lfHeight, -24);
}

TEST(StatusBarIndicators, AnIdWithoutAStringIsReported) {
    CMDIFrameWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, nullptr, "Main", WS_OVERLAPPEDWINDOW, RECT{0, 0, 400, 300}, nullptr, 0));
    CStatusBar bar;
    ASSERT_TRUE(bar.Create(&frame));
    const UINT ids[] = {ID_SEPARATOR, 0x7FF1};
    // False tells of the missing string only; both panes are made all the same, as the count
    // shows.
    EXPECT_FALSE(bar.SetIndicators(ids, 2));
    EXPECT_EQ(bar.GetCount(), 2);
}

}  // namespace
