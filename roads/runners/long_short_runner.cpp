/*
 * Shows the chainage equation dialog for the opened road and opens the road again when the
 * equations were accepted.
 */
#include "runners/long_short_runner.h"

#include "cad/window/cad_window.h"
#include "database/points/site_display.h"
#include "database/road/road_opening.h"
#include "roads/chainage_equation.h"
#include "runners/dialog_runner.h"
#include "shell/long_short_dlg.h"

bool DisplayLongShortDlg() {
    return RunnerAccepted(RunRoadDialog<CLongShortDlg>()) != 0;
}

void roadChainageEquation() {
    // The running CAD function is ended even when no terrain is open and no dialog follows.
    if (CCadWindow* cad = roadState().cad) {
        cad->EndFunc();
        cad->SetAbortFlag(false);
    }
    if (!dbfTerrainIsOpen())
        return;
    dbfRoadInit(1, 0);
    // The road opened again reads the new equations.
    if (DisplayLongShortDlg())
        dbfRoadInit(1, 0);
}
