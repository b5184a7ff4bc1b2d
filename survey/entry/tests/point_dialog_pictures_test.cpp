// Pictures of the point adoption and station status dialogs as a calculation
// and a network adjustment show them, saved as PNGs (also into
// $TV_SCREENSHOT_DIR when set).

#include <cstdio>
#include <vector>

#include "core/grid_window.h"
#include "kept_picture.h"
#include "platform/grid/grid_input.h"
#include "survey/entry/name_settings_dlg.h"
#include "survey/entry/select_details_dlg.h"
#include "survey_dialog_fixture.h"

namespace {

// The dialogs are made modeless, so each test can draw its picture while the window is up and must
// then destroy the window itself.
class PointDialogPictures : public tSurveyDialogTest {};

// Each coordinate is set right in 12 places with three decimals, so 2163.905 gets four blanks
// before it and the two solutions line up under each other.
std::string SolutionText(int number, double y, double x) {
    char text[64];
    std::snprintf(text, sizeof text, "%d %12.3lf  %12.3lf", number, y, x);
    return text;
}

TEST_F(PointDialogPictures, TheTwoPointsOfAnArcLineIntersection) {
    CALC_SOLUTION calculation;
    calculation.firstSolution = SolutionText(1, 2163.905, 1187.342);
    calculation.secondSolution = SolutionText(2, 2201.118, 1150.774);
    CSelectDetailsDlg dialog(&Frame(), calculation);
    ASSERT_TRUE(dialog.Create(&Frame()));
    tKeepShownPicture(dialog, "point_adoption_dialog.png");
    dialog.DestroyWindow();
}

TEST_F(PointDialogPictures, TheStationsOfANetworkWithTwoFixed) {
    std::vector<ADJ_STATION> stations;
    for (const char* name : {"TRIG14", "TRIG22", "BM7", "P101", "P102", "P103"})
        stations.push_back({name, -1, 0});
    CNameSettingsDlg dialog(&Frame(), stations);
    ASSERT_TRUE(dialog.Create(&Frame()));
    // These rows count from 0. The grid opens with every station free, so one click each on rows 0
    // and 1 makes TRIG14 and TRIG22 the fixed ones.
    for (const long row : {0, 1})
        ugRightClick(*dialog.Grid(), CNameSettingsDlg::kFreeColumn - 1, row);
    tKeepShownPicture(dialog, "station_status_dialog.png");
    dialog.DestroyWindow();
}

}  // namespace
