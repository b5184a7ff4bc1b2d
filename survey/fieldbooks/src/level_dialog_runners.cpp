/*
 * Runs the level book's two dialogs on the stored settings: the current values go in as starting
 * values, and a lambda copies the entered ones back.
 */
#include "survey/fieldbooks/level_dialog_runners.h"

#include "survey/entry/point_command_params.h"
#include "survey/entry/survey_runner.h"
#include "survey/entry/survey_settings_books.h"
#include "survey/fieldbooks/level_bend_point_dlg.h"
#include "survey/fieldbooks/level_book.h"
#include "survey/fieldbooks/level_constant_dlg.h"

int surveyLevelBendPointDialog() {
    LevelBookSettings& book = levelBookSettings();
    return RunSurveyDialogCopyBack<CLevelBendPointDlg>(
        [&](const CLevelBendPointDlg& dialog) {
            // surveyLevelReadjust gets the bend point through these two settings; from the call
            // itself it uses the result, where 0 means give up.
            book.startStation = dialog.Name();
            book.bendElevation = dialog.Elevation();
        },
        book.startStation, book.bendElevation, surveyLevelDecimals());
}

int surveyLevelConstantDialog() {
    SurveyPointParams& params = surveyPointParams();
    return RunSurveyDialogCopyBack<CLevelConstantDlg>(
        [&](const CLevelConstantDlg& dialog) {
            params.levelConstant = dialog.Constant();
            params.optionIndex = dialog.Mode();
        },
        params.levelConstant);
}
