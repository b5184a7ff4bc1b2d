#include "database/site/site_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/point_database.h"
#include "database/points/site_passes.h"
#include "site_points_fixture.h"

namespace {

constexpr float kLabelHeight = 10 * 3.527777778f;

class SiteGridTest : public SitePointsTest {
protected:
    void SetUp() override {
        SitePointsTest::SetUp();
        // Points between 0 and 250 on both axes, screen-size text on; the
        // site's extents are theirs widened by a block of 100: -100 to 350.
        Add("A", 0, 0);
        Add("B", 250, 250);
        Add("C", 40, 180);
        RRect grid;
        double size = 0;
        dbfGetExtents(&grid, size);
        ASSERT_DOUBLE_EQ(size, 100);
        StartPlotting();
    }
};

TEST_F(SiteGridTest, CrossesStartAtTheFirstMultipleInsideTheWidenedSite) {
    coreSetJobDefault("Plan", "Grids", "1,100,10,7,50");
    int cancel = 1;
    dbfPlotGrids(cancel);
    EXPECT_EQ(cancel, 0);
    const auto lines = PlottedOf(kRecLine);
    // x and y -100 to 400: widened by the interval, -200 to 450.
    ASSERT_EQ(lines.size(), 72u);
    std::set<std::pair<double, double>> centres;
    for (std::size_t i = 0; i < lines.size(); i += 2) {
        const tPlotted& across = lines[i];
        const tPlotted& up = lines[i + 1];
        EXPECT_EQ(across.layer, "GRID");
        EXPECT_EQ(across.pen, 7);
        EXPECT_EQ(across.lineType, 1);
        EXPECT_NEAR(across.x2 - across.x1, 100, 1e-6);  // arms of 50
        EXPECT_NEAR(across.y1, across.y2, 1e-6);
        EXPECT_NEAR(up.y2 - up.y1, 100, 1e-6);
        centres.insert({std::round(up.x1), std::round(across.y1)});
    }
    std::set<std::pair<double, double>> expected;
    for (double y = -100; y <= 400; y += 100)
        for (double x = -100; x <= 400; x += 100)
            expected.insert({y, x});
    EXPECT_EQ(centres, expected);

    // x labelled along the first column, y along the first row, turned.
    std::vector<std::string> upright, turned;
    for (const tPlotted& t : PlottedOf(kRecText)) {
        EXPECT_EQ(t.layer, "GRID");
        EXPECT_EQ(t.justification, 1);
        EXPECT_FLOAT_EQ(t.height, kLabelHeight);  // a plot keeps its size
        if (t.angle == 0) {
            EXPECT_NEAR(t.x1, -150, 1e-6);
            upright.push_back(t.text);
        } else {
            EXPECT_EQ(t.angle, 900);
            EXPECT_NEAR(t.y1, -150, 1e-6);
            turned.push_back(t.text);
        }
    }
    const std::vector<std::string> values{"-100", "0", "100", "200", "300", "400"};
    EXPECT_EQ(upright, values);
    EXPECT_EQ(turned, values);
}

TEST_F(SiteGridTest, FullLinesRunFromTheFirstMultiplePastTheSite) {
    coreSetJobDefault("Plan", "Grids", "0,100,10,4,50");
    int cancel = 0;
    dbfPlotGrids(cancel);
    const auto lines = PlottedOf(kRecLine);
    // -100 to 600 (ceil(450 / 100) + 1) both ways.
    ASSERT_EQ(lines.size(), 16u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(lines[i].y1, 100 * i - 100, 1e-6);
        EXPECT_NEAR(lines[i].x1, -100, 1e-6);
        EXPECT_NEAR(lines[i].x2, 600, 1e-6);
        EXPECT_NEAR(lines[8 + i].x1, 100 * i - 100, 1e-6);
        EXPECT_NEAR(lines[8 + i].y2, 600, 1e-6);
        EXPECT_EQ(lines[i].pen, 4);
    }
    EXPECT_EQ(PlottedOf(kRecText).size(), 32u);
}

TEST_F(SiteGridTest, EscapeStopsTheGridAndANegativeIntervalDrawsNothing) {
    coreSetJobDefault("Plan", "Grids", "1,100,10,7,50");
    Cad().SetAbortFlag(true);
    int cancel = 0;
    dbfPlotGrids(cancel);
    Cad().SetAbortFlag(false);
    EXPECT_EQ(cancel, 1);
    EXPECT_TRUE(Plotted().empty());
    // Stepping down from the first line would never pass the last.
    for (const char* grids : {"1,-100,10,7,50", "0,-100,10,7,50", "1,0,10,7,50"}) {
        coreSetJobDefault("Plan", "Grids", grids);
        dbfPlotGrids(cancel);
        EXPECT_EQ(cancel, 0);
        EXPECT_TRUE(Plotted().empty()) << grids;
    }
}

TEST_F(SiteGridTest, BlockLimitsSnapOutwardOntoTheBlockGridWithEachBlocksNumber) {
    RRect grid;
    double size = 0;
    dbfGetExtents(&grid, size);
    ASSERT_GT(size, 0);
    int cancel = 0;
    dbfPlotBlocks(cancel);
    const auto lines = PlottedOf(kRecLine);
    std::set<double> xs, ys;
    for (const tPlotted& l : lines) {
        EXPECT_EQ(l.layer, "BLOCKLIMITS");  // the CAD window keeps layer names in capitals
        EXPECT_EQ(l.pen, 255);
        if (std::fabs(l.y1 - l.y2) < 1e-6)
            xs.insert(l.y1);
        else
            ys.insert(l.x1);
    }
    ASSERT_FALSE(xs.empty());
    ASSERT_FALSE(ys.empty());
    // Lines on the grid, the first below the points and the last above them.
    for (const auto& [values, gridMin] : {std::pair{xs, grid.minX}, std::pair{ys, grid.minY}}) {
        for (double v : values)
            EXPECT_NEAR(std::remainder(v - gridMin, size), 0, 1e-6) << v;
        EXPECT_LT(*values.begin(), -100);
        EXPECT_GT(*values.begin(), -100 - size - 1e-6);
        EXPECT_GT(*values.rbegin(), 350);
        EXPECT_LT(*values.rbegin(), 350 + size + 1e-6);
    }
    // A number in the middle of every block, the one the database gives it.
    const auto texts = PlottedOf(kRecText);
    EXPECT_EQ(texts.size(), (xs.size() - 1) * (ys.size() - 1));
    for (const tPlotted& t : texts) {
        EXPECT_EQ(t.justification, 5);
        EXPECT_EQ(t.text, "[" + std::to_string(dbfBlockNumber(t.x1, t.y1)) + "]");
    }
}

TEST_F(SiteGridTest, TheRepaintDrawsEachOverlayByItsSwitch) {
    EXPECT_EQ(dbfSitePass(SitePass::kGrids), &dbfPlotGrids);
    EXPECT_EQ(dbfSitePass(SitePass::kBlocks), &dbfPlotBlocks);
    struct Case {
        const char* switches;
        std::set<std::string> layers;
    };
    // Fields 9 (block limits) and 15 (grids).
    for (const Case& c : {Case{"0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0", {}},
                          Case{"0,0,0,0,0,0,0,0,0,0,1,0,0,0,1,0,0,0,0", {"GRID"}},
                          Case{"0,0,0,0,0,0,0,0,1,0,1,0,0,0,0,0,0,0,0", {"BLOCKLIMITS"}},
                          Case{"0,0,0,0,0,0,0,0,1,0,1,0,0,0,1,0,0,0,0", {"GRID", "BLOCKLIMITS"}}}) {
        coreSetJobDefault("Terrain", "DisplayControl", c.switches);
        dbfGetDisplaySettings();
        StartPlotting();
        _bsRECT paint{-500, 500, -500, 500};
        dbfRedrawSite(0, &paint);
        std::set<std::string> layers;
        for (const tPlotted& p : Plotted())
            layers.insert(p.layer);
        EXPECT_EQ(layers, c.layers) << c.switches;
    }
}

}  // namespace
