// The drainage matrix: D8 directions on planes, a cone and small patterns,
// the walks along them, and the project grid's sheets assembled into it.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "drainage_grid.h"
#include "grid_contour_fixture.h"
#include "message_boxes.h"

namespace {

// A grid of rows x cols with heights from h(r, c), directions computed.
DrainageGrid DrainageGridOf(int rows, int cols, const std::function<std::int32_t(int, int)>& h) {
    DrainageGrid grid;
    grid.rows = rows;
    grid.cols = cols;
    grid.spacing = 5;
    grid.rect = RRect{1000, 1000 - 5.0 * (cols - 1), 2000, 2000 + 5.0 * (rows - 1)};
    grid.heights.assign(static_cast<std::size_t>(rows) * cols, 0);
    grid.codes.assign(grid.heights.size(), 0);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            grid.Height(r, c) = h(r, c);
    terrainDrainageDirections(grid, false);
    return grid;
}

struct PlaneCase {
    const char* name;
    int perRow;  // millimetres a row
    int perCol;
    int code;
};

// Heights alone decide, so on a plane a diagonal neighbour is as low as the
// straight one or lower: a fall along one axis ties three neighbours, and the
// first of them in code order takes the flow.
TEST(DrainageDirections, PlanesFlowTowardsTheirLowestNeighbour) {
    const PlaneCase cases[] = {
        {"rising with the rows", 100, 0, 1},      {"falling with the columns", 0, -100, 2},
        {"falling with the rows", -100, 0, 4},    {"rising with the columns", 0, 100, 6},
        {"rows up, columns down", 100, -30, 2},   {"both down", -100, -30, 4},
        {"rows down, columns up", -30, 100, 6},   {"both up", 30, 100, 8},
    };
    for (const PlaneCase& plane : cases) {
        const DrainageGrid grid = DrainageGridOf(7, 6, [&](int r, int c) { return 50000 + plane.perRow * r + plane.perCol * c; });
        for (int r = 0; r < grid.rows; ++r)
            for (int c = 0; c < grid.cols; ++c) {
                const bool border = r == 0 || c == 0 || r == grid.rows - 1 || c == grid.cols - 1;
                EXPECT_EQ(grid.Code(r, c), border ? 0 : plane.code) << plane.name << " at " << r << "," << c;
            }
    }
}

TEST(DrainageDirections, ACodeStepsToItsNeighbourAndAFlatHasNone) {
    const DrainageGrid flat = DrainageGridOf(5, 5, [](int, int) { return 7000; });
    EXPECT_EQ(flat.Code(2, 2), 0);
    // Every code leads to the neighbour whose fall made it.
    const int expected[9][2] = {{0, 0}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}};
    for (int code = 0; code <= 8; ++code) {
        int r = 10, c = 10;
        EXPECT_EQ(terrainDrainageStep(r, c, code), 1);
        EXPECT_EQ(r - 10, expected[code][0]);
        EXPECT_EQ(c - 10, expected[code][1]);
    }
    int r = 3, c = 3;
    EXPECT_EQ(terrainDrainageStep(r, c, 9), 0);
    EXPECT_EQ(terrainDrainageStep(r, c, -1), 0);
    EXPECT_EQ(r, 3);
}

// A cone round node (6, 6): water runs outwards, on the diagonals along them,
// on the axes to the first of the two diagonal neighbours farthest out.
TEST(DrainageDirections, ACone) {
    const DrainageGrid cone = DrainageGridOf(13, 13, [](int r, int c) {
        return static_cast<std::int32_t>(std::lround(90000 - 1000 * std::hypot(r - 6, c - 6)));
    });
    struct Node {
        int r, c, code;
    } nodes[] = {{3, 6, 2}, {9, 6, 4}, {6, 9, 2}, {6, 3, 6}, {3, 9, 2}, {9, 9, 4}, {9, 3, 6}, {3, 3, 8},
                 // the peak's diagonal neighbours are lowest; the first of them in code order
                 {6, 6, 2}};
    for (const Node& node : nodes)
        EXPECT_EQ(cone.Code(node.r, node.c), node.code) << node.r << "," << node.c;
    // Every path ends on the border, never back up the cone.
    for (int r = 1; r < 12; ++r)
        for (int c = 1; c < 12; ++c) {
            int pr = r, pc = c, steps = 0;
            while (cone.Code(pr, pc) != 0 && steps < 50) {
                const double before = std::hypot(pr - 6, pc - 6);
                terrainDrainageStep(pr, pc, cone.Code(pr, pc));
                EXPECT_GT(std::hypot(pr - 6, pc - 6), before);
                ++steps;
            }
            EXPECT_TRUE(pr == 0 || pc == 0 || pr == 12 || pc == 12) << r << "," << c;
        }
}

