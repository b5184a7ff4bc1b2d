#include "cad/input/jumps.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "cad/base/cad_distances.h"
#include "cad/base/cad_rect.h"
#include "cad/base/cad_vector.h"
#include "cad/base/plane_geometry.h"
#include "cad/input/cad_view.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/pattern_walk.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kNone = 9.9e100;

struct Segment {
    double x1, y1, x2, y2;
};
struct Arc {
    double sx, sy, cx, cy, ex, ey;
    int cw;
    double Radius() const { return cadDistance(sx, sy, cx, cy); }
};
struct Shapes {
    std::vector<Segment> segments;
    std::vector<Arc> arcs;
    std::vector<std::pair<double, double>> ends;
};

struct GatherContext {
    CadRect box;
    Shapes* shapes;
};

void GatherObject(tPatternWalk* walk) {
    auto& context = *static_cast<GatherContext*>(walk->data);
    tPatternHeader h(walk->object);
    const CadRect extents{h.Get(PatternLayout::kMinX), h.Get(PatternLayout::kMinY),
                          h.Get(PatternLayout::kMaxX), h.Get(PatternLayout::kMaxY)};
    if (extents.DisjointFrom(context.box))
        return;
    Shapes& s = *context.shapes;
    auto segment = [&](double x1, double y1, double x2, double y2) {
        const CadRect r{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
        if (r.DisjointFrom(context.box))
            return;
        s.segments.push_back({x1, y1, x2, y2});
    };
    cadForEachElement(walk->object, [&](std::uint8_t* e) {
        switch (cadRecordType(e)) {
            case kRecLine: {
                const double x1 = cadGet<double>(e, LineLayout::kX1), y1 = cadGet<double>(e, LineLayout::kY1);
                const double x2 = cadGet<double>(e, LineLayout::kX2), y2 = cadGet<double>(e, LineLayout::kY2);
                s.ends.emplace_back(x1, y1);
                s.ends.emplace_back(x2, y2);
                segment(x1, y1, x2, y2);
                break;
            }
            case kRecArc: {
                Arc a{cadGet<double>(e, ArcLayout::kStartX),  cadGet<double>(e, ArcLayout::kStartY),
                      cadGet<double>(e, ArcLayout::kCentreX), cadGet<double>(e, ArcLayout::kCentreY),
                      cadGet<double>(e, ArcLayout::kEndX),    cadGet<double>(e, ArcLayout::kEndY),
                      cadGet<std::int16_t>(e, ArcLayout::kCw)};
                const double r = a.Radius();
                const CadRect circle{a.cx - r, a.cy - r, a.cx + r, a.cy + r};
                if (!circle.DisjointFrom(context.box)) {
                    s.arcs.push_back(a);
                    s.ends.emplace_back(a.sx, a.sy);
                    s.ends.emplace_back(a.ex, a.ey);
                }
                break;
            }
            case kRecPolyline: {
                double px = 0, py = 0;
                for (int i = 0, n = cadPolylineVertexCount(e); i < n; ++i) {
                    const std::int32_t at = cadPolylineVertex(i);
                    const double x = cadGet<double>(e, at + PolylineLayout::kVx);
                    const double y = cadGet<double>(e, at + PolylineLayout::kVy);
                    s.ends.emplace_back(x, y);
                    if (i > 0)
                        segment(px, py, x, y);
                    px = x;
                    py = y;
                }
                break;
            }
            default:
                break;
        }
        return true;
    });
}

Shapes Gather(tCadView& window, const CadRect& box) {
    Shapes shapes;
    GatherContext context{box, &shapes};
    tPatternWalk walk;
    walk.useRectangle = 1;
    box.CopyTo(walk.rectangle);
    walk.data = &context;
    window.Engine().ForEachPattern(GatherObject, &walk);
    return shapes;
}

CadRect Square(double x, double y, double half) {
    return {x - half, y - half, x + half, y + half};
}

bool InSquare(double px, double py, double x, double y, double half) {
    return std::abs(px - x) <= half && std::abs(py - y) <= half;
}

// Angle of a point about a centre in degrees, in [0, 360).
double AngleOf(double cx, double cy, double x, double y) {
    double a = std::atan2(y - cy, x - cx) * 180 / kPi;
    if (a < 0)
        a += 360;
    return a;
}

// Whether a point lies within the sweep of an arc (a full circle when its ends meet).
bool InSweep(const Arc& a, double x, double y, double slack = 0) {
    if (cadDistance(a.sx, a.sy, a.ex, a.ey) < 10)
        return true;
    double from = AngleOf(a.cx, a.cy, a.sx, a.sy), to = AngleOf(a.cx, a.cy, a.ex, a.ey);
    if (a.cw == 1)
        std::swap(from, to);
    double p = AngleOf(a.cx, a.cy, x, y);
    if (to < from)
        to += 360;
    if (p < from)
        p += 360;
    return p - slack < to;
}

// The line through two points as a x + b y = c with a unit normal, turned by
// the segment's own direction: a segment's crossings with a circle are offered
// in that order, which settles two equally near ones.
void LineEquation(const Segment& s, double& a, double& b, double& c) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, len = std::hypot(dx, dy);
    a = len > 0 ? -dy / len : 0;
    b = len > 0 ? dx / len : 1;
    c = a * s.x1 + b * s.y1;
}

