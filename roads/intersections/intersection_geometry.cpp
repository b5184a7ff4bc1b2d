// The plan constructions the edge calculation is made of: a line met with a
// circle, two offset lines met, two circles met, a part's length and the
// turn from one bearing to another.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/plane_functions.h"
#include "horizontal/curve_tolerance.h"
#include "horizontal/plan_geometry.h"
#include "intersections/edge_parts.h"
#include "intersections/road_intersection.h"
#include "shell/ang_subtract.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// The distance of the reference point behind the line's start, far enough
// that both crossings lie ahead of it.
constexpr double kLineReach = 10000.0;
// Added to divisors that may vanish.
constexpr double kDivisorGuard = 1e-21;

double FourDecimals(double value) {
    return std::floor(value * 10000.0 + 0.5) / 10000.0;
}

}  // namespace

bool CRoadIntersection::LineCircleIntersect(const PlanPoint& a, const PlanPoint& c, const PlanPoint& centre,
                                            double radius, PlanPoint& nearer, PlanPoint& farther) {
    nearer = {};
    farther = {};
    const double along = plan::Bearing(a, c);
    const PlanPoint behind = plan::Polar(a, along + kPi, kLineReach);
    const double reach = plan::Distance(behind, centre);
    double alpha = plan::Bearing(behind, centre) + kTwoPi - along;
    if (roadExceeds(alpha, kTwoPi))
        alpha -= kTwoPi;
    // The centre's distance from the line, on either side of it.
    const double across = reach * std::sin(alpha);
    const double rounded = FourDecimals(radius);
    if (roadExceeds(std::fabs(FourDecimals(across)), rounded))
        return false;
    // The distances from the reference point to both crossings: the foot of
    // the centre and half the chord either side of it, the chord's half
    // taken as zero where a tangent's rounding leaves it just imaginary.
    const double w = across / (radius + kDivisorGuard);
    const double halfChord = radius * std::sqrt(std::max(0.0, 1.0 - w * w));
    const double foot = reach * std::cos(alpha);
    nearer = plan::Polar(behind, along, std::fabs(foot + halfChord));
    farther = plan::Polar(behind, along, std::fabs(foot - halfChord));
    const double second = plan::Distance(a, farther);
    const double first = plan::Distance(a, nearer);
    if (second < first - coreTolerance(first))
        std::swap(nearer, farther);
    return true;
}

PlanPoint CRoadIntersection::OffsetLinesIntersect(const PlanPoint& p0, const PlanPoint& p1,
                                                  const PlanPoint& p2, double firstDistance,
                                                  double secondDistance) {
    const double firstRight = plan::Bearing(p0, p1) + kPi / 2.0;
    const double secondRight = plan::Bearing(p1, p2) + kPi / 2.0;
    return plan::LinesCrossing(
        plan::Polar(p0, firstRight, firstDistance), plan::Polar(p1, firstRight, firstDistance),
        plan::Polar(p1, secondRight, secondDistance), plan::Polar(p2, secondRight, secondDistance));
}

bool CRoadIntersection::CircleCircleIntersect(const PlanPoint& firstCentre, const PlanPoint& secondCentre,
                                              double firstRadius, double secondRadius, PlanPoint& first,
                                              PlanPoint& second) {
    first = {};
    second = {};
    const double apart = plan::Distance(firstCentre, secondCentre);
    const double towards = plan::Bearing(firstCentre, secondCentre);
    const double inner = FourDecimals(std::fabs(firstRadius - secondRadius));
    if (roadExceeds(apart, firstRadius + secondRadius) || FourDecimals(apart) < inner - coreTolerance(inner))
        return false;
    // The half-angle form of the triangle of the two centres and a crossing.
    // Touching circles (within the rounding allowed above) leave a factor at
    // or below zero: their one point lies on the line of the centres, towards
    // the second centre unless the first circle lies inside the second.
    const double u = (firstRadius + secondRadius + apart) / 2.0;
    const double fromFirst = u - firstRadius;
    const double fromApart = u - apart;
    const double fromSecond = u - secondRadius;
    double turn = 0.0;
    if (fromFirst <= 0.0 || fromApart <= 0.0)
        turn = 0.0;
    else if (fromSecond <= 0.0)
        turn = kPi;
    else
        turn = 2.0 * std::atan(std::sqrt(fromFirst * fromApart / (u * fromSecond)));
    double up = towards + turn;
    if (up > kTwoPi)
        up -= kTwoPi;
    double down = towards - turn;
    if (down < 0.0)
        down += kTwoPi;
    first = plan::Polar(firstCentre, up, firstRadius);
    second = plan::Polar(firstCentre, down, firstRadius);
    return true;
}

double CRoadIntersection::PartLength(const PlanPoint& start, const PlanPoint& end, const PlanPoint& centre) {
    if (StraightPart(centre)) {
        // Coinciding ordinates still give a part some length.
        const auto difference = [](double d) { return std::fabs(d) <= 1e-12 ? 1e-7 : d; };
        return std::hypot(difference(end.y - start.y), difference(end.x - start.x));
    }
    return plan::Distance(centre, start) *
           AngSubtract(plan::Bearing(centre, start), plan::Bearing(centre, end));
}

double CRoadIntersection::AngleDifference(double a, double b) {
    const auto reduced = [](double angle) {
        while (roadExceeds(angle, kTwoPi))
            angle -= kTwoPi;
        while (angle < -1e-12)
            angle += kTwoPi;
        return angle;
    };
    const double difference = reduced(a) - reduced(b);
    return difference < -1e-12 ? difference + kTwoPi : difference;
}
