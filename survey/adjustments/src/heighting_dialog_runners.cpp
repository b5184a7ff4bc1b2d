/*
 * Opens the heighting dialogs for the commands, passing on the processing callback where there is
 * one.
 */
#include "survey/adjustments/heighting_dialog_runners.h"

#include <utility>

#include "survey/adjustments/forward_height_dlg.h"
#include "survey/adjustments/mean_height_dlg.h"
#include "survey/entry/survey_runner.h"

int surveyForwardHeightDialog(HeightingProcess process) {
    return RunSurveyDialog<CForwardHeightDlg>(std::move(process));
}

int surveySimulHeightDialog(CSimulHeightDlg::Process process) {
    return RunSurveyDialog<CSimulHeightDlg>(std::move(process));
}

// The dialog fills the caller's observations through the span, while the count and base come back
// through `input`, copied from the dialog by the lambda.
int surveyMeanHeightDialog(std::span<MeanHeightObservation> observations, MeanHeightInput& input) {
    return RunSurveyDialogCopyBack<CMeanHeightDlg>(
        [&](const CMeanHeightDlg& dialog) { input = dialog.Input(); }, observations);
}
