/*
 * Fills a contour header with distinct values, clears its bounds and checks that the extents alone
 * became zero.
 */
#include <gtest/gtest.h>

#include "database/points/grid_contour_files.h"
#include "terrain_clear_bounds.h"

TEST(TerrainClearBounds, ZeroesTheViewRectangleAndLeavesTheRestToTheCaller) {
    CONTHEADER header{};
    header.surface = 3;
    header.method = 2;
    header.lowLevel = -4.5;
    header.highLevel = 12.25;
    // All four sides start away from zero, so a side the call missed would show up.
    header.extents = RRect{900.5, -100.25, 2000, 3000};
    terrainClearBounds(header);
    EXPECT_EQ(header.extents.maxY, 0);
    EXPECT_EQ(header.extents.minY, 0);
    EXPECT_EQ(header.extents.minX, 0);
    EXPECT_EQ(header.extents.maxX, 0);
    EXPECT_EQ(header.surface, 3);
    EXPECT_EQ(header.method, 2);
    EXPECT_EQ(header.lowLevel, -4.5);
    EXPECT_EQ(header.highLevel, 12.25);
}
