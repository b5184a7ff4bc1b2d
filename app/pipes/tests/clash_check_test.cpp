#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "crossings_geos_reference.h"
#include "pipes/clash_check.h"

namespace {

// A link from one plan point (horizontal, vertical) to another with its
// inverts there and its inside and outside heights in mm.
ClashLink Link(const char* node, const char* next, double h1, double v1, double h2, double v2, double inlet,
               double outlet, int inside, int outside) {
    ClashLink link;
    link.node = node, link.nextNode = next;
    link.pipe = {h1, v1, h2, v2, inlet, outlet, (outside - inside) / 2000.0, outside / 1000.0};
    return link;
}

// A 300 mm sewer (340 outside) falling from 10.5 to 9.5 along 100 m: at
// 25 m its outside runs from 10.23 to 10.57.
const ClashLink kSewer = Link("S1", "S2", 0, 0, 100, 0, 10.5, 9.5, 300, 340);

// The storm link crossing it at 25 m, 40 m from its own start, whose
// outside bottom there (inside 450, outside 500) lies `above` over the
// sewer's outside top; drawn from either end.
ClashLink StormAbove(double above, bool reversed) {
    const double invert = 10.57 + above + 0.025;
    const double inlet = invert + 0.4, outlet = invert - 0.6;
    return reversed ? Link("T2", "T1", 25, 60, 25, -40, outlet, inlet, 450, 500)
                    : Link("T1", "T2", 25, -40, 25, 60, inlet, outlet, 450, 500);
}

}  // namespace

TEST(ClashPair, ClearanceDecidesAndTheGapIsTheSpaceBetweenThePipes) {
    const struct {
        double above, clearance;
        bool clash;
        double gap;
    } cases[] = {
        {0.3, 0.5, true, 0.3},   {0.3, 0.2, false, 0},    {0.3, 0.3 + 1e-9, true, 0.3},
        {-0.1, 0.0, true, -0.1}, {-0.1, 0.5, true, -0.1}, {-0.5, 0.0, true, -0.34},  // storm round the sewer
        {-0.9, 0.0, false, 0},   {-0.9, 0.1, true, 0.06}, {-1.5, 0.2, false, 0},     // storm below
    };
    for (const auto& c : cases)
        for (const bool reversed : {false, true}) {
            ClashFinding finding;
            const ClashLink storm = StormAbove(c.above, reversed);
            ASSERT_EQ(clashTestPair(kSewer.pipe, storm.pipe, c.clearance, finding), c.clash)
                << c.above << " at " << c.clearance << (reversed ? " reversed" : "");
            if (!c.clash)
                continue;
            EXPECT_NEAR(finding.gap, c.gap, 1e-9) << c.above;
            EXPECT_NEAR(finding.horizontal, 25, 1e-12);
            EXPECT_NEAR(finding.vertical, 0, 1e-12);
            // The same pair from the other side gives the same gap.
            ClashFinding other;
            ASSERT_TRUE(clashTestPair(storm.pipe, kSewer.pipe, c.clearance, other));
            EXPECT_NEAR(other.gap, c.gap, 1e-9);
        }
}

// Levels as tables hold them (millimetres): a gap just the clearance is a
// clash, as the gap the grid shows then equals the clearance asked for.
TEST(ClashPair, AGapOfJustTheClearanceClashes) {
    const struct {
        double sewerInvert, stormInvert, gap;
    } cases[] = {{2.392, 2.952, 0.215}, {18.075, 18.76, 0.34}, {42.117, 42.578, 0.116},
                 {54.681, 55.213, 0.187}, {178.689, 179.675, 0.641}};
    for (const auto& c : cases) {
        const ClashLink sewer = Link("S1", "S2", 0, 0, 100, 0, c.sewerInvert, c.sewerInvert, 300, 340);
        const ClashLink storm = Link("T1", "T2", 25, -40, 25, 60, c.stormInvert, c.stormInvert, 450, 500);
        for (const bool stormFirst : {false, true}) {
            ClashFinding finding;
            ASSERT_TRUE(stormFirst ? clashTestPair(storm.pipe, sewer.pipe, c.gap, finding)
                                   : clashTestPair(sewer.pipe, storm.pipe, c.gap, finding))
                << c.sewerInvert << (stormFirst ? " storm first" : "");
            EXPECT_NEAR(finding.gap, c.gap, 1e-9);
            EXPECT_FALSE(clashTestPair(sewer.pipe, storm.pipe, c.gap - 0.001, finding)) << c.sewerInvert;
        }
    }
}

