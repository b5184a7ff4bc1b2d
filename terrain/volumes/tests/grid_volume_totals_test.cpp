// Cut and fill over a sheet's prisms, the row sections of a single surface
// and their row ends, and the row-end files.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "grid_volume_totals.h"
#include "platform/ui/modal_answers.h"

namespace {

GridBlock Uniform(std::int32_t value) {
    return GridBlock(kGridSide * kGridSide, value);
}

struct CutFillCase {
    std::string name;
    std::int32_t ground;
    std::int32_t design;
    double cut, fill, cutArea, fillArea, neutralArea;
};

TEST(GridVolumeTotals, CutAndFillOfUniformSheets) {
    // Interval 2: the sheet is 80 m square, 6400 sq.m.
    const CutFillCase cases[] = {
        {"design a metre below: cut", 2500, 1500, 6400, 0, 6400, 0, 0},
        {"design half a metre above: fill", 2500, 3000, 0, 3200, 0, 6400, 0},
        {"design on the ground: neutral", 2500, 2500, 0, 0, 0, 0, 6400},
        {"no design heights: nothing, not even neutral", 2500, 0, 0, 0, 0, 0, 0},
        {"no ground heights: nothing", 0, 2500, 0, 0, 0, 0, 0},
    };
    GRIDHEADER header{};
    header.spacing = 2;
    for (const CutFillCase& c : cases) {
        GridBlock ground = Uniform(c.ground);
        GridCutFill totals;
        int latch = 0;
        GridEscape escape(latch);
        ASSERT_TRUE(terrainGridCutFill(totals, header, ground, Uniform(c.design), escape)) << c.name;
        EXPECT_NEAR(totals.cutVolume, c.cut, 1e-6) << c.name;
        EXPECT_NEAR(totals.fillVolume, c.fill, 1e-6) << c.name;
        EXPECT_NEAR(totals.cutArea, c.cutArea, 1e-6) << c.name;
        EXPECT_NEAR(totals.fillArea, c.fillArea, 1e-6) << c.name;
        EXPECT_NEAR(totals.neutralArea, c.neutralArea, 1e-6) << c.name;
    }
}

TEST(GridVolumeTotals, TheGroundMeanTakesOnlyCornersWithAGroundHeight) {
    // Only node (0, 0) has ground: the two triangles of the first cell hold it,
    // design 1 m above it on all their corners.
    GRIDHEADER header{};
    header.spacing = 3;
    GridBlock ground = Uniform(0);
    ground[0] = 2000;
    GridCutFill totals;
    int latch = 0;
    GridEscape escape(latch);
    ASSERT_TRUE(terrainGridCutFill(totals, header, ground, Uniform(3000), escape));
    EXPECT_NEAR(totals.fillArea, 9, 1e-9);
    EXPECT_NEAR(totals.fillVolume, 9, 1e-9);
    EXPECT_EQ(totals.cutVolume, 0);
}

TEST(GridVolumeTotals, TheDesignIsFoldedIntoTheBlockWritten) {
    GRIDHEADER header{};
    header.spacing = 1;
    GridBlock design = Uniform(0);
    design[1] = 1500;  // over ground 2000
    design[2] = 2500;  // where the ground has no height
    // Differences that metres cannot hold exactly: 24.003 m and -199.997 m.
    design[3] = 26003;
    design[4] = 3;
    for (int difference : {0, 1}) {
        header.kind = static_cast<std::int16_t>(difference);
        GridBlock ground = Uniform(2000);
        ground[2] = 0;
        ground[4] = 200000;
        GridCutFill totals;
        int latch = 0;
        GridEscape escape(latch);
        ASSERT_TRUE(terrainGridCutFill(totals, header, ground, design, escape));
        if (difference == 0) {
            EXPECT_EQ(ground[0], 2000);
            EXPECT_EQ(ground[1], -1500);
            EXPECT_EQ(ground[2], -2500);
        } else {
            EXPECT_EQ(ground[0], 0);
            EXPECT_EQ(ground[1], 1000000 - 500);
            EXPECT_EQ(ground[2], 0);
            EXPECT_EQ(ground[3], 1000000 + 24003);
            EXPECT_EQ(ground[4], 1000000 - 199997);
        }
    }
}

// A sheet of interval 1 whose lowest corner is at (0, x0).
GRIDHEADER UnitHeader() {
    GRIDHEADER header{};
    header.spacing = 1;
    return header;
}

// The perimeter base over the swap folder's row-end files refused, the one
// at path told once as damaged at its byte: the volume it left.
double RefusedPerimeterBase(const GRIDHEADER& header, const std::string& swap, const std::string& path,
                            long byte) {
    uiClearAnswers();
    int latch = 0;
    GridEscape escape(latch);
    double volume = -1;
    EXPECT_FALSE(terrainGridPerimeterBase(volume, header, swap, escape));
    const std::vector<ModalRecord>& boxes = uiModalRecords();
    EXPECT_EQ(boxes.size(), 1u);
    if (!boxes.empty()) {
        EXPECT_EQ(boxes[0].text, "The row ends file " + path + " is damaged at byte " + std::to_string(byte));
    }
    return volume;
}

TEST(GridVolumeTotals, RowSectionsAddStripsAndWidenTheRowEnds) {
    for (double x0 : {1000.0, -500.0}) {
        const GRIDHEADER header = UnitHeader();
        const RRect sheet{40, 0, x0, x0 + 40};
        // A ground run from x0 - 10 (outside the sheet) to x0 + 4, height 2.
        const GridRowList runs = {{x0 - 10.5, 2, 1}, {x0 - 10, 2, 0}, {x0 + 4, 2, 0}, {x0 + 4.5, 2, 1}};
        GridRowEnds ends{};
        double previous = 0, volume = 0;
        terrainGridRowArea(0, previous, volume, header, sheet, runs, ends);
        EXPECT_EQ(volume, 0) << "row 0 only starts the strips";
        EXPECT_NEAR(previous, 9, 1e-12) << "2 m over the 4.5 m inside the sheet";
        terrainGridRowArea(1, previous, volume, header, sheet, runs, ends);
        EXPECT_NEAR(volume, 9, 1e-12);
        // Row 1 is record 39; the last end is set even where x lies below 10.
        EXPECT_EQ(ends[39].firstX, x0 - 10);
        EXPECT_EQ(ends[39].lastX, x0 + 4);
        EXPECT_EQ(ends[39].lastHeight, 2);
    }
}

TEST(GridVolumeTotals, RowEndFilesReadBackAndAMissingOneIsNotLoaded) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "grid_volume_row_ends";
    std::filesystem::create_directories(folder);
    const std::string path = terrainGridRowEndsPath(folder.string() + "/", 3);
    EXPECT_EQ(std::filesystem::path(path).filename(), "PRM3.STA");
    GridRowEnds ends{};
    ends[0] = {-12.5, 1.25, 40.75, 2.5};
    ends[40] = {3, 4, 5, 6};
    ASSERT_TRUE(terrainGridSaveRowEnds(ends, path));
    EXPECT_EQ(std::filesystem::file_size(path), kGridRowEndsSize);
    GridRowEnds back{};
    long damagedAt = -1;
    ASSERT_EQ(terrainGridLoadRowEnds(back, path, damagedAt), GridRowEndsLoad::kLoaded);
    for (int k = 0; k < kGridSide; ++k) {
        EXPECT_EQ(back[k].firstX, ends[k].firstX);
        EXPECT_EQ(back[k].lastHeight, ends[k].lastHeight);
    }
    std::filesystem::resize_file(path, kGridRowEndsSize - 1);
    GridRowEnds untouched{};
    EXPECT_EQ(terrainGridLoadRowEnds(untouched, path, damagedAt), GridRowEndsLoad::kUnread)
        << "a file cut short";
    EXPECT_EQ(untouched[0].firstX, GridRowEnd{}.firstX);
    std::filesystem::remove_all(folder);
    EXPECT_EQ(terrainGridLoadRowEnds(untouched, path, damagedAt), GridRowEndsLoad::kUnread);
    EXPECT_EQ(damagedAt, -1);
}

