// The Cross Section Extraction dialog and a ground section over a ridge in
// the road window, saved as PNGs (also into $TV_SCREENSHOT_DIR when set).

#include <gtest/gtest.h>

#include "cross_extract.h"
#include "cross_section_fixture.h"
#include "database/roadwindow/road_window.h"
#include "database/roadwindow/road_wnd.h"
#include "analysis_dialog_runners.h"
#include "xsection_dlg.h"

namespace {

using CrossSectionScreenshot = CrossSectionTest;

TEST_F(CrossSectionScreenshot, TheExtractionDialog) {
    terrainInitCrossSectionCommand();
    MakeGround(Plane);
    // The job and road defaults are written before the settings are loaded and the dialog is
    // created, so that the picture shows these values rather than whatever was stored earlier.
    coreSetJobDefault("Section", "Offsets", "25.000,30.000");
    dbfSetRoadDefault("Vazuv", "Range", "0.000,480.000");
    terrainLoadCrossSectionSettings();
    CXSectionDlg dialog(&Frame());
    ASSERT_TRUE(dialog.Create(&Frame()));
    KeepPicture(dialog, "cross_section_extraction_dialog.png", 3000);
    dialog.DestroyWindow();
}

TEST_F(CrossSectionScreenshot, AGroundSectionInTheRoadWindow) {
    MakeGround(Ridge);
    // Nine chainages 25 apart run from 0 to 200, so the 100 asked for below is the fifth of them,
    // 4 * 25.
    Road(StraightRoad(2025, 1225, 25, 0, 9, 25));
    Stored(100, 100, "60,60");
    // The 1 means success, not a number of sections: the range 100 to 100 simply holds one.
    ASSERT_EQ(Extract(), 1);
    std::vector<SECTMEM> points = Saved().at(100);
    ASSERT_GT(points.size(), 3u);
    XSECTION section{};
    section.capacity = kSectionCapacity;
    section.chainage = 100;
    // The points are copied in directly, so the count has to be set by hand to match them.
    section.count = static_cast<std::int16_t>(points.size());
    std::copy(points.begin(), points.end(), section.points);
    terrainShowCrossSection(section);
    CRoadWnd* road = dbfRoadWnd();
    ASSERT_NE(road, nullptr);
    road->GetParent()->ShowWindow(SW_SHOWMAXIMIZED);
    Frame().MoveWindow(0, 0, 1000, 700);
    PeekAndPump();
    // Plotted a second time because the window has changed size since the section was first shown;
    // the pumping before it lets the resize messages through, and the one after it any painting
    // still pending.
    terrainPlotCrossSection(section);
    PeekAndPump();
    KeepPicture(*road, "road_window_ground_section.png", 3000);
}

}  // namespace
