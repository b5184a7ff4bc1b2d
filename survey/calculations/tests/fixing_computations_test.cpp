// Intersection, resection and trilateration against answers worked here by
// other means: intersections by Cramer's rule on the lines' unit vectors,
// resections on stations placed about a known point, trilaterations by the
// chord of the two circles.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "survey/calculations/direction_intersection.h"
#include "survey/calculations/resection_cassini.h"
#include "survey/calculations/trilateration.h"

namespace {

constexpr double kPi = std::numbers::pi;

double Radians(double degrees) {
    return degrees * kPi / 180;
}

// The bearing from one point to another: from +x towards +y, in [0, 2pi).
double Bearing(CalcPlanPoint from, CalcPlanPoint to) {
    const double a = std::atan2(to.y - from.y, to.x - from.x);
    return a < 0 ? a + 2 * kPi : a;
}

CalcPlanPoint Along(CalcPlanPoint from, double bearing, double distance) {
    return {from.x + distance * std::cos(bearing), from.y + distance * std::sin(bearing)};
}

// Station + s (cos a, sin a) on both lines, solved for s by Cramer's rule.
CalcPlanPoint CramerIntersection(CalcPlanPoint p1, double a1, CalcPlanPoint p2, double a2) {
    const double c1 = std::cos(a1), s1 = std::sin(a1), c2 = std::cos(a2), s2 = std::sin(a2);
    const double det = -c1 * s2 + s1 * c2;
    const double s = (-(p2.x - p1.x) * s2 + (p2.y - p1.y) * c2) / det;
    return Along(p1, a1, s);
}

struct IntersectionCase {
    CalcPlanPoint first;
    double firstDegrees;
    CalcPlanPoint second;
    double secondDegrees;
};

TEST(DirectionIntersection, DirectionsOf30And330FromStationsAHundredApartMeetAt86603And50) {
    const auto point = surveyIntersectDirections({0, 0}, Radians(30), {0, 100}, Radians(330));
    ASSERT_TRUE(point);
    EXPECT_NEAR(point->x, 50 * std::sqrt(3.0), 1e-9);
    EXPECT_NEAR(point->y, 50, 1e-9);
}

TEST(DirectionIntersection, LinesMeetAsSolvedByCramersRuleInEveryQuadrantAndBehindTheStations) {
    const IntersectionCase cases[] = {
        {{1234.5, -876.25}, 47.5, {1502.75, -210.0}, 151.25},
        {{-3000.0, 2500.0}, 201.0, {-2950.0, 2710.0}, 263.75},
        // The point lies behind the first station: the line is taken, not the ray.
        {{10.0, 20.0}, 200.0, {40.0, -35.0}, 100.0},
        // Typed negative or beyond a full circle.
        {{-5.0, -7.0}, -35.0, {60.0, -90.0}, 390.0},
        // Along the y axis from the first: the tangent is at its largest.
        {{0.0, 0.0}, 90.0, {250.0, 100.0}, 210.0},
        {{0.0, 0.0}, 270.0, {-250.0, -100.0}, 0.0},
        {{500.0, 500.0}, 359.0, {400.0, 800.0}, 181.0},
    };
    for (const IntersectionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.firstDegrees << " " << c.secondDegrees);
        const double a1 = Radians(c.firstDegrees), a2 = Radians(c.secondDegrees);
        const auto point = surveyIntersectDirections(c.first, a1, c.second, a2);
        ASSERT_TRUE(point);
        const CalcPlanPoint expected = CramerIntersection(c.first, a1, c.second, a2);
        EXPECT_NEAR(point->x, expected.x, 1e-7);
        EXPECT_NEAR(point->y, expected.y, 1e-7);
    }
}

TEST(DirectionIntersection, ParallelDirectionsFixNoPoint) {
    const IntersectionCase cases[] = {
        {{0, 0}, 30, {0, 100}, 30},         {{0, 0}, 30, {0, 100}, 210},
        {{0, 0}, 90, {0, 100}, 270},  // one line through both stations
        {{0, 0}, 90, {50, 0}, 90},          {{-20, 35}, -45, {80, 10}, 315},
        {{-20, 35}, 12.5, {80, 10}, 372.5},
    };
    for (const IntersectionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.firstDegrees << " " << c.secondDegrees);
        EXPECT_FALSE(
            surveyIntersectDirections(c.first, Radians(c.firstDegrees), c.second, Radians(c.secondDegrees)));
    }
}

