/*
 * Runs dialogs of the vertical module and acts on how they end: the chainage range is loaded and
 * edited in place, while the two ended handlers turn an end code into a changed mark or a yes or
 * no.
 */
#include "runners/vertical_runners.h"

#include "core/defaults.h"
#include "core/ui_list.h"
#include "database/points/database_utilities.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/message_box.h"
#include "runners/dialog_runner.h"
#include "runners/runner_steps.h"
#include "shell/module_values.h"
#include "shell/range_details_dlg.h"

int VerCurveDetailsEnded(INT_PTR endCode) {
    return MarkChangedUnlessCancelled(endCode, roadModules().vertical.changed);
}

int DisplayRangeDetailsDlg() {
    ChainageRange& range = roadModules().vertical.range;
    // The dialog is given pointers into this shared range, so it is loaded afresh first, which
    // overwrites a range left by an earlier run.
    range = LoadRoadRange(100.0, true);
    return ClearPromptUnlessAccepted(RunRoadDialog<CRangeDetailsDlg>(&range.start, &range.stop));
}

int SpeedProfileWizardEnded(INT_PTR endCode, const UI_LIST* climbingLanes) {
    if (endCode != ID_WIZFINISH || climbingLanes == nullptr || climbingLanes->Count() == 0)
        return 0;
    return MessageBox(roadFrameWindow(),
                      "Do you want to apply the selected climbing lanes to your edge levels?",
                      "Add climbing lanes", MB_YESNO | MB_ICONQUESTION) == IDYES
               ? 1
               : 0;
}
