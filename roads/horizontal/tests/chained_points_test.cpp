#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "horizontal/chained_points.h"
#include "horizontal/spiral_points.h"

namespace {

constexpr double kChainedPi = 3.14159265358979323846;

// A clothoid integrated numerically (Simpson's rule over 1 cm steps) from
// its straight end: the point at distance s on a spiral of the length that
// reaches the radius, turning to the side (+1 right).
PlanPoint NumericClothoid(PlanPoint from, double bearing, int side, double radius, double length, double s) {
    const int steps = std::max(1, static_cast<int>(std::ceil(s / 0.01)));
    const double h = s / steps;
    auto heading = [&](double t) { return bearing + side * t * t / (2 * radius * length); };
    for (int k = 0; k < steps; ++k) {
        const double a = heading(k * h), m = heading(k * h + h / 2), b = heading(k * h + h);
        from.y += h / 6 * (std::sin(a) + 4 * std::sin(m) + std::sin(b));
        from.x += h / 6 * (std::cos(a) + 4 * std::cos(m) + std::cos(b));
    }
    return from;
}

}  // namespace

TEST(ChainedPointsTable, SideOfADirection) {
    const PlanPoint a{0, 0}, north{0, 1};
    EXPECT_EQ(PointSide(a, north, {-1, 0.5}), 1);
    EXPECT_EQ(PointSide(a, north, {1, 0.5}), 0);
    EXPECT_EQ(PointSide(a, north, {0, 7}), 0);
    EXPECT_EQ(PointSide(north, a, {1, 0.5}), 1);
}

TEST(ChainedPointsTable, WhereALineFirstCrossesThePolyline) {
    // North 10, then north-east.
    const std::vector<ChainedPoint> points = {{0, 0, 0}, {0, 10, 10}, {5, 15, 10 + std::sqrt(50.0)}};
    const struct {
        const char* what;
        PlanPoint p, q;
        bool found;
        double chainage;
        PlanPoint at;
        int side;
    } cases[] = {
        {"across the first leg from the left", {-3, 4}, {3, 4}, true, 4, {0, 4}, 1},
        {"across it from the right", {3, 4}, {-3, 4}, true, 4, {0, 4}, 0},
        {"through the first point, at chainage 0", {-1, 0}, {1, 0}, true, 0, {0, 0}, 1},
        {"across the second leg", {0, 14}, {6, 12}, true, 10 + std::sqrt(2.0) * 3, {3, 13}, 1},
        // Missed: the lines of the last pair tried cross at (-15, -5).
        {"behind the start", {-3, -5}, {3, -5}, false, 0, {-15, -5}, 1},
        {"a point: square to the first leg it meets", {2, 6}, {2, 6}, true, 6, {0, 6}, 1},
    };
    for (const auto& c : cases) {
        const ListCrossing r = CrossingChainage(points, c.p, c.q);
        EXPECT_EQ(r.found, c.found) << c.what;
        EXPECT_NEAR(r.chainage, c.chainage, 1e-9) << c.what;
        EXPECT_NEAR(r.point.y, c.at.y, 1e-9) << c.what;
        EXPECT_NEAR(r.point.x, c.at.x, 1e-9) << c.what;
        EXPECT_EQ(r.side, c.side) << c.what;
    }
    EXPECT_FALSE(CrossingChainage({}, {-1, 1}, {1, 1}).found);
    EXPECT_EQ(CrossingChainage(points, {-1, 0}, {1, 0}).chainage, 0.0);
}

