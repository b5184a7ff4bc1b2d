// The project grid file the computation writes: read back through the
// Database library's readers, kept as it was when the computation stops or
// its writing fails, and refused when cut short.

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <iterator>

#include "core/atomic_file.h"
#include "database/points/grid_contour_files.h"
#include "escape_when.h"
#include "grid_volume_site.h"

namespace {

class GridVolumeFile : public GridVolumeSiteTest {
protected:
    // Ground rising 1 m in 64 m over 160 by 320; design flat at 11.25 over
    // x 0 to 80.
    void PlaneSite(bool withDesign) {
        Lattice("G", kY0, kX0, Steps(0, 160, 16), Steps(0, 320, 16), 1,
                [](double x, double) { return 10.0 + x / 64; });
        if (withDesign)
            Lattice("D", kY0, kX0, Steps(0, 80, 16), Steps(0, 320, 16), 2,
                    [](double, double) { return 11.25; });
        View(kY0 - 40, kX0 - 40, kY0 + 360, kX0 + 260);
    }
    static std::string Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // An older grid file of the project, to be kept or replaced.
    static void OldFile() { std::ofstream(GridPath(), std::ios::binary) << "an older grid file"; }
    std::vector<std::filesystem::path> Leftovers() const {
        std::vector<std::filesystem::path> left;
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(GridPath()).parent_path()))
            if (entry.path().filename().string().find(".grd.") != std::string::npos)
                left.push_back(entry.path());
        return left;
    }
    void Run() {
        uiQueueAnswer(IDOK);      // the Print Manager
        uiQueueAnswer(IDCANCEL);  // "Finish"
        terrainGridCompute(m_header, m_sheets);
    }

    static constexpr double kY0 = 1040, kX0 = 2000;
};

TEST_F(GridVolumeFile, TheFileReadsBackSheetBySheetForEachKindOfGrid) {
    PlaneSite(true);
    struct Kind {
        int mode;
        std::int32_t atX40, atX120;  // node values at (x 40, y 80) and (x 120, y 80)
    };
    // Above datum 9: ground 1.625 at x 40 and 2.875 at x 120; design 2.25 to x 80.
    const Kind kinds[] = {
        {kGridSingleSurface, 1625, 2875},
        {kGridGroundDesign, -2250, 2875},
        {kGridDifference, 1000000 + 625, 0},
    };
    for (const Kind& kind : kinds) {
        Wizard(kind.mode);
        Lay(8);
        Run();
        GRIDHEADER header{};
        ASSERT_EQ(dbfReadGridHeader(&header), 1);
        EXPECT_EQ(header.kind, kind.mode == kGridDifference ? 1 : 0);
        EXPECT_EQ(header.blocks, 1);
        EXPECT_EQ(header.blocksPerRow, 1);
        EXPECT_EQ(header.baseLevel, 9);
        EXPECT_EQ(header.spacing, 8);
        EXPECT_EQ(header.minX, kX0);
        EXPECT_EQ(header.maxY, kY0 + 320);
        long heights[kGridSide][kGridSide];
        RRect rect;
        ASSERT_EQ(dbfReadGrid(1, heights, &rect), 1);
        EXPECT_EQ(rect.minX, kX0);
        EXPECT_EQ(rect.maxY, kY0 + 320);
        // Group g is the column at x minX + 8 g, value h the node at y maxY - 8 h.
        EXPECT_EQ(heights[5][30], kind.atX40) << kind.mode;
        EXPECT_EQ(heights[15][30], kind.atX120) << kind.mode;
        EXPECT_EQ(dbfReadGrid(2, heights, &rect), 0) << "no second sheet";
        EXPECT_EQ(std::filesystem::file_size(GridPath()), kGridHeaderSize + kGridBlockSize);
        uiClearAnswers();
    }
}

