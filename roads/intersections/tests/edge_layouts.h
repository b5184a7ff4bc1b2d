#pragma once
// Intersection layouts worked by hand: a main road on an arc of radius 100
// about C = (1000, 2000), the intersection point due north of C, the main
// road's left point 40 degrees west of north and its right point 35 degrees
// east, and an intersecting road leaving the intersection point at a given
// bearing (0 square to the main road). The main road's centre lies away
// from the intersecting road (side -1), so each near edge is the arc of
// radius 100 plus that side's main-road width.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "intersections/road_intersection.h"

namespace edge_layouts {

inline constexpr double kPi = std::numbers::pi;
inline constexpr PlanPoint kCentre{1000.0, 2000.0};
inline constexpr double kRadius = 100.0;
inline constexpr double kDegree = kPi / 180.0;
// Widths of the near edges at the main road's left and right points, and
// of the intersecting road's sides.
inline constexpr double kMainLeftNear = 5.0;
inline constexpr double kMainRightNear = 6.0;
inline constexpr double kRoadLeft = 4.0;
inline constexpr double kRoadRight = 3.5;

inline PlanPoint At(const PlanPoint& from, double bearing, double distance) {
    return {from.y + distance * std::sin(bearing), from.x + distance * std::cos(bearing)};
}
inline PlanPoint Plus(const PlanPoint& p, const PlanPoint& q) {
    return {p.y + q.y, p.x + q.x};
}
inline PlanPoint Minus(const PlanPoint& p, const PlanPoint& q) {
    return {p.y - q.y, p.x - q.x};
}
inline PlanPoint Times(const PlanPoint& p, double k) {
    return {p.y * k, p.x * k};
}
inline double Dot(const PlanPoint& p, const PlanPoint& q) {
    return p.y * q.y + p.x * q.x;
}
inline double Length(const PlanPoint& p) {
    return std::hypot(p.y, p.x);
}
// The angle between the directions from the centre to a and to b.
inline double AngleAt(const PlanPoint& centre, const PlanPoint& a, const PlanPoint& b) {
    const PlanPoint u = Minus(a, centre);
    const PlanPoint v = Minus(b, centre);
    return std::acos(std::clamp(Dot(u, v) / (Length(u) * Length(v)), -1.0, 1.0));
}
inline PlanPoint Unit(double bearing) {
    return {std::sin(bearing), std::cos(bearing)};
}

inline PlanPoint Crossing() {
    return At(kCentre, 0.0, kRadius);
}

inline LAYOUTPOINT Point(const PlanPoint& p, double height) {
    LAYOUTPOINT point;
    point.y = p.y;
    point.x = p.x;
    point.height = height;
    return point;
}

// The layout for an intersecting road at the bearing, 60 long, with the
// main-road arc of this file set as the calculation would leave it.
inline void Lay(CRoadIntersection& intersection, double roadBearing) {
    LAYOUTPOINT left = Point(At(kCentre, -40.0 * kDegree, kRadius), 48.0);
    left.widthLeft = 7.0;
    left.widthRight = kMainLeftNear;
    left.crossfallRight = -2.5;
    LAYOUTPOINT right = Point(At(kCentre, 35.0 * kDegree, kRadius), 49.0);
    right.widthLeft = kMainRightNear;
    right.widthRight = 8.0;
    right.crossfallLeft = -1.5;
    LAYOUTPOINT road = Point(At(Crossing(), roadBearing, 60.0), 50.0);
    road.widthLeft = kRoadLeft;
    road.widthRight = kRoadRight;
    road.crossfallLeft = -2.0;
    road.crossfallRight = -3.0;
    intersection.layout = {left, right, Point(Crossing(), 49.5), road};
    intersection.centre = kCentre;
    intersection.side = -1;
    intersection.radiusAtIntersection = kRadius;
}

// One side of the intersecting road worked by hand: hand +1 the left side,
// -1 the right.
struct HandSide {
    double roadBearing;
    int hand;

    double Outwards() const { return roadBearing - hand * kPi / 2.0; }
    double RoadWidth() const { return hand > 0 ? kRoadLeft : kRoadRight; }
    // The near edge's radius on this side.
    double NearEdge() const { return kRadius + (hand > 0 ? kMainLeftNear : kMainRightNear); }
    PlanPoint RoadEnd() const { return At(At(Crossing(), roadBearing, 60.0), Outwards(), RoadWidth()); }
    PlanPoint MainEnd() const { return At(kCentre, (hand > 0 ? -40.0 : 35.0) * kDegree, NearEdge()); }
    // The intersecting road's edge line: a point on it and its direction.
    PlanPoint EdgeOrigin() const { return At(Crossing(), Outwards(), RoadWidth()); }
    // Where the line from origin along the road's bearing meets the circle
    // about C of the radius, the root nearer to the origin.
    PlanPoint OnCircle(const PlanPoint& origin, double radius) const {
        const PlanPoint u = Unit(roadBearing);
        const PlanPoint rel = Minus(origin, kCentre);
        const double b = Dot(u, rel);
        const double t = -b + std::sqrt(b * b - Dot(rel, rel) + radius * radius);
        return Plus(origin, Times(u, t));
    }
    // The edge line's point where the tangent of the circle about C (of the
    // near edge's radius) at the bearing from C crosses it.
    PlanPoint TangentCrossing(double bearingFromCentre) const {
        const PlanPoint e = Unit(bearingFromCentre);
        const PlanPoint u = Unit(roadBearing);
        const PlanPoint origin = EdgeOrigin();
        const double t = (NearEdge() - Dot(Minus(origin, kCentre), e)) / Dot(u, e);
        return Plus(origin, Times(u, t));
    }

    // The arc of radius rc between the road's edge and the near edge: its
    // centre on the edge line moved outwards by rc at rc beyond the near
    // edge, its tangent points, and the point of edge intersection.
    struct Fillet {
        PlanPoint centre, roadTangent, mainTangent, pi;
    };
    Fillet ArcOf(double rc) const {
        Fillet f;
        f.centre = OnCircle(At(EdgeOrigin(), Outwards(), rc), NearEdge() + rc);
        f.roadTangent = At(f.centre, Outwards() + kPi, rc);
        f.mainTangent = Plus(kCentre, Times(Minus(f.centre, kCentre), NearEdge() / (NearEdge() + rc)));
        const PlanPoint towards = Minus(f.centre, kCentre);
        f.pi = TangentCrossing(std::atan2(towards.y, towards.x));
        return f;
    }
    // The point of edge intersection with a lead-out: the near edge's
    // tangent the lead-out's offset along the near edge from where the
    // road's edge meets it, towards this side's main-road point.
    PlanPoint LeadOutPI(double offset) const {
        const PlanPoint meeting = Minus(OnCircle(EdgeOrigin(), NearEdge()), kCentre);
        return TangentCrossing(std::atan2(meeting.y, meeting.x) - hand * offset / NearEdge());
    }
};

}  // namespace edge_layouts