TEST(SpiralPointsTable, ClothoidPointsAMetreApartAgreeWithNumericIntegration) {
    // An entry spiral of 50 m to a right-hand radius of 100 from (1000,
    // 2000) heading 0.3 rad, and the exit spiral of 35.5 m from a left-hand
    // radius of 80 to a straight heading 2 rad.
    const double bearing = 0.3;
    const PlanPoint btc{1000, 2000};
    const PlanPoint bc = NumericClothoid(btc, bearing, 1, 100, 50, 50);
    const SpiralEnd entryStart{'t', 120, btc, 0, bearing};
    const SpiralEnd entryEnd{'c', 170, bc, 100, bearing + 0.25};
    std::vector<ChainedPoint> entry;
    SpiralPoints(entryStart, entryEnd, entry, 1.0);
    ASSERT_EQ(entry.size(), 51u);
    for (std::size_t k = 0; k < entry.size(); ++k) {
        const PlanPoint expected = NumericClothoid(btc, bearing, 1, 100, 50, static_cast<double>(k));
        EXPECT_NEAR(entry[k].chainage, 120.0 + static_cast<double>(k), 1e-9);
        EXPECT_NEAR(entry[k].y, expected.y, 1e-6) << k;
        EXPECT_NEAR(entry[k].x, expected.x, 1e-6) << k;
    }

    const double forward = 2.0;
    const PlanPoint etc{-300, 40};
    // From the ETC looking back, a left-hand curve bends to the right.
    const PlanPoint ec = NumericClothoid(etc, forward + kChainedPi, 1, 80, 35.5, 35.5);
    std::vector<ChainedPoint> exit;
    SpiralPoints({'t', 10, ec, -80, 0}, {'s', 45.5, etc, 0, forward}, exit, 1.0);
    ASSERT_EQ(exit.size(), 37u);
    EXPECT_NEAR(exit.front().y, ec.y, 1e-12);
    EXPECT_NEAR(exit.back().x, etc.x, 1e-12);
    for (std::size_t k = 1; k + 1 < exit.size(); ++k) {
        const PlanPoint expected =
            NumericClothoid(etc, forward + kChainedPi, 1, 80, 35.5, 45.5 - exit[k].chainage);
        EXPECT_NEAR(exit[k].chainage, 10.0 + static_cast<double>(k), 1e-9);
        EXPECT_NEAR(exit[k].y, expected.y, 1e-6) << k;
        EXPECT_NEAR(exit[k].x, expected.x, 1e-6) << k;
    }
}

TEST(SpiralPointsTable, SharpSpiralsOfEitherHandFollowTheClothoidInAndOut) {
    // 90 m spirals to a radius of 60: the tangent turns 0.75 rad, where the
    // series' leading terms alone would be metres out.
    const double length = 90, radius = 60;
    for (const int hand : {-1, 1}) {
        SCOPED_TRACE(hand);
        const double bearing = -2.5;
        const PlanPoint btc{-400, 250};
        const PlanPoint bc = NumericClothoid(btc, bearing, hand, radius, length, length);
        std::vector<ChainedPoint> entry;
        SpiralPoints({'t', 500, btc, 0, bearing}, {'c', 590, bc, hand * radius, bearing + hand * 0.75}, entry, 1.0);
        ASSERT_EQ(entry.size(), 91u);
        for (std::size_t k = 0; k < entry.size(); ++k) {
            const PlanPoint expected = NumericClothoid(btc, bearing, hand, radius, length, static_cast<double>(k));
            EXPECT_NEAR(entry[k].y, expected.y, 1e-6) << k;
            EXPECT_NEAR(entry[k].x, expected.x, 1e-6) << k;
        }

        // Out of the arc onto a straight heading 1.2 rad: seen from its end
        // looking back, the spiral bends the other way.
        const double forward = 1.2;
        const PlanPoint etc{30, -70};
        const PlanPoint ec = NumericClothoid(etc, forward + kChainedPi, -hand, radius, length, length);
        std::vector<ChainedPoint> exit;
        SpiralPoints({'t', 700, ec, hand * radius, 0}, {'s', 790, etc, 0, forward}, exit, 1.0);
        ASSERT_EQ(exit.size(), 91u);
        for (std::size_t k = 1; k + 1 < exit.size(); ++k) {
            const PlanPoint expected =
                NumericClothoid(etc, forward + kChainedPi, -hand, radius, length, 790 - exit[k].chainage);
            EXPECT_NEAR(exit[k].y, expected.y, 1e-6) << k;
            EXPECT_NEAR(exit[k].x, expected.x, 1e-6) << k;
        }
    }
}

TEST(SpiralPointsTable, AStepPastTheSpiralOrNoArcOrStraightGivesTheEndsAlone) {
    const SpiralEnd start{'t', 0, {0, 0}, 0, 0};
    for (const auto& [kind, step] : {std::pair{'c', 60.0}, std::pair{'t', 1.0}, std::pair{'c', 0.0}}) {
        std::vector<ChainedPoint> points;
        SpiralPoints(start, {kind, 50, {3, 49}, 100, 0.25}, points, step);
        ASSERT_EQ(points.size(), 2u) << kind << step;
        EXPECT_EQ(points[1].chainage, 50.0);
        EXPECT_EQ(points[1].y, 3.0);
    }
}
