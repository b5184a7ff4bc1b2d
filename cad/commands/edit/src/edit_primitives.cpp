#include "cad/edit/edit_primitives.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "cad/base/cad_distances.h"
#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/engine/cad_engine.h"
#include "cad/render/arc_geometry.h"
#include "cad/render/dimension_defaults.h"
#include "cad/render/draw_modes.h"
#include "cad/store/angle_text.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegrees = 57.29577951308232;
// A measured length or radius is rewritten only when it changed by more than this.
constexpr double kLengthChange = 100.0;
constexpr double kAngleChange = 0.001;
// How far below 0 or short of 360 an angle may lie and still count as 0.
constexpr double kAngleWrap = 1e-12;
// A ray direction that meets no horizontal or vertical edge end-on.
// A polygon whose last vertex lies this close to its first is already closed.
constexpr double kClosedPolygon = 100.0;

double Angle(const std::uint8_t* e, std::int32_t vertex, std::int32_t from, std::int32_t to) {
    const double vx = cadGet<double>(e, vertex), vy = cadGet<double>(e, vertex + 8);
    double a = std::atan2(cadGet<double>(e, to + 8) - vy, cadGet<double>(e, to) - vx) -
               std::atan2(cadGet<double>(e, from + 8) - vy, cadGet<double>(e, from) - vx);
    a *= kDegrees;
    if (a > 180)
        a -= 360;
    if (a < -180)
        a += 360;
    return a;
}

double Distance(const std::uint8_t* e, std::int32_t p, std::int32_t q) {
    return cadDistance(cadGet<double>(e, q), cadGet<double>(e, q + 8), cadGet<double>(e, p),
                       cadGet<double>(e, p + 8));
}

double LinearMeasure(const std::uint8_t* e) {
    using L = LinearDimLayout;
    const double a = cadGet<std::int16_t>(e, L::kAngle) / 10.0 / kDegrees;
    return std::fabs((cadGet<double>(e, L::kX2) - cadGet<double>(e, L::kX1)) * std::cos(a) +
                     (cadGet<double>(e, L::kY2) - cadGet<double>(e, L::kY1)) * std::sin(a));
}

}  // namespace

bool cadLayerEditable(tDrawingDocument& engine, const std::uint8_t* object) {
    return engine.GetLayerTable().IsEditable(tPatternHeader(const_cast<std::uint8_t*>(object)).GetLayer());
}

int cadCheckLayerEditable(tDrawingDocument& engine, const std::uint8_t* object) {
    if (cadLayerEditable(engine, object))
        return 0;
    if (!cadMacroState().InputPending()) {
        tLayerTable& layers = engine.GetLayerTable();
        const int layer = tPatternHeader(const_cast<std::uint8_t*>(object)).GetLayer();
        const char* name = layer >= 0 && layer < layers.GetCount()
                               ? layers.layers[static_cast<std::size_t>(layer)].GetName()
                               : "";
        cadWarningBox(nullptr, "Object is on non editable layer %s", name);
    }
    return 1;
}

void cadHighlightElement(tDrawingDocument& engine, std::uint8_t* element) {
    cadSetXorMode();
    engine.DrawElement(element);
    cadSetNormalMode();
}

void cadHighlightObject(tDrawingDocument& engine, std::uint8_t* object) {
    cadSetXorMode();
    engine.DrawObject(object);
    cadSetNormalMode();
}

namespace {

struct tCopyMarkedWalk {
    tPatternWalk walk;
    int from;
    std::int16_t to;
};

void CopyMarked(tPatternWalk* walk) {
    const auto& w = *reinterpret_cast<tCopyMarkedWalk*>(walk);
    if (tPatternHeader(walk->object).GetMark() == w.from)
        walk->drawing->reprodpat(walk->object, w.to);
}

}  // namespace

void cadCopyMarkedObjects(tDrawingDocument& engine, int from, std::int16_t to) {
    if (from == to)
        return;
    tCopyMarkedWalk w{{}, from, to};
    w.walk.kindFilter = from;
    engine.ForEachPattern(CopyMarked, &w.walk);
    engine.GetVirtualDrawing().addpat("_");
}

