#include "survey/calculations/intersection_commands.h"

#include "survey/calculations/calc_command.h"
#include "survey/calculations/intersect_calc_dlg.h"
#include "survey/calculations/resection_calc_dlg.h"
#include "survey/calculations/trilaterate_calc_dlg.h"
#include "survey/entry/survey_runner.h"

int surveyIntersectCalcDialog() {
    return RunSurveyDialog<CIntersectCalcDlg>();
}

int surveyResectionCalcDialog() {
    return RunSurveyDialog<CResectionCalcDlg>();
}

int surveyTrilaterateCalcDialog() {
    return RunSurveyDialog<CTrilaterateCalcDlg>();
}

void surveyIntersection() {
    surveyRunCalcCommand("Intersection Calculations", surveyIntersectCalcDialog);
}

void surveyResection() {
    surveyRunCalcCommand("Resection Calculations", surveyResectionCalcDialog);
}

void surveyTrilateration() {
    surveyRunCalcCommand("Trilateration Calculations", surveyTrilaterateCalcDialog);
}
