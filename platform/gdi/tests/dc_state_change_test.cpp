// Figures drawn one after another on one context, its colours, modes, pen
// and brush changed between them (the pen and brush objects made again, as
// their owners reuse them), against each figure drawn on a fresh context
// that holds the picture so far and only that figure's state: every pixel
// the same, so nothing the context set up for one figure leaks into the next.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"

namespace {

constexpr int kStateWidth = 48, kStateHeight = 32;

// Rectangle is drawn as a polygon of four axis-parallel edges, not through the context's own
// Rectangle call, so it shares its drawing call with Polygon.
enum class tStateFigure { Polygon, Rectangle, DashedLine, Text, Ellipse };

// Holds the whole state a figure is drawn with. DrawStep sets each field whether or not the figure
// uses it, so a step never relies on what an earlier one left.
struct tStateStep {
    const char* name;
    tStateFigure figure;
    LOGBRUSH brush;
    LOGPEN pen;
    COLORREF bkColour;
    int bkMode;
    int rop;
    COLORREF textColour;
};

// The bitmap is not filled here. The test copies the running picture over each fresh canvas, so
// both sides of a comparison start from the same pixels whatever a new bitmap holds.
struct tStateCanvas {
    CDC dc;
    CBitmap bitmap;
    tStateCanvas() {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, kStateWidth, kStateHeight);
        dc.SelectObject(&bitmap);
    }
    std::vector<COLORREF> Pixels() const {
        std::vector<COLORREF> pixels;
        for (int y = 0; y < kStateHeight; ++y)
            for (int x = 0; x < kStateWidth; ++x)
                pixels.push_back(dc.GetPixel(x, y));
        return pixels;
    }
};

// Makes the pen and brush again in the objects passed in. On the running context these are the
// objects still selected from the step before, at the same addresses, so anything kept by address
// from the old pen or brush would show up as a wrong pixel.
void DrawStep(CDC& dc, CPen& pen, CBrush& brush, const tStateStep& step) {
    pen.DeleteObject();
    pen.CreatePenIndirect(&step.pen);
    brush.DeleteObject();
    brush.CreateBrushIndirect(&step.brush);
    dc.SelectObject(&pen);
    dc.SelectObject(&brush);
    dc.SetBkColor(step.bkColour);
    dc.SetBkMode(step.bkMode);
    dc.SetROP2(step.rop);
    dc.SetTextColor(step.textColour);
    const POINT square[4] = {{6, 4}, {30, 4}, {30, 20}, {6, 20}};
    // None of these edges is horizontal or vertical, unlike those of the square.
    const POINT slanted[4] = {{2, 2}, {44, 10}, {40, 30}, {4, 24}};
    switch (step.figure) {
        case tStateFigure::Polygon:
            dc.Polygon(slanted, 4);
            break;
        case tStateFigure::Rectangle:
            dc.Polygon(square, 4);
            break;
        case tStateFigure::DashedLine:
            dc.MoveTo(1, 28);
            dc.LineTo(46, 3);
            break;
        case tStateFigure::Text:
            dc.TextOut(3, 8, std::string("A1.5"));
            break;
        case tStateFigure::Ellipse:
            dc.Ellipse(10, 6, 40, 28);
            break;
    }
}

TEST(ContextStateChanges, EachFigureDrawsAsOnAFreshContextInItsOwnState) {
    const LOGPEN none{PS_NULL, {0, 0}, 0};
    const LOGPEN dashed{PS_DASH, {0, 0}, RGB(20, 90, 200)};
    const LOGPEN thin{PS_SOLID, {0, 0}, RGB(0, 0, 0)};
    const LOGBRUSH hatched{BS_HATCHED, RGB(0, 0, 255), HS_DIAGCROSS};
    const LOGBRUSH red{BS_SOLID, RGB(220, 0, 0), 0};
    const LOGBRUSH blue{BS_SOLID, RGB(0, 40, 230), 0};
    const LOGBRUSH white{BS_SOLID, RGB(255, 255, 255), 0};
    const COLORREF yellow = RGB(255, 255, 0), green = RGB(0, 160, 0), cyan = RGB(0, 200, 200);
    // The order matters, since neighbours differ in few fields: the second and third steps change
    // just the background colour under one hatch, and the two dashes on cyan differ in their
    // raster operation alone.
    const tStateStep steps[] = {
        {"a white ground", tStateFigure::Rectangle, white, none, yellow, OPAQUE, R2_COPYPEN, 0},
        {"a hatch on yellow", tStateFigure::Polygon, hatched, none, yellow, OPAQUE, R2_COPYPEN, 0},
        {"the hatch on green", tStateFigure::Polygon, hatched, none, green, OPAQUE, R2_COPYPEN, 0},
        {"a red rectangle", tStateFigure::Rectangle, red, none, green, OPAQUE, R2_COPYPEN, 0},
        {"a blue rectangle in exclusive or", tStateFigure::Rectangle, blue, none, green, OPAQUE, R2_XORPEN, 0},
        {"a dash on cyan", tStateFigure::DashedLine, blue, dashed, cyan, OPAQUE, R2_COPYPEN, 0},
        {"a dash in exclusive or", tStateFigure::DashedLine, blue, dashed, cyan, OPAQUE, R2_XORPEN, 0},
        {"a dash without its gaps", tStateFigure::DashedLine, blue, dashed, cyan, TRANSPARENT, R2_COPYPEN, 0},
        {"a label on yellow", tStateFigure::Text, blue, none, yellow, OPAQUE, R2_COPYPEN, RGB(200, 0, 0)},
        {"a label in green", tStateFigure::Text, blue, none, yellow, TRANSPARENT, R2_COPYPEN, green},
        {"an ellipse, outlined", tStateFigure::Ellipse, red, thin, yellow, TRANSPARENT, R2_COPYPEN, green},
        {"the ellipse in exclusive or", tStateFigure::Ellipse, blue, thin, yellow, TRANSPARENT, R2_XORPEN, 0},
        {"a hatched rectangle after all", tStateFigure::Rectangle, hatched, none, cyan, OPAQUE, R2_COPYPEN, 0},
    };
    tStateCanvas drawn;
    CPen pen;
    CBrush brush;
    for (const tStateStep& step : steps) {
        tStateCanvas fresh;
        // Copied before either context draws the step, because exclusive-or results depend on the
        // pixels underneath. It also keeps a mismatch in one step from carrying over into the
        // comparison of the next.
        fresh.dc.BitBlt(0, 0, kStateWidth, kStateHeight, &drawn.dc, 0, 0, SRCCOPY);
        CPen freshPen;
        CBrush freshBrush;
        DrawStep(fresh.dc, freshPen, freshBrush, step);
        DrawStep(drawn.dc, pen, brush, step);
        // Compared inside EXPECT_TRUE so that a failure prints the step's name and not two lists
        // of 48 x 32 = 1536 colours; the later steps still run.
        EXPECT_TRUE(drawn.Pixels() == fresh.Pixels()) << step.name;
    }
}

}  // namespace
