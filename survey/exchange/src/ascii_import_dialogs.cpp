/*
 * Starts the import wizards after loading the settings stored for each kind. Options go straight
 * into the shared import state, while the layout travels through the dialog and is copied back
 * from it.
 */
#include "survey/exchange/ascii_import_dialogs.h"

#include "survey/entry/dest_surf_dlg.h"
#include "survey/entry/survey_runner.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/exchange/ascii_layout_settings.h"
#include "survey/exchange/import_state.h"
#include "survey/exchange/line_import_wizards.h"
#include "survey/exchange/text_import_dlg.h"

namespace {

// The kind's Switch and Setting into the import options (the mode kept),
// Fields and Columns into layout, then its wizard.
template <class Wizard>
int RunImportWizard(ASCII_LAYOUT& layout, const TextImportKind& kind, bool delimitedDefault) {
    surveyReadImportOptions(surveyImportState().options, kind.section, delimitedDefault);
    surveyReadLayoutFields(layout, kind.section, "Fields");
    surveyReadLayoutColumns(layout, kind.section, "Columns");
    // The wizard gets its starting layout from the last argument; the callback copies the edited
    // one out.
    return RunSurveyDialogCopyBack<Wizard>([&](const Wizard& dialog) { layout = dialog.Layout(); }, layout);
}

}  // namespace

int surveyTextImportDialog(ASCII_LAYOUT& layout) {
    return RunImportWizard<CTextImportDlg>(layout, kPointImportKind, true);
}

int surveyBreakImportDialog(ASCII_LAYOUT& layout) {
    return RunImportWizard<CBreakImportDlg>(layout, kBreakImportKind, false);
}

int surveyGeoImportDialog(ASCII_LAYOUT& layout) {
    // The seventh flag of the same Switch entry, loaded here because surveyReadImportOptions
    // leaves it out.
    surveyImportState().dmmss = surveyReadDmmssSwitch(kGeoImportKind.section);
    return RunImportWizard<CGeoImportDlg>(layout, kGeoImportKind, false);
}

int surveyDestSurfDialog() {
    importCommandSettings().surfaceMap = surveyReadSurfaceMap();
    return RunSurveyDialog<CDestSurfDlg>();
}
