// The crossfall profile of a list of control points: the TRH rotation's
// moved breaks, the rounding limits and the parabolic rounding, against
// the crossfalls edge_crossfall_reference.py works out from the road's
// geometry (knots and fitted quadratics, not breaks).

#include <gtest/gtest.h>

#include <vector>

#include "edges/edge_breaks.h"

namespace {

// Kind 1 marks a crossfall point. A left value above zero with a right value below it makes a
// crown, as 2 and -2, while equal values such as -6 and -6 make a one-way slope. The rounding is
// given as half its length.
EdgePointData CrossfallPoint(double chainage, double left, double right, double halfRounding) {
    EdgePointData p;
    p.kind = 1;
    p.chainage = chainage;
    p.leftCrossfall = left;
    p.rightCrossfall = right;
    p.halfRounding = halfRounding;
    return p;
}

// The point whose break on the side is the last before x, as the level
// run's walk finds it.
int BreakBefore(const std::vector<CrossfallBreak>& breaks, double x, int side) {
    // The index counts from 1 and starts there, so an x at or before the first break still gets a
    // valid point. The comparison is strict, which leaves an x exactly on a break with the point
    // before it: with breaks at 0, 100 and 200, x = 100 gives 1.
    int s = 1;
    for (int i = 1; i <= static_cast<int>(breaks.size()); ++i)
        if ((side ? breaks[i - 1].rightChainage : breaks[i - 1].leftChainage) < x)
            s = i;
    return s;
}

// One place x on a profile, with the crossfalls expected there on the left and right; trh goes
// straight to the preparation of the breaks.
struct ProfileCase {
    const char* name;
    std::vector<EdgePointData> points;
    int trh;
    double x, left, right;
};

}  // namespace

TEST(EdgeBreaks, CrossfallsFollowTheRoadsGeometryOnBothSidesInBothDirections) {
    // The left turns from 2 to -6 over 80 m, 0.1 a metre, and meets the right side's -2 at 40.
    // From there both turn together, so at 60 each is -4.
    const std::vector<EdgePointData> crownToOneWay = {CrossfallPoint(0, 2, -2, 0), CrossfallPoint(80, -6, -6, 0)};
    // The crown point is not the last: the last point's break never moves.
    const std::vector<EdgePointData> oneWayToCrown = {CrossfallPoint(0, -6, -6, 0), CrossfallPoint(80, 2, -2, 0),
                                                      CrossfallPoint(160, 2, -2, 0)};
    // The same turning left: the right side is the outer one, the left holds.
    const std::vector<EdgePointData> crownToOneWayLeft = {CrossfallPoint(0, 2, -2, 0), CrossfallPoint(80, 6, 6, 0)};
    // The left falls from 6 at the outer side's rate of 0.1 a metre, reaches 2 at 40 and stays
    // there, while the right goes on to -2. At 60 that leaves 2 and 0.
    const std::vector<EdgePointData> oneWayToCrownLeft = {CrossfallPoint(0, 6, 6, 0), CrossfallPoint(80, 2, -2, 0),
                                                          CrossfallPoint(160, 2, -2, 0)};
    // The left is level up to 100 and then rises 0.1 a metre. Rounded from 90 to 110 it follows
    // 0.1 * (x - 90)^2 / 40: 0.0625 at 95, 0.25 at 100, and 1 at 110, where it meets the straight
    // line again. The right has half the slope and the opposite sign.
    const std::vector<EdgePointData> rounded = {CrossfallPoint(0, 0, 0, 10), CrossfallPoint(100, 0, 0, 10),
                                                CrossfallPoint(200, 10, -5, 0)};
    const ProfileCase cases[] = {
        // The right side, inner, holds -2 until the left has turned to it.
        {"crown to one way", crownToOneWay, 1, 10, 1, -2},
        {"crown to one way", crownToOneWay, 1, 40, -2, -2},
        {"crown to one way", crownToOneWay, 1, 60, -4, -4},
        {"crown to one way", crownToOneWay, 1, 79, -5.9, -5.9},
        {"one way to crown", oneWayToCrown, 1, 20, -4, -4},
        {"one way to crown", oneWayToCrown, 1, 40, -2, -2},
        {"one way to crown", oneWayToCrown, 1, 60, 0, -2},
        {"crown to one way, turning left", crownToOneWayLeft, 1, 10, 2, -1},
        {"crown to one way, turning left", crownToOneWayLeft, 1, 40, 2, 2},
        {"crown to one way, turning left", crownToOneWayLeft, 1, 60, 4, 4},
        {"crown to one way, turning left", crownToOneWayLeft, 1, 79, 5.9, 5.9},
        {"one way to crown, turning left", oneWayToCrownLeft, 1, 20, 4, 4},
        {"one way to crown, turning left", oneWayToCrownLeft, 1, 40, 2, 2},
        {"one way to crown, turning left", oneWayToCrownLeft, 1, 60, 2, 0},
        {"crown to one way, no TRH", crownToOneWay, 0, 10, 1, -2.5},
        {"crown to one way, no TRH", crownToOneWay, 0, 40, -2, -4},
        {"crown to one way, no TRH", crownToOneWay, 0, 60, -4, -5},
        {"rounded, zone start", rounded, 0, 90, 0, 0},
        {"rounded, before the break", rounded, 0, 95, 0.0625, -0.03125},
        {"rounded, at the break", rounded, 0, 100, 0.25, -0.125},
        {"rounded, after the break", rounded, 0, 105, 0.5625, -0.28125},
        {"rounded, zone end", rounded, 0, 110, 1, -0.5},
        {"rounded, beyond the zone", rounded, 0, 150, 5, -2.5},
    };
    for (const ProfileCase& c : cases) {
        const int count = static_cast<int>(c.points.size());
        std::vector<CrossfallBreak> breaks(c.points.size());
        // The breaks array must already hold one entry for each point, since only a bare pointer
        // is passed. The preparation has to come before the profile is evaluated.
        edgePrepareBreaks(c.points.data(), count, breaks.data(), c.trh, nullptr);
        EdgeProfile profile;
        // The profile only points at the case's list and the local breaks, so both must outlive
        // the call below.
        profile.points = c.points.data();
        profile.count = count;
        profile.breaks = breaks.data();
        double left = 0, right = 0;
        // Each side needs an index of its own, because the rotation can move one side's break and
        // not the other's. For one way to crown at x = 60 the left breaks 0, 80, 160 give 1, while
        // the right breaks 0, 40, 160 give 2.
        edgeCrossfallAt(profile, c.x, BreakBefore(breaks, c.x, 0), BreakBefore(breaks, c.x, 1), left, right);
        EXPECT_NEAR(left, c.left, 1e-9) << c.name << " at " << c.x;
        EXPECT_NEAR(right, c.right, 1e-9) << c.name << " at " << c.x;
    }
}

