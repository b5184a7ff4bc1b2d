/*
 * Opens the two placing-joins dialogs for callers that need no dialog class; the second writes its
 * references straight into the caller's array.
 */
#include "survey/calculations/placing_join_dialog_runners.h"

#include <span>

#include "survey/calculations/placing_join_calc_dlg.h"
#include "survey/calculations/placing_join_extra_dlg.h"
#include "survey/entry/survey_runner.h"

int surveyPlacingJoinCalcDialog() {
    return RunSurveyDialog<CPlacingJoinCalcDlg>();
}

int surveyPlacingJoinExtraDialog(std::array<unsigned, kPlacingExtras>& extras) {
    return RunSurveyDialog<CPlacingJoinExtraDlg>(std::span<unsigned>(extras));
}