bool WithinSegment(const Segment& s, double x, double y, double tolerance) {
    const bool alongX = std::abs(s.x2 - s.x1) >= std::abs(s.y2 - s.y1);
    if (alongX)
        return std::min(s.x1, s.x2) < x + tolerance && std::max(s.x1, s.x2) > x - tolerance;
    return std::min(s.y1, s.y2) < y + tolerance && std::max(s.y1, s.y2) > y - tolerance;
}

// Crossing points of two shapes; each call of add is one point.
template <class Add>
void SegmentSegment(const Segment& p, const Segment& q, Add add) {
    double a1, b1, c1, a2, b2, c2;
    LineEquation(p, a1, b1, c1);
    LineEquation(q, a2, b2, c2);
    const double det = a1 * b2 - b1 * a2;
    if (std::abs(det) < 1e-6)
        return;
    const double x = (b2 * c1 - b1 * c2) / det, y = (a1 * c2 - a2 * c1) / det;
    if (WithinSegment(p, x, y, 10) && WithinSegment(q, x, y, 10))
        add(x, y);
}

template <class Add>
void SegmentArc(const Segment& s, const Arc& arc, Add add) {
    double a, b, c;
    LineEquation(s, a, b, c);
    const double r = arc.Radius();
    const double d = c - a * arc.cx - b * arc.cy;  // signed distance of the centre from the line
    if (std::abs(d) > r)
        return;
    const double fx = arc.cx + a * d, fy = arc.cy + b * d;  // foot of the perpendicular
    const double h = std::sqrt(std::max(0.0, r * r - d * d));
    for (const double sign : {1.0, -1.0}) {
        const double x = fx - b * h * sign, y = fy + a * h * sign;
        if (WithinSegment(s, x, y, 0) && InSweep(arc, x, y))
            add(x, y);
        if (h == 0)
            break;
    }
}

template <class Add>
void ArcArc(const Arc& p, const Arc& q, Add add) {
    const double r1 = p.Radius(), r2 = q.Radius();
    const double g = cadDistance(q.cx, q.cy, p.cx, p.cy);
    if (g < 1e-9 || g > r1 + r2 || g < std::abs(r1 - r2))
        return;
    const double along = (g * g + r1 * r1 - r2 * r2) / (2 * g);
    const double h = std::sqrt(std::max(0.0, r1 * r1 - along * along));
    const double ux = (q.cx - p.cx) / g, uy = (q.cy - p.cy) / g;
    const double mx = p.cx + ux * along, my = p.cy + uy * along;
    for (const double sign : {1.0, -1.0}) {
        const double x = mx - uy * h * sign, y = my + ux * h * sign;
        if (InSweep(p, x, y, 1e-6) && InSweep(q, x, y, 1e-6))
            add(x, y);
        if (h == 0)
            break;
    }
}

