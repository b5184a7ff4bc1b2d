/*
 * Widens a box so that it takes in one drawing element, picked apart by its record type from raw
 * bytes at layout offsets. A widening step only grows the box, so several elements are gathered by
 * repeated calls on the same box. Simple elements give their stored points, arcs and bitmaps give
 * computed ones, and a block insert is expanded so that the boxes of its placed objects are
 * merged. Text depends on a measuring function that has to be installed beforehand. The last
 * functions keep the box in an object's header by reading it, widening it and writing it back.
 */
#include "cad/store/element_extents.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "cad/base/cad_distances.h"
#include "cad/base/point_transform.h"
#include "cad/store/block_expand.h"
#include "cad/store/drawing_document.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/polyline_records.h"
#include "cad/store/virtual_drawing.h"

// While this is true cadWidenBoxByElement returns before it touches the box, so
// cadExtendObjectExtents writes back the same values it read.
bool cadSuspendExtents = false;

namespace {

// Degrees in one radian: multiply to get degrees, divide to get radians for the trigonometric
// functions.
constexpr double kDegrees = 57.29577951308232;

// Returns a reference so that cadSetElementMeasure can assign through it. The pointer is null
// until then, so callers test it first.
tElementMeasure& Measure() {
    static tElementMeasure measure = nullptr;
    return measure;
}

// A coordinate that is not a number leaves its sides alone, since std::min and std::max return
// their first argument when the comparison fails.
void Widen(tExtentsBox& box, double x, double y) {
    box.minX = std::min(box.minX, x);
    box.minY = std::min(box.minY, y);
    box.maxX = std::max(box.maxX, x);
    box.maxY = std::max(box.maxY, y);
}

double At(const std::uint8_t* e, std::int32_t offset) {
    return cadGet<double>(e, offset);
}

void WidenPoint(tExtentsBox& box, const std::uint8_t* e, std::int32_t xOffset, std::int32_t yOffset) {
    Widen(box, At(e, xOffset), At(e, yOffset));
}

// Direction from the centre in degrees, counted from 0 up to 360. A point straight below the
// centre gives -90 from atan2 and so 270 here.
double Direction(double cx, double cy, double x, double y) {
    const double a = std::atan2(y - cy, x - cx) * kDegrees;
    return a < 0 ? a + 360 : a;
}

// Start and end points, and the extreme points the sweep passes over: the
// axis points of a circle, points every 15 degrees from the axis of an ellipse.
void WidenArc(tExtentsBox& box, const std::uint8_t* e) {
    using L = ArcLayout;
    const double cx = At(e, L::kCentreX), cy = At(e, L::kCentreY);
    const double sx = At(e, L::kStartX), sy = At(e, L::kStartY);
    Widen(box, sx, sy);
    WidenPoint(box, e, L::kEndX, L::kEndY);
    // The sweep is taken from the end points themselves; the stored angle serves only as the
    // rotation of an ellipse.
    double start = Direction(cx, cy, sx, sy);
    double end = Direction(cx, cy, At(e, L::kEndX), At(e, L::kEndY));
    // Equal directions mean a whole turn, not an empty arc. This must be noted before end is
    // raised by 360 below.
    const bool full = std::fabs(start - end) < 0.001;
    // The code below knows only anticlockwise sweeps, so a clockwise arc from 90 to 0 is treated
    // as one from 0 to 90.
    if (cadGet<std::int16_t>(e, L::kCw) != 0)
        std::swap(start, end);
    // Keeps end at or above start: a sweep from 350 to 10 becomes 350 to 370.
    if (end < start)
        end += 360;
    const double ratio = cadGet<float>(e, L::kAspect);
    if (std::fabs(ratio - 1) <= 1e-12 * std::fabs(ratio)) {
        // Each axis direction is tested at its first occurrence from the start on. For a sweep
        // from 350 to 370, the axis at 0 is looked for at 360 and is reached, while the one at 90
        // is looked for at 450 and is not.
        const double r = cadDistance(sx, sy, cx, cy);
        // A whole circle reaches all four axis points, whichever side of its start the end fell.
        if (full || end > (start > 90 ? 450 : 90))
            Widen(box, cx, cy + r);
        if (full || end > (start > 270 ? 630 : 270))
            Widen(box, cx, cy - r);
        if (full || end > (start > 180 ? 540 : 180))
            Widen(box, cx - r, cy);
        if (full || end > (start > 0 ? 360 : 0))
            Widen(box, cx + r, cy);
        return;
    }
    // Turns of a whole circle change no sample; kept within one turn, the
    // steps below start next to the sweep whatever the stored angle.
    const double rotation = std::fmod(cadGet<float>(e, L::kAngle), 360.0);
    // The start point is turned back by the rotation about the centre, so that dx and dy are
    // measured along the ellipse's own axes.
    const double turn = -rotation / kDegrees;
    double dx = sx, dy = sy;
    cadRotateScalePoint(dx, dy, 0, 0, cx, cy, std::cos(turn), std::sin(turn), 1, 1);
    dx -= cx;
    dy -= cy;
    // Solves the ellipse equation for the half axis along dx, with ratio as that half axis divided
    // by the other. With ratio 2, dx 0 and dy 5 it gives 10.
    const double major = std::sqrt(dx * dx + ratio * ratio * dy * dy);
    // Start and end nearly coincide here, so without the extra turn there could be nothing between
    // them to sample. If end was already raised above, the sweep is almost two turns and some
    // samples repeat, which does not change the box.
    if (full)
        end += 360;
    // Samples on the whole circle of directions, so that a sweep that begins
    // below the rotation is sampled too.
    const double last = end - 1e-12 * std::fabs(end);
    // Both limits are drawn in by a tiny relative amount, so a step that falls on an end point is
    // left out; the end points are in the box already.
    const double first = start + 1e-12 * std::fabs(start);
    // A point at infinity or not a number gives no sweep to sample.
    if (!std::isfinite(last) || !std::isfinite(first) || !std::isfinite(rotation) || !std::isfinite(major))
        return;
    // The sweep spans at most two turns and the steps start just below it, so
    // three turns of steps reach its end.
    const double k0 = std::floor((start - rotation) / 15);
    // With rotation 10 and start 50, k0 is 2: the first angle is 40, which is passed over, and the
    // next is 55. A full turn takes 24 steps.
    for (int step = 0; step <= 3 * 24; ++step) {
        const double angle = rotation + 15 * (k0 + step);
        if (angle >= last)
            break;
        if (angle <= first)
            continue;
        // Polar form of the ellipse, with the angle measured from its own axis. For major 10 and
        // ratio 2 the radius is 10 at 0 degrees and 5 at 90.
        const double local = (angle - rotation) / kDegrees;
        const double c = std::cos(local), s = std::sin(local);
        const double r = major / std::sqrt(c * c + ratio * ratio * s * s);
        Widen(box, cx + r * std::cos(angle / kDegrees), cy + r * std::sin(angle / kDegrees));
    }
}

// The insertion corner and the outline: with no rotation and no clip polygon
// that is the insertion corner and the opposite one.
void WidenBitmap(tExtentsBox& box, const std::uint8_t* e) {
    // Added separately because the outline of a clipped bitmap holds just the clip vertices, which
    // need not include this corner.
    WidenPoint(box, e, BitmapLayout::kX, BitmapLayout::kY);
    for (const auto& [x, y] : cadBitmapOutline(e))
        Widen(box, x, y);
}

// The walk must stay the first member: WidenByPlacedObject is given its address and casts that to
// the whole struct to reach box.
struct InsertExtentsWalk {
    tPatternWalk walk;
    tExtentsBox* box = nullptr;
};

void WidenByPlacedObject(tPatternWalk* walk) {
    tExtentsBox& box = *reinterpret_cast<InsertExtentsWalk*>(walk)->box;
    const tExtentsBox placed = cadObjectBox(walk->object);
    // A box with a minimum above its maximum encloses nothing, and its corners would stretch the
    // result wrongly.
    if (placed.minX <= placed.maxX && placed.minY <= placed.maxY) {
        Widen(box, placed.minX, placed.minY);
        Widen(box, placed.maxX, placed.maxY);
    }
}

// The block's objects as the insert places them. The expansion's own state
// (the insert prototype's pen and line type, the expansion flag) is kept for
// an expansion that may be running around this one.
void WidenInsert(tDrawingDocument& document, tExtentsBox& box, const std::uint8_t* e) {
    std::uint8_t* prototype = document.GetPrototype(kRecBlockInsert);
    std::uint8_t kept[kBlockInsertLength];
    // Copies kBlockInsertLength bytes, so the prototype must be at least that long. It may be
    // null, and then nothing is kept or put back.
    if (prototype)
        std::memcpy(kept, prototype, sizeof kept);
    tVirtualDrawing& vd = document.GetVirtualDrawing();
    const bool expanding = vd.blockExpansion;
    InsertExtentsWalk walk;
    walk.box = &box;
    cadExpandBlockInsert(document, e, WidenByPlacedObject, &walk.walk);
    vd.blockExpansion = expanding;
    if (prototype)
        std::memcpy(prototype, kept, sizeof kept);
}

}  // namespace

