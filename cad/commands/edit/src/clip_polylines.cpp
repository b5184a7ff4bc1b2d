// Open polylines cut into runs by a polygon or a circle; closed polylines
// handed on to the area clipper.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "cad/base/perimeter_tolerance.h"
#include "cad/base/plane_geometry.h"
#include "cad/edit/clip_areas.h"
#include "cad/edit/edit_primitives.h"
#include "cad/engine/immediate_adds.h"
#include "cad/input/point_sets.h"
#include "cad/render/polyline_adding.h"
#include "cad/store/drawing_document.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/record_types.h"
#include "clip_shape.h"
#include "platform/ui/message_box.h"
#include "platform/ui/win_app.h"
#include "platform/ui/wnd.h"

namespace {

constexpr double kDegrees = 57.29577951308232;

bool SameSign(double a, double b) {
    return (a > 0 && b > 0) || (a < 0 && b < 0);
}

// One segment of the walk: from vertex i, an arc about centre to end when
// the next vertex is an arc centre.
struct tSegment {
    int from = 0;
    int centre = -1;  // -1 straight
    int to = 0;
};

// The polyline's segments in walk order: an arc takes its centre vertex
// with it; an open polyline's last vertex starts none.
std::vector<tSegment> Segments(const std::vector<tPolylineVertex>& v, bool closed) {
    std::vector<tSegment> out;
    const int n = static_cast<int>(v.size());
    for (int i = 0; i < n;) {
        if (!closed && i == n - 1)
            break;
        const int j = (i + 1) % n;
        if (v[j].IsArcCentre() && (closed || j + 1 < n)) {
            out.push_back({i, j, (j + 1) % n});
            i += 2;
        } else {
            out.push_back({i, -1, j});
            i += 1;
        }
    }
    return out;
}

tGeomArc ArcOf(const tPolylineVertex& s, const tPolylineVertex& c, const tPolylineVertex& e) {
    tGeomArc arc;
    arc.sx = s.x;
    arc.sy = s.y;
    arc.cx = c.x;
    arc.cy = c.y;
    arc.ex = e.x;
    arc.ey = e.y;
    arc.direction = c.GetKind() == kVertexCwCentre ? 1 : 0;
    return arc;
}

// The point of the arc halfway along it from one of its points to another.
CadVector ArcPointBetween(const tGeomArc& arc, double fx, double fy, double tx, double ty) {
    const double r = std::hypot(arc.sx - arc.cx, arc.sy - arc.cy);
    const double a = std::atan2(fy - arc.cy, fx - arc.cx);
    double b = std::atan2(ty - arc.cy, tx - arc.cx);
    double sweep = b - a;
    if (arc.direction == 1) {
        while (sweep > 0)
            sweep -= 2 * M_PI;
    } else {
        while (sweep < 0)
            sweep += 2 * M_PI;
    }
    if (sweep == 0)  // a whole circle from a point back to itself
        sweep = arc.direction == 1 ? -2 * M_PI : 2 * M_PI;
    const double m = a + sweep / 2;
    return {arc.cx + r * std::cos(m), arc.cy + r * std::sin(m)};
}

// Whether the crossing lies on the segment itself (the kit allows a margin
// beyond the ends, which would give pieces of no length at the vertices).
bool OnSegment(double x1, double y1, double x2, double y2, double x, double y) {
    const double dx = x2 - x1, dy = y2 - y1;
    const double l2 = dx * dx + dy * dy;
    if (l2 == 0)
        return false;
    const double t = ((x - x1) * dx + (y - y1) * dy) / l2;
    return t >= 0 && t <= 1;
}

// Crossings of one segment with the clip shape, in no order; false when
// the polygon gave more than the limit, which the cut (not quiet) reports.
bool Crossings(const tClipShape& shape, const tSegment& seg, const std::vector<tPolylineVertex>& v,
               std::vector<CadVector>& out, bool quiet) {
    const tPolylineVertex& s = v[seg.from];
    const tPolylineVertex& e = v[seg.to];
    double p[4];
    if (shape.circle) {
        tGeomArc circle;
        circle.sx = circle.ex = shape.cx + shape.radius;
        circle.sy = circle.ey = shape.cy;
        circle.cx = shape.cx;
        circle.cy = shape.cy;
        const int n = seg.centre < 0
                          ? cadIntersectLineArc(s.x, s.y, e.x, e.y, circle, p[0], p[1], p[2], p[3])
                          : cadIntersectArcs(ArcOf(s, v[seg.centre], e), circle, p[0], p[1], p[2], p[3]);
        for (int k = 0; k < n; ++k)
            out.push_back({p[2 * k], p[2 * k + 1]});
        return true;
    }
    const int count = static_cast<int>(shape.points.size());
    // The segment's box (an arc's whole circle): edges beside it cross nothing.
    double bx1 = std::min(s.x, e.x), by1 = std::min(s.y, e.y), bx2 = std::max(s.x, e.x),
           by2 = std::max(s.y, e.y);
    if (seg.centre >= 0) {
        const tPolylineVertex& c = v[seg.centre];
        const double r = std::hypot(s.x - c.x, s.y - c.y);
        bx1 = c.x - r;
        by1 = c.y - r;
        bx2 = c.x + r;
        by2 = c.y + r;
    }
    constexpr double kSlack = 1e-6;
    for (int k = 0; k < count; ++k) {
        const tPolygonPoint& a = shape.points[k];
        const tPolygonPoint& b = shape.points[(k + 1) % count];
        if (std::max(a.x, b.x) < bx1 - kSlack || std::min(a.x, b.x) > bx2 + kSlack ||
            std::max(a.y, b.y) < by1 - kSlack || std::min(a.y, b.y) > by2 + kSlack)
            continue;
        if (seg.centre < 0) {
            double x = 0, y = 0;
            if (cadIntersectSegments(s.x, s.y, e.x, e.y, a.x, a.y, b.x, b.y, x, y) == 1 &&
                OnSegment(s.x, s.y, e.x, e.y, x, y) && OnSegment(a.x, a.y, b.x, b.y, x, y))
                out.push_back({x, y});
        } else {
            const int n =
                cadIntersectLineArc(a.x, a.y, b.x, b.y, ArcOf(s, v[seg.centre], e), p[0], p[1], p[2], p[3]);
            for (int m = 0; m < n; ++m)
                out.push_back({p[2 * m], p[2 * m + 1]});
        }
        if (static_cast<int>(out.size()) > kMaxSnipCrossings) {
            if (quiet)
                return false;
            CWnd* main = AfxGetMainWnd();
            MessageBox(main != nullptr ? main->GetSafeHwnd() : nullptr,
                       "Too many intersections on polyline snip", "Message", MB_OK);
            return false;
        }
    }
    return true;
}

// The counts that decide whether a polyline is kept, deleted or cut.
struct tCounts {
    int inside = 0, on = 0, mid = 0, cross = 0;
};

tCounts CountCircle(const tClipShape& shape, const std::vector<tPolylineVertex>& v, bool closed) {
    tCounts c;
    const int n = static_cast<int>(v.size());
    tGeomArc circle;
    circle.sx = circle.ex = shape.cx + shape.radius;
    circle.sy = circle.ey = shape.cy;
    circle.cx = shape.cx;
    circle.cy = shape.cy;
    for (int i = 0; i < n; ++i) {
        const double d = std::hypot(v[i].x - shape.cx, v[i].y - shape.cy);
        if (d < shape.radius)
            ++c.inside;
        if (std::fabs(d - shape.radius) < 10 && !(closed && i == n - 1))
            ++c.on;
        if (!closed && i == n - 1)
            break;
        const int j = (i + 1) % n;
        if (!(closed && i == n - 1) &&
            std::hypot((v[i].x + v[j].x) / 2 - shape.cx, (v[i].y + v[j].y) / 2 - shape.cy) < shape.radius)
            ++c.mid;
        double p[4];
        const int k = (j + 1) % n;
        if (v[j].IsArcCentre() && (closed || j + 1 < n))
            c.cross += cadIntersectArcs(ArcOf(v[i], v[j], v[k]), circle, p[0], p[1], p[2], p[3]);
        else
            c.cross += cadIntersectLineArc(v[i].x, v[i].y, v[j].x, v[j].y, circle, p[0], p[1], p[2], p[3]);
    }
    return c;
}

tCounts CountPolygon(const tClipShape& shape, const std::vector<tPolylineVertex>& v, bool closed) {
    tCounts c;
    const int n = static_cast<int>(v.size());
    const int edges = static_cast<int>(shape.points.size());
    for (const tPolylineVertex& p : v)
        for (int k = 0; k < edges; ++k) {
            const tPolygonPoint& a = shape.points[k];
            const tPolygonPoint& b = shape.points[(k + 1) % edges];
            // A point on an edge lies in its box (the level and upright tolerances are below this).
            const double kSlack = 1e-3 + 1e-7 * (std::fabs(a.x - b.x) + std::fabs(a.y - b.y));
            if (p.x < std::min(a.x, b.x) - kSlack || p.x > std::max(a.x, b.x) + kSlack ||
                p.y < std::min(a.y, b.y) - kSlack || p.y > std::max(a.y, b.y) + kSlack)
                continue;
            if (cadPointOnEdgeLine(p.x, p.y, a.x, a.y, b.x, b.y))
                ++c.on;
        }
    const std::vector<tSegment> segments = Segments(v, closed);
    for (const tSegment& seg : segments) {
        std::vector<CadVector> crossings;
        Crossings(shape, seg, v, crossings, true);
        c.cross += static_cast<int>(crossings.size());
        const tPolylineVertex& s = v[seg.from];
        const tPolylineVertex& e = v[seg.to];
        if (seg.centre < 0) {
            c.inside += shape.Inside(s.x, s.y) ? 1 : 0;
            c.mid += shape.Inside((s.x + e.x) / 2, (s.y + e.y) / 2) ? 1 : 0;
        } else {
            const CadVector m = ArcPointBetween(ArcOf(s, v[seg.centre], e), s.x, s.y, e.x, e.y);
            c.inside += shape.Inside(s.x, s.y) || shape.Inside(e.x, e.y) || shape.Inside(m.x, m.y) ? 2 : 0;
            c.mid += shape.Inside(m.x, m.y) ? 1 : 0;
        }
    }
    // A centre vertex that is the last of an open polyline ends a straight segment.
    if (!closed && n > 0)
        c.inside += shape.Inside(v[n - 1].x, v[n - 1].y) ? 1 : 0;
    return c;
}

struct tRunEntry {
    double x = 0, y = 0;
    int kind = 0;
    bool removed = false;
    bool twoPoint = false;
};

std::vector<tRunEntry> RunEntries(const tClipShape& shape, const std::vector<tPolylineVertex>& v) {
    std::vector<tRunEntry> entries;
    const std::vector<tSegment> segments = Segments(v, false);
    for (std::size_t si = 0; si < segments.size(); ++si) {
        const tSegment& seg = segments[si];
        const tPolylineVertex& s = v[seg.from];
        const tPolylineVertex& e = v[seg.to];
        std::vector<CadVector> crossings;
        Crossings(shape, seg, v, crossings, false);
        // Bubble passes by the straight distance from the segment's start.
        const auto distance = [&](const CadVector& p) { return std::hypot(p.x - s.x, p.y - s.y); };
        for (bool exchanged = true; exchanged;) {
            exchanged = false;
            for (std::size_t k = 1; k < crossings.size(); ++k)
                if (distance(crossings[k]) < distance(crossings[k - 1])) {
                    std::swap(crossings[k], crossings[k - 1]);
                    exchanged = true;
                }
        }
        entries.push_back({s.x, s.y, s.GetKind(), shape.Inside(s.x, s.y), false});
        tGeomArc arc;
        if (seg.centre >= 0) {
            arc = ArcOf(s, v[seg.centre], e);
            // The centre belongs to the piece from the start to the first crossing.
            const CadVector to = crossings.empty() ? CadVector{e.x, e.y} : crossings.front();
            const CadVector m = ArcPointBetween(arc, s.x, s.y, to.x, to.y);
            const tPolylineVertex& c = v[seg.centre];
            entries.push_back({c.x, c.y, c.GetKind(), shape.Inside(m.x, m.y), false});
        }
        // The path point before each crossing: the start, then the crossing before it.
        CadVector previous{s.x, s.y};
        for (const CadVector& p : crossings) {
            const CadVector m = seg.centre >= 0 ? ArcPointBetween(arc, previous.x, previous.y, p.x, p.y)
                                                : CadVector{(previous.x + p.x) / 2, (previous.y + p.y) / 2};
            const bool before = shape.Inside(m.x, m.y);
            entries.push_back({p.x, p.y, kVertexPoint, before, false});
            entries.push_back({p.x, p.y, kVertexPoint, !before, false});
            // An arc goes on past the crossing about the same centre: the piece
            // that follows keeps it, or it would end as a chord.
            if (seg.centre >= 0) {
                const tPolylineVertex& c = v[seg.centre];
                entries.push_back({c.x, c.y, c.GetKind(), !before, false});
            }
            previous = p;
        }
        if (si + 1 == segments.size())
            entries.push_back({e.x, e.y, e.GetKind(), shape.Inside(e.x, e.y), false});
    }
    return entries;
}

// The polyline's own record head with no vertices, as the runs' prototype.
std::vector<std::uint8_t> EmptyPolyline(const std::uint8_t* polyline) {
    std::vector<std::uint8_t> head(polyline, polyline + PolylineLayout::kVertices);
    cadPut(head.data(), RecordHeaderLayout::kLength, PolylineLayout::kVertices);
    cadPut(head.data(), RecordHeaderLayout::kKey, std::int32_t{0});
    cadPut(head.data(), PolylineLayout::kCount, std::int16_t{0});
    tRecordFlags(head.data()).SetSelection(0);
    return head;
}

// The box of the polyline with its arcs' whole circles, widened by the
// crossing margin, and the clip shape's box: disjoint boxes mean no vertex
// inside, on the outline or crossing it.
bool FarFromShape(const std::vector<tPolylineVertex>& v, bool closed, const tPolygon& clip) {
    double x1 = 9.9e100, y1 = 9.9e100, x2 = -9.9e100, y2 = -9.9e100;
    const auto grow = [&](double x, double y, double margin) {
        x1 = std::min(x1, x - margin);
        y1 = std::min(y1, y - margin);
        x2 = std::max(x2, x + margin);
        y2 = std::max(y2, y + margin);
    };
    for (const tSegment& seg : Segments(v, closed)) {
        grow(v[seg.from].x, v[seg.from].y, kGeomTouch);
        grow(v[seg.to].x, v[seg.to].y, kGeomTouch);
        if (seg.centre >= 0) {
            const tPolylineVertex& c = v[seg.centre];
            grow(c.x, c.y, std::hypot(v[seg.from].x - c.x, v[seg.from].y - c.y) + kGeomTouch);
        }
    }
    for (const tPolylineVertex& p : v)
        grow(p.x, p.y, kGeomTouch);
    double cx1 = clip.minX, cy1 = clip.minY, cx2 = clip.maxX, cy2 = clip.maxY;
    if (clip.count == 2) {
        const double r = std::fabs(clip.x[1] - clip.x[0]);
        cx1 = clip.x[0] - r;
        cx2 = clip.x[0] + r;
        cy1 = clip.y[0] - r;
        cy2 = clip.y[0] + r;
    } else if (!(cx1 <= cx2 && cy1 <= cy2) || (cx1 == 0 && cy1 == 0 && cx2 == 0 && cy2 == 0)) {
        // Extents not worked out by the caller.
        cx1 = cy1 = 9.9e100;
        cx2 = cy2 = -9.9e100;
        for (int i = 0; i < clip.count; ++i) {
            cx1 = std::min(cx1, clip.x[i]);
            cy1 = std::min(cy1, clip.y[i]);
            cx2 = std::max(cx2, clip.x[i]);
            cy2 = std::max(cy2, clip.y[i]);
        }
    }
    return x2 < cx1 || cx2 < x1 || y2 < cy1 || cy2 < y1;
}

}  // namespace

