#include "database/points/site_geometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

CArray<PNT_2D_record> Polygon(std::vector<PNT_2D_record> points) {
    CArray<PNT_2D_record> poly;
    for (const PNT_2D_record& p : points)
        poly.Add(p);
    return poly;
}

TEST(PolyArea, TheSenseOfTravelGivesTheSign) {
    int sign = 0;
    EXPECT_DOUBLE_EQ(dbfPolyArea(Polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}), sign), 1.0);
    EXPECT_EQ(sign, -1);
    EXPECT_DOUBLE_EQ(dbfPolyArea(Polygon({{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}), sign), 1.0);
    EXPECT_EQ(sign, 1);
    EXPECT_DOUBLE_EQ(dbfPolyArea(Polygon({{0, 0}, {4, 0}}), sign), 0.0);
    EXPECT_EQ(sign, 0);
}

TEST(DistToLine, GivesTheFootThePlaceAlongAndTheSide) {
    PNT_2D_record foot{};
    double side = 0, t = 0;
    EXPECT_DOUBLE_EQ(dbfDistToLine({0, 0}, {10, 0}, {5, 3}, foot, side, t), 3.0);
    EXPECT_DOUBLE_EQ(foot.x, 5.0);
    EXPECT_DOUBLE_EQ(foot.y, 0.0);
    EXPECT_DOUBLE_EQ(t, 0.5);
    EXPECT_DOUBLE_EQ(side, -0.3);
    dbfDistToLine({0, 0}, {10, 0}, {15, -2}, foot, side, t);
    EXPECT_DOUBLE_EQ(t, 1.5);
    EXPECT_DOUBLE_EQ(side, 0.2);
}

TEST(DistToLine, ASegmentOfOnePointMeasuresToThatPoint) {
    PNT_2D_record foot{9, 9};
    double side = 7, t = 7;
    EXPECT_DOUBLE_EQ(dbfDistToLine({1, 1}, {1, 1}, {4, 5}, foot, side, t), 5.0);
    EXPECT_DOUBLE_EQ(foot.x, 1.0);
    EXPECT_EQ(side, 0.0);
    EXPECT_EQ(t, 0.0);
}

TEST(InterpolateEle, IsLinearAndTakesTheStartOverNoLength) {
    EXPECT_DOUBLE_EQ(dbfInterpolateEle(10, 20, 100, 25), 12.5);
    EXPECT_DOUBLE_EQ(dbfInterpolateEle(10, 20, 0, 25), 10.0);
}

}  // namespace
