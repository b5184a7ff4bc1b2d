// GISTHEMECHECK: the theme, the report field and the checks asked for, then
// the ticked checks in their fixed order into the report window.

#include "map/analysis/theme_check.h"

#include <string>

#include "core/messages.h"
#include "map/database/map_app.h"
#include "map/database/map_command_start.h"
#include "map/database/map_field_names.h"
#include "map/database/map_modeless_windows.h"
#include "map/database/map_state.h"
#include "map/database/select_field_dlg.h"
#include "map/database/select_theme_dlg.h"
#include "map/database/vl_database.h"
#include "map/themes/theme.h"
#include "output/output_wnd.h"
#include "platform/odbc/db_exception.h"
#include "theme_check_dlg.h"
#include "theme_check_run.h"

namespace {

constexpr int kTablesOnly = 1;

// The array order is the run order, and each entry pairs a dialog flag with its check. A check
// that returns End stops the loop, so with the reference and closure boxes ticked, Escape in the
// first scan means the closure check is not started.
void RunChecks(tThemeCheck& check, const CConsistencyCheckDlg& dialog) {
    const struct {
        int wanted;
        tCheckEnd (*run)(tThemeCheck&);
    } checks[] = {
        {dialog.m_referenceCheck, mapCheckReferencePoints},
        {dialog.m_attributeOrphanCheck, mapCheckOrphanedAttributes},
        {dialog.m_coordinateOrphanCheck, mapCheckOrphanedCoordinates},
        {dialog.m_closureCheck, mapCheckClosure},
    };
    for (const auto& step : checks)
        if (step.wanted != 0 && step.run(check) == tCheckEnd::End)
            return;
}

}  // namespace

// Every choice is made before the report window is set up, so a command cancelled in one of the
// dialogs adds no lines to the report.
void mapThemeCheck() {
    if (!mapStartCommand())
        return;
    mapCloseAllModalDialogs();
    std::string name;
    if (mapSelectTheme("Select theme to check", "", 0, kTablesOnly, name, false, true) == 0)
        return;
    CVLDatabase& database = *mapGetDatabase();
    CTheme* theme = database.GetThemeByName(name.c_str());
    COutputWnd* output = mapState().output;
    if (theme == nullptr || output == nullptr)
        return;
    CVLTable* table = nullptr;
    database.GetTableByName(theme->AttribTable.c_str(), &table);
    std::string field;
    int index = -1;
    if (mapSelectField("Select report field", table, field, index) == 0)
        return;
    mapCheckFieldName(field);
    CConsistencyCheckDlg dialog(theme->Type, nullptr);
    if (dialog.DoModal() != IDOK)
        return;
    // The delete box is left out of this test because it only changes what the attribute orphan
    // check does; ticked alone it selects no check, and the message appears.
    if (dialog.m_referenceCheck == 0 && dialog.m_attributeOrphanCheck == 0 &&
        dialog.m_coordinateOrphanCheck == 0 && dialog.m_closureCheck == 0) {
        ErrorMessage("No checking selected");
        return;
    }
    if (output->Setup(1) == 0)
        return;
    output->Add("  Theme Consistency Check");
    output->Add("  =======================");
    output->Add(("  Theme " + theme->Name).c_str());
    output->NewLine();
    // Built outside the try block so that it still exists in the handler, which reports through
    // it. Its constructor turns the wait cursor on and its destructor turns it off. Record sets
    // and views local to a check are already destroyed when the handler runs.
    tThemeCheck check(*theme, database, *output, mapState().cad, field, dialog.m_deleteOrphanRecords != 0);
    try {
        RunChecks(check, dialog);
    } catch (const CDBException& failure) {
        // A refused deletion or requery ends the run; the views went with it.
        check.Fail(failure.m_strError);
    }
}
