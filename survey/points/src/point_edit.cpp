#include "survey/entry/point_command.h"
#include "survey/entry/point_report.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_runner.h"
#include "survey/points/edit_point_dlg.h"
#include "survey/points/point_edit_commands.h"

void surveyPointEdit() {
    [[maybe_unused]] const SurveyModuleState moduleState;
    // The point-command parameters and the filter are not used: no reset.
    if (!surveyPointDatabaseReady())
        return;
    surveyOpenPointReport("Coordinate Editing");
    RunSurveyDialog<CEditPointDlg>(0u, 0);
    surveyOutputNewLine();
}
