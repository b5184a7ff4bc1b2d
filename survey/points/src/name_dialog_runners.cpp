/*
 * Runs the two name dialogs on the shared point parameters, which supply the starting values and
 * receive the results through a copy-back function.
 */
#include "survey/points/name_dialog_runners.h"

#include "core/string_functions.h"
#include "survey/entry/point_command_params.h"
#include "survey/entry/survey_runner.h"
#include "survey/points/name_change_dlg.h"
#include "survey/points/name_constant_dlg.h"

int surveyNameChangeDialog() {
    SurveyPointParams& params = surveyPointParams();
    return RunSurveyDialogCopyBack<CNameChangeDlg>(
        [&](const CNameChangeDlg& dialog) {
            // The limit comes from sizeof, so pointName has to be an array; for a pointer it would
            // be the pointer's size.
            coreStrncpy(params.pointName, dialog.Name().c_str(), sizeof params.pointName);
            params.incrementName = dialog.Increment() ? 1 : 0;
        },
        params.pointName, params.incrementName != 0);
}

int surveyNameConstantDialog() {
    SurveyPointParams& params = surveyPointParams();
    return RunSurveyDialogCopyBack<CNameConstantDlg>(
        [&](const CNameConstantDlg& dialog) {
            coreStrncpy(params.nameConstant, dialog.Constant().c_str(), sizeof params.nameConstant);
            // The point comparison reads this same field as its mode, so the value holds just for
            // the current command.
            params.optionIndex = dialog.Action();
        },
        params.nameConstant);
}
