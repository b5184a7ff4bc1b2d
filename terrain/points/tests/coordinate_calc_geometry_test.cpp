/*
 * Checks the join, resection, parallel intersection, midpoint and line crossing figures directly,
 * with no command or dialog round them. Hand-worked cases sit in tables with angles in degrees,
 * compared or converted through kCalcDegree because the functions work in radians. The parallel
 * and crossing results are also compared with GEOS over 200 random layouts each, from fixed seeds
 * so that a run can be repeated. x runs north and y east, so a bearing is atan2 of the y
 * difference and the x difference and grows clockwise from north.
 */
#include <geos_c.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <random>

#include "coordinate_calc_geometry.h"

namespace {

constexpr double kCalcDegree = std::numbers::pi / 180;

SURVCOORD CalcPoint(double x, double y, double z = 0) {
    SURVCOORD rec{};
    std::strcpy(rec.name, "P");
    rec.x = x;
    rec.y = y;
    rec.z = z;
    return rec;
}

struct CalcJoinCase {
    const char* what;
    SURVCOORD from, to;
    double distance, directionDegrees, heightDifference, grade, slope;
};

TEST(CoordinateCalcGeometry, AJoinGivesTheDistanceDirectionGradeAndSlopeWorkedByHand) {
    // In the first case the steps are -16 in x, -12 in y and 2 in height: the distance is 20, the
    // bearing 180 + 36.87, the grade 100 * 2 / 20 = 10 percent and the slope distance the root of
    // 404. The other two lie half a unit either side of north, where the bearing jumps between
    // 359.43 and 0.57.
    const CalcJoinCase cases[] = {
        {"south-west and up", CalcPoint(100, 200, 10), CalcPoint(84, 188, 12), 20, 216.8698976, 2, 10,
         20.0997512},
        {"just west of north, down", CalcPoint(0, 0), CalcPoint(50, -0.5, -1), 50.0024999, 359.4270613, -1,
         -1.9999000, 50.0124984},
        {"just east of north", CalcPoint(-7, -9), CalcPoint(43, -8.5, -1), 50.0024999, 0.5729387, -1,
         -1.9999000, 50.0124984},
    };
    for (const CalcJoinCase& c : cases) {
        SCOPED_TRACE(c.what);
        const tJoinFigures f = terrainJoinFigures(c.from, c.to);
        EXPECT_NEAR(f.distance, c.distance, 1e-6);
        EXPECT_NEAR(f.direction / kCalcDegree, c.directionDegrees, 1e-6);
        EXPECT_DOUBLE_EQ(f.heightDifference, c.heightDifference);
        ASSERT_TRUE(f.gradeDefined);
        EXPECT_NEAR(f.grade, c.grade, 1e-6);
        EXPECT_NEAR(f.slopeDistance, c.slope, 1e-6);
    }
    // Both points are at one place in plan, so a grade would divide the height difference of 2 by
    // a distance of 0; the flag says there is none.
    EXPECT_FALSE(terrainJoinFigures(CalcPoint(5, 5, 1), CalcPoint(5, 5, 3)).gradeDefined);
}

struct CalcResectionCase {
    const char* what;
    SURVCOORD a, b, c;
    double degrees[3];
    double x, y;  // where the points were seen from
};

TEST(CoordinateCalcGeometry, AResectionFindsThePointTheDirectionsWereTakenFrom) {
    // The second case turns each direction of the first by 180 degrees, 350 to 170 and 10 to 190,
    // and must give the same point, because the differences of 20 and 110 degrees are unchanged.
    // In the third, 45 is below the first direction, 200, so there it is the last direction that
    // has to be counted on.
    const CalcResectionCase cases[] = {
        // Seen from (1000, 2000) at 350, 10 and 120 degrees: the first two
        // either side of north, so the second is counted as 370.
        {"across north",
         CalcPoint(1098.4808, 1982.6352),
         CalcPoint(1147.7212, 2026.0472),
         CalcPoint(960, 2069.2820),
         {350, 10, 120},
         1000,
         2000},
        {"directions from the points",
         CalcPoint(1098.4808, 1982.6352),
         CalcPoint(1147.7212, 2026.0472),
         CalcPoint(960, 2069.2820),
         {170, 190, 300},
         1000,
         2000},
        {"south-west quadrant, third below the first",
         CalcPoint(-1612.7631, -2541.0424),
         CalcPoint(-1455, -2577.9423),
         CalcPoint(-1457.5736, -2457.5736),
         {200, 300, 45},
         -1500,
         -2500},
    };
    for (const CalcResectionCase& c : cases) {
        SCOPED_TRACE(c.what);
        double directions[3] = {c.degrees[0] * kCalcDegree, c.degrees[1] * kCalcDegree,
                                c.degrees[2] * kCalcDegree};
        terrainResectionUnwrap(directions);
        PNT_2D_record point{};
        ASSERT_EQ(terrainResectionPoint(c.a, c.b, c.c, directions, point), tResectionResult::kSolved);
        // The tolerance is wide because the table's coordinates are rounded to four decimals and
        // that error carries into the answer.
        EXPECT_NEAR(point.x, c.x, 2e-3);
        EXPECT_NEAR(point.y, c.y, 2e-3);
    }
}

TEST(CoordinateCalcGeometry, TheResectionCountsItsDirectionsOnFromTheFirst) {
    double directions[3] = {350 * kCalcDegree, 10 * kCalcDegree, 350 * kCalcDegree};
    terrainResectionUnwrap(directions);
    // 10 is below the first direction, so it gains a turn: 10 + 360 = 370.
    EXPECT_DOUBLE_EQ(directions[1], 370 * kCalcDegree);
    EXPECT_DOUBLE_EQ(directions[2], 350 * kCalcDegree);  // equal to the first: not a turn on
}

TEST(CoordinateCalcGeometry, AResectionWithNoSinglePointIsRefused) {
    const SURVCOORD a = CalcPoint(100, 0), b = CalcPoint(0, 100), c = CalcPoint(-100, 0);
    double directions[3] = {0, 45 * kCalcDegree, 90 * kCalcDegree};
    PNT_2D_record point{};
    EXPECT_EQ(terrainResectionPoint(a, a, c, directions, point), tResectionResult::kSamePlace);
    // The first and third points are 1e-13 apart, so the check for the same place must allow a
    // tolerance and not ask for equality.
    EXPECT_EQ(terrainResectionPoint(a, b, CalcPoint(100, 1e-13), directions, point),
              tResectionResult::kSamePlace);

    // From (0, -100), on the circle through the three points, a and c are
    // seen 90 degrees apart wherever on that arc the point stands.
    const SURVCOORD s = CalcPoint(0, -100);
    // From s the bearings are 45 to a, 90 to b and 135 to c. Every point of that arc sees the same
    // differences, 45 and 45, so the directions cannot tell one from another.
    double onCircle[3] = {};
    for (int i = 0; i < 3; ++i) {
        const SURVCOORD& target = i == 0 ? a : i == 1 ? b : c;
        onCircle[i] = std::atan2(target.y - s.y, target.x - s.x);
        if (onCircle[i] < 0)
            onCircle[i] += 2 * std::numbers::pi;
    }
    terrainResectionUnwrap(onCircle);
    EXPECT_EQ(terrainResectionPoint(a, b, c, onCircle, point), tResectionResult::kDangerCircle);

    // Off the circle by a metre it is found again.
    const SURVCOORD off = CalcPoint(0, -101);
    for (int i = 0; i < 3; ++i) {
        const SURVCOORD& target = i == 0 ? a : i == 1 ? b : c;
        // The turn is added before fmod because fmod keeps the sign of its first argument and
        // would leave a negative bearing negative.
        onCircle[i] = std::fmod(std::atan2(target.y - off.y, target.x - off.x) + 2 * std::numbers::pi,
                                2 * std::numbers::pi);
    }
    terrainResectionUnwrap(onCircle);
    ASSERT_EQ(terrainResectionPoint(a, b, c, onCircle, point), tResectionResult::kSolved);
    // Much tighter than for the tabled resections, as no input here is rounded to a few decimals.
    EXPECT_NEAR(point.x, 0, 1e-9);
    EXPECT_NEAR(point.y, -101, 1e-9);
}

struct CalcParallelCase {
    const char* what;
    SURVCOORD a, b, c;
    double offset1, offset2;
    double x, y;
};

TEST(CoordinateCalcGeometry, AParallelIntersectionMovesEachLineToTheRightOfItsDirection) {
    // The two lines meet at b at right angles in each case, so the answer is b moved by both
    // offsets. For the oblique one that is (30, 40) + (-4, 3) + (3, 4) = (29, 47).
    const CalcParallelCase cases[] = {
        // East along the first line, then north: right is south, then east.
        {"both right", CalcPoint(-300, -400), CalcPoint(-300, -300), CalcPoint(-200, -300), 10, 5, -310,
         -295},
        {"both left", CalcPoint(-300, -400), CalcPoint(-300, -300), CalcPoint(-200, -300), -10, -5, -290,
         -305},
        // 53.13 degrees, then 143.13 degrees: right of the first is (-4, 3) for
        // 5, left of the second (3, 4) for -5.
        {"oblique, one each side", CalcPoint(0, 0), CalcPoint(30, 40), CalcPoint(-10, 70), 5, -5, 29, 47},
    };
    for (const CalcParallelCase& c : cases) {
        SCOPED_TRACE(c.what);
        const PNT_2D_record point = terrainParallelPoint(c.a, c.b, c.c, c.offset1, c.offset2);
        EXPECT_NEAR(point.x, c.x, 1e-9);
        EXPECT_NEAR(point.y, c.y, 1e-9);
    }
}

// GEOS's line offset from s to e by offset to the right of its direction, in
// its own right-handed axes (across first).
GEOSGeometry* CalcGeosOffsetLine(GEOSContextHandle_t geos, PNT_2D_record s, PNT_2D_record e, double offset) {
    // GEOSGeom_createLineString_r takes ownership of the sequence, so only the line is destroyed
    // here; the returned curve is the caller's to destroy.
    GEOSCoordSequence* sequence = GEOSCoordSeq_create_r(geos, 2, 2);
    // y goes in first to match axes of across, then up. With x first the layout would be mirrored
    // and right would become left.
    GEOSCoordSeq_setXY_r(geos, sequence, 0, s.y, s.x);
    GEOSCoordSeq_setXY_r(geos, sequence, 1, e.y, e.x);
    GEOSGeometry* line = GEOSGeom_createLineString_r(geos, sequence);
    // GEOS counts a positive width to the left, hence the minus sign.
    GEOSGeometry* moved = GEOSOffsetCurve_r(geos, line, -offset, 8, GEOSBUF_JOIN_MITRE, 5);
    GEOSGeom_destroy_r(geos, line);
    return moved;
}

TEST(CoordinateCalcGeometry, AParallelIntersectionIsWhereGeosFindsTheOffsetLinesCross) {
    GEOSContextHandle_t geos = GEOS_init_r();
    std::mt19937 random(130);
    std::uniform_real_distribution<double> centre(-5e5, 5e5), arm(5, 300), offset(-50, 50),
        turn(0, 2 * std::numbers::pi), bend(0.35, std::numbers::pi - 0.35);
    for (int i = 0; i < 200; ++i) {
        SCOPED_TRACE(i);
        // B anywhere, A behind it and C ahead on bearings 20 to 160 degrees
        // apart either way, so that the offset lines cross near B.
        const double t1 = turn(random), t2 = t1 + (i % 2 == 0 ? 1 : -1) * bend(random);
        const double o1 = offset(random), o2 = offset(random);
        const SURVCOORD b = CalcPoint(centre(random), centre(random));
        const double l1 = arm(random), l2 = arm(random);
        const SURVCOORD a = CalcPoint(b.x - l1 * std::cos(t1), b.y - l1 * std::sin(t1));
        const SURVCOORD c = CalcPoint(b.x + l2 * std::cos(t2), b.y + l2 * std::sin(t2));
        // GEOS offsets segments: each line is drawn long enough to reach the crossing.
        const auto along = [](const SURVCOORD& p, double t, double d) {
            return PNT_2D_record{p.x + d * std::cos(t), p.y + d * std::sin(t)};
        };
        // Offsets reach 50 and the lines are at least 0.35 radian from parallel, so the crossing
        // lies within about 290 of b, inside the 1000 by which each line is run on.
        GEOSGeometry* first = CalcGeosOffsetLine(geos, along(a, t1, -1000), along(b, t1, 1000), o1);
        GEOSGeometry* second = CalcGeosOffsetLine(geos, along(b, t2, -1000), along(c, t2, 1000), o2);
        GEOSGeometry* crossing = GEOSIntersection_r(geos, first, second);
        // The coordinate getters below work on points only, so an empty or linear result must stop
        // the test here.
        ASSERT_EQ(GEOSGeomTypeId_r(geos, crossing), GEOS_POINT);
        double across = 0, up = 0;
        GEOSGeomGetX_r(geos, crossing, &across);
        GEOSGeomGetY_r(geos, crossing, &up);
        const PNT_2D_record ours = terrainParallelPoint(a, b, c, o1, o2);
        EXPECT_NEAR(ours.x, up, 1e-6);
        EXPECT_NEAR(ours.y, across, 1e-6);
        for (GEOSGeometry* g : {crossing, second, first})
            GEOSGeom_destroy_r(geos, g);
    }
    GEOS_finish_r(geos);
}

TEST(CoordinateCalcGeometry, TheMidPointTakesTheMeanHeight) {
    const PNT_3D_record mid = terrainMidPoint(CalcPoint(-20, 30, 5), CalcPoint(40, -10, 8));
    EXPECT_NEAR(mid.x, 10, 1e-12);
    EXPECT_NEAR(mid.y, 10, 1e-12);
    EXPECT_DOUBLE_EQ(mid.z, 6.5);
}

TEST(CoordinateCalcGeometry, TwoLinesCrossWhereWorkedByHandAndParallelOnesGiveTheOrigin) {
    const SURVCOORD p1 = CalcPoint(-10, -20, 10), p2 = CalcPoint(30, 60, 30);  // y = 2x
    const SURVCOORD p3 = CalcPoint(50, -30), p4 = CalcPoint(-10, 30);          // x + y = 20
    const PNT_2D_record crossing = terrainLineCrossing(p1, p2, p3, p4);
    EXPECT_NEAR(crossing.x, 20.0 / 3, 1e-12);
    EXPECT_NEAR(crossing.y, 40.0 / 3, 1e-12);
    // 5/12 of the way from p1 to p2; from p2 back it is 7/12 of the way.
    EXPECT_NEAR(terrainHeightAlong(p1, p2, crossing), 10 + 20 * 5.0 / 12, 1e-12);
    // Both ends must give the same height, about 18.33, whichever one it is measured from.
    EXPECT_NEAR(terrainHeightAlong(p2, p1, crossing), 30 - 20 * 7.0 / 12, 1e-12);

    // The lines y = 2x and y = 2x + 5 never meet; the answer is then the origin, checked as exact
    // zeros.
    const PNT_2D_record parallel = terrainLineCrossing(p1, p2, CalcPoint(0, 5), CalcPoint(10, 25));
    EXPECT_EQ(parallel.x, 0);
    EXPECT_EQ(parallel.y, 0);
}

// GEOS's crossing of the two segments, which cross.
PNT_2D_record CalcGeosCrossing(GEOSContextHandle_t geos, const SURVCOORD& p1, const SURVCOORD& p2,
                               const SURVCOORD& p3, const SURVCOORD& p4) {
    const auto line = [geos](const SURVCOORD& s, const SURVCOORD& e) {
        GEOSCoordSequence* sequence = GEOSCoordSeq_create_r(geos, 2, 2);
        // x goes in first here, unlike in CalcGeosOffsetLine: swapping the axes exchanges left and
        // right but does not move a crossing.
        GEOSCoordSeq_setXY_r(geos, sequence, 0, s.x, s.y);
        GEOSCoordSeq_setXY_r(geos, sequence, 1, e.x, e.y);
        return GEOSGeom_createLineString_r(geos, sequence);
    };
    GEOSGeometry* first = line(p1, p2);
    GEOSGeometry* second = line(p3, p4);
    GEOSGeometry* crossing = GEOSIntersection_r(geos, first, second);
    PNT_2D_record point{};
    GEOSGeomGetX_r(geos, crossing, &point.x);
    GEOSGeomGetY_r(geos, crossing, &point.y);
    GEOSGeom_destroy_r(geos, crossing);
    GEOSGeom_destroy_r(geos, second);
    GEOSGeom_destroy_r(geos, first);
    return point;
}

TEST(CoordinateCalcGeometry, TwoLinesCrossWhereGeosFindsTheirSegmentsCross) {
    GEOSContextHandle_t geos = GEOS_init_r();
    std::mt19937 random(65);
    std::uniform_real_distribution<double> centre(-5e5, 5e5), arm(1, 500), turn(0, 2 * std::numbers::pi);
    for (int i = 0; i < 200; ++i) {
        // Two segments through a common point, so that they cross, each end at
        // its own distance; far from the origin in every quadrant.
        const double cx = centre(random), cy = centre(random);
        // The second line is turned by 0.2 to about 3.03 radians from the first, which keeps it at
        // least 0.11 from parallel, where the crossing would be poorly fixed.
        const double t1 = turn(random), t2 = t1 + 0.2 + turn(random) * 0.45;
        const auto end = [&](double t, double d) {
            return CalcPoint(cx + d * std::cos(t), cy + d * std::sin(t));
        };
        const SURVCOORD p1 = end(t1, arm(random)), p2 = end(t1 + std::numbers::pi, arm(random));
        const SURVCOORD p3 = end(t2, arm(random)), p4 = end(t2 + std::numbers::pi, arm(random));
        SCOPED_TRACE(i);
        const PNT_2D_record ours = terrainLineCrossing(p1, p2, p3, p4);
        const PNT_2D_record theirs = CalcGeosCrossing(geos, p1, p2, p3, p4);
        // With coordinates up to about half a million, 1e-6 asks for agreement to about 2 parts in
        // a million million.
        EXPECT_NEAR(ours.x, theirs.x, 1e-6);
        EXPECT_NEAR(ours.y, theirs.y, 1e-6);
    }
    GEOS_finish_r(geos);
}

}  // namespace