TEST(DirectionIntersection, DirectionsASecondApartStillMeetFarOff) {
    const double second = Radians(1.0 / 3600);
    const auto point = surveyIntersectDirections({0, 0}, Radians(45), {0, 100}, Radians(45) + second);
    ASSERT_TRUE(point);
    const CalcPlanPoint expected = CramerIntersection({0, 0}, Radians(45), {0, 100}, Radians(45) + second);
    EXPECT_GT(std::hypot(point->x, point->y), 1e7);
    EXPECT_NEAR(point->x / expected.x, 1, 1e-9);
    EXPECT_NEAR(point->y / expected.y, 1, 1e-9);
}

struct ResectionCase {
    CalcPlanPoint station;
    CalcPlanPoint a, b, c;
    // The unknown zero of the circle: observed = bearing - orientation.
    double orientationDegrees;
};

TEST(ResectionCassini, TheStationAtTheOriginComesBackWithACorrectionOfTenDegrees) {
    const auto fix =
        surveyResectCassini({100, 0}, Radians(350), {0, 100}, Radians(80), {-100, 0}, Radians(170));
    ASSERT_TRUE(fix);
    EXPECT_NEAR(fix->point.x, 0, 1e-9);
    EXPECT_NEAR(fix->point.y, 0, 1e-9);
    EXPECT_NEAR(fix->correction, Radians(10), 1e-12);
    const auto turned =
        surveyResectCassini({100, 0}, Radians(10), {0, 100}, Radians(100), {-100, 0}, Radians(190));
    ASSERT_TRUE(turned);
    EXPECT_NEAR(turned->correction, Radians(350), 1e-12);
}

TEST(ResectionCassini, StationsPlacedAboutAKnownPointGiveThePointAndTheOrientationBack) {
    const ResectionCase cases[] = {
        {{2500.25, -1300.5}, {3100.0, -900.0}, {2200.0, -300.0}, {1800.0, -1900.0}, 23.5},
        {{-400.0, 750.0}, {-100.0, 700.0}, {-450.0, 1200.0}, {-900.0, 300.0}, 301.25},
        // The three points all on one side of the station.
        {{0.0, 0.0}, {500.0, 100.0}, {450.0, 300.0}, {300.0, 420.0}, 0.0},
        {{-12.0, -8.0}, {-60.0, -90.0}, {40.0, -70.0}, {-90.0, 25.0}, 180.0},
        // The station between the first two: the angle there is 180 degrees.
        {{0.0, 0.0}, {100.0, 0.0}, {-50.0, 0.0}, {10.0, 80.0}, 77.0},
    };
    for (const ResectionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.station.x << " " << c.station.y);
        const double orientation = Radians(c.orientationDegrees);
        const auto fix = surveyResectCassini(c.a, Bearing(c.station, c.a) - orientation, c.b,
                                             Bearing(c.station, c.b) - orientation, c.c,
                                             Bearing(c.station, c.c) - orientation);
        ASSERT_TRUE(fix);
        EXPECT_NEAR(fix->point.x, c.station.x, 1e-6);
        EXPECT_NEAR(fix->point.y, c.station.y, 1e-6);
        EXPECT_NEAR(fix->correction, std::fmod(orientation + 2 * kPi, 2 * kPi), 1e-9);
    }
}

TEST(ResectionCassini, AStationOnTheCircleThroughThePointsFixesNothing) {
    // On the circle of radius 100 about the origin through A, B and C.
    EXPECT_FALSE(surveyResectCassini({100, 0}, Radians(45), {0, 100}, Radians(90), {-100, 0}, Radians(135)));
    // An asymmetric circle, the station and the points at odd places on it.
    const CalcPlanPoint centre{1375.5, -822.25};
    const double radius = 731.3;
    const CalcPlanPoint station = Along(centre, 0.3, radius);
    const CalcPlanPoint a = Along(centre, 1.9, radius), b = Along(centre, 3.7, radius),
                        c = Along(centre, 5.1, radius);
    const double orientation = 2.2;
    EXPECT_FALSE(surveyResectCassini(a, Bearing(station, a) - orientation, b,
                                     Bearing(station, b) - orientation, c,
                                     Bearing(station, c) - orientation));
    // Just off the circle the point is fixed again.
    const CalcPlanPoint off = Along(centre, 0.3, radius * 1.001);
    const auto fix = surveyResectCassini(a, Bearing(off, a), b, Bearing(off, b), c, Bearing(off, c));
    ASSERT_TRUE(fix);
    EXPECT_NEAR(fix->point.x, off.x, 1e-4);
    EXPECT_NEAR(fix->point.y, off.y, 1e-4);
}