// Corners run clockwise from the insertion corner, which is the upper left one. At (10, 80), 200
// by 100 pixels of size 0.5 give (10, 80), (110, 80), (110, 30) and (10, 30). Rotation about the
// insertion corner comes last and applies to clip vertices too.
std::vector<std::pair<double, double>> cadBitmapOutline(const std::uint8_t* e) {
    using L = BitmapLayout;
    const double x = At(e, L::kX), y = At(e, L::kY);
    std::vector<std::pair<double, double>> outline;
    const std::int32_t clip = cadGet<std::int16_t>(e, L::kClipCount);
    if (clip > 0) {
        for (std::int32_t i = 0; i < clip; ++i) {
            const std::int32_t v = L::kClipVertices + i * L::kVertexSize;
            // A vertex takes two doubles, 16 bytes. A count larger than the record can hold ends
            // the outline early instead of reading past the record.
            if (v + 16 > cadRecordLength(e))
                break;
            outline.emplace_back(At(e, v), At(e, v + 8));
        }
    } else {
        const double w = cadGet<std::uint16_t>(e, L::kPixelsX) * At(e, L::kPixelSizeX);
        const double h = cadGet<std::uint16_t>(e, L::kPixelsY) * At(e, L::kPixelSizeY);
        outline = {{x, y}, {x + w, y}, {x + w, y - h}, {x, y - h}};
    }
    const double rotation = At(e, L::kRotation);
    if (std::fabs(rotation) > 1e-12) {
        for (auto& [vx, vy] : outline) {
            double turned[2];
            cadRotatePoint(vx, vy, x, y, rotation, turned);
            vx = turned[0];
            vy = turned[1];
        }
    }
    return outline;
}

