/*
 * Gives each intersection command two functions: one runs the dialog, the other hands it to
 * surveyRunCalcCommand, which starts it only after its own preparation has succeeded.
 */
#include "survey/calculations/arc_parallel_commands.h"

#include "survey/calculations/arc_line_calc_dlg.h"
#include "survey/calculations/calc_command.h"
#include "survey/calculations/parallel_calc_dlg.h"
#include "survey/entry/survey_runner.h"

int surveyArcLineCalcDialog() {
    return RunSurveyDialog<CArcLineCalcDlg>();
}

int surveyParallelCalcDialog() {
    return RunSurveyDialog<CParallelCalcDlg>();
}

void surveyArcLineIntersect() {
    surveyRunCalcCommand("Arc - Line Intersections", surveyArcLineCalcDialog);
}

void surveyParallelLineIntersect() {
    surveyRunCalcCommand("Parallel Line Intersections", surveyParallelCalcDialog);
}
