#include "survey/calculations/join_polar_commands.h"

#include "survey/calculations/calc_command.h"
#include "survey/calculations/join_calc_dlg.h"
#include "survey/calculations/polar_calc_dlg.h"
#include "survey/entry/survey_runner.h"

int surveyJoinCalcDialog() {
    return RunSurveyDialog<CJoinCalcDlg>();
}

int surveyPolarCalcDialog() {
    return RunSurveyDialog<CPolarCalcDlg>();
}

void surveyJoin() {
    surveyRunCalcCommand("Join Calculations", surveyJoinCalcDialog);
}

void surveyPolar() {
    surveyRunCalcCommand("Polar Calculations", surveyPolarCalcDialog);
}
