/*
 * Holds the plane line and segment routines to hand-worked tables: distances with their feet, line
 * equations, box and on-segment tests, and the code for how one segment lies against another. Most
 * tests loop over a local array of cases and stream the point or a description into the message,
 * so a failing row can be found. Offsets around 1e-12 probe both sides of the tolerances, so a
 * changed tolerance shows up as a row with the other answer. Outputs are filled with odd values
 * before some calls, which tells an unwritten result from a computed one.
 */
#include "core/geometry_lines.h"

#include <gtest/gtest.h>

#include <cmath>

#include "line_segment.h"

namespace {

TEST(Distances, PointToSegmentTakesTheNearestPointOfTheSegment) {
    const struct {
        PNT_2D_record point, start, end;
        double distance;
        // Nearest point of the segment itself, held to an end when the perpendicular falls
        // outside: (13, 4) against (0, 0)-(10, 0) gives (10, 0), and the offsets 3 and 4 give the
        // distance 5.
        PNT_2D_record foot;
    } cases[] = {
        {{5, 3}, {0, 0}, {10, 0}, 3, {5, 0}},
        {{13, 4}, {0, 0}, {10, 0}, 5, {10, 0}},            // beyond the end
        {{-3, -4}, {0, 0}, {10, 0}, 5, {0, 0}},            // before the start
        {{5, 5}, {5, 0}, {5, 5}, 0, {5, 5}},               // on the end
        {{3, 3}, {2, 2}, {2, 2}, std::sqrt(2.0), {2, 2}},  // no length
        // A vertical segment whose interpolated foot rounds off its x.
        {{5, 0.3}, {0.1, 0}, {0.1, 1}, 4.9, {0.1, 0.3}},
    };
    for (const auto& c : cases) {
        // No row expects -99, so a call that leaves the foot unwritten fails below.
        PNT_2D_record foot{-99, -99};
        EXPECT_NEAR(tg_distpntline(&c.point, &foot, &c.start, &c.end), c.distance, 1e-12) << c.point.x;
        EXPECT_NEAR(foot.x, c.foot.x, 1e-12);
        EXPECT_NEAR(foot.y, c.foot.y, 1e-12);
    }
}

TEST(Distances, PlanSpaceAndMidpoint) {
    const PNT_2D_record a{1, 1}, b{4, 5};
    EXPECT_EQ(tg_distance(&a, &b), 5);
    EXPECT_EQ(tg_distancespace({0, 0, 0}, {2, 3, 6}), 7);
    // The true distance is about 1.4e-13, yet exactly 0 is expected: differences within the
    // tolerance count as none.
    EXPECT_EQ(tg_distancespace({0, 0, 0}, {1e-13, 0, -1e-13}), 0);
    PNT_2D_record mid{};
    tg_midpoint(&a, &b, &mid);
    EXPECT_EQ(mid.x, 2.5);
    EXPECT_EQ(mid.y, 3);
}

TEST(LineEquations, HoldOnBothPointsAndRefuseCoincidentOnes) {
    const PNT_2D_record p1{2, -1}, p2{7, 3};
    implineeq_record ile{9, 9, 9};
    ASSERT_EQ(tg_lineeq_ile(&p1, &p2, &ile), 0);
    // The direction is (5, 4), so a = -4, b = 5 and c = 13: -8 - 5 + 13 = 0 and -28 + 15 + 13 = 0.
    // Whole numbers this small are exact in a double, hence EXPECT_EQ.
    EXPECT_EQ(ile.a * p1.x + ile.b * p1.y + ile.c, 0);
    EXPECT_EQ(ile.a * p2.x + ile.b * p2.y + ile.c, 0);
    EXPECT_EQ(ile.a, -4);  // the normal turned back from the direction
    EXPECT_EQ(ile.b, 5);
    PM_LINE_2D_record ple{};
    ASSERT_EQ(tg_lineeq_ple(&p1, &p2, &ple), 0);
    // The direction holds the full difference of the points, so parameter 1 lands on p2. This has
    // to be checked before tg_normal_ple, which scales dx and dy in place to length 1.
    EXPECT_EQ(ple.x0 + ple.dx, p2.x);
    EXPECT_EQ(ple.y0 + ple.dy, p2.y);
    ASSERT_EQ(tg_normal_ple(&ple), 0);
    EXPECT_NEAR(std::hypot(ple.dx, ple.dy), 1, 1e-15);

    // Points 1e-13 apart count as coincident. Both routines then return 2 and leave the caller's
    // record as it was.
    const PNT_2D_record near{2 + 1e-13, -1};
    implineeq_record untouched{9, 9, 9};
    EXPECT_EQ(tg_lineeq_ile(&p1, &near, &untouched), 2);
    EXPECT_EQ(untouched.a, 9);
    PM_LINE_2D_record unchanged{1, 2, 3, 4};
    EXPECT_EQ(tg_lineeq_ple(&p1, &near, &unchanged), 2);
    EXPECT_EQ(unchanged.dx, 3);
    // A direction of length 1e-7 is already refused, although points only have to be more than
    // about 1e-12 apart to differ.
    PM_LINE_2D_record tiny{0, 0, 1e-7, 0};
    EXPECT_EQ(tg_normal_ple(&tiny), 4);
}

TEST(BoxTests, InBetweenAndInRectangle) {
    const LINE_2D_record s = segment(10, 10, 0, 0);  // corners in either order
    RECT_2D_record box{};
    tg_line_rect(&s, &box);
    EXPECT_EQ(box.minCorner.x, 0);
    EXPECT_EQ(box.maxCorner.y, 10);

    // The slack grows with the bound: at 10 an excess of 5e-12 still passes and 1e-10 fails, while
    // at 0 even 2e-12 fails.
    const struct {
        PNT_2D_record p;
        int inside;
    } cases[] = {{{10 + 5e-12, 0}, 1}, {{10 + 1e-10, 0}, 0}, {{-5e-13, 5}, 1}, {{5, -2e-12}, 0}, {{5, 5}, 1}};
    const RECT_2D_record rect{{0, 0}, {10, 10}};
    const RECT_2D_record swapped{{10, 10}, {0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(tg_inbetween(&s, &c.p), c.inside) << c.p.x << "," << c.p.y;
        EXPECT_EQ(tg_in_rectangle(&rect, &c.p), c.inside) << c.p.x << "," << c.p.y;
        EXPECT_EQ(tg_in_rectangle(&swapped, &c.p), 0);  // not normalised: holds nothing
    }
    // A rectangle shrunk to one point still holds that point; the slack at 2 is below 1e-11, so
    // the neighbour is out.
    const RECT_2D_record point{{2, 2}, {2, 2}};
    const PNT_2D_record same{2, 2}, beside{2 + 1e-11, 2};
    EXPECT_EQ(tg_in_rectangle(&point, &same), 1);
    EXPECT_EQ(tg_in_rectangle(&point, &beside), 0);
}

// The question is about the segment, not its endless line: (6, 3) fits y = x / 2 but lies past x =
// 4, so the answer is 0. Vertical segments have rows of their own because no slope y / x exists
// for them.
TEST(PointOnLine, EndsInteriorAndExtensions) {
    const struct {
        LINE_2D_record s;
        PNT_2D_record p;
        int on;
    } cases[] = {
        {segment(0, 0, 4, 2), {0, 0}, 1},     {segment(0, 0, 4, 2), {4, 2}, 1},
        {segment(0, 0, 4, 2), {2, 1}, 1},     {segment(0, 0, 4, 2), {6, 3}, 0},  // on the line beyond the end
        {segment(0, 0, 4, 2), {-2, -1}, 0},                                      // before the start
        {segment(0, 0, 4, 2), {2, 1.001}, 0}, {segment(3, 0, 3, 5), {3, 2.5}, 1},  // vertical
        {segment(3, 0, 3, 5), {3, 5.1}, 0},   {segment(3, 0, 3, 5), {3.001, 2}, 0},
        {segment(0, 7, 5, 7), {2.5, 7}, 1},                                      // horizontal
        {segment(0, 7, 5, 7), {-0.1, 7}, 0},  {segment(1, 1, 1, 1), {1, 1}, 1},  // no length
        {segment(1, 1, 1, 1), {1, 1.1}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tg_pointonline(&c.s, &c.p), c.on) << c.p.x << "," << c.p.y;
    }
}

// Compares the direction from a to b with that from a to c, so a is not interchangeable with the
// others. When c equals a its direction counts as 0: b = (4, 0) then gives 1, but b = (0, 4) is a
// quarter turn away and gives 0. An answer of 0 is therefore no proof that the points span an
// area.
TEST(PointsInLine, DirectionsAlikeUpToAHalfTurn) {
    const struct {
        PNT_2D_record a, b, c;
        int inLine;
    } cases[] = {
        {{0, 0}, {1, 1}, {-2, -2}, 1},  // the first point between the others
        {{0, 0}, {1, 1}, {2, 2}, 1},   {{0, 0}, {1, 1}, {2, 2.01}, 0},
        {{0, 0}, {0, 5}, {0, -3}, 1},  {{0, 0}, {4, 0}, {0, 0}, 1},  // a point on the first has direction 0
        {{0, 0}, {0, 4}, {0, 0}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tg_pnts_in_line(&c.a, &c.b, &c.c), c.inLine) << c.c.x << "," << c.c.y;
    }
}

TEST(LineLocation, HowSegmentALiesAgainstSegmentB) {
    const struct {
        LINE_2D_record a, b;
        // Told from a's side, so swapping the segments or reversing a can change it: with b = (0,
        // 0)-(5, 0), a = (2, 0)-(7, 0) has only its start on b and gives 4, while (8, 0)-(3, 0)
        // has only its end there and gives 5. Codes 7 and 10 need only b's extended line to reach
        // an end of a; b itself stops short at y = 1.
        int code;
        const char* what;
    } cases[] = {
        {segment(0, 0, 2, 2), segment(0, 2, 2, 0), 1, "an X"},
        {segment(0, 3, 5, 4), segment(0, 0, 5, 0), 2, "wholly on one side"},
        {segment(1, 0, 2, 0), segment(0, 0, 5, 0), 3, "inside a longer collinear one"},
        {segment(2, 0, 7, 0), segment(0, 0, 5, 0), 4, "overlapping, only a's start on b"},
        {segment(2, 5, 2, 0), segment(0, 0, 5, 0), 5, "a T where a ends on b"},
        {segment(-1, 0, 7, 0), segment(0, 0, 5, 0), 6, "b inside a"},
        {segment(3, 0, -4, 0), segment(0, 0, 5, 0), 4, "a's start on b"},
        {segment(8, 0, 3, 0), segment(0, 0, 5, 0), 5, "a's end on b"},
        {segment(0, 0, 4, 0), segment(2, 0, 2, 5), 1, "b starts on a, a's ends apart"},
        {segment(0, 0, 4, 0), segment(0, 3, 0, 1), 7, "b's line meets a at its start"},
        {segment(0, 0, 4, 0), segment(4, 3, 4, 1), 10, "b's line meets a at its end"},
        {segment(6, 0, 8, 0), segment(0, 0, 5, 0), 0, "collinear apart"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tg_lineloc(&c.a, &c.b), c.code) << c.what;
    }
}

}  // namespace