// A direction as the dialog takes it: to the nearest whole second.
double ToWholeSeconds(double radians) {
    const double second = Radians(1.0 / 3600);
    return std::round(radians / second) * second;
}

TEST(ResectionCassini, AStationOnTheCircleObservedToWholeSecondsFixesNothing) {
    struct Case {
        CalcPlanPoint centre;
        double radius;
        // Where the station and the points stand on the circle, radians from +x.
        double station, a, b, c;
    };
    const Case cases[] = {
        {{1375.5, -822.25}, 731.3, 0.3, 1.9, 3.7, 5.1},
        {{2950000.0, 31000.0}, 500.0, 2.45, 0.1, 1.2, 4.4},  // at LO coordinates
        {{12.5, -3.25}, 0.035, 4.0, 0.5, 2.2, 3.0},          // centimetres
        {{-40.0, 60.0}, 250.0, 1.0, 1.6, 1.3, 5.9},          // the station outside the arc a b c
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.radius);
        const CalcPlanPoint station = Along(c.centre, c.station, c.radius);
        const CalcPlanPoint a = Along(c.centre, c.a, c.radius), b = Along(c.centre, c.b, c.radius),
                            p = Along(c.centre, c.c, c.radius);
        auto observed = [&](CalcPlanPoint to) { return ToWholeSeconds(Bearing(station, to) - 0.7); };
        EXPECT_FALSE(surveyResectCassini(a, observed(a), b, observed(b), p, observed(p)));
    }
}

TEST(ResectionCassini, AStationInLineWithThreePointsInLineFixesNothing) {
    // The circle through points in one line is that line.
    const CalcPlanPoint station{0, 0};
    const CalcPlanPoint lines[][3] = {
        {{0, 100}, {0, 200}, {0, -100}},    // the station between them
        {{0, 100}, {0, 200}, {0, 300}},     // beyond them
        {{30, 40}, {60, 80}, {-90, -120}},  // slanted
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(testing::Message() << line[2].x << " " << line[2].y);
        EXPECT_FALSE(surveyResectCassini(line[0], Bearing(station, line[0]), line[1],
                                         Bearing(station, line[1]), line[2], Bearing(station, line[2])));
    }
    // Off their line the station is fixed.
    const CalcPlanPoint off{50, 0};
    const CalcPlanPoint* line = lines[0];
    const auto fix = surveyResectCassini(line[0], Bearing(off, line[0]), line[1], Bearing(off, line[1]),
                                         line[2], Bearing(off, line[2]));
    ASSERT_TRUE(fix);
    EXPECT_NEAR(fix->point.x, off.x, 1e-9);
    EXPECT_NEAR(fix->point.y, off.y, 1e-9);
}

TEST(ResectionCassini, AStationTenSecondsOffTheDangerCircleIsFixedAsItsDirectionsSay) {
    // A 0.1 per mille off a circle of 731 m: the angle seen between b and c
    // differs from the one seen at a by about ten seconds.
    const CalcPlanPoint centre{1375.5, -822.25};
    const double radius = 731.3;
    const CalcPlanPoint a = Along(centre, 1.9, radius), b = Along(centre, 3.7, radius),
                        c = Along(centre, 5.1, radius);
    for (const double scale : {1.0001, 0.9999}) {
        SCOPED_TRACE(scale);
        const CalcPlanPoint station = Along(centre, 0.3, radius * scale);
        const auto fix =
            surveyResectCassini(a, Bearing(station, a), b, Bearing(station, b), c, Bearing(station, c));
        ASSERT_TRUE(fix);
        EXPECT_NEAR(fix->point.x, station.x, 1e-6);
        EXPECT_NEAR(fix->point.y, station.y, 1e-6);
        EXPECT_NEAR(std::remainder(fix->correction, 2 * kPi), 0, 1e-9);
    }
}

TEST(ResectionCassini, CoincidentPointsFixNothing) {
    const CalcPlanPoint p{0, 0}, a{100, 0}, c{-30, 70};
    // A and B the same point, observed alike or not.
    EXPECT_FALSE(surveyResectCassini(a, Bearing(p, a), a, Bearing(p, a), c, Bearing(p, c)));
    EXPECT_FALSE(surveyResectCassini(a, Bearing(p, a), a, Bearing(p, a) + 0.5, c, Bearing(p, c)));
    EXPECT_FALSE(surveyResectCassini(a, Bearing(p, a), c, Bearing(p, c), c, Bearing(p, c)));
    EXPECT_FALSE(surveyResectCassini(c, Bearing(p, c), a, Bearing(p, a), c, Bearing(p, c)));
}

