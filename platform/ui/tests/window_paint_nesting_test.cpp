#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <chrono>
#include <functional>
#include <thread>

#include "paint_test_support.h"
#include "platform/gdi/dc.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/screen_picture.h"
#include "platform/ui/win_app.h"
#include "platform/ui/wnd.h"
#include "screen_pacing.h"
#include "window_impl.h"

namespace window_paint_nesting {

using painttest::PumpFor;
using painttest::Q;

// What the screen shows of the window's client area.
QRgb ShownAt(CWnd& wnd, int x, int y) {
    return painttest::ShownAt(wnd.Data().client.data(), x, y);
}

COLORREF ColourOf(int value) {
    return value == 0 ? RGB(200, 0, 0) : value == 1 ? RGB(0, 160, 0) : RGB(0, 0, 220);
}

// Shows a value in its colour; what a paint does besides drawing (pump, for
// a status text or its progress) is up to the test.
class ValueWnd : public CWnd {
public:
    int value = 0;
    int paints = 0;
    std::function<void(ValueWnd&)> once;  // run by the next paint, within it
    void OnPaint() override {
        ++paints;
        CPaintDC dc(this);
        RECT all;
        GetClientRect(&all);
        dc.FillSolidRect(&all, ColourOf(value));
        if (once) {
            auto work = std::move(once);
            once = nullptr;
            work(*this);
        }
    }
    bool Make() {
        return Create(nullptr, "Value", WS_OVERLAPPEDWINDOW, RECT{0, 0, 200, 120}, nullptr, 0) != FALSE;
    }
};

// Sets how often the pumps put pictures on the screen for as long as it lives.
struct ScreenSpacing {
    explicit ScreenSpacing(std::chrono::milliseconds spacing) {
        tvui::Screen().spacing = spacing;
        tvui::Screen().lastShown = tvui::ScreenPacing::Clock::now();
    }
    ~ScreenSpacing() {
        tvui::Screen().spacing = std::chrono::milliseconds(kScreenPictureMs);
        tvui::Screen().lastShown = {};
    }
};

// The value changes and the window is invalidated while it paints, then the
// paint pumps: whether that pump paints the window within its paint or the
// window is painted again afterwards, the change shows once it is over.
void ExpectTheChangeShowsAfterThePaint(ValueWnd& wnd) {
    EXPECT_EQ(wnd.Data().surface.pixel(100, 60), Q(ColourOf(2)))
        << "the value the paint changed never showed";
    EXPECT_EQ(ShownAt(wnd, 100, 60), Q(ColourOf(2)));
}

void ChangeAndPump(ValueWnd& wnd) {
    wnd.value = 2;
    wnd.Invalidate();
    for (int i = 0; i < 5; ++i)
        PeekAndPump();
}

TEST(WindowPaintNesting, APaintUpdateWindowRanShowsWhatItAskedForBeforeItsPump) {
    ValueWnd wnd;
    ASSERT_TRUE(wnd.Make());
    wnd.ShowWindow(SW_SHOW);
    PumpFor(60);
    ASSERT_GE(wnd.paints, 1);
    {
        const ScreenSpacing everyPump(std::chrono::milliseconds(0));
        wnd.once = ChangeAndPump;
        wnd.Invalidate();
        wnd.UpdateWindow();
        PumpFor(100);
    }
    PumpFor(60);
    ExpectTheChangeShowsAfterThePaint(wnd);
    wnd.DestroyWindow();
}

// A pump sooner than the screen's next picture paints the waiting windows
// itself: the paint it runs pumps in turn.
TEST(WindowPaintNesting, APaintAHoldingPumpRanShowsWhatItAskedForBeforeItsPump) {
    ValueWnd wnd;
    ASSERT_TRUE(wnd.Make());
    wnd.ShowWindow(SW_SHOW);
    PumpFor(60);
    ASSERT_GE(wnd.paints, 1);
    {
        const ScreenSpacing never(std::chrono::hours(1));
        wnd.once = ChangeAndPump;
        wnd.Invalidate();
        for (int i = 0; i < 20; ++i)
            PeekAndPump();
    }
    PumpFor(100);
    ExpectTheChangeShowsAfterThePaint(wnd);
    wnd.DestroyWindow();
}

// A command draws with a client context and pumps for its status texts; the
// window, invalidated meanwhile, is painted by that pump.
TEST(WindowPaintNesting, APaintAPumpRunsWhileAClientContextDrawsIsNotLost) {
    ValueWnd wnd;
    ASSERT_TRUE(wnd.Make());
    wnd.ShowWindow(SW_SHOW);
    PumpFor(60);
    ASSERT_GE(wnd.paints, 1);
    {
        CClientDC dc(&wnd);
        dc.FillSolidRect(0, 0, 30, 30, RGB(255, 0, 255));
        wnd.value = 2;
        wnd.Invalidate();
        PumpFor(100);
        dc.FillSolidRect(30, 30, 30, 30, RGB(255, 0, 255));
    }
    PumpFor(100);
    EXPECT_EQ(wnd.Data().surface.pixel(150, 100), Q(ColourOf(2)))
        << "the paint drew nothing and was not asked again";
    EXPECT_EQ(ShownAt(wnd, 150, 100), Q(ColourOf(2)));
    wnd.DestroyWindow();
}

// A paint's handler draws part of its picture through a client context.
TEST(WindowPaintNesting, AClientContextWithinAPaintDraws) {
    ValueWnd wnd;
    ASSERT_TRUE(wnd.Make());
    wnd.once = [](ValueWnd& w) {
        CClientDC inner(&w);
        inner.FillSolidRect(50, 50, 20, 20, RGB(255, 0, 255));
    };
    wnd.ShowWindow(SW_SHOW);
    wnd.UpdateWindow();
    ASSERT_EQ(wnd.paints, 1);
    EXPECT_EQ(wnd.Data().surface.pixel(60, 60), qRgb(255, 0, 255)) << "the client context drew nothing";
    wnd.DestroyWindow();
}

}  // namespace window_paint_nesting
