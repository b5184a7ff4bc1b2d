// A hillside painted by slope category, and the report of its areas by
// category, saved as PNGs (also into $TV_SCREENSHOT_DIR when set).

#include <gtest/gtest.h>

#include <cmath>

#include "surface_model_fixture.h"
#include "terrain/surface_areas.h"

namespace {

// A knoll and a gully on a slope steepening towards one side.
double Hillside(double y, double x) {
    const double dy = y - 1000, dx = x - 2000;
    return 100 + 0.0004 * dy * dy + 14 * std::exp(-(std::pow(dy - 150, 2) + std::pow(dx - 110, 2)) / 2200) -
           9 * std::exp(-(std::pow(dy - 260, 2) + std::pow(dx - 180, 2)) / 900);
}

class SlopeCategoryPicture : public SurfaceModelTest {};

TEST_F(SlopeCategoryPicture, AHillsidePaintedBySlopeCategoryWithItsReport) {
    m_cad->MoveWindow(0, 0, 900, 640);
    AddModel(Grid(26, 36, 1010, 2010, 10, Hillside));
    View(990, 1990, 1370, 2270);
    CWnd bar;
    ASSERT_TRUE(bar.Create(nullptr, "Report", WS_OVERLAPPEDWINDOW, RECT{0, 0, 640, 1500}, nullptr, 0));
    ASSERT_TRUE(m_report.Create(nullptr, "Report", WS_CHILD | WS_VISIBLE, RECT{0, 0, 620, 1480}, &bar, 100));
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    terrainCalcSlopedArea();
    ASSERT_GT(ReportLines().size(), 70u);
    ShowDrawn();
    KeepPicture(*m_cad, "surface_slope_categories.png", 5000);
    KeepPicture(m_report, "surface_slope_categories_report.png", 5000);
    m_report.DestroyWindow();
    bar.DestroyWindow();
}

}  // namespace
