// The runs of a grid row and the node heights interpolated along them.

#include <gtest/gtest.h>

#include <string>

#include "grid_volume_rows.h"

namespace {

// Checks the steps that turn the crossings of one grid row into node heights: sorting the
// crossings, joining them into runs, interpolating along the runs into a block, and converting
// metres to whole millimetres. Crossings and runs share one list type, whose entries hold x,
// height and a code; in a finished run, code 1 marks either end and code 0 a crossing between
// them. Each step is tested on hand-made lists, so a failure points to that step alone.
struct RunCase {
    std::string name;
    GridRowList crossings;
    double hole;
    bool ground;
    GridRowList runs;
};

// Text makes two lists comparable and readable in a failure message. std::to_string writes six
// decimals, so smaller rounding differences do not count.
std::string RunsText(const GridRowList& runs) {
    std::string text;
    for (const GridRowEntry& e : runs)
        text +=
            "(" + std::to_string(e.x) + "," + std::to_string(e.height) + "," + std::to_string(e.code) + ")";
    return text;
}

TEST(GridVolumeRows, RunsJoinNeighboursWithinTheHoleDistance) {
    // A ground run is extended along its end slopes. In the first case the slope is (2 - 1) / 2 =
    // 0.5, so half an interval before x 0 the height is 1 - 0.25 = 0.75. In the last case the
    // neighbouring codes 3 split the row at 1.5 although the gap of 1 is within the hole distance
    // of 5: the left run arrives there at 2.5, the right one starts at 3.
    const RunCase cases[] = {
        {"ground runs reach half an interval beyond their ends",
         {{0, 1, 0}, {2, 2, 0}, {4, 4, 0}},
         5,
         true,
         {{-0.5, 0.75, 1}, {0, 1, 0}, {2, 2, 0}, {4, 4, 0}, {4.5, 4.5, 1}}},
        {"design runs stop at their ends",
         {{0, 1, 0}, {2, 2, 0}, {4, 4, 0}},
         5,
         false,
         {{0, 1, 1}, {2, 2, 0}, {4, 4, 0}, {4, 4, 1}}},
        {"crossings further apart than the hole distance form no run",
         {{0, 1, 0}, {0.5, 1, 0}},
         0.4,
         true,
         {}},
        {"a gap wider than the hole distance splits the runs; a lone crossing joins none",
         {{-20, 1, 0}, {-19, 3, 0}, {-10, 5, 0}, {0, 2, 0}, {1, 2, 0}},
         2,
         false,
         {{-20, 1, 1}, {-19, 3, 0}, {-19, 3, 1}, {0, 2, 1}, {1, 2, 0}, {1, 2, 1}}},
        {"two boundary crossings side by side end a run",
         {{0, 1, 0}, {1, 2, 3}, {2, 3, 3}, {3, 3, 0}},
         5,
         true,
         {{-0.5, 0.5, 1},
          {0, 1, 0},
          {1, 2, 0},
          {1.5, 2.5, 1},
          {1.5, 3, 1},
          {2, 3, 0},
          {3, 3, 0},
          {3.5, 3, 1}}},
    };
    for (const RunCase& c : cases) {
        GridRowList runs;
        // The interval is 1.0, which gives the extensions of 0.5 in the expected ground runs.
        terrainGridBuildRuns(c.crossings, c.hole, 1.0, c.ground, runs);
        EXPECT_EQ(RunsText(runs), RunsText(c.runs)) << c.name;
    }
}

TEST(GridVolumeRows, SortingKeepsTheFirstCrossingAtEachXAndTheFirstFound) {
    GridRowList crossings = {{5, 1, 0}, {-3, 2, 0}, {5, 9, 3}, {1, 4, 0}};
    // False means that no crossing was dropped for the limit; losing the second crossing at x 5
    // does not count.
    EXPECT_FALSE(terrainGridSortRow(crossings));
    EXPECT_EQ(RunsText(crossings), RunsText({{-3, 2, 0}, {1, 4, 0}, {5, 1, 0}}));

    // Past the limit the crossings found first stay, whatever their x.
    GridRowList many;
    // The x values fall from kGridMaxCrossings to -1, so the two crossings found last, at 0 and
    // -1, are the lowest. Cutting the list after sorting would keep them and lose the two highest
    // instead.
    for (int i = 0; i < kGridMaxCrossings + 2; ++i)
        many.push_back({static_cast<double>(kGridMaxCrossings - i), 1, 0});
    EXPECT_TRUE(terrainGridSortRow(many));
    ASSERT_EQ(many.size(), static_cast<std::size_t>(kGridMaxCrossings));
    EXPECT_EQ(many.front().x, 1.0);
    EXPECT_EQ(many.back().x, static_cast<double>(kGridMaxCrossings));
}

// One sheet of interval 1 whose lowest corner is at (y0, x0).
struct SheetFrame {
    GRIDHEADER header{};
    RRect sheet;
    // The rectangle is filled in the order highest y, lowest y, lowest x, highest x.
    SheetFrame(double y0, double x0) {
        header.spacing = 1;
        header.minY = y0;
        header.minX = x0;
        header.maxY = y0 + 40;
        header.maxX = x0 + 40;
        sheet = {y0 + 40, y0, x0, x0 + 40};
    }
};

TEST(GridVolumeRows, NodeHeightsFollowTheRunsAndLeaveGapsWithoutHeight) {
    // The negative origin shows that node positions do not depend on the sign of x.
    for (double x0 : {2000.0, -130.0}) {
        SheetFrame f(-16, x0);
        f.header.maxX = x0 + 30;  // the data end before the sheet does
        // A ground run from x0 + 2 to x0 + 6, a gap, a design-like run from x0 + 10 to x0 + 35.
        const GridRowList runs = {{x0 + 1.5, 1.0, 1}, {x0 + 2, 2.0, 0},   {x0 + 6, 6.0, 0},
                                  {x0 + 6.5, 6.5, 1}, {x0 + 10, 10.0, 1}, {x0 + 35, 35.0, 0},
                                  {x0 + 35, 35.0, 1}};
        GridBlock block = terrainGridEmptyBlock();
        const int k = 7;  // node row 7: value 33 of each group
        terrainGridRowHeights(k, f.sheet, f.header, runs, block, 4);
        // A block holds one group of kGridSide values for each node column, with y falling inside
        // the group. Row k, counted from the lowest y, is therefore value kGridCells - k, here 40
        // - 7 = 33.
        const auto at = [&](int g) { return block[g * kGridSide + (kGridCells - k)]; };
        EXPECT_EQ(at(1), 0) << "before the first run";
        // Heights in these runs equal the distance from x0 in metres, so node g should hold g *
        // 1000 millimetres; 0 stands for no height.
        EXPECT_EQ(at(2), 2000);
        EXPECT_EQ(at(4), 4000);
        EXPECT_EQ(at(6), 6000) << "on the last crossing, inside the extension";
        EXPECT_EQ(at(7), 0) << "beyond the extension";
        EXPECT_EQ(at(8), 0) << "between two runs";
        EXPECT_EQ(at(10), 10000);
        EXPECT_EQ(at(30), 30000) << "the grid's last x";
        EXPECT_EQ(at(31), 0) << "beyond the grid's extent";
        // Filling one row must leave the values of all other rows alone.
        for (int g = 0; g < kGridSide; ++g) {
            for (int h = 0; h < kGridSide; ++h) {
                if (h != kGridCells - k) {
                    ASSERT_EQ(block[g * kGridSide + h], 0);
                }
            }
        }
        // Design runs end on their last crossing, which a node there takes.
        const GridRowList design = {{x0 + 10, 10.0, 1}, {x0 + 20, 20.0, 0}, {x0 + 20, 20.0, 1},
                                    {x0 + 24, 24.0, 1}, {x0 + 28, 28.0, 0}, {x0 + 28, 28.0, 1}};
        // A fresh block is needed, or heights from the ground runs could pass for those of the
        // design runs.
        GridBlock second = terrainGridEmptyBlock();
        terrainGridRowHeights(k, f.sheet, f.header, design, second, 5);
        const auto on = [&](int g) { return second[g * kGridSide + (kGridCells - k)]; };
        EXPECT_EQ(on(20), 20000) << "on a design run's last crossing";
        EXPECT_EQ(on(22), 0) << "between design runs";
        EXPECT_EQ(on(24), 24000) << "on the next run's first crossing";
        EXPECT_EQ(on(28), 28000) << "on the last run's last crossing";
        // Node 29 is still within the grid's extent of 30, so it is the end of the run that leaves
        // it empty.
        EXPECT_EQ(on(29), 0) << "beyond the last run";
    }
}

TEST(GridVolumeRows, MillimetresTruncateTowardZeroWithinTheField) {
    EXPECT_EQ(terrainGridMillimetres(1.0019), 1001);
    EXPECT_EQ(terrainGridMillimetres(-1.0019), -1001);
    // 1e12 m is far beyond a 32-bit value in millimetres, so the result stops at the largest one.
    EXPECT_EQ(terrainGridMillimetres(1e12), 2147483647);
    // Heights of whole millimetres above the datum keep their last one.
    EXPECT_EQ(terrainGridMillimetres(100.005 - 99), 1005);
    // The subtraction can leave a double just under 1.005, which plain truncation would turn into
    // 1004. The allowance for this works for both signs, yet has to stay below 0.0001 mm, since
    // 1000.9999 must still give 1000.
    EXPECT_EQ(terrainGridMillimetres(-(100.005 - 99)), -1005);
    EXPECT_EQ(terrainGridMillimetres(10.004 - 9), 1004);
    EXPECT_EQ(terrainGridMillimetres(1.0009999), 1000);
}

}  // namespace
