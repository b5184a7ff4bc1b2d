/*
 * Computes intersections, projections, tangents and clamping for lines, circles and arcs in the
 * plane, and moves segment ends to a new corner. Lines travel as a, b, c with a * x + b * y = c,
 * and arcs as a centre, two ends and a direction. Intersections of bounded shapes first solve the
 * unbounded lines or circles and then drop the points outside the segment or sweep. Intersection
 * routines mark unused outputs with kNoPoint and return the number of points. Nothing is kept
 * between calls, and stored records are only read, at fixed byte offsets.
 */
#include "cad/base/plane_geometry.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegrees = 180.0 / kPi;
constexpr std::int16_t kLineType = 3;
constexpr std::int16_t kArcType = 4;

// Little-endian fields of a stored record; the store's own reader sits in a
// higher layer.
template <class T>
T Field(const std::uint8_t* record, int offset) {
    // Copied byte by byte because a double at offset 12 need not be aligned for direct access.
    std::uint8_t bytes[sizeof(T)];
    std::memcpy(bytes, record + offset, sizeof(T));
    if constexpr (std::endian::native == std::endian::big)
        std::reverse(bytes, bytes + sizeof(T));
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    return value;
}

std::int16_t TypeOf(const std::uint8_t* record) {
    return Field<std::int16_t>(record, 4);
}

void NoPoint(double& x, double& y) {
    x = y = kNoPoint;
}

// Degrees of the direction from the centre to a point, in [0, 360).
double AngleAbout(double cx, double cy, double x, double y) {
    const double a = std::atan2(y - cy, x - cx) * kDegrees;
    return a < 0 ? a + 360 : a;
}

// Counter-clockwise degrees from one direction to another, in [0, 360).
double SweepBetween(double from, double to) {
    const double s = to - from;
    return s < 0 ? s + 360 : s;
}

double ArcRadius(const tGeomArc& arc) {
    return cadPointDistance(arc.sx, arc.sy, arc.cx, arc.cy);
}

// Moves the second kept point into the first slot when the first was not kept.
int Compact(bool keep1, bool keep2, double& x1, double& y1, double& x2, double& y2) {
    // The second slot is marked before it may move forward, so with neither point kept both slots
    // end as kNoPoint.
    if (!keep2)
        NoPoint(x2, y2);
    if (!keep1) {
        x1 = x2;
        y1 = y2;
        NoPoint(x2, y2);
    }
    return (keep1 ? 1 : 0) + (keep2 ? 1 : 0);
}

// Whether a point on the segment's line lies within its x range (a line along
// the x axis) or its y range, widened by the tolerance.
bool WithinSegmentRange(double x1, double y1, double x2, double y2, double a, double x, double y,
                        double tolerance) {
    // The comparisons are strict: with a tolerance of 0 a point exactly at a segment end is
    // outside.
    if (std::fabs(a) < kGeomAlongX)
        return std::min(x1, x2) < x + tolerance && std::max(x1, x2) > x - tolerance;
    return std::min(y1, y2) < y + tolerance && std::max(y1, y2) > y - tolerance;
}

}  // namespace

