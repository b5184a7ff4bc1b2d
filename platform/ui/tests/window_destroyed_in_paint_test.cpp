#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "paint_test_support.h"
#include "platform/gdi/dc.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/win_app.h"
#include "platform/ui/wnd.h"
#include "window_impl.h"

namespace window_destroyed_in_paint {

using painttest::PumpUntil;

// Its paint finds it has nothing more to show and destroys the window, then
// ends its drawing (the context goes out of scope after the window).
class EndsInItsPaintWnd : public CWnd {
public:
    int paints = 0;
    void OnPaint() override {
        CPaintDC dc(this);
        ++paints;
        dc.FillSolidRect(0, 0, 20, 20, RGB(255, 0, 0));
        DestroyWindow();
        dc.FillSolidRect(20, 20, 20, 20, RGB(0, 0, 255));
    }
};

class PaintsWnd : public CWnd {
public:
    int paints = 0;
    void OnPaint() override {
        CPaintDC dc(this);
        ++paints;
        dc.FillSolidRect(0, 0, 20, 20, RGB(0, 255, 0));
    }
};

// The paint comes the usual way: Qt paints the shown window's client area,
// which sends WM_PAINT.
TEST(WindowDestroyedInPaint, AWindowItsOwnPaintDestroysGoesAndTheProgramGoesOn) {
    EndsInItsPaintWnd wnd;
    ASSERT_TRUE(wnd.Create(nullptr, "Ends", WS_OVERLAPPEDWINDOW, RECT{0, 0, 200, 120}, nullptr, 0));
    wnd.ShowWindow(SW_SHOW);
    EXPECT_TRUE(PumpUntil([&] { return wnd.m_hWnd == nullptr; }));
    EXPECT_EQ(wnd.paints, 1);

    PaintsWnd other;
    ASSERT_TRUE(other.Create(nullptr, "Other", WS_OVERLAPPEDWINDOW, RECT{0, 0, 200, 120}, nullptr, 0));
    other.ShowWindow(SW_SHOW);
    EXPECT_TRUE(PumpUntil([&] { return other.paints > 0; }));
    EXPECT_EQ(other.Data().surface.pixel(10, 10), qRgb(0, 255, 0));
    other.DestroyWindow();
}

// The window object itself deleted once its paint destroyed the window.
TEST(WindowDestroyedInPaint, AWindowDeletedAfterItsPaintDestroyedItLeavesNothingBehind) {
    auto* wnd = new EndsInItsPaintWnd;
    ASSERT_TRUE(wnd->Create(nullptr, "Ends", WS_OVERLAPPEDWINDOW, RECT{0, 0, 200, 120}, nullptr, 0));
    wnd->ShowWindow(SW_SHOW);
    EXPECT_TRUE(PumpUntil([&] { return wnd->m_hWnd == nullptr; }));
    delete wnd;
    for (int i = 0; i < 20; ++i)
        PeekAndPump();
}

}  // namespace window_destroyed_in_paint
