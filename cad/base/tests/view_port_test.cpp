/*
 * Tests the mapping between drawing units and device pixels that tViewPort keeps, and what depends
 * on it: zoom limits, paper fitting, line clipping, resizing and scrolling. Most tests start from
 * a port with only its device rectangle set, choose a view by width and centre, and compare the
 * results with values worked out from units per pixel.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "cad/base/message_boxes.h"
#include "cad/base/view_port.h"
#include "platform/ui/ui_defs.h"

namespace {

// Sets the device rectangle only; the test itself has to choose the view, or the world rectangle,
// before it relies on the mapping.
tViewPort PortOf(int width, int height) {
    tViewPort vp;
    vp.SetDeviceRect(RECT{0, 0, width, height});
    return vp;
}

TEST(ViewPort, DrawingAndPixelsRoundTripAndYPointsDown) {
    tViewPort vp = PortOf(400, 200);
    // 4000 units over 400 pixels make 10 per pixel. Around the centre (1000, 500) the view then
    // runs from x = -1000 to 3000 and from y = 1500 at the top to -500 at the bottom.
    vp.SetWindowWidth(4000, 1000, 500);  // 10 units per pixel
    EXPECT_DOUBLE_EQ(vp.GetUnitsPerPixel(), 10.0);
    int X, Y;
    vp.WorldToScreen(1000, 500, X, Y);
    EXPECT_EQ(X, 200);
    EXPECT_EQ(Y, 100);
    vp.WorldToScreen(-1000 + 10, 1500 - 10, X, Y);  // top left corner, one pixel in
    EXPECT_EQ(X, 1);
    EXPECT_EQ(Y, 1);
    const double points[][2] = {{0, 0}, {1234.5, -77.25}, {-999, 1499}};
    for (const auto& p : points) {
        double sx, sy, x, y;
        vp.WorldToScreenD(p[0], p[1], sx, sy);
        vp.ScreenToDrawingD(sx, sy, x, y);
        EXPECT_NEAR(x, p[0], 1e-9);
        EXPECT_NEAR(y, p[1], 1e-9);
    }
    double dx, dy;
    vp.PixelDeltaToDrawing(5, 3, dx, dy);  // 3 pixels down is 30 units down... positive dY means up
    EXPECT_DOUBLE_EQ(dx, 50);
    EXPECT_DOUBLE_EQ(dy, 30);
    EXPECT_DOUBLE_EQ(vp.DrawingToPixelsY(100), 10);
}

TEST(ViewPort, FirstWidthMakesSquareExtentsAndZoomIsLimited) {
    tViewPort vp = PortOf(100, 100);
    // The first width also sets the extents, here 1000 square around the origin, and the zoom
    // limits below are measured from them.
    vp.SetWindowWidth(1000, 0, 0);
    EXPECT_DOUBLE_EQ(vp.GetExtentsRect()->left, -500);
    EXPECT_DOUBLE_EQ(vp.GetExtentsRect()->top, 500);
    vp.SetWindowWidth(1e-4, 0, 0);
    EXPECT_DOUBLE_EQ(vp.GetViewWidth(), 1000 * 2e-6);
    // The limit still comes from the first width of 1000 and not from the current 0.002, so the
    // request is held at 5e10.
    vp.SetWindowWidth(1e12, 0, 0);
    EXPECT_DOUBLE_EQ(vp.GetViewWidth(), 1000 * 1e8 / 2);
}

// The zoom limits are met with the library's beep, which a host or test can
// take over; a width inside the limits is silent.
TEST(ViewPort, ZoomingPastEitherLimitBeepsThroughTheLibrarysBeep) {
    // Static because the beep hook is a plain function pointer: the lambda put there cannot
    // capture a local variable.
    static std::vector<UINT> beeps;
    beeps.clear();
    BOOL (*const before)(UINT) = cadBeepSound;
    cadBeepSound = [](UINT type) -> BOOL {
        beeps.push_back(type);
        return TRUE;
    };
    tViewPort vp = PortOf(100, 100);
    vp.SetWindowWidth(1000, 0, 0);
    vp.SetWindowWidth(500, 0, 0);
    // The count is noted after each stage, so that each beep can be tied to the limit that caused
    // it.
    const std::size_t inside = beeps.size();
    vp.SetWindowWidth(1e-4, 0, 0);
    const std::size_t tooNear = beeps.size();
    vp.SetWindowWidth(1e12, 0, 0);
    cadBeepSound = before;
    EXPECT_EQ(inside, 0u);
    EXPECT_EQ(tooNear, 1u);
    EXPECT_EQ(beeps.size(), 2u);
}

TEST(ViewPort, DefaultPaperFitsByHeightOrWidthByAspect) {
    // The paper is 11176 by 8636, and the view uses 2500 times that. Where the width decides, the
    // view is 11176 * 2500 = 27940000 wide; in the wide port the height decides, and 8636 * 2500 /
    // 0.5 gives 43180000.
    const double paper[4] = {-5588, -4318, 5588, 4318};
    tViewPort wide = PortOf(200, 100);  // aspect 0.5: the height decides
    wide.FitPaper(paper);
    EXPECT_NEAR(wide.GetViewWidth(), 43180000, 1e-6);
    tViewPort square = PortOf(100, 100);
    square.FitPaper(paper);
    EXPECT_NEAR(square.GetViewWidth(), 27940000, 1e-6);
    tViewPort tall = PortOf(100, 200);
    tall.FitPaper(paper);
    EXPECT_NEAR(tall.GetViewWidth(), 27940000, 1e-6);
    EXPECT_EQ(tall.GetExtentsRect()->left, tall.GetViewRect()->left);
    // The paper's right and bottom edges are pulled in by one pixel.
    EXPECT_NEAR(tall.GetPaperRect()->right, 27940000.0 / 2 - tall.PixelsToDrawing(1), 1e-6);
}

// Both arrays hold x1, y1, x2, y2. The result is 1 when the ends keep their order, -1 when they
// come back exchanged and 0 when nothing of the line is inside.
struct ClipCase {
    double in[4];
    int result;
    double out[4];
};

TEST(ViewPort, ClipLineFollowsTheEdgesAndReportsExchangedEnds) {
    tViewPort vp = PortOf(100, 100);
    vp.GetWorldRect()->left = 0;
    vp.GetWorldRect()->bottom = 0;
    vp.GetWorldRect()->right = 10;
    vp.GetWorldRect()->top = 10;
    // A second end outside brings the line back reversed: (5,5)-(15,5) becomes (10,5)-(5,5) with
    // -1. With only the first end outside the direction stays: (-5,5)-(5,5) becomes (0,5)-(5,5). A
    // caller that cares about direction must look at the sign.
    const ClipCase cases[] = {
        {{1, 1, 9, 9}, 1, {1, 1, 9, 9}},
        {{0, 10, 10, 0}, 1, {0, 10, 10, 0}},  // on the edges is inside
        {{10, 5, 10.5, 5}, -1, {10, 5, 10, 5}},
        {{-5, 5, 5, 5}, 1, {0, 5, 5, 5}},
        {{5, 5, 15, 5}, -1, {10, 5, 5, 5}},
        {{-5, 5, 15, 5}, -1, {10, 5, 0, 5}},
    };
    for (const ClipCase& c : cases) {
        double x1 = c.in[0], y1 = c.in[1], x2 = c.in[2], y2 = c.in[3];
        EXPECT_EQ(vp.ClipLine(x1, y1, x2, y2), c.result);
        EXPECT_DOUBLE_EQ(x1, c.out[0]);
        EXPECT_DOUBLE_EQ(y1, c.out[1]);
        EXPECT_DOUBLE_EQ(x2, c.out[2]);
        EXPECT_DOUBLE_EQ(y2, c.out[3]);
    }
    double x1 = -5, y1 = 20, x2 = 15, y2 = 20;
    EXPECT_EQ(vp.ClipLine(x1, y1, x2, y2), 0);
}

TEST(ViewPort, FarOffPointsAreHeldToWhatADeviceCoordinateCarries) {
    tViewPort vp = PortOf(400, 200);
    vp.SetWindowWidth(4000, 1000, 500);  // 10 units per pixel, x = 0 at pixel 100
    const double nan = std::nan("");
    // For instance 1234 lies (1234 + 1000) / 10 = 223.4 pixels from the left and gives 223.
    // Results are held to plus or minus 1e9, and a NaN lands on the upper bound.
    const struct {
        double x;
        int X;
    } cases[] = {{1234, 223},          {-1005, 0},           {1e10 - 1000, 1000000000},
                 {1e11, 1000000000},   {-1e11, -1000000000}, {INFINITY, 1000000000},
                 {-INFINITY, -1000000000}, {nan, 1000000000}};
    for (const auto& c : cases) {
        int X = 7, Y = 7;
        vp.WorldToScreen(c.x, 500, X, Y);
        EXPECT_EQ(X, c.X) << c.x;
        EXPECT_EQ(Y, 100);
    }
}

TEST(ViewPort, ResizeKeepsCentreAndWidthAndTakesTheNewAspect) {
    tViewPort vp = PortOf(200, 100);
    // At 200 by 100 pixels the view is 2000 by 1000. The square rectangle below keeps the width,
    // so the height has to grow to 2000.
    vp.SetWindowWidth(2000, 100, 100);
    const RECT bigger{0, 0, 400, 400};
    vp.SetClientRect(&bigger, 0);
    double cx, cy;
    vp.GetViewCentre(cx, cy);
    EXPECT_DOUBLE_EQ(cx, 100);
    EXPECT_DOUBLE_EQ(cy, 100);
    EXPECT_DOUBLE_EQ(vp.GetViewWidth(), 2000);
    EXPECT_DOUBLE_EQ(vp.GetViewRect()->Height(), 2000);
    const RECT tiny{0, 0, 1, 50};
    vp.SetClientRect(&tiny, 0);  // ignored
    EXPECT_EQ(vp.GetDeviceRect().right, 400);
}

TEST(ViewPort, PageDownPansByAShareOfTheWidthAndTheBarReturnsToRest) {
    tViewPort vp = PortOf(200, 100);
    vp.SetWindowWidth(2000, 0, 0);
    vp.UpdateScrollBars(true);
    vp.OnVScroll(SB_PAGEDOWN, 0, 20);
    double cx, cy;
    vp.GetViewCentre(cx, cy);
    EXPECT_DOUBLE_EQ(cx, 0);
    EXPECT_DOUBLE_EQ(cy, -20 * 10.0);  // 20 pixels of 10 units, downwards
    // The thumb goes back to its rest position after the pan, so it does not tell where the view
    // is.
    EXPECT_EQ(vp.GetVScrollPos(), 100);
}

}  // namespace
