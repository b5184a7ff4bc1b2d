/*
 * Shows the constants dialog with the caller's four values and overwrites them only after OK; on
 * Cancel they stay untouched and the result is 0.
 */
#include "survey/entry/constants_runner.h"

#include "survey/entry/constants_dlg.h"
#include "survey/entry/survey_runner.h"

int surveyConstantsDialog(int& lo, double& y, double& x, double& height, int loEditable) {
    return RunSurveyDialogCopyBack<CConstantsDlg>(
        [&](const CConstantsDlg& dialog) {
            const CConstantsDlg::Values& taken = dialog.Taken();
            lo = taken.lo;
            y = taken.y;
            x = taken.x;
            height = taken.height;
        },
        lo, y, x, height, loEditable != 0);
}
