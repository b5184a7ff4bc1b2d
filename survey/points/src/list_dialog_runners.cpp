/*
 * Opens the sort details and manual list dialogs through RunSurveyDialog and hands back its
 * result.
 */
#include "survey/points/list_dialog_runners.h"

#include "survey/entry/survey_runner.h"
#include "survey/points/manual_list_dlg.h"
#include "survey/points/sort_details_dlg.h"

int surveySortDetailsDialog() {
    return RunSurveyDialog<CSortDetailsDlg>();
}

int surveyManualListDialog() {
    return RunSurveyDialog<CManualListDlg>();
}
