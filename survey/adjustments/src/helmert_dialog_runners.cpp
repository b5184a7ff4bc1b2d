/*
 * Runs the three transformation dialogs and hands their results to the caller through out
 * parameters and the shared command settings.
 */
#include "survey/adjustments/helmert_dialog_runners.h"

#include <algorithm>

#include "survey/adjustments/helmert_common_dlg.h"
#include "survey/adjustments/helmert_param_dlg.h"
#include "survey/adjustments/helmert_swing_dlg.h"
#include "survey/entry/survey_runner.h"
#include "survey/entry/survey_runner_keys.h"
#include "survey/entry/survey_settings_calculations.h"

// The result is null from the start, so a cancelled dialog leaves no stale pointer.
int surveyTranParamDialog(void** transform) {
    *transform = nullptr;
    HelmertParameters typed;
    if (RunSurveyDialogCopyBack<CTranParamDlg>([&](const CTranParamDlg& dialog) { typed = dialog.Parameters(); },
                                               surveyReadHelmertParameters()) == 0)
        return 0;
    return surveyCreateHelmertTransform(typed, transform);
}

int surveyTransformCommonPointsDialog(void* transform, unsigned* oldPoints, int capacity) {
    return RunSurveyDialogCopyBack<CTransformCommonDlg>(
        [&](const CTransformCommonDlg& dialog) {
            const std::vector<unsigned>& points = dialog.OldPoints();
            // No bound is checked here because the dialog refuses pairs beyond the capacity it was
            // given.
            std::copy(points.begin(), points.end(), oldPoints);
            transformCommandSettings().commonCount = static_cast<int>(points.size());
        },
        transform, oldPoints != nullptr ? std::max(capacity, 0) : 0);
}

// Shows the scale and swing that the common points dialog left in the settings, so it has to run
// after it.
int surveyTransformSwingDialog() {
    const TransformCommandSettings& state = transformCommandSettings();
    return RunSurveyDialog<CTransformSwingDlg>(state.scale, state.swing);
}