double cadPointDistance(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

void cadElementLineEquation(const std::uint8_t* element, double& a, double& b, double& c) {
    // A null or non-line record yields the line x = 0, so callers still get a usable equation.
    if (element == nullptr || TypeOf(element) != kLineType) {
        a = 1;
        b = c = 0;
        return;
    }
    cadLineEquation(Field<double>(element, 12), Field<double>(element, 20), Field<double>(element, 28),
                    Field<double>(element, 36), a, b, c);
}

void cadPerpendicular(double a, double b, double& pa, double& pb) {
    // Both forms are at right angles to (a, b). The choice of sign makes the result for x = c
    // point along +y and for y = c along +x.
    if (a >= 1) {
        pa = -b;
        pb = a;
    } else {
        pa = b;
        pb = -a;
    }
}

std::int16_t cadPerpendicularFoot(double a, double b, double c, double& x, double& y) {
    double pa, pb;
    cadPerpendicular(a, b, pa, pb);
    // The third constant puts the perpendicular through the given point. For the line y = 3 and
    // the point (7, 9) it is x = 7, and the foot is (7, 3).
    return cadIntersectLines(a, b, c, pa, pb, pa * x + pb * y, x, y);
}

void cadPerpendicularIntersect(double a, double b, double c, double px, double py, double /*radius*/,
                               double& fx, double& fy) {
    fx = px;
    fy = py;
    cadPerpendicularFoot(a, b, c, fx, fy);
}

void cadProjectToCircle(double cx, double cy, double radius, double& x, double& y) {
    const double d = cadPointDistance(cx, cy, x, y);
    // The centre has no direction of its own, so the point at angle zero is taken.
    if (d == 0) {
        x = cx + radius;
        y = cy;
        return;
    }
    // Scales the offset from the centre to the radius: about (0, 0) with radius 5, (6, 8) has d =
    // 10 and moves to (3, 4).
    x = cx + (x - cx) * radius / d;
    y = cy + (y - cy) * radius / d;
}

int cadIntersectLineCircle(double a, double b, double c, double cx, double cy, double radius, double& x1,
                           double& y1, double& x2, double& y2) {
    NoPoint(x1, y1);
    NoPoint(x2, y2);
    // This is the distance from the centre to the line, which holds only while a and b form a unit
    // vector; the quadratics below rely on that too.
    const double d = std::fabs(c - a * cx - b * cy);
    if (d > radius + kGeomTouch)
        return 0;
    if (std::fabs(d - radius) < kGeomTouch) {
        cadPerpendicularIntersect(a, b, c, cx, cy, radius, x1, y1);
        return 1;
    }
    const double k = cx * cx + cy * cy - radius * radius;
    // The branch picks the unknown so that the later division is by a coefficient away from zero.
    // The line y = 3 has a = 0 and is solved for x: with radius 5 about the origin, D is 64 and
    // the points are (4, 3) and (-4, 3).
    if (std::fabs(a) > kGeomSolveForY) {
        const double A = a * (b * cx - a * cy) - c * b;
        // Rounding near a touch can push the discriminant just below zero, and sqrt would then
        // give NaN.
        const double D = std::max(0.0, A * A - (a * (a * k - 2 * c * cx) + c * c));
        y1 = std::sqrt(D) - A;
        y2 = -A - std::sqrt(D);
        x1 = (c - b * y1) / a;
        x2 = (c - b * y2) / a;
    } else {
        const double A = 2 * (b * (a * cy - b * cx) - c * a);
        const double D = std::max(0.0, A * A - 4 * (c * c + b * (b * k - 2 * c * cy)));
        x1 = (std::sqrt(D) - A) / 2;
        x2 = (-A - std::sqrt(D)) / 2;
        y1 = (c - a * x1) / b;
        y2 = (c - a * x2) / b;
    }
    return 2;
}

int cadCircleTouchPoint(double cx1, double cy1, double r1, double cx2, double cy2, double r2, double& x,
                        double& y) {
    const double g = cadPointDistance(cx1, cy1, cx2, cy2);
    // Circles about one centre have no direction between them to place a touching point on.
    if (g == 0) {
        NoPoint(x, y);
        return 0;
    }
    const double ux = (cx2 - cx1) / g, uy = (cy2 - cy1) / g;
    // Nested circles touch on the far side of the smaller one. Which is inside
    // goes by the radii: a centre inside the other circle alone does not say
    // which circle holds which.
    const bool nested = g < std::max(r1, r2);
    if (nested && r1 >= r2) {
        x = cx2 + r2 * ux;
        y = cy2 + r2 * uy;
    } else if (nested) {
        x = cx1 - r1 * ux;
        y = cy1 - r1 * uy;
    } else {
        x = cx1 + r1 * ux;
        y = cy1 + r1 * uy;
    }
    return 1;
}

int cadIntersectCircles(double cx1, double cy1, double r1, double cx2, double cy2, double r2, double& x1,
                        double& y1, double& x2, double& y2) {
    NoPoint(x1, y1);
    NoPoint(x2, y2);
    const double g = cadPointDistance(cx1, cy1, cx2, cy2);
    // No points when the circles lie too far apart, one lies inside the other, or the centres
    // coincide; the last also keeps g from being a zero divisor below.
    if (r1 + r2 + kGeomCircleTouch < g || std::fabs(r1 - r2) > g + kGeomCircleTouch || g < kGeomCircleTouch)
        return 0;
    // The cosine rule gives the angle at centre 1 between the centre line and a crossing. Radii 5
    // and 5 with centres (0, 0) and (6, 0) give q = 36 / 60 = 0.6 and the points (3, -4) and (3,
    // 4).
    const double q = (g * g + r1 * r1 - r2 * r2) / (2 * g * r1);
    // Written as a negated comparison so that a NaN, as from a zero r1, also goes to the touch
    // case and never reaches acos.
    if (std::fabs(g - r1 - r2) < kGeomCircleTouch || !(std::fabs(q) <= 1)) {
        if (cadCircleTouchPoint(cx1, cy1, r1, cx2, cy2, r2, x1, y1) == 0)
            return 0;
        x2 = x1;
        y2 = y1;
        return 1;
    }
    const double t = std::acos(q), u = std::atan2(cy2 - cy1, cx2 - cx1);
    x1 = cx1 + r1 * std::cos(u - t);
    y1 = cy1 + r1 * std::sin(u - t);
    x2 = cx1 + r1 * std::cos(u + t);
    y2 = cy1 + r1 * std::sin(u + t);
    return 2;
}

std::int16_t cadIntersectSegments(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                  double y4, double& x, double& y) {
    NoPoint(x, y);
    // Segments whose bounding boxes are apart cannot meet, so the equations are not needed.
    if (std::max(x1, x2) < std::min(x3, x4) || std::max(x3, x4) < std::min(x1, x2) ||
        std::max(y1, y2) < std::min(y3, y4) || std::max(y3, y4) < std::min(y1, y2))
        return 0;
    double a1, b1, c1, a2, b2, c2, px, py;
    cadLineEquation(x1, y1, x2, y2, a1, b1, c1);
    cadLineEquation(x3, y3, x4, y4, a2, b2, c2);
    if (cadIntersectLines(a1, b1, c1, a2, b2, c2, px, py) == 0)
        return 0;
    // The crossing is of unbounded lines, so it must lie on both segments. It stays in px and py
    // until then, which leaves x and y at kNoPoint on failure.
    if (!WithinSegmentRange(x1, y1, x2, y2, a1, px, py, kGeomTouch) ||
        !WithinSegmentRange(x3, y3, x4, y4, a2, px, py, kGeomTouch))
        return 0;
    x = px;
    y = py;
    return 1;
}

tGeomArc cadArcOfElement(const std::uint8_t* element) {
    // The values fill tGeomArc by position, so its fields must keep their order. The record's type
    // is not checked here.
    return {Field<double>(element, 12),      Field<double>(element, 20), Field<double>(element, 28),
            Field<double>(element, 36),      Field<double>(element, 44), Field<double>(element, 52),
            Field<std::int16_t>(element, 60)};
}

bool cadPointInArcSweep(const tGeomArc& arc, double x, double y, double slackDegrees) {
    // Ends that meet stand for a full circle, which holds every direction.
    if (cadPointDistance(arc.sx, arc.sy, arc.ex, arc.ey) < kGeomTouch)
        return true;
    double from = AngleAbout(arc.cx, arc.cy, arc.sx, arc.sy);
    double to = AngleAbout(arc.cx, arc.cy, arc.ex, arc.ey);
    // Direction 1 runs clockwise; swapping the ends turns it into the same counter-clockwise
    // sweep.
    if (arc.direction == 1)
        std::swap(from, to);
    double p = AngleAbout(arc.cx, arc.cy, x, y);
    // Lifts the angles past a crossing of 0 degrees. For a sweep from 350 to 10, to becomes 370; a
    // point at 5 becomes 365 and is inside, one at 20 becomes 380 and is not.
    if (to < from)
        to += 360;
    if (p < from)
        p += 360;
    return p - slackDegrees < to;
}

int cadIntersectLineArc(double x1, double y1, double x2, double y2, const tGeomArc& arc, double& px1,
                        double& py1, double& px2, double& py2) {
    double a, b, c;
    cadLineEquation(x1, y1, x2, y2, a, b, c);
    const int n = cadIntersectLineCircle(a, b, c, arc.cx, arc.cy, ArcRadius(arc), px1, py1, px2, py2);
    auto keep = [&](int index, double x, double y) {
        // The index test comes first so that slots beyond the number of points found are never
        // kept.
        return index < n && WithinSegmentRange(x1, y1, x2, y2, a, x, y, 0) && cadPointInArcSweep(arc, x, y);
    };
    const bool keep1 = keep(0, px1, py1), keep2 = keep(1, px2, py2);
    return Compact(keep1, keep2, px1, py1, px2, py2);
}

int cadIntersectArcs(const tGeomArc& arc1, const tGeomArc& arc2, double& px1, double& py1, double& px2,
                     double& py2) {
    // A touch is one point, though both outputs carry it.
    const int n = cadIntersectCircles(arc1.cx, arc1.cy, ArcRadius(arc1), arc2.cx, arc2.cy, ArcRadius(arc2),
                                      px1, py1, px2, py2);
    auto keep = [&](int index, double x, double y) {
        return index < n && cadPointInArcSweep(arc1, x, y, kGeomSweepDegrees) &&
               cadPointInArcSweep(arc2, x, y, kGeomSweepDegrees);
    };
    const bool keep1 = keep(0, px1, py1), keep2 = keep(1, px2, py2);
    return Compact(keep1, keep2, px1, py1, px2, py2);
}

std::int16_t cadSegmentsCollinear(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                  double y4) {
    // Fractions are dropped from the coordinates before the directions are formed, so differences
    // below one unit may not count.
    const double dx1 = std::trunc(x2) - std::trunc(x1), dy1 = std::trunc(y2) - std::trunc(y1);
    const double dx2 = std::trunc(x4) - std::trunc(x3), dy2 = std::trunc(y4) - std::trunc(y3);
    // The cross product compares directions alone: (0,0)-(2,1) and (0,5)-(4,7) give 2 * 2 - 1 * 4
    // = 0 and so 1, though they lie apart. A segment of zero length gives 1 as well.
    return std::fabs(dx1 * dy2 - dy1 * dx2) <= kGeomParallel ? 1 : 0;
}

void cadClampToSegment(double x1, double y1, double x2, double y2, double& x, double& y) {
    const double dx = x2 - x1, dy = y2 - y1, l2 = dx * dx + dy * dy;
    if (l2 <= kGeomParallel)
        return;
    // t is 0 at the first end and 1 at the second. For (0,0)-(10,0) the point (12, 3) gives 1.2,
    // past the second end, and moves to (10, 0).
    const double t = ((x - x1) * dx + (y - y1) * dy) / l2;
    // A point beside the segment is left where it is; it is not projected onto the line.
    if (t >= -kGeomParallel && t <= 1 + 2 * kGeomParallel)
        return;
    if (cadPointDistance(x, y, x1, y1) <= cadPointDistance(x, y, x2, y2)) {
        x = x1;
        y = y1;
    } else {
        x = x2;
        y = y2;
    }
}

// Reads the ends without checking the record's type, so the caller must pass a line.
void cadClampToSegment(const std::uint8_t* lineElement, double& x, double& y) {
    cadClampToSegment(Field<double>(lineElement, 12), Field<double>(lineElement, 20),
                      Field<double>(lineElement, 28), Field<double>(lineElement, 36), x, y);
}

void cadClampToArc(const tGeomArc& arc, double& x, double& y) {
    // Equal ends mean a full circle, and no point is outside its sweep.
    if (arc.sx == arc.ex && arc.sy == arc.ey)
        return;
    const double s = AngleAbout(arc.cx, arc.cy, arc.sx, arc.sy);
    const double e = AngleAbout(arc.cx, arc.cy, arc.ex, arc.ey);
    const double p = AngleAbout(arc.cx, arc.cy, x, y);
    // Measured the way the arc runs.
    auto along = [&](double from, double to) {
        return arc.direction == 1 ? SweepBetween(to, from) : SweepBetween(from, to);
    };
    // Inside the sweep the two parts add up to the whole. For a counter-clockwise arc from 0 to
    // 90, a point at 30 gives 30 + 60 = 90, but one at 180 gives 180 + 270 = 450. The distance
    // from the centre plays no part.
    const double sweep = along(s, e), toPoint = along(s, p), fromPoint = along(p, e);
    if (std::fabs(toPoint + fromPoint - sweep) <= kGeomParallel * std::max(1.0, sweep))
        return;
    // The plain angles at the centre, at most half a turn.
    auto plain = [](double u, double v) {
        const double d = std::fabs(u - v);
        return d > 180 ? 360 - d : d;
    };
    const double toStart = plain(s, p), toEnd = plain(p, e);
    // The margin makes a near tie go to the end point instead of flickering with rounding.
    if (toStart < toEnd - kGeomParallel * std::max(1.0, toEnd)) {
        x = arc.sx;
        y = arc.sy;
    } else {
        x = arc.ex;
        y = arc.ey;
    }
}

void cadClampToArc(const std::uint8_t* arcElement, double& x, double& y) {
    cadClampToArc(cadArcOfElement(arcElement), x, y);
}

// The point (rx, ry) chooses between the two possible tangents. With (px, py) inside the circle
// the result is -1 and the outputs are left alone.
int cadTangentFromPoint(double px, double py, double rx, double ry, double cx, double cy, double radius,
                        double& tx, double& ty, double& a, double& b, double& c) {
    const double h = cadPointDistance(px, py, cx, cy);
    // Tested before the inside case, so a point slightly within the circle still counts as on it.
    // The tangent is then the perpendicular to the radius through the projected point.
    if (std::fabs(h - radius) < kGeomTouch) {
        tx = px;
        ty = py;
        cadProjectToCircle(cx, cy, radius, tx, ty);
        double ra, rb, rc;
        cadLineEquation(cx, cy, tx, ty, ra, rb, rc);
        cadPerpendicular(ra, rb, a, b);
        c = a * tx + b * ty;
        return 0;
    }
    if (h < radius)
        return -1;
    // Radius and tangent meet at a right angle, so acos(radius / h) is the angle at the centre
    // between the point and a touching point. With radius 5 and h 10 it is 60 degrees, and e is
    // 120, measured from the direction point to centre.
    const double e = kPi - std::acos(radius / h), u = std::atan2(cy - py, cx - px);
    const double x1 = cx + radius * std::cos(u + e), y1 = cy + radius * std::sin(u + e);
    const double x2 = cx + radius * std::cos(u - e), y2 = cy + radius * std::sin(u - e);
    const bool first = cadPointDistance(rx, ry, x1, y1) <= cadPointDistance(rx, ry, x2, y2);
    tx = first ? x1 : x2;
    ty = first ? y1 : y2;
    cadLineEquation(px, py, tx, ty, a, b, c);
    return 0;
}

int cadCommonTangent(double rx1, double ry1, double rx2, double ry2, double cx1, double cy1, double r1,
                     double cx2, double cy2, double r2, double& t1x, double& t1y, double& t2x, double& t2y) {
    const double d = cadPointDistance(cx1, cy1, cx2, cy2);
    // With one circle inside the other, or with a shared centre, there is no common tangent to
    // choose.
    if (std::fabs(r1 - r2) > d || d < kGeomTouch)
        return -1;
    // w is the tilt of the outer tangents from the centre line. Equal radii give 0, and the
    // touching points then lie a quarter turn to either side of u.
    const double u = std::atan2(cy2 - cy1, cx2 - cx1), w = std::asin((r2 - r1) / d);
    const double quarter = kPi / 2;
    // Angles of the touching points on circle 1 and on circle 2.
    double angles[4][2] = {{u + w + quarter, u + w + quarter}, {u - w - quarter, u - w - quarter}};
    int count = 2;
    // Inner tangents exist only while the circles do not overlap. They touch the circles on
    // opposite sides, hence the half turn between the two angles. Radii of 5 at a distance of 20
    // make v 30 degrees, which gives 60 on circle 1 and 240 on circle 2 for u = 0.
    if (r1 + r2 <= d) {
        const double v = std::asin((r1 + r2) / d);
        angles[2][0] = u - v + quarter;
        angles[2][1] = angles[2][0] + kPi;
        angles[3][0] = u + v - quarter;
        angles[3][1] = angles[3][0] + kPi;
        count = 4;
    }
    double best = 0;
    for (int i = 0; i < count; ++i) {
        const double ax = cx1 + r1 * std::cos(angles[i][0]), ay = cy1 + r1 * std::sin(angles[i][0]);
        const double bx = cx2 + r2 * std::cos(angles[i][1]), by = cy2 + r2 * std::sin(angles[i][1]);
        // The tangent whose touching points lie nearest to the two reference points in total wins;
        // on a tie the earlier one stays.
        const double sum = cadPointDistance(rx1, ry1, ax, ay) + cadPointDistance(rx2, ry2, bx, by);
        if (i == 0 || sum < best) {
            best = sum;
            t1x = ax;
            t1y = ay;
            t2x = bx;
            t2y = by;
        }
    }
    return 0;
}

namespace {

// Whether both ends lie on one side of the corner along the axis in which the
// segment extends more.
bool SameSide(double cx, double cy, double x1, double y1, double x2, double y2) {
    // The longer extent avoids an axis in which the ends hardly differ. An end exactly level with
    // the corner makes the product 0, which is not the same side.
    if (std::fabs(y1 - y2) > std::fabs(x1 - x2))
        return (y1 - cy) * (y2 - cy) > 0;
    return (x1 - cx) * (x2 - cx) > 0;
}

void Replace(double& x, double& y, double nx, double ny) {
    x = nx;
    y = ny;
}

constexpr double kAtCorner = 100.0;
constexpr double kNearCorner = 1000.0;

}  // namespace

// Replaces exactly one end of the segment by (nx, ny). An end already at the corner goes first,
// then the nearer end if both lie on one side; otherwise (kx, ky) marks the part to keep.
void cadMoveSegmentEnd(double kx, double ky, double cx, double cy, double& x1, double& y1, double& x2,
                       double& y2, double nx, double ny) {
    if (cadManhattanDistance(x1, y1, cx, cy) < kAtCorner)
        return Replace(x1, y1, nx, ny);
    if (cadPointDistance(x2, y2, cx, cy) < kAtCorner)
        return Replace(x2, y2, nx, ny);
    if (SameSide(cx, cy, x1, y1, x2, y2)) {
        if (cadPointDistance(x2, y2, cx, cy) < cadPointDistance(x1, y1, cx, cy))
            return Replace(x2, y2, nx, ny);
        return Replace(x1, y1, nx, ny);
    }
    const double t = std::atan2(y2 - y1, x2 - x1);
    // Projects the kept point onto the direction from end 1 to end 2; a negative value puts it on
    // the side of end 1. For (0,0)-(1000,0) with corner (500,0) and (200,0) to keep, the value is
    // -300, so end 2 moves.
    if ((kx - cx) * std::cos(t) + (ky - cy) * std::sin(t) < 0)
        return Replace(x2, y2, nx, ny);
    Replace(x1, y1, nx, ny);
}

// Does the same choice for a corner between two segments, where the second one, given by its ends
// (ox1, oy1) and (ox2, oy2), divides the plane.
void cadMoveSegmentEndByAngle(double kx, double ky, double cx, double cy, double& x1, double& y1, double& x2,
                              double& y2, double nx, double ny, double ox1, double oy1, double ox2,
                              double oy2) {
    if (SameSide(cx, cy, x1, y1, x2, y2) || cadManhattanDistance(x1, y1, cx, cy) < kNearCorner ||
        cadManhattanDistance(x2, y2, cx, cy) < kNearCorner) {
        if (cadPointDistance(x2, y2, cx, cy) < cadPointDistance(x1, y1, cx, cy))
            return Replace(x2, y2, nx, ny);
        return Replace(x1, y1, nx, ny);
    }
    // The far end of the other segment is needed, as an end at the corner gives no direction.
    const bool firstAtCorner = cadManhattanDistance(ox1, oy1, cx, cy) < kNearCorner;
    const double fx = firstAtCorner ? ox2 : ox1, fy = firstAtCorner ? oy2 : oy1;
    const double n = cadAngleBetween(x1, y1, cx, cy, kx, ky);
    const double z = cadAngleBetween(x1, y1, cx, cy, fx, fy);
    // True when (kx, ky) lies on the same side of the other segment's line as end 1, so end 1 is
    // kept. With z = 90, n = 30 qualifies, as 90 > 30, but n = -120 does not, as 90 + 120 is 210.
    const bool second =
        z < 0 ? ((n < 0 && n > z) || (n >= 0 && n - z < 180)) : ((n > 0 && z > n) || (n <= 0 && z - n < 180));
    if (second)
        return Replace(x2, y2, nx, ny);
    Replace(x1, y1, nx, ny);
}
