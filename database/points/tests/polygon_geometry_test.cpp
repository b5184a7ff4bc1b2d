#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/plane_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/survey_coord.h"

namespace {

CArray<PNT_2D_record> UnitSquare() {
    CArray<PNT_2D_record> square;
    for (PNT_2D_record p : {PNT_2D_record{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}})
        square.Add(p);
    return square;
}

struct InsideCase {
    double x, y;
    int inside;
};

class PointInSquare : public ::testing::TestWithParam<InsideCase> {};

TEST_P(PointInSquare, CountsCrossingsToTheRight) {
    CArray<PNT_2D_record> square = UnitSquare();
    EXPECT_EQ(dbfPointInPoly(PNT_2D_record{GetParam().x, GetParam().y}, square), GetParam().inside);
}

INSTANTIATE_TEST_SUITE_P(Table, PointInSquare,
                         ::testing::Values(InsideCase{0.5, 0.5, 1},
                                           InsideCase{1.0, 0.5, 1},  // edge of larger x
                                           InsideCase{0.0, 0.5, 0},  // edge of smaller x
                                           InsideCase{0.5, 0.0, 1},  // lower edge: its level belongs in
                                           InsideCase{0.5, 1.0, 0},  // upper edge: its level does not
                                           InsideCase{1.5, 0.5, 0}, InsideCase{-0.5, 0.5, 0},
                                           InsideCase{0.5, 2.0, 0}, InsideCase{0.999999, 0.999999, 1}));

TEST(PointInPolygon, AConcaveOutlineLeavesItsNotchOutside) {
    CArray<PNT_2D_record> u;
    for (PNT_2D_record p :
         {PNT_2D_record{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}, {0, 0}})
        u.Add(p);
    EXPECT_EQ(dbfPointInPoly(PNT_2D_record{1.5, 2}, u), 0);
    EXPECT_EQ(dbfPointInPoly(PNT_2D_record{0.5, 2}, u), 1);
    EXPECT_EQ(dbfPointInPoly(PNT_2D_record{2.5, 2}, u), 1);
    EXPECT_EQ(dbfPointInPoly(PNT_2D_record{1.5, 0.5}, u), 1);
}

TEST(PointInPolygon, ARecordIsTestedAtItsXAndY) {
    CArray<PNT_2D_record> square = UnitSquare();
    SURVCOORD rec{};
    rec.x = 0.25;
    rec.y = 0.75;
    EXPECT_EQ(dbfPointInPoly(rec, square), 1);
    rec.x = 1.25;
    EXPECT_EQ(dbfPointInPoly(rec, square), 0);
}

TEST(PointInPolygon, FewerThanTwoVerticesHoldNothing) {
    CArray<PNT_2D_record> none;
    EXPECT_EQ(dbfPointInPoly(PNT_2D_record{0, 0}, none), 0);
}

struct AngleCase {
    double a, b, difference;
};

class AngleSubtract : public ::testing::TestWithParam<AngleCase> {};

TEST_P(AngleSubtract, TurnsForwardFromBToA) {
    EXPECT_NEAR(dbfAngleSubtract(GetParam().a, GetParam().b), GetParam().difference, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AngleSubtract,
    ::testing::Values(AngleCase{0.1, 6.2, 0.1 + 2 * std::numbers::pi - 6.2},  // about 0.183
                      AngleCase{1.0, 0.5, 0.5},                               // same quadrant
                      AngleCase{0.5, 1.0, 2 * std::numbers::pi - 0.5},        // same quadrant, behind
                      AngleCase{3.0, 1.0, 2.0},                               // later quadrant
                      AngleCase{1.0, 3.0, 1.0 + 2 * std::numbers::pi - 3.0}, AngleCase{1.0, 1.0, 0.0},
                      AngleCase{1.0 + 2 * std::numbers::pi, 0.5, 0.5},  // reduced first
                      AngleCase{-1.0, 0.5, 2 * std::numbers::pi - 1.5}));

PNT_2D_record Cubic(const PNT_2D_record& p0, const PNT_2D_record& c1, const PNT_2D_record& c2,
                    const PNT_2D_record& p3, double u) {
    const double v = 1 - u;
    return {v * v * v * p0.x + 3 * v * v * u * c1.x + 3 * v * u * u * c2.x + u * u * u * p3.x,
            v * v * v * p0.y + 3 * v * v * u * c1.y + 3 * v * u * u * c2.y + u * u * u * p3.y};
}

TEST(BezierSmoothing, AMiddleSegmentRunsThroughItsEndsOnTheHandles) {
    PNT_2D_record pts[4] = {{0, 0}, {10, 0}, {20, 10}, {30, 10}};
    CArray<PNT_2D_record> out;
    int count = 5;
    dbfBezSmooth(2, count, 3.0, pts, out, 1.0);
    ASSERT_EQ(count, 5);
    ASSERT_EQ(out.GetSize(), 5);
    const PNT_2D_record c1 = coreBezHandle(3.0, pts[2], pts[1], pts[0], 1.0);
    const PNT_2D_record c2 = coreBezHandle(3.0, pts[1], pts[2], pts[3], 1.0);
    for (int k = 0; k < 5; ++k) {
        const PNT_2D_record expected = Cubic(pts[1], c1, c2, pts[2], k / 4.0);
        EXPECT_NEAR(out[k].x, expected.x, 1e-9) << k;
        EXPECT_NEAR(out[k].y, expected.y, 1e-9) << k;
    }
    EXPECT_EQ(out[0].x, 10);
    EXPECT_NEAR(out[4].x, 20, 1e-12);
    EXPECT_NEAR(out[4].y, 10, 1e-12);
}

TEST(BezierSmoothing, TheEndSegmentsPullTowardsTheirOuterVertices) {
    PNT_2D_record pts[4] = {{0, 0}, {10, 0}, {20, 10}, {30, 10}};
    CArray<PNT_2D_record> out;
    int count = 3;
    dbfBezSmooth(1, count, 4.0, pts, out, 1.0);
    const PNT_2D_record firstC1{0 + (10 - 0) / 4.0, 0};
    const PNT_2D_record firstC2 = coreBezHandle(4.0, pts[0], pts[1], pts[2], 1.0);
    const PNT_2D_record middle = Cubic(pts[0], firstC1, firstC2, pts[1], 0.5);
    EXPECT_NEAR(out[1].x, middle.x, 1e-9);
    EXPECT_NEAR(out[1].y, middle.y, 1e-9);
    dbfBezSmooth(3, count, 4.0, pts, out, 1.0);
    const PNT_2D_record lastC1 = coreBezHandle(4.0, pts[3], pts[2], pts[1], 1.0);
    const PNT_2D_record lastC2{30 + (20 - 30) / 4.0, 10};
    const PNT_2D_record last = Cubic(pts[2], lastC1, lastC2, pts[3], 0.5);
    EXPECT_NEAR(out[1].x, last.x, 1e-9);
    EXPECT_NEAR(out[1].y, last.y, 1e-9);
    EXPECT_NEAR(out[2].x, 30, 1e-12);
}

TEST(BezierSmoothing, AShortSegmentStaysStraight) {
    PNT_2D_record pts[4] = {{0, 0}, {0.5, 0}, {1, 0.5}, {5, 5}};
    for (int segment = 1; segment <= 2; ++segment) {
        CArray<PNT_2D_record> out;
        int count = 8;
        dbfBezSmooth(segment, count, 3.0, pts, out, 1.0);
        EXPECT_EQ(count, 2) << segment;
        ASSERT_EQ(out.GetSize(), 2) << segment;
        EXPECT_EQ(out[0].x, pts[segment - 1].x);
        EXPECT_EQ(out[1].y, pts[segment].y);
    }
}

}  // namespace
