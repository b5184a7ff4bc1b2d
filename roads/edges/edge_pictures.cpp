/*
 * Draws the road sketches with pen lines and short labels at fixed pixel positions and registers
 * each as a bitmap under its picture id. LoadEdgePicture first runs RegisterEdgePictures, which
 * hands Register one painter per id; Register wraps it with the background and font set-up. The
 * painters keep no state between runs: the two cross sections share SectionLevel for the fall of
 * the road, and PaintPlan chooses its lane plan from the id it is given.
 */
#include "edges/edge_pictures.h"

#include <functional>

#include "platform/gdi/bitmap_resources.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_defs.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/pen_line.h"

namespace {

constexpr COLORREF kPaper = RGB(255, 255, 255);
constexpr COLORREF kRoad = RGB(0, 0, 0);
constexpr COLORREF kBreak = RGB(0, 0, 200);
constexpr COLORREF kPivot = RGB(200, 0, 0);
constexpr COLORREF kLane = RGB(0, 140, 0);
constexpr COLORREF kMedian = RGB(120, 120, 120);

void Label(CDC& dc, int x, int y, const char* text, COLORREF colour) {
    dc.SetTextColor(colour);
    dc.TextOut(x, y, text);
}

// Cross sections: the carriageways fall away from the crown; a tick with
// its label under each break.
constexpr int kSectionWidth = 240;
constexpr int kSectionHeight = 60;
constexpr int kCrown = 22;

// Height of the road surface in pixels, growing downwards: one pixel of fall for each whole 14
// pixels away from the crown, on either side. With the crown at 120, x = 10 gives 22 + 110 / 14 =
// 29. Road lines and ticks both use it, so a tick stays centred on the surface.
int SectionLevel(int x, int crownX) {
    return kCrown + (x < crownX ? crownX - x : x - crownX) / 14;
}

void Tick(CDC& dc, int x, int crownX, const char* label, COLORREF colour) {
    const int level = SectionLevel(x, crownX);
    tvPenLine(dc, colour, PS_SOLID, x, level - 6, x, level + 6);
    Label(dc, x - 9, level + 9, label, colour);
}

void PaintSingleSection(CDC& dc) {
    constexpr int centre = kSectionWidth / 2;
    tvPenLine(dc, kRoad, PS_SOLID, 10, SectionLevel(10, centre), centre, kCrown);
    tvPenLine(dc, kRoad, PS_SOLID, centre, kCrown, kSectionWidth - 10, SectionLevel(kSectionWidth - 10, centre));
    tvPenLine(dc, kRoad, PS_DASH, centre, 2, centre, kSectionHeight - 2);
    Label(dc, centre + 3, 0, "CL", kRoad);
    Tick(dc, 24, centre, "SBP", kBreak);
    Tick(dc, kSectionWidth - 24, centre, "SBP", kBreak);
}

// Each carriageway crowned at its pivot; the median between them.
void PaintDualSection(CDC& dc) {
    constexpr int centre = kSectionWidth / 2;
    constexpr int leftPivot = 58, rightPivot = kSectionWidth - 58;
    constexpr int leftMedian = centre - 16, rightMedian = centre + 16;
    tvPenLine(dc, kRoad, PS_SOLID, 8, SectionLevel(8, leftPivot), leftPivot, kCrown);
    // The fall is measured from the carriageway's own pivot, not from the centre line: the median
    // edge at 104 is 46 pixels from the pivot at 58, so it lies at 22 + 3 = 25.
    tvPenLine(dc, kRoad, PS_SOLID, leftPivot, kCrown, leftMedian, SectionLevel(leftMedian, leftPivot));
    tvPenLine(dc, kRoad, PS_SOLID, rightMedian, SectionLevel(rightMedian, rightPivot), rightPivot, kCrown);
    tvPenLine(dc, kRoad, PS_SOLID, rightPivot, kCrown, kSectionWidth - 8,
         SectionLevel(kSectionWidth - 8, rightPivot));
    tvPenLine(dc, kMedian, PS_SOLID, leftMedian, SectionLevel(leftMedian, leftPivot) + 6, rightMedian,
         SectionLevel(rightMedian, rightPivot) + 6);
    tvPenLine(dc, kRoad, PS_DASH, centre, 2, centre, kSectionHeight - 2);
    Label(dc, centre + 3, 0, "CL", kRoad);
    Tick(dc, 18, leftPivot, "SBP", kBreak);
    Tick(dc, kSectionWidth - 18, rightPivot, "SBP", kBreak);
    Tick(dc, leftMedian, leftPivot, "MBP", kBreak);
    Tick(dc, rightMedian, rightPivot, "MBP", kBreak);
    Tick(dc, leftPivot, leftPivot, "PIV", kPivot);
    Tick(dc, rightPivot, rightPivot, "PIV", kPivot);
}

// Plans, chainage to the right, sized to the lane dialog's picture: the
// road's edges, the lane widening one of them over the taper in, the lane
// and the taper out, with a dimension mark under each taper's edit (the
// dialog places them at the top) and over the lane.
constexpr int kPlanWidth = 440;
constexpr int kPlanHeight = 180;
// Pixel positions along the plan, rising from left to right. Both tapers are 61 pixels long and
// the lane 115. A change here moves the drawn edge and its dimension marks together, but not the
// dialog's edits.
constexpr int kTaperIn = 106, kLaneStart = 167, kLaneEnd = 282, kTaperOut = 343;
constexpr int kMarks = 36;

void Dimension(CDC& dc, int x1, int x2, int y) {
    tvPenLine(dc, kLane, PS_SOLID, x1, y, x2, y);
    tvPenLine(dc, kLane, PS_SOLID, x1, y - 4, x1, y + 5);
    tvPenLine(dc, kLane, PS_SOLID, x2, y - 4, x2, y + 5);
}

// The edge at y widened by `by` pixels (negative: upwards) along the lane.
void WidenedEdge(CDC& dc, int y, int by) {
    tvPenLine(dc, kRoad, PS_SOLID, 6, y, kTaperIn, y);
    tvPenLine(dc, kLane, PS_SOLID, kTaperIn, y, kLaneStart, y + by);
    tvPenLine(dc, kLane, PS_SOLID, kLaneStart, y + by, kLaneEnd, y + by);
    tvPenLine(dc, kLane, PS_SOLID, kLaneEnd, y + by, kTaperOut, y);
    tvPenLine(dc, kRoad, PS_SOLID, kTaperOut, y, kPlanWidth - 6, y);
    // The dotted line keeps the unwidened edge visible between the taper ends.
    tvPenLine(dc, kRoad, PS_DOT, kTaperIn, y, kTaperOut, y);
}

void HatchedMedian(CDC& dc, int top, int bottom) {
    // The strokes rise at 45 degrees, as wide as the band is high, and stop short of the right
    // margin: with a band of 20 pixels the last one runs from 406 to 426.
    for (int x = 6; x + (bottom - top) < kPlanWidth - 6; x += 8)
        tvPenLine(dc, kMedian, PS_SOLID, x, bottom, x + (bottom - top), top);
}

void PaintPlan(CDC& dc, int lane) {
    Dimension(dc, kTaperIn, kLaneStart, kMarks);
    Dimension(dc, kLaneStart, kLaneEnd, kMarks);
    Dimension(dc, kLaneEnd, kTaperOut, kMarks);
    Label(dc, (kLaneStart + kLaneEnd) / 2 - 10, kMarks - 16, "Lane", kLane);
    // lane is the picture id itself; an id that is neither kSingleLane nor kShoulderLane gets the
    // median sketch.
    if (lane == EdgePicture::kSingleLane) {
        WidenedEdge(dc, 84, -24);
        tvPenLine(dc, kRoad, PS_DASH, 6, 120, kPlanWidth - 6, 120);
        tvPenLine(dc, kRoad, PS_SOLID, 6, 156, kPlanWidth - 6, 156);
        return;
    }
    // The left carriageway above the median, the right one below it.
    constexpr int medianTop = 116, medianBottom = 136;
    // Hatched first, so that the edges drawn afterwards lie over the strokes.
    HatchedMedian(dc, medianTop, medianBottom);
    tvPenLine(dc, kRoad, PS_SOLID, 6, medianBottom, kPlanWidth - 6, medianBottom);
    tvPenLine(dc, kRoad, PS_SOLID, 6, 172, kPlanWidth - 6, 172);
    if (lane == EdgePicture::kShoulderLane) {
        WidenedEdge(dc, 76, -22);
        tvPenLine(dc, kRoad, PS_SOLID, 6, medianTop, kPlanWidth - 6, medianTop);
    } else {
        tvPenLine(dc, kRoad, PS_SOLID, 6, 64, kPlanWidth - 6, 64);
        // Widened downwards into the median: 116 + 14 = 130, which stays above its lower edge at
        // 136.
        WidenedEdge(dc, medianTop, 14);
    }
}

void Register(int id, int width, int height, const std::function<void(CDC&)>& paint) {
    // The painter captures width, height and paint by reference, so it can run only until Register
    // returns.
    tvRegisterPaintedBitmap(AfxResourceName(id).c_str(), width, height, [&](CDC& dc) {
        dc.FillSolidRect(0, 0, width, height, kPaper);
        dc.SetBkMode(TRANSPARENT);
        CFont font;
        font.CreatePointFont(70, "Arial");
        CFont* oldFont = dc.SelectObject(&font);
        paint(dc);
        // The font is destroyed when this painter ends, and a GDI object must not be deleted while
        // a DC still has it selected.
        dc.SelectObject(oldFont);
    });
}

void RegisterEdgePictures() {
    using P = EdgePicture;
    Register(P::kSingleWidths, kSectionWidth, kSectionHeight, PaintSingleSection);
    Register(P::kDualWidths, kSectionWidth, kSectionHeight, PaintDualSection);
    // The id serves twice: as the name the picture is registered under and, captured by value, as
    // PaintPlan's choice of sketch.
    for (const int lane : {P::kMedianLane, P::kShoulderLane, P::kSingleLane})
        Register(lane, kPlanWidth, kPlanHeight, [lane](CDC& dc) { PaintPlan(dc, lane); });
}

}  // namespace

bool LoadEdgePicture(int id, CBitmap& picture) {
    RegisterEdgePictures();
    return AfxLoadBitmap(picture, AfxResourceName(id).c_str()) != FALSE;
}
