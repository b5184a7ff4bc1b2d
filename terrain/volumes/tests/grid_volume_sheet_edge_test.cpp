// Grid volumes of a site whose lines reach across several sheets from owners
// far along the rows: each sheet must have them, whatever the interval.

#include <gtest/gtest.h>

#include "database/points/grid_contour_files.h"
#include "grid_volume_compute.h"
#include "grid_volume_site.h"

namespace {

class GridVolumeSheetEdge : public GridVolumeSiteTest {
protected:
    // A slab 1 m above the datum, a parallelogram 40 m along the rows and
    // 6 m across them, its bottom side from x 0 and its top side from x 30:
    // every cell is 4 m wide along a row, but the lines joining the two
    // sides run 26 to 30 m along it from their owners on the bottom side.
    void ShearedSlab() {
        std::vector<unsigned> bottom, top;
        for (int i = 0; i <= 10; ++i) {
            bottom.push_back(Point("B" + std::to_string(i), 1000, 2000 + 4 * i, 10));
            top.push_back(Point("T" + std::to_string(i), 1006, 2030 + 4 * i, 10));
        }
        for (int i = 0; i <= 10; ++i) {
            Line(bottom[i], top[i]);
            if (i < 10) {
                Line(bottom[i], bottom[i + 1]);
                Line(top[i], top[i + 1]);
                Line(bottom[i + 1], top[i]);
            }
        }
    }
};

TEST_F(GridVolumeSheetEdge, LinesFromOwnersBeyondASheetsReachStillCrossItsRows) {
    // The sheets are 40, 16 and 10 m wide: widened by the 5 m hole
    // distance, none takes in every owner of the lines crossing its rows.
    for (const double interval : {1.0, 0.4, 0.25}) {
        SCOPED_TRACE(interval);
        NewSite(1020, 2020);
        ShearedSlab();
        View(960, 1960, 1080, 2120);
        Wizard(kGridSingleSurface, 5);
        Lay(interval);
        ASSERT_EQ(m_header.baseLevel, 9);
        EXPECT_GT(m_header.blocks, interval < 1 ? 4 : 1);
        uiQueueAnswer(IDOK);      // the Print Manager
        terrainGridCompute(m_header, m_sheets);
        uiClearAnswers();
        // A row's section is the slab's 40 m and half an interval beyond
        // either end, but for the first row's left end on the grid's edge.
        EXPECT_NEAR(Family().datumVolume, 6 * (40 + interval) - interval * interval / 4, 1e-6);
        EXPECT_NEAR(Family().leftOutArea, 0, 1e-9);
        // Every node inside the slab has its height.
        int inside = 0, missing = 0;
        for (int n = 1; n <= m_header.blocks; ++n) {
            long heights[kGridSide][kGridSide];
            RRect rect{};
            ASSERT_EQ(dbfReadGrid(n, heights, &rect), 1);
            for (int g = 0; g < kGridSide; ++g)
                for (int h = 0; h < kGridSide; ++h) {
                    const double x = rect.minX + g * interval - 2000, y = rect.maxY - h * interval - 1000;
                    if (y <= 0.01 || y >= 5.99 || x <= 5 * y + 0.01 || x >= 5 * y + 39.99)
                        continue;
                    ++inside;
                    missing += heights[g][h] != 1000;
                }
        }
        EXPECT_GE(inside, 200);
        EXPECT_EQ(missing, 0);
    }
}

}  // namespace
