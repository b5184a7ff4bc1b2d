// The browser's listing and summary of its selected records.

#include <functional>

#include "core/messages.h"
#include "map/database/map_app.h"
#include "map/database/map_state.h"
#include "map/database/recordset_generic.h"
#include "map/database/vl_database.h"
#include "map/records/theme_grid_dlg.h"
#include "map/themes/theme.h"
#include "platform/odbc/db_exception.h"
#include "map/records/selected_objects.h"
#include "map/records/selection_reports.h"

namespace {

// What both reports start with: a selection, an open record set and the
// report window; a refused statement is reported and ends the report.
void RunReport(HWND owner, const std::string& themeName, CVLTableGeneric* records,
               const std::function<void(const CTheme&, CVLTableGeneric&, COutputWnd&)>& report) {
    const CTheme* theme = mapGetDatabase()->GetThemeByName(themeName.c_str());
    if (theme == nullptr)
        return;
    if (mapCountSelectedObjects(*theme) == 0) {
        ErrorMessage("No records selected!", owner);
        return;
    }
    COutputWnd* output = mapState().output;
    if (records == nullptr || !records->IsOpen() || output == nullptr)
        return;
    try {
        report(*theme, *records, *output);
    } catch (const CDBException& refused) {
        refused.ReportError();
    }
}

}  // namespace

void CThemeGridDlg::OnPrintSelected() {
    RunReport(m_hWnd, m_themeName, m_recordSet.get(), [this](const CTheme& theme, CVLTableGeneric& records, COutputWnd& output) {
        mapListSelectedRecords(theme, records, m_sortField, output);
    });
}

void CThemeGridDlg::OnSummarise() {
    RunReport(m_hWnd, m_themeName, m_recordSet.get(), mapSummariseSelectedRecords);
}
