#include "vertical/vertical_dialog_runners.h"

#include "runners/dialog_runner.h"
#include "vertical/carriageway_dlg.h"
#include "vertical/vertical_alignment.h"

int DisplayCarriageWayDlg() {
    return RunnerAccepted(RunRoadDialog<CCarriageWayDlg>(verticalState().activeSide));
}
