/*
 * Carries settings between the shared point-command parameters and the comparison, screening,
 * manual decision and duplicate removal dialogs. Each runner prepares the parameters, opens its
 * dialog with starting values and passes a callable that copies the choice back. The commands then
 * read the parameters, so the runner's return value tells them whether to go on.
 */
#include "survey/points/point_screen_runners.h"

#include <cstdio>

#include "core/defaults.h"
#include "survey/entry/point_command_params.h"
#include "survey/entry/survey_runner.h"
#include "survey/entry/survey_work.h"
#include "survey/entry/manual_details_dlg.h"
#include "survey/points/compare_detail_dlg.h"
#include "survey/points/remove_dup_dlg.h"
#include "survey/points/screen_details_dlg.h"

int surveyCompareDetailDialog() {
    SurveyPointParams& params = surveyPointParams();
    // The job's settings replace whatever an earlier command left in these shared fields.
    params.baseSurface = static_cast<std::uint16_t>(coreGetJobDefaultInt("Terrain", "WorkSurf", 2));
    params.radius = coreGetJobDefaultDouble("ComparePoints", "ScreenDist", 0.5);
    params.optionIndex = coreGetJobDefaultInt("ComparePoints", "ScreenAction", 0);
    params.heightDiff = coreGetJobDefaultDouble("ComparePoints", "HeightDiff", 0.5);
    const tCompareChoice shown{params.baseSurface, params.radius, params.optionIndex, params.heightDiff};
    return RunSurveyDialogCopyBack<CCompareDetailDlg>(
        [&](const CCompareDetailDlg& dialog) {
            const tCompareChoice& taken = dialog.Choice();
            params.baseSurface = taken.surface;
            params.radius = taken.radius;
            params.optionIndex = taken.option;
            params.heightDiff = taken.heightDiff;
        },
        shown);
}

int surveyScreenDetailsDialog(bool automatic) {
    SurveyPointParams& params = surveyPointParams();
    // Cleared before the dialog, so that an earlier command's choice does not linger; the radius
    // is kept, as it is the dialog's starting value.
    params.retainLines = 0;
    return RunSurveyDialogCopyBack<CScreenDetailsDlg>(
        [&](const CScreenDetailsDlg& dialog) {
            const tScreenChoice& taken = dialog.Choice();
            params.radius = taken.radius;
            params.setSame = taken.setSame ? 1 : 0;
            params.retainLines = taken.retainLines ? 1 : 0;
        },
        automatic, params.radius);
}

int surveyManualDetailsDialog() {
    SurveyPointParams& params = surveyPointParams();
    // The caller sets firstPoint and secondPoint to the pair's references beforehand. Chosen point
    // 1 means the first of them.
    return RunSurveyDialogCopyBack<CManualDetailsDlg>(
        [&](const CManualDetailsDlg& dialog) {
            params.action = dialog.Action();
            params.optionIndex = dialog.ChosenPoint();
        },
        params.firstPoint, params.secondPoint);
}

int surveyRemoveDupDialog() {
    SurveyPointParams& params = surveyPointParams();
    params.retainLines = 0;
    params.action = 0;
    params.optionFlag = 0;
    return RunSurveyDialogCopyBack<CRemoveDupDlg>(
        [&](const CRemoveDupDlg& dialog) {
            const tDuplicateChoice& taken = dialog.Choice();
            // Here action is only a flag for comparing heights, unlike the per-point action stored
            // by surveyManualDetailsDialog.
            params.action = taken.useHeight ? 1 : 0;
            params.retainLines = taken.retainLines ? 1 : 0;
            params.optionFlag = taken.useFilter ? 1 : 0;
            params.useFence = taken.useFence ? 1 : 0;
            std::snprintf(params.fenceName, sizeof params.fenceName, "%s", taken.fenceName.c_str());
            // The fence goes to the shared work area, beyond the dialog's own choice record.
            surveyWork().fence.Copy(taken.fence);
        },
        std::string(params.fenceName));
}