// Keeps the candidate nearest to (x, y) within the square; ties keep the earlier.
struct Nearest {
    double x, y, half;
    double bestX = 0, bestY = 0, best = kNone;
    void Offer(double px, double py) {
        if (!InSquare(px, py, x, y, half))
            return;
        const double d = cadDistance(px, py, x, y);
        if (d < best) {
            best = d;
            bestX = px;
            bestY = py;
        }
    }
    bool Take(double& ox, double& oy) const {
        if (best == kNone)
            return false;
        ox = bestX;
        oy = bestY;
        return true;
    }
};

// The point of an arc nearest to a point: onto the circle, then onto the arc's nearer end.
void NearestOnArc(const Arc& a, double x, double y, double& ox, double& oy) {
    const double r = a.Radius(), d = cadDistance(x, y, a.cx, a.cy);
    if (d < 1e-12) {
        ox = a.sx;
        oy = a.sy;
        return;
    }
    ox = a.cx + (x - a.cx) * r / d;
    oy = a.cy + (y - a.cy) * r / d;
    if (InSweep(a, ox, oy))
        return;
    if (cadDistance(ox, oy, a.sx, a.sy) <= cadDistance(ox, oy, a.ex, a.ey)) {
        ox = a.sx;
        oy = a.sy;
    } else {
        ox = a.ex;
        oy = a.ey;
    }
}

void NearestOnSegment(const Segment& s, double x, double y, double& ox, double& oy) {
    const CadVector along{s.x2 - s.x1, s.y2 - s.y1};
    const double l2 = cadVectorDot(along, along);
    double t = l2 > 1e-12 ? cadVectorDot({x - s.x1, y - s.y1}, along) / l2 : 0;
    t = std::max(0.0, std::min(1.0, t));
    ox = s.x1 + t * along.x;
    oy = s.y1 + t * along.y;
}

double ViewWidth(tCadView& window) {
    return window.GetVPort()->GetViewWidth();
}

// Half away from zero to a whole multiple of a step.
double RoundToStep(double v, double step) {
    if (step <= 0)
        return v;
    return std::trunc((v + (v < 0 ? -step / 2 : step / 2)) / step) * step;
}

}  // namespace

bool cadJumpEndPoint(tCadView& window, double& x, double& y, double halfWidth) {
    const Shapes shapes = Gather(window, Square(x, y, halfWidth));
    Nearest nearest{x, y, halfWidth};
    for (const auto& [px, py] : shapes.ends)
        nearest.Offer(px, py);
    // Points offered by the snap hooks of other libraries, in world units.
    tCadEngine& engine = window.Engine();
    for (int i = 0; i < 5; ++i) {
        const tSnapHook hook = window.GetSnapHook(i);
        if (hook == nullptr)
            continue;
        double wx = x, wy = y;
        engine.DrawingToWorld(wx, wy);
        if (hook(wx, wy) == 0)
            continue;
        engine.WorldToDrawing(wx, wy);
        const double d = cadDistance(wx, wy, x, y);
        if (d < nearest.best) {
            nearest.best = d;
            nearest.bestX = wx;
            nearest.bestY = wy;
        }
    }
    return nearest.Take(x, y);
}

bool cadJumpCentre(tCadView& window, double& x, double& y, double halfWidth) {
    const Shapes shapes = Gather(window, Square(x, y, halfWidth));
    Nearest nearest{x, y, halfWidth};
    for (const Arc& a : shapes.arcs)
        nearest.Offer(a.cx, a.cy);
    return nearest.Take(x, y);
}

