#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <chrono>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include "mdi_private.h"
#include "paint_test_support.h"
#include "platform/gdi/dc.h"
#include "platform/ui/mdi_child_wnd.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/win_app.h"
#include "window_impl.h"

namespace frame_closed_in_paint {

using painttest::PumpUntil;

// A view that paints a square; armed, its paint ends what it shows by
// destroying windows (its frame, its neighbour view) and polls for Escape
// afterwards, as a command's view hook ending the command on a paint does.
class View : public CWnd {
public:
    int paints = 0;
    std::vector<CWnd*> endsInPaint;
    void OnPaint() override {
        CPaintDC dc(this);
        ++paints;
        dc.FillSolidRect(0, 0, 20, 20, RGB(0, 160, 0));
        for (CWnd* ended : std::exchange(endsInPaint, {}))
            ended->DestroyWindow();
        for (int i = 0; i < 5; ++i)
            PeekAndPump();
    }
};

// A child frame with two views side by side, neither covering the other.
class TwoViewFrame : public CMDIChildWnd {
public:
    static CWnd* CreateObject() { return new TwoViewFrame; }
    static inline const CRuntimeClass kClass{"TwoViewFrame", &TwoViewFrame::CreateObject};
    static inline int s_alive = 0;
    TwoViewFrame() { ++s_alive; }
    ~TwoViewFrame() override { --s_alive; }

    View first;
    View second;

    int OnCreate(LPCREATESTRUCT cs) override {
        if (CMDIChildWnd::OnCreate(cs) == -1)
            return -1;
        return first.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, 150, 150}, this, 1) &&
                       second.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, RECT{200, 0, 350, 150}, this, 2)
                   ? 0
                   : -1;
    }
};

class FrameClosedInPaintTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_main.CreateEx(0, nullptr, "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 900, 700},
                                    nullptr, 0));
        m_frame = static_cast<TwoViewFrame*>(m_main.CreateNewChild(&TwoViewFrame::kClass, 101));
        ASSERT_NE(m_frame, nullptr);
        m_sub = qobject_cast<QMdiSubWindow*>(m_frame->Data().widget.data());
        ASSERT_NE(m_sub, nullptr);
        m_sub->resize(500, 400);
        ASSERT_TRUE(PumpUntil([&] { return m_frame->first.paints > 0 && m_frame->second.paints > 0; }));
    }
    void TearDown() override {
        m_main.DestroyWindow();
        PumpUntil([] { return TwoViewFrame::s_alive == 0; });
        EXPECT_EQ(TwoViewFrame::s_alive, 0);
    }
    // Both views wait for a paint, the first asked first: Qt paints the two
    // of them one after the other within one paint of the main frame, which
    // a peek of a message loop lets run.
    void PaintBoth() {
        m_frame->first.Invalidate(FALSE);
        m_frame->second.Invalidate(FALSE);
        MSG msg;
        PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE);
    }

    CMDIFrameWnd m_main;
    TwoViewFrame* m_frame = nullptr;
    QPointer<QMdiSubWindow> m_sub;
};

// Qt had taken the other view out of the main frame with the sub-window as
// it went on to paint it, and crashed.
TEST_F(FrameClosedInPaintTest, AFrameAViewsPaintClosesLeavesTheAreaOnceQtHasPaintedTheMainFrame) {
    m_frame->first.endsInPaint = {m_frame};
    PaintBoth();
    EXPECT_TRUE(m_main.MDIGetChildren().empty());
    EXPECT_EQ(m_main.MDIGetActive(), nullptr);
    EXPECT_TRUE(PumpUntil([&] { return TwoViewFrame::s_alive == 0 && m_sub.isNull(); }));
    EXPECT_TRUE(m_main.Frame().area->subWindowList().isEmpty());
}

// Qt painted the view it had freed.
TEST_F(FrameClosedInPaintTest, AViewItsNeighboursPaintDestroysGoesOnceQtHasPaintedTheMainFrame) {
    QPointer<QWidget> second = m_frame->second.Data().widget.data();
    m_frame->first.endsInPaint = {&m_frame->second};
    PaintBoth();
    EXPECT_EQ(m_frame->second.m_hWnd, nullptr);
    EXPECT_TRUE(PumpUntil([&] { return second.isNull(); }));
    // The frame and its other view go on.
    const int paints = m_frame->first.paints;
    m_frame->first.Invalidate(FALSE);
    EXPECT_TRUE(PumpUntil([&] { return m_frame->first.paints > paints; }));
}

// Of the frames made first, middle and last, the last one's view ends the
// middle one and then its own: the first, not the middle one still in the
// area, takes over.
TEST_F(FrameClosedInPaintTest, TheFrameBeforeTheOnesAPaintClosesBecomesActive) {
    auto* middle = static_cast<TwoViewFrame*>(m_main.CreateNewChild(&TwoViewFrame::kClass, 101));
    auto* last = static_cast<TwoViewFrame*>(m_main.CreateNewChild(&TwoViewFrame::kClass, 101));
    ASSERT_NE(middle, nullptr);
    ASSERT_NE(last, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return last->first.paints > 0; }));
    ASSERT_EQ(m_main.MDIGetActive(), last);
    last->first.endsInPaint = {middle, last};
    last->first.Invalidate(FALSE);
    last->second.Invalidate(FALSE);
    MSG msg;
    PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE);
    EXPECT_EQ(m_main.MDIGetActive(), m_frame);
    EXPECT_TRUE(PumpUntil([] { return TwoViewFrame::s_alive == 1; }));
    EXPECT_EQ(m_main.MDIGetActive(), m_frame);
    EXPECT_EQ(m_main.MDIGetChildren(), std::vector<CMDIChildWnd*>{m_frame});
}

}  // namespace frame_closed_in_paint
