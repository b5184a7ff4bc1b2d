#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "database/road/long_section.h"

namespace {

using SortedAddPoints = std::vector<std::pair<double, double>>;

SortedAddPoints sortedAddStations(const LongSection& section) {
    SortedAddPoints stations;
    for (LSECTION* p = section.First(); p != nullptr; p = static_cast<LSECTION*>(p->Next()))
        stations.emplace_back(p->chainage, p->elevation);
    return stations;
}

// The points added one at a time, as sections were built before.
SortedAddPoints oneByOne(const SortedAddPoints& points, const SortedAddPoints& already = {}) {
    LongSection section;
    for (const auto& [chainage, elevation] : already)
        section.AddOffsetElevation(chainage, elevation, 0);
    for (const auto& [chainage, elevation] : points)
        section.AddOffsetElevation(chainage, elevation, 0);
    return sortedAddStations(section);
}

SortedAddPoints together(const SortedAddPoints& points, const SortedAddPoints& already = {}) {
    LongSection section;
    for (const auto& [chainage, elevation] : already)
        section.AddOffsetElevation(chainage, elevation, 0);
    section.AddOffsetElevations(points);
    return sortedAddStations(section);
}

// Elevations tell the points apart, so that the order of ties shows.
SortedAddPoints numbered(const std::vector<double>& chainages) {
    SortedAddPoints points;
    for (std::size_t i = 0; i < chainages.size(); ++i)
        points.emplace_back(chainages[i], 100.0 + static_cast<double>(i));
    return points;
}

TEST(LongSectionSortedAdd, RandomOrdersEndAsWhenAddedOneByOne) {
    std::mt19937 random(4711);
    std::uniform_real_distribution<double> along(-120, 480);
    std::uniform_int_distribution<int> kind(0, 9);
    for (int round = 0; round < 300; ++round) {
        const int count = 1 + round % 90;
        std::vector<double> chainages;
        for (int i = 0; i < count; ++i) {
            const int k = kind(random);
            if (k == 0 && !chainages.empty())
                chainages.push_back(chainages[random() % chainages.size()]);  // the same chainage again
            else if (k == 1 && !chainages.empty())
                chainages.push_back(chainages[random() % chainages.size()] + 3e-13);  // within the tolerance
            else
                chainages.push_back(along(random));
        }
        // Ties only in some rounds: mostly all points are apart.
        if (round % 3 != 0)
            for (std::size_t i = 0; i < chainages.size(); ++i)
                chainages[i] = along(random);
        const SortedAddPoints points = numbered(chainages);
        SCOPED_TRACE(round);
        EXPECT_EQ(together(points), oneByOne(points));
    }
}

TEST(LongSectionSortedAdd, TiesAndOddValuesKeepTheOneByOneOrder) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<std::vector<double>> cases = {
        {},
        {5},
        {3, 1, 2},
        {2, 2, 2, 1, 3, 2},               // exact ties among others
        {1, 1 + 5e-13, 1 - 5e-13, 0.5},   // within the tolerance of each other
        {1e6, 1e6 + 2e-7, 1e6 - 1e-7, 0}, // a tolerance that grows with the chainage
        {1, 1 + 3e-12, 1 + 6e-12, 0},     // apart, just beyond the tolerance
        {4, nan, 2, 3},                   // an undefined chainage
        {-0.0, 0.0, -1e-300, 1e-300},
    };
    for (std::size_t c = 0; c < cases.size(); ++c) {
        SCOPED_TRACE(c);
        SortedAddPoints points = numbered(cases[c]);
        for (int turn = 0; turn < 4; ++turn) {
            const SortedAddPoints a = together(points), b = oneByOne(points);
            ASSERT_EQ(a.size(), b.size());
            for (std::size_t i = 0; i < a.size(); ++i) {
                // NaN is no equal of itself: the elevations name the points.
                EXPECT_EQ(a[i].second, b[i].second) << i;
            }
            std::rotate(points.begin(), points.begin() + (points.empty() ? 0 : 1), points.end());
            std::reverse(points.begin(), points.end());
        }
    }
}

// SortedAddPoints already in the section take the new ones among them as before.
TEST(LongSectionSortedAdd, ASectionAlreadyHoldingPointsTakesThemAsBefore) {
    const SortedAddPoints already = numbered({10, 0, 20});
    const SortedAddPoints points = {{15, 1}, {5, 2}, {25, 3}, {10, 4}, {-5, 5}};
    EXPECT_EQ(together(points, already), oneByOne(points, already));
    const SortedAddPoints sorted = {{-5, 5}, {0, 101}, {5, 2}, {10, 100}, {10, 4}, {15, 1}, {20, 102}, {25, 3}};
    EXPECT_EQ(together(points, already), sorted);
}

// An independent answer: apart points end in plain ascending order.
TEST(LongSectionSortedAdd, ApartPointsEndInAscendingOrder) {
    const SortedAddPoints points = {{7.5, 1}, {-2, 2}, {3.25, 3}, {100, 4}, {0, 5}};
    const SortedAddPoints expected = {{-2, 2}, {0, 5}, {3.25, 3}, {7.5, 1}, {100, 4}};
    EXPECT_EQ(together(points), expected);
}

}  // namespace
