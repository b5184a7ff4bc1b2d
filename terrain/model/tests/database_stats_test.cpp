/*
 * Runs the statistics command on small databases and compares its report line by line. The points
 * are placed by coordinates whose blocks are known, so the expected counts can be worked out by
 * hand. Where a report is due, the Print Manager's answer is queued before Start, since the
 * command asks for it while it runs, and ReportLines then gives the text.
 */
#include <gtest/gtest.h>

#include "terrain/database_maintenance.h"
#include "terrain_command_fixture.h"

namespace {

using DatabaseStats = TerrainCommandTest;

TEST_F(DatabaseStats, TheReportListsTheBlocksBucketsAndExtentOfTheDatabase) {
    // The fixture's site: 25 blocks of 100 a side about (1000, 2000).
    Point("A", 1100, 2100, 1);
    // B shares A's block, 1050..1150 by 2050..2150, and C lies in another, so 3 points in 2 blocks
    // of one bucket each average 1.500 both ways.
    Point("B", 1120, 2110, 2);
    Point("C", 1300, 2300, 3);
    uiQueueAnswer(IDOK);  // the Print Manager
    Start(terrainDbaseStats);
    // The grid has 25 x 25 = 625 blocks and reaches 25 x 100 / 2 = 1250 from its middle: 1000 -
    // 1250 = -250 to 2250 across, and 750 to 3250 up.
    const std::vector<std::string> expected = {
        "  Survey Data Structure Review",
        "  ============================",
        "",
        "  File  : " + (m_jobs / "Site.dtm").string(),
        "  Title : None",
        "",
        "  Block size                           = 100.00",
        "  Total number of blocks possible      = 625",
        "  Total number of blocks used          = 2",
        "  Total number of buckets on disc      = 2",
        "  Total number of points stored        = 3",
        "  Maximum number of buckets in a block = 1",
        "  Minimum number of points in a block  = 1",
        "  Maximum number of points in a block  = 2",
        "  Average number of points in a block  = 1.500",
        "  Average number of points in a bucket = 1.500",
        "  Minimum H extent of blocks           = -250.000",
        "  Maximum H extent of blocks           = 2250.000",
        "  Minimum V extent of blocks           = 750.000",
        "  Maximum V extent of blocks           = 3250.000",
        "",
    };
    EXPECT_EQ(ReportLines(), expected);
}

TEST_F(DatabaseStats, AnEmptyDatabaseHasNoStatisticsAndNoReport) {
    Start(terrainDbaseStats);
    ASSERT_EQ(Boxes("Error").size(), 1u);
    EXPECT_EQ(Boxes("Error")[0].text, "No statistics available");
    EXPECT_TRUE(ReportLines().empty());
}

TEST_F(DatabaseStats, TheAxisLettersAreTheHemispheresLabels) {
    coreSetDefault("Global", "SHAxisLabel", "Y-axis,X-axis");
    Point("A", 1100, 2100, 1);
    uiQueueAnswer(IDOK);
    Start(terrainDbaseStats);
    const std::vector<std::string> lines = ReportLines();
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[16].substr(0, 12), "  Minimum Y ");
    EXPECT_EQ(lines[18].substr(0, 12), "  Minimum X ");
}

TEST_F(DatabaseStats, AFullBlockAndPointsBeyondTheGridAreCountedInTheirBlocks) {
    // 700 points in the block of 1050..1150 by 2050..2150, so two buckets;
    // three in another block; two beyond opposite corners of the grid, each
    // kept in the corner block it is nearest.
    for (int i = 0; i < 700; ++i)
        Point("F" + std::to_string(i), 1105 + (i % 26) * 0.7, 2105 + (i / 26) * 0.7, 1);
    for (int i = 0; i < 3; ++i)
        Point("T" + std::to_string(i), 1300 + i * 10, 2300 + i * 10, 1);
    // The grid ends at 2250 by 3250 and starts at -250 by 750, so both points lie outside it in
    // both directions.
    Point("NE", 5000, 9000, 1);
    Point("SW", -900, 600, 1);
    uiQueueAnswer(IDOK);
    Start(terrainDbaseStats);
    const std::vector<std::string> lines = ReportLines();
    ASSERT_EQ(lines.size(), 21u);
    const std::vector<std::string> counts(lines.begin() + 7, lines.begin() + 16);
    const std::vector<std::string> expected = {
        "  Total number of blocks possible      = 625",
        "  Total number of blocks used          = 4",
        "  Total number of buckets on disc      = 5",
        "  Total number of points stored        = 705",
        "  Maximum number of buckets in a block = 2",
        "  Minimum number of points in a block  = 1",
        "  Maximum number of points in a block  = 700",
        "  Average number of points in a block  = 176.250",
        "  Average number of points in a bucket = 141.000",
    };
    EXPECT_EQ(counts, expected);
}

}  // namespace