bool cadPointOnEdgeLine(double px, double py, double qx, double qy, double rx, double ry) {
    if (std::fabs(px - qx) <= 1e-12 && std::fabs(py - qy) <= 1e-12)
        return true;
    if (std::fabs(rx - px) <= 1e-12 && std::fabs(ry - py) <= 1e-12)
        return true;
    const double d1x = px - qx, d1y = py - qy, d2x = rx - px, d2y = ry - py;
    if (std::fabs(d1y) < 0.0001 && std::fabs(d2y) < 0.0001)
        return SameSign(d1x, d2x);
    if (std::fabs(d1x) < 0.0001 && std::fabs(d2x) < 0.0001)
        return SameSign(d1y, d2y);
    if ((d1y == 0) != (d2y == 0))
        return false;
    const bool byY = std::fabs(d1y) <= 1e-12 || std::fabs(d2y) <= 1e-12;
    const double s1 = byY ? d1x / d1y : d1y / d1x;
    const double s2 = byY ? d2x / d2y : d2y / d2x;
    // On the edge itself, not on its line beyond the ends.
    return std::fabs(s1 - s2) < 1e-7 && d1x * d2x + d1y * d2y > 0;
}

CadVector cadArcMidPoint(double sx, double sy, double cx, double cy, double ex, double ey) {
    const double r = std::hypot(sx - cx, sy - cy);
    const double a = std::atan2(sy - cy, sx - cx) * kDegrees;
    const double b = std::atan2(ey - cy, ex - cx) * kDegrees;
    const double m = (std::min(a, b) + std::fabs(a - b) / 2) / kDegrees;
    return {cx + r * std::cos(m), cy + r * std::sin(m)};
}