TEST(ClashPair, TouchingEndsCrossParallelLinksNever) {
    double h = 0, v = 0;
    const struct {
        ClashLink other;
        bool crosses;
        double h, v;
    } cases[] = {
        {Link("A", "B", 100, 0, 130, 40, 9.5, 9.0, 300, 340), true, 100, 0},        // shares the end
        {Link("A", "B", 100.00005, 0, 130, 40, 9.5, 9.0, 300, 340), true, 100, 0},  // within 0.0001
        {Link("A", "B", 100.001, 0, 130, 40, 9.5, 9.0, 300, 340), false, 0, 0},     // beyond it
        {Link("A", "B", 0, 1, 100, 1, 10.5, 9.5, 300, 340), false, 0, 0},           // parallel
        {Link("A", "B", -20, 0, 40, 0, 10.5, 9.5, 300, 340), false, 0, 0},          // along it
        {Link("A", "B", 50, 0, 50, 0, 10.5, 9.5, 300, 340), false, 0, 0},           // no length
        {Link("A", "B", 60, -10, 40, 10, 10, 10, 300, 340), true, 50, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(clashPlanCrossing(kSewer.pipe, c.other.pipe, h, v), c.crosses) << c.other.pipe.startH;
        if (c.crosses) {
            EXPECT_NEAR(h, c.h, 1e-4);
            EXPECT_NEAR(v, c.v, 1e-4);
            ClashFinding finding;
            EXPECT_TRUE(clashTestPair(kSewer.pipe, c.other.pipe, 0.0, finding));
            EXPECT_FALSE(std::isnan(finding.gap));
        }
    }
}

TEST(ClashPair, ElementsAreNamedByTheirNodesAPipeByItsName) {
    EXPECT_EQ(clashElementText(Link("MH12", "MH13", 0, 0, 1, 1, 0, 0, 0, 0)), "MH12 to MH13");
    EXPECT_EQ(clashElementText(Link("Gas 4", "__", 0, 0, 1, 1, 0, 0, 0, 0)), "Pipe Gas 4");
    EXPECT_EQ(clashElementText(Link("__", "MH1", 0, 0, 1, 1, 0, 0, 0, 0)), "Pipe __");
}

// Plan crossings against GEOS's intersection of the same segments, on
// segments of every direction and sign.
TEST(ClashPair, CrossingPointsAgreeWithGeos) {
    const tGeosPlan geos;
    std::mt19937 random(69);
    std::uniform_real_distribution<double> place(-500, 500);
    int crossings = 0;
    for (int i = 0; i < 4000; ++i) {
        const ClashPipe a =
            Link("A", "B", place(random), place(random), place(random), place(random), 0, 0, 0, 0).pipe;
        const ClashPipe b =
            Link("C", "D", place(random), place(random), place(random), place(random), 0, 0, 0, 0).pipe;
        const std::vector<tGeosPlan::Point> meet =
            geos.Meet({{a.startH, a.startV}, {a.endH, a.endV}}, {b.startH, b.startV}, {b.endH, b.endV});
        double h = 0, v = 0;
        const bool ours = clashPlanCrossing(a, b, h, v);
        ASSERT_EQ(ours, !meet.empty()) << i;
        if (ours) {
            ++crossings;
            EXPECT_NEAR(h, meet[0].x, 1e-7);
            EXPECT_NEAR(v, meet[0].y, 1e-7);
        }
    }
    EXPECT_GT(crossings, 500);
}

// Random networks, some links spanning the whole site, some without a
// finite end: the index finds what testing every pair finds, in its order.
TEST(ClashIndex, FindsWhatTheWalkOverEveryPairFinds) {
    std::mt19937 random(70);
    std::uniform_real_distribution<double> place(-1000, 1000), step(-60, 60), level(8, 12);
    const auto network = [&](int count) {
        std::vector<ClashLink> links;
        for (int i = 0; i < count; ++i) {
            const double h = place(random), v = place(random);
            const bool wide = i % 97 == 0;
            links.push_back(Link("N", "M", h, v, wide ? -h : h + step(random), wide ? -v : v + step(random),
                                 level(random), level(random), 300, 340 + i % 5 * 100));
        }
        links[7].pipe.startH = std::numeric_limits<double>::quiet_NaN();
        links[11].pipe.endV = std::numeric_limits<double>::infinity();
        links.push_back(links[3]);
        return links;
    };
    const std::vector<ClashLink> first = network(600), second = network(900);
    for (const double clearance : {0.0, 0.4}) {
        std::vector<ClashFinding> walked;
        for (std::size_t i = 0; i < first.size(); ++i)
            for (std::size_t j = 0; j < second.size(); ++j) {
                ClashFinding finding;
                if (clashTestPair(first[i].pipe, second[j].pipe, clearance, finding)) {
                    finding.first = static_cast<int>(i), finding.second = static_cast<int>(j);
                    walked.push_back(finding);
                }
            }
        CClashIndex index(second);
        std::vector<ClashFinding> indexed;
        for (std::size_t i = 0; i < first.size(); ++i)
            index.Find(first[i].pipe, static_cast<int>(i), clearance, indexed);
        ASSERT_GT(walked.size(), 50u);
        ASSERT_EQ(indexed.size(), walked.size());
        for (std::size_t k = 0; k < walked.size(); ++k) {
            EXPECT_EQ(indexed[k].first, walked[k].first);
            EXPECT_EQ(indexed[k].second, walked[k].second);
            EXPECT_EQ(indexed[k].gap, walked[k].gap);
            EXPECT_EQ(indexed[k].horizontal, walked[k].horizontal);
        }
    }
}