bool cadJumpCentre2(tCadView& window, double& x, double& y) {
    const double reach = ViewWidth(window) * 0.1;
    const Shapes shapes = Gather(window, Square(x, y, reach));
    double best = kNone;
    const Arc* found = nullptr;
    for (const Arc& a : shapes.arcs) {
        double ox, oy;
        NearestOnArc(a, x, y, ox, oy);
        const double d = cadDistance(ox, oy, x, y);
        if (d <= reach && d < best) {
            best = d;
            found = &a;
        }
    }
    if (found == nullptr)
        return false;
    x = found->cx;
    y = found->cy;
    return true;
}

bool cadJumpIntersection(tCadView& window, double& x, double& y, double halfWidth) {
    const Shapes s = Gather(window, Square(x, y, halfWidth));
    Nearest nearest{x, y, halfWidth};
    auto add = [&](double px, double py) { nearest.Offer(px, py); };
    for (std::size_t i = 0; i < s.segments.size(); ++i) {
        for (std::size_t j = i + 1; j < s.segments.size(); ++j)
            SegmentSegment(s.segments[i], s.segments[j], add);
        for (const Arc& a : s.arcs)
            SegmentArc(s.segments[i], a, add);
    }
    for (std::size_t i = 0; i < s.arcs.size(); ++i)
        for (std::size_t j = i + 1; j < s.arcs.size(); ++j)
            ArcArc(s.arcs[i], s.arcs[j], add);
    return nearest.Take(x, y);
}

bool cadJumpNear(tCadView& window, double& x, double& y, double halfWidth) {
    const Shapes s = Gather(window, Square(x, y, halfWidth));
    Nearest nearest{x, y, halfWidth};
    for (const Segment& seg : s.segments) {
        double ox, oy;
        NearestOnSegment(seg, x, y, ox, oy);
        nearest.Offer(ox, oy);
    }
    for (const Arc& a : s.arcs) {
        double ox, oy;
        NearestOnArc(a, x, y, ox, oy);
        nearest.Offer(ox, oy);
    }
    return nearest.Take(x, y);
}

tNearElement cadNearestLineOrArc(tCadView& window, double x, double y, double halfWidth) {
    return cadNearestOfKind(window, x, y, halfWidth, 0);
}

tNearElement cadNearestOfKind(tCadView& window, double x, double y, double halfWidth, int kind) {
    Shapes s = Gather(window, Square(x, y, halfWidth));
    if (kind == 3)
        s.arcs.clear();
    else if (kind == 4)
        s.segments.clear();
    tNearElement found;
    double best = kNone;
    for (const Segment& seg : s.segments) {
        double ox, oy;
        NearestOnSegment(seg, x, y, ox, oy);
        const double d = cadDistance(ox, oy, x, y);
        if (d <= halfWidth && d < best) {
            best = d;
            found = tNearElement{3, seg.x1, seg.y1, seg.x2, seg.y2, 0, 0, 0, d};
        }
    }
    for (const Arc& a : s.arcs) {
        double ox, oy;
        NearestOnArc(a, x, y, ox, oy);
        const double d = cadDistance(ox, oy, x, y);
        if (d <= halfWidth && d < best) {
            best = d;
            found = tNearElement{4, 0, 0, 0, 0, a.cx, a.cy, a.Radius(), d};
        }
    }
    return found;
}

bool cadJumpGrid(tCadView& window, double& x, double& y) {
    tCadEngine& engine = window.Engine();
    const std::uint8_t* grid = engine.GetDrawingState().GetRecord(kRecGridDefaults);
    if (grid == nullptr || cadGet<std::int16_t>(grid, 36) == 0)
        return false;
    const double unit = 1.0 / engine.DrawingToWorldLength(1.0);
    const double sx = cadGet<double>(grid, 10) * unit, sy = cadGet<double>(grid, 18) * unit;
    if (!(sx > 0) || !(sy > 0))
        return false;
    const bool isometric = cadGet<std::int16_t>(engine.GetDrawingState().GetDrawingDefaults(), 184) != 0;
    if (isometric) {
        const double column = sx * std::sqrt(3.0) / 2, h = sx / 2;
        x = RoundToStep(x, column);
        const long long k = std::llround(x / column);
        y = k % 2 != 0 ? RoundToStep(y - h, sx) + h : RoundToStep(y, sx);
    } else {
        x = RoundToStep(x, sx);
        y = RoundToStep(y, sy);
    }
    return true;
}

