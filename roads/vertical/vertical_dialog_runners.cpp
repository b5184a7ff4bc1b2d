#include "vertical/vertical_dialog_runners.h"

#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "runners/dialog_runner.h"
#include "shell/module_values.h"
#include "vertical/carriageway_dlg.h"
#include "vertical/ver_design_dlg.h"
#include "vertical/vertical_alignment.h"

int DisplayCarriageWayDlg() {
    return RunnerAccepted(RunRoadDialog<CCarriageWayDlg>(verticalState().activeSide));
}

int DisplayVerDesignDlg() {
    VerticalValues& v = roadModules().vertical;
    v.designCriteria = coreGetJobDefaultInt("RoadVDesign", "Design", 0);
    v.curveCircular = dbfGetRoadDefaultInt("DesignCriteria", "VertCurveCircular", 0);
    v.designSpeed = coreGetJobDefaultInt("RoadVDesign", "Speed", 0);
    roadModules().horizontal.designSpeed = coreGetJobDefaultInt("RoadHDesign", "Speed", 0);
    v.terrainType = coreGetJobDefaultInt("RoadVDesign", "Terrain", 0);
    v.gradePen = coreGetJobDefaultInt("RoadVDesign", "Pen", 1);
    return RunnerAccepted(RunRoadDialog<CVerDesignDlg>());
}
