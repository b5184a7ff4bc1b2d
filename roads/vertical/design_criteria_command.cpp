/*
 * Opens the vertical design criteria dialog if a command may start and the road check does not end
 * it, then redraws the CAD window when there is one.
 */
#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "horizontal/curve_criteria.h"
#include "roads/vertical_criteria.h"
#include "shell/road_list.h"
#include "shell/road_state.h"
#include "cad/window/cad_window.h"
#include "vertical/vertical_dialog_runners.h"

void roadVerticalDesignCriteria() {
    if (!roadCommandMayStart())
        return;
    dbfRoadInit(1, 0);
    if (dbfRoadChangeOrExit() == 0)
        return;
    // The horizontal checks read the criteria row afresh.
    ClearHorizontalCriteria();
    DisplayVerDesignDlg();
    if (CCadWindow* cad = roadState().cad)
        cad->gsRefresh();
}
