/*
 * Finds points to snap to near a position: ends, centres, intersections, points on elements, grid
 * points and construction geometry. Gather copies the lines, arcs and polyline segments around the
 * position into a Shapes, while GeometryItems reads construction lines and circles from the
 * virtual drawing's store. Searches turn both into Candidates with a common form, so that
 * distances and intersections work alike for either source. The cadJump functions take the
 * position by reference and return whether the search succeeded. MoveCursor wraps them for the
 * engine-level commands and moves the cursor only on success.
 */
#include "cad/input/jumps.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <vector>

#include "cad/base/cad_distances.h"
#include "cad/base/cad_rect.h"
#include "cad/base/cad_vector.h"
#include "cad/base/plane_geometry.h"
#include "cad/engine/geometry_lines.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/pattern_walk.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// Start value for best distances, and also the half width that makes a Nearest accept points
// however far away.
constexpr double kNone = 9.9e100;
// A search that found nothing.
constexpr double kNothing = 9.99e101;

// A line or polyline segment, or an arc, with the element it belongs to: a
// polyline's segments share one.
struct Segment {
    double x1, y1, x2, y2;
    // Index given out by GatherObject; TwoNearest uses it to find the element's slot.
    int element;
    bool polyline;
};
struct Arc {
    tGeomArc arc;
    int element;
    // Taken from the start point, so the stored arc needs no radius of its own.
    double Radius() const { return cadPointDistance(arc.sx, arc.sy, arc.cx, arc.cy); }
};
// The elements count is one more than the highest element index in use, and an index may have no
// segment or arc behind it.
struct Shapes {
    std::vector<Segment> segments;
    std::vector<Arc> arcs;
    int elements = 0;
};

struct GatherContext {
    CadRect box;
    Shapes* shapes;
};

