#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "intersections/road_intersection.h"
#include "plan_geos_reference.h"

namespace {

constexpr double kPi = std::numbers::pi;

double Apart(const PlanPoint& p, const PlanPoint& q) {
    return std::hypot(p.y - q.y, p.x - q.x);
}

struct LineCircleCase {
    const char* what;
    PlanPoint a, c, centre;
    double radius;
    bool meets;
};

// Lines in every direction, the circle on either side of them and missed
// on either side: GEOS finds the same crossings, the nearer to a first.
// Bearings due north come from Core a few 1e-10 off, as its full circle
// is 6.283185307: the unit checks allow 1e-8, and 1e-6 where the line is
// followed from its reference point 10 km behind.

TEST(IntersectionGeometry, ALineMeetsACircleWhereGeosFindsItsCrossingsTheNearerFirst) {
    const PlanPoint centre{1250.0, 2340.0};
    const std::vector<LineCircleCase> cases = {
        {"northwards, centre to the right", {1240.0, 2200.0}, {1240.0, 2210.0}, centre, 30.0, true},
        {"northwards, centre to the left", {1262.0, 2200.0}, {1262.0, 2210.0}, centre, 30.0, true},
        {"southwards from beyond the circle", {1231.0, 2500.0}, {1231.0, 2480.0}, centre, 30.0, true},
        {"slanting west", {1400.0, 2300.0}, {1380.0, 2310.0}, centre, 45.5, true},
        {"from inside the circle", {1255.0, 2345.0}, {1270.0, 2330.0}, centre, 45.5, true},
        {"missed with the centre to the right", {1200.0, 2200.0}, {1200.0, 2210.0}, centre, 30.0, false},
        {"missed with the centre to the left", {1300.0, 2200.0}, {1300.0, 2210.0}, centre, 30.0, false},
        {"missed slanting", {1400.0, 2300.0}, {1380.0, 2290.0}, centre, 45.5, false},
    };
    PlanGeosReference geos;
    for (const LineCircleCase& k : cases) {
        SCOPED_TRACE(k.what);
        PlanPoint nearer{-1.0, -1.0}, farther{-1.0, -1.0};
        const bool meets =
            CRoadIntersection::LineCircleIntersect(k.a, k.c, k.centre, k.radius, nearer, farther);
        const std::vector<PlanPoint> expected = geos.LineCircle(k.a, k.c, k.centre, k.radius);
        ASSERT_EQ(meets, k.meets);
        ASSERT_EQ(expected.size(), meets ? 2u : 0u);
        if (!meets) {
            EXPECT_EQ(nearer.y, 0.0);
            EXPECT_EQ(nearer.x, 0.0);
            EXPECT_EQ(farther.y, 0.0);
            EXPECT_EQ(farther.x, 0.0);
            continue;
        }
        const bool firstNearer = Apart(expected[0], k.a) < Apart(expected[1], k.a);
        const PlanPoint& near = firstNearer ? expected[0] : expected[1];
        const PlanPoint& far = firstNearer ? expected[1] : expected[0];
        EXPECT_NEAR(nearer.y, near.y, 1e-6);
        EXPECT_NEAR(nearer.x, near.x, 1e-6);
        EXPECT_NEAR(farther.y, far.y, 1e-6);
        EXPECT_NEAR(farther.x, far.x, 1e-6);
    }
}

// A line through the centre itself: both crossings a radius either side.
TEST(IntersectionGeometry, ALineThroughTheCentreMeetsTheCircleARadiusEitherSide) {
    PlanPoint nearer, farther;
    ASSERT_TRUE(CRoadIntersection::LineCircleIntersect({500.0, 100.0}, {500.0, 150.0}, {500.0, 400.0}, 25.0,
                                                       nearer, farther));
    EXPECT_NEAR(nearer.y, 500.0, 1e-6);
    EXPECT_NEAR(nearer.x, 375.0, 1e-6);
    EXPECT_NEAR(farther.x, 425.0, 1e-6);
}

// A tangent rounded to four decimals still meets, in one point.
TEST(IntersectionGeometry, ATangentLineMeetsTheCircleAtItsTouchingPoint) {
    PlanPoint nearer, farther;
    ASSERT_TRUE(CRoadIntersection::LineCircleIntersect({470.00003, 100.0}, {470.00003, 150.0}, {500.0, 400.0},
                                                       30.0, nearer, farther));
    EXPECT_NEAR(nearer.y, 470.00003, 1e-6);
    EXPECT_NEAR(nearer.x, 400.0, 0.05);
    EXPECT_NEAR(farther.x, 400.0, 0.05);
}

// A line passing a hair outside the circle, taken as touching it by the
// four-decimal rounding: both points are the touching point, the foot of the
// centre on the line, on either side of the centre.
TEST(IntersectionGeometry, ALineJustOutsideTheCircleTouchesItAtTheFootOfTheCentre) {
    for (const double y : {469.99997, 530.00003}) {
        SCOPED_TRACE(y);
        PlanPoint nearer, farther;
        ASSERT_TRUE(CRoadIntersection::LineCircleIntersect({y, 100.0}, {y, 150.0}, {500.0, 400.0}, 30.0,
                                                           nearer, farther));
        EXPECT_NEAR(nearer.y, y, 1e-6);
        EXPECT_NEAR(farther.y, y, 1e-6);
        EXPECT_NEAR(nearer.x, 400.0, 1e-6);
        EXPECT_NEAR(farther.x, 400.0, 1e-6);
    }
}

// Lines moved to their right and met, against GEOS's offset curves, turning
// either way and with unequal distances.
TEST(IntersectionGeometry, OffsetLinesMeetWhereGeosMeetsTheLinesMovedToTheirRight) {
    struct Case {
        PlanPoint p0, p1, p2;
        double d1, d2;
    };
    const std::vector<Case> cases = {
        {{100.0, 100.0}, {100.0, 200.0}, {180.0, 240.0}, 15.0, 15.0},
        {{100.0, 100.0}, {100.0, 200.0}, {20.0, 260.0}, 15.0, 15.0},
        {{350.0, 820.0}, {300.0, 790.0}, {310.0, 700.0}, 12.5, 4.0},
    };
    PlanGeosReference geos;
    for (const Case& k : cases) {
        const PlanPoint at = CRoadIntersection::OffsetLinesIntersect(k.p0, k.p1, k.p2, k.d1, k.d2);
        const auto expected = geos.OffsetCrossing(k.p0, k.p1, k.p2, k.d1, k.d2);
        ASSERT_TRUE(expected.has_value());
        EXPECT_NEAR(at.y, expected->y, 1e-6);
        EXPECT_NEAR(at.x, expected->x, 1e-6);
        EXPECT_NEAR(geos.LineDistance(at, k.p0, k.p1), k.d1, 1e-6);
        EXPECT_NEAR(geos.LineDistance(at, k.p1, k.p2), k.d2, 1e-6);
    }
}

struct CircleCase {
    const char* what;
    PlanPoint c1, c2;
    double r1, r2;
    bool meet;
};

// Crossing, apart, one inside the other, touching outside and inside, and a
// circle of no radius on the other: the points lie on both circles.
TEST(IntersectionGeometry, TwoCirclesMeetAtPointsOnBothOrNotAtAll) {
    const PlanPoint c1{700.0, 300.0};
    const std::vector<CircleCase> cases = {
        {"crossing", c1, {730.0, 320.0}, 25.0, 18.0, true},
        {"apart", c1, {760.0, 300.0}, 25.0, 18.0, false},
        {"one inside the other", c1, {702.0, 301.0}, 25.0, 18.0, false},
        {"touching outside", c1, {743.0, 300.0}, 25.0, 18.0, true},
        {"touching inside the first", c1, {707.0, 300.0}, 25.0, 18.0, true},
        {"the first touching inside the second", c1, {707.0, 300.0}, 18.0, 25.0, true},
        {"the first of no radius on the second", c1, {700.0, 318.0}, 0.0, 18.0, true},
        {"both of no radius in one place", c1, c1, 0.0, 0.0, true},
    };
    for (const CircleCase& k : cases) {
        SCOPED_TRACE(k.what);
        PlanPoint first{-1.0, -1.0}, second{-1.0, -1.0};
        ASSERT_EQ(CRoadIntersection::CircleCircleIntersect(k.c1, k.c2, k.r1, k.r2, first, second), k.meet);
        if (!k.meet) {
            EXPECT_EQ(Apart(first, {0.0, 0.0}), 0.0);
            EXPECT_EQ(Apart(second, {0.0, 0.0}), 0.0);
            continue;
        }
        for (const PlanPoint& p : {first, second}) {
            EXPECT_TRUE(std::isfinite(p.y) && std::isfinite(p.x));
            EXPECT_NEAR(Apart(p, k.c1), k.r1, 1e-6);
            EXPECT_NEAR(Apart(p, k.c2), k.r2, 1e-6);
        }
    }
}

// The first point lies clockwise of the line of the centres, the second
// anticlockwise.
TEST(IntersectionGeometry, TheFirstCrossingOfTwoCirclesTurnsClockwiseFromTheLineOfCentres) {
    PlanPoint first, second;
    ASSERT_TRUE(CRoadIntersection::CircleCircleIntersect({0.5, 0.5}, {0.5, 10.5}, 10.0, 10.0, first, second));
    // Looking north from the first centre, clockwise is east.
    EXPECT_NEAR(first.y, 0.5 + 10.0 * std::sin(kPi / 3.0), 1e-8);
    EXPECT_NEAR(first.x, 5.5, 1e-8);
    EXPECT_NEAR(second.y, 0.5 - 10.0 * std::sin(kPi / 3.0), 1e-8);
}

TEST(IntersectionGeometry, APartIsItsStraightLengthOrItsArcTheShortWayRound) {
    const PlanPoint straight{};
    EXPECT_DOUBLE_EQ(CRoadIntersection::PartLength({10.0, 20.0}, {13.0, 24.0}, straight), 5.0);
    // Coinciding ordinates still give a length.
    EXPECT_NEAR(CRoadIntersection::PartLength({10.0, 20.0}, {10.0, 20.0}, straight), std::sqrt(2.0) * 1e-7,
                1e-15);
    EXPECT_NEAR(CRoadIntersection::PartLength({10.0, 20.0}, {10.0, 24.0}, straight), 4.0, 1e-12);
    const PlanPoint centre{500.0, 500.0};
    // A quarter of a circle of radius 20, either way round.
    EXPECT_NEAR(CRoadIntersection::PartLength({500.0, 520.0}, {520.0, 500.0}, centre), 10.0 * kPi, 1e-8);
    EXPECT_NEAR(CRoadIntersection::PartLength({520.0, 500.0}, {500.0, 520.0}, centre), 10.0 * kPi, 1e-8);
    // Three quarters round one way is a quarter the other.
    EXPECT_NEAR(CRoadIntersection::PartLength({480.0, 500.0}, {500.0, 520.0}, centre), 10.0 * kPi, 1e-8);
    // Across north, from just west of it to just east.
    EXPECT_NEAR(
        CRoadIntersection::PartLength({500.0 - 20.0 * std::sin(0.1), 500.0 + 20.0 * std::cos(0.1)},
                                      {500.0 + 20.0 * std::sin(0.2), 500.0 + 20.0 * std::cos(0.2)}, centre),
        20.0 * 0.3, 1e-8);
}

TEST(IntersectionGeometry, AnAngleDifferenceTurnsFromTheSecondToTheFirstWithinOneTurn) {
    struct Case {
        double a, b, difference;
    };
    const std::vector<Case> cases = {
        {1.0, 0.25, 0.75},
        {0.25, 1.0, 2.0 * kPi - 0.75},
        {2.0 * kPi + 1.0, 0.5, 0.5},
        {-0.5, 0.5, 2.0 * kPi - 1.0},
        {0.3, 0.3, 0.0},
        {6.0 * kPi + 0.2, -4.0 * kPi + 0.1, 0.1},
    };
    for (const Case& k : cases)
        EXPECT_NEAR(CRoadIntersection::AngleDifference(k.a, k.b), k.difference, 1e-12) << k.a << " - " << k.b;
}

}  // namespace
