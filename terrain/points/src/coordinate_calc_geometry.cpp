#include "coordinate_calc_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/geometry_numeric.h"
#include "core/plane_functions.h"
#include "core/survey_functions.h"

namespace {

constexpr double kJoinLeastDistance = 1e-12;
// Rounding a product of survey coordinates leaves, relative to them.
constexpr double kRounding = 1e-12;
// The least sine of the angle at which the resection's two circles may cross
// (about twenty seconds). Directions typed to whole seconds leave a point on
// the danger circle a crossing of a second or so, which puts it anywhere
// along the circles.
constexpr double kLeastCrossing = 1e-4;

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

bool terrainLinesParallel(const SURVCOORD& s1, const SURVCOORD& e1, const SURVCOORD& s2,
                          const SURVCOORD& e2) {
    const double dx1 = e1.x - s1.x, dy1 = e1.y - s1.y, dx2 = e2.x - s2.x, dy2 = e2.y - s2.y;
    const double size = std::max({std::fabs(s1.x), std::fabs(s1.y), std::fabs(e1.x), std::fabs(e1.y),
                                  std::fabs(s2.x), std::fabs(s2.y), std::fabs(e2.x), std::fabs(e2.y)});
    // What rounding the coordinates leaves in the cross product of the two.
    const double rounding = kRounding * (size + 1) * (std::hypot(dx1, dy1) + std::hypot(dx2, dy2));
    return std::fabs(dx1 * dy2 - dy1 * dx2) <= rounding;
}

void terrainResectionUnwrap(double directions[3]) {
    const double tolerance = coreTolerance(directions[0]);
    for (int i = 1; i < 3; ++i)
        if (directions[0] - tolerance > directions[i])
            directions[i] += 2 * std::numbers::pi;
}

tResectionResult terrainResectionPoint(const SURVCOORD& a, const SURVCOORD& b, const SURVCOORD& c,
                                       const double directions[3], PNT_2D_record& point) {
    if (terrainSamePlace(a, b) || terrainSamePlace(b, c) || terrainSamePlace(a, c))
        return tResectionResult::kSamePlace;
    const double angleA = directions[1] - directions[0], angleB = directions[2] - directions[0];
    // All three in one line of sight (as the dialog's first zeros are): both
    // circles are then lines through a that meet nowhere else, and the shift
    // below put the point some 1e21 away.
    if (std::fabs(std::sin(angleA)) <= kLeastCrossing && std::fabs(std::sin(angleB)) <= kLeastCrossing)
        return tResectionResult::kInLine;
    // The tiny shift keeps the cotangent finite for two equal directions.
    const double cotA = Cotangent(angleA + 1e-21);
    const double cotB = Cotangent(angleB + 1e-21);
    const double dx2 = b.x - a.x, dy2 = b.y - a.y, dx3 = c.x - a.x, dy3 = c.y - a.y;
    // (L, M) and (J, K) run from a to twice the centres of the circles through
    // a, b and a, c on which the angles are seen; the point is where those
    // circles cross again, which is nowhere when they are one circle.
    const double m = cotA * dx2 + dy2, l = dx2 - cotA * dy2;
    const double k = cotB * dx3 + dy3, j = dx3 - cotB * dy3;
    // Both circles pass through a, so the angle between (L, M) and (J, K) is
    // the one at which they cross there and at the point.
    const double p = k * l - m * j;
    if (!(std::fabs(p) > kLeastCrossing * std::hypot(l, m) * std::hypot(j, k)))
        return tResectionResult::kDangerCircle;
    const double q = (k - m) * (k - m) + (l - j) * (l - j);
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
    // Signed, so that a crossing behind the start falls away from the end's
    // height rather than taking that of the point as far ahead.
    const double dx = end.x - start.x, dy = end.y - start.y;
    const double along = ((point.x - start.x) * dx + (point.y - start.y) * dy) / (dx * dx + dy * dy);
    return start.z + (end.z - start.z) * along;
}

PNT_3D_record terrainMidPoint(const SURVCOORD& a, const SURVCOORD& b) {
    double distance = 0, direction = 0;
    coreSurvJoin(a.y, a.x, b.y, b.x, distance, direction);
    PNT_3D_record mid{};
    coreSurvPolar(a.y, a.x, direction, distance / 2, mid.y, mid.x);
    mid.z = (a.z + b.z) / 2;
    return mid;
}