std::int32_t cadClipPolyline(tDrawingDocument& engine, std::uint8_t* object, std::uint8_t* polyline,
                             tPolygon& clip, std::int32_t removeInside) {
    if (object == nullptr || polyline == nullptr || cadRecordType(polyline) != kRecPolyline ||
        clip.Capacity() == 0 || clip.count < 2)
        return 0;
    std::vector<tPolylineVertex> v = cadPolylineVertices(polyline);
    const int n = static_cast<int>(v.size());
    if (n == 0)
        return 0;
    const bool closed = cadPolylineClosed(polyline);
    if (clip.count != 2 && n <= 2)
        for (int i = 1; i < n; ++i)
            if (v[i].IsArcCentre())
                v[i].SetKind(kVertexPoint);
    // Far from the shape: every count is 0, without the per-edge tests.
    const bool far = FarFromShape(v, closed, clip);
    const tClipShape shape = far ? tClipShape{} : cadClipShapeOf(clip);
    if (!far && !shape.Valid())
        return 0;
    tCounts c = far            ? tCounts{}
                : shape.circle ? CountCircle(shape, v, closed)
                               : CountPolygon(shape, v, closed);
    c.inside = std::max(0, c.inside - c.on);
    c.cross = std::max(0, c.cross - c.on);
    const bool inside = removeInside != 0;
    if ((!inside && c.on > 0 && c.mid > 0) || (inside && c.inside == 0 && c.cross == 0) ||
        (!inside && c.inside == n && c.cross == 0))
        return 0;
    // Wholly inside only when no segment leaves the shape between its vertices.
    if ((inside && c.inside == n && c.cross == 0) || (!inside && c.inside == 0 && c.cross == 0)) {
        engine.DrawElement(polyline, true);
        engine.DeleteElement(object, polyline);
        engine.UpdateObjectExtents(object);
        engine.SetDataDirty(true);
        return 0;
    }
    if (closed)
        return cadClipClosedPolyline(engine, object, polyline, clip, removeInside);

    std::vector<tRunEntry> entries = RunEntries(shape, v);
    if (!inside)
        for (tRunEntry& e : entries)
            e.removed = !e.removed;
    for (std::size_t k = 0; k + 2 < entries.size(); ++k)
        entries[k].twoPoint = !entries[k].removed && !entries[k + 1].removed && entries[k + 2].removed;
    const std::size_t limit = std::min(entries.size(), static_cast<std::size_t>(cadEffectiveVertexCount()));

    // Everything the runs need is read: the cut polyline goes first, so that
    // a full current object moving on cannot leave it behind.
    const std::vector<std::uint8_t> head = EmptyPolyline(polyline);
    const std::int32_t pen = cadGet<std::int32_t>(polyline, PolylineLayout::kPen);
    const int lineType = polyline[PolylineLayout::kLineType];
    const double width = cadGet<float>(polyline, PolylineLayout::kStartWidth);
    const int symbol = cadGet<std::int16_t>(polyline, PolylineLayout::kStyle);
    engine.GetLayerTable().SetCurrentLayer(tPatternHeader(object).GetLayer());
    engine.DrawElement(polyline, true);
    engine.DeleteElement(object, polyline);
    engine.UpdateObjectExtents(object);

    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    std::int32_t written = 0;
    bool inRun = false;
    for (std::size_t k = 0; k < limit; ++k) {
        const tRunEntry& e = entries[k];
        if (e.removed) {
            inRun = false;
            continue;
        }
        if (!inRun) {
            inRun = true;
            // A lone kept entry (a touching crossing) makes no piece.
            if (k + 1 >= limit || entries[k + 1].removed)
                continue;
            ++written;
            if (e.twoPoint && k + 1 < limit) {
                cadAddLine(engine, e.x, e.y, entries[k + 1].x, entries[k + 1].y, pen, lineType, width,
                           symbol);
                ++k;  // the run's second entry is written with it
                continue;
            }
            engine.AddRecord(head.data());
        }
        cadAddPolylineVertex(engine, tPolylineVertex::Point(e.x, e.y, e.kind));
    }
    engine.UpdateObjectExtents(vd.CurrentObject());
    engine.SetDataDirty(true);
    return written;
}