TEST(DrainageDirections, TiesGoToTheFirstCodeAndNodesWithoutDataAttract) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> lows;  // neighbours at the low height
        std::int32_t low;
        int code;
    } cases[] = {
        {"row above and below", {{1, 2}, {3, 2}}, 5000, 1},
        {"both sides", {{2, 3}, {2, 1}}, 5000, 3},
        {"diagonal and straight", {{3, 3}, {3, 2}}, 5000, 4},
        {"a node without data", {{3, 1}}, 0, 6},
    };
    for (const Case& test : cases) {
        DrainageGrid grid = DrainageGridOf(5, 5, [&](int r, int c) {
            for (const auto& [lr, lc] : test.lows)
                if (r == lr && c == lc)
                    return test.low;
            return r == 2 && c == 2 ? 8000 : 9000;
        });
        EXPECT_EQ(grid.Code(2, 2), test.code) << test.name;
    }
}

TEST(DrainageDirections, NodePositionsAndTheNodeOfAPoint) {
    const RRect rect{1000, 800, 2000, 2200};
    double y = 0, x = 0;
    EXPECT_EQ(terrainDrainageNodePosition(3, 2, rect, 5, y, x), 1);
    EXPECT_DOUBLE_EQ(x, 2015);
    EXPECT_DOUBLE_EQ(y, 990);
    EXPECT_EQ(terrainDrainageNodePosition(0, 0, rect, 5, y, x), 0);
    int r = 0, c = 0;
    // The node whose cell the point falls in, from the grid's first corner.
    EXPECT_EQ(terrainDrainageNodeAt(987.6, 2019.9, rect, 5, r, c), 1);
    EXPECT_EQ(r, 3);
    EXPECT_EQ(c, 2);
    EXPECT_EQ(terrainDrainageNodeAt(997, 2019.9, rect, 5, r, c), 0);  // column 0
    EXPECT_EQ(terrainDrainageNodeAt(990, 2004, rect, 5, r, c), 0);    // row 0
}

TEST(DrainageDirections, APathReachesItsTargetOrStopsAtAPit) {
    // A valley along column 2, falling with the rows.
    const DrainageGrid grid = DrainageGridOf(8, 5, [](int r, int c) { return 90000 - 1000 * r + 10000 * std::abs(c - 2); });
    int steps = 0;
    EXPECT_EQ(terrainDrainageFollowPath(1, 2, 6, 2, grid, steps), 1);
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(terrainDrainageFollowPath(6, 2, 6, 2, grid, steps), 1);
    EXPECT_EQ(steps, 0);
    // Another column is never reached: the path stops on the border.
    EXPECT_EQ(terrainDrainageFollowPath(1, 2, 6, 3, grid, steps), 0);
    EXPECT_EQ(steps, 6);
}

class DrainageGridLoad : public GridContourTest {};

// Two sheets of one column: the first is the lower in y and so the later
// columns; the shared edge takes the second sheet's values.
TEST_F(DrainageGridLoad, SheetsLandWhereTheirNodesLie) {
    GridTestSheet low = Sheet(2000, 1000, 5, [](double y, double x) { return 100 + (x - 2000) * 0.01 + (1000 - y) * 0.001; });
    GridTestSheet high = Sheet(2000, 1200, 5, [](double y, double x) { return 300 + (x - 2000) * 0.01 + (1200 - y) * 0.001; });
    WriteGrid(0, 50, 5, {low, high});
    GRIDHEADER header{};
    ASSERT_EQ(dbfReadGridHeader(&header), 1);
    DrainageGrid grid;
    ASSERT_EQ(terrainDrainageLoadGrid(header, grid), 1);
    ASSERT_EQ(grid.rows, 41);
    ASSERT_EQ(grid.cols, 81);
    EXPECT_DOUBLE_EQ(grid.rect.maxY, 1200);
    EXPECT_DOUBLE_EQ(grid.rect.minY, 800);
    EXPECT_DOUBLE_EQ(grid.rect.minX, 2000);
    EXPECT_DOUBLE_EQ(grid.rect.maxX, 2200);
    for (int r : {0, 17, 40})
        for (int c : {0, 23, 40, 41, 80}) {
            double y = 0, x = 0;
            terrainDrainageNodePosition(r, c, grid.rect, grid.spacing, y, x);
            const double expected = y >= 1000 ? 300 + (x - 2000) * 0.01 + (1200 - y) * 0.001
                                              : 100 + (x - 2000) * 0.01 + (1000 - y) * 0.001;
            EXPECT_EQ(grid.Height(r, c), std::lround(expected * 1000)) << r << "," << c;
        }
}

