/*
 * Runs the rotation dialog on the shared point parameters, giving it the current name and angle
 * and copying back the name, the angle and both options.
 */
#include "survey/points/swing_detail_runner.h"

#include <cstdio>

#include "survey/entry/point_command_params.h"
#include "survey/entry/survey_runner.h"
#include "survey/points/swing_detail_dlg.h"

int surveySwingDetailDialog() {
    SurveyPointParams& params = surveyPointParams();
    return RunSurveyDialogCopyBack<CSwingDetailDlg>(
        [&](const CSwingDetailDlg& dialog) {
            const CSwingDetailDlg::Values& taken = dialog.Taken();
            // The bound is the size of the field, so a longer name is cut and still terminated.
            std::snprintf(params.pointName, sizeof params.pointName, "%s", taken.pointName.c_str());
            params.angle = taken.angle;
            params.inPlace = taken.inPlace ? 1 : 0;
            params.optionFlag = taken.deleteRotated ? 1 : 0;
        },
        params.pointName, params.angle);
}
