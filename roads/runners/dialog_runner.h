#pragma once
// How every road dialog is shown. A runner loads its module's values from the
// settings, then shows its dialog through RunRoadDialog or RunRoadWizard; the
// dialog shows those values, and on OK (Finish) takes the edited ones back
// and writes their settings. A cancelled dialog writes nothing.

#include <utility>

#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/property_sheet.h"
#include "runners/module_state_switch.h"
#include "shell/road_state.h"

// Nonzero when the dialog ended with OK, or a wizard with Finish.
inline int RunnerAccepted(INT_PTR endCode) {
    return endCode == IDOK || endCode == ID_WIZFINISH ? 1 : 0;
}

// The dialog made over the main frame with the arguments, shown modally and
// gone when the call returns; its end code.
template <class Dialog, class... Arguments>
INT_PTR RunRoadDialog(Arguments&&... arguments) {
    [[maybe_unused]] const ModuleStateSwitch moduleState;
    Dialog dialog(roadState().frame, std::forward<Arguments>(arguments)...);
    return dialog.DoModal();
}

// The same for a property sheet, shown as a wizard.
template <class Sheet, class... Arguments>
INT_PTR RunRoadWizard(Arguments&&... arguments) {
    [[maybe_unused]] const ModuleStateSwitch moduleState;
    Sheet sheet(roadState().frame, std::forward<Arguments>(arguments)...);
    sheet.SetWizardMode();
    return sheet.DoModal();
}
