/*
 * Runs coordinate entry: with the database ready, the constants dialog sets up the list command's
 * settings, then the entry dialog runs under its report heading.
 */
#include "survey/entry/constants_runner.h"
#include "survey/entry/point_command.h"
#include "survey/entry/point_report.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_runner.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/points/enter_point_dlg.h"
#include "survey/points/point_edit_commands.h"

void surveyPointEnter() {
    [[maybe_unused]] const SurveyModuleState moduleState;
    if (!surveyPointDatabaseReady())
        return;
    surveyInitListCommand();
    ListCommandSettings& entry = listCommandSettings();
    // Cancelling here leaves no report heading behind, as none is opened yet.
    if (surveyConstantsDialog(entry.lo, entry.yConstant, entry.xConstant, entry.heightConstant, 0) == 0)
        return;
    surveyOpenPointReport("Coordinate Entry");
    RunSurveyDialog<CEnterPointDlg>();
    surveyOutputNewLine();
}
