/*
 * Checks the device contexts by drawing small figures and reading the result back pixel by pixel.
 * Most drawing tests take a white Canvas, set pens, brushes, modes or mappings on its context, and
 * compare single pixels, colour counts or the whole picture with values worked out by hand or with
 * a second drawing made another way. The recording tests also compare the list of calls and the
 * rectangles reported as drawn. The printer tests write a PDF file and inspect its bytes or a
 * rasterised page. Pixels are read in logical units, so a test that changes the mapping usually
 * resets it before reading.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/recording_dc.h"

namespace {

// A memory context on a white bitmap of the given size.
struct Canvas {
    CDC dc;
    CBitmap bitmap;
    // The context has to exist before the bitmap made compatible with it, and the bitmap has to be
    // selected before the white fill, which would otherwise not land on it.
    explicit Canvas(int width = 40, int height = 30) {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, width, height);
        dc.SelectObject(&bitmap);
        RECT all{0, 0, width, height};
        dc.FillSolidRect(&all, RGB(255, 255, 255));
    }
    // Scans the box from (0, 0) to the given size, adding one for each match. The defaults fit the
    // default canvas; a canvas of another size needs its own size passed, or part of it goes
    // uncounted or pixels outside it are asked for.
    int CountOf(COLORREF color, int width = 40, int height = 30) const {
        int count = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                count += dc.GetPixel(x, y) == color;
            }
        }
        return count;
    }
};

// From x = 2 to x = 12 the pixels 2 to 11 are set, ten in all. The end point stays white, yet
// becomes the current position, so a following LineTo would start there and set it.
TEST(DeviceContext, LinesLeaveTheirLastPixelOutAsGdiDoes) {
    Canvas c;
    c.dc.MoveTo(2, 5);
    c.dc.LineTo(12, 5);
    EXPECT_EQ(c.dc.GetPixel(2, 5), RGB(0, 0, 0));
    EXPECT_EQ(c.dc.GetPixel(11, 5), RGB(0, 0, 0));
    EXPECT_EQ(c.dc.GetPixel(12, 5), RGB(255, 255, 255));
    EXPECT_EQ(c.CountOf(RGB(0, 0, 0)), 10);
    EXPECT_EQ(c.dc.GetCurrentPosition(), CPoint(12, 5));
}

// A line one pixel long, in any of the eight directions and in any raster
// operation, draws its first pixel alone; a line of no length draws nothing.
TEST(DeviceContext, ALinePixelLongDrawsItsFirstPixel) {
    for (const int rop : {R2_COPYPEN, R2_XORPEN}) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                SCOPED_TRACE(testing::Message() << "rop " << rop << " towards " << dx << "," << dy);
                Canvas c;
                CPen red(PS_SOLID, 0, RGB(255, 0, 0));
                c.dc.SelectObject(&red);
                c.dc.SetROP2(rop);
                // On white: red copied, or its complement for exclusive-or.
                const COLORREF drawn = rop == R2_COPYPEN ? RGB(255, 0, 0) : RGB(0, 255, 255);
                c.dc.LineFromTo(7, 9, 7 + dx, 9 + dy);
                // With dx and dy both 0 the start pixel must stay white and the white count must
                // remain 40 * 30 = 1200; in the other eight cases it is 1199, which also shows
                // that the end pixel was left alone.
                const bool none = dx == 0 && dy == 0;
                EXPECT_EQ(c.dc.GetPixel(7, 9) == drawn, !none);
                EXPECT_EQ(c.CountOf(RGB(255, 255, 255)), 40 * 30 - (none ? 0 : 1));
            }
        }
    }
}

// The box covers x 5 to 14 and y 5 to 9. Its outline takes two rows of 10 and two sides of 3, 26
// pixels, and the brush fills the 8 x 3 = 24 left inside; together they make the 50 pixels of the
// box.
TEST(DeviceContext, RectangleCoversItsBoxWithoutRightAndBottomEdge) {
    Canvas c;
    CBrush red(RGB(255, 0, 0));
    c.dc.SelectObject(&red);
    c.dc.Rectangle(5, 5, 15, 10);  // 10 x 5 pixels
    EXPECT_EQ(c.CountOf(RGB(0, 0, 0)), 2 * 10 + 2 * 3);
    EXPECT_EQ(c.CountOf(RGB(255, 0, 0)), 8 * 3);
    EXPECT_EQ(c.dc.GetPixel(14, 9), RGB(0, 0, 0));
    EXPECT_EQ(c.dc.GetPixel(15, 10), RGB(255, 255, 255));
}

// The right and bottom edges are left out: x runs 3 to 7 and y 4 to 5, so 10 pixels turn blue,
// with (3, 4) and (7, 5) as the opposite corners.
TEST(DeviceContext, FillRectFillsExactlyItsBox) {
    Canvas c;
    RECT box{3, 4, 8, 6};
    CBrush blue(RGB(0, 0, 255));
    c.dc.FillRect(&box, &blue);
    EXPECT_EQ(c.CountOf(RGB(0, 0, 255)), 5 * 2);
    EXPECT_EQ(c.dc.GetPixel(3, 4), RGB(0, 0, 255));
    EXPECT_EQ(c.dc.GetPixel(7, 5), RGB(0, 0, 255));
}

// Lists the pixels row by row, so (x, y) sits at index y * width + x. The LinesFromTo test indexes
// its pictures by that rule.
std::vector<COLORREF> PixelsOf(const CDC& dc, int width, int height) {
    std::vector<COLORREF> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels.push_back(dc.GetPixel(x, y));
        }
    }
    return pixels;
}

// Relies on d ^ p ^ p = d for each pixel. Where figures of one pass cross, a pixel may be inverted
// more than once, but the second pass repeats the same inversions, so the total is even.
TEST(DeviceContext, ExclusiveOrDrawnTwiceLeavesThePictureAsItWas) {
    Canvas c(60, 40);
    CBrush green(RGB(0, 160, 0));
    c.dc.SelectObject(&green);
    c.dc.Ellipse(5, 5, 40, 30);
    const std::vector<COLORREF> before = PixelsOf(c.dc, 60, 40);

    CPen pen(PS_SOLID, 0, RGB(200, 30, 90));
    c.dc.SelectObject(&pen);
    c.dc.SelectStockObject(NULL_BRUSH);
    const int oldRop = c.dc.SetROP2(R2_XORPEN);
    // SetROP2 returns the mode it replaces, which also shows that a new context starts with
    // R2_COPYPEN.
    EXPECT_EQ(oldRop, R2_COPYPEN);
    const POINT band[] = {{1, 1}, {50, 35}, {55, 3}, {20, 20}};
    for (int pass = 0; pass < 2; ++pass) {
        c.dc.Polyline(band, 4);
        c.dc.Rectangle(10, 8, 45, 33);
        c.dc.MoveTo(59, 0);
        c.dc.LineTo(0, 39);
        if (pass == 0) {
            // Without this check a context that drew nothing at all would pass the final
            // comparison.
            EXPECT_NE(PixelsOf(c.dc, 60, 40), before);
        }
    }
    EXPECT_EQ(PixelsOf(c.dc, 60, 40), before);
}

struct RopCase {
    int rop;
    COLORREF expected;  // pen 0x00F0F0 over destination 0x0F0FF0 (BGR words)
};

// Pen and destination are chosen so that each pairing of a pen bit with a destination bit occurs:
// green has 1 over 0 and 0 over 1, red has 1 over 1 and 0 over 0. Sixteen operations therefore
// give sixteen different colours. For R2_XORPEN, 0x00F0F0 ^ 0x0F0FF0 = 0x0FFF00.
TEST(DeviceContext, RasterOperationsAreExactBitwise) {
    const COLORREF pen = RGB(0xF0, 0xF0, 0x00);
    const COLORREF dst = RGB(0xF0, 0x0F, 0x0F);
    // The complements are masked with 0xFFFFFF because ~ also sets the top byte, which a colour
    // read back from a pixel does not carry.
    const RopCase cases[] = {
        {R2_BLACK, 0},
        {R2_NOTMERGEPEN, ~(pen | dst) & 0xFFFFFF},
        {R2_MASKNOTPEN, ~pen & dst & 0xFFFFFF},
        {R2_NOTCOPYPEN, ~pen & 0xFFFFFF},
        {R2_MASKPENNOT, pen & ~dst & 0xFFFFFF},
        {R2_NOT, ~dst & 0xFFFFFF},
        {R2_XORPEN, pen ^ dst},
        {R2_NOTMASKPEN, ~(pen & dst) & 0xFFFFFF},
        {R2_MASKPEN, pen & dst},
        {R2_NOTXORPEN, ~(pen ^ dst) & 0xFFFFFF},
        {R2_NOP, dst},
        {R2_MERGENOTPEN, (~pen | dst) & 0xFFFFFF},
        {R2_COPYPEN, pen},
        {R2_MERGEPENNOT, (pen | ~dst) & 0xFFFFFF},
        {R2_MERGEPEN, pen | dst},
        {R2_WHITE, 0xFFFFFF},
    };
    for (const RopCase& rc : cases) {
        Canvas c(10, 10);
        RECT all{0, 0, 10, 10};
        c.dc.FillSolidRect(&all, dst);
        CPen p(PS_SOLID, 1, pen);
        c.dc.SelectObject(&p);
        c.dc.SetROP2(rc.rop);
        c.dc.MoveTo(0, 4);
        c.dc.LineTo(9, 4);
        EXPECT_EQ(c.dc.GetPixel(3, 4), rc.expected) << "R2 " << rc.rop;
        // The row below must keep the destination colour, so an operation that spilled past the
        // one-pixel line would be caught.
        EXPECT_EQ(c.dc.GetPixel(3, 5), dst) << "R2 " << rc.rop;
    }
}

TEST(DeviceContext, PolygonFillModesDifferOnSelfOverlap) {
    // A five-pointed star: its centre is inside with winding, outside with alternate.
    const POINT star[] = {{20, 2}, {31, 36}, {2, 14}, {38, 14}, {9, 36}};
    for (int mode : {ALTERNATE, WINDING}) {
        // The star reaches down to y = 36, past the default canvas height of 30.
        Canvas c(40, 40);
        CBrush black(RGB(0, 0, 0));
        c.dc.SelectObject(&black);
        c.dc.SelectStockObject(NULL_PEN);
        c.dc.SetPolyFillMode(mode);
        c.dc.Polygon(star, 5);
        // The outline winds twice round the centre. Winding fills wherever that number is not
        // zero, while alternate fills where it is odd, so 2 counts as outside.
        EXPECT_EQ(c.dc.GetPixel(20, 20), mode == WINDING ? RGB(0, 0, 0) : RGB(255, 255, 255));
        // This point lies in the top arm, which the outline winds round once, so both modes fill
        // it.
        EXPECT_EQ(c.dc.GetPixel(20, 8), RGB(0, 0, 0));
    }
}

// The line would cover x 0 to 39, and the clip lets through x 10 to 19, ten pixels.
TEST(DeviceContext, ClipRectangleKeepsDrawingInside) {
    Canvas c;
    c.dc.IntersectClipRect(10, 0, 20, 30);
    c.dc.MoveTo(0, 10);
    c.dc.LineTo(40, 10);
    EXPECT_EQ(c.CountOf(RGB(0, 0, 0)), 10);
    EXPECT_EQ(c.dc.GetPixel(9, 10), RGB(255, 255, 255));
    EXPECT_EQ(c.dc.GetPixel(10, 10), RGB(0, 0, 0));
    RECT box;
    c.dc.GetClipBox(&box);
    EXPECT_EQ(CRect(box), CRect(10, 0, 20, 30));
    // A null region takes the clip away. The second line then draws its full 40 pixels, on another
    // row so that the two counts add up to 50.
    c.dc.SelectClipRgn(nullptr);
    c.dc.MoveTo(0, 12);
    c.dc.LineTo(40, 12);
    EXPECT_EQ(c.CountOf(RGB(0, 0, 0)), 10 + 40);
}

TEST(DeviceContext, OriginsAndMappingModesMapLogicalToDevice) {
    Canvas c;
    c.dc.SetViewportOrg(10, 20);
    c.dc.SetWindowOrg(5, 5);
    POINT p{7, 9};
    // Device is logical minus window origin plus viewport origin: 7 - 5 + 10 = 12 and 9 - 5 + 20 =
    // 24.
    c.dc.LPtoDP(&p);
    EXPECT_EQ(p.x, 12);
    EXPECT_EQ(p.y, 24);
    // Writing and reading both go through the mapping, so the same logical point finds the pixel
    // again at device (12, 24).
    c.dc.SetPixel(7, 9, RGB(255, 0, 0));
    EXPECT_EQ(c.dc.GetPixel(7, 9), RGB(255, 0, 0));

    CDC metric;
    metric.CreateCompatibleDC(nullptr);
    metric.SetMapMode(MM_LOMETRIC);  // 0.1 mm, y up, 96 dots per inch
    // 254 tenths of a millimetre are 25.4 mm, one inch, hence 96 pixels; y comes out negative
    // because this mode counts upwards and device rows count downwards.
    POINT inch{254, 254};
    metric.LPtoDP(&inch);
    EXPECT_EQ(inch.x, 96);
    EXPECT_EQ(inch.y, -96);

    CDC free;
    free.CreateCompatibleDC(nullptr);
    // The mode is set before the extents, since GDI takes extents from the caller in the isotropic
    // and anisotropic modes and ignores them in the fixed ones.
    free.SetMapMode(MM_ANISOTROPIC);
    free.SetWindowExt(1000, 1000);
    free.SetViewportExt(100, -50);
    // 500 * 100 / 1000 = 50 across and 500 * -50 / 1000 = -25 down; DPtoLP then undoes it, 50 *
    // 1000 / 100 = 500.
    POINT q{500, 500};
    free.LPtoDP(&q);
    EXPECT_EQ(q.x, 50);
    EXPECT_EQ(q.y, -25);
    free.DPtoLP(&q);
    EXPECT_EQ(q.x, 500);
}

// Thin solid lines are drawn straight into the bitmap: they map their end
// points as the painter would, in every mapping mode.
TEST(DeviceContext, ThinLinesFollowOriginsAndMappingModes) {
    // Each row gives the logical ends and the device pixels they should reach. In "halved", x 4 to
    // 24 becomes 2 to 12 and y 10 becomes 5. In "flipped", y becomes 50 - y, so 10 to 30 runs
    // upwards from 40 to 20, and the pixel left out is the one at the top.
    const struct {
        const char* what;
        int mapMode;
        CSize windowExt, viewportExt;
        CPoint windowOrg, viewportOrg;
        CPoint from, to;          // logical
        CPoint first, afterLast;  // device
    } cases[] = {
        {"origins", MM_TEXT, {1, 1}, {1, 1}, {5, 5}, {10, 20}, {7, 9}, {17, 9}, {12, 24}, {22, 24}},
        {"halved", MM_ANISOTROPIC, {2, 2}, {1, 1}, {0, 0}, {0, 0}, {4, 10}, {24, 10}, {2, 5}, {12, 5}},
        {"flipped", MM_ANISOTROPIC, {1, 1}, {1, -1}, {0, 0}, {0, 50}, {3, 10}, {3, 30}, {3, 40}, {3, 20}},
        {"tenths of a millimetre",
         MM_LOMETRIC,
         {1, 1},
         {1, 1},
         {0, 0},
         {0, 0},
         {0, -254},
         {254, -254},
         {0, 96},
         {96, 96}},
    };
    for (const auto& t : cases) {
        // Large enough for an inch at 96 dots with the pixel after it, which the last case needs.
        Canvas c(120, 120);
        c.dc.SetMapMode(t.mapMode);
        if (t.mapMode == MM_ANISOTROPIC) {
            c.dc.SetWindowExt(t.windowExt.cx, t.windowExt.cy);
            c.dc.SetViewportExt(t.viewportExt.cx, t.viewportExt.cy);
        }
        c.dc.SetWindowOrg(t.windowOrg.x, t.windowOrg.y);
        c.dc.SetViewportOrg(t.viewportOrg.x, t.viewportOrg.y);
        c.dc.MoveTo(t.from.x, t.from.y);
        c.dc.LineTo(t.to.x, t.to.y);
        // Device pixels, read back without the mapping.
        c.dc.SetMapMode(MM_TEXT);
        c.dc.SetWindowOrg(0, 0);
        c.dc.SetViewportOrg(0, 0);
        // The lines run along one axis, so the larger of the two distances is the number of
        // pixels, with the end pixel not counted.
        const int length = std::max(std::abs(t.afterLast.x - t.first.x), std::abs(t.afterLast.y - t.first.y));
        EXPECT_EQ(c.dc.GetPixel(t.first.x, t.first.y), RGB(0, 0, 0)) << t.what;
        EXPECT_EQ(c.dc.GetPixel(t.afterLast.x, t.afterLast.y), RGB(255, 255, 255)) << t.what;
        EXPECT_EQ(c.CountOf(RGB(0, 0, 0), 120, 120), length) << t.what;
    }
}

TEST(DeviceContext, ALineFarBeyondTheBitmapIsDrawnTowardsItsEnd) {
    // Scaled a thousand times, the end lies beyond the reach of int pixels.
    Canvas c;
    c.dc.SetMapMode(MM_ANISOTROPIC);
    c.dc.SetWindowExt(1, 1);
    c.dc.SetViewportExt(1000, 1000);
    c.dc.SetViewportOrg(5, 5);
    c.dc.MoveTo(0, 0);
    // The end maps to 2,000,000,000 * 1000 + 5, far above the largest 32-bit int. If it wrapped,
    // the line could run the wrong way or vanish; drawn properly it covers x 5 to 39, which is 35
    // pixels.
    c.dc.LineTo(2000000000, 0);
    c.dc.SetMapMode(MM_TEXT);
    c.dc.SetViewportOrg(0, 0);
    EXPECT_EQ(c.dc.GetPixel(4, 5), RGB(255, 255, 255));
    EXPECT_EQ(c.dc.GetPixel(5, 5), RGB(0, 0, 0));
    EXPECT_EQ(c.dc.GetPixel(39, 5), RGB(0, 0, 0));
    EXPECT_EQ(c.CountOf(RGB(0, 0, 0)), 35);
}

// A quarter turn about (20, 20) in the advanced mode: a line, a rectangle's
// fill and a text drawn after it come out turned; the compatible mode gives
// back the identity.
TEST(DeviceContext, AWorldTransformTurnsWhatIsDrawn) {
    Canvas c(60, 60);
    // A null transform is refused. So is a good one while the context is still in the compatible
    // mode, which is why the mode is changed before the next attempts.
    EXPECT_FALSE(c.dc.SetWorldTransform(nullptr));
    const XFORM turn{0, -1, 1, 0, 0, 40};  // (x, y) -> (y, 40 - x)
    EXPECT_FALSE(c.dc.SetWorldTransform(&turn)) << "only in the advanced mode";
    EXPECT_EQ(c.dc.SetGraphicsMode(GM_ADVANCED), GM_COMPATIBLE);
    // The determinant 0 * 0 - 0 * 0 is zero, so device points could not be mapped back to logical
    // ones.
    const XFORM flat{0, 0, 0, 0, 0, 0};
    EXPECT_FALSE(c.dc.SetWorldTransform(&flat)) << "not invertible";
    ASSERT_TRUE(c.dc.SetWorldTransform(&turn));
    // With the turn (x, y) -> (y, 40 - x), the point (30, 20) goes to (20, 40 - 30) = (20, 10).
    POINT p{30, 20};
    c.dc.LPtoDP(&p);
    EXPECT_EQ(p.x, 20);
    EXPECT_EQ(p.y, 10);
    // A horizontal line from (25, 20) to (35, 20) becomes vertical at x = 20.
    c.dc.MoveTo(25, 20);
    c.dc.LineTo(35, 20);
    const RECT box{2, 2, 6, 12};  // becomes x 2..12, y 34..38
    c.dc.FillSolidRect(&box, RGB(255, 0, 0));
    XFORM back;
    ASSERT_TRUE(c.dc.GetWorldTransform(&back));
    EXPECT_FLOAT_EQ(back.eDy, 40);
    // Going back to the compatible mode drops the transform, and the reads below depend on that:
    // GetPixel would otherwise turn its coordinates as well.
    c.dc.SetGraphicsMode(GM_COMPATIBLE);
    ASSERT_TRUE(c.dc.GetWorldTransform(&back));
    EXPECT_FLOAT_EQ(back.eM11, 1);
    EXPECT_EQ(c.dc.GetPixel(20, 10), RGB(0, 0, 0));
    EXPECT_EQ(c.dc.GetPixel(20, 14), RGB(0, 0, 0));
    // This pixel lies on the line as it would be without the turn, and (4, 8) lies in the unturned
    // box; both must still be white.
    EXPECT_EQ(c.dc.GetPixel(30, 20), RGB(255, 255, 255));
    EXPECT_EQ(c.dc.GetPixel(8, 36), RGB(255, 0, 0));
    EXPECT_EQ(c.dc.GetPixel(4, 8), RGB(255, 255, 255));

    // A text runs upwards under the quarter turn: taller than wide.
    Canvas t(80, 80);
    CFont font;
    font.CreatePointFont(100, "Arial");
    t.dc.SelectObject(&font);
    t.dc.SetBkMode(TRANSPARENT);
    t.dc.SetGraphicsMode(GM_ADVANCED);
    // The same turn on an 80-pixel canvas, (x, y) -> (y, 80 - x), so the text's start at (10, 30)
    // goes to (30, 70).
    const XFORM aboutCentre{0, -1, 1, 0, 0, 80};
    t.dc.SetWorldTransform(&aboutCentre);
    t.dc.TextOut(10, 30, "WWWW");
    t.dc.SetGraphicsMode(GM_COMPATIBLE);
    // The bounds start inside out. If no pixel is inked, right stays -1 and the ASSERT_GE below
    // stops the test before the differences are compared.
    int left = 80, right = -1, top = 80, bottom = -1;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x)
            if (t.dc.GetPixel(x, y) != RGB(255, 255, 255)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, 0);
    EXPECT_GT(bottom - top, 2 * (right - left));
    EXPECT_NEAR(bottom, 70, 2);  // the text starts at (10, 30), turned to (30, 70)
    // The top edge of the text, y = 30, becomes its left edge at x = 30; one pixel of slack is
    // left for the rasteriser.
    EXPECT_GE(left, 29);
}

// Draws one string at x = 100 in three alignments and finds the leftmost inked column of each.
// That column should be 100, 100 less half the width, and 100 less the whole width.
TEST(DeviceContext, TextAlignmentPlacesTheTextAroundItsPoint) {
    CFont font;
    font.CreatePointFont(100, "Arial");
    int leftmost[3];
    const UINT aligns[3] = {TA_LEFT, TA_CENTER, TA_RIGHT};
    for (int i = 0; i < 3; ++i) {
        Canvas c(200, 40);
        c.dc.SelectObject(&font);
        c.dc.SetBkMode(TRANSPARENT);
        c.dc.SetTextAlign(aligns[i] | TA_TOP);
        c.dc.TextOut(100, 5, "WWWW");
        leftmost[i] = -1;
        // The columns are scanned from the left, and the loop condition ends the search once a
        // column with ink has set leftmost[i]; -1 would mean that nothing was drawn.
        for (int x = 0; x < 200 && leftmost[i] < 0; ++x) {
            for (int y = 0; y < 40; ++y) {
                if (c.dc.GetPixel(x, y) != RGB(255, 255, 255)) {
                    leftmost[i] = x;
                    break;
                }
            }
        }
    }
    Canvas measure;
    measure.dc.SelectObject(&font);
    const int width = measure.dc.GetTextExtent("WWWW").cx;
    // Guards the comparisons below: from a width of 11 the three expected columns are at least 5
    // apart, so ranges of 2 to either side cannot overlap and one alignment cannot pass for
    // another.
    EXPECT_GT(width, 10);
    EXPECT_NEAR(leftmost[0], 100, 2);
    EXPECT_NEAR(leftmost[1], 100 - width / 2, 2);
    EXPECT_NEAR(leftmost[2], 100 - width, 2);
}

// A negative height asks for the character height without internal leading, so 10 and 30 should
// give metrics in the ratio 1 to 3. The slack of 3 allows for the smaller font's rounding, which
// the factor multiplies.
TEST(DeviceContext, TextMetricsFollowTheFontHeight) {
    Canvas c;
    CFont small;
    CFont large;
    small.CreateFont(-10, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Times New Roman");
    large.CreateFont(-30, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Times New Roman");
    TEXTMETRIC a;
    TEXTMETRIC b;
    c.dc.SelectObject(&small);
    c.dc.GetTextMetrics(&a);
    c.dc.SelectObject(&large);
    c.dc.GetTextMetrics(&b);
    EXPECT_NEAR(b.tmHeight, 3 * a.tmHeight, 3);
    EXPECT_EQ(b.tmAscent + b.tmDescent, b.tmHeight);
    EXPECT_EQ(b.tmWeight, FW_BOLD);
}

TEST(DeviceContext, DrawTextShowsPrefixesUnlessToldNot) {
    Canvas c;
    c.dc.SelectStockObject(ANSI_VAR_FONT);
    // DT_CALCRECT makes DrawText measure into the rectangle and draw nothing. The rectangle starts
    // at 0, so its right edge is the width.
    auto width = [&c](const char* text, UINT format) {
        RECT r{0, 0, 1000, 100};
        c.dc.DrawText(text, &r, format | DT_CALCRECT | DT_SINGLELINE);
        return r.right;
    };
    // With prefixes on, "&&" shows as one ampersand and a single "&" is not shown but marks the
    // letter after it. DT_NOPREFIX shows the characters as they are, so "A&&B" is then wider by
    // one ampersand.
    EXPECT_EQ(width("A&&B", 0), width("A&B", DT_NOPREFIX));
    EXPECT_EQ(width("&Save", 0), width("Save", DT_NOPREFIX));
    EXPECT_GT(width("A&&B", DT_NOPREFIX), width("A&B", DT_NOPREFIX));
}

TEST(DeviceContext, StockFontsAreTheDesktops) {
    Canvas c;
    const struct {
        int stock;
        const char* face;
        BYTE pitch;
    } cases[] = {
        {ANSI_VAR_FONT, "MS Sans Serif", VARIABLE_PITCH},
        {DEFAULT_GUI_FONT, "MS Sans Serif", VARIABLE_PITCH},
        {ANSI_FIXED_FONT, "Courier New", FIXED_PITCH},
        {SYSTEM_FONT, "System", VARIABLE_PITCH},
    };
    for (const auto& k : cases) {
        ASSERT_NE(c.dc.SelectStockObject(k.stock), nullptr) << k.stock;
        LOGFONT font;
        c.dc.GetCurrentFont()->GetLogFont(&font);
        EXPECT_STREQ(font.lfFaceName, k.face);
        // The low two bits of lfPitchAndFamily hold the pitch and the upper bits the family, so
        // the mask keeps the font family out of the comparison.
        EXPECT_EQ(font.lfPitchAndFamily & 0x03, k.pitch) << k.face;
    }
}

// The copy covers x and y 10 to 14 in the target, which leaves (15, 15) white.
TEST(DeviceContext, BitBltCopiesAndInverts) {
    Canvas source(20, 20);
    RECT box{0, 0, 5, 5};
    source.dc.FillSolidRect(&box, RGB(10, 20, 30));
    Canvas target(20, 20);
    target.dc.BitBlt(10, 10, 5, 5, &source.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(target.dc.GetPixel(10, 10), RGB(10, 20, 30));
    EXPECT_EQ(target.dc.GetPixel(14, 14), RGB(10, 20, 30));
    EXPECT_EQ(target.dc.GetPixel(15, 15), RGB(255, 255, 255));
    // SRCINVERT combines source and target by exclusive-or. The target already holds the same
    // colour there, so the result is zero, black.
    target.dc.BitBlt(10, 10, 5, 5, &source.dc, 0, 0, SRCINVERT);
    EXPECT_EQ(target.dc.GetPixel(12, 12), RGB(0, 0, 0));
}

// Bytes within a pixel run blue, green, red, so 255, 0, 0 is blue. A positive height means that
// the first row in memory is the bottom one, and a row of 2 * 3 = 6 bytes is padded to the next
// multiple of four, 8.
TEST(DeviceContext, DeviceIndependentBitmapsDrawBottomUpRows) {
    // 2 x 2, 24 bits, rows padded to 8 bytes; bottom row first: blue, green / red, white.
    const unsigned char bits[] = {255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 255, 255, 255, 255, 0, 0};
    BITMAPINFO info;
    info.bmiHeader.biWidth = 2;
    info.bmiHeader.biHeight = 2;
    info.bmiHeader.biBitCount = 24;
    Canvas c(10, 10);
    // The result counts the source rows, 2, and not the 4 rows drawn. Each source pixel covers a 2
    // x 2 block, so red fills x and y 0 to 1, and green x and y 2 to 3.
    EXPECT_EQ(c.dc.StretchDIBits(0, 0, 4, 4, 0, 0, 2, 2, bits, &info, DIB_RGB_COLORS, SRCCOPY), 2);
    EXPECT_EQ(c.dc.GetPixel(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(c.dc.GetPixel(3, 0), RGB(255, 255, 255));
    EXPECT_EQ(c.dc.GetPixel(1, 3), RGB(0, 0, 255));
    EXPECT_EQ(c.dc.GetPixel(2, 2), RGB(0, 255, 0));
}

TEST(DeviceContext, HatchedBrushLeavesGapsInTheBackgroundColour) {
    Canvas c(20, 20);
    CBrush hatch(HS_HORIZONTAL, RGB(0, 0, 255));
    c.dc.SelectObject(&hatch);
    c.dc.SelectStockObject(NULL_PEN);
    c.dc.SetBkColor(RGB(255, 255, 0));
    // Only in OPAQUE mode are the gaps between the hatch lines painted with the background colour;
    // in TRANSPARENT they would stay white and the yellow count would be zero.
    c.dc.SetBkMode(OPAQUE);
    c.dc.Rectangle(0, 0, 20, 20);
    EXPECT_GT(c.CountOf(RGB(0, 0, 255), 20, 20), 0);
    EXPECT_GT(c.CountOf(RGB(255, 255, 0), 20, 20), 0);
}

// The tile repeats from the corner every two columns, and its single row repeats downwards: even x
// is red and odd x is blue, so (8, 3) is red again.
TEST(DeviceContext, PatternBrushTilesItsBitmap) {
    // 2 x 1: red, blue (0x00RRGGBB words).
    const DWORD bits[] = {0x00FF0000, 0x000000FF};
    CBitmap tile;
    ASSERT_TRUE(tile.CreateBitmap(2, 1, 1, 32, bits));
    CBrush pattern;
    ASSERT_TRUE(pattern.CreatePatternBrush(&tile));
    Canvas c(10, 4);
    RECT box{0, 0, 10, 4};
    c.dc.FillRect(&box, &pattern);
    EXPECT_EQ(c.dc.GetPixel(0, 2), RGB(255, 0, 0));
    EXPECT_EQ(c.dc.GetPixel(1, 2), RGB(0, 0, 255));
    EXPECT_EQ(c.dc.GetPixel(8, 3), RGB(255, 0, 0));
}

// The two points fix directions from the centre (20, 20): (40, 20) points right and (20, 0) points
// up. Counter-clockwise from one to the other is the upper right quarter. The four samples lie
// about 14 pixels from the centre, inside the radius of 20, so a white one is outside the wedge
// and not just outside the circle.
TEST(DeviceContext, PieRunsCounterClockwiseFromStartToEnd) {
    Canvas c(40, 40);
    CBrush black(RGB(0, 0, 0));
    c.dc.SelectObject(&black);
    c.dc.Pie(0, 0, 40, 40, 40, 20, 20, 0);  // from three o'clock to twelve o'clock
    EXPECT_EQ(c.dc.GetPixel(30, 10), RGB(0, 0, 0));
    EXPECT_EQ(c.dc.GetPixel(10, 10), RGB(255, 255, 255));
    EXPECT_EQ(c.dc.GetPixel(30, 30), RGB(255, 255, 255));
    EXPECT_EQ(c.dc.GetPixel(10, 30), RGB(255, 255, 255));
}

// One pen object made again in another colour, width and style between
// figures, as a context's owner reuses its pens: each figure takes the pen as
// it is when drawn, not as it was made before.
TEST(DeviceContext, APenMadeAgainDrawsAsItIsMadeNow) {
    Canvas c(40, 40);
    CPen pen(PS_SOLID, 0, RGB(200, 0, 0));
    c.dc.SelectObject(&pen);
    c.dc.Arc(2, 2, 38, 38, 38, 20, 2, 20);  // the upper half, thin and red
    EXPECT_GT(c.CountOf(RGB(200, 0, 0), 40, 40), 0);
    // The pen is made again while it stays selected, and SelectObject is not called after it. A
    // context that kept the colour from the time of selection would draw the next arc in red.
    pen.DeleteObject();
    pen.CreatePen(PS_SOLID, 0, RGB(0, 0, 200));
    c.dc.Arc(2, 2, 38, 38, 2, 20, 38, 20);  // the lower half, blue
    int blueBelow = 0, redBelow = 0;
    // Starts below row 20, where the ends of the two arcs meet, so red from the upper half cannot
    // be counted here.
    for (int y = 21; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            blueBelow += c.dc.GetPixel(x, y) == RGB(0, 0, 200);
            redBelow += c.dc.GetPixel(x, y) == RGB(200, 0, 0);
        }
    EXPECT_GT(blueBelow, 0);
    EXPECT_EQ(redBelow, 0);
    // Taken before the wide arc is drawn over the same half, so that the last check measures the
    // new width: five pixels across should more than double the count.
    const int thinBlue = c.CountOf(RGB(0, 0, 200), 40, 40);
    pen.DeleteObject();
    pen.CreatePen(PS_SOLID, 5, RGB(0, 0, 200));
    c.dc.Arc(2, 2, 38, 38, 2, 20, 38, 20);  // the same half, wide
    EXPECT_GT(c.CountOf(RGB(0, 0, 200), 40, 40), 2 * thinBlue);
}

// The list holds the values as numbers: PS_DOT is 2, RGB(255, 0, 0) is 255 because red is the low
// byte, and R2_XORPEN is 7. Text is listed in quotes.
TEST(RecordingDC, ListsTheCallsMade) {
    CRecordingDC dc;
    CPen pen(PS_DOT, 1, RGB(255, 0, 0));
    dc.SelectObject(&pen);
    dc.SetROP2(R2_XORPEN);
    dc.MoveTo(1, 2);
    dc.LineTo(30, 40);
    dc.TextOut(5, 6, "Page 1");
    const std::vector<std::string> expected = {"SelectPen(2,1,255)", "SetROP2(7)", "MoveTo(1,2)",
                                               "LineTo(30,40)", "TextOut(5,6,\"Page 1\")"};
    EXPECT_EQ(dc.GetCalls(), expected);
    // It draws as well.
    EXPECT_NE(dc.GetPixel(1, 2), RGB(255, 255, 255));
}

// The three states a line is drawn with, set together: a recording lists
// every set as made, also of values unchanged, and a context takes the values
// as the separate sets would, a mode it does not know left as it was.
TEST(LineMix, SetsAsTheSeparateCallsDo) {
    CRecordingDC recording;
    recording.SetLineMix(RGB(1, 2, 3), OPAQUE, R2_XORPEN);
    recording.SetLineMix(RGB(1, 2, 3), OPAQUE, R2_XORPEN);
    // The colour is listed as a decimal number: 1 + 2 * 256 + 3 * 65536 = 197121.
    const std::string bk = "SetBkColor(" + std::to_string(RGB(1, 2, 3)) + ")";
    const std::vector<std::string> expected = {bk, "SetBkMode(2)", "SetROP2(7)",
                                               bk, "SetBkMode(2)", "SetROP2(7)"};
    EXPECT_EQ(recording.GetCalls(), expected);

    struct tLineMixCase {
        COLORREF background;
        int bkMode, rop;
        COLORREF expectedBackground;
        int expectedMode, expectedRop;
    };
    // The cases share one context, so their order matters. The third passes the unknown mode 99
    // and expects TRANSPARENT, left by the second, and its colour loses the top byte. The fourth
    // passes raster operation 0 and expects R2_COPYPEN, left by the third.
    const tLineMixCase cases[] = {
        {RGB(9, 8, 7), TRANSPARENT, R2_NOTXORPEN, RGB(9, 8, 7), TRANSPARENT, R2_NOTXORPEN},
        {RGB(9, 8, 7), TRANSPARENT, R2_NOTXORPEN, RGB(9, 8, 7), TRANSPARENT, R2_NOTXORPEN},  // again, unchanged
        {0xFF000000u | RGB(4, 5, 6), 99, R2_COPYPEN, RGB(4, 5, 6), TRANSPARENT, R2_COPYPEN},
        {RGB(4, 5, 6), OPAQUE, 0, RGB(4, 5, 6), OPAQUE, R2_COPYPEN},
    };
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    for (const tLineMixCase& c : cases) {
        dc.SetLineMix(c.background, c.bkMode, c.rop);
        EXPECT_EQ(dc.GetBkColor(), c.expectedBackground);
        EXPECT_EQ(dc.GetBkMode(), c.expectedMode);
        EXPECT_EQ(dc.GetROP2(), c.expectedRop);
    }
}

// Lines drawn in turn with the mix changed and kept between them: the pixels
// of the same lines drawn with the separate sets.
TEST(LineMix, LinesDrawAsWithTheSeparateSets) {
    struct tMixedLine {
        int bkMode, rop;
        POINT from, to;
    };
    // The mix repeats on some neighbours and changes on others, so both the path that finds the
    // values already set and the one that replaces them are taken.
    const tMixedLine lines[] = {
        {TRANSPARENT, R2_COPYPEN, {1, 1}, {30, 20}},   {TRANSPARENT, R2_COPYPEN, {1, 20}, {30, 1}},
        {OPAQUE, R2_XORPEN, {0, 10}, {39, 10}},        {OPAQUE, R2_XORPEN, {0, 11}, {39, 9}},
        {TRANSPARENT, R2_NOTXORPEN, {5, 0}, {5, 29}},  {TRANSPARENT, R2_COPYPEN, {2, 28}, {38, 2}},
    };
    auto draw = [&](bool together) {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(&dc, 40, 30);
        dc.SelectObject(&bitmap);
        // A dashed pen shows the whole mix: its gaps are painted in the background colour under
        // OPAQUE and left alone under TRANSPARENT, so a stale colour or mode changes pixels that a
        // solid pen would not touch.
        CPen pen(PS_DASH, 1, RGB(200, 30, 60));
        dc.SelectObject(&pen);
        for (const tMixedLine& l : lines) {
            if (together) {
                dc.SetLineMix(RGB(10, 200, 90), l.bkMode, l.rop);
            } else {
                dc.SetBkColor(RGB(10, 200, 90));
                dc.SetBkMode(l.bkMode);
                dc.SetROP2(l.rop);
            }
            dc.MoveTo(l.from.x, l.from.y);
            dc.LineTo(l.to.x, l.to.y);
        }
        std::vector<COLORREF> pixels;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                pixels.push_back(dc.GetPixel(x, y));
        return pixels;
    };
    EXPECT_EQ(draw(true), draw(false));
}

// One call for a line's two ends: the pixels, the position left, the calls
// listed and the rectangles told of MoveTo and LineTo, whatever the pen, mode
// and clip, on and off the bitmap.
TEST(LineFromTo, DrawsAsMoveToAndLineTo) {
    struct tLineCase {
        int style, width, rop;
        bool clipped;
        POINT from, to;
    };
    // Besides plain lines these cover one with both ends off the bitmap, one of no length, a wide
    // pen under a clip, and two that change no pixel, by PS_NULL and by R2_NOP, but must still
    // move the position and list their calls.
    const tLineCase cases[] = {
        {PS_SOLID, 1, R2_COPYPEN, false, {1, 1}, {30, 20}},
        {PS_SOLID, 0, R2_XORPEN, false, {0, 11}, {39, 9}},
        {PS_SOLID, 1, R2_COPYPEN, true, {-20, 15}, {60, 12}},
        {PS_SOLID, 1, R2_NOTXORPEN, false, {7, 7}, {7, 7}},
        {PS_DASH, 1, R2_COPYPEN, false, {2, 28}, {38, 2}},
        {PS_SOLID, 4, R2_COPYPEN, true, {5, 0}, {35, 29}},
        {PS_NULL, 1, R2_COPYPEN, false, {0, 0}, {39, 29}},
        {PS_SOLID, 1, R2_NOP, false, {0, 5}, {39, 5}},
    };
    struct tDrawn {
        std::vector<std::string> calls;
        std::vector<COLORREF> pixels;
        std::vector<CRect> told;
        CPoint position;
    };
    // Draws one case on a recording context of its own, so that nothing carries over between the
    // two ways, and gathers all that can be observed afterwards.
    auto draw = [&](const tLineCase& l, bool oneCall) {
        CRecordingDC dc(40, 30);
        tDrawn drawn;
        dc.SetDrawnNotice([&](const RECT& r) { drawn.told.emplace_back(r); });
        CPen pen(l.style, l.width, RGB(200, 30, 60));
        dc.SelectObject(&pen);
        dc.SetROP2(l.rop);
        if (l.clipped)
            dc.IntersectClipRect(3, 4, 33, 25);
        // Drops the calls made while setting up, so the list compared is that of the line alone.
        dc.ClearCalls();
        if (oneCall) {
            dc.LineFromTo(l.from.x, l.from.y, l.to.x, l.to.y);
        } else {
            dc.MoveTo(l.from.x, l.from.y);
            dc.LineTo(l.to.x, l.to.y);
        }
        drawn.calls = dc.GetCalls();
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                drawn.pixels.push_back(dc.GetPixel(x, y));
        drawn.position = dc.GetCurrentPosition();
        return drawn;
    };
    for (const tLineCase& l : cases) {
        // The call list must be the same too, so a recording has to list LineFromTo as a MoveTo
        // followed by a LineTo.
        const tDrawn together = draw(l, true), apart = draw(l, false);
        EXPECT_EQ(together.calls, apart.calls);
        EXPECT_EQ(together.pixels, apart.pixels);
        EXPECT_EQ(together.position, apart.position);
        EXPECT_EQ(together.told, apart.told);
    }
}

// A run of lines in one call, each in the mix given: the pixels, the position
// left and the calls listed of each line's mix set and the line drawn in turn,
// whatever the pen, mode, mapping and clip, for dots, lines of no length and
// lines off and far beyond the bitmap. A recording is told each line's
// rectangle as drawn in turn; a plain context may be told the run's together,
// but every pixel changed lies within a rectangle told.
TEST(LinesFromTo, DrawsAsEachLineMixedAndDrawnInTurn) {
    // Lines the painter takes among the others, and a run the direct path takes
    // whole, its last line running back up and to the left.
    const std::vector<POINT> mixedRun = {
        {3, 3},    {4, 3},   {10, 10}, {10, 10}, {20, 5},  {19, 6},   {1, 1},   {38, 27}, {38, 2},
        {2, 27},   {5, 29},  {5, 0},   {-9, 12}, {50, 14}, {30, -40}, {31, 70}, {-5, -5}, {-4, -5},
        {39, 29},  {40, 30}, {0, 15},  {9000, 16}, {12, 7}, {12, 8},  {-3000, -20}, {25, 25},
    };
    // Read in pairs, as start and end: three lines, the last from (29, 19) back to (8, 10). Their
    // ends lie well inside the 40 x 30 bitmap when nothing is mapped.
    const std::vector<POINT> directRun = {{20, 14}, {21, 14}, {22, 15}, {30, 20}, {29, 19}, {8, 10}};
    struct tRunCase {
        const char* what;
        int style, width, rop, mapMode;
        POINT origin;
        int clip;  // 0 none, 1 a rectangle, 2 a rectangle with a hole
    };
    const tRunCase cases[] = {
        {"plain", PS_SOLID, 0, R2_COPYPEN, MM_TEXT, {0, 0}, 0},
        {"moved by whole pixels", PS_SOLID, 1, R2_COPYPEN, MM_TEXT, {-7, 4}, 0},
        {"exclusive-or and clipped", PS_SOLID, 0, R2_XORPEN, MM_TEXT, {2, -3}, 1},
        {"a clip with a hole", PS_SOLID, 1, R2_NOTXORPEN, MM_TEXT, {0, 0}, 2},
        {"scaled", PS_SOLID, 0, R2_COPYPEN, MM_ANISOTROPIC, {5, 5}, 1},
        {"dashed", PS_DASH, 1, R2_COPYPEN, MM_TEXT, {0, 0}, 0},
        {"wide", PS_SOLID, 3, R2_MERGEPEN, MM_TEXT, {1, 1}, 1},
        {"no pen", PS_NULL, 1, R2_COPYPEN, MM_TEXT, {0, 0}, 0},
        {"no operation", PS_SOLID, 1, R2_NOP, MM_TEXT, {0, 0}, 0},
    };
    const COLORREF background = RGB(10, 200, 90);
    struct tDrawn {
        std::vector<std::string> calls;
        std::vector<COLORREF> pixels;
        std::vector<CRect> told;
        CPoint position;
    };
    // Tells the draw lambda which list of ends to use; the loop over the runs sets it before the
    // first drawing, and until then it must not be followed.
    const std::vector<POINT>* run = nullptr;
    // Sets up the context, draws the run in one call or line by line, and returns the position
    // left. The caller owns the context and the list of rectangles, so both kinds of context share
    // this code.
    auto draw = [&](CDC& dc, const tRunCase& c, bool oneCall, std::vector<CRect>& told) {
        const std::vector<POINT>& ends = *run;
        dc.SetDrawnNotice([&](const RECT& r) { told.emplace_back(r); });
        CPen pen(c.style, c.width, RGB(200, 30, 60));
        dc.SelectObject(&pen);
        dc.SetMapMode(c.mapMode);
        // Maps x to x * 3 / 4 and y to y * 2 / 3 before the viewport origin is added. Many ends
        // fall between pixels: with origin (5, 5), the point (20, 5) goes to 20 across and about
        // 8.33 down.
        if (c.mapMode == MM_ANISOTROPIC) {
            dc.SetWindowExt(4, 3);
            dc.SetViewportExt(3, 2);
        }
        dc.SetViewportOrg(c.origin.x, c.origin.y);
        if (c.clip != 0)
            dc.IntersectClipRect(3, 4, 33, 25);
        // The hole is cut out of the rectangle selected just above, so the clip is no longer a
        // single rectangle.
        if (c.clip == 2)
            dc.ExcludeClipRect(10, 10, 20, 15);
        // Two points make one line: line i runs from ends[2 * i] to ends[2 * i + 1].
        const int lines = static_cast<int>(ends.size() / 2);
        if (oneCall) {
            dc.LinesFromTo(ends.data(), lines, background, OPAQUE, c.rop);
        } else {
            for (int i = 0; i < lines; ++i) {
                dc.SetLineMix(background, OPAQUE, c.rop);
                dc.LineFromTo(ends[2 * i].x, ends[2 * i].y, ends[2 * i + 1].x, ends[2 * i + 1].y);
            }
        }
        // The pen is local to this lambda while the context lives on in the caller, so a stock pen
        // takes its place before the local one is destroyed.
        dc.SelectStockObject(BLACK_PEN);
        // Read while the run's mapping is still in force, before the resets below.
        const CPoint position = dc.GetCurrentPosition();
        // The pixels are read, and the rectangles told, in device units.
        dc.SetMapMode(MM_TEXT);
        dc.SetViewportOrg(0, 0);
        return position;
    };
    // A plain context draws the run by its own path; a recording lists the calls.
    auto drawPlain = [&](const tRunCase& c, bool oneCall) {
        Canvas canvas;
        tDrawn drawn;
        drawn.position = draw(canvas.dc, c, oneCall, drawn.told);
        drawn.pixels = PixelsOf(canvas.dc, 40, 30);
        return drawn;
    };
    auto drawRecorded = [&](const tRunCase& c, bool oneCall) {
        CRecordingDC dc(40, 30);
        tDrawn drawn;
        // Cleared before the set-up and not after it, so both lists also hold the pen, mapping and
        // clip calls; these are the same for both ways and do not upset the comparison.
        dc.ClearCalls();
        drawn.position = draw(dc, c, oneCall, drawn.told);
        drawn.calls = dc.GetCalls();
        drawn.pixels = PixelsOf(dc, 40, 30);
        return drawn;
    };
    // Tells whether some reported rectangle holds the pixel. Right and bottom are exclusive, as in
    // the rectangles drawn.
    auto toldOf = [](const tDrawn& drawn, int x, int y) {
        return std::any_of(drawn.told.begin(), drawn.told.end(), [&](const CRect& r) {
            return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
        });
    };
    for (const tRunCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::vector<POINT>* ends : {&mixedRun, &directRun}) {
            run = ends;
            // The plain context is checked as well as the recording, since LinesFromTo may go
            // different ways in the two.
            for (const bool recorded : {false, true}) {
                const tDrawn together = recorded ? drawRecorded(c, true) : drawPlain(c, true);
                const tDrawn apart = recorded ? drawRecorded(c, false) : drawPlain(c, false);
                EXPECT_EQ(together.calls, apart.calls);
                EXPECT_EQ(together.pixels, apart.pixels);
                EXPECT_EQ(together.position, apart.position);
                // Rectangles are compared one by one for the recording alone; a plain context may
                // join those of a run, so it is held to the coverage check below.
                if (recorded) {
                    EXPECT_EQ(together.told, apart.told);
                }
                // The canvases start white, so a pixel of another colour was changed by the run.
                // If no rectangle reports it, whoever repaints from the notices would miss it.
                for (int y = 0; y < 30; ++y)
                    for (int x = 0; x < 40; ++x)
                        if (together.pixels[static_cast<std::size_t>(y * 40 + x)] != RGB(255, 255, 255)) {
                            EXPECT_TRUE(toldOf(together, x, y)) << "at " << x << "," << y;
                        }
            }
        }
    }
    Canvas c;
    // No lines, and no array despite a count of 2, both make the call return false.
    EXPECT_FALSE(c.dc.LinesFromTo(directRun.data(), 0, background, OPAQUE, R2_COPYPEN));
    EXPECT_FALSE(c.dc.LinesFromTo(nullptr, 2, background, OPAQUE, R2_COPYPEN));
}

TEST(PrinterDC, WritesPagesToAPdfFile) {
    const std::filesystem::path pdf = std::filesystem::temp_directory_path() / "tvgdi_printer_test.pdf";
    // A file left by an earlier run could otherwise satisfy the checks on the content below.
    std::filesystem::remove(pdf);
    CDC printer;
    ASSERT_TRUE(printer.CreateDC("PDF", nullptr, pdf.string().c_str(), nullptr));
    EXPECT_EQ(printer.GetDeviceCaps(TECHNOLOGY), DT_RASPRINTER);
    EXPECT_EQ(printer.GetDeviceCaps(LOGPIXELSY), 600);
    POINT page{};
    ASSERT_EQ(printer.Escape(GETPHYSPAGESIZE, 0, nullptr, &page), 1);
    EXPECT_GT(page.y, page.x);  // portrait
    // A file's page is all paper: its printable area starts at the corner.
    POINT offset{-1, -1};
    ASSERT_EQ(printer.Escape(GETPRINTINGOFFSET, 0, nullptr, &offset), 1);
    EXPECT_EQ(offset.x, 0);
    EXPECT_EQ(offset.y, 0);
    // An escape code the context does not support returns 0, and that is how a caller can tell it
    // from one that was carried out.
    EXPECT_EQ(printer.Escape(99, 0, nullptr, &offset), 0);
    EXPECT_GT(printer.StartDoc("Terravane 6"), 0);
    EXPECT_FALSE(printer.IsPrinting() == FALSE);
    for (int i = 0; i < 2; ++i) {
        EXPECT_GT(printer.StartPage(), 0);
        CFont font;
        // The size is in tenths of a point and is resolved against the printer: 120 is 12 points,
        // 12 * 600 / 72 = 100 device pixels at 600 dots per inch.
        font.CreatePointFont(120, "Courier New", &printer);
        printer.SelectObject(&font);
        printer.TextOut(100, 100, "Page " + std::to_string(i + 1));
        printer.MoveTo(100, 300);
        printer.LineTo(2000, 300);
        EXPECT_GT(printer.EndPage(), 0);
    }
    // The document has to be ended before the file is read, since a PDF is complete only with its
    // closing tables.
    EXPECT_GT(printer.EndDoc(), 0);
    std::ifstream in(pdf, std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // rfind with position 0 can match at the start alone, so this asks whether the file begins
    // with the PDF signature. "/Count 2" then is the page count in the page tree.
    EXPECT_EQ(content.rfind("%PDF", 0), 0u);
    EXPECT_NE(content.find("/Count 2"), std::string::npos);
    std::filesystem::remove(pdf);
}

// Lines go to a printer in batches; whatever paints next still lands on top
// of the lines before it and under the lines after it, in every pen.
TEST(PrinterDC, LinesKeepTheirOrderWithWhatElsePaints) {
    const std::filesystem::path pdf = std::filesystem::temp_directory_path() / "tvgdi_line_order.pdf";
    CDC printer;
    ASSERT_TRUE(printer.CreateDC("PDF", nullptr, pdf.string().c_str(), nullptr));
    ASSERT_GT(printer.StartDoc("order"), 0);
    ASSERT_GT(printer.StartPage(), 0);
    // 60 device pixels are a tenth of an inch, so the lines are still 6 pixels thick in the page
    // rasterised at 60 dots per inch, and the samples on their centre lines keep clear of blurred
    // edges.
    CPen thick(PS_SOLID, 60, RGB(0, 0, 0));
    CPen red(PS_SOLID, 60, RGB(255, 0, 0));
    printer.SelectObject(&thick);
    printer.MoveTo(600, 600);
    printer.LineTo(3000, 600);  // under the white box
    const RECT box{1200, 300, 1800, 1500};
    printer.FillSolidRect(&box, RGB(255, 255, 255));
    printer.MoveTo(1500, 300);
    printer.LineTo(1500, 1500);  // over it
    printer.SelectObject(&red);
    printer.MoveTo(600, 1200);
    printer.LineTo(3000, 1200);  // red, over the black one where they cross
    ASSERT_GT(printer.EndPage(), 0);
    ASSERT_GT(printer.EndDoc(), 0);
    // 60 dots per inch: a tenth of the device's 600.
    const std::string stem = pdf.string() + ".page";
    // Needs the pdftoppm tool on the path. With -singlefile it adds just ".ppm" to the stem and no
    // page number, which is the name opened below.
    ASSERT_EQ(std::system(("pdftoppm -r 60 -singlefile '" + pdf.string() + "' '" + stem + "'").c_str()), 0);
    std::ifstream in(stem + ".ppm", std::ios::binary);
    std::string magic;
    int width = 0, height = 0, maxValue = 0;
    in >> magic >> width >> height >> maxValue;
    // One whitespace byte separates the header from the binary pixels; left in the stream it would
    // shift each colour by one byte.
    in.get();
    std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
    in.read(reinterpret_cast<char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()));
    const int offsetX = printer.GetDeviceCaps(PHYSICALOFFSETX) / 10,
              offsetY = printer.GetDeviceCaps(PHYSICALOFFSETY) / 10;
    // Takes device coordinates, scales them by a tenth, adds the offset of the printable area and
    // finds the three bytes of that pixel. With no offset, (900, 600) is column 90 of row 60,
    // index (60 * width + 90) * 3.
    const auto at = [&](int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y / 10 + offsetY) * width + x / 10 + offsetX) * 3;
        return RGB(rgb[i], rgb[i + 1], rgb[i + 2]);
    };
    // Outside the white box, which starts at x = 1200, the first line must show; this proves that
    // it was drawn, so the white at (1300, 600) really comes from the box covering it.
    EXPECT_EQ(at(900, 600), RGB(0, 0, 0));
    EXPECT_EQ(at(1300, 600), RGB(255, 255, 255)) << "the box covers the line before it";
    EXPECT_EQ(at(1500, 900), RGB(0, 0, 0)) << "the line after the box lies on it";
    EXPECT_EQ(at(1500, 1200), RGB(255, 0, 0)) << "the red line crosses the black one on top";
    std::filesystem::remove(pdf);
    std::filesystem::remove(stem + ".ppm");
}

// Starting a page or ending a document without a StartDoc gives a negative result. So does
// StartDoc on a memory context, which has no printer behind it.
TEST(PrinterDC, PagesNeedADocument) {
    CDC printer;
    ASSERT_TRUE(printer.CreateDC("PDF", nullptr, "/tmp/tvgdi_unused.pdf", nullptr));
    EXPECT_LT(printer.StartPage(), 0);
    EXPECT_LT(printer.EndDoc(), 0);
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    EXPECT_LT(memory.StartDoc("x"), 0);
}

}  // namespace
