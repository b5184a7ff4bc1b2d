// The nearest-first walk of placing joins: the legs along a line, a point
// behind the base taken first, a tie going to the point the last visited
// one's place went to, random points against a brute-force walk, and points
// of a lattice, full of ties, against the same rule worked another way.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "survey/calculations/placing_joins_walk.h"

namespace {

struct PlacingWalkCase {
    const char* label;
    CalcPlanPoint start;
    std::vector<CalcPlanPoint> points;
    std::vector<std::size_t> order;
    std::vector<double> legs;
};

TEST(PlacingJoinsWalk, GoesOnToTheNearestPointNotYetVisited) {
    const PlacingWalkCase cases[] = {
        {"a line of constant x", {7, 0}, {{7, 30}, {7, 10}, {7, 20}}, {1, 2, 0}, {10, 10, 10}},
        {"a point behind the base",
         {7, 0},
         {{7, 30}, {7, 10}, {7, 20}, {7, -5}},
         {3, 1, 2, 0},
         {5, 15, 10, 10}},
        // From (0, 1) both (0, -1) and (0, 3) lie 2 away: the last point took
        // the first one's place among those waiting, so it comes first.
        {"a tie",
         {0, 0},
         {{0, 1}, {0, 3}, {100, 0}, {0, -1}},
         {0, 3, 1, 2},
         {1, 2, 4, std::hypot(100.0, 3.0)}},
        {"one point", {0, 0}, {{-3, -4}}, {0}, {5}},
        {"no point", {5, 5}, {}, {}, {}},
    };
    for (const PlacingWalkCase& c : cases) {
        SCOPED_TRACE(c.label);
        const std::vector<PlacingStop> stops = surveyPlacingWalk(c.start, c.points);
        ASSERT_EQ(stops.size(), c.order.size());
        for (std::size_t i = 0; i < stops.size(); ++i) {
            EXPECT_EQ(stops[i].index, c.order[i]) << i;
            EXPECT_NEAR(stops[i].leg, c.legs[i], 1e-9) << i;
        }
    }
}

TEST(PlacingJoinsWalk, RandomPointsAreWalkedAsABruteForceWalkGoes) {
    std::mt19937 random(20270512);
    std::uniform_real_distribution<double> across(-250, 730), up(-90, 410);
    std::vector<CalcPlanPoint> points(200);
    for (CalcPlanPoint& p : points)
        p = {across(random), up(random)};
    const CalcPlanPoint start{41.5, -17.25};
    const std::vector<PlacingStop> stops = surveyPlacingWalk(start, points);

    std::vector<bool> visited(points.size(), false);
    double y = start.y, x = start.x;
    ASSERT_EQ(stops.size(), points.size());
    for (const PlacingStop& stop : stops) {
        std::size_t nearest = points.size();
        double best = INFINITY;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const double d =
                std::sqrt((points[i].y - y) * (points[i].y - y) + (points[i].x - x) * (points[i].x - x));
            if (!visited[i] && d < best) {
                best = d;
                nearest = i;
            }
        }
        ASSERT_EQ(stop.index, nearest);
        EXPECT_NEAR(stop.leg, best, 1e-9);
        visited[nearest] = true;
        y = points[nearest].y;
        x = points[nearest].x;
    }
}

// Points on a 2 m lattice (many equally near at every step) in no order,
// far from the origin and near it: at each step the nearest distance is
// found first, then the first waiting point at it wins; the waiting points
// keep their order but for the last, which takes the visited one's place.
TEST(PlacingJoinsWalk, TiesOnALatticeGoToTheFirstWaitingPoint) {
    std::mt19937 random(41);
    for (const double origin : {3.7e6, -123456.0, 0.0}) {
        SCOPED_TRACE(origin);
        std::vector<CalcPlanPoint> points;
        for (int i = -7; i <= 7; ++i)
            for (int j = -5; j <= 9; ++j)
                if (i != 0 || j != 0)
                    points.push_back({origin + 2.0 * i, -origin + 2.0 * j});
        std::shuffle(points.begin(), points.end(), random);
        points.resize(200);
        const CalcPlanPoint start{origin, -origin};
        const std::vector<PlacingStop> stops = surveyPlacingWalk(start, points);

        std::vector<std::size_t> waiting(points.size());
        for (std::size_t i = 0; i < waiting.size(); ++i)
            waiting[i] = i;
        CalcPlanPoint here = start;
        ASSERT_EQ(stops.size(), points.size());
        for (const PlacingStop& stop : stops) {
            auto from = [&](std::size_t i) { return std::hypot(points[i].x - here.x, points[i].y - here.y); };
            double nearest = INFINITY;
            for (const std::size_t i : waiting)
                nearest = std::min(nearest, from(i));
            const auto first = std::find_if(waiting.begin(), waiting.end(),
                                            [&](std::size_t i) { return from(i) <= nearest + 1e-9; });
            ASSERT_EQ(stop.index, *first);
            EXPECT_EQ(stop.leg, nearest);
            here = points[*first];
            *first = waiting.back();
            waiting.pop_back();
        }
    }
}

}  // namespace
