#include "survey/exchange/ascii_import_dialogs.h"

#include "survey/entry/dest_surf_dlg.h"
#include "survey/entry/survey_runner.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/exchange/ascii_layout_settings.h"
#include "survey/exchange/import_state.h"
#include "survey/exchange/text_import_dlg.h"

int surveyTextImportDialog(ASCII_LAYOUT& layout) {
    surveyReadImportOptions(surveyImportState().options);
    surveyReadLayoutFields(layout, "SurveyImport", "Fields");
    surveyReadLayoutColumns(layout, "SurveyImport", "Columns");
    return RunSurveyDialogCopyBack<CTextImportDlg>(
        [&](const CTextImportDlg& dialog) { layout = dialog.Layout(); }, layout);
}

int surveyDestSurfDialog() {
    importCommandSettings().surfaceMap = surveyReadSurfaceMap();
    return RunSurveyDialog<CDestSurfDlg>();
}
