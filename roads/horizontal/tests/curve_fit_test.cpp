// The curve fit's bisection against the circle (and shifted circle) built
// here from the PI: the radius found puts the point on the curve, flat
// highway curves included, both hands and both ends of the range.

#include <cmath>

#include <gtest/gtest.h>

#include "horizontal/curve_fit.h"
#include "horizontal/hor_records.h"

namespace {

constexpr double kFitPi = 3.14159265358979323846;

struct FitCase {
    const char* name;
    double radius;
    double deflectionDegrees;
    int turn;
    double transition;
    double backBearing;
};

// The shift of the circle a clothoid of the length joins, from its series.
double SeriesShift(double length, double radius) {
    if (length == 0.0)
        return 0.0;
    return length * length / (24.0 * radius) - std::pow(length, 4) / (2688.0 * std::pow(radius, 3));
}

// The PI at (300, 700) with its back tangent and turn.
HorCurveRec FitPI(const FitCase& c) {
    HorCurveRec pi{};
    pi.y = 300.0;
    pi.x = 700.0;
    pi.backBearing = c.backBearing;
    pi.deflection = c.deflectionDegrees * kFitPi / 180.0;
    pi.turn = static_cast<short>(c.turn);
    return pi;
}

// The middle of the curve of the radius: on the bisector, inside the bend,
// the circle's radius from its centre.
PlanPoint CurveMiddle(const HorCurveRec& pi, double radius, double transition) {
    const double half = pi.deflection / 2.0;
    const double inward = pi.backBearing + pi.turn * (kFitPi / 2.0 + half);
    const double toCentre = (radius + SeriesShift(transition, radius)) / std::cos(half);
    const double fromPI = toCentre - radius;
    return {pi.y + fromPI * std::sin(inward), pi.x + fromPI * std::cos(inward)};
}

// How far the fitted curve misses the point, worked out from the PI here.
double Miss(const HorCurveRec& pi, double radius, double transition, const PlanPoint& point) {
    const double half = pi.deflection / 2.0;
    const double inward = pi.backBearing + pi.turn * (kFitPi / 2.0 + half);
    const double toCentre = (radius + SeriesShift(transition, radius)) / std::cos(half);
    const double cy = pi.y + toCentre * std::sin(inward);
    const double cx = pi.x + toCentre * std::cos(inward);
    return std::hypot(point.y - cy, point.x - cx) - radius;
}

}  // namespace

TEST(CurveFit, TheRadiusFoundPutsThePointOnTheCurve) {
    const FitCase cases[] = {
        {"90 degrees right, 5 inside the PI", 5.0 / (std::sqrt(2.0) - 1.0), 90, 1, 0, 0.0},
        {"90 degrees left", 5.0 / (std::sqrt(2.0) - 1.0), 90, -1, 0, 0.0},
        {"a highway curve past the first bound", 8000, 20, 1, 0, 1.1},
        {"the same turning left on a back bearing near north", 8000, 20, -1, 0, 6.2},
        {"with transitions", 300, 40, 1, 60, 2.5},
        {"with transitions, turning left", 300, 40, -1, 60, 4.0},
        {"close to the largest radius", 900000, 30, 1, 0, 0.3},
        // The first trial radius puts the centre short of the point: a
        // circle too small, whose far side passes it.
        {"a sharp turn", 4500, 150, 1, 0, 0.7},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const HorCurveRec pi = FitPI(c);
        const PlanPoint point = CurveMiddle(pi, c.radius, c.transition);
        double radius = 0.0;
        if (FitCurveRadius(pi, c.transition, point, radius) != CurveFitResult::Found) {
            ADD_FAILURE() << "no radius found";
            continue;
        }
        EXPECT_LE(std::fabs(Miss(pi, radius, c.transition, point)), 0.0101);
        // The miss changes by sec(Δ/2) - 1 per metre of radius.
        const double perMetre = 1.0 / std::cos(pi.deflection / 2.0) - 1.0;
        EXPECT_NEAR(radius, c.radius, 0.0101 / perMetre + 1e-6);
    }
}

TEST(CurveFit, NinetyDegreesFiveFromThePIGivesAboutTwelve) {
    const HorCurveRec pi = FitPI({"", 0, 90, 1, 0, 0.0});
    const double fromPI = 5.0;
    const PlanPoint point{pi.y + fromPI * std::sin(0.75 * kFitPi), pi.x + fromPI * std::cos(0.75 * kFitPi)};
    double radius = 0.0;
    ASSERT_EQ(FitCurveRadius(pi, 0.0, point, radius), CurveFitResult::Found);
    EXPECT_NEAR(radius, 12.07, 0.025);
}

TEST(CurveFit, NoRadiusUpToAMillionMetresOrAPointOutsideTheBendIsADataProblem) {
    const FitCase flat{"", 2.0e6, 30, 1, 0, 0.3};
    const HorCurveRec pi = FitPI(flat);
    double radius = -1.0;
    EXPECT_EQ(FitCurveRadius(pi, 0.0, CurveMiddle(pi, flat.radius, 0.0), radius), CurveFitResult::NoRadius);
    // Outside the bend no circle tangent to both legs passes the point.
    HorCurveRec mirrored = pi;
    mirrored.turn = -1;
    EXPECT_EQ(FitCurveRadius(mirrored, 0.0, CurveMiddle(pi, 100.0, 0.0), radius), CurveFitResult::NoRadius);
}

// Rounding puts a point on the largest circle a hair inside or outside it;
// either way the fit is found there.
TEST(CurveFit, APointOnTheLargestCircleIsFoundWhicheverWayTheRoundingFalls) {
    for (const double deflection : {5.0, 20.0, 45.0, 90.0})
        for (const double backBearing : {0.1, 1.1, 2.5, 6.2})
            for (const int turn : {1, -1}) {
                SCOPED_TRACE(testing::Message() << deflection << " degrees, back bearing " << backBearing
                                                << ", turn " << turn);
                const HorCurveRec pi = FitPI({"", 1.0e6, deflection, turn, 0, backBearing});
                const PlanPoint point = CurveMiddle(pi, 1.0e6, 0.0);
                double radius = 0.0;
                ASSERT_EQ(FitCurveRadius(pi, 0.0, point, radius), CurveFitResult::Found);
                EXPECT_LE(std::fabs(Miss(pi, radius, 0.0, point)), 0.0101);
            }
}
