#include "coordinate_calc_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/plane_functions.h"
#include "core/survey_functions.h"

namespace {

constexpr double kJoinLeastDistance = 1e-12;
// Rounding a product of survey coordinates leaves, relative to them.
constexpr double kRounding = 1e-12;
// How near the two circles of the resection may come, relative to their
// size, before the point between them is rounding rather than survey.
constexpr double kDangerCircle = 1e-9;

double PlanDistance(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

double Cotangent(double angle) {
    return std::cos(angle) / std::sin(angle);
}

// Both ends of a-b moved through offset at right angles to its direction.
void OffsetLine(const SURVCOORD& a, const SURVCOORD& b, double offset, PNT_2D_record& a2, PNT_2D_record& b2) {
    double distance = 0, direction = 0;
    coreSurvJoin(a.y, a.x, b.y, b.x, distance, direction);
    const double aside = direction + std::numbers::pi / 2;
    coreSurvPolar(a.y, a.x, aside, offset, a2.y, a2.x);
    coreSurvPolar(b.y, b.x, aside, offset, b2.y, b2.x);
}

}  // namespace

tJoinFigures terrainJoinFigures(const SURVCOORD& from, const SURVCOORD& to) {
    tJoinFigures f;
    coreSurvJoin(from.y, from.x, to.y, to.x, f.distance, f.direction);
    f.heightDifference = to.z - from.z;
    f.gradeDefined = f.distance > kJoinLeastDistance;
    if (f.gradeDefined) {
        f.grade = f.heightDifference / f.distance * 100;
        f.slopeDistance = std::hypot(f.distance, f.heightDifference);
    }
    return f;
}

bool terrainSamePlace(const SURVCOORD& a, const SURVCOORD& b) {
    const double size = std::max({std::fabs(a.x), std::fabs(a.y), std::fabs(b.x), std::fabs(b.y)});
    return PlanDistance(a.x, a.y, b.x, b.y) <= kRounding * size + kRounding;
}

void terrainResectionUnwrap(double directions[3]) {
    const double tolerance = std::fabs(directions[0]) * 1e-12 + 1e-12;
    for (int i = 1; i < 3; ++i)
        if (directions[0] - tolerance > directions[i])
            directions[i] += 2 * std::numbers::pi;
}

tResectionResult terrainResectionPoint(const SURVCOORD& a, const SURVCOORD& b, const SURVCOORD& c,
                                       const double directions[3], PNT_2D_record& point) {
    if (terrainSamePlace(a, b) || terrainSamePlace(b, c) || terrainSamePlace(a, c))
        return tResectionResult::kSamePlace;
    // The tiny shift keeps the cotangent finite for two equal directions.
    const double cotA = Cotangent(directions[1] - directions[0] + 1e-21);
    const double cotB = Cotangent(directions[2] - directions[0] + 1e-21);
    const double dx2 = b.x - a.x, dy2 = b.y - a.y, dx3 = c.x - a.x, dy3 = c.y - a.y;
    // (L, M) and (J, K) run from a to twice the centres of the circles through
    // a, b and a, c on which the angles are seen; the point is where those
    // circles cross again, which is nowhere when they are one circle.
    const double m = cotA * dx2 + dy2, l = dx2 - cotA * dy2;
    const double k = cotB * dx3 + dy3, j = dx3 - cotB * dy3;
    const double q = (k - m) * (k - m) + (l - j) * (l - j);
    const double size = std::max(std::hypot(l, m), std::hypot(j, k));
    if (!(std::sqrt(q) > kDangerCircle * size))
        return tResectionResult::kDangerCircle;
    const double p = k * l - m * j;
    point.y = a.y + p / q * (l - j);
    point.x = a.x - p / q * (m - k);
    return tResectionResult::kSolved;
}

PNT_2D_record terrainParallelPoint(const SURVCOORD& a, const SURVCOORD& b, const SURVCOORD& c, double offset1,
                                   double offset2) {
    PNT_2D_record a1{}, b1{}, b2{}, c2{};
    OffsetLine(a, b, offset1, a1, b1);
    OffsetLine(b, c, offset2, b2, c2);
    PNT_2D_record point{};
    coreLineIntersect(a1.y, a1.x, b1.y, b1.x, b2.y, b2.x, c2.y, c2.x, point.y, point.x);
    return point;
}

PNT_2D_record terrainLineCrossing(const SURVCOORD& p1, const SURVCOORD& p2, const SURVCOORD& p3,
                                  const SURVCOORD& p4) {
    PNT_2D_record point{};
    coreLineIntersect(p1.y, p1.x, p2.y, p2.x, p3.y, p3.x, p4.y, p4.x, point.y, point.x);
    return point;
}

double terrainHeightAlong(const SURVCOORD& start, const SURVCOORD& end, PNT_2D_record point) {
    const double along = PlanDistance(start.x, start.y, point.x, point.y);
    return start.z + (end.z - start.z) * along / PlanDistance(start.x, start.y, end.x, end.y);
}

PNT_3D_record terrainMidPoint(const SURVCOORD& a, const SURVCOORD& b) {
    double distance = 0, direction = 0;
    coreSurvJoin(a.y, a.x, b.y, b.x, distance, direction);
    PNT_3D_record mid{};
    coreSurvPolar(a.y, a.x, direction, distance / 2, mid.y, mid.x);
    mid.z = (a.z + b.z) / 2;
    return mid;
}
