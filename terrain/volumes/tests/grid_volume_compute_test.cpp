// Grid volumes computed on small sites whose volumes a hand computation
// gives: a box cut and two planes for cut and fill, a plane for a single
// surface's volumes to its datum and to its perimeter base.

#include <gtest/gtest.h>

#include "database/points/yes_all_message_box.h"
#include "grid_volume_compute.h"
#include "grid_volume_perimeter_messages.h"
#include "grid_volume_site.h"

namespace {

class GridVolumeCompute : public GridVolumeSiteTest {
protected:
    // The ground lattice covers 160 by 320 at spacing 16; the design reaches
    // 4 m further in x, so that the grid's nodes at x 160 have both surfaces.
    void TwoSurfaces(double y0, double x0, const std::function<double(double, double)>& ground,
                     const std::function<double(double, double)>& design) {
        const std::vector<double> ys = Steps(0, 320, 16);
        std::vector<double> designXs = Steps(0, 160, 16);
        designXs.push_back(164);
        Lattice("G", y0, x0, Steps(0, 160, 16), ys, 1, ground);
        Lattice("D", y0, x0, designXs, ys, 2, design);
        View(y0 - 40, x0 - 40, y0 + 360, x0 + 260);
    }
};

struct CutFillSite {
    std::string name;
    double y0, x0;
    bool box;  // else two planes crossing at x 80
    double cut, fill, cutArea, fillArea;
    double interval = 8;  // 2: three columns of four sheets
};

TEST_F(GridVolumeCompute, ABoxCutAndTwoPlanesGiveTheirCutAndFill) {
    // Box: the design 2 m down at the 21 lattice points of x 64 to 96 and y
    // 112 to 208, each a pyramid over six triangles of 128 sq.m.: 21 x 2 x
    // 256 cu.m. over 62 triangles. Planes: the ground rises 1 m in 64 m, the
    // design lies flat at the ground's height at x 80: 16000 cu.m. of fill and
    // of cut, and the design's 4 m beyond the ground's last column cut by
    // 1.25 m over half the cells there.
    const CutFillSite sites[] = {
        {"box cut", 1040, 2000, true, 10752, 0, 62 * 128, 0},
        {"box cut, negative coordinates facing south", -480, -320, true, 10752, 0, 62 * 128, 0},
        {"two planes", 1040, 2000, false, 16000 + 1600, 16000, 25600 + 1280, 25600},
        {"two planes, negative coordinates facing south", -480, -320, false, 17600, 16000, 26880, 25600},
        // At 2 m the ground's extension ends 1 m past its last column: the
        // design is cut 1.25 m over the whole cells from x 160 to 162 only.
        // The ground's nodes, every 1/32 m, lose 0.375 mm on average to the
        // block's whole millimetres: 9.6 cu.m. over each side's 25,600 sq.m.
        {"box cut over twelve sheets, x negative", 1040, -320, true, 10752, 0, 62 * 128, 0, 2},
        {"box cut over twelve sheets, y negative", -480, 2000, true, 10752, 0, 62 * 128, 0, 2},
        {"two planes over twelve sheets, x negative", 1040, -320, false, 16790.4, 16009.6, 26240, 25600, 2},
        {"two planes over twelve sheets, y negative", -480, 2000, false, 16790.4, 16009.6, 26240, 25600, 2},
    };
    for (const CutFillSite& s : sites) {
        NewSite(s.y0 + 160, s.x0 + 80);
        const auto ground = [&](double x, double) { return s.box ? 10.0 : 10.0 + x / 64; };
        const auto design = [&](double x, double y) {
            if (!s.box)
                return 11.25;
            return x >= 64 && x <= 96 && y >= 112 && y <= 208 ? 8.0 : 10.0;
        };
        TwoSurfaces(s.y0, s.x0, ground, design);
        Wizard(kGridGroundDesign);
        Lay(s.interval);
        EXPECT_EQ(m_header.blocks, s.interval == 8 ? 1 : 12) << s.name;
        // The design's sliver beyond the ground is asked about once, for all.
        uiQueueAnswer(0, "press 9088");
        uiQueueAnswer(IDOK);      // the Print Manager
        uiQueueAnswer(IDCANCEL);  // "Finish"
        terrainGridCompute(m_header, m_sheets);
        const GridVolumeFamily& f = Family();
        EXPECT_NEAR(f.cutVolume, s.cut, 1e-6) << s.name;
        EXPECT_NEAR(f.fillVolume, s.fill, 1e-6) << s.name;
        EXPECT_NEAR(f.cutArea, s.cutArea, 1e-6) << s.name;
        EXPECT_NEAR(f.fillArea, s.fillArea, 1e-6) << s.name;
        int questions = 0;
        for (const ModalRecord& r : uiModalRecords())
            questions += r.text == std::to_string(CYessAllMessageBox::kResourceId) ? 1 : 0;
        EXPECT_EQ(questions, 1) << s.name;
        EXPECT_EQ(DialogsShown("Volume Details"), 1) << s.name;
        uiClearAnswers();
    }
}

struct SingleSite {
    std::string name;
    double y0, x0;
    double datum;  // below the datum found, 9
    double datumVolume, perimeterBaseVolume;
    double interval = 8;  // 2: three columns of four sheets
};

TEST_F(GridVolumeCompute, ASingleSurfaceGivesItsVolumeToTheDatumAndToItsPerimeterBase) {
    // The plane rises from 1 m above datum 9 at x 0 to 3.5 m at x 160 over
    // 320 m of y: 360 sq.m. a row, and the run's extension to x 164 adds 4 m
    // at 3.5 to 3.5625 (8.5 to 8.5625 over datum 4). The straight line between a row's ends is the plane
    // itself: only the extension lies above it.
    const SingleSite sites[] = {
        {"found datum", 1040, 2000, 9, 320 * (360 + 14.125), 320 * 14.125},
        {"lowered datum", 1040, 2000, 4, 320 * (1160 + 34.125), 320 * 34.125},
        {"negative coordinates facing south", -480, -320, 9, 320 * (360 + 14.125), 320 * 14.125},
        // At 2 m the extension is 1 m long, 3.5 to 3.515625.
        {"twelve sheets, x negative", 1040, -320, 9, 320 * (360 + 3.5078125), 320 * 3.5078125, 2},
        {"twelve sheets, y negative", -480, 2000, 9, 320 * (360 + 3.5078125), 320 * 3.5078125, 2},
    };
    for (const SingleSite& s : sites) {
        NewSite(s.y0 + 160, s.x0 + 80);
        Lattice("G", s.y0, s.x0, Steps(0, 160, 16), Steps(0, 320, 16), 1,
                [](double x, double) { return 10.0 + x / 64; });
        View(s.y0 - 40, s.x0 - 40, s.y0 + 360, s.x0 + 260);
        Wizard(kGridSingleSurface);
        Lay(s.interval);
        EXPECT_EQ(m_header.baseLevel, 9) << s.name;
        m_header.baseLevel = s.datum;
        uiQueueAnswer(IDOK);  // the Print Manager
        terrainGridCompute(m_header, m_sheets);
        const GridVolumeFamily& f = Family();
        EXPECT_NEAR(f.datumVolume, s.datumVolume, 1e-6) << s.name;
        EXPECT_NEAR(f.perimeterBaseVolume, s.perimeterBaseVolume, 1e-6) << s.name;
        if (s.interval == 8) {
            EXPECT_NEAR(f.sheetVolumes[0], s.datumVolume, 1e-6) << s.name;
        }
        // The row-end files are gone once read.
        EXPECT_FALSE(std::filesystem::exists(m_folder / "swap" / "PRM1.STA")) << s.name;
    }
}

TEST_F(GridVolumeCompute, MoreCrossingsThanARowKeepsAreReportedOncePerRun) {
    // 5001 short lines across y 1100 to 1125 inside a rectangle: the two rows
    // at y 1103.5 and 1117 each meet 5003 lines.
    const unsigned corners[] = {Point("SW", 1090, 1690, 5), Point("SE", 1090, 2210, 5),
                                Point("NE", 1130, 2210, 5), Point("NW", 1130, 1690, 5)};
    for (int i = 0; i < 4; ++i)
        Line(corners[i], corners[(i + 1) % 4]);
    for (int i = 0; i <= 5000; ++i) {
        const double x = 1700 + i * 0.1;
        Line(Point("S" + std::to_string(i), 1100, x, 6), Point("N" + std::to_string(i), 1125, x, 7));
    }
    View(1080, 1680, 1140, 2220);
    Wizard(kGridSingleSurface);
    Lay(13.5);
    ASSERT_EQ(m_header.blocks, 1);
    uiQueueAnswer(IDOK);  // "Grid interval too small"
    uiQueueAnswer(IDOK);  // the Print Manager
    terrainGridCompute(m_header, m_sheets);
    ASSERT_EQ(Boxes("Error").size(), 1u);
    EXPECT_EQ(Boxes("Error")[0].text, "Grid interval too small");
    EXPECT_GT(Family().datumVolume, 0) << "the computation goes on with the crossings kept";
}

TEST_F(GridVolumeCompute, NoToTheDesignBeyondTheGroundStopsAndMarksWhereItWasAsked) {
    TwoSurfaces(
        1040, 2000, [](double, double) { return 10.0; }, [](double, double) { return 9.0; });
    Wizard(kGridGroundDesign);
    Lay(8);
    uiQueueAnswer(IDCANCEL);  // "&No"
    terrainGridCompute(m_header, m_sheets);
    EXPECT_EQ(DialogsShown("Volume Details"), 0);
    EXPECT_TRUE(ReportLines().empty());
    EXPECT_FALSE(std::filesystem::exists(GridPath()));
    EXPECT_EQ(Family().perimeter.GetSize(), 0);
    // The marker: from where the question was asked, 1.4142 down in both.
    const GridVolumeFamily& f = Family();
    EXPECT_GE(f.errorMarkerX, 2000);
    const std::set<std::string> drawn = SegmentsLeftBy([] { terrainGroundErrorMarker(nullptr); });
    EXPECT_EQ(drawn.count(
                  Segment(f.errorMarkerY, f.errorMarkerX, f.errorMarkerY - 1.4142, f.errorMarkerX - 1.4142)),
              1u);
}

}  // namespace

