// The parallel point against the figures worked by hand and against the
// offset lines solved apart (offset_lines.h).

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "offset_lines.h"
#include "survey/calculations/parallel_point.h"

namespace parallel_point_test {

constexpr double kMillimetre = 0.0005;

double Degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

struct ParallelCase {
    const char* what;
    CalcPlanPoint first, corner, last;
    double o1, o2;
};

TEST(ParallelPoint, TheWorkedCornersAndTheirJoinsFromTheCorner) {
    const CalcPlanPoint first{0, 0}, corner{100, 0}, last{100, 100};
    const ParallelPoint inner = surveyParallelPoint(first, corner, last, 10, 10);
    ASSERT_TRUE(inner.accepted);
    EXPECT_NEAR(inner.point.x, 90, kMillimetre);
    EXPECT_NEAR(inner.point.y, 10, kMillimetre);
    EXPECT_NEAR(Degrees(inner.direction), 135, 1e-9);
    EXPECT_NEAR(inner.distance, 14.142, kMillimetre);
    const ParallelPoint outer = surveyParallelPoint(first, corner, last, -10, -10);
    ASSERT_TRUE(outer.accepted);
    EXPECT_NEAR(outer.point.x, 110, kMillimetre);
    EXPECT_NEAR(outer.point.y, -10, kMillimetre);
    EXPECT_NEAR(Degrees(outer.direction), 315, 1e-9);
    // Turning the other way (towards −y) at the same corner: line 1's +90
    // side is still +y, line 2 heads −y so its +90 side is +x.
    const ParallelPoint right = surveyParallelPoint(first, corner, {100, -100}, 10, 10);
    ASSERT_TRUE(right.accepted);
    EXPECT_NEAR(right.point.x, 110, kMillimetre);
    EXPECT_NEAR(right.point.y, 10, kMillimetre);
    EXPECT_NEAR(Degrees(right.direction), 45, 1e-9);
    // Asymmetric: 10 to +y of line 1, 25 to −x of line 2.
    const ParallelPoint uneven = surveyParallelPoint(first, corner, last, 10, 25);
    ASSERT_TRUE(uneven.accepted);
    EXPECT_NEAR(uneven.point.x, 75, kMillimetre);
    EXPECT_NEAR(uneven.point.y, 10, kMillimetre);
    EXPECT_NEAR(uneven.distance, std::hypot(25.0, 10.0), kMillimetre);
}

TEST(ParallelPoint, AgreesWithTheOffsetEquationsBothWaysRound) {
    const ParallelCase cases[] = {
        {"left turn, uneven", {10, 20}, {130.5, 47.25}, {160, 190}, 12.5, -4},
        {"right turn, uneven", {10, 20}, {130.5, 47.25}, {180, -90}, -7.25, 30},
        {"sharp turn back", {-50, -50}, {40, 10}, {-30, 35}, 3, 3},
        {"obtuse, negative quadrant", {-300, -100}, {-200, -150}, {-60, -170}, -15, 22.5},
    };
    for (const ParallelCase& c : cases) {
        SCOPED_TRACE(c.what);
        const CalcPlanPoint expected = SolveOffsetLines(c.first, c.corner, c.last, c.o1, c.o2);
        const ParallelPoint got = surveyParallelPoint(c.first, c.corner, c.last, c.o1, c.o2);
        ASSERT_TRUE(got.accepted);
        EXPECT_NEAR(got.point.x, expected.x, 1e-9);
        EXPECT_NEAR(got.point.y, expected.y, 1e-9);
        EXPECT_NEAR(got.distance, std::hypot(expected.x - c.corner.x, expected.y - c.corner.y), 1e-9);
        const double direction = std::atan2(expected.y - c.corner.y, expected.x - c.corner.x);
        EXPECT_NEAR(got.direction, direction < 0 ? direction + 2 * std::numbers::pi : direction, 1e-12);
        // Walking the lines the other way round swaps the sides of the offsets.
        const ParallelPoint reversed = surveyParallelPoint(c.last, c.corner, c.first, -c.o2, -c.o1);
        ASSERT_TRUE(reversed.accepted);
        EXPECT_NEAR(reversed.point.x, expected.x, 1e-9);
        EXPECT_NEAR(reversed.point.y, expected.y, 1e-9);
    }
}

TEST(ParallelPoint, PegsOnAStraightLineAtLargeCoordinatesGiveThePointOppositeTheMiddleOne) {
    // Three pegs of a straight line stored to the millimetre, far from the
    // origin: the rounding bends the line by a few microradians. With equal
    // offsets the lines meet on the bisector of the corner, at
    // corner + o·(n1 + n2)/(1 + n1·n2) for the unit normals n, about the
    // offset from the corner.
    const ParallelCase cases[] = {
        {"south, heading north-west",
         {-2176298.195, -65482.092},
         {-2176738.276, -65069.039},
         {-2177155.122, -64677.794},
         45.767,
         45.767},
        {"south, heading south-west",
         {-2969949.139, 83648.99},
         {-2970205.365, 83082.443},
         {-2970482.612, 82469.416},
         24.885,
         24.885},
        {"south, heading north-east, offset right",
         {-3248995.74, 80761.668},
         {-3248896.616, 81283.785},
         {-3248782.401, 81885.391},
         -23.257,
         -23.257},
        {"north, heading north-east",
         {2710478.685, 120711.189},
         {2710331.828, 120075.75},
         {2710214.042, 119566.099},
         -27.423,
         -27.423},
    };
    auto normal = [](CalcPlanPoint a, CalcPlanPoint b) {
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        return CalcPlanPoint{-(b.y - a.y) / length, (b.x - a.x) / length};
    };
    for (const ParallelCase& c : cases) {
        SCOPED_TRACE(c.what);
        const CalcPlanPoint n1 = normal(c.first, c.corner), n2 = normal(c.corner, c.last);
        const double k = c.o1 / (1 + n1.x * n2.x + n1.y * n2.y);
        const ParallelPoint got = surveyParallelPoint(c.first, c.corner, c.last, c.o1, c.o2);
        ASSERT_TRUE(got.accepted);
        EXPECT_NEAR(got.point.x, c.corner.x + k * (n1.x + n2.x), 1e-6);
        EXPECT_NEAR(got.point.y, c.corner.y + k * (n1.y + n2.y), 1e-6);
        EXPECT_NEAR(got.distance, std::fabs(c.o1), 1e-6);
    }
}

TEST(ParallelPoint, DoubtfulResultsAreRefused) {
    const ParallelCase cases[] = {
        {"on the corner", {0, 0}, {100, 0}, {100, 100}, 0, 0},
        // Within 2 mm of the corner.
        {"a millimetre off", {0, 0}, {100, 0}, {100, 100}, 0.001, 0.001},
        {"straight on, offset lines parallel", {0, 0}, {100, 0}, {200, 0}, 10, 5},
        {"straight on, offset lines one", {0, 0}, {100, 0}, {200, 0}, 10, 10},
        // A tenth of a degree of bend crosses the lines 5.7 km away.
        {"too far", {0, 0}, {100, 0}, {200, 0.1745}, 10, 0},
        {"first point on the corner", {100, 0}, {100, 0}, {100, 100}, 10, 10},
        // Points so far apart that their differences overflow.
        {"beyond the numbers", {-1e308, 0}, {1e308, 0}, {1e308, 1e308}, 10, 10},
    };
    for (const ParallelCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(surveyParallelPoint(c.first, c.corner, c.last, c.o1, c.o2).accepted);
    }
}

}  // namespace parallel_point_test
