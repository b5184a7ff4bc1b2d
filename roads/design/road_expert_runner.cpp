#include "design/road_expert_runner.h"

#include "database/points/site_display.h"
#include "database/road/road_opening.h"
#include "design/road_expert_dlg.h"
#include "runners/dialog_runner.h"

bool DisplayRoadAutoDesignDlg(int& end) {
    // The done marks are read from the road's sections: a road not opened
    // yet would have them read from a work file made empty for the look,
    // which the next opening would then offer to recover over the road's own.
    // As for every road command, a road is opened only on an open terrain.
    if (dbfTerrainIsOpen() != 0 && dbfRoadIsOpen() == 0)
        dbfRoadInit(1, 0);
    int chosen = end;
    if (RunnerAccepted(RunRoadDialog<CRoadAutoDesignDlg>(chosen)) == 0)
        return false;
    end = chosen;
    return true;
}
