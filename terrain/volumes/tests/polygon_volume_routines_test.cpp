// The polygon volume's routines on hand-made sections and rows: heights
// along a section, the depth bands and the prisms between two rows.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "polygon_volume.h"

namespace {

const std::array<double, 10> kDefaultLimits{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

TEST(PolyVolumeRoutines, ADepthFallsIntoTheFirstBandWhoseLimitItDoesNotExceed) {
    const struct {
        double depth;
        int band;
    } cases[] = {{0, 0}, {0.5, 0},   {1.0, 0}, {1.0 + 1e-13, 0}, {1.001, 1},
                 {2, 1}, {9.999, 9}, {10, 9},  {10.5, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(terrainVolumeBand(c.depth, kDefaultLimits), c.band) << c.depth;
    const std::array<double, 10> uneven{0.5, 0.75, 2, 2.5, 3, 4, 5, 10, 20, 50};
    EXPECT_EQ(terrainVolumeBand(0.6, uneven), 1);
    EXPECT_EQ(terrainVolumeBand(60, uneven), 10);
}

TEST(PolyVolumeRoutines, ASectionGivesThePointNearTheChainageElseTheInterpolationAroundIt) {
    const PolyVolumeSection section{{0, 10, 0}, {4, 14, 0}, {10, 8, 0}, {10.5, 20, 1}, {11, 30, 1}};
    const struct {
        double chainage;
        double height;
    } cases[] = {
        {0, 10},    {2, 12},   {4, 14},     {4.0004, 14},
        {7, 11},    {10, 8},   {10.25, 14},  // between a code-0 and a code-1 point
        {10.75, 0},                          // both ends of the pair are code 1
        {-0.1, 0},  {11.5, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(terrainSectionHeightAt(c.chainage, section), c.height, 1e-9) << c.chainage;
    EXPECT_EQ(terrainSectionHeightAt(3, PolyVolumeSection{}), 0);
}

TEST(PolyVolumeRoutines, ATidiedSectionRunsInChainageOrderWithoutNeighbouringDuplicates) {
    PolyVolumeSection section{{5, 1, 0}, {2, 3, 0}, {5, 1 + 1e-14, 0}, {2, 4, 0}, {5, 1, 0}, {1, 0, 0}};
    terrainPolyVolumeTidySection(section);
    std::vector<std::string> kept;
    for (const PolyVolumeSectionPoint& p : section)
        kept.push_back(std::to_string(p.chainage) + "/" + std::to_string(p.elevation));
    // The two at chainage 2 differ in height and both stay.
    EXPECT_EQ(kept, (std::vector<std::string>{"1.000000/0.000000", "2.000000/3.000000", "2.000000/4.000000",
                                              "5.000000/1.000000"}));
}

TEST(PolyVolumeRoutines, ALineAlongTheRowGivesItsEndsAndALineEndingNearItStopsAtItsEnd) {
    PolyVolumeSection section;
    const PolyVolumeLine along{30, 5, 100, 20, 5, 101, 5, 5, false, true};
    terrainPolyVolumeAddCrossing(40, 5, along, section);
    ASSERT_EQ(section.size(), 2u);
    EXPECT_EQ(section[0].chainage, 10);
    EXPECT_EQ(section[1].chainage, 20);
    EXPECT_EQ(section[1].elevation, 101);
    // The row passes a hair above the line's upper end, within the
    // tolerance: the crossing is the end itself.
    section.clear();
    const PolyVolumeLine steep{30, 0, 100, 31, 5, 110, 0, 5, false, false};
    terrainPolyVolumeAddCrossing(40, 5 + 1e-12, steep, section);
    ASSERT_EQ(section.size(), 1u);
    EXPECT_NEAR(section[0].chainage, 9, 1e-9);
    EXPECT_NEAR(section[0].elevation, 110, 1e-9);
    // A line all but along the row, met within the tolerance beyond its
    // upper end: the division by its rise of 1e-13 would put the crossing
    // 50 lines' lengths away.
    section.clear();
    const PolyVolumeLine flat{30, 5, 100, 20, 5 + 1e-13, 101, 5, 5 + 1e-13, false, false};
    terrainPolyVolumeAddCrossing(40, 5 + 5e-12, flat, section);
    ASSERT_EQ(section.size(), 1u);
    EXPECT_NEAR(section[0].chainage, 20, 1e-9);
    EXPECT_NEAR(section[0].elevation, 101, 1e-9);
}

struct StripCase {
    std::string name;
    int bandMode;
    double depth;                               // every node of both rows, fill when positive
    std::vector<std::pair<int, double>> bands;  // band, volume in cell areas per prism
};

TEST(PolyVolumeRoutines, APrismGoesIntoItsBandOrIsSpreadOverTheBandsItPassesThrough) {
    const StripCase cases[] = {
        {"fill of 2.0 by band", 1, 2.0, {{0, 1.0}, {1, 1.0}}},
        {"fill of 2.0 by prism", 0, 2.0, {{1, 2.0}}},
        {"fill of exactly 1.0 by band", 1, 1.0, {{0, 1.0}}},
        {"cut of 2.5 by band", 1, -2.5, {{0, 1.0}, {1, 1.0}, {2, 0.5}}},
        {"cut of 12 by band",
         1,
         -12,
         {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 2}}},
        {"cut of 12 by prism", 0, -12, {{10, 12}}},
    };
    constexpr double kPrisms = 2 * (kPolyVolumeNodes - 1);
    for (const StripCase& c : cases) {
        PolyVolumeState s;
        s.bandMode = c.bandMode;
        s.cellArea = 2;  // an interval of 2 m
        s.thirdArea = 2.0 / 3;
        const std::vector<double> row(kPolyVolumeNodes, c.depth);
        terrainPolyVolumeStrip(row, row, s);
        const bool fill = c.depth > 0;
        EXPECT_NEAR(fill ? s.fillVolume : -s.cutVolume, kPrisms * std::fabs(c.depth) * 2, 1e-6) << c.name;
        EXPECT_NEAR(fill ? s.fillArea : s.cutArea, kPrisms * 2, 1e-6) << c.name;
        EXPECT_EQ(fill ? s.cutVolume : s.fillVolume, 0) << c.name;
        std::array<double, kPolyVolumeBands> expected{};
        for (const auto& [band, share] : c.bands)
            expected[band] = kPrisms * share * 2;
        for (int k = 0; k < kPolyVolumeBands; ++k) {
            EXPECT_NEAR(fill ? s.bands[k].fill : -s.bands[k].cut, expected[k], 1e-6)
                << c.name << " band " << k;
            EXPECT_EQ(fill ? s.bands[k].cut : s.bands[k].fill, 0) << c.name << " band " << k;
        }
    }
}

TEST(PolyVolumeRoutines, APrismOfMixedCornersAveragesItsZerosAndCountsOnlyTheCornersWithAValue) {
    PolyVolumeState s;
    s.cellArea = 0.5;
    s.thirdArea = 0.5 / 3;
    std::vector<double> current(kPolyVolumeNodes, 0.0), previous(kPolyVolumeNodes, 0.0);
    current[1] = 3;
    current[2] = -0.00004;  // too small to count as a value
    terrainPolyVolumeStrip(current, previous, s);
    // current[1] is a corner of three prisms, (C1, C0, P0), (C1, P1, P0) and
    // (C2, C1, P1); (C2, P2, P1) averages to nothing.
    EXPECT_NEAR(s.fillVolume, (1 + 1 + (3 - 0.00004) / 3) * 0.5, 1e-12);
    EXPECT_NEAR(s.fillArea, 3 * 0.5 / 3, 1e-12);
    EXPECT_EQ(s.cutVolume, 0);
    EXPECT_EQ(s.cutArea, 0);
}

}  // namespace
