/*
 * Runs the editors' dialogs and reduces each result to the flag the commands test before going on
 * to the next dialog.
 */
#include "index/record_editor_runners.h"

#include "index/record_editor_chainage_dlg.h"
#include "index/record_editor_layer_choice_dlg.h"
#include "index/record_editor_surface_dlg.h"
#include "runners/dialog_runner.h"

int DisplayIXChgRecDlg() {
    return RunnerAccepted(RunRoadDialog<CIXChgRecDlg>());
}

int DisplayIXLayerDetailsDlg() {
    return RunnerAccepted(RunRoadDialog<CIXLayerDetailsDlg>());
}

int DisplayIXSurfEditDlg() {
    return RunnerAccepted(RunRoadDialog<CIXSurfEditDlg>());
}