// A row-end file holding a height or position that is no number, or an
// infinite one, is refused at its byte and told, never summed into a volume.
TEST(GridVolumeTotals, ARowEndFileWithAValueThatIsNoNumberIsRefusedAndTold) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "grid_volume_damaged_ends";
    std::filesystem::create_directories(folder);
    const std::string swap = folder.string() + "/";
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        int record;
        int field;  // 0 first x, 1 first height, 2 last x, 3 last height
        double value;
    } cases[] = {{3, 1, nan}, {0, 0, -inf}, {40, 3, inf}, {17, 2, nan}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record * 4 + c.field);
        // Two rows of a plane 2 m above the datum, 10 m long; the second
        // row index's file damaged.
        GRIDHEADER header{};
        header.blocksPerRow = 2;
        header.spacing = 5;
        GridRowEnds plane{};
        for (GridRowEnd& end : plane)
            end = {100, 2, 110, 2};
        GridRowEnds damaged = plane;
        double* fields[] = {&damaged[c.record].firstX, &damaged[c.record].firstHeight,
                            &damaged[c.record].lastX, &damaged[c.record].lastHeight};
        *fields[c.field] = c.value;
        const std::string path = terrainGridRowEndsPath(swap, 2);
        ASSERT_TRUE(terrainGridSaveRowEnds(plane, terrainGridRowEndsPath(swap, 1)));
        ASSERT_TRUE(terrainGridSaveRowEnds(damaged, path));

        GridRowEnds untouched{};
        long damagedAt = -1;
        EXPECT_EQ(terrainGridLoadRowEnds(untouched, path, damagedAt), GridRowEndsLoad::kDamaged);
        EXPECT_EQ(damagedAt, c.record * 32 + c.field * 8);
        EXPECT_EQ(untouched[0].firstX, GridRowEnd{}.firstX);

        EXPECT_FALSE(std::isnan(RefusedPerimeterBase(header, swap, path, c.record * 32 + c.field * 8)));
        EXPECT_TRUE(std::filesystem::exists(path)) << "the damaged file is left for a look";
    }
    std::filesystem::remove_all(folder);
}

}  // namespace

namespace {

// Positions and heights each a number, but so far apart that the strip
// between them is beyond any number: the file is as damaged, and told at
// the record whose section could not be formed.
TEST(GridVolumeTotals, ARowEndFileWhoseSectionsOverflowIsRefusedAndTold) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "grid_volume_vast_ends";
    std::filesystem::create_directories(folder);
    const std::string swap = folder.string() + "/";
    const double vast = std::numeric_limits<double>::max() / 2;
    const struct {
        int record;
        GridRowEnd end;
    } cases[] = {{7, {-vast, 2, vast, 2}}, {30, {100, vast, 110, vast}}, {0, {100, 2, 110, -vast * 1.5}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        GRIDHEADER header{};
        header.blocksPerRow = 1;
        header.spacing = 5;
        GridRowEnds ends{};
        for (GridRowEnd& end : ends)
            end = {100, 2, 110, 2};
        ends[c.record] = c.end;
        const std::string path = terrainGridRowEndsPath(swap, 1);
        ASSERT_TRUE(terrainGridSaveRowEnds(ends, path));
        const double volume = RefusedPerimeterBase(header, swap, path, c.record * 32);
        EXPECT_TRUE(std::isfinite(volume)) << volume;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
