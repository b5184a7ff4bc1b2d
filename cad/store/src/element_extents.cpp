#include "cad/store/element_extents.h"

#include <algorithm>
#include <cmath>

#include "cad/base/cad_distances.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

void Widen(std::uint8_t* object, double x, double y) {
    tPatternHeader h(object);
    h.Set(PatternLayout::kMinX, std::min(h.Get(PatternLayout::kMinX), x));
    h.Set(PatternLayout::kMinY, std::min(h.Get(PatternLayout::kMinY), y));
    h.Set(PatternLayout::kMaxX, std::max(h.Get(PatternLayout::kMaxX), x));
    h.Set(PatternLayout::kMaxY, std::max(h.Get(PatternLayout::kMaxY), y));
}

void WidenPoint(std::uint8_t* object, const std::uint8_t* e, std::int32_t xOffset, std::int32_t yOffset) {
    Widen(object, cadGet<double>(e, xOffset), cadGet<double>(e, yOffset));
}

// A circular arc by its end points and the axis points it sweeps over; an
// elliptical one by the box of its whole ellipse.
void WidenArc(std::uint8_t* object, const std::uint8_t* e) {
    using L = ArcLayout;
    const double cx = cadGet<double>(e, L::kCentreX), cy = cadGet<double>(e, L::kCentreY);
    const double sx = cadGet<double>(e, L::kStartX), sy = cadGet<double>(e, L::kStartY);
    const double ex = cadGet<double>(e, L::kEndX), ey = cadGet<double>(e, L::kEndY);
    const double r = cadDistance(sx, sy, cx, cy);
    const float aspect = cadGet<float>(e, L::kAspect);
    Widen(object, sx, sy);
    Widen(object, ex, ey);
    if (aspect != 1.0f) {
        const double a = r * std::max(1.0, static_cast<double>(std::fabs(aspect)));
        Widen(object, cx - a, cy - a);
        Widen(object, cx + a, cy + a);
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
            Widen(object, cx + r * std::cos(angle), cy + r * std::sin(angle));
    }
}

}  // namespace

void cadWidenByElement(std::uint8_t* object, const std::uint8_t* e) {
    switch (cadRecordType(e)) {
        case kRecLine:
            WidenPoint(object, e, LineLayout::kX1, LineLayout::kY1);
            WidenPoint(object, e, LineLayout::kX2, LineLayout::kY2);
            break;
        case kRecArc:
            WidenArc(object, e);
            break;
        case kRecText:
            WidenPoint(object, e, TextLayout::kX, TextLayout::kY);
            break;
        case kRecLinearDim:
        case kRecAngularDim:
        case kRecRadialDim:
            for (std::int32_t off : {12, 28, 44})
                WidenPoint(object, e, off, off + 8);
            break;
        case kRecArrow:
            WidenPoint(object, e, ArrowLayout::kX1, ArrowLayout::kY1);
            WidenPoint(object, e, ArrowLayout::kX2, ArrowLayout::kY2);
            break;
        case kRecDataItem:
            WidenPoint(object, e, DataItemLayout::kX, DataItemLayout::kY);
            break;
        case kRecPolyline: {
            for (int i = 0, n = cadPolylineVertexCount(e); i < n; ++i) {
                const std::int32_t v = cadPolylineVertex(i);
                WidenPoint(object, e, v + PolylineLayout::kVx, v + PolylineLayout::kVy);
            }
            break;
        }
        case kRecPoint:
            WidenPoint(object, e, PointLayout::kX, PointLayout::kY);
            break;
        case kRecBlockInsert:
            WidenPoint(object, e, InsertLayout::kX, InsertLayout::kY);
            break;
        case kRecNewBitmap:
            WidenPoint(object, e, BitmapLayout::kX, BitmapLayout::kY);
            break;
        default:
            break;
    }
}
