#include "horizontal/alignment_dialog_runners.h"

#include <utility>

#include "cad/window/cad_window.h"
#include "horizontal/coordinate_details_dlg.h"
#include "runners/dialog_runner.h"
#include "shell/road_state.h"
#include "shell/walk_settings.h"

namespace {

void ClearPrompt() {
    if (CCadWindow* cad = roadState().cad)
        cad->gsSetPrompt("");
}

// The dialog's end code as the runners answer it.
template <class Dialog, class... Arguments>
bool Accepted(Arguments&&... arguments) {
    return RunnerAccepted(RunRoadDialog<Dialog>(std::forward<Arguments>(arguments)...)) != 0;
}

}  // namespace

bool DisplayCoordinateDetailsDlg() {
    LoadCoordSettings(roadWalkSettings(), true);
    const bool accepted = Accepted<CCoordinateDetailsDlg>();
    if (!accepted)
        ClearPrompt();
    return accepted;
}