TEST_F(GridVolumeFile, GroundAndDesignOnOneSurfaceRunTheGroundPassAlone) {
    PlaneSite(false);
    Wizard(kGridGroundDesign);
    Family().designSurface = 1;
    Lay(8);
    Run();
    const GridVolumeFamily& f = Family();
    EXPECT_EQ(f.cutVolume + f.fillVolume + f.cutArea + f.fillArea + f.neutralArea, 0);
    long heights[kGridSide][kGridSide];
    RRect rect;
    ASSERT_EQ(dbfReadGrid(1, heights, &rect), 1);
    EXPECT_EQ(heights[5][30], 1625) << "the ground's height, not a design's";
}

TEST_F(GridVolumeFile, EscapeDuringTheSheetsKeepsThePreviousFileAndReportsNothing) {
    PlaneSite(false);
    Wizard(kGridSingleSurface);
    Lay(4);  // sheets of 160 m: two columns of two
    ASSERT_EQ(m_header.blocks, 4);
    OldFile();
    // Pressed as the first sheet shows, seen before the last is written.
    EscapeWhen escape(*this, Cad(), "Sheet 1 [Ground]");
    terrainGridCompute(m_header, m_sheets);
    EXPECT_TRUE(escape.Pressed());
    EXPECT_EQ(Bytes(GridPath()), "an older grid file");
    EXPECT_TRUE(Leftovers().empty());
    EXPECT_TRUE(ReportLines().empty());
    EXPECT_EQ(Family().perimeter.GetSize(), 0);
}

TEST_F(GridVolumeFile, AFailedWriteKeepsThePreviousFileAndSaysSo) {
    PlaneSite(false);
    Wizard(kGridSingleSurface);
    Lay(8);
    OldFile();
    SetAtomicFileFault([](AtomicFileStep step) { return step == AtomicFileStep::Sync ? ENOSPC : 0; });
    uiQueueAnswer(IDOK);  // "Error writing to file"
    Run();
    SetAtomicFileFault(nullptr);
    EXPECT_EQ(Bytes(GridPath()), "an older grid file");
    EXPECT_TRUE(Leftovers().empty());
    ASSERT_EQ(Boxes("Error").size(), 1u);
    EXPECT_EQ(Boxes("Error")[0].text, "Error writing to file");
}

TEST_F(GridVolumeFile, GroundWithoutAPerimeterWritesNoFile) {
    // Lines that close no polygon.
    const unsigned a = Point("A", 1100, 2100, 5);
    const unsigned b = Point("B", 1150, 2120, 6);
    const unsigned c = Point("C", 1180, 2180, 7);
    Line(a, b);
    Line(b, c);
    Wizard(kGridSingleSurface);
    Lay(4);
    uiQueueAnswer(IDOK);
    terrainGridCompute(m_header, m_sheets);
    ASSERT_EQ(Boxes("Error").size(), 1u);
    EXPECT_EQ(Boxes("Error")[0].text.rfind("No perimeter could be found\n", 0), 0u) << Boxes("Error")[0].text;
    EXPECT_FALSE(std::filesystem::exists(GridPath()));
    EXPECT_TRUE(ReportLines().empty());
}

TEST_F(GridVolumeFile, AFileCutShortIsRefusedByTheReaders) {
    PlaneSite(false);
    Wizard(kGridSingleSurface);
    Lay(4);
    Run();
    ASSERT_EQ(std::filesystem::file_size(GridPath()), kGridHeaderSize + 4 * kGridBlockSize);
    long heights[kGridSide][kGridSide];
    RRect rect;
    ASSERT_EQ(dbfReadGrid(4, heights, &rect), 1);
    std::filesystem::resize_file(GridPath(), kGridHeaderSize + 4 * kGridBlockSize - 1);
    EXPECT_EQ(dbfReadGrid(4, heights, &rect), 0) << "the last sheet lacks a byte";
    EXPECT_EQ(dbfReadGrid(3, heights, &rect), 1);
    std::filesystem::resize_file(GridPath(), kGridHeaderSize - 1);
    GRIDHEADER header{};
    EXPECT_EQ(dbfReadGridHeader(&header), 0) << "the header lacks a byte";
}

}  // namespace
