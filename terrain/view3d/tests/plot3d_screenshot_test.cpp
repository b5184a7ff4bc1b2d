// A perspective plot of a hill over a rolling site, its hidden lines
// removed, with the grid contours and the north arrow, saved as a PNG (also
// into $TV_SCREENSHOT_DIR when set).

#include <gtest/gtest.h>

#include <cmath>

#include "dtm_contour_dlg.h"
#include "plot3d_fixture.h"
#include "terrain/grid_contours.h"

namespace {

double ScreenshotSite(double y, double x) {
    return 6 + 22 * std::exp(-((y - 1260) * (y - 1260) + (x - 2180) * (x - 2180)) / 9000) +
           3 * std::sin((y - 1000) / 45) + 0.01 * (x - 2000);
}

class Plot3DPicture : public Plot3DTest {};

TEST_F(Plot3DPicture, AHillWithItsContoursSeenFromTheSouthWest) {
    constexpr double spacing = 5, side = 40 * spacing;
    std::vector<Plot3DSheet> sheets;
    for (int i = 0; i < 2; ++i)      // rows of sheets, along x
        for (int j = 0; j < 2; ++j)  // across, along y
            sheets.push_back(Sheet(1000 + side * (j + 1), 2000 + side * i, [&](int a, int b) {
                return ScreenshotSite(1000 + side * (j + 1) - (a - 1) * spacing,
                                      2000 + side * i + (b - 1) * spacing);
            }));
    WriteGrid(sheets, 2, spacing, 90, {1000 + 2 * side, 1000, 2000, 2000 + 2 * side});
    // The grid contours every 2 m, as TERRAINGRIDCONTOUR makes them.
    uiClearAnswers();
    uiQueueAnswer(IDOK, "type " + std::to_string(CDTMContourDlg::kInterval) + " 2.000; press 1");
    terrainDtmContour();

    Settings(kPlot3DTopo, 225, 22, 6, 1, 1, 1, 1, "4,4,3,1,2,1");
    Run();
    CCadWindow* plot = Plotted();
    ASSERT_NE(plot, nullptr);
    ASSERT_FALSE(InPen(Lines(), 1).empty()) << "the contours and arrow";
    plot->MoveWindow(0, 0, 900, 640 + plot->GetRulerHeight());
    plot->gsZoomAll();
    for (int i = 0; i < 20; ++i)
        PeekAndPump();
    KeepPicture(*plot, "view3d_plot.png", 5000);
}

}  // namespace
