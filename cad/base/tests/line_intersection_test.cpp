// Lines in normal form met, and the circle through three points.
#include <gtest/gtest.h>

#include "cad/base/line_intersection.h"

namespace {

TEST(ArcCentreFrom3Points, GivesTheCentreAndWhetherTheSweepFromFirstToSecondPassesAHalfCircle) {
    struct Case {
        double p1[2], p2[2], p3[2];
        double cx, cy;
        std::int16_t sense;
    };
    const Case cases[] = {
        {{0, 0}, {1, 1}, {2, 0}, 1, 0, 1},          // 180 to 90 counter-clockwise: 270
        {{2, 0}, {1, 1}, {0, 0}, 1, 0, 0},          // 0 to 90: 90
        {{0, 5}, {5, 0}, {0, -5}, 0, 0, 1},         // 90 to 0: 270
        {{0, -5}, {5, 0}, {0, 5}, 0, 0, 0},         // 270 to 0 (360): 90
        {{10, 10}, {10, 14}, {14, 10}, 12, 12, 1},  // 225 to 135: 270
    };
    for (const Case& c : cases) {
        double centre[2] = {};
        std::int16_t sense = -1;
        ASSERT_EQ(cadArcCentreFrom3Points(c.p1, c.p2, c.p3, centre, sense), 0);
        EXPECT_NEAR(centre[0], c.cx, 1e-9);
        EXPECT_NEAR(centre[1], c.cy, 1e-9);
        EXPECT_EQ(sense, c.sense) << c.p1[0] << "," << c.p1[1];
    }
}

TEST(ArcCentreFrom3Points, PointsOnOneLineOrRepeatedHaveNoCentreAndLeaveTheOutputs) {
    const double line[3][2] = {{0, 0}, {1, 1}, {3, 3}};
    const double twice[3][2] = {{0, 0}, {0, 0}, {2, 0}};
    for (const auto* p : {line, twice}) {
        double centre[2] = {7, 8};
        std::int16_t sense = 5;
        EXPECT_EQ(cadArcCentreFrom3Points(p[0], p[1], p[2], centre, sense), -1);
        EXPECT_EQ(centre[0], 7);
        EXPECT_EQ(centre[1], 8);
        EXPECT_EQ(sense, 5);
    }
}

TEST(IntersectLines, MeetingLinesGiveTheirPointParallelOnesNoPoint) {
    double x = 0, y = 0;
    // x = 2 and y = 3
    EXPECT_EQ(cadIntersectLines(1, 0, 2, 0, 1, 3, x, y), 1);
    EXPECT_DOUBLE_EQ(x, 2);
    EXPECT_DOUBLE_EQ(y, 3);
    EXPECT_EQ(cadIntersectLines(0, 1, 0, 0, 1, 5, x, y), 0);
    EXPECT_EQ(x, kNoPoint);
    EXPECT_EQ(y, kNoPoint);
    // Nearly parallel lines meeting beyond the edge of the world.
    EXPECT_EQ(cadIntersectLines(0, 1, 0, 1e-5, 1, 1e100, x, y), 0);
    EXPECT_EQ(x, kNoPoint);
}

TEST(PerpendicularBisector, IsTheSameLineWhicheverWayThePointsComeAndHalvesThem) {
    double a1, b1, c1, a2, b2, c2;
    cadPerpendicularBisector(0, 0, 4, 2, a1, b1, c1);
    cadPerpendicularBisector(4, 2, 0, 0, a2, b2, c2);
    EXPECT_DOUBLE_EQ(a1, a2);
    EXPECT_DOUBLE_EQ(b1, b2);
    EXPECT_DOUBLE_EQ(c1, c2);
    EXPECT_NEAR(a1 * 2 + b1 * 1, c1, 1e-12);  // the midpoint lies on it
    EXPECT_NEAR(a1 * a1 + b1 * b1, 1, 1e-12);
    EXPECT_GE(b1, 0);
}

}  // namespace
