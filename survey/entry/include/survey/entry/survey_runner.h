#pragma once
// How every survey dialog is shown. A runner is a free function: it reads
// the settings keys its dialog needs (where it has any), then shows the
// dialog through RunSurveyDialog or RunSurveyDialogCopyBack, which make it on
// the stack over the main frame initSurveyAPI kept, with the values the
// runner was given, run it modal and let it go before they return. Only a
// dialog ended with OK hands anything back: the copy-back runs then, while
// the dialog still holds its results, and the runner answers 1; a cancelled
// or closed dialog changes nothing of the caller's and the runner answers 0.
// Settings a dialog edits are written by the dialog itself on OK.
//
//   int surveyLevelBendPointDialog() {
//       return RunSurveyDialog<CLevelBendPointDlg>();
//   }
//   int surveyDPolarOrientDialog(const char* name, double y, double x, double& correction) {
//       correction = 0;
//       return RunSurveyDialogCopyBack<CDPolarOrientDlg>(
//           [&](const CDPolarOrientDlg& dialog) { correction = dialog.GetOrientation(); }, name, y, x);
//   }

#include <utility>

#include "platform/ui/dialog.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "survey/entry/survey_state.h"

// Held for the whole life of a survey dialog, so that it finds its templates,
// strings and help in this library whoever called the runner. The library's
// dialogs are control tables of its own and help topics are found by name,
// so there is no other library's state to step out of: it holds nothing and
// restores nothing.
class SurveyModuleState {
public:
    SurveyModuleState() = default;
    SurveyModuleState(const SurveyModuleState&) = delete;
    SurveyModuleState& operator=(const SurveyModuleState&) = delete;
};

// Dialog made over the main frame from arguments and shown modal; on OK
// copyBack(dialog) runs before the dialog goes. 1 on OK, else 0.
template <class Dialog, class CopyBack, class... Arguments>
int RunSurveyDialogCopyBack(CopyBack&& copyBack, Arguments&&... arguments) {
    [[maybe_unused]] const SurveyModuleState moduleState;
    Dialog dialog(surveyState().frame, std::forward<Arguments>(arguments)...);
    if (dialog.DoModal() != IDOK)
        return 0;
    std::forward<CopyBack>(copyBack)(static_cast<const Dialog&>(dialog));
    return 1;
}

// The same for a dialog that hands nothing back. A dialog that stays open
// (its OK does the work each time) ends with Close or Cancel, so 0.
template <class Dialog, class... Arguments>
int RunSurveyDialog(Arguments&&... arguments) {
    return RunSurveyDialogCopyBack<Dialog>([](const Dialog&) {}, std::forward<Arguments>(arguments)...);
}
