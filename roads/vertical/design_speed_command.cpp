/*
 * Runs the design speed dialog between setting and clearing the road's busy flag.
 */
#include "database/road/road_state.h"
#include "roads/road_vertical.h"
#include "shell/road_list.h"
#include "vertical/vertical_dialog_runners.h"

void CalcDesignSpeed() {
    if (!roadCommandMayStart())
        return;
    dbfRoadSetBusyFlag(1);
    DisplayCalcDesignSpeedDlg();
    dbfRoadSetBusyFlag(0);
}
