/*
 * Hands the caller's array straight to the dialog and returns its acceptance as a bool.
 */
#include "runners/road_select_runner.h"

#include "runners/dialog_runner.h"
#include "shell/road_select_dlg.h"

bool DisplayRoadSelectDlg(int* roads) {
    return RunnerAccepted(RunRoadDialog<CRoadSelectDlg>(roads)) != 0;
}