namespace {

TEST_F(GridVolumeCompute, RowsOfMoreCrossingsThanTheListHoldsSayTheIntervalIsTooSmallOncePerRun) {
    // 2,601 columns 5 cm apart, two rows 16 m apart: every row between them
    // meets 2,601 upright lines and 2,600 diagonals, past the 4,998 kept.
    NewSite(1048, 2065);
    Lattice("G", 1040, 2000, Steps(0, 130.001, 0.05), {0, 16}, 1, [](double x, double) { return 10.0 + x / 64; });
    View(1000, 1960, 1100, 2200);
    Wizard(kGridSingleSurface);
    Lay(4);
    EXPECT_EQ(m_header.blocks, 1);
    uiQueueAnswer(IDOK);  // the Print Manager
    terrainGridCompute(m_header, m_sheets);
    const std::vector<ModalRecord> errors = Boxes("Error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text, "Grid interval too small");
    // The rows keep the crossings they hold, the plane's ends among them: 16 m
    // of rows of 262.03125 sq.m. and the 2 m extension's 6.09375.
    EXPECT_NEAR(Family().datumVolume, 16 * 268.125, 1e-6);
    EXPECT_NEAR(Family().perimeterBaseVolume, 16 * 6.09375, 1e-6);
}

TEST_F(GridVolumeCompute, ADesignOnTheGroundsOutlineIsNotAskedAbout) {
    // The design covers the ground to the metre: rows along the outline's
    // lowest and highest y, and its side at x 160, lie on the perimeter.
    for (const double y0 : {1040.0, -480.0}) {
        SCOPED_TRACE(y0);
        NewSite(y0 + 160, 2080);
        Lattice("G", y0, 2000, Steps(0, 160, 16), Steps(0, 320, 16), 1, [](double x, double) { return 10.0 + x / 64; });
        Lattice("D", y0, 2000, Steps(0, 160, 16), Steps(0, 320, 16), 2, [](double, double) { return 11.25; });
        View(y0 - 40, 1960, y0 + 360, 2260);
        Wizard(kGridGroundDesign);
        Lay(8);
        uiClearAnswers();
        uiQueueAnswer(IDOK);      // the Print Manager
        uiQueueAnswer(IDCANCEL);  // "Finish"
        terrainGridCompute(m_header, m_sheets);
        EXPECT_TRUE(Boxes("Insufficient ground data").empty());
        int questions = 0;
        for (const ModalRecord& r : uiModalRecords())
            questions += r.text == std::to_string(CYessAllMessageBox::kResourceId) ? 1 : 0;
        EXPECT_EQ(questions, 0);
        // The design's last column, on the nodes at x 160, has its heights: the
        // cells beyond take the third of a triangle each such corner stands for.
        EXPECT_NEAR(Family().cutVolume, 16000 + 1600, 1e-6);
        EXPECT_NEAR(Family().fillVolume, 16000, 1e-6);
        EXPECT_EQ(DialogsShown("Volume Details"), 1);
    }
}

TEST_F(GridVolumeCompute, ASingleSurfaceOfNineHundredAndNinetyNineSheetsIsWrittenWholeWithItsVolumes) {
    // 1080 by 1440 m at 1 m: 27 sheets a column, 37 columns, the last holding
    // only the run's extension. Three points a side, joined across the whole
    // site by a hole distance that spans it.
    NewSite(540, 720);
    Lattice("G", 0, 0, {0, 720, 1440}, {0, 540, 1080}, 1, [](double x, double) { return 10.0 + x / 64; });
    View(-40, -40, 1120, 1480);
    Wizard(kGridSingleSurface, 1000);
    Lay(1);
    ASSERT_EQ(m_header.blocks, 999);
    EXPECT_EQ(m_header.blocksPerRow, 27);
    uiQueueAnswer(IDOK);  // the Print Manager
    terrainGridCompute(m_header, m_sheets);
    // A row: 1440 m from 1 to 23.5 m above datum 9, then half a metre on to 23.5078125.
    const double extension = 0.5 * (23.5 + 23.5078125) / 2;
    EXPECT_NEAR(Family().datumVolume, 1080 * (1440 * 12.25 + extension), 1e-6);
    EXPECT_NEAR(Family().perimeterBaseVolume, 1080 * extension, 1e-6);
    EXPECT_EQ(std::filesystem::file_size(GridPath()), kGridHeaderSize + 999u * kGridBlockSize);
    long heights[kGridSide][kGridSide];
    RRect rect{};
    ASSERT_EQ(dbfReadGrid(999, heights, &rect), 1);
    EXPECT_EQ(rect.minX, 1440);
    EXPECT_EQ(rect.maxY, 1080);
    EXPECT_EQ(heights[0][0], 23500);  // x 1440, y 1080
    EXPECT_EQ(heights[1][0], 0);      // x 1441: past the extension
}

}  // namespace