// One function is held at a time. Passing null removes it, and text then counts by its insertion
// point alone.
void cadSetElementMeasure(tElementMeasure measure) {
    Measure() = measure;
}

// The document may be null; a block insert then counts by its insertion point, as it cannot be
// expanded. Record types without a case leave the box unchanged.
void cadWidenBoxByElement(tDrawingDocument* document, tExtentsBox& box, const std::uint8_t* e) {
    if (cadSuspendExtents)
        return;
    switch (cadRecordType(e)) {
        case kRecLine:
            WidenPoint(box, e, LineLayout::kX1, LineLayout::kY1);
            WidenPoint(box, e, LineLayout::kX2, LineLayout::kY2);
            break;
        case kRecArc:
            WidenArc(box, e);
            break;
        case kRecText:
            if (Measure() == nullptr || !Measure()(document, e, box))
                WidenPoint(box, e, TextLayout::kX, TextLayout::kY);
            break;
        case kRecLinearDim:
            // Three points, each an x with its y 8 bytes further on. They are added whatever the
            // measure does, which is why its result is not looked at below.
            for (std::int32_t off : {12, 28, 44})
                WidenPoint(box, e, off, off + 8);
            if (Measure() != nullptr)
                Measure()(document, e, box);
            break;
        case kRecAngularDim:
            WidenPoint(box, e, AngularDimLayout::kLeg1X, AngularDimLayout::kLeg1Y);
            WidenPoint(box, e, AngularDimLayout::kLeg2X, AngularDimLayout::kLeg2Y);
            WidenPoint(box, e, AngularDimLayout::kTextX, AngularDimLayout::kTextY);
            break;
        // Flag bit 16 switches the opposite point off. That point mirrors the rim in the centre:
        // centre (10, 10) and rim (14, 13) give (6, 7).
        case kRecRadialDim: {
            using L = RadialDimLayout;
            for (std::int32_t off : {12, 28, 44})
                WidenPoint(box, e, off, off + 8);
            // The dimension line runs on through the centre to the opposite side.
            if ((cadGet<std::int32_t>(e, L::kFlags) & (1 << 16)) == 0)
                Widen(box, 2 * At(e, L::kCentreX) - At(e, L::kRimX),
                      2 * At(e, L::kCentreY) - At(e, L::kRimY));
            break;
        }
        case kRecArrow:
            WidenPoint(box, e, ArrowLayout::kX1, ArrowLayout::kY1);
            WidenPoint(box, e, ArrowLayout::kX2, ArrowLayout::kY2);
            break;
        case kRecDataItem:
            WidenPoint(box, e, DataItemLayout::kX, DataItemLayout::kY);
            break;
        case kRecPolyline: {
            for (int i = 0, n = cadPolylineVertexCount(e); i < n; ++i) {
                const std::int32_t v = cadPolylineVertex(i);
                // The low four bits hold the vertex kind. Arc centres are passed over because they
                // do not lie on the drawn line.
                const int kind = cadGet<std::uint16_t>(e, v + PolylineLayout::kVKind) & 15;
                if (kind != kVertexCwCentre && kind != kVertexCcwCentre)
                    WidenPoint(box, e, v + PolylineLayout::kVx, v + PolylineLayout::kVy);
            }
            break;
        }
        case kRecPoint:
            WidenPoint(box, e, PointLayout::kX, PointLayout::kY);
            break;
        case kRecBlockInsert:
            if (document != nullptr)
                WidenInsert(*document, box, e);
            else
                WidenPoint(box, e, InsertLayout::kX, InsertLayout::kY);
            break;
        case kRecNewBitmap:
            WidenBitmap(box, e);
            break;
        default:
            break;
    }
}

