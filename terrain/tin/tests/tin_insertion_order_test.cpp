// The insertion order of a batch of sites: along one curve through the
// sites' box, whatever order they came in, sites sharing a cell of the curve
// in the order given; and the held sites a line takes before it goes in.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tin_insertion_order.h"
#include "tin_site_batch.h"

namespace {

constexpr double kSiteX = 612'345.25, kSiteY = 4'123'456.5;

TINPOINT SiteAt(double x, double y, std::int32_t ref = 0) {
    return TINPOINT{kSiteX + x, kSiteY + y, ref, 0};
}

TEST(TinInsertionOrder, AShuffledLatticeComesOutAsOneWalkOfUnitSteps) {
    // A 64 by 64 lattice whose box is the curve's whole grid: a Hilbert curve
    // steps from each node to one beside it.
    std::vector<TINPOINT> sites;
    for (int i = 0; i < 64; ++i)
        for (int j = 0; j < 64; ++j)
            sites.push_back(SiteAt(i, j));
    std::shuffle(sites.begin(), sites.end(), std::mt19937(5));
    const std::vector<std::int32_t> order = tinInsertionOrder(sites);
    ASSERT_EQ(order.size(), sites.size());
    EXPECT_EQ(std::set<std::int32_t>(order.begin(), order.end()).size(), sites.size());
    for (std::size_t k = 1; k < order.size(); ++k) {
        const TINPOINT& a = sites[static_cast<std::size_t>(order[k - 1])];
        const TINPOINT& b = sites[static_cast<std::size_t>(order[k])];
        ASSERT_EQ(std::fabs(a.x - b.x) + std::fabs(a.y - b.y), 1.0) << k;
    }
}

TEST(TinInsertionOrder, CoincidingSitesKeepTheirOrderAndOddOnesAreOrderedToo) {
    struct Case {
        const char* name;
        std::vector<TINPOINT> sites;
    };
    const Case cases[] = {
        {"none", {}},
        {"one", {SiteAt(3, 4)}},
        {"all on one spot", {SiteAt(1, 1, 1), SiteAt(1, 1, 2), SiteAt(1, 1, 3), SiteAt(1, 1, 4)}},
        {"two spots, interleaved",
         {SiteAt(0, 0, 1), SiteAt(500, 300, 2), SiteAt(0, 0, 3), SiteAt(500, 300, 4), SiteAt(0, 0, 5)}},
        {"one not a number", {SiteAt(0, 0, 1), TINPOINT{NAN, NAN, 2, 0}, SiteAt(10, 10, 3)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::int32_t> order = tinInsertionOrder(c.sites);
        ASSERT_EQ(order.size(), c.sites.size());
        EXPECT_EQ(std::set<std::int32_t>(order.begin(), order.end()).size(), c.sites.size());
        // Of the sites on one spot, the one given first goes in first.
        for (std::size_t k = 1; k < order.size(); ++k)
            for (std::size_t j = 0; j < k; ++j) {
                const TINPOINT& earlier = c.sites[static_cast<std::size_t>(order[j])];
                const TINPOINT& later = c.sites[static_cast<std::size_t>(order[k])];
                if (earlier.x == later.x && earlier.y == later.y) {
                    EXPECT_LT(earlier.ref, later.ref);
                }
            }
    }
}

TEST(TinSiteBatch, ALineTakesTheHeldSitesWithinAMillimetreOfItInTheirOrder) {
    // Sites at one a square metre over 2 km: a line across the batch's cells
    // takes those on it, at its ends and just beside it, on either side.
    const double side = 2000;
    TinSiteBatch batch(kSiteX, kSiteY, kSiteX + side, kSiteY + side, 4'000'000);
    const TINPOINT a = SiteAt(100.3, 200.7), b = SiteAt(1900.1, 1700.9);
    const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
    const auto along = [&](double t, double offLine) {
        return TINPOINT{a.x + t * dx - offLine * dy / length, a.y + t * dy + offLine * dx / length, 0, 0};
    };
    struct Case {
        TINPOINT site;
        bool taken;
    };
    const Case cases[] = {
        {along(0.5, 0.9e-3), true},   {along(0.25, 0), true},     {along(0, 0), true},
        {along(1, 0), true},          {along(0.7, -0.9e-3), true}, {along(0.4, 1.1e-3), false},
        {along(-0.001, 0), false},    {along(1.001, 0), false},   {SiteAt(1, 1), false},
        {along(0.1, 0), true},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        TINPOINT site = cases[i].site;
        site.ref = static_cast<std::int32_t>(i + 1);
        batch.Add(site);
    }
    std::vector<std::int32_t> expected;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        if (cases[i].taken)
            expected.push_back(static_cast<std::int32_t>(i + 1));
    std::vector<std::int32_t> taken;
    for (const TINPOINT& site : batch.TakeNear(a, b))
        taken.push_back(site.ref);
    EXPECT_EQ(taken, expected);
    // Taken once: the same line again takes nothing but a site held since,
    // and the rest stay held.
    EXPECT_TRUE(batch.TakeNear(a, b).empty());
    TINPOINT since = along(0.6, 0);
    since.ref = 99;
    batch.Add(since);
    const std::vector<TINPOINT> again = batch.TakeNear(a, b);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].ref, 99);
    std::vector<std::int32_t> held;
    for (const TINPOINT& site : batch.TakeHeldInOrder(1e-6))
        held.push_back(site.ref);
    std::sort(held.begin(), held.end());
    EXPECT_EQ(held, (std::vector<std::int32_t>{6, 7, 8, 9}));
    EXPECT_TRUE(batch.TakeHeldInOrder(1e-6).empty());
}

TEST(TinSiteBatch, OfTwinsAcrossACellsEdgeOnlyTheFirstGivenIsHeld) {
    // A batch of ten cells of 10 m along each side: twins 2e-7 apart across
    // a side of a cell, across a corner either way, and in one cell, each
    // pair given either way round; a site 2e-6 from its neighbour stays.
    const double e = 1e-7;
    struct Case {
        const char* name;
        double x0, y0, x1, y1;
        bool twins;
    };
    const Case cases[] = {
        {"across a side", 50 + e, 35, 50 - e, 35, true},
        {"across a top", 35, 50 - e, 35, 50 + e, true},
        {"across a corner", 50 - e, 50 + e, 50 + e, 50 - e, true},
        {"across the other corner", 50 - e, 50 - e, 50 + e, 50 + e, true},
        {"in one cell", 35, 35, 35 + e, 35 - e, true},
        {"apart", 50 - 1e-6, 35, 50 + 1e-6, 35, false},
    };
    for (const Case& c : cases)
        for (const bool reversed : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (reversed ? ", reversed" : ""));
            TinSiteBatch batch(0, 0, 100, 100, 100);
            const TINPOINT first{reversed ? c.x1 : c.x0, reversed ? c.y1 : c.y0, 1, 0};
            const TINPOINT second{reversed ? c.x0 : c.x1, reversed ? c.y0 : c.y1, 2, 0};
            batch.Add(first);
            batch.Add(second);
            batch.Add(TINPOINT{80, 80, 3, 0});
            std::vector<std::int32_t> held;
            for (const TINPOINT& site : batch.TakeHeldInOrder(1e-6))
                held.push_back(site.ref);
            std::sort(held.begin(), held.end());
            EXPECT_EQ(held, c.twins ? (std::vector<std::int32_t>{1, 3}) : (std::vector<std::int32_t>{1, 2, 3}));
        }
}

}  // namespace
