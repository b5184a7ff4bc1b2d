// The terrace volume's prisms and depth bands on rows set by hand, the
// profile reading and the perimeter row test against the polygon's own and
// GEOS's.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "polygon_geos_reference.h"
#include "terrace_perimeter_polygon.h"
#include "terrace_volume.h"
#include "terrain_families.h"

namespace {

// A fresh state with triangles of area 1 (so that volumes read as depths)
// and the default depth limits 1 .. 10.
TerraceVolumeState& UnitTriangles(int bandMode) {
    TerraceCommandState& s = terrainFamilies().terraceState;
    s.bandVolumes = bandMode;
    for (int i = 0; i < kDepthIntervalCount; ++i)
        s.depthIntervals[i] = i + 1;
    TerraceVolumeState& v = terrainTerraceVolumeState();
    v.cutVolume = v.fillVolume = v.cutArea = v.fillArea = 0;
    v.table = {};
    v.triangleArea = 1;
    v.thirdArea = 1.0 / 3;
    return v;
}

// Two whole rows at one depth: 1998 triangles of that mean depth.
void TwoRowsAt(double depth, TerraceVolumeState& v) {
    TerraceRow row, previous;
    row.depth.fill(depth);
    previous.depth.fill(depth);
    terrainAccumulatePrisms(row, previous, v);
}

TEST(TerraceVolumePrisms, AMeanDepthOfTwoAndAHalfGoesToItsBandOrIsSplitOverTheBandsItCrosses) {
    {
        TerraceVolumeState& v = UnitTriangles(0);  // by prism
        TwoRowsAt(2.5, v);
        EXPECT_NEAR(v.fillVolume, 1998 * 2.5, 1e-9);
        for (int k = 0; k < kTerraceDepthBands; ++k)
            EXPECT_NEAR(v.table[k].fill, k == 2 ? 1998 * 2.5 : 0, 1e-9) << k;
    }
    {
        TerraceVolumeState& v = UnitTriangles(1);  // in bands
        TwoRowsAt(2.5, v);
        EXPECT_NEAR(v.fillVolume, 1998 * 2.5, 1e-9);
        const double expected[kTerraceDepthBands] = {1998, 1998, 999};
        for (int k = 0; k < kTerraceDepthBands; ++k)
            EXPECT_NEAR(v.table[k].fill, expected[k], 1e-9) << k;
    }
    {
        // Cut the same, negative in the cut column, and past the last limit.
        TerraceVolumeState& v = UnitTriangles(1);
        TwoRowsAt(-10.5, v);
        EXPECT_NEAR(v.cutVolume, -1998 * 10.5, 1e-9);
        EXPECT_NEAR(v.cutArea, 1998, 1e-9);
        EXPECT_EQ(v.fillVolume, 0);
        for (int k = 0; k < kTerraceDepthBands; ++k) {
            EXPECT_NEAR(v.table[k].cut, k < 10 ? -1998 : -999, 1e-9) << k;
            EXPECT_EQ(v.table[k].fill, 0) << k;
        }
    }
}

TEST(TerraceVolumePrisms, TheDepthBandOfADepthOnALimitIsTheBandBelowIt) {
    UnitTriangles(1);
    const std::pair<double, int> cases[] = {{0, 0},   {1, 0},  {1 + 1e-13, 0},  {1.001, 1},
                                            {2.5, 2}, {10, 9}, {10 + 1e-9, 10}, {250, 10}};
    for (const auto& [depth, band] : cases)
        EXPECT_EQ(terrainDepthBand(depth), band) << depth;
}

TEST(TerraceVolumePrisms, AMeanDepthBelowFiveHundredthsOfAMillimetreCountsAsNothing) {
    TerraceVolumeState& v = UnitTriangles(1);
    TwoRowsAt(0.00004, v);
    TwoRowsAt(-0.00004, v);
    EXPECT_EQ(v.fillVolume, 0);
    EXPECT_EQ(v.fillArea, 0);
    EXPECT_EQ(v.cutVolume, 0);
    EXPECT_EQ(v.cutArea, 0);
}

// Corners without a sample count 0 in the mean and add no area: the row
// [3, 3, 0 ...] over [3, 0 ...] holds triangles of means 3, 2 and 1 (sum
// 6) with area shares 1, 2/3 and 1/3.
TEST(TerraceVolumePrisms, ACornerOutsideThePerimeterStillCountsInTheMeanButAddsNoArea) {
    TerraceVolumeState& v = UnitTriangles(0);
    TerraceRow row, previous;
    row.depth[0] = row.depth[1] = 3;
    previous.depth[0] = 3;
    terrainAccumulatePrisms(row, previous, v);
    EXPECT_NEAR(v.fillVolume, 6, 1e-12);
    EXPECT_NEAR(v.fillArea, 2, 1e-12);
    EXPECT_NEAR(v.table[1].fill, 2, 1e-12);  // mean 2 lies in band 1 to 2
    EXPECT_NEAR(v.table[2].fill, 3, 1e-12);
    EXPECT_NEAR(v.table[0].fill, 1, 1e-12);
}

// Rows of different reach, the narrower either one: the prisms beside the
// wider row's last samples still count, as over rows taken whole.
TEST(TerraceVolumePrisms, RowsTakenToTheirReachGiveTheVolumesOfRowsTakenWhole) {
    const std::pair<std::size_t, std::size_t> reaches[] = {
        {0, 3}, {3, 0}, {2, 5}, {5, 2}, {4, 4}, {kTerraceRowSamples - 1, 1}, {kTerraceRowSamples, 0}};
    for (const auto& [rowReach, previousReach] : reaches) {
        TerraceRow row, previous;
        for (std::size_t i = 0; i < rowReach; ++i)
            row.depth[i] = 0.5 + static_cast<double>(i % 7) * (i % 2 ? -1 : 1);
        for (std::size_t i = 0; i < previousReach; ++i)
            previous.depth[i] = 1.25 + static_cast<double>(i % 5);
        const auto totals = [&](TerraceRow a, TerraceRow b) {
            TerraceVolumeState& v = UnitTriangles(1);
            terrainAccumulatePrisms(a, b, v);
            std::vector<double> all = {v.cutVolume, v.fillVolume, v.cutArea, v.fillArea};
            for (const auto& band : v.table)
                all.insert(all.end(), {band.cut, band.fill});
            return all;
        };
        const std::vector<double> whole = totals(row, previous);
        row.reach = rowReach;
        previous.reach = previousReach;
        EXPECT_EQ(totals(row, previous), whole) << rowReach << " over " << previousReach;
    }
}

TEST(TerraceVolumePrisms, AProfileAnswersAtItsPointsBetweenThemAndNotBetweenTwoBankCrossings) {
    const TerraceProfile profile = {{0, 5, 0}, {10, 0, 1}, {20, 4, 1}, {30, 2, 0}};
    const struct {
        double offset;
        bool has;
        double elevation;
    } cases[] = {{-1, false, 0}, {0, true, 5},  {5, true, 2.5}, {10.0004, true, 0},
                 {15, false, 0}, {25, true, 3}, {30, true, 2},  {30.001, false, 0}};
    for (const auto& c : cases) {
        double z = -99;
        EXPECT_EQ(terrainTerraceProfileElevation(c.offset, profile, z), c.has) << c.offset;
        if (c.has) {
            EXPECT_NEAR(z, c.elevation, 1e-12) << c.offset;
        }
    }
}

// A concave outline with edges along rows and columns: every row through a
// vertex and between them, every column through a vertex and on the edges'
// crossings, answered by the row test as the polygon answers it; away from
// the outline as GEOS answers.
TEST(TerraceVolumePrisms, ThePerimeterRowAnswersAsThePolygonAndAsGeos) {
    const std::vector<PNT_2D_record> closed = {{0, 0},   {0, 10}, {4, 10}, {4, 6},   {7, 6}, {7, 10},
                                               {12, 10}, {9, 4},  {12, 0}, {6, 2.5}, {0, 0}};
    const TerracePerimeterPolygon polygon(closed);
    std::vector<std::pair<double, double>> ring;
    for (std::size_t i = 0; i + 1 < closed.size(); ++i)
        ring.emplace_back(closed[i].x, closed[i].y);
    const GeosPolygonReference geos(ring);
    // Columns of exact values (vertices, quarter metres), which GEOS reads
    // as they are, and values a rounding away from them and from the edges,
    // which only the polygon's own tolerance tells apart.
    std::vector<double> ys, xs, nearXs;
    for (const PNT_2D_record& p : closed) {
        ys.push_back(p.y);
        xs.push_back(p.x);
    }
    for (double v = -1; v <= 13; v += 0.25) {
        ys.push_back(v);
        xs.push_back(v);
        nearXs.push_back(v + 1e-13);
        nearXs.push_back(v - 1e-13);
    }
    std::mt19937 random(7);
    std::uniform_real_distribution<double> any(-1, 13);
    for (int i = 0; i < 200; ++i)
        ys.push_back(any(random));
    TerracePerimeterRow row;
    int disagreements = 0, geosDisagreements = 0, tested = 0;
    for (double y : ys) {
        row.Prepare(polygon, y);
        std::vector<double> along = nearXs;
        for (std::size_t i = 1; i < closed.size(); ++i) {
            const PNT_2D_record& a = closed[i - 1];
            const PNT_2D_record& b = closed[i];
            if (a.y != b.y && std::min(a.y, b.y) <= y && y <= std::max(a.y, b.y))
                along.push_back(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y));
        }
        for (double x : along) {
            ++tested;
            disagreements += row.Contains(x) != polygon.Contains(x, y) ? 1 : 0;
        }
        for (double x : xs) {
            ++tested;
            const bool inside = polygon.Contains(x, y);
            disagreements += row.Contains(x) != inside ? 1 : 0;
            // A point on the outline is inside.
            geosDisagreements += geos.Covers(x, y) != inside ? 1 : 0;
        }
    }
    EXPECT_GT(tested, 10000);
    EXPECT_EQ(disagreements, 0);
    EXPECT_EQ(geosDisagreements, 0);
}

}  // namespace
