// A CAD window created as a child in a rectangle of a dialog, as previews
// place one over a frame control: where it stands, its styles, and that it
// draws and is drawn into like any other window.
#include "window_fixture.h"

namespace {

class ChildWindowTest : public WindowTest {
protected:
    void TearDown() override {
        m_child.reset();
        m_dialog.reset();
        WindowTest::TearDown();
    }
    CWnd& Dialog() {
        if (!m_dialog) {
            m_dialog = std::make_unique<CWnd>();
            m_dialog->Create(nullptr, "dialog", WS_OVERLAPPEDWINDOW, RECT{0, 0, 600, 450}, nullptr, 0);
        }
        return *m_dialog;
    }
    std::unique_ptr<CWnd> m_dialog;
    std::unique_ptr<CCadWindow> m_child;
};

TEST_F(ChildWindowTest, StandsInTheRectangleOfItsParentWithTheStylesAsked) {
    m_child = std::make_unique<CCadWindow>(&Dialog());
    const RECT frame{40, 30, 340, 230};
    ASSERT_TRUE(m_child->CreateInRect(frame, WS_CHILD | WS_VISIBLE | WS_BORDER, 1599));
    Dialog().ShowWindow(SW_SHOW);
    EXPECT_EQ(m_child->GetParent(), &Dialog());
    EXPECT_EQ(m_child->GetParentFrame(), &Dialog());
    const DWORD style = m_child->GetStyle();
    EXPECT_NE(style & WS_CHILD, 0u);
    EXPECT_NE(style & WS_VISIBLE, 0u);
    EXPECT_NE(style & WS_BORDER, 0u);
    EXPECT_EQ(m_child->GetDlgCtrlID(), 1599);
    CRect placed;
    m_child->GetWindowRect(&placed);
    Dialog().ScreenToClient(&placed);
    EXPECT_EQ(placed.left, frame.left);
    EXPECT_EQ(placed.top, frame.top);
    EXPECT_EQ(placed.Width(), frame.right - frame.left);
    EXPECT_EQ(placed.Height(), frame.bottom - frame.top);
}

TEST_F(ChildWindowTest, DrawsAndZoomsLikeAFrameWindow) {
    m_child = std::make_unique<CCadWindow>(&Dialog());
    ASSERT_TRUE(m_child->CreateInRect(RECT{10, 10, 310, 210}, WS_CHILD | WS_VISIBLE | WS_BORDER, 0));
    CCadWindow& w = *m_child;
    w.gsSetPrimHeader(3, 0, 0, 0, 1, 1, 0, 0, 0);
    w.gsSetLine(0, 0, 100, 50);
    EXPECT_EQ(w.gsAddPrim(), 0);
    EXPECT_EQ(w.gsCountPrim(3), 1);
    EXPECT_EQ(w.gsZoomRect(-10, -40, 300, 265), 0);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    w.gsGetZoomRect(&x1, &y1, &x2, &y2);
    // The view holds the rectangle asked, widened to the window's proportions.
    EXPECT_LE(x1, -10 + 1e-6);
    EXPECT_GE(x2, 300 - 1e-6);
    EXPECT_LE(std::min(y1, y2), -40 + 1e-6);
    EXPECT_GE(std::max(y1, y2), 265 - 1e-6);
}

TEST_F(ChildWindowTest, AWindowOfTheWrongConstructorIsNotCreated) {
    uiClearAnswers();
    CCadWindow wrong;
    EXPECT_FALSE(wrong.CreateInRect(RECT{0, 0, 100, 100}, WS_CHILD | WS_VISIBLE | WS_BORDER, 0));
    EXPECT_EQ(wrong.m_hWnd, nullptr);
}

}  // namespace
