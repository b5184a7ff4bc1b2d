// Dam volumes of a valley whose water covers a rectangle at every level:
// the areas, slices and cumulative volumes worked out by hand, and the
// reservoir stages written from them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fstream>
#include <filesystem>
#include <string>
#include <vector>

#include "core/atomic_file.h"
#include "database/points/database_utilities.h"
#include "dam_volume_fixture.h"
#include "escape_when.h"

namespace {

class DamVolumeValley : public DamVolumeTest {
protected:
    // The rows by hand for levels top first, the bottom's area 0.
    static std::vector<tRow> HandRows(const std::vector<double>& levels, const std::vector<double>& islands) {
        std::vector<tRow> rows;
        for (std::size_t i = 0; i < levels.size(); ++i)
            rows.push_back({levels[i], i + 1 < levels.size() ? WaterArea(levels[i]) - islands[i] : 0, 0, 0});
        double below = 0;
        for (std::size_t i = rows.size(); i-- > 0;) {
            if (i + 1 < rows.size())
                rows[i].slice = (rows[i].level - rows[i + 1].level) * (rows[i].area + rows[i + 1].area) / 2;
            rows[i].cumulative = below += rows[i].slice;
        }
        return rows;
    }
    static void ExpectRows(const std::vector<tRow>& rows, const std::vector<tRow>& expected) {
        ASSERT_EQ(rows.size(), expected.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE("row " + std::to_string(i));
            EXPECT_NEAR(rows[i].level, expected[i].level, 1e-9);
            EXPECT_NEAR(rows[i].area, expected[i].area, 0.05);
            EXPECT_NEAR(rows[i].slice, expected[i].slice, 0.05);
            EXPECT_NEAR(rows[i].cumulative, expected[i].cumulative, 0.05);
        }
    }
};

TEST_F(DamVolumeValley, LevelsAreasAndVolumesFollowTheHandComputation) {
    Valley();
    Settings(18, 2, 0, "LOW_POINT", ReservoirPath());
    Run();
    const std::vector<tRow> expected = HandRows({18, 16, 14, 12, 10}, {0, 0, 0, 0});
    ExpectRows(Rows(), expected);
    EXPECT_DOUBLE_EQ(expected[0].cumulative, 16096);
    EXPECT_FALSE(HookRunning());
    for (const char* work : {"tmp", "con"}) {
        char path[1024] = "";
        dbfFileName(path, work, 4, 1);
        EXPECT_FALSE(std::filesystem::exists(path)) << path;
    }

    // Stage 0 is the empty bottom; stage i the i-th level above it.
    const tReservoirFile file = ReadReservoir(ReservoirPath());
    ASSERT_EQ(file.size, 20676u);
    EXPECT_EQ(file.head, 0u);
    EXPECT_TRUE(file.restZero);
    const float depths[] = {0, 2, 4, 6, 8};
    const std::int32_t volumes[] = {0, 1344, 4704, 9536, 16096};
    for (int stage = 0; stage < 32; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        EXPECT_EQ(file.depths[stage], stage < 5 ? depths[stage] : 0.0f);
        EXPECT_EQ(file.volumes[stage], stage < 5 ? volumes[stage] : 0);
    }
    ASSERT_EQ(Boxes("Information").size(), 1u);
    EXPECT_EQ(Boxes("Information")[0].text, "Reservoir file " + ReservoirPath() + " successfully written.");

    // The lowest point, the first floor corner met, is renamed and the
    // cursor put on it.
    SURVCOORD low{};
    ASSERT_TRUE(Named("LOW_POINT", low));
    EXPECT_DOUBLE_EQ(low.z, kFloor);
    const auto [h, v] = Cursor();
    EXPECT_DOUBLE_EQ(h, low.y);
    EXPECT_DOUBLE_EQ(v, low.x);
}

// An empty name renames nothing but still puts the cursor on the lowest point.
TEST_F(DamVolumeValley, AnEmptyNameOnlyMovesTheCursor) {
    Valley();
    Settings(18, 4, 0, "");
    Run();
    ASSERT_EQ(Rows().size(), 3u);
    const std::vector<std::string> names = Names();
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(std::find(names.begin(), names.end(), "F" + std::to_string(i)), names.end()) << i;
    const auto [h, v] = Cursor();
    EXPECT_DOUBLE_EQ(std::fabs(h - kMidY), kFloorY);
    EXPECT_DOUBLE_EQ(std::fabs(v - kMidX), kFloorX);
}

// A peak in the floor is an island below its top: its pyramid's cut at a
// level is the floor scaled about the peak by the height left above it.
TEST_F(DamVolumeValley, AnIslandIsTakenOffTheWaterSurface) {
    const double peak = 15;
    Valley({kRim, kRim, kRim, kRim}, peak);
    Settings(18, 2);
    // Beside a floor corner: the peak, nearest to the middle, is above the
    // lower levels.
    RunAt(kMidY - kFloorY + 2, kMidX - kFloorX + 2);
    const auto island = [&](double level) {
        const double share = level < peak ? (peak - level) / (peak - kFloor) : 0;
        return share * share * 4 * kFloorY * kFloorX;
    };
    ExpectRows(Rows(), HandRows({18, 16, 14, 12, 10}, {island(18), island(16), island(14), island(12)}));
    EXPECT_DOUBLE_EQ(island(12), 288);
}

TEST_F(DamVolumeValley, AZeroIncrementGivesTheWaterSurfaceAndTheBottom) {
    Valley();
    Settings(18, 0);
    Run();
    ExpectRows(Rows(), HandRows({18, 10}, {0}));
    EXPECT_NEAR(Rows().at(0).slice, 8 * WaterArea(18) / 2, 0.05);
    ASSERT_EQ(Boxes("Volumes unreliable").size(), 1u);
    EXPECT_EQ(Boxes("Volumes unreliable")[0].type & MB_ICONWARNING, static_cast<UINT>(MB_ICONWARNING));
}

// 32 rows with the bottom fill the stage file; 33 are refused with the
// increment that would fit, and nothing is written.
TEST_F(DamVolumeValley, AReservoirFileHoldsAtMost32Stages) {
    Valley();
    const struct {
        double level;
        std::size_t rows;
        bool written;
    } cases[] = {{17.75, 32, true}, {18, 33, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        std::filesystem::remove(ReservoirPath());
        m_report.Clear();
        Settings(c.level, 0.25, 0, "", ReservoirPath());
        Run();
        ASSERT_EQ(Rows().size(), c.rows);
        const tReservoirFile file = ReadReservoir(ReservoirPath());
        if (c.written) {
            ASSERT_EQ(file.size, 20676u);
            EXPECT_EQ(file.depths[0], 0.0f);
            EXPECT_EQ(file.volumes[0], 0);
            EXPECT_EQ(file.depths[31], 7.75f);
            EXPECT_NEAR(file.volumes[31], Rows().front().cumulative, 16);  // each slice rounded
            EXPECT_TRUE(Boxes("Error").empty());
        } else {
            EXPECT_EQ(file.size, 0u);
            ASSERT_EQ(Boxes("Error").size(), 1u);
            EXPECT_EQ(Boxes("Error")[0].text,
                      "Stormwater reservoir files have a maximum limit of 32 stages.\nThe minimum suitable depth "
                      "increment for this water level is then 0.258.\nCannot continue.");
        }
    }
}

// A write that fails keeps the file that was there.
TEST_F(DamVolumeValley, AFailedReservoirWriteKeepsTheOldFile) {
    Valley();
    std::ofstream(ReservoirPath()) << "old";
    Settings(18, 2, 0, "", ReservoirPath());
    SetAtomicFileFault([](AtomicFileStep step) { return step == AtomicFileStep::Sync ? ENOSPC : 0; });
    Run();
    SetAtomicFileFault(nullptr);
    EXPECT_EQ(Rows().size(), 5u);
    ASSERT_EQ(Boxes("Error").size(), 1u);
    EXPECT_EQ(Boxes("Error")[0].text,
              "Reservoir file " + ReservoirPath() + " could not be written to.\nCannot continue.");
    EXPECT_TRUE(Boxes("Information").empty());
    std::ifstream in(ReservoirPath());
    std::string kept;
    std::getline(in, kept);
    EXPECT_EQ(kept, "old");
}

// Escape once the lowest point is named, as the levels' contours are traced:
// no table, no message, and the work files gone.
TEST_F(DamVolumeValley, EscapeWhileTheContoursAreTracedStopsWithoutAReport) {
    Valley();
    Settings(18, 2);
    SURVCOORD low{};
    EscapeWhen escape(*m_cad, [&] { return Named("LOW_POINT", low); });
    Run();
    EXPECT_TRUE(escape.Pressed());
    m_cad->SetAbortFlag(false);
    EXPECT_TRUE(Rows().empty());
    EXPECT_FALSE(ReportLines().empty());  // the title stays
    EXPECT_TRUE(Boxes("Error").empty());
    EXPECT_FALSE(HookRunning());
    for (const char* work : {"tmp", "con"}) {
        char path[1024] = "";
        dbfFileName(path, work, 4, 1);
        EXPECT_FALSE(std::filesystem::exists(path)) << path;
    }
}

TEST_F(DamVolumeValley, WaterAboveTheRimStopsWithoutAReport) {
    Valley();
    Settings(25, 2);
    Run();
    EXPECT_TRUE(Rows().empty());
    ASSERT_EQ(Boxes("Error").size(), 1u);
    EXPECT_EQ(Boxes("Error")[0].text.rfind("No suitable point found from which to track the   25.000 contour.", 0),
              0u);
    EXPECT_FALSE(HookRunning());
}

// A click on ground at or above the water waits for another; one on the
// floor then runs.
TEST_F(DamVolumeValley, AClickAboveTheWaterWaitsForAnother) {
    Valley();
    Settings(15, 5);
    RunAt(kMidY + kRimY - 5, kMidX);
    EXPECT_TRUE(HookRunning());
    ASSERT_EQ(Boxes("Error").size(), 1u);
    EXPECT_EQ(Boxes("Error")[0].text, "Elevation at clicked position is higher than 15.000.");
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Prompt(), "");
    Click(kMidY, kMidX);
    EXPECT_FALSE(HookRunning());
    ExpectRows(Rows(), HandRows({15, 10}, {0}));
}

}  // namespace