CadRect cadPolygonBox(const std::vector<tPolygonPoint>& polygon) {
    CadRect box = CadRect::Empty();
    for (const tPolygonPoint& p : polygon)
        box.ExtendToPoint(p.x, p.y);
    return box;
}

bool cadPointInPolygon(double x, double y, const std::vector<tPolygonPoint>& polygon) {
    const std::size_t count = polygon.size();
    if (count < 2)
        return false;
    const CadRect box = cadPolygonBox(polygon);
    if (x < box.left || x > box.right || y < box.bottom || y > box.top)
        return false;
    if (count == 2)
        return true;
    // Crossings of a horizontal ray to the right, each edge counted over the
    // half-open span of its y, so a vertex on the ray counts once; whether an
    // edge passes right of the point is the sign of a cross product, with no
    // far point whose size would swamp the point's own digits.
    bool inside = false;
    auto edge = [&](const tPolygonPoint& a, const tPolygonPoint& b) {
        if ((a.y > y) == (b.y > y))
            return;
        const double side = (b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y);
        if (b.y > a.y ? side > 0 : side < 0)
            inside = !inside;
    };
    for (std::size_t i = 0; i + 1 < count; ++i)
        edge(polygon[i], polygon[i + 1]);
    const tPolygonPoint& last = polygon[count - 1];
    const tPolygonPoint& first = polygon[0];
    if (cadManhattanDistance(last.x, last.y, first.x, first.y) > kClosedPolygon)
        edge(last, first);
    return inside;
}

namespace {

int Orientation(double ax, double ay, double bx, double by, double cx, double cy) {
    const double d = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    return (d > 0) - (d < 0);
}

// c, known to lie on the line through a and b, lies within the segment's box.
bool WithinBox(double ax, double ay, double bx, double by, double cx, double cy) {
    return std::min(ax, bx) <= cx && cx <= std::max(ax, bx) && std::min(ay, by) <= cy &&
           cy <= std::max(ay, by);
}

bool SegmentsMeet(double px1, double py1, double px2, double py2, double qx1, double qy1, double qx2,
                  double qy2) {
    const int o1 = Orientation(px1, py1, px2, py2, qx1, qy1), o2 = Orientation(px1, py1, px2, py2, qx2, qy2);
    const int o3 = Orientation(qx1, qy1, qx2, qy2, px1, py1), o4 = Orientation(qx1, qy1, qx2, qy2, px2, py2);
    if (o1 * o2 < 0 && o3 * o4 < 0)
        return true;
    return (o1 == 0 && WithinBox(px1, py1, px2, py2, qx1, qy1)) ||
           (o2 == 0 && WithinBox(px1, py1, px2, py2, qx2, qy2)) ||
           (o3 == 0 && WithinBox(qx1, qy1, qx2, qy2, px1, py1)) ||
           (o4 == 0 && WithinBox(qx1, qy1, qx2, qy2, px2, py2));
}

}  // namespace

int cadSegmentMeetsPolygon(double x1, double y1, double x2, double y2,
                           const std::vector<tPolygonPoint>& polygon) {
    const std::size_t count = polygon.size();
    if (count < 2)
        return 0;
    const CadRect box = cadPolygonBox(polygon);
    if (std::max(x1, x2) < box.left || std::min(x1, x2) > box.right || std::max(y1, y2) < box.bottom ||
        std::min(y1, y2) > box.top)
        return 0;
    auto meets = [&](double ax, double ay, double bx, double by) {
        return SegmentsMeet(x1, y1, x2, y2, ax, ay, bx, by);
    };
    if (count == 2) {
        const bool hit = meets(box.left, box.bottom, box.right, box.bottom) ||
                         meets(box.right, box.bottom, box.right, box.top) ||
                         meets(box.right, box.top, box.left, box.top) ||
                         meets(box.left, box.top, box.left, box.bottom);
        return hit ? 1 : 0;
    }
    for (std::size_t i = 0; i + 1 < count; ++i)
        if (meets(polygon[i].x, polygon[i].y, polygon[i + 1].x, polygon[i + 1].y))
            return 1;
    const tPolygonPoint& last = polygon[count - 1];
    const tPolygonPoint& first = polygon[0];
    if (cadManhattanDistance(last.x, last.y, first.x, first.y) > kClosedPolygon &&
        meets(last.x, last.y, first.x, first.y))
        return 1;
    return 0;
}