namespace {

struct GeometryItem {
    int type;         // 52 a line a x + b y = c, 53 a circle
    double a, b, c;   // the line, or centre x, centre y and radius
    double distance;  // from the cursor
};

// The construction lines (a x + b y = c, normalised) and circles of the
// drawing; type 52 or 53 takes only that kind, 0 both.
std::vector<GeometryItem> GeometryItems(tCadView& window, int type) {
    std::vector<GeometryItem> items;
    const tVirtualDrawing& vd = window.Engine().GetVirtualDrawing();
    const std::uint8_t* store = vd.GeometryStore();
    for (std::int32_t at = vd.GeometryBase(); at + 8 <= vd.GeometryStoreLength();) {
        const std::uint8_t* r = store + at;
        const std::int32_t length = cadRecordLength(r);
        if (length <= 0 || at + length > vd.GeometryStoreLength())
            break;
        at += length;
        const int itemType = cadRecordType(r);
        if ((itemType != 52 && itemType != 53) || (type != 0 && itemType != type))
            continue;
        GeometryItem item{itemType, cadGet<double>(r, 12), cadGet<double>(r, 20), cadGet<double>(r, 28), 0};
        if (itemType == 52) {
            const double n = cadVectorLength({item.a, item.b});
            if (n < 1e-12)
                continue;
            item.a /= n, item.b /= n, item.c /= n;
        }
        items.push_back(item);
    }
    return items;
}

}  // namespace

bool cadJumpGeometry(tCadView& window, double& x, double& y) {
    // The six items nearest the point, nearest first.
    std::vector<GeometryItem> kept;
    const GeometryItem* nearestCircle = nullptr;
    std::vector<GeometryItem> circles;
    for (GeometryItem item : GeometryItems(window, 0)) {
        if (item.type == 52) {
            item.distance = std::abs(item.a * x + item.b * y - item.c);
        } else {
            item.distance = std::abs(cadDistance(x, y, item.a, item.b) - item.c);
            circles.push_back(item);
        }
        auto place = std::find_if(kept.begin(), kept.end(),
                                  [&](const GeometryItem& k) { return k.distance > item.distance; });
        kept.insert(place, item);
        if (kept.size() > 6)
            kept.pop_back();
    }
    double bestCentre = kNone;
    for (const GeometryItem& c : circles) {
        const double d = cadDistance(c.a, c.b, x, y);
        if (d < bestCentre) {
            bestCentre = d;
            nearestCircle = &c;
        }
    }
    Nearest nearest{x, y, kNone};
    auto add = [&](double px, double py) { nearest.Offer(px, py); };
    for (std::size_t i = 0; i < kept.size(); ++i) {
        for (std::size_t j = i + 1; j < kept.size(); ++j) {
            const GeometryItem& p = kept[i];
            const GeometryItem& q = kept[j];
            // The kit's intersections with their tolerances: a line that
            // nearly touches a circle meets it at the foot from the centre.
            double x1 = kNoPoint, y1 = kNoPoint, x2 = kNoPoint, y2 = kNoPoint;
            if (p.type == 52 && q.type == 52)
                cadIntersectLines(p.a, p.b, p.c, q.a, q.b, q.c, x1, y1);
            else if (p.type == 53 && q.type == 53)
                cadIntersectCircles(p.a, p.b, p.c, q.a, q.b, q.c, x1, y1, x2, y2);
            else if (p.type == 52)
                cadIntersectLineCircle(p.a, p.b, p.c, q.a, q.b, q.c, x1, y1, x2, y2);
            else
                cadIntersectLineCircle(q.a, q.b, q.c, p.a, p.b, p.c, x1, y1, x2, y2);
            // A slot the routine left empty is no point to jump to.
            if (x1 != kNoPoint)
                add(x1, y1);
            if (x2 != kNoPoint)
                add(x2, y2);
        }
    }
    if (nearestCircle != nullptr && bestCentre < nearest.best) {
        x = nearestCircle->a;
        y = nearestCircle->b;
        return true;
    }
    return nearest.Take(x, y);
}