TEST(EdgeBreaks, TheRotationMovesOnlyTheInnerSidesBreakOfTheCrownPoint) {
    const std::vector<EdgePointData> crownToOneWay = {CrossfallPoint(0, 2, -2, 0), CrossfallPoint(80, -6, -6, 0)};
    std::vector<CrossfallBreak> breaks(2);
    edgePrepareBreaks(crownToOneWay.data(), 2, breaks.data(), 1, nullptr);
    EXPECT_DOUBLE_EQ(breaks[0].leftChainage, 0);
    // The left passes the right side's -2 after 4 of the 8 it turns, so the inner break moves to
    // 80 * 4 / 8 = 40.
    EXPECT_DOUBLE_EQ(breaks[0].rightChainage, 40);
    // The last point's break stays however the pair turns.
    const std::vector<EdgePointData> oneWayToCrown = {CrossfallPoint(0, -6, -6, 0), CrossfallPoint(80, 2, -2, 0)};
    edgePrepareBreaks(oneWayToCrown.data(), 2, breaks.data(), 1, nullptr);
    EXPECT_DOUBLE_EQ(breaks[1].rightChainage, 80);
    const std::vector<EdgePointData> three = {CrossfallPoint(0, -6, -6, 0), CrossfallPoint(80, 2, -2, 0),
                                              CrossfallPoint(160, 2, -2, 0)};
    // The first two entries still hold the values of the pair before, so the checks below also
    // need the preparation to write them anew.
    breaks.resize(3);
    edgePrepareBreaks(three.data(), 3, breaks.data(), 1, nullptr);
    // With a third point behind it the crown point may move: its right break comes back from 80 to
    // 40, while the outer, left one keeps the point's chainage.
    EXPECT_DOUBLE_EQ(breaks[1].rightChainage, 40);
    EXPECT_DOUBLE_EQ(breaks[1].leftChainage, 80);
}

TEST(EdgeBreaks, ARoundingReachesNoMoreThanHalfwayToTheCrossfallPointsEitherSide) {
    const struct {
        const char* name;
        std::vector<EdgePointData> points;
        // The half roundings expected, one for each point. A middle point is cut to half its
        // nearer gap: 15 becomes 10 / 2 = 5, and 20 with gaps of 30 and 60 becomes 15. The first
        // and last points keep their 15 even with a neighbour only 10 m away.
        std::vector<double> halves;
    } cases[] = {
        {"three 10 m apart",
         {CrossfallPoint(0, 2, -2, 15), CrossfallPoint(10, 3, -3, 15), CrossfallPoint(20, 2, -2, 15)},
         {15, 5, 15}},
        // The nearer neighbour counts, on whichever side it lies.
        {"uneven spacing",
         {CrossfallPoint(0, 2, -2, 15), CrossfallPoint(10, 3, -3, 15), CrossfallPoint(40, 4, -4, 20),
          CrossfallPoint(100, 2, -2, 15)},
         {15, 5, 15, 15}},
    };
    for (const auto& c : cases) {
        std::vector<CrossfallBreak> breaks(c.points.size());
        edgePrepareBreaks(c.points.data(), static_cast<int>(c.points.size()), breaks.data(), 0, nullptr);
        for (std::size_t i = 0; i < c.halves.size(); ++i) {
            // Without the rotation both sides share one limit, so each is checked against the same
            // value.
            EXPECT_DOUBLE_EQ(breaks[i].leftHalfRound, c.halves[i]) << c.name << " point " << i + 1;
            EXPECT_DOUBLE_EQ(breaks[i].rightHalfRound, c.halves[i]) << c.name << " point " << i + 1;
        }
    }
}
