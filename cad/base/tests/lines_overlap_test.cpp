/*
 * Exercises cadLineEquation, which turns two points into a normal (nx, ny) and an offset c, and
 * cadLinesOverlap, which answers 1 or 0 for two segments. The first tests pin down the triple: its
 * sign, its values and its independence from the points chosen on the line. The later ones check
 * overlap verdicts in both segment orders, then the steep slopes where the normal changes sign.
 * The functions are called directly with plain coordinates, so the tests share no state.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "cad/base/line_equation.h"

namespace {

// A sloping line keeps the second component positive; on an upright line that component is 0, so
// the first is made positive instead. Reversing the points therefore leaves the triple unchanged.
// The offset is nx * x + ny * y for a point of the line: (0, -3)-(4, 0) has the normal (-0.6,
// 0.8), and 0.8 * -3 gives -2.4. A single point is treated as a flat line through it, so (3, 7)
// gives the offset 7.
TEST(LineEquation, UnitNormalSignedOneWayForEachLine) {
    struct Case {
        double x1, y1, x2, y2;
        double nx, ny, c;
        const char* what;
    };
    const double h = std::sqrt(0.5);
    const Case cases[] = {
        {0, 0, 10, 0, 0, 1, 0, "along the first axis"},
        {10, 0, 0, 0, 0, 1, 0, "along the first axis, reversed"},
        {0, 0, 0, 10, 1, 0, 0, "along the second axis: the first component made positive"},
        {0, 10, 0, 0, 1, 0, 0, "along the second axis, reversed"},
        {0, 5, 5, 0, h, h, 5 * h, "falling diagonal"},
        {5, 0, 0, 5, h, h, 5 * h, "falling diagonal, reversed"},
        {0, -3, 4, 0, -0.6, 0.8, -2.4, "rising line below the origin"},
        {3, 7, 3, 7, 0, 1, 7, "one point"},
    };
    for (const Case& c : cases) {
        // No expected value is 9, so an output that the call leaves unwritten fails the
        // comparison.
        double nx = 9, ny = 9, offset = 9;
        cadLineEquation(c.x1, c.y1, c.x2, c.y2, nx, ny, offset);
        EXPECT_NEAR(nx, c.nx, 1e-12) << c.what;
        EXPECT_NEAR(ny, c.ny, 1e-12) << c.what;
        EXPECT_NEAR(offset, c.c, 1e-9) << c.what;
    }
}

TEST(LineEquation, AnyTwoPointsOfALineGiveTheSameTriple) {
    // Points at t along each line, taken in pairs both ways round.
    const double lines[][4] = {{0, 0, 1000, 250}, {100, 100, 100.5, 5000}, {-20, 40, 3000, -3000}};
    // Parameters 0 and 1 are the given points, and values outside that range lie beyond them: on
    // the first line -2 gives (-2000, -500) and 0.5 gives (500, 125). The pairs {1, 0} and {3, -1}
    // run backwards, so the direction is covered too.
    const double ts[][2] = {{0, 1}, {1, 0}, {-2, 0.5}, {3, -1}};
    for (const auto& l : lines) {
        double nx0, ny0, c0;
        cadLineEquation(l[0], l[1], l[2], l[3], nx0, ny0, c0);
        for (const auto& t : ts) {
            double nx, ny, c;
            cadLineEquation(l[0] + t[0] * (l[2] - l[0]), l[1] + t[0] * (l[3] - l[1]),
                            l[0] + t[1] * (l[2] - l[0]), l[1] + t[1] * (l[3] - l[1]), nx, ny, c);
            EXPECT_NEAR(nx, nx0, 1e-12);
            EXPECT_NEAR(ny, ny0, 1e-12);
            EXPECT_NEAR(c, c0, 1e-9);
        }
    }
}

// Internal units: the segments must lie within 100 of one line and overlap by
// at least 100.
TEST(LinesOverlap, SegmentsOnOneLineThatOverlapByTheTolerance) {
    struct Case {
        // Two end points of the first segment, then two of the second, as x, y pairs.
        double s[8];
        int expected;
        const char* what;
    };
    // The pairs 850 and 950 bracket the length rule: 850 to 1000 shares 150 and passes, 950 to
    // 1000 shares 50 and fails. The offsets 50 and 150 bracket the distance rule in the same way.
    const Case cases[] = {
        {{0, 0, 1000, 0, 500, 0, 1500, 0}, 1, "overlapping halves"},
        {{0, 0, 1000, 0, 1500, 0, 500, 0}, 1, "the second the other way round"},
        {{1000, 0, 0, 0, 1500, 0, 500, 0}, 1, "both the other way round"},
        {{0, 0, 3000, 0, 1000, 0, 2000, 0}, 1, "one inside the other"},
        {{0, 0, 1000, 0, 1000, 0, 2000, 0}, 0, "sharing only an end point"},
        {{0, 0, 1000, 0, 850, 0, 2000, 0}, 1, "overlapping by 150"},
        {{0, 0, 1000, 0, 950, 0, 2000, 0}, 0, "overlapping by 50"},
        {{0, 0, 1000, 0, 2000, 0, 3000, 0}, 0, "one line, apart"},
        {{0, 0, 1000, 0, 500, 50, 1500, 50}, 1, "parallel, 50 apart"},
        {{0, 0, 1000, 0, 500, 150, 1500, 150}, 0, "parallel, 150 apart"},
        {{0, 0, 1000, 0, 500, -500, 500, 500}, 0, "crossing"},
        {{0, 0, 10000, 0, 0, 0, 10000, 200}, 0, "a hundredth and more apart in direction"},
        {{0, 0, 0, 1000, 0, 500, 0, 1500}, 1, "upright, overlapping: measured along the second axis"},
        {{0, 0, 0, 1000, 0, 2000, 0, 3000}, 0, "upright, apart"},
        {{0, 0, 1000, 1000, 2000, 2000, 500, 500}, 1, "diagonal, overlapping"},
        {{0, 0, 1000, 1000, 1000, 1000, 2000, 2000}, 0, "diagonal, sharing an end point"},
    };
    for (const Case& c : cases) {
        const double* s = c.s;
        EXPECT_EQ(cadLinesOverlap(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]), c.expected) << c.what;
        // Overlap is symmetric, so exchanging the segments must not change the answer, even where
        // one lies inside the other.
        EXPECT_EQ(cadLinesOverlap(s[4], s[5], s[6], s[7], s[0], s[1], s[2], s[3]), c.expected)
            << c.what << ", segments swapped";
    }
}

// The normal's sign rule switches at a slope of about a thousandth off the
// upright, so two nearly upright segments either side of it get opposite
// normals; they still lie on one another, as the same pair turned away from
// the upright does.
TEST(LinesOverlap, NearlyUprightSegmentsEitherSideOfTheSignSwitchStillOverlap) {
    // The slopes off the upright are 0.0011 and 0.0009, one on either side of the switch.
    // Comparing normals or offsets without allowing for opposite signs would reject this pair.
    EXPECT_EQ(cadLinesOverlap(0, 0, 1.1, 1000, 0, 0, 0.9, 1000), 1);
    EXPECT_EQ(cadLinesOverlap(0, 0, 1000, 1.1, 0, 0, 1000, 0.9), 1);
    EXPECT_EQ(cadLinesOverlap(5, -500, 7.2, 1500, 5, 0, 5.9, 1000), 1);
    EXPECT_EQ(cadLinesOverlap(0, 0, 0, 1000, 0, 500, 1.1, 1500), 1);
    // Here the slopes are 0.1 to either side, so accepting opposite normals must not let segments
    // through whose directions really differ.
    EXPECT_EQ(cadLinesOverlap(0, 0, 100, 1000, 0, 0, -100, 1000), 0) << "mirror slopes about the upright";
    EXPECT_EQ(cadLinesOverlap(0, 0, 1.1, 1000, 300, 0, 300.9, 1000), 0) << "nearly upright, 300 apart";
}

}  // namespace