bool cadElementMeetsPolygon(const std::uint8_t* arc, const std::vector<tPolygonPoint>& polygon) {
    const std::size_t count = polygon.size();
    if (count < 2)
        return false;
    double sx = cadGet<double>(arc, ArcLayout::kStartX), sy = cadGet<double>(arc, ArcLayout::kStartY);
    const double cx = cadGet<double>(arc, ArcLayout::kCentreX), cy = cadGet<double>(arc, ArcLayout::kCentreY);
    double ex = cadGet<double>(arc, ArcLayout::kEndX), ey = cadGet<double>(arc, ArcLayout::kEndY);
    const double radius = std::hypot(sx - cx, sy - cy);
    const CadRect box = cadPolygonBox(polygon);
    if (cx + radius < box.left || cx - radius > box.right || cy + radius < box.bottom ||
        cy - radius > box.top)
        return false;
    const bool whole = cadPointsCoincide(sx, sy, ex, ey) != 0;
    if (cadGet<std::int16_t>(arc, ArcLayout::kCw) != 0) {
        std::swap(sx, ex);
        std::swap(sy, ey);
    }
    double s = 0, u = 360;
    if (!whole) {
        s = std::atan2(sy - cy, sx - cx) * kDegrees;
        u = std::atan2(ey - cy, ex - cx) * kDegrees;
        if (s < 0)
            s += 360;
        while (u <= s)
            u += 360;
    }
    auto meets = [&](double ax, double ay, double bx, double by) {
        double out[4];
        return cadIntersectLineArc(ax, ay, bx, by, cx, cy, radius, s, u, out) > 0;
    };
    if (count == 2)
        return meets(box.left, box.bottom, box.right, box.bottom) ||
               meets(box.right, box.bottom, box.right, box.top) ||
               meets(box.right, box.top, box.left, box.top) || meets(box.left, box.top, box.left, box.bottom);
    for (std::size_t i = 0; i + 1 < count; ++i)
        if (meets(polygon[i].x, polygon[i].y, polygon[i + 1].x, polygon[i + 1].y))
            return true;
    const tPolygonPoint& last = polygon[count - 1];
    const tPolygonPoint& first = polygon[0];
    return cadManhattanDistance(last.x, last.y, first.x, first.y) > kClosedPolygon &&
           meets(last.x, last.y, first.x, first.y);
}

void cadOrderPair(double& a, double& b) {
    if (a > b)
        std::swap(a, b);
}

namespace {

// Unless the text keeps its place (ordinates), it is centred between the
// witness points across a horizontal or vertical dimension.
void CentreLinearText(std::uint8_t* e) {
    using L = LinearDimLayout;
    const int placement = e[L::kDimType];
    if (placement == 4 || placement == 5)
        return;
    const double a = cadGet<std::int16_t>(e, L::kAngle) / 10.0 / kDegrees;
    if (std::fabs(std::sin(a)) < 0.001)
        cadPut(e, L::kX3, (cadGet<double>(e, L::kX1) + cadGet<double>(e, L::kX2)) / 2);
    if (std::fabs(std::cos(a)) < 0.001)
        cadPut(e, L::kY3, (cadGet<double>(e, L::kY1) + cadGet<double>(e, L::kY2)) / 2);
}

// An angular dimension's angle (degrees, not below 0) as its text: an angle
// when its kind says so or its text holds the degree sign, else the arc length.
std::string AngularText(tDrawingDocument& engine, const std::uint8_t* e, double angle) {
    using L = AngularDimLayout;
    const std::size_t textLength = cadTextFieldLength(e, L::kText, cadRecordLength(e) - L::kText);
    const bool degrees = e[L::kKind] == 0 || std::memchr(e + L::kText, 0xB0, textLength) != nullptr;
    return degrees ? cadFormatAngle(engine, angle, 0, false)
                   : engine.FormatDistance(angle * 2 * kPi / 360 * Distance(e, L::kCentreX, L::kLeg1X));
}

std::string RadialText(tDrawingDocument& engine, const std::uint8_t* e, bool diameter) {
    const double radius = Distance(e, RadialDimLayout::kCentreX, RadialDimLayout::kRimX);
    return (diameter ? std::string("\xD8 ") : std::string("R ")) +
           engine.FormatDistance(diameter ? 2 * radius : radius);
}

}  // namespace

