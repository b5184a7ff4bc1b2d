/*
 * Opens a deletion report and runs the single-point dialog, which adds the deleted points to it.
 */
#include "survey/entry/point_command.h"
#include "survey/entry/point_report.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_runner.h"
#include "survey/points/point_delete_dlg.h"
#include "survey/points/point_edit_commands.h"

void surveyPointDelete() {
    // Needs a name to last until the function returns; an unnamed temporary would be destroyed at
    // once.
    [[maybe_unused]] const SurveyModuleState moduleState;
    if (!surveyBeginPointCommand())
        return;
    surveyOpenPointReport("Coordinate Deletion");
    RunSurveyDialog<CPointDeleteDlg>();
    surveyOutputNewLine();
}
