/*
 * Resets the caller's selections before the dialog runs, so a cancelled run leaves no earlier
 * choice standing.
 */
#include "design/road_from_dtm_runner.h"

#include "design/road_from_dtm_dlg.h"
#include "runners/dialog_runner.h"
#include "shell/road_state.h"

void DisplayRoadFromDTMDlg(RoadFromDTMSelections& selections, CRoadFromDTM& extraction) {
    selections = {};
    RunRoadDialog<CRoadFromDTMDlg>(roadState().cad, &extraction, selections);
}