// Walk callback that adds one object's shapes to the context. Objects whose extents miss the box
// are dropped before their elements are read.
void GatherObject(tPatternWalk* walk) {
    auto& context = *static_cast<GatherContext*>(walk->data);
    tPatternHeader h(walk->object);
    const CadRect extents{h.Get(PatternLayout::kMinX), h.Get(PatternLayout::kMinY),
                          h.Get(PatternLayout::kMaxX), h.Get(PatternLayout::kMaxY)};
    if (extents.DisjointFrom(context.box))
        return;
    Shapes& s = *context.shapes;
    auto segment = [&](double x1, double y1, double x2, double y2, bool polyline) {
        // Compares bounding boxes, so a slanted segment can be kept although it passes the box by.
        // The searches measure the true distance later.
        const CadRect r{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
        if (r.DisjointFrom(context.box))
            return;
        s.segments.push_back({x1, y1, x2, y2, s.elements, polyline});
    };
    cadForEachElement(walk->object, [&](std::uint8_t* e) {
        switch (cadRecordType(e)) {
            case kRecLine: {
                const double x1 = cadGet<double>(e, LineLayout::kX1), y1 = cadGet<double>(e, LineLayout::kY1);
                const double x2 = cadGet<double>(e, LineLayout::kX2), y2 = cadGet<double>(e, LineLayout::kY2);
                segment(x1, y1, x2, y2, false);
                break;
            }
            case kRecArc: {
                const Arc a{cadArcOfElement(e), s.elements};
                const double r = a.Radius();
                // The box of the full circle is tested, not that of the arc, so an arc may be kept
                // whose drawn part is elsewhere.
                const CadRect circle{a.arc.cx - r, a.arc.cy - r, a.arc.cx + r, a.arc.cy + r};
                if (!circle.DisjointFrom(context.box)) {
                    s.arcs.push_back(a);
                }
                break;
            }
            case kRecPolyline: {
                double px = 0, py = 0;
                for (int i = 0, n = cadPolylineVertexCount(e); i < n; ++i) {
                    const std::int32_t at = cadPolylineVertex(i);
                    const double x = cadGet<double>(e, at + PolylineLayout::kVx);
                    const double y = cadGet<double>(e, at + PolylineLayout::kVy);
                    // The first vertex has no predecessor; n vertices give n - 1 segments, which
                    // share one element index.
                    if (i > 0)
                        segment(px, py, x, y, true);
                    px = x;
                    py = y;
                }
                break;
            }
            default:
                // Other element types leave before the count goes up and so take no index.
                return true;
        }
        // Counted even when none of the element's parts touched the box; its slot in TwoNearest
        // then stays empty.
        ++s.elements;
        return true;
    });
}

Shapes Gather(tCadView& window, const CadRect& box) {
    Shapes shapes;
    GatherContext context{box, &shapes};
    tPatternWalk walk;
    walk.useRectangle = 1;
    box.CopyTo(walk.rectangle);
    // GatherObject casts this pointer back to a GatherContext. The context is a local, which is
    // enough because the walk ends before Gather returns.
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
    // atan2 gives -180 to 180 degrees; a point straight below the centre comes out as -90 and is
    // returned as 270.
    double a = std::atan2(y - cy, x - cx) * 180 / kPi;
    if (a < 0)
        a += 360;
    return a;
}

// Keeps the candidate nearest to (x, y) within the square; ties keep the earlier.
struct Nearest {
    double x, y, half;
    double bestX = 0, bestY = 0, best = kNone;
    void Offer(double px, double py) {
        // An intersection slot that was not filled still holds kNoPoint and is skipped here, so
        // callers may offer their slots unchecked.
        if (px == kNoPoint || !InSquare(px, py, x, y, half))
            return;
        const double d = cadDistance(px, py, x, y);
        if (d < best) {
            best = d;
            bestX = px;
            bestY = py;
        }
    }
    // Leaves the outputs untouched when no candidate was accepted.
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
    ox = x;
    oy = y;
    // The projection comes first, so that the clamp works on a point that already lies on the
    // circle.
    cadProjectToCircle(a.arc.cx, a.arc.cy, a.Radius(), ox, oy);
    cadClampToArc(a.arc, ox, oy);
}

// The foot on the segment's line, then onto the nearer end when beyond it.
void NearestOnSegment(const Segment& s, double x, double y, double& ox, double& oy) {
    double a, b, c;
    cadLineEquation(s.x1, s.y1, s.x2, s.y2, a, b, c);
    ox = x;
    oy = y;
    // A segment of zero length has no direction and hence no foot; its single point is the answer.
    if (s.x1 == s.x2 && s.y1 == s.y2) {
        ox = s.x1;
        oy = s.y1;
        return;
    }
    cadPerpendicularFoot(a, b, c, ox, oy);
    cadClampToSegment(s.x1, s.y1, s.x2, s.y2, ox, oy);
}

double ViewWidth(tCadView& window) {
    return window.GetVPort()->GetViewWidth();
}

// Half away from zero to a whole multiple of a step.
double RoundToStep(double v, double step) {
    // A step of zero or less returns the value as it is, which also avoids dividing by zero.
    if (step <= 0)
        return v;
    // With a step of 5, 7 becomes (7 + 2.5) / 5 = 1.9, cut to 1, giving 5; -8 becomes -10.5 / 5 =
    // -2.1, cut to -2, giving -10.
    return std::trunc((v + (v < 0 ? -step / 2 : step / 2)) / step) * step;
}

}  // namespace

// Mode 0 offers the definition points of the drawing and those of the snap hooks.
bool cadJumpEndPoint(tCadView& window, double& x, double& y, double halfWidth) {
    return cadNearestDefinitionPoint(window, x, y, halfWidth, 0);
}

// Mode -1 measures to the centre itself, unlike cadJumpCentre2, which measures to the curve.
bool cadJumpCentre(tCadView& window, double& x, double& y, double halfWidth) {
    return cadNearestDefinitionPoint(window, x, y, halfWidth, -1);
}

// Jumps to the centre of the arc whose curve passes nearest the point. The centre may therefore be
// far away, well outside the tenth of the view width within which the curve must lie.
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
            // Points into shapes.arcs, which must not change until the centre has been read.
            found = &a;
        }
    }
    if (found == nullptr)
        return false;
    x = found->arc.cx;
    y = found->arc.cy;
    return true;
}

tNearElement cadNearestLineOrArc(tCadView& window, double x, double y, double halfWidth) {
    return cadNearestOfKind(window, x, y, halfWidth, 0);
}

