// The drainage matrix on a random grid (ties, nodes without data, negative
// heights, a width and height that differ) beside an independent python
// computation: every node's code, filled height, upstream count through the
// height table's order, and catchment as an outlet.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "drainage_accumulation.h"
#include "drainage_catchment.h"
#include "drainage_table.h"
#include "script_output.h"

namespace {

// The codes come back all zero and the heights unfilled, so a caller has to compute directions
// before anything that follows them. A seed repeats its grid within one standard library only,
// since the mapping of uniform_int_distribution is left to the implementation; expected values
// therefore have to come from the heights themselves.
DrainageGrid RandomDrainageGrid(int rows, int cols, unsigned seed) {
    std::mt19937 random(seed);
    // Few levels, so that equal drops and flats are common.
    std::uniform_int_distribution<int> level(-2, 6);
    DrainageGrid grid;
    grid.rows = rows;
    grid.cols = cols;
    grid.spacing = 3;
    // Columns run down from the maximum y and rows up from the minimum x: 11 rows by 14 columns
    // span y 900 to 861 and x 40 to 70.
    grid.rect = RRect{900, 900 - 3.0 * (cols - 1), 40, 40 + 3.0 * (rows - 1)};
    grid.heights.resize(static_cast<std::size_t>(rows) * cols);
    for (auto& h : grid.heights) {
        const int v = level(random);
        // Level 0 is a node without data. Level 3 becomes 3001, the one height that is not a whole
        // thousand: beside 2000 it gives a midpoint of 2500.5, so filling has to round.
        h = v == 0 ? 0 : v * 1000 + (v == 3 ? 1 : 0);
    }
    grid.codes.assign(grid.heights.size(), 0);
    return grid;
}

// Consumes one line per call, so the calls must follow the order in which the script prints. If
// output is missing the name check fails without stopping the test, and the result is empty.
std::vector<long> ReferenceLine(std::istringstream& read, const std::string& name) {
    std::string line;
    std::getline(read, line);
    std::istringstream words(line);
    std::string first;
    words >> first;
    EXPECT_EQ(first, name) << line;
    std::vector<long> values;
    for (long v = 0; words >> v;)
        values.push_back(v);
    return values;
}

// Vectors of different element types do not compare, so codes, heights and counts are widened to
// the type ReferenceLine returns.
template <class T>
std::vector<long> AsLongs(const std::vector<T>& values) {
    return std::vector<long>(values.begin(), values.end());
}

TEST(DrainageReference, EveryNodeAgreesWithAnIndependentComputation) {
    for (unsigned seed : {1u, 7u, 42u}) {
        SCOPED_TRACE(seed);
        DrainageGrid grid = RandomDrainageGrid(11, 14, seed);
        const std::filesystem::path input =
            std::filesystem::temp_directory_path() / ("drainage_reference_" + std::to_string(seed) + ".txt");
        {
            // The inner scope closes the stream, so the heights are flushed to disk before the
            // script opens the file. They are written before filling changes them.
            std::ofstream out(input);
            out << grid.rows << ' ' << grid.cols << '\n';
            for (auto h : grid.heights)
                out << h << ' ';
        }
        std::istringstream read(CommandOutput("/usr/bin/python3 " TV_SOURCE_DIR
                                              "/terrain/analysis/tests/data/drainage_reference.py '" +
                                              input.string() + "'"));
        const std::vector<long> codes = ReferenceLine(read, "codes");
        const std::vector<long> filled = ReferenceLine(read, "filled");
        const std::vector<long> counts = ReferenceLine(read, "counts");
        const std::vector<long> catchments = ReferenceLine(read, "catchments");

        // Directions come from the raw heights and must be computed before the fill, which
        // overwrites those heights.
        terrainDrainageDirections(grid, false);
        EXPECT_EQ(AsLongs(grid.codes), codes);
        terrainDrainageFillSinks(grid);
        EXPECT_EQ(AsLongs(grid.heights), filled);

        const std::filesystem::path table = std::filesystem::path(input).replace_extension("dra");
        DrainageAccumulation accumulation(grid);
        {
            // The table is destroyed at the end of this scope, before the script reads the file it
            // leaves behind.
            DrainageHeightTable heights;
            ASSERT_TRUE(heights.Write(table.string(), grid));
            heights.VisitHighestFirst([&](int r, int c) { accumulation.Visit(r, c); });
        }
        EXPECT_EQ(AsLongs(accumulation.Counts()), counts);
        // The table as dbfread reads it: negative and missing heights too.
        std::istringstream records(CommandOutput("/usr/bin/python3 " TV_SOURCE_DIR
                                                 "/terrain/analysis/tests/data/read_drainage_table.py '" +
                                                 table.string() + "'"));
        std::string record;
        // The first line describes the fields and holds no record.
        std::getline(records, record);
        std::vector<long> stored;
        for (int r = 0, c = 0; std::getline(records, record);) {
            double height = 0;
            ASSERT_EQ(std::sscanf(record.c_str(), "%d,%d,%lf", &r, &c, &height), 3) << record;
            // Records must arrive row by row with no gap: with 14 columns, row 2, column 3 has to
            // be record 31, counted from zero.
            ASSERT_EQ(static_cast<std::size_t>(r * grid.cols + c), stored.size()) << record;
            // The file holds metres, the grid whole millimetres; rounding absorbs the binary error
            // of a value such as 3.001.
            stored.push_back(std::lround(height * 1000));
        }
        EXPECT_EQ(stored, filled);

        // Each node in turn is the outlet, in the row by row order of the reference line.
        std::vector<long> areas;
        for (int r = 0; r < grid.rows; ++r)
            for (int c = 0; c < grid.cols; ++c)
                areas.push_back(terrainDrainageCatchment(r, c, grid).count);
        EXPECT_EQ(areas, catchments);
        std::filesystem::remove(input);
        std::filesystem::remove(table);
    }
}

// A channel 40,002 rows long ordered through the height table itself: past
// 32,767 records the tag still gives every node, highest first.
TEST(DrainageReference, TheTableOrdersAChannelPast16Bits) {
    constexpr int kRows = 40002;
    DrainageGrid grid;
    grid.rows = kRows;
    grid.cols = 3;
    grid.spacing = 1;
    grid.rect = RRect{2, 0, 0, kRows - 1.0};
    grid.heights.resize(static_cast<std::size_t>(kRows) * 3);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < 3; ++c)
            grid.Height(r, c) = (kRows - r) * 10 + (c == 1 ? 0 : 1000000);
    grid.codes.assign(grid.heights.size(), 0);
    terrainDrainageDirections(grid, false);
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "drainage_channel_test.dra";
    DrainageAccumulation accumulation(grid);
    std::size_t visits = 0;
    {
        DrainageHeightTable table;
        ASSERT_TRUE(table.Write(path.string(), grid));
        table.VisitHighestFirst([&](int r, int c) {
            ++visits;
            accumulation.Visit(r, c);
        });
    }
    std::filesystem::remove(path);
    EXPECT_EQ(visits, grid.heights.size());
    // Border nodes have no direction, so row 0 adds nothing: the outlet counts itself and the
    // 40,000 interior channel nodes, 40,001 in all. Halfway, row 20,001 counts rows 1 to 20,001.
    EXPECT_EQ(accumulation.Counts()[grid.Index(kRows - 1, 1)], kRows - 1);
    EXPECT_EQ(accumulation.Counts()[grid.Index(kRows / 2, 1)], kRows / 2);
}

}  // namespace
