/*
 * Runs the horizontal alignment's dialogs one at a time and reduces each end code to accepted or
 * not. Where a dialog needs stored settings, they are loaded into shared values first and the
 * dialog is run after. Results that matter only on acceptance, such as the edited flag, are passed
 * on after that test.
 */
#include "horizontal/alignment_dialog_runners.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/string_functions.h"
#include "core/ui_list.h"
#include "database/points/database_utilities.h"
#include "horizontal/coordinate_details_dlg.h"
#include "horizontal/hor_curve_fit_dlg.h"
#include "horizontal/hor_dialog_values.h"
#include "horizontal/hor_edit_details_dlg.h"
#include "horizontal/hor_insert_details_dlg.h"
#include "horizontal/hor_survey_dlg.h"
#include "horizontal/hor_validate_dlg.h"
#include "horizontal/track_gen_dlg.h"
#include "runners/dialog_runner.h"
#include "shell/module_values.h"
#include "shell/road_settings.h"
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
    // The arguments are forwarded as they came, so a local passed by name, such as mode or shown,
    // can be filled in by a dialog that takes it by reference.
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

bool DisplayHorInsertDetailsDlg(int startIndex) {
    const bool accepted = Accepted<CHorInsertDetailsDlg>(startIndex);
    if (accepted)
        roadModules().horizontal.edited = 1;
    return accepted;
}

bool DisplayHorEditDetailsDlg(int index, int startIndex, const HorCurveRec* rows, int* autoTransition) {
    int shown = 0;
    // The dialog works on a local flag, so a cancel leaves the caller's autoTransition as it was.
    const bool accepted = Accepted<CHorEditDetailsDlg>(index, startIndex, rows, shown);
    if (accepted) {
        roadModules().horizontal.edited = 1;
        *autoTransition = shown;
    }
    return accepted;
}

bool DisplayHorCurveFitDlg() {
    // These values are shared and overwritten before the dialog opens, so a cancel does not bring
    // back the earlier ones.
    HorDialogValues& v = horDialogValues();
    char text[128];
    coreGetJobDefault("HorizCurve", "Fit", "", text, sizeof text);
    coreGetField(text, "A", v.fitPointName, sizeof v.fitPointName, 1, ',');
    // Fields count from 1: "P7,2,30,40" gives point P7, curve 2, transition in 30 and transition
    // out 40.
    v.fitCurveNumber = coreGetFieldInt(text, 1, 2, ',');
    v.fitTransitionIn = coreGetFieldDouble(text, 0.0, 3, ',');
    v.fitTransitionOut = coreGetFieldDouble(text, 0.0, 4, ',');
    return Accepted<CHorCurveFitDlg>();
}

bool DisplayHorSurveyDlg() {
    HorDialogValues& v = horDialogValues();
    char text[128];
    coreGetJobDefault("HorizCurve", "Survey", "", text, sizeof text);
    roadReadSurveySetting(text, v);
    const ChainageRange range = LoadRoadRange(100.0, false);
    // The walk settings take the road's range before the dialog runs, replacing whatever range
    // they held, even if the user then cancels.
    roadWalkSettings().startChainage = range.start;
    roadWalkSettings().stopChainage = range.stop;
    return Accepted<CHorSurveyDlg>();
}

bool DisplayHorValidateDlg(UI_LIST* findings, double startShift, std::int16_t* action) {
    *action = 0;
    // Only an empty list is passed over. A null list still opens the dialog, and so does an empty
    // one with a start shift of 0.5, while a shift within 1e-12 counts as no move.
    if (findings != nullptr && findings->Count() == 0 && std::fabs(startShift) <= 1e-12)
        return false;
    int mode = 0;
    const bool accepted = Accepted<CHorValidateDlg>(findings, startShift, mode);
    // The action was zeroed on entry, so after a cancel the caller reads 0, the same as for
    // ignoring the change. The return value tells the two apart.
    if (accepted)
        *action = static_cast<std::int16_t>(mode);
    return accepted;
}

bool DisplayTrackGenDlg() {
    // Read again at each run, so an offset left in the shared values by an earlier run is not
    // shown.
    horDialogValues().trackOffset = dbfGetRoadDefaultDouble("Vazuv", "Turn", 0.0);
    return Accepted<CTrackGenDlg>();
}