// Kind 3 looks at segments alone, kind 4 at arcs alone, and other values at both. The result
// carries the same 3 or 4 as its type, or stays a default tNearElement when nothing is near
// enough.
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
        // The square only gathers; the distance test then narrows it to a circle of radius
        // halfWidth around the point.
        if (d <= halfWidth && d < best) {
            best = d;
            found = tNearElement{3, seg.x1, seg.y1, seg.x2, seg.y2, 0, 0, 0, d};
        }
    }
    for (const Arc& a : s.arcs) {
        double ox, oy;
        NearestOnArc(a, x, y, ox, oy);
        const double d = cadDistance(ox, oy, x, y);
        // The best distance carries over from the segments, so an arc has to be strictly nearer to
        // replace one.
        if (d <= halfWidth && d < best) {
            best = d;
            found = tNearElement{4, 0, 0, 0, 0, a.arc.cx, a.arc.cy, a.Radius(), d};
        }
    }
    return found;
}

// Moves the point to the nearest grid point, however far. It fails, leaving the point alone,
// without a grid record, with a zero at offset 36, or with a step that is not positive.
bool cadJumpGrid(tCadView& window, double& x, double& y) {
    tCadEngine& engine = window.Engine();
    const std::uint8_t* grid = engine.GetDrawingState().GetRecord(kRecGridDefaults);
    if (grid == nullptr || cadGet<std::int16_t>(grid, 36) == 0)
        return false;
    // Converts the stored steps from world to drawing units: if one drawing unit is 2 world units,
    // unit is 0.5 and a step of 10 becomes 5.
    const double unit = 1.0 / engine.DrawingToWorldLength(1.0);
    const double sx = cadGet<double>(grid, 10) * unit, sy = cadGet<double>(grid, 18) * unit;
    // Written as a negation so that a NaN step is refused too.
    if (!(sx > 0) || !(sy > 0))
        return false;
    const bool isometric = cadGet<std::int16_t>(engine.GetDrawingState().GetDrawingDefaults(), 184) != 0;
    if (isometric) {
        // The isometric grid has columns sx * sqrt(3) / 2 apart, with every other column shifted
        // by half a step. It uses sx alone.
        const double column = sx * std::sqrt(3.0) / 2, h = sx / 2;
        x = RoundToStep(x, column);
        // The column number decides the shift. With sx = 10 the columns are 8.66 apart and h is 5;
        // the point (9, 12) goes to column 1, where 12 - 5 = 7 rounds to 10, giving y = 15.
        const long long k = std::llround(x / column);
        // Testing against 0 rather than 1 also catches negative odd columns, where k % 2 is -1.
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
    // A record is read only if the 8 bytes of its header fit in the store.
    for (std::int32_t at = vd.GeometryBase(); at + 8 <= vd.GeometryStoreLength();) {
        const std::uint8_t* r = store + at;
        const std::int32_t length = cadRecordLength(r);
        // A length of zero or less would keep the loop from advancing, and one past the end would
        // read outside the store; either ends the scan with the items found so far.
        if (length <= 0 || at + length > vd.GeometryStoreLength())
            break;
        // Advances before the filters below, so that their continue statements go on to the next
        // record.
        at += length;
        const int itemType = cadRecordType(r);
        if ((itemType != 52 && itemType != 53) || (type != 0 && itemType != type))
            continue;
        GeometryItem item{itemType, cadGet<double>(r, 12), cadGet<double>(r, 20), cadGet<double>(r, 28), 0};
        if (itemType == 52) {
            // Dividing by the length of the normal makes |a x + b y - c| a true distance. For 3x +
            // 4y = 10 the length is 5, the line becomes 0.6x + 0.8y = 2, and the origin lies 2
            // away. A line with almost no normal is skipped.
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

namespace {

// The shape of an element a jump works on: a line (or the polyline segment
// nearest the point) as an infinite line, an arc as its circle, or a
// construction line or circle.
struct Candidate {
    // The default kind goes with the distance kNothing, so an empty candidate loses every strict
    // comparison with a real one.
    enum Kind { kNoKind, kLine, kPolyline, kArc, kGeometryLine, kGeometryCircle } kind = kNoKind;
    double distance = kNothing;
    double a = 0, b = 0, c = 0;  // a line's normal form, or a circle's centre and radius
    // This pointer and the arc pointer refer into the Shapes searched, which must outlive the
    // candidate. Both are null for construction geometry.
    const Segment* segment = nullptr;
    const Arc* arc = nullptr;
    bool IsLine() const { return kind == kLine || kind == kPolyline || kind == kGeometryLine; }
};

// The distance is to the segment between its ends, while a, b and c describe the endless line
// through it. A segment is thus chosen by its visible part but intersected beyond it.
Candidate OfSegment(const Segment& s, double x, double y) {
    Candidate found{s.polyline ? Candidate::kPolyline : Candidate::kLine};
    double ox, oy;
    NearestOnSegment(s, x, y, ox, oy);
    found.distance = cadDistance(ox, oy, x, y);
    cadLineEquation(s.x1, s.y1, s.x2, s.y2, found.a, found.b, found.c);
    found.segment = &s;
    return found;
}

// As with a segment, nearness counts to the drawn arc, while the centre and radius stand for the
// full circle.
Candidate OfArc(const Arc& arc, double x, double y) {
    Candidate found{Candidate::kArc};
    double ox, oy;
    NearestOnArc(arc, x, y, ox, oy);
    found.distance = cadDistance(ox, oy, x, y);
    found.a = arc.arc.cx;
    found.b = arc.arc.cy;
    found.c = arc.Radius();
    found.arc = &arc;
    return found;
}

Candidate OfGeometry(int type, double a, double b, double c, double distance) {
    Candidate found{type == 52 ? Candidate::kGeometryLine : Candidate::kGeometryCircle, distance};
    found.a = a;
    found.b = b;
    found.c = c;
    return found;
}

// The nearest construction line or circle, however far.
Candidate NearestGeometryItem(tCadView& window, double x, double y) {
    int type = 0;
    double g[3] = {};
    const double d = cadNearestGeometryItem(window, x, y, type, g);
    // Type 0 means that the drawing has no usable construction item.
    return type == 0 ? Candidate{} : OfGeometry(type, g[0], g[1], g[2], d);
}

// A line or arc element record standing for an element's shape.
std::array<std::uint8_t, kArcLength> RecordOf(const Candidate& c) {
    // Zeroed first, so a candidate without a segment or arc yields a record of type 0. The array
    // has the length of an arc record and serves for lines as well.
    std::array<std::uint8_t, kArcLength> r{};
    std::uint8_t* e = r.data();
    if (c.segment != nullptr) {
        cadPut<std::int16_t>(e, RecordHeaderLayout::kType, kRecLine);
        cadPut(e, LineLayout::kX1, c.segment->x1);
        cadPut(e, LineLayout::kY1, c.segment->y1);
        cadPut(e, LineLayout::kX2, c.segment->x2);
        cadPut(e, LineLayout::kY2, c.segment->y2);
    } else if (c.arc != nullptr) {
        const tGeomArc& a = c.arc->arc;
        cadPut<std::int16_t>(e, RecordHeaderLayout::kType, kRecArc);
        cadPut(e, ArcLayout::kStartX, a.sx);
        cadPut(e, ArcLayout::kStartY, a.sy);
        cadPut(e, ArcLayout::kCentreX, a.cx);
        cadPut(e, ArcLayout::kCentreY, a.cy);
        cadPut(e, ArcLayout::kEndX, a.ex);
        cadPut(e, ArcLayout::kEndY, a.ey);
        cadPut(e, ArcLayout::kCw, a.direction);
    }
    return r;
}

// The nearest construction line or circle passing over any that lies on
// either element (as one made from it does).
Candidate NearestGeometryBeside(tCadView& window, double x, double y, const Candidate& first,
                                const Candidate& second) {
    const auto one = RecordOf(first), two = RecordOf(second);
    std::int32_t offset = -1;
    // The first candidate must be a real element; the second may be empty and is then passed as
    // null.
    const double d = cadNearestGeometryExcluding(
        window.Engine(), x, y, one.data(), second.kind == Candidate::kNoKind ? nullptr : two.data(), offset);
    // The offset keeps its starting -1 when no item qualifies.
    if (offset < 0)
        return {};
    const std::uint8_t* r = window.Engine().GetVirtualDrawing().GeometryStore() + offset;
    return OfGeometry(cadRecordType(r), cadGet<double>(r, 12), cadGet<double>(r, 20), cadGet<double>(r, 28),
                      d);
}

// The nearest and second nearest elements within the square, a polyline
// counted once by its segment nearest the point.
std::pair<Candidate, Candidate> TwoNearest(const Shapes& s, double x, double y, double halfWidth) {
    // One slot per gathered element, so that two segments of the same polyline cannot become both
    // the first and the second result.
    std::vector<Candidate> best(static_cast<std::size_t>(s.elements));
    auto offer = [&](const Candidate& c, int element) {
        Candidate& kept = best[static_cast<std::size_t>(element)];
        if (c.distance <= halfWidth && c.distance < kept.distance)
            kept = c;
    };
    for (const Segment& seg : s.segments)
        offer(OfSegment(seg, x, y), seg.element);
    for (const Arc& arc : s.arcs)
        offer(OfArc(arc, x, y), arc.element);
    Candidate first, second;
    for (const Candidate& c : best) {
        // A new nearest pushes the old one into second place. Distances 5, 3, 4 give first 5, then
        // first 3 with second 5, and finally second 4. Empty slots stay at kNothing and never
        // enter.
        if (c.distance < first.distance) {
            second = first;
            first = c;
        } else if (c.distance < second.distance) {
            second = c;
        }
    }
    return {first, second};
}

// Where two shapes meet, as infinite lines and full circles; each point to add.
template <class Add>
void Meet(const Candidate& p, const Candidate& q, Add add) {
    // Slots the intersection routines leave alone keep kNoPoint, so the function given as add has
    // to cope with that value.
    double x1 = kNoPoint, y1 = kNoPoint, x2 = kNoPoint, y2 = kNoPoint;
    // An empty candidate has no intersections, so callers need not check for one beforehand.
    if (p.kind == Candidate::kNoKind || q.kind == Candidate::kNoKind)
        return;
    if (p.IsLine() && q.IsLine())
        cadIntersectLines(p.a, p.b, p.c, q.a, q.b, q.c, x1, y1);
    else if (p.IsLine())
        cadIntersectLineCircle(p.a, p.b, p.c, q.a, q.b, q.c, x1, y1, x2, y2);
    else if (q.IsLine())
        cadIntersectLineCircle(q.a, q.b, q.c, p.a, p.b, p.c, x1, y1, x2, y2);
    else
        cadIntersectCircles(p.a, p.b, p.c, q.a, q.b, q.c, x1, y1, x2, y2);
    add(x1, y1);
    add(x2, y2);
}

}  // namespace

// Looks for the point where the nearest element meets the second nearest, or meets a construction
// item. The second element and the construction item are not intersected with each other.
bool cadJumpIntersection(tCadView& window, double& x, double& y, double halfWidth) {
    const Shapes s = Gather(window, Square(x, y, halfWidth));
    const auto [first, second] = TwoNearest(s, x, y, halfWidth);
    if (first.kind == Candidate::kNoKind)
        return false;
    const Candidate geometry = NearestGeometryBeside(window, x, y, first, second);
    // The crossings with the second element and with the nearest construction
    // item; the one nearest the point wins, the first on a tie.
    Nearest nearest{x, y, kNone};
    // Nearest has no limit here: shapes are extended to full lines and circles, so the
    // intersection may lie well outside the square searched.
    auto add = [&](double px, double py) { nearest.Offer(px, py); };
    Meet(first, second, add);
    Meet(first, geometry, add);
    return nearest.Take(x, y);
}

// Moves the point onto the nearest element or construction item. With the angle lock on, it moves
// along the lock line instead of taking the shortest way.
bool cadJumpNear(tCadView& window, double& x, double& y, double halfWidth) {
    const Shapes s = Gather(window, Square(x, y, halfWidth));
    // The nearest of each kind: arc, polyline, line, construction geometry.
    Candidate kinds[4];
    auto keep = [&](Candidate& kept, const Candidate& c) {
        if (c.distance <= halfWidth && c.distance < kept.distance)
            kept = c;
    };
    for (const Arc& arc : s.arcs)
        keep(kinds[0], OfArc(arc, x, y));
    // Segments of polylines and single lines compete separately, as the two kinds are finished
    // differently below.
    for (const Segment& seg : s.segments)
        keep(kinds[seg.polyline ? 1 : 2], OfSegment(seg, x, y));
    // Not held to halfWidth, so a distant construction item is still taken when no element is
    // near.
    kinds[3] = NearestGeometryItem(window, x, y);
    // The kind strictly nearest; on a tie construction geometry, or when there
    // is none the first of the tied kinds.
    const Candidate* chosen = nullptr;
    double best = kNothing;
    bool tie = false;
    for (const Candidate& c : kinds) {
        if (c.kind == Candidate::kNoKind)
            continue;
        if (c.distance < best) {
            best = c.distance;
            chosen = &c;
            // A nearer kind cancels a tie among farther ones.
            tie = false;
        } else if (c.distance == best) {
            tie = true;
        }
    }
    if (chosen == nullptr)
        return false;
    // A tie among the nearest kinds hands the choice to construction geometry whatever its own
    // distance: arc 2, polyline 2 and geometry 5 choose the geometry.
    if (tie && kinds[3].kind != Candidate::kNoKind)
        chosen = &kinds[3];
    const Candidate& c = *chosen;
    tCursor& cursor = window.Cursor();
    if (cursor.Get16(CursorLayout::kAngleLock) != 0) {
        // Along the lock line through the anchor to the element's line or circle.
        const double ax = cursor.AnchorX(), ay = cursor.AnchorY();
        double la, lb, lc;
        // The second point of the lock line is the anchor moved by the stored cosine and sine, one
        // unit along the locked direction.
        cadLineEquation(ax, ay, ax + cadGet<double>(cursor.Record(), CursorLayout::kLockCos),
                        ay + cadGet<double>(cursor.Record(), CursorLayout::kLockSin), la, lb, lc);
        double x1 = kNoPoint, y1 = kNoPoint, x2 = kNoPoint, y2 = kNoPoint;
        if (c.IsLine()) {
            // The element counts as an endless line or full circle here, with no clamping to its
            // ends.
            cadIntersectLines(la, lb, lc, c.a, c.b, c.c, x1, y1);
        } else if (cadIntersectLineCircle(la, lb, lc, c.a, c.b, c.c, x1, y1, x2, y2) == 2 &&
                   cadDistance(x2, y2, x, y) <= cadDistance(x1, y1, x, y)) {
            x1 = x2;
            y1 = y2;
        }
        // If the lock line misses the shape, the point stays where it was, yet the result is still
        // true.
        if (x1 != kNoPoint) {
            x = x1;
            y = y1;
        }
        return true;
    }
    // Single lines and arcs are clamped to their ends. A polyline segment is treated like a
    // construction line, so the foot may lie beyond the segment.
    switch (c.kind) {
        case Candidate::kLine:
            cadPerpendicularFoot(c.a, c.b, c.c, x, y);
            cadClampToSegment(c.segment->x1, c.segment->y1, c.segment->x2, c.segment->y2, x, y);
            break;
        case Candidate::kPolyline:
        case Candidate::kGeometryLine:
            cadPerpendicularFoot(c.a, c.b, c.c, x, y);
            break;
        case Candidate::kArc:
            cadProjectToCircle(c.a, c.b, c.c, x, y);
            cadClampToArc(c.arc->arc, x, y);
            break;
        default:
            // What remains is the construction circle, which has no ends to clamp to.
            cadProjectToCircle(c.a, c.b, c.c, x, y);
            break;
    }
    return true;
}

// Jumps to the nearest intersection among the six nearest construction items, or to the nearest
// circle centre when that is strictly closer. No distance limit applies.
bool cadJumpGeometry(tCadView& window, double& x, double& y) {
    // The six items nearest the point, nearest first.
    std::vector<GeometryItem> kept;
    const GeometryItem* nearestCircle = nullptr;
    std::vector<GeometryItem> circles;
    // Taken by copy, because the distance is filled in here.
    for (GeometryItem item : GeometryItems(window, 0)) {
        if (item.type == 52) {
            item.distance = std::abs(item.a * x + item.b * y - item.c);
        } else {
            item.distance = std::abs(cadDistance(x, y, item.a, item.b) - item.c);
            circles.push_back(item);
        }
        // Inserts before the first item that is strictly farther, which keeps the list sorted and
        // leaves equal distances in store order.
        auto place = std::find_if(kept.begin(), kept.end(),
                                  [&](const GeometryItem& k) { return k.distance > item.distance; });
        kept.insert(place, item);
        // Keeping six items limits the intersections to 15 pairs.
        if (kept.size() > 6)
            kept.pop_back();
    }
    double bestCentre = kNone;
    // Circles outside the nearest six take part as well. Pointers into the vector are taken only
    // now, after the last push_back, which could have moved its contents.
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
    // With no intersection, nearest.best is still kNone, so a circle centre wins whenever there is
    // a circle.
    if (nearestCircle != nullptr && bestCentre < nearest.best) {
        x = nearestCircle->a;
        y = nearestCircle->b;
        return true;
    }
    return nearest.Take(x, y);
}

// Tries end points, construction geometry, intersections and the grid in turn and takes the first
// result close enough. The order decides, not the distance: an accepted end point beats a nearer
// grid point.
bool cadJumpAll(tCadView& window, double& x, double& y) {
    const double tolerance = window.GetVPort()->PixelsToDrawing(kPickBoxPixels / 2);
    const double half = ViewWidth(window) * kJumpSquareShare;
    // Measures from the original x and y, which change only once a result is accepted. With a
    // tolerance of 4, offsets of 4 and 3 pass and offsets of 5 and 0 do not.
    auto accept = [&](double px, double py) { return cadChebyshevDistance(px, py, x, y) <= tolerance; };
    double px = x, py = y;
    if (cadJumpEndPoint(window, px, py, half) && accept(px, py)) {
        x = px;
        y = py;
        return true;
    }
    // The copy is reset before each search, since the last one may have moved it to a point that
    // was then refused.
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

namespace {

// Runs the search on copies, so the caller's point and the cursor change only on success. Returns
// 1 if the cursor moved, and 0 without a view or a result.
template <class Search>
int MoveCursor(tCadEngine& engine, double& x, double& y, Search search) {
    tCadView* view = cadViewOf(engine);
    if (view == nullptr)
        return 0;
    double px = x, py = y;
    if (!search(*view, px, py))
        return 0;
    x = px;
    y = py;
    view->SetCursorPosition(x, y);
    return 1;
}

template <class Search>
int MoveCursor(tCadEngine& engine, Search search) {
    tCadView* view = cadViewOf(engine);
    if (view == nullptr)
        return 0;
    // Starts from the cursor and uses locals for the result, for commands whose callers do not
    // need the point.
    double x = view->Cursor().X(), y = view->Cursor().Y();
    return MoveCursor(engine, x, y, search);
}

}  // namespace

int cadNearestGridPoint(tCadEngine& engine) {
    return MoveCursor(engine, cadJumpGrid);
}

// Searches from the caller's point, not from the cursor, and hands the intersection back through x
// and y.
int cadNearestIntersection(tCadEngine& engine, double& x, double& y) {
    return MoveCursor(engine, x, y, [](tCadView& view, double& px, double& py) {
        return cadJumpIntersection(view, px, py, ViewWidth(view) * kJumpSquareShare);
    });
}

int cadNearestPointOnElement(tCadEngine& engine) {
    return MoveCursor(engine, [](tCadView& view, double& px, double& py) {
        return cadJumpNear(view, px, py, ViewWidth(view) * kJumpSquareShare);
    });
}

int cadSnapToNearElement(tCadEngine& engine) {
    return MoveCursor(engine, cadJumpAll);
}

// Applies the search named by a letter in either case. False means that the named search found
// nothing.
bool cadApplySnapLetter(tCadView& window, char letter, double& x, double& y) {
    const double half = ViewWidth(window) * kJumpSquareShare;
    // The cast matters because toupper is undefined for negative char values.
    switch (std::toupper(static_cast<unsigned char>(letter))) {
        case 'A':
            cadJumpAll(window, x, y);  // no candidate near: the point stays
            return true;
        case 'J':
            return cadJumpEndPoint(window, x, y, half);
        case 'E':
            // E needs an arc centre near the point, whereas C and X need the arc's curve near it.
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
            // An unknown letter counts as success and leaves the point as it is.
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
    // The angle is written only when a line was found.
    return best < kNone;
}

// Returns the distance to the nearest item and fills g with its normalised line or its centre and
// radius. When there is none, type is 0 and g is not written.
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
        // Distance to the rim, from inside or outside: a point 3 from the centre of a circle of
        // radius 5 is 2 away.
        const double d = std::abs(cadDistance(x, y, circle.a, circle.b) - circle.c);
        if (d < best) {
            best = d;
            cx = circle.a;
            cy = circle.b;
            radius = circle.c;
        }
    }
    // Without a circle the result is false, and the centre and radius are left as they were.
    return best < kNone;
}