void cadUpdateDimensionText(tDrawingDocument& engine, std::uint8_t* object, std::uint8_t* e,
                            const std::uint8_t* old) {
    const bool replace = cadDimensionUpdate != kDimensionUpdateHeld;
    switch (cadRecordType(e)) {
        case kRecLinearDim: {
            const double now = LinearMeasure(e);
            if (std::fabs(now - LinearMeasure(old)) <= kLengthChange)
                return;
            const std::string text = engine.FormatDistance(now);
            CentreLinearText(e);
            if (replace)
                engine.ReplaceRecordText(object, e, kLinearDimMaxLength, text.c_str(), LinearDimLayout::kText,
                                         true);
            break;
        }
        case kRecAngularDim: {
            using L = AngularDimLayout;
            double now = Angle(e, L::kCentreX, L::kLeg1X, L::kLeg2X);
            const double before = Angle(old, L::kCentreX, L::kLeg1X, L::kLeg2X);
            if (std::fabs(std::fabs(now) - std::fabs(before)) <= kAngleChange)
                return;
            if (now < 0)
                now += 360;
            const std::string text = AngularText(engine, e, now);
            if (replace)
                engine.ReplaceRecordText(object, e, kAngularDimMaxLength, text.c_str(), L::kText, true);
            break;
        }
        case kRecRadialDim: {
            using L = RadialDimLayout;
            const double now = Distance(e, L::kCentreX, L::kRimX);
            if (std::fabs(now - Distance(old, L::kCentreX, L::kRimX)) <= kLengthChange)
                return;
            const bool diameter = static_cast<unsigned char>(old[L::kText]) == 0xD8;
            const std::string text = RadialText(engine, e, diameter);
            if (replace)
                engine.ReplaceRecordText(object, e, kRadialDimMaxLength, text.c_str(), L::kText, true);
            break;
        }
        default:
            break;
    }
}

void cadRetextDimension(tDrawingDocument& engine, std::uint8_t* object, std::uint8_t* e, int decimals) {
    std::uint8_t* defaults = cadDimensionDefaultRecord(engine);
    const auto kept = cadGet<std::int16_t>(defaults, DimDefaultLayout::kDecimals);
    cadPut(defaults, DimDefaultLayout::kDecimals, static_cast<std::int16_t>(decimals));
    switch (cadRecordType(e)) {
        case kRecLinearDim:
            engine.ReplaceRecordText(object, e, kLinearDimMaxLength,
                                     engine.FormatDistance(LinearMeasure(e)).c_str(), LinearDimLayout::kText,
                                     false);
            break;
        case kRecAngularDim: {
            using L = AngularDimLayout;
            double angle = Angle(e, L::kCentreX, L::kLeg1X, L::kLeg2X);
            while (angle < -kAngleWrap)
                angle += 360;
            while (!(angle < 360 - 360 * kAngleWrap))
                angle -= 360;
            engine.ReplaceRecordText(object, e, kAngularDimMaxLength, AngularText(engine, e, angle).c_str(),
                                     L::kText, false);
            break;
        }
        case kRecRadialDim: {
            using L = RadialDimLayout;
            const std::size_t textLength = cadTextFieldLength(e, L::kText, cadRecordLength(e) - L::kText);
            const bool diameter = std::memchr(e + L::kText, 0xD8, textLength) != nullptr;
            engine.ReplaceRecordText(object, e, kRadialDimMaxLength, RadialText(engine, e, diameter).c_str(),
                                     L::kText, false);
            break;
        }
        default:
            break;
    }
    cadPut(defaults, DimDefaultLayout::kDecimals, kept);
}
