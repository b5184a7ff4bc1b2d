#include "cad/store/element_extents.h"

#include <algorithm>
#include <cmath>

#include "cad/base/cad_distances.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

void Widen(tExtentsBox& box, double x, double y) {
    box.minX = std::min(box.minX, x);
    box.minY = std::min(box.minY, y);
    box.maxX = std::max(box.maxX, x);
    box.maxY = std::max(box.maxY, y);
}

void WidenPoint(tExtentsBox& box, const std::uint8_t* e, std::int32_t xOffset, std::int32_t yOffset) {
    Widen(box, cadGet<double>(e, xOffset), cadGet<double>(e, yOffset));
}

// A circular arc by its end points and the axis points it sweeps over; an
// elliptical one by the box of its whole ellipse.
void WidenArc(tExtentsBox& box, const std::uint8_t* e) {
    using L = ArcLayout;
    const double cx = cadGet<double>(e, L::kCentreX), cy = cadGet<double>(e, L::kCentreY);
    const double sx = cadGet<double>(e, L::kStartX), sy = cadGet<double>(e, L::kStartY);
    const double ex = cadGet<double>(e, L::kEndX), ey = cadGet<double>(e, L::kEndY);
    const double r = cadDistance(sx, sy, cx, cy);
    const float aspect = cadGet<float>(e, L::kAspect);
    Widen(box, sx, sy);
    Widen(box, ex, ey);
    if (aspect != 1.0f) {
        const double a = r * std::max(1.0, static_cast<double>(std::fabs(aspect)));
        Widen(box, cx - a, cy - a);
        Widen(box, cx + a, cy + a);
        return;
    }
    double start = std::atan2(sy - cy, sx - cx);
    double end = std::atan2(ey - cy, ex - cx);
    if (cadGet<std::int16_t>(e, L::kCw) != 0)
        std::swap(start, end);  // sweep counter-clockwise from start
    double sweep = end - start;
    while (sweep <= 0)
        sweep += 2 * kPi;
    for (int k = 0; k < 4; ++k) {
        double angle = k * kPi / 2;
        double from = angle - start;
        while (from < 0)
            from += 2 * kPi;
        while (from >= 2 * kPi)
            from -= 2 * kPi;
        if (from <= sweep)
            Widen(box, cx + r * std::cos(angle), cy + r * std::sin(angle));
    }
}

}  // namespace

void cadWidenBoxByElement(tExtentsBox& box, const std::uint8_t* e) {
    switch (cadRecordType(e)) {
        case kRecLine:
            WidenPoint(box, e, LineLayout::kX1, LineLayout::kY1);
            WidenPoint(box, e, LineLayout::kX2, LineLayout::kY2);
            break;
        case kRecArc:
            WidenArc(box, e);
            break;
        case kRecText:
            WidenPoint(box, e, TextLayout::kX, TextLayout::kY);
            break;
        case kRecLinearDim:
        case kRecAngularDim:
        case kRecRadialDim:
            for (std::int32_t off : {12, 28, 44})
                WidenPoint(box, e, off, off + 8);
            break;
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
                WidenPoint(box, e, v + PolylineLayout::kVx, v + PolylineLayout::kVy);
            }
            break;
        }
        case kRecPoint:
            WidenPoint(box, e, PointLayout::kX, PointLayout::kY);
            break;
        case kRecBlockInsert:
            WidenPoint(box, e, InsertLayout::kX, InsertLayout::kY);
            break;
        case kRecNewBitmap:
            WidenPoint(box, e, BitmapLayout::kX, BitmapLayout::kY);
            break;
        default:
            break;
    }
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

void cadWidenByElement(std::uint8_t* object, const std::uint8_t* element) {
    tExtentsBox box = cadObjectBox(object);
    cadWidenBoxByElement(box, element);
    cadSetObjectBox(object, box);
}
