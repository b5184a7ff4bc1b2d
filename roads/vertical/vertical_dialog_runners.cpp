/*
 * Runs the vertical alignment's dialogs and hands their answers back to the commands. The design,
 * fit and ground line runners first refill roadModules().vertical from stored settings, so values
 * left there by an earlier run are overwritten. After an accepted fit dialog the commands read
 * their inputs from the same fields. The carriageway dialog works on verticalState() instead, and
 * the VPI and sight distance dialogs on what the caller passes.
 */
#include "vertical/vertical_dialog_runners.h"

#include <cstdio>

#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "database/roadwindow/road_window_calls.h"
#include "runners/dialog_runner.h"
#include "runners/user_lines.h"
#include "runners/vertical_runners.h"
#include "shell/setting_list.h"
#include "shell/module_values.h"
#include "vertical/carriageway_dlg.h"
#include "vertical/curve_fit_dlgs.h"
#include "vertical/design_speed_dlg.h"
#include "vertical/ver_design_dlg.h"
#include "vertical/ver_sight_dist_dlg.h"
#include "vertical/ver_ground_dlg.h"
#include "vertical/vertical_alignment.h"
#include "vertical/vpi_details_dlg.h"

int DisplayCarriageWayDlg() {
    return RunnerAccepted(RunRoadDialog<CCarriageWayDlg>(verticalState().activeSide));
}

int DisplayVerDesignDlg() {
    VerticalValues& v = roadModules().vertical;
    v.designCriteria = coreGetJobDefaultInt("RoadVDesign", "Design", 0);
    // The curve shape is a default of the road, while the other settings here are job defaults, so
    // the two can be stored apart.
    v.curveCircular = dbfGetRoadDefaultInt("DesignCriteria", "VertCurveCircular", 0);
    v.designSpeed = coreGetJobDefaultInt("RoadVDesign", "Speed", 0);
    roadModules().horizontal.designSpeed = coreGetJobDefaultInt("RoadHDesign", "Speed", 0);
    v.terrainType = coreGetJobDefaultInt("RoadVDesign", "Terrain", 0);
    v.gradePen = coreGetJobDefaultInt("RoadVDesign", "Pen", 1);
    return RunnerAccepted(RunRoadDialog<CVerDesignDlg>());
}

int DisplayVerCurveDetailsDlg(const VerticalPoint* points, int count, int existing) {
    return VerCurveDetailsEnded(RunRoadDialog<CVerCurveDetailsDlg>(points, count, existing));
}

int DisplayKFitDetailsDlg() {
    VerticalValues& v = roadModules().vertical;
    const SettingList fit = SettingList::Job("VertCurve", "KCurve");
    // Without a stored setting the fit starts at curve 1 with a K of 0.
    v.fitCurve = fit.Int(1, 1);
    v.kValue = fit.Double(2, 0.0);
    return RunnerAccepted(RunRoadDialog<CKFitDetailsDlg>());
}

int DisplayVerCurveFitDlg() {
    VerticalValues& v = roadModules().vertical;
    const SettingList fit = SettingList::Job("VertCurve", "FitCurve");
    v.fitCurve = fit.Int(1, 1);
    v.fitChainage = fit.Double(2, 0.0);
    v.fitElevation = fit.Double(3, 0.0);
    return RunnerAccepted(RunRoadDialog<CVerCurveFitDlg>());
}

int DisplayVerSightDistDlg(int dual, SightDistSettings* settings, int mode) {
    // The end code is passed on as it is, not reduced to accepted or not, so the caller has to
    // interpret it.
    return static_cast<int>(RunRoadDialog<CVerSightDistDlg>(dual, settings, mode));
}

int DisplayVerGroundDlg() {
    VerticalValues& v = roadModules().vertical;
    for (int n = 0; n < static_cast<int>(v.groundLines.size()); ++n) {
        // Keys count from 1, so index 0 reads Line1; ReadGroundLines uses the same numbering.
        char key[16];
        std::snprintf(key, sizeof key, "Line%d", n + 1);
        const SettingList stored = SettingList::Job("VertCurve", key);
        // Field 5, the height, is the alignment's to read as it loads.
        GroundLine& line = v.groundLines[static_cast<std::size_t>(n)];
        line.shown = stored.Int(1, 0);
        line.pen = stored.Int(2, 0);
        line.offset = stored.Double(3, 0.0);
        line.layer = stored.Int(4, 1);
    }
    LoadUserLines();
    const int accepted = RunnerAccepted(RunRoadDialog<CVerGroundDlg>());
    dbfRoadSetVerLegend();
    return accepted;
}

void DisplayCalcDesignSpeedDlg() {
    RunRoadDialog<CCalcDesignSpeedDlg>();
}
