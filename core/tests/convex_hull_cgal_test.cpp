// The hull beside CGAL's monotone chain on sets built to catch the cases a
// pre-filter and a split chain get wrong: ties on the extremes, points on
// the line between the first and last corners, repeated corners, integer
// grids and sets lying on a line.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "core/convex_hull.h"

#if __has_include(<CGAL/ch_graham_andrew.h>)
#include <CGAL/Simple_cartesian.h>
#include <CGAL/ch_graham_andrew.h>

namespace {

using Kernel = CGAL::Simple_cartesian<double>;

std::vector<double> OursOf(std::vector<double> xy) {
    unsigned count = static_cast<unsigned>(xy.size() / 2);
    coreConvexHull(xy.data(), count);
    xy.resize(2 * count);
    return xy;
}

// CGAL's corners in the positive sense, started where ours start: the
// smallest x, the largest y among ties.
std::vector<double> TheirsOf(const std::vector<double>& xy) {
    std::vector<Kernel::Point_2> in, out;
    for (std::size_t i = 0; i < xy.size(); i += 2)
        in.emplace_back(xy[i], xy[i + 1]);
    CGAL::ch_graham_andrew(in.begin(), in.end(), std::back_inserter(out));
    auto start = std::min_element(out.begin(), out.end(), [](const auto& a, const auto& b) {
        return a.x() < b.x() || (a.x() == b.x() && a.y() > b.y());
    });
    std::rotate(out.begin(), start, out.end());
    std::vector<double> hull;
    for (const auto& p : out) {
        hull.push_back(p.x());
        hull.push_back(p.y());
    }
    return hull;
}

std::vector<double> Scattered(std::mt19937& random, int count, bool integers, double spread) {
    std::normal_distribution<double> normal(0, spread);
    std::vector<double> xy;
    for (int i = 0; i < 2 * count; ++i)
        xy.push_back(integers ? std::round(normal(random)) : normal(random));
    return xy;
}

TEST(ConvexHullBesideCgal, SameCornersInTheSameOrder) {
    std::mt19937 random(11);
    struct Case {
        const char* what;
        std::vector<double> points;
    };
    std::vector<Case> cases = {
        {"normal scatter", Scattered(random, 20000, false, 1000)},
        {"integer scatter with many ties", Scattered(random, 20000, true, 6)},
        {"small integer scatter", Scattered(random, 30, true, 2)},
    };
    {
        // Every point on a circle, each a corner, the first and last among them.
        std::vector<double> xy;
        for (int i = 0; i < 5000; ++i) {
            xy.push_back(std::cos(i * 2 * M_PI / 5000) * 300);
            xy.push_back(std::sin(i * 2 * M_PI / 5000) * 300);
        }
        cases.push_back({"circle", xy});
    }
    {
        // A diamond whose extremes tie in pairs, with points on its diagonals and
        // on the line from its first to its last corner.
        std::vector<double> xy = {0, 5, 0, -5, 10, 5, 10, -5, 5, 12, 5, -12, 2, 0, 8, 0, 0, 0, 10, 0, 5, 0};
        cases.push_back({"ties on the extremes", xy});
    }
    {
        // Points along one sloping line, repeated: the hull is its two ends.
        std::vector<double> xy;
        for (int i = -50; i <= 50; ++i) {
            xy.push_back(i * 3.0);
            xy.push_back(-i * 2.0 + 7);
            xy.push_back(i * 3.0);
            xy.push_back(-i * 2.0 + 7);
        }
        cases.push_back({"a line", xy});
    }
    {
        // A triangle with its corners repeated among interior points.
        std::vector<double> xy = Scattered(random, 200, false, 0.1);
        for (int i = 0; i < 20; ++i) {
            const double corners[] = {-10, -10, 10, -10, 0, 10};
            xy.insert(xy.end(), corners, corners + 6);
        }
        cases.push_back({"repeated corners", xy});
    }
    for (const Case& c : cases)
        EXPECT_EQ(OursOf(c.points), TheirsOf(c.points)) << c.what;
}

}  // namespace
#endif
