#include "survey/calculations/double_polar_commands.h"

#include "survey/calculations/calc_command.h"
#include "survey/calculations/double_polar_calc_dlg.h"
#include "survey/calculations/dpolar_orient_dlg.h"
#include "survey/entry/survey_runner.h"

int surveyDoublePolarCalcDialog() {
    return RunSurveyDialog<CDoublePolarCalcDlg>();
}

int surveyDPolarOrientDialog(const char* station, double y, double x, double& correction) {
    correction = 0;
    return RunSurveyDialogCopyBack<CDPolarOrientDlg>(
        [&](const CDPolarOrientDlg& dialog) { correction = dialog.GetOrientation(); }, station, y, x);
}

void surveyDoublePolar() {
    surveyRunCalcCommand("Double Polar Calculations", surveyDoublePolarCalcDialog);
}