bool cadJumpAll(tCadView& window, double& x, double& y) {
    const double tolerance = window.GetVPort()->PixelsToDrawing(kPickBoxPixels / 2);
    const double half = ViewWidth(window) * kJumpSquareShare;
    auto accept = [&](double px, double py) { return cadChebyshevDistance(px, py, x, y) <= tolerance; };
    double px = x, py = y;
    if (cadJumpEndPoint(window, px, py, half) && accept(px, py)) {
        x = px;
        y = py;
        return true;
    }
    px = x;
    py = y;
    if (cadJumpGeometry(window, px, py) && accept(px, py)) {
        x = px;
        y = py;
        return true;
    }
    px = x;
    py = y;
    if (cadJumpIntersection(window, px, py, half) && accept(px, py)) {
        x = px;
        y = py;
        return true;
    }
    px = x;
    py = y;
    if (cadJumpGrid(window, px, py) && accept(px, py)) {
        x = px;
        y = py;
        return true;
    }
    return false;
}

bool cadApplySnapLetter(tCadView& window, char letter, double& x, double& y) {
    const double half = ViewWidth(window) * kJumpSquareShare;
    switch (std::toupper(static_cast<unsigned char>(letter))) {
        case 'A':
            cadJumpAll(window, x, y);  // no candidate near: the point stays
            return true;
        case 'J':
            return cadJumpEndPoint(window, x, y, half);
        case 'E':
            return cadJumpCentre(window, x, y, half);
        case 'C':
        case 'X':
            return cadJumpCentre2(window, x, y);
        case 'Z':
            return cadJumpIntersection(window, x, y, half);
        case 'N':
            return cadJumpNear(window, x, y, half);
        case 'G':
            return cadJumpGrid(window, x, y);
        case 'I':
            return cadJumpGeometry(window, x, y);
        default:
            return true;
    }
}

bool cadNearestGeometryLine(tCadView& window, double x, double y, double& angle) {
    double best = kNone;
    for (const GeometryItem& line : GeometryItems(window, 52)) {
        const double d = std::abs(line.a * x + line.b * y - line.c);
        if (d < best) {
            best = d;
            // Along the line: the normal (a, b) turned back a quarter.
            angle = AngleOf(0, 0, line.b, -line.a);
        }
    }
    return best < kNone;
}

double cadNearestGeometryItem(tCadView& window, double x, double y, int& type, double g[3]) {
    double best = 9.99e101;
    type = 0;
    for (const GeometryItem& item : GeometryItems(window, 0)) {
        const double d = item.type == 52 ? std::abs(item.a * x + item.b * y - item.c)
                                         : std::abs(cadDistance(x, y, item.a, item.b) - item.c);
        if (d < best) {
            best = d;
            type = item.type;
            g[0] = item.a, g[1] = item.b, g[2] = item.c;
        }
    }
    return best;
}

bool cadNearestGeometryCircle(tCadView& window, double x, double y, double& cx, double& cy, double& radius) {
    double best = kNone;
    for (const GeometryItem& circle : GeometryItems(window, 53)) {
        const double d = std::abs(cadDistance(x, y, circle.a, circle.b) - circle.c);
        if (d < best) {
            best = d;
            cx = circle.a;
            cy = circle.b;
            radius = circle.c;
        }
    }
    return best < kNone;
}
