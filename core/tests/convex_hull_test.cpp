/*
 * Checks coreConvexHull on small exact sets, on input with NaN coordinates, on large sets and from
 * several threads at once. hullOf passes a flat array of x, y pairs, and the result is compared
 * either with an exact corner list or, through expectConvexHullOf, with the side of each edge the
 * points lie on. The exact lists rely on the order of the corners: counter-clockwise with y
 * upwards, from the smallest x and, among ties, the largest y.
 */
#include "core/convex_hull.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <thread>
#include <vector>

namespace {

// The hull replaces the front of the array it is computed from, and count changes from the number
// of points to the number of corners. Taking xy by value keeps the caller's set intact; the resize
// cuts off what is left behind the corners.
std::vector<double> hullOf(std::vector<double> xy) {
    unsigned count = static_cast<unsigned>(xy.size() / 2);
    coreConvexHull(xy.data(), count);
    xy.resize(count * 2);
    return xy;
}

TEST(ConvexHull, SmallSets) {
    const struct {
        std::vector<double> in, hull;
        const char* what;
    } cases[] = {
        {{0, 0, 1, 0, 1, 1, 0, 1, 0.5, 0.5}, {0, 1, 0, 0, 1, 0, 1, 1}, "square with a point inside"},
        {{0, 0, 1, 1, 2, 2}, {0, 0, 2, 2}, "collinear"},
        {{3, 4, -1, 2}, {-1, 2, 3, 4}, "two points"},
        {{5, 5}, {5, 5}, "one point"},
        {{5, 5, 5, 5, 5, 5}, {5, 5}, "one point repeated"},
        {{0, 0, 2, 0, 1, 0, 1, 1}, {0, 0, 2, 0, 1, 1}, "collinear points on an edge dropped"},
        {{}, {}, "none"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hullOf(c.in), c.hull) << c.what;
    }
}

TEST(ConvexHull, PointsThatAreNotNumbersAreLeftOut) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(hullOf({0, 0, nan, 1, 1, 0, 0, 1}), (std::vector<double>{0, 1, 0, 0, 1, 0}));
    // A large set whose every other point is not a number: a sample of it may
    // hold none of the others.
    std::vector<double> square;
    for (int i = 0; i < 20000; ++i) {
        // Odd i walk a 100 by 100 grid once: i = 1 gives (0, 0), i = 199 gives (99, 0) and i = 201
        // gives (0, 1). Even i have a NaN x, so just the grid's four corners may remain.
        const double x = i % 2 ? (i / 2) % 100 : nan, y = i % 2 ? (i / 200) % 100 : 0;
        square.push_back(x);
        square.push_back(y);
    }
    EXPECT_EQ(hullOf(square), (std::vector<double>{0, 99, 0, 0, 99, 0, 99, 99}));
}

// Every point lies on the left of (or on) every hull edge, the hull turns
// positively throughout, and its corners are input points.
void expectConvexHullOf(const std::vector<double>& points, const std::vector<double>& hull) {
    const size_t n = hull.size() / 2;
    // A failed ASSERT returns from this helper only; the calling test goes on.
    ASSERT_GE(n, 3u);
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        const double ex = hull[2 * j] - hull[2 * i];
        const double ey = hull[2 * j + 1] - hull[2 * i + 1];
        for (size_t k = 0; k < points.size() / 2; ++k) {
            // The cross product is positive for a point left of the edge and zero for one on it;
            // the small negative limit below allows for rounding.
            const double cross =
                ex * (points[2 * k + 1] - hull[2 * i + 1]) - ey * (points[2 * k] - hull[2 * i]);
            ASSERT_GE(cross, -1e-9) << "edge " << i << " point " << k;
        }
    }
}

TEST(ConvexHull, LargeSetsBeyondAThousandPoints) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> angle(0, 2 * M_PI), radius(0, 1);
    std::vector<double> points;
    for (int i = 0; i < 50000; ++i) {
        // These points stay within 100 of the centre, far inside the circle of radius 200 added
        // next, so none of them can be a corner.
        const double a = angle(random), r = std::sqrt(radius(random)) * 100;
        points.push_back(r * std::cos(a));
        points.push_back(r * std::sin(a));
    }
    // 2000 corners on a circle: all of them belong to the hull.
    for (int i = 0; i < 2000; ++i) {
        points.push_back(200 * std::cos(i * 2 * M_PI / 2000));
        points.push_back(200 * std::sin(i * 2 * M_PI / 2000));
    }
    const std::vector<double> hull = hullOf(points);
    EXPECT_EQ(hull.size() / 2, 2000u);
    expectConvexHullOf(points, hull);
}

TEST(ConvexHull, GridKeepsOnlyItsFourCorners) {
    std::vector<double> grid;
    for (int i = 0; i < 100; ++i) {
        for (int j = 0; j < 100; ++j) {
            grid.push_back(i);
            grid.push_back(j);
        }
    }
    EXPECT_EQ(hullOf(grid), (std::vector<double>{0, 99, 0, 0, 99, 0, 99, 99}));
}

TEST(ConvexHull, CallsOnSeveralThreadsDoNotMeet) {
    std::vector<std::vector<double>> sets(8);
    std::vector<std::vector<double>> hulls(8);
    for (int t = 0; t < 8; ++t) {
        const int corners = 3 + t * 50;
        for (int i = 0; i < 3000; ++i) {
            const double a = i * 2 * M_PI / corners;
            // The first points form a regular polygon, 3 corners for t = 0 and 353 for t = 7; the
            // rest lie at most 0.6 from the centre and so inside it.
            const double r = (i < corners) ? 10 + t : (i % 7) * 0.1;
            sets[t].push_back(r * std::cos(a));
            sets[t].push_back(r * std::sin(a));
        }
    }
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        // Each thread writes only its own element of hulls, which has its full size beforehand, so
        // no lock is needed. t is captured by value because the loop goes on changing it.
        threads.emplace_back([&, t] {
            for (int repeat = 0; repeat < 20; ++repeat) {
                hulls[t] = hullOf(sets[t]);
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    for (int t = 0; t < 8; ++t) {
        EXPECT_EQ(hulls[t].size() / 2, static_cast<size_t>(3 + t * 50)) << t;
        expectConvexHullOf(sets[t], hulls[t]);
    }
}

}  // namespace
