#pragma once
// Plan geometry on the PI array's points (Y across, X up, bearings
// clockwise from X) and a computed PI's key points as plan points: what the
// searches along the alignment share.

#include <cmath>

#include "core/plane_functions.h"
#include "core/survey_functions.h"
#include "horizontal/chained_points.h"
#include "horizontal/curve_tolerance.h"
#include "horizontal/hor_records.h"

namespace plan {

// Equal in both coordinates within the curve margins.
inline bool SamePlace(const PlanPoint& p, const PlanPoint& q) {
    return roadIsZero(p.y - q.y, q.y) && roadIsZero(p.x - q.x, q.x);
}

inline double Distance(const PlanPoint& p, const PlanPoint& q) {
    return std::hypot(q.y - p.y, q.x - p.x);
}

inline double Bearing(const PlanPoint& from, const PlanPoint& to) {
    return coreSurvDirection(from.y, from.x, to.y, to.x);
}

inline PlanPoint Polar(const PlanPoint& from, double bearing, double distance) {
    PlanPoint to;
    coreSurvPolar(from.y, from.x, bearing, distance, to.y, to.x);
    return to;
}

// The crossing of the infinite lines through a1-a2 and b1-b2.
inline PlanPoint LinesCrossing(const PlanPoint& a1, const PlanPoint& a2, const PlanPoint& b1,
                               const PlanPoint& b2) {
    PlanPoint at;
    coreLineIntersect(a1.y, a1.x, a2.y, a2.x, b1.y, b1.x, b2.y, b2.x, at.y, at.x);
    return at;
}

inline bool SegmentsMeet(const PlanPoint& a1, const PlanPoint& a2, const PlanPoint& b1, const PlanPoint& b2) {
    double y = 0.0;
    double x = 0.0;
    return coreIntOnLines(a1.y, a1.x, a2.y, a2.x, b1.y, b1.x, b2.y, b2.x, y, x) != 0;
}

// How far the foot of the point lies along the line from a towards b,
// negative behind a.
inline double Along(const PlanPoint& a, const PlanPoint& b, const PlanPoint& point) {
    const double length = Distance(a, b);
    return ((b.y - a.y) * (point.y - a.y) + (b.x - a.x) * (point.x - a.x)) / length;
}

inline PlanPoint Own(const HorCurveRec& pi) {
    return {pi.y, pi.x};
}
inline PlanPoint Btc(const HorCurveRec& pi) {
    return {pi.btcY, pi.btcX};
}
inline PlanPoint Bc(const HorCurveRec& pi) {
    return {pi.bcY, pi.bcX};
}
inline PlanPoint Ec(const HorCurveRec& pi) {
    return {pi.ecY, pi.ecX};
}
inline PlanPoint Etc(const HorCurveRec& pi) {
    return {pi.etcY, pi.etcX};
}
inline PlanPoint Centre(const HorCurveRec& pi) {
    return {pi.centreY, pi.centreX};
}

}  // namespace plan