// Four sheets, two to a column as the grid volume lays them out (up in y,
// then on in x): every node of the matrix holds the height of its position.
TEST_F(DrainageGridLoad, TwoColumnsOfSheetsLandWhereTheirNodesLie) {
    const auto height = [](double y, double x) { return 100 + (x - 2000) * 0.01 + (1000 - y) * 0.003; };
    WriteGrid(0, 50, 5,
              {Sheet(2000, 1000, 5, height), Sheet(2000, 1200, 5, height), Sheet(2200, 1000, 5, height),
               Sheet(2200, 1200, 5, height)},
              0, 2);
    GRIDHEADER header{};
    ASSERT_EQ(dbfReadGridHeader(&header), 1);
    DrainageGrid grid;
    ASSERT_EQ(terrainDrainageLoadGrid(header, grid), 1);
    ASSERT_EQ(grid.rows, 81);
    ASSERT_EQ(grid.cols, 81);
    EXPECT_DOUBLE_EQ(grid.rect.minX, 2000);
    EXPECT_DOUBLE_EQ(grid.rect.maxY, 1200);
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < grid.cols; ++c) {
            double y = 0, x = 0;
            terrainDrainageNodePosition(r, c, grid.rect, grid.spacing, y, x);
            ASSERT_EQ(grid.Height(r, c), std::lround(height(y, x) * 1000)) << r << "," << c;
        }
}

TEST_F(DrainageGridLoad, ADifferenceGridOrAGridCutShortIsRefused) {
    const GridTestSheet sheet = Sheet(2000, 1000, 5, [](double, double x) { return x - 1990; });
    struct Case {
        const char* name;
        std::int16_t kind;
        std::size_t cut;
        const char* message;
    } cases[] = {{"difference", 1, 0, "The grid data is not that of a single surface."},
                 {"cut short", 0, 1, "Error reading grid file"}};
    for (const Case& test : cases) {
        WriteGrid(test.kind, 50, 5, {sheet, sheet}, test.cut);
        GRIDHEADER header{};
        ASSERT_EQ(dbfReadGridHeader(&header), 1);
        uiClearAnswers();
        DrainageGrid grid;
        EXPECT_EQ(terrainDrainageLoadGrid(header, grid), 0) << test.name;
        const std::vector<ModalRecord> boxes = MessageBoxesCaptioned("Error");
        ASSERT_EQ(boxes.size(), 1u) << test.name;
        EXPECT_EQ(boxes[0].text, test.message);
    }
}

TEST(DrainageDimensions, HeadersNamingNoSheetAreRefused) {
    GRIDHEADER header{};
    int rows = 0, cols = 0;
    header.blocks = 6;
    header.blocksPerRow = 3;
    ASSERT_TRUE(terrainDrainageDimensions(header, rows, cols));
    EXPECT_EQ(rows, 81);
    EXPECT_EQ(cols, 121);
    header.blocks = 7;  // a column cut short keeps its sheet inside the matrix
    ASSERT_TRUE(terrainDrainageDimensions(header, rows, cols));
    EXPECT_EQ(rows, 121);
    for (auto [blocks, perColumn] : {std::pair{0, 1}, {5, 0}, {3, 4}, {-2, -1}}) {
        header.blocks = static_cast<std::int16_t>(blocks);
        header.blocksPerRow = static_cast<std::int16_t>(perColumn);
        EXPECT_FALSE(terrainDrainageDimensions(header, rows, cols)) << blocks << "/" << perColumn;
    }
}

}  // namespace