// An installed measure is also called from here, with a null document, and has to cope with that.
void cadWidenBoxByElement(tExtentsBox& box, const std::uint8_t* e) {
    cadWidenBoxByElement(nullptr, box, e);
}

// The rectangle passed in is the starting box and is widened, not replaced, so the caller must set
// it first.
void cadGetElementExtents(tDrawingDocument& document, CadRect& rect, const std::uint8_t* e) {
    tExtentsBox box{rect.left, rect.bottom, rect.right, rect.top};
    cadWidenBoxByElement(&document, box, e);
    rect = {box.minX, box.minY, box.maxX, box.maxY};
}

tExtentsBox cadObjectBox(std::uint8_t* object) {
    tPatternHeader h(object);
    return {h.Get(PatternLayout::kMinX), h.Get(PatternLayout::kMinY), h.Get(PatternLayout::kMaxX),
            h.Get(PatternLayout::kMaxY)};
}

void cadSetObjectBox(std::uint8_t* object, const tExtentsBox& box) {
    tPatternHeader h(object);
    h.Set(PatternLayout::kMinX, box.minX);
    h.Set(PatternLayout::kMinY, box.minY);
    h.Set(PatternLayout::kMaxX, box.maxX);
    h.Set(PatternLayout::kMaxY, box.maxY);
}

// The header's box can only grow here; a smaller one has to be stored with cadSetObjectBox.
void cadExtendObjectExtents(tDrawingDocument* document, std::uint8_t* object, const std::uint8_t* element) {
    tExtentsBox box = cadObjectBox(object);
    cadWidenBoxByElement(document, box, element);
    cadSetObjectBox(object, box);
}
