/*
 * Registers the template paths dialog's run function as the library loads, and provides the step
 * that ends the current CAD function, prepares the road and shows the dialog.
 */
#include "templates/template_paths_runner.h"

#include "cad/window/cad_window.h"
#include "database/points/site_display.h"
#include "database/road/road_opening.h"
#include "roads/road_app.h"
#include "roads/road_template_paths.h"
#include "runners/dialog_runner.h"
#include "runners/earthworks_runners.h"
#include "shell/road_state.h"
#include "templates/template_paths_dlg.h"

namespace {

[[maybe_unused]] const bool kPathsDialogSet = (roadSetTemplatePathsDialog(&RunTemplatePathsDlg), true);

}  // namespace

INT_PTR RunTemplatePathsDlg() {
    return RunRoadDialog<CTemplatePathsDlg>();
}

// Returns 0 without showing the dialog when no terrain is open; the running CAD function has been
// ended by then.
int roadTemplatePathsStep() {
    if (CCadWindow* cad = roadState().cad) {
        cad->EndFunc();
        cad->SetAbortFlag(false);
    }
    if (!dbfTerrainIsOpen())
        return 0;
    dbfRoadInit(1, 0);
    RdShowPrompt();
    return DisplayTemplatePathsDlg();
}

void roadTemplatePaths() {
    roadTemplatePathsStep();
}
