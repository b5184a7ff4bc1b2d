// The perspective plot's set-up: the view angles and exaggeration clamped,
// the quadrant the site is seen from, the grid families seen end-on left
// out, and the plot window's columns with a point outside them tested
// against the nearest.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "terrain_families.h"
#include "plot3d.h"

namespace {

constexpr double kPlotSetupRadians = std::numbers::pi / 180;

GRIDHEADER PlotSetupHeader() {
    GRIDHEADER header{};
    header.spacing = 5;
    header.maxY = 1200;
    header.minY = 1000;
    header.minX = 2000;
    header.maxX = 2150;
    header.baseLevel = 90;
    return header;
}

TEST(Plot3DSetup, TheViewIsClampedAndSeenFromItsQuadrant) {
    const struct {
        int type;
        double horizontal, vertical, exaggeration;  // as the dialog holds them, in degrees
        bool made;
        char quadrant;
        double azimuth, elevation, stretch;  // what the projection takes
        bool rows, columns;
    } cases[] = {
        {1, 450, 45, 3, true, 'E', 90, 45, 3, false, true},  // 450 is 90; rows end-on below 100
        {1, -45, 45, 3, true, 'S', 45, 45, 3, true, true},   // the magnitude
        {1, 225, 0.2, 30, true, 'N', 225, 0.5, 20, true, true},
        {1, 225, 89.9, 0.1, true, 'N', 225, 89.5, 0.5, true, true},
        {2, 265, 45, 3, true, 'N', 265, 45, 3, false, true},  // rows end-on above 260
        {2, 185, 45, 3, true, 'N', 185, 45, 3, true, false},  // columns end-on below 190
        {1, 5, 45, 3, true, 'S', 5, 45, 3, true, false},
        {1, 85, 45, 3, true, 'S', 85, 45, 3, false, true},
        {1, 175, 45, 3, true, 'E', 175, 45, 3, true, false},
        {1, 355, 45, 3, true, 'W', 355, 45, 3, true, false},
        {1, 275, 45, 3, true, 'W', 275, 45, 3, false, true},
        {1, 360, 45, 3, true, 'W', 360, 45, 3, true, false},
        {3, 300, 45, 3, true, 'W', 300, 45, 3, true, false},    // "Horizontal": rows only
        {4, 200, 45, 3, true, 'N', 200, 45, 3, false, true},    // "Vertical": columns only
        {3, 270, 45, 3, false, 'W', 270, 45, 3, false, false},  // rows end-on, columns not asked
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.horizontal << " " << c.vertical << " type " << c.type);
        Plot3DFamily settings;
        settings.horizontalAngle = c.horizontal * kPlotSetupRadians;
        settings.verticalAngle = c.vertical * kPlotSetupRadians;
        settings.exaggeration = c.exaggeration;
        Plot3D plot(settings);
        plot.type = c.type;
        EXPECT_EQ(terrain3DPlotSetup(plot, PlotSetupHeader()), c.made);
        EXPECT_EQ(settings.quadrant, c.quadrant);
        EXPECT_EQ(plot.firstFamily, c.rows);
        EXPECT_EQ(plot.secondFamily, c.columns);
        if (!c.made)
            continue;
        // m0 = cos az and m1 = -sin az; m5 = sin el.
        double azimuth = std::atan2(-plot.rotation[1], plot.rotation[0]) / kPlotSetupRadians;
        if (azimuth < -1e-9)
            azimuth += 360;
        EXPECT_NEAR(std::fmod(azimuth, 360), std::fmod(c.azimuth, 360), 1e-9);
        EXPECT_NEAR(std::asin(plot.rotation[5]) / kPlotSetupRadians, c.elevation, 1e-9);
        EXPECT_DOUBLE_EQ(plot.exaggeration, c.stretch);
    }
}

TEST(Plot3DSetup, TheModelBoxIsTheExtentsWidenedByTwoIntervals) {
    Plot3DFamily settings;
    settings.horizontalAngle = 225 * kPlotSetupRadians;
    settings.verticalAngle = 45 * kPlotSetupRadians;
    settings.exaggeration = 3;
    Plot3D plot(settings);
    plot.type = kPlot3DTopo;
    ASSERT_TRUE(terrain3DPlotSetup(plot, PlotSetupHeader()));
    EXPECT_DOUBLE_EQ(plot.box.maxY, 1210);
    EXPECT_DOUBLE_EQ(plot.box.minY, 990);
    EXPECT_DOUBLE_EQ(plot.box.minX, 1990);
    EXPECT_DOUBLE_EQ(plot.box.maxX, 2160);
    EXPECT_DOUBLE_EQ(plot.size, 220);  // the larger side
    EXPECT_DOUBLE_EQ(plot.distance, 1320);
    EXPECT_DOUBLE_EQ(plot.centreY, 1100);
    EXPECT_DOUBLE_EQ(plot.centreX, 2075);
    // The box's centre at the datum is the window's centre.
    const Plot3DPoint centre = plot3DProject(plot, 1100, 2075, 0);
    EXPECT_NEAR(centre.x, 0, 1e-9);
    EXPECT_NEAR(centre.y, 0, 1e-9);
    for (const auto& horizon : plot.horizons)
        for (int k = 1; k <= kPlot3DColumns; ++k)
            ASSERT_EQ(horizon[k], -2147483647.0);
}

TEST(Plot3DSetup, ColumnsRunFromTheRightEndOfTheWindow) {
    Plot3DFamily settings;
    settings.verticalAngle = 45 * kPlotSetupRadians;
    settings.exaggeration = 1;
    Plot3D plot(settings);
    ASSERT_TRUE(terrain3DPlotSetup(plot, PlotSetupHeader()));
    const double a = plot.size, w = 1.5 * a / kPlot3DColumns;
    const struct {
        double X;
        int column;
    } cases[] = {
        {0.75 * a, 1},
        {0.75 * a - 0.5 * w, 1},
        {0.75 * a - w * 1.5, 2},
        {-0.5 * w, 251},
        {-0.75 * a + 0.5 * w, 500},
        {0.75 * a + 3.5 * w, -3},
        {-0.75 * a - 2.5 * w, 503},
        {std::nan(""), -50000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plot3DColumn(plot, c.X), c.column) << c.X;
}

}  // namespace
