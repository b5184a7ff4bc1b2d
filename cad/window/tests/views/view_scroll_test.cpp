// Scrolling a CAD window: a scroll is no user break, and the picture that
// moves is the client area above the ruler strip while the rulers show.
#include "cad/input/cursor.h"
#include "cad/input/rubber_band.h"
#include "cad/store/byte_io.h"
#include "platform/ui/paint_dc.h"
#include "window_fixture.h"

namespace {

// Drives a 400 by 300 window through its view port's scroll handlers, its Refresh and its
// ScrollRect. The scroll tests set up the bars with UpdateScrollBars first, then compare the view
// centre or the cursor record before and after a message. The other two change the redraw and
// ruler switches and look at a marked pixel or the returned rectangle.
class ViewScrollTest : public WindowTest {};

TEST_F(ViewScrollTest, ScrollClearsTheUserBreakAndPansByAShareOfTheWidth) {
    CCadWindow& w = Window(400, 300);
    tViewPort& vp = *w.GetVPort();
    vp.UpdateScrollBars(true);
    for (bool horizontal : {true, false}) {
        // Set anew for both directions, and asserted, so the false read after the scroll can only
        // come from the scroll.
        w.SetAbortFlag(true);
        ASSERT_TRUE(w.GetAbortFlag());
        double x0, y0;
        vp.GetViewCentre(x0, y0);
        if (horizontal)
            vp.OnHScroll(SB_PAGEDOWN, 0, 20);
        else
            vp.OnVScroll(SB_PAGEDOWN, 0, 20);
        EXPECT_FALSE(w.GetAbortFlag());
        double x1, y1;
        vp.GetViewCentre(x1, y1);
        // 20 of 200 steps of the drawing area's width: right, or down the drawing.
        const RECT& device = vp.GetDeviceRect();
        // Whole pixels, multiplied before dividing: 400 * 20 / 200 is 40. The vertical scroll is
        // measured by the width too, not by the height.
        const double step = vp.PixelsToDrawing((device.right - device.left) * 20 / 200);
        EXPECT_NEAR(horizontal ? step : 0, x1 - x0, 1e-6 * step);
        EXPECT_NEAR(horizontal ? 0 : -step, y1 - y0, 1e-6 * step);
        EXPECT_EQ(100, horizontal ? vp.GetHScrollPos() : vp.GetVScrollPos());
    }
}

TEST_F(ViewScrollTest, TheFigureBetweenPicksIsTakenOffBeforeThePictureMoves) {
    CCadWindow& w = Window(400, 300);
    tViewPort& vp = *w.GetVPort();
    vp.UpdateScrollBars(true);
    double cx, cy;
    vp.GetViewCentre(cx, cy);
    w.Cursor().SetAnchor(cx - vp.PixelsToDrawing(50), cy);
    w.Cursor().SetRubberLine();
    w.SetCursorPosition(cx, cy);
    w.UpdateWindow();  // no paint pending: the figure is drawn
    cadDrag(w, cx, cy, 1);
    // Without a figure on the screen here, the 0 after the scroll would prove nothing.
    ASSERT_EQ(w.Cursor().Get32(CursorLayout::kBandDrawn), 1);
    vp.OnHScroll(SB_LINEDOWN, 0, 20);
    EXPECT_EQ(w.Cursor().Get32(CursorLayout::kBandDrawn), 0);
}

TEST_F(ViewScrollTest, AWindowThatMayNotRedrawKeepsItsPictureThroughARefresh) {
    CCadWindow& w = Window(400, 300);
    constexpr COLORREF kMarked = RGB(1, 2, 3);
    for (const bool canRedraw : {false, true}) {
        // Paints what is pending now, so that no late paint covers the mark.
        w.UpdateWindow();
        {
            CClientDC dc(&w);
            dc.FillSolidRect(0, 0, 400, 300, kMarked);
        }
        w.gsSetCanRedraw(canRedraw);
        w.Refresh();
        CClientDC dc(&w);
        EXPECT_EQ(dc.GetPixel(200, 100) == kMarked, !canRedraw) << canRedraw;
    }
}

TEST_F(ViewScrollTest, ScrolledPictureLeavesOutTheRulerStripWhileTheRulersShow) {
    CCadWindow& w = Window(400, 300);
    RECT client;
    w.GetClientRect(&client);
    std::uint8_t* view = w.Engine().GetDrawingState().GetViewDefaults();
    struct Case {
        bool windowShows;
        std::int16_t drawingHides;
        int ruler;
    } cases[] = {{true, 0, w.GetRulerHeight()}, {false, 0, 0}, {true, 1, 0}};
    for (const Case& c : cases) {
        w.gsSetShowRuler(c.windowShows);
        cadPut(view, CCadWindow::kViewRulersHidden, c.drawingHides);
        const RECT r = w.ScrollRect();
        EXPECT_EQ(client.top, r.top);
        EXPECT_EQ(client.right, r.right);
        // The strip comes off only when the window shows rulers and the drawing does not hide
        // them.
        EXPECT_EQ(client.bottom - c.ruler, r.bottom) << c.windowShows << c.drawingHides;
    }
}

}  // namespace
