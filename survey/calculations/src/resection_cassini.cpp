#include "survey/calculations/resection_cassini.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/geometry_numeric.h"
#include "core/survey_functions.h"

namespace {

// Keeps the cotangents defined when two directions are the same.
constexpr double kGuard = 1e-21;
constexpr double kFullCircle = 6.283185307179586;

// The point opposite a on the circle through a, the station observed and the
// occupied point, as offsets from a: k along y, l along x.
struct Auxiliary {
    double k = 0;
    double l = 0;
};

Auxiliary AuxiliaryPoint(CalcPlanPoint a, CalcPlanPoint other, double angleAtStation) {
    const double cot = 1.0 / std::tan(angleAtStation);
    return {cot * (other.x - a.x) + (other.y - a.y), (other.x - a.x) - cot * (other.y - a.y)};
}

// Two stations within the tolerance of the figure's size leave the station
// anywhere on a circle through them and the third.
bool StationsCoincide(CalcPlanPoint a, CalcPlanPoint b, CalcPlanPoint c) {
    const double ab = std::hypot(a.x - b.x, a.y - b.y);
    const double bc = std::hypot(b.x - c.x, b.y - c.y);
    const double ca = std::hypot(c.x - a.x, c.y - a.y);
    return std::min({ab, bc, ca}) <= coreTolerance(std::max({ab, bc, ca}));
}

// Directions are read to whole seconds, so the angles they make are known to
// a second at best.
constexpr double kDirectionResolution = std::numbers::pi / 648000;

// The station lies on the circle through a, b and c (a line when they are in
// one) just when the angle it sees between b and c is the angle a sees
// between them, as lines. Within a second of that the directions cannot tell
// the station from any other point of the circle.
bool OnDangerCircle(CalcPlanPoint a, CalcPlanPoint b, double directionB, CalcPlanPoint c, double directionC) {
    const double atA = coreSurvDirection(a.y, a.x, c.y, c.x) - coreSurvDirection(a.y, a.x, b.y, b.x);
    const double mismatch = (directionC - directionB) - atA;
    return std::fabs(std::sin(mismatch)) <= kDirectionResolution + 1e-12;
}

}  // namespace

std::optional<ResectionFix> surveyResectCassini(CalcPlanPoint a, double directionA, CalcPlanPoint b,
                                                double directionB, CalcPlanPoint c, double directionC) {
    if (StationsCoincide(a, b, c) || OnDangerCircle(a, b, directionB, c, directionC))
        return std::nullopt;
    const Auxiliary first = AuxiliaryPoint(a, b, directionB - directionA + kGuard);
    const Auxiliary second = AuxiliaryPoint(a, c, directionC - directionA + kGuard);
    const double dk = second.k - first.k;
    const double dl = first.l - second.l;
    const double t = dk * dk + dl * dl;
    const double u = (second.k * first.l - first.k * second.l) / t;
    ResectionFix fix;
    fix.point = {a.x + u * dk, a.y + u * dl};
    if (!std::isfinite(fix.point.x) || !std::isfinite(fix.point.y))
        return std::nullopt;
    const double toC = coreSurvDirection(fix.point.y, fix.point.x, c.y, c.x);
    fix.correction = toC - directionC;
    if (fix.correction < -1e-12)
        fix.correction += kFullCircle;
    return fix;
}
