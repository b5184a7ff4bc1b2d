// Drainage routes over a rolling site with the catchment of one outlet,
// stored in the drawing and saved as a PNG (also into $TV_SCREENSHOT_DIR
// when set).

#include <gtest/gtest.h>

#include <cmath>

#include "core/defaults.h"
#include "grid_contour_fixture.h"
#include "terrain/drainage.h"

namespace {

// Ridges and valleys across a slope falling with x.
double RollingSite(double y, double x) {
    return 120 - 0.06 * (x - 2000) + 2.5 * std::sin((y - 800) / 35) + 1.5 * std::cos((x - 2000) / 45) +
           0.004 * std::abs(y - 1000);
}

class DrainagePicture : public GridContourTest {};

TEST_F(DrainagePicture, RoutesWithACatchment) {
    m_cad->MoveWindow(0, 0, 900, 640);
    WriteGrid(0, 50, 5, {Sheet(2000, 1000, 5, RollingSite), Sheet(2000, 1200, 5, RollingSite)});
    m_cad->gsAddLayer("Routes");
    m_cad->gsAddLayer("Catchments");
    View(790, 1990, 1210, 2210);
    coreSetJobDefault("Terrain", "Drainage", "5,1,1,10,1,0,3,1,2");
    uiClearAnswers();
    uiQueueAnswer(IDOK, "press 1");
    Start(terrainDrainageNetwork);
    ASSERT_TRUE(HookRunning());
    Click(965, 2190);  // the foot of the valley at y = 965
    End();
    // Routes and cells were stored in the drawing, so a repaint keeps them.
    EXPECT_GT(m_cad->gsCountPrim(3), 0);
    EXPECT_GT(m_cad->gsCountPrim(36), 0);
    View(790, 1990, 1210, 2210);
    for (int i = 0; i < 20; ++i)
        PeekAndPump();
    KeepPicture(*m_cad, "drainage_routes_catchment.png", 5000);
}

}  // namespace
