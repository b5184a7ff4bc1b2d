// The "Terrace Volume" report against a file checked by hand, and the
// terrace elevations listing.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "terrace_volume_fixture.h"

namespace {

constexpr double kReportCy = 1000, kReportCx = 2000;

std::string CheckedReport(const std::string& name) {
    std::ifstream in(std::string(TV_SOURCE_DIR) + "/terrain/terraces/tests/data/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class TerraceVolumeReport : public TerraceVolumeTest {
protected:
    std::string ReportText() const {
        std::string text;
        for (const std::string& line : ReportLines())
            text += line + "\n";
        return text;
    }
};

// The plane ground of the volume cases at a 4 m grid, bulked cut and topsoil
// stripped, the table in bands. Checked by hand: cut 9800 and fill 16200 of
// the ground less, at each end across the slope, the 0.1 * 4^2 / 8 * 40 = 8
// the samples' half cell there misses; the areas 2800 and 3600 less the
// half cell (2 * 40) either side of the row where terrace and ground meet;
// cut available (9792 - 2720 * 0.15) * 1.1, fill required 16192 + 3520 *
// 0.15, topsoil 6240 * 0.15. The bands take more near the sides, where a
// prism with corners outside has a shallower mean.
TEST_F(TerraceVolumeReport, TheReportOfAPlaneGroundMatchesTheCheckedFile) {
    Ground(
        kReportCy, kReportCx, 100, 10, [](double a, double) { return 100 - 0.1 * a; }, Rising);
    FlatTerrace(kReportCy - 70, kReportCy + 90, kReportCx - 20, kReportCx + 20, 100);
    Settings(4, 1, 110, 0.15, "North pad");
    ASSERT_EQ(Compute(), 1);
    EXPECT_EQ(ReportText(), CheckedReport("terrace_volume_report.txt"));
}

// By prism, every prism in the band of its mean depth; a balance of 0 is a
// shortfall of 0.00.
TEST_F(TerraceVolumeReport, ByPrismTheTableSaysSoAndANilBalanceIsAShortfall) {
    Ground(
        kReportCy, kReportCx, 40, 10, [](double, double) { return 10; }, Rising);
    FlatTerrace(kReportCy - 20, kReportCy + 20, kReportCx - 20, kReportCx + 20, 10);
    Settings(4, 0, 100, 0);
    ASSERT_EQ(Compute(), 1);
    const std::vector<std::string> lines = ReportLines();
    auto has = [&](const std::string& text) {
        for (const std::string& line : lines)
            if (line == text)
                return true;
        return false;
    };
    EXPECT_TRUE(has("  NOTE: Volume table is calculated by prism"));
    EXPECT_TRUE(has("        0.00 cu.m. of Fill shortfall and:-"));
    EXPECT_TRUE(has("        0.00 cu.m. of Topsoil to be stripped"));
}

// The marked terrace points inside the limits, generated bank and edge
// points left out, with their names, y, x and elevation.
TEST_F(TerraceVolumeReport, TheElevationsListTheMarkedTerracePointsButNotTheGeneratedOnes) {
    Ground(
        kReportCy, kReportCx, 40, 10, [](double, double) { return 10; }, Rising);
    FlatTerrace(kReportCy - 20, kReportCy + 20, kReportCx - 20, kReportCx + 20, 12.5);
    for (const char* name : {"tbz1a", "sbza"}) {
        const unsigned ref = Point(name, kReportCy, kReportCx, 11, 2);
        SURVCOORD rec{};
        dbfGrabCoord(rec, ref);
        rec.work[0] = 2;
        dbfStoreCoordFlags(rec, ref);
    }
    Point("unmarked", kReportCy + 1, kReportCx, 11, 2);
    m_report.Clear();
    terrainTerraceElevationsReport(m_limits);
    const std::vector<std::string> lines = ReportLines();
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "  Terrace Elevations");
    EXPECT_EQ(lines[1], "  ==================");
    EXPECT_EQ(lines[4], "  ---------------- ----------- ------------ ---------");
    std::vector<std::string> rows(lines.begin() + 5, lines.begin() + 9);
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows[0], "  t0                   980.000     1980.000    12.500");
    EXPECT_EQ(rows[1], "  t1                   980.000     2020.000    12.500");
    EXPECT_EQ(rows[2], "  t2                  1020.000     2020.000    12.500");
    EXPECT_EQ(rows[3], "  t3                  1020.000     1980.000    12.500");
}

}  // namespace
