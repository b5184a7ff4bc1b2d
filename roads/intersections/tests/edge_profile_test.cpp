#include <gtest/gtest.h>

#include <vector>

#include "intersections/edge_profile.h"
#include "intersections/road_intersection.h"

namespace {

// The profile as a designer draws it: three tangents through two vertical
// intersection points at one and two thirds of the edge, and a symmetric
// parabola a third of the edge long about each point.
double DrawnLevel(double length, double z1, double z2, double g1, double g2, double d) {
    const double third = length / 3.0;
    const double vi1 = z1 + third * g1 / 100.0;
    const double vi2 = z2 - third * g2 / 100.0;
    const double gm = (vi2 - vi1) / third * 100.0;
    // The parabola from its start half its length before the point.
    const auto curve = [third](double viChainage, double viLevel, double before, double after, double at) {
        const double start = viChainage - third / 2.0;
        const double startLevel = viLevel - third / 2.0 * before / 100.0;
        const double x = at - start;
        return startLevel + before / 100.0 * x + (after - before) / 100.0 / (2.0 * third) * x * x;
    };
    if (d <= third / 2.0)
        return z1 + d * g1 / 100.0;
    if (d >= length - third / 2.0)
        return z2 - (length - d) * g2 / 100.0;
    if (d <= 1.5 * third)
        return curve(third, vi1, g1, gm, d);
    return curve(2.0 * third, vi2, gm, g2, d);
}

// Both grades either way, a level rise and fall: the level along the edge
// is the drawn profile's, beyond the edge's end 0.
TEST(EdgeProfile, TheLevelFollowsTheDrawnTangentsAndVerticalCurves) {
    struct Case {
        double length, z1, z2, g1, g2;
    };
    const std::vector<Case> cases = {
        {60.0, 49.92, 47.875, -2.5, -1.5},
        {48.3, 12.0, 13.5, 3.0, -4.0},
        {91.0, 100.0, 99.0, -1.0, 2.0},
    };
    for (const Case& k : cases) {
        const EDGEPROFILE profile = EdgeProfile(k.length, k.z1, k.z2, k.g1, k.g2);
        for (int i = 0; i <= 60; ++i) {
            const double d = k.length * i / 60.0;
            EXPECT_NEAR(CRoadIntersection::EdgeLevel(d, profile),
                        DrawnLevel(k.length, k.z1, k.z2, k.g1, k.g2, d), 1e-9)
                << "at " << d << " of " << k.length;
        }
        EXPECT_NEAR(CRoadIntersection::EdgeLevel(0.0, profile), k.z1, 1e-12);
        EXPECT_NEAR(CRoadIntersection::EdgeLevel(k.length, profile), k.z2, 1e-9);
        EXPECT_EQ(CRoadIntersection::EdgeLevel(k.length + 0.01, profile), 0.0);
    }
}

TEST(EdgeProfile, AProfileHoldsItsSixthAndVerticalIntersectionLevels) {
    const EDGEPROFILE p = EdgeProfile(-60.0, 10.0, 11.0, 2.0, 1.0);
    EXPECT_DOUBLE_EQ(p.sixth, 10.0);
    EXPECT_DOUBLE_EQ(p.third, 20.0);
    EXPECT_DOUBLE_EQ(p.firstViLevel, 10.4);
    EXPECT_DOUBLE_EQ(p.secondViLevel, 10.8);
    EXPECT_DOUBLE_EQ(p.middleGrade, 2.0);
}

// An edge that was not fitted has a zero profile: level 0 everywhere.
TEST(EdgeProfile, AZeroProfileGivesLevelZero) {
    const EDGEPROFILE none{};
    for (const double d : {0.0, 5.0, 100.0})
        EXPECT_EQ(CRoadIntersection::EdgeLevel(d, none), 0.0);
}

}  // namespace
