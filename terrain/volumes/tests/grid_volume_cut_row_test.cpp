// The crossings of a grid row with the lines of the points near it.

#include <gtest/gtest.h>

#include "grid_volume_rows.h"
#include "grid_volume_site.h"

namespace {

class GridVolumeCutRow : public GridVolumeSiteTest {};

TEST_F(GridVolumeCutRow, ARowMeetsTheLinesOfThePointsWithinHalfAgainTheHoleDistance) {
    // Lines owned by their first end: a short one across y 1100 and one from
    // 60 m below; one on the design surface; one running along the row.
    const unsigned a = Point("A", 1095, 2010, 10);
    const unsigned b = Point("B", 1105, 2030, 20);
    const unsigned c = Point("C", 1040, 2050, 10);
    const unsigned d = Point("D", 1160, 2050, 40);
    const unsigned e = Point("E", 1095, 2070, 10, 2);
    const unsigned f = Point("F", 1105, 2070, 10, 2);
    const unsigned g = Point("G", 1100, 2080, 5);
    const unsigned h = Point("H", 1100, 2090, 6);
    Line(a, b);
    Line(c, d);
    Line(e, f);
    Line(g, h);
    const RRect sheet{1140, 1060, 2000, 2080};
    GridRowCut cut{1, 20, {1160, 1040, 1980, 2100}, 4};
    int latch = 0;
    GridEscape escape(latch);
    GridSheetLines lines;
    ASSERT_TRUE(lines.Gather(cut, sheet, escape));
    GridRowList crossings;
    lines.CutRow(1100, crossings);
    EXPECT_FALSE(terrainGridSortRow(crossings));
    // C lies 60 m from the row: its line gives nothing. G's line along the
    // row crosses it at G.
    ASSERT_EQ(crossings.size(), 2u);
    EXPECT_DOUBLE_EQ(crossings[0].x, 2020);
    EXPECT_DOUBLE_EQ(crossings[0].height, 15 - 4);
    EXPECT_DOUBLE_EQ(crossings[1].x, 2080);
    EXPECT_DOUBLE_EQ(crossings[1].height, 5 - 4);

    // With a hole distance of 40 C is near enough.
    cut.hole = 40;
    ASSERT_TRUE(lines.Gather(cut, sheet, escape));
    lines.CutRow(1100, crossings);
    terrainGridSortRow(crossings);
    ASSERT_EQ(crossings.size(), 3u);
    EXPECT_DOUBLE_EQ(crossings[1].x, 2050);
    EXPECT_DOUBLE_EQ(crossings[1].height, 25 - 4);
    double low = 0, high = 0;
    ASSERT_TRUE(lines.RowRange(sheet, low, high));
    EXPECT_EQ(low, 1040) << "C and D, the lowest and highest inside the grown sheet";
    EXPECT_EQ(high, 1160);
}

}  // namespace
