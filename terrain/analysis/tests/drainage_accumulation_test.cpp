// Sink filling, flow accumulation and the height table that orders it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <numeric>
#include <utility>
#include <vector>

#include "drainage_accumulation.h"
#include "drainage_table.h"

namespace {

DrainageGrid AccumulationGridOf(int rows, int cols, const std::function<std::int32_t(int, int)>& h) {
    DrainageGrid grid;
    grid.rows = rows;
    grid.cols = cols;
    grid.spacing = 2;
    grid.rect = RRect{500, 500 - 2.0 * (cols - 1), 100, 100 + 2.0 * (rows - 1)};
    grid.heights.assign(static_cast<std::size_t>(rows) * cols, 0);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            grid.Height(r, c) = h(r, c);
    grid.codes.assign(grid.heights.size(), 0);
    terrainDrainageDirections(grid, false);
    return grid;
}

// Every node visited, highest first as the table's tag gives them.
std::vector<std::int32_t> CountsHighestFirst(const DrainageGrid& grid) {
    std::vector<std::size_t> order(grid.heights.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return grid.heights[a] > grid.heights[b]; });
    DrainageAccumulation accumulation(grid);
    for (std::size_t node : order)
        accumulation.Visit(static_cast<int>(node / grid.cols), static_cast<int>(node % grid.cols));
    return accumulation.Counts();
}

TEST(DrainageFillSinks, APitIsRaisedBetweenItsNeighboursTowardsTheFirst) {
    struct Case {
        std::int32_t before, after, pit, raised;
    } cases[] = {{10000, 7001, 3000, 8501}, {7001, 10000, 3000, 8500}, {-500, -200, -900, -350},
                 {-200, -500, -900, -350}, {5000, 5000, 4999, 5000}};
    for (const Case& test : cases) {
        // One row between two high rows would be a sink along every column,
        // so the rows around it are lower.
        DrainageGrid grid = AccumulationGridOf(3, 3, [&](int r, int c) {
            if (r != 1)
                return -100000;
            return c == 0 ? test.before : c == 2 ? test.after : test.pit;
        });
        terrainDrainageFillSinks(grid);
        EXPECT_EQ(grid.Height(1, 1), test.raised) << test.before << " " << test.pit << " " << test.after;
        EXPECT_EQ(grid.Height(1, 0), test.before);
    }
}

TEST(DrainageFillSinks, StoredHeightsFarApartDoNotOverflow) {
    DrainageGrid grid = AccumulationGridOf(1, 3, [](int, int c) {
        return c == 1 ? -2147483647 : c == 0 ? 2147483647 : 2147483646;
    });
    terrainDrainageFillSinks(grid);
    EXPECT_EQ(grid.Height(0, 1), 2147483647);
}

// A channel down column 1, 40,002 rows long: its outlet on the last row
// counts every node of the channel, beyond what 16 bits hold.
TEST(DrainageAccumulation, CountsPass32767) {
    constexpr int kRows = 40002;
    const DrainageGrid grid = AccumulationGridOf(kRows, 3, [](int r, int c) {
        return (kRows - r) * 10 + (c == 1 ? 0 : 1000000);
    });
    const std::vector<std::int32_t> counts = CountsHighestFirst(grid);
    EXPECT_EQ(counts[grid.Index(kRows - 2, 1)], kRows - 2);
    EXPECT_EQ(counts[grid.Index(kRows - 1, 1)], kRows - 1);
    EXPECT_EQ(counts[grid.Index(1, 1)], 1);
    EXPECT_EQ(counts[grid.Index(kRows / 2, 0)], 1);
}

// The directions are fixed before the sinks are filled, so the filled
// heights may list a node before one that drains into it. Whatever the
// order of the visits, each node counts all its upstream nodes.
TEST(DrainageAccumulation, ANodeIsCountedAfterEveryNodeThatDrainsIntoIt) {
    // A valley along row 2 falling with the columns into a pit at (2, 5).
    DrainageGrid grid = AccumulationGridOf(5, 8, [](int r, int c) {
        if (r == 2 && c == 5)
            return 1000;
        return 50000 - 1000 * c + 20000 * std::abs(r - 2);
    });
    ASSERT_EQ(grid.Code(2, 4), 3);
    ASSERT_EQ(grid.Code(2, 5), 0);
    const std::vector<std::int32_t> ordered = CountsHighestFirst(grid);
    // The pit raised above the node before it is visited first, then up the valley.
    std::vector<std::pair<int, int>> pitFirst = {{2, 5}, {2, 4}, {2, 3}, {2, 2}, {2, 1}};
    DrainageAccumulation accumulation(grid);
    for (auto [r, c] : pitFirst)
        accumulation.Visit(r, c);
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < grid.cols; ++c)
            accumulation.Visit(r, c);
    EXPECT_EQ(accumulation.Counts(), ordered);
    // The pit: itself, the valley's four nodes and every node of the slopes beside it.
    std::int32_t upstream = 0;
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 6; ++c) {
            int steps = 0;
            upstream += terrainDrainageFollowPath(r, c, 2, 5, grid, steps);
        }
    EXPECT_EQ(accumulation.Counts()[grid.Index(2, 5)], upstream);
    EXPECT_GE(upstream, 5);
}

TEST(DrainageAccumulation, TheLargestInflowTakesTheLaterCodeOnATie) {
    const DrainageGrid grid = AccumulationGridOf(3, 3, [](int, int) { return 1; });
    std::vector<std::int32_t> counts(9, 0);
    counts[grid.Index(0, 1)] = 6;  // code 1
    counts[grid.Index(1, 2)] = 6;  // code 3
    counts[grid.Index(2, 2)] = 4;
    std::int32_t largest = 0;
    EXPECT_EQ(terrainDrainageLargestInflow(1, 1, grid, counts, largest), 3);
    EXPECT_EQ(largest, 6);
}

// The table's tag gives the nodes highest first, the order the counts take.
TEST(DrainageHeightTableOrder, RecordsComeBackHighestFirst) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "drainage_order_test.dra";
    const DrainageGrid grid = AccumulationGridOf(4, 5, [](int r, int c) { return (r * 7 + c * 13) % 11 * 250 - 1000; });
    std::vector<std::int32_t> visited;
    {
        DrainageHeightTable table;
        ASSERT_TRUE(table.Write(path.string(), grid));
        table.VisitHighestFirst([&](int r, int c) { visited.push_back(grid.Height(r, c)); });
    }
    EXPECT_EQ(visited.size(), grid.heights.size());
    EXPECT_TRUE(std::is_sorted(visited.rbegin(), visited.rend()));
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(path).replace_extension("mdx")));
    std::filesystem::remove(path);
}

}  // namespace
