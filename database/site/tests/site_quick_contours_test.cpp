// Quick contours of a small TIN on screen, in the DXF export and around an
// edit, against an independent contouring of the same triangles.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "core/defaults.h"
#include "damaged_line_refs.h"
#include "database/points/point_lines.h"
#include "database/points/site_display.h"
#include "database/site/site_dxf_writer.h"
#include "database/site/site_quick_contours.h"
#include "site_dxf_readers.h"
#include "site_points_fixture.h"
#include "site_quick_contours.h"
#include "site_tin_contours_fixture.h"

namespace {

class SiteQuickContoursDxfTest : public tTinTest<SiteDxfReadTest> {
protected:
    // The pieces the export writes with the sign flag given, as survey
    // (x, y) with their levels; each on the Contours layer at one level in
    // the pen penOf gives for it.
    std::set<std::string> Written(int sign, const std::function<int(double)>& penOf) {
        ExportFeature(sign, dbfExportQuickContours);
        std::istringstream lines(
            Run("/usr/bin/python3 " TV_TEST_DATA_DIR "/read_site_lines_dxf.py '" + m_dxf + "'"));
        std::string audit;
        std::getline(lines, audit);
        EXPECT_EQ(audit, "errors 0");
        std::set<std::string> written;
        const double s = sign ? -1.0 : 1.0;
        for (std::string line; std::getline(lines, line);) {
            std::istringstream f(line);
            std::string layer;
            int pen;
            double x1, y1, z1, x2, y2, z2;
            f >> layer >> pen >> x1 >> y1 >> z1 >> x2 >> y2 >> z2;
            EXPECT_EQ(layer, "CONT");
            EXPECT_EQ(z1, z2);
            EXPECT_EQ(pen, penOf(z1)) << line;
            written.insert(PieceText(z1, s * y1, s * x1, s * y2, s * x2));
        }
        return written;
    }
};

TEST_F(SiteQuickContoursTest, ScreenPiecesMatchAnIndependentContouringInTheirPens) {
    Paint();
    std::set<std::string> layers;
    const std::set<tPiece> painted = Painted(&layers);
    EXPECT_EQ(layers, std::set<std::string>{"SURF1QUICKCONT"});
    std::set<std::string> ends;
    for (const tPiece& p : painted)
        ends.insert(p.text);
    const std::set<std::string> expected = Expected();
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(ends, Ends(expected));
    // Level 5 (only in B D C) in the emphasised pen, the rest in the contour pen.
    for (const std::string& line : expected) {
        const int pen = std::stod(line) == 5.0 ? 2 : 9;
        EXPECT_EQ(painted.count({Ends({line}).begin()->c_str(), pen}), 1u) << line;
    }
    // MinMaxContour hides levels above 3 on screen.
    coreSetJobDefault("Terrain", "MinMaxContour", "0,3");
    Paint();
    std::set<std::string> limited;
    for (const tPiece& p : Painted())
        limited.insert(p.text);
    EXPECT_EQ(limited, Ends(Expected(3)));
}

TEST_F(SiteQuickContoursTest, LinesToNoPointOfADamagedFileAddNoPiece) {
    // The removed point inside the TIN would make triangles of its own.
    const tDamagedLineRefs bad = dbfTestDamagedLineRefs(4, 4);
    for (unsigned corner : m_ref)
        dbfTestPlantLines(corner, {bad.pastCount, bad.pastLastBucket, bad.removed});
    Paint();
    std::set<std::string> ends;
    for (const tPiece& p : Painted())
        ends.insert(p.text);
    EXPECT_EQ(ends, Ends(Expected()));
}

TEST_F(SiteQuickContoursTest, DamagedHeightsEndTheRepaintAndTheRadialRedrawWithTheSoundPieces) {
    AddDamagedHeights();
    Paint();
    std::set<std::string> ends;
    for (const tPiece& p : Painted())
        ends.insert(p.text);
    EXPECT_EQ(ends, Ends(Expected()));
    // Around the sound line B-C, and around the damaged E-F.
    StartPlotting();
    dbfRadialCont(m_ref[1], m_ref[2], 1);
    ends.clear();
    for (const tPiece& p : Painted())
        ends.insert(p.text);
    EXPECT_EQ(ends, Ends(Expected()));
    const unsigned e = m_damaged[0], f = m_damaged[1];
    StartPlotting();
    dbfRadialCont(e, f, 1);
    dbfRadialCont(f, e, 1);
    EXPECT_TRUE(Painted().empty());
}

TEST_F(SiteQuickContoursDxfTest, DamagedHeightsEndTheExportWithTheSoundPieces) {
    AddDamagedHeights();
    Paint();
    EXPECT_EQ(Written(0, [](double z) { return z == 5.0 ? 2 : 9; }), Expected());
}

TEST_F(SiteQuickContoursDxfTest, DxfLinesMatchAtTheirLevelsWithTheSignFlagAndNoHeightRange) {
    coreSetJobDefault("Terrain", "MinMaxContour", "0,3");
    Paint();
    for (int sign : {0, 1})
        EXPECT_EQ(Written(sign, [](double z) { return z == 5.0 ? 2 : 9; }), Expected()) << sign;
}

// Corners on levels of interval 0.2 from base 0.1, the side A-B flat on one:
// a level at a side's higher end is contoured however the steps add up.
class SiteQuickContoursOnLevelsDxfTest : public SiteQuickContoursDxfTest {
protected:
    void SetUp() override {
        m_tin = {{"A", 0, 0, 5.7}, {"B", 0, 10, 5.7}, {"C", 10, 3, 5.02}, {"D", -9, 6, 10.3}};
        m_triangles = {{0, 1, 2}, {0, 3, 1}};
        SiteQuickContoursDxfTest::SetUp();
        coreSetJobDefault("Plan", "Contour", "0,0,0,9,0,0.2,9,1,5,2,1,5,6,15,3,1,4,1,5,1,0,0,0");
        coreSetJobDefault("Terrain", "DisplayContours", "0.1,1,2,2");
        dbfGetDisplaySettings();
    }
};

TEST_F(SiteQuickContoursOnLevelsDxfTest, LevelsThroughCornersMatchAnIndependentContouring) {
    Paint();
    const std::set<std::string> expected = Expected(1e9, "0.1 0.2");
    ASSERT_EQ(expected.count("5.700 0.001 0.000 0.001 9.999"), 1u);
    for (int sign : {0, 1})
        EXPECT_EQ(Written(sign, [](double) { return 9; }), expected) << sign;
}

TEST_F(SiteQuickContoursOnLevelsDxfTest, WholeLevelsOfTenthStepsAreEmphasisedExactly) {
    // Interval 0.2 from 0, every whole level emphasised in pen 2.
    coreSetJobDefault("Plan", "Contour", "1,0,0,9,0,0.2,9,1,1,2,1,5,6,15,3,1,4,1,5,1,0,0,0");
    coreSetJobDefault("Terrain", "DisplayContours", "0,1,2,2");
    dbfGetDisplaySettings();
    Paint();
    const std::set<std::string> expected = Expected(1e9, "0 0.2");
    ASSERT_EQ(expected.count("8.000 -4.500 3.000 -4.500 8.000"), 1u);
    for (int sign : {0, 1})
        EXPECT_EQ(Written(sign, [](double z) { return z == std::round(z) ? 2 : 9; }), expected) << sign;
}

TEST_F(SiteQuickContoursTest, RadialContoursEraseInPenZeroAndRedrawThePolygonsHoldingTheOtherEnd) {
    // Around the line B-C: both triangles hold C.
    for (int draw : {0, 1}) {
        StartPlotting();
        dbfRadialCont(m_ref[1], m_ref[2], draw);
        std::set<std::string> ends;
        for (const tPiece& p : Painted()) {
            EXPECT_EQ(p.pen, draw ? 9 : 0);
            ends.insert(p.text);
        }
        EXPECT_EQ(ends, Ends(Expected())) << draw;
    }
    // Around A with D required: no polygon at A holds D.
    StartPlotting();
    dbfRadialCont(m_ref[0], m_ref[3], 1);
    EXPECT_TRUE(Painted().empty());
    // Nothing while contours are off.
    coreSetJobDefault("Terrain", "DisplayControl", "0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0");
    dbfGetDisplaySettings();
    StartPlotting();
    dbfRadialCont(m_ref[1], m_ref[2], 1);
    EXPECT_TRUE(Painted().empty());
}

TEST_F(SiteQuickContoursTest, AfterTurningTheDiagonalTheRadialRedrawDrawsTheNewTriangles) {
    // The ends of the pieces drawn around the line a-b, each in the pen given.
    auto around = [&](int a, int b, int draw, int pen) {
        StartPlotting();
        dbfRadialCont(m_ref[a], m_ref[b], draw);
        dbfRadialCont(m_ref[b], m_ref[a], draw);
        std::set<std::string> ends;
        for (const tPiece& p : Painted()) {
            EXPECT_EQ(p.pen, pen);
            ends.insert(p.text);
        }
        return ends;
    };
    EXPECT_EQ(around(1, 2, 0, 0), Ends(Expected()));
    // B-C becomes A-D: the triangles A B D and A D C.
    ASSERT_EQ(dbfDelLine(m_ref[1], m_ref[2], 0, 1), 1);
    ASSERT_EQ(dbfAddLine(m_ref[0], m_ref[3], 0, 0), 1);
    m_triangles = {{0, 1, 3}, {0, 3, 2}};
    EXPECT_EQ(around(0, 3, 1, 9), Ends(Expected()));
}

TEST(SiteSideLevels, LevelsAboveTheLowerEndUpToTheHigherOne) {
    const struct {
        double za, zb, base, interval;
        std::vector<double> levels;
    } cases[] = {
        {3.0, 3.0, 0, 1, {}},          // flat
        {2.0, 4.0, 0, 1, {3.0, 4.0}},  // lower end on a level: not from here; higher end: yes
        {4.0, 2.0, 0, 1, {3.0, 4.0}},  // either direction
        {-2.5, 0.7, 0.25, 1, {-1.75, -0.75, 0.25}},
        {1.2, 7.9, 0, 2.5, {2.5, 5.0, 7.5}},
        {0.0, 5.0, 0, 0, {}},  // steps that never pass the top
        {0.0, 5.0, 0, -1, {}},
        {0.5, 0.5 + 2e-6, 0, 1e-6, {0.5 + 1e-6, 0.5 + 2e-6}},  // a fine interval far from a whole metre
        {1e20, 1e20, 0, 1, {}},                                // steps of one no longer move the level
        {0.0, 1e12, 0, 1, {}},                                 // levels past any plot
        {0.0, std::numeric_limits<double>::infinity(), 0, 1, {}},
        {std::numeric_limits<double>::quiet_NaN(), 5.0, 0, 1, {}},
        {0.0, 5.0, std::numeric_limits<double>::infinity(), 1, {}},
    };
    // One vector for all, as a pass keeps it: each answer replaces the last.
    std::vector<double> levels{42.0};
    for (const auto& c : cases) {
        SiteSideLevels(c.za, c.zb, c.base, c.interval, levels);
        ASSERT_EQ(levels.size(), c.levels.size()) << c.za << " " << c.zb;
        for (std::size_t i = 0; i < levels.size(); ++i)
            EXPECT_NEAR(levels[i], c.levels[i], 1e-9);
    }
    // The most levels one side takes.
    std::vector<double> most;
    SiteSideLevels(0.0, 100000.0, 0, 1, most);
    ASSERT_EQ(most.size(), 100000u);
    EXPECT_EQ(most.back(), 100000.0);
}

// A side asked after any other gets the levels it would alone: ends on a
// level, within its tolerance of one, just short of one and between two,
// each side after each, either way round.
TEST(SiteScreenLevels, EachSideHasItsOwnLevelsWhateverTheSideBefore) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    const double ends[] = {0.5, 0.5 + 1e-13, 0.5 + 1e-11, 0.5 - 1e-11, 0.7, 0.9, 1.0 - 1e-13, 1.0 - 1e-11,
                           1.0, 1.2, -0.3, 1e20, kNaN};
    SiteContourSettings contour;
    contour.interval = 0.5;
    contour.highLimit = 1.1;  // the levels above hidden
    for (const double base : {0.0, 0.25}) {
        tSiteScreenLevels levels(base, contour);
        for (double a : ends)
            for (double b : ends)
                for (double c : ends) {
                    std::vector<double> alone;
                    SiteSideLevels(b, c, base, contour.interval, alone);
                    std::erase_if(alone, [&](double l) { return SiteContourOutOfRange(contour, l); });
                    levels.Of(a, b);
                    ASSERT_EQ(levels.Of(b, c), alone) << a << " then " << b << " " << c << " base " << base;
                    ASSERT_EQ(levels.Of(c, b), alone) << a << " then " << c << " " << b << " base " << base;
                }
    }
}

}  // namespace