// Both points where the circles cut, the first turned on from the base
// direction (towards +y from +x), found along the chord.
std::array<CalcPlanPoint, 2> ChordIntersections(CalcPlanPoint p1, double r1, CalcPlanPoint p2, double r2) {
    const double d = std::hypot(p2.x - p1.x, p2.y - p1.y);
    const double ux = (p2.x - p1.x) / d, uy = (p2.y - p1.y) / d;
    const double along = (d * d + r1 * r1 - r2 * r2) / (2 * d);
    const double h = std::sqrt(r1 * r1 - along * along);
    const CalcPlanPoint foot{p1.x + along * ux, p1.y + along * uy};
    return {{{foot.x - h * uy, foot.y + h * ux}, {foot.x + h * uy, foot.y - h * ux}}};
}

TEST(Trilateration, SixtyAndEightyFromStationsAHundredApartCutAtMinus48And48) {
    const auto solutions = surveyTrilaterate({0, 0}, 60, {0, 100}, 80);
    ASSERT_TRUE(solutions);
    EXPECT_NEAR((*solutions)[0].x, -48, 1e-9);
    EXPECT_NEAR((*solutions)[0].y, 36, 1e-9);
    EXPECT_NEAR((*solutions)[1].x, 48, 1e-9);
    EXPECT_NEAR((*solutions)[1].y, 36, 1e-9);
}

TEST(Trilateration, CirclesCutWhereTheirChordSaysInEveryDirection) {
    struct Case {
        CalcPlanPoint first;
        double r1;
        CalcPlanPoint second;
        double r2;
    };
    const Case cases[] = {
        {{1000.0, 2000.0}, 350.0, {1200.0, 1750.0}, 290.0},
        {{-500.0, 300.0}, 120.5, {-610.0, 260.0}, 95.25},
        {{-10.0, -10.0}, 40.0, {-10.0, -70.0}, 25.0},
        {{0.0, 0.0}, 10.0, {3.0, 4.0}, 14.0},
        // Base direction near a full circle.
        {{0.0, 0.0}, 100.0, {150.0, -0.001}, 100.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first.x << " " << c.first.y);
        const auto solutions = surveyTrilaterate(c.first, c.r1, c.second, c.r2);
        ASSERT_TRUE(solutions);
        const auto expected = ChordIntersections(c.first, c.r1, c.second, c.r2);
        for (int k = 0; k < 2; ++k) {
            EXPECT_NEAR((*solutions)[k].x, expected[k].x, 1e-7) << k;
            EXPECT_NEAR((*solutions)[k].y, expected[k].y, 1e-7) << k;
        }
    }
}

TEST(Trilateration, CirclesThatDoNotCutOrTouchFromOutsideOrShareACentreFixNothing) {
    EXPECT_FALSE(surveyTrilaterate({0, 0}, 40, {0, 100}, 60));   // touching from outside
    EXPECT_FALSE(surveyTrilaterate({0, 0}, 40, {0, 100}, 50));   // apart
    EXPECT_FALSE(surveyTrilaterate({0, 0}, 10, {0, 100}, 150));  // one inside the other
    EXPECT_FALSE(surveyTrilaterate({0, 0}, 150, {0, 100}, 10));
    EXPECT_FALSE(surveyTrilaterate({5, 5}, 30, {5, 5}, 30));  // the same circle
    EXPECT_FALSE(surveyTrilaterate({5, 5}, 30, {5, 5}, 20));
}

TEST(Trilateration, CirclesTouchingFromInsideGiveTwoEqualSolutions) {
    struct Case {
        double r1;
        double r2;
        CalcPlanPoint touch;
    };
    // Stations at (0, 0) and (0, 100); a rounding's worth past touching still touches.
    const Case cases[] = {
        {150, 50, {0, 150}},
        {50, 150, {0, -50}},
        {150 + 4e-11, 50, {0, 150 + 4e-11}},
        {50, 150 + 4e-11, {0, -50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.r1 << " " << c.r2);
        const auto solutions = surveyTrilaterate({0, 0}, c.r1, {0, 100}, c.r2);
        ASSERT_TRUE(solutions);
        for (const CalcPlanPoint& point : *solutions) {
            EXPECT_NEAR(point.x, c.touch.x, 1e-6);
            EXPECT_NEAR(point.y, c.touch.y, 1e-6);
        }
    }
}

}  // namespace
