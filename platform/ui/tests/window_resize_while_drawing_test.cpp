/*
 * Resizes or invalidates a window while something is still drawing on it, and checks that the
 * final picture is whole, both on the window's surface and on the screen. FillsWnd takes another
 * colour at each paint, which tells a fresh picture from a stale one, and runs a test's extra work
 * once from within a paint. Each test lets the pumps settle after the drawing ends and then
 * compares pixels with the colour of the last paint.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <chrono>
#include <functional>
#include <thread>

#include "paint_test_support.h"
#include "platform/gdi/dc.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/win_app.h"
#include "platform/ui/wnd.h"
#include "window_impl.h"

namespace window_resize_while_drawing {

using painttest::PumpFor;
using painttest::PumpUntil;
using painttest::Q;
using painttest::ShownAt;

QSize ClientSize(CWnd& wnd) {
    RECT r;
    wnd.GetClientRect(&r);
    return QSize(r.right, r.bottom);
}

// Fills its client area with another colour at every paint; its next paint
// may do more work within it (resize its window, pump).
class FillsWnd : public CWnd {
public:
    int paints = 0;
    // Run by the next paint between its two fills, then dropped.
    std::function<void(FillsWnd&)> once;
    // The colours repeat after four paints: paint 0 and paint 4 are both the dark red, while
    // neighbouring paints differ.
    static COLORREF ColourOf(int paint) {
        static const COLORREF colours[] = {RGB(200, 0, 0), RGB(0, 160, 0), RGB(0, 0, 220), RGB(200, 200, 0)};
        return colours[paint % 4];
    }
    // OnPaint counts up as it picks its colour, so the latest paint has the index paints - 1. It
    // needs at least one paint to have run.
    COLORREF Last() const { return ColourOf(paints - 1); }
    void OnPaint() override {
        CPaintDC dc(this);
        RECT all;
        GetClientRect(&all);
        const COLORREF colour = ColourOf(paints++);
        dc.FillSolidRect(&all, colour);
        if (once) {
            auto work = std::move(once);
            // Emptied before the work runs, because the work may pump and a paint within it would
            // otherwise run the same work again. The local copy keeps the function alive while it
            // executes.
            once = nullptr;
            work(*this);
        }
        // Drawing after the extra work shows whether the context still reaches the surface once
        // the window has been resized or pumped.
        dc.FillSolidRect(0, 0, 10, 10, colour);
    }
    bool Make() {
        return Create(nullptr, "Fills", WS_OVERLAPPEDWINDOW, RECT{0, 0, 200, 120}, nullptr, 0) != FALSE;
    }
};

void ExpectPaintedWhole(FillsWnd& wnd) {
    const QSize size = ClientSize(wnd);
    EXPECT_EQ(wnd.Data().surface.size(), size);
    // Five pixels in from the lower right corner is the part a surface or paint of an older,
    // smaller size would miss.
    EXPECT_EQ(wnd.Data().surface.pixel(size.width() - 5, size.height() - 5), Q(wnd.Last()));
    EXPECT_EQ(ShownAt(wnd.Data().client.data(), size.width() - 5, size.height() - 5), Q(wnd.Last()));
}

// A command draws with a client context outside any paint and pumps for its
// status texts; the user resizes the window meanwhile.
TEST(WindowResizeWhileDrawing, AResizeWhileAClientContextDrawsIsPaintedAfterTheContextEnds) {
    FillsWnd wnd;
    ASSERT_TRUE(wnd.Make());
    wnd.ShowWindow(SW_SHOW);
    ASSERT_TRUE(PumpUntil([&] { return wnd.paints > 0; }));
    PumpFor(30);
    // Counted after the first paints have settled, so that a higher count later comes from the
    // resize.
    const int before = wnd.paints;
    {
        // The block keeps the context open across the resize and the pumps, and ends it before the
        // next pumps, in which the repaint is expected.
        CClientDC dc(&wnd);
        dc.FillSolidRect(0, 0, 30, 30, RGB(255, 0, 255));
        wnd.MoveWindow(0, 0, 400, 300, TRUE);
        PumpFor(80);
        dc.FillSolidRect(30, 30, 30, 30, RGB(255, 0, 255));
    }
    PumpFor(100);
    EXPECT_GT(ClientSize(wnd).width(), 300);
    EXPECT_GT(wnd.paints, before);
    ExpectPaintedWhole(wnd);
    wnd.DestroyWindow();
}

TEST(WindowResizeWhileDrawing, OfSeveralResizesWhilePaintingTheLastMakesTheSurface) {
    FillsWnd wnd;
    ASSERT_TRUE(wnd.Make());
    wnd.once = [](FillsWnd& w) {
        // Two sizes larger than the start and then a smaller one, so a surface kept from either
        // earlier size would fail the size check.
        for (const QSize size : {QSize(400, 300), QSize(500, 350), QSize(300, 220)}) {
            w.MoveWindow(0, 0, size.width(), size.height(), TRUE);
            for (int i = 0; i < 10; ++i)
                PeekAndPump();
        }
    };
    wnd.ShowWindow(SW_SHOW);
    PumpUntil([&] { return wnd.paints >= 2; });
    PumpFor(100);
    // Between 200 and 300 fits only the last resize: the window started 200 wide, and the frame
    // takes some of the 300.
    EXPECT_LT(ClientSize(wnd).width(), 300);
    EXPECT_GT(ClientSize(wnd).width(), 200);
    ExpectPaintedWhole(wnd);
    wnd.DestroyWindow();
}

TEST(WindowResizeWhileDrawing, AResizeBackToTheSurfacesSizeWhilePaintingKeepsThePicture) {
    FillsWnd wnd;
    ASSERT_TRUE(wnd.Make());
    QSize first;
    wnd.once = [&](FillsWnd& w) {
        first = w.Data().surface.size();
        // The outer rectangle is noted before the first move, because MoveWindow takes the outer
        // size and the way back must give exactly the old client size.
        RECT outer;
        w.GetWindowRect(&outer);
        w.MoveWindow(outer.left, outer.top, 400, 300, TRUE);
        for (int i = 0; i < 10; ++i)
            PeekAndPump();
        w.MoveWindow(outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top, TRUE);
        for (int i = 0; i < 10; ++i)
            PeekAndPump();
    };
    wnd.ShowWindow(SW_SHOW);
    // An empty function means the paint with both resizes in it has begun; the pumps after this
    // let any later paint finish.
    PumpUntil([&] { return wnd.paints > 0 && !wnd.once; });
    PumpFor(100);
    EXPECT_EQ(ClientSize(wnd), first);
    ExpectPaintedWhole(wnd);
    // This pixel lies in the small square OnPaint fills after the resizes.
    EXPECT_EQ(ShownAt(wnd.Data().client.data(), 5, 5), Q(wnd.Last()));
    wnd.DestroyWindow();
}

// What a pump took for the window while Qt painted it (its own invalidation,
// a text of the same window) reaches the screen once the paint is over.
TEST(WindowResizeWhileDrawing, WhatThePaintsPumpsAskedForTheWindowShowsAfterThePaint) {
    FillsWnd wnd;
    ASSERT_TRUE(wnd.Make());
    // The label is put in the same top-level window as the client widget, so it shares that
    // window's painting. Being its parent, the window also deletes it.
    QWidget* top = wnd.Data().client->window();
    auto* label = new QLabel("ready", top);
    // Without this the label wouldn't fill its background, and the change of palette colour below
    // would leave nothing to compare.
    label->setAutoFillBackground(true);
    QPalette look = label->palette();
    look.setColor(QPalette::Window, Qt::white);
    label->setPalette(look);
    label->setGeometry(0, 0, 80, 20);
    label->show();
    label->raise();
    wnd.once = [&](FillsWnd& w) {
        for (int i = 0; i < 3; ++i)
            PeekAndPump();
        // Asked for while the paint is still running: the second paint waited for below has to
        // come from a request like this.
        w.Invalidate();
        QPalette busy = label->palette();
        busy.setColor(QPalette::Window, Qt::black);
        label->setPalette(busy);
        for (int i = 0; i < 20; ++i) {
            PeekAndPump();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    };
    wnd.ShowWindow(SW_SHOW);
    PumpUntil([&] { return wnd.paints >= 2; });
    PumpFor(100);
    EXPECT_GE(wnd.paints, 2);
    // Clear of the label, which covers 80 by 20 at the top left, so this pixel is the window's own
    // fill.
    EXPECT_EQ(ShownAt(wnd.Data().client.data(), 150, 100), Q(wnd.Last()));
    EXPECT_EQ(ShownAt(label, 75, 15), qRgb(0, 0, 0));
    wnd.DestroyWindow();
}

}  // namespace window_resize_while_drawing
