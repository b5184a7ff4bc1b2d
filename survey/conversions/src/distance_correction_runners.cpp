/*
 * Runs three conversion dialogs on the caller's CONVDETAIL and hands the runner's int result
 * straight back; two of them pass a callback that copies the dialog's detail over the caller's.
 */
#include "survey/conversions/distance_correction_runners.h"

#include "survey/conversions/sea_scale_constant_dlg.h"
#include "survey/conversions/sea_scale_detail_dlg.h"
#include "survey/conversions/tt_detail_dlg.h"
#include "survey/entry/survey_runner.h"

int surveyTTDetailDialog(CONVDETAIL& detail) {
    return RunSurveyDialogCopyBack<CTTDetailDlg>(
        [&](const CTTDetailDlg& dialog) {
            detail = dialog.Detail();
            // Goes to the shared conversion state, not into the caller's detail.
            conversionState().allPoints = dialog.AllPoints();
        },
        detail);
}

int surveySeaScaleConstantDialog(CONVDETAIL& detail) {
    return RunSurveyDialogCopyBack<CSeaScaleConstantDlg>(
        [&](const CSeaScaleConstantDlg& dialog) { detail = dialog.Detail(); }, detail);
}

int surveySeaScaleDetailDialog(CONVDETAIL& detail) {
    return RunSurveyDialog<CSeaScaleDetailDlg>(detail);
}
