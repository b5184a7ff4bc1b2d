// Blank records appended to a table theme from the browser: each gets the
// next free ID and nothing else, and the page then shows them at its foot
// under the last records that were there before.

#include "core/messages.h"
#include "map/database/recordset_generic.h"
#include "map/records/record_writes.h"
#include "map/records/theme_grid_dlg.h"
#include "map/themes/theme.h"
#include "map/ui/add_records_dlg.h"

void CThemeGridDlg::OnAddRecords() {
    if (!IsSourceTable()) {
        ErrorMessage("Cannot edit non-table themes", GetSafeHwnd());
        return;
    }
    if (m_addRecordsOpen)
        return;
    m_addRecordsOpen = true;
    CAddRecordsDlg dialog(this);
    const INT_PTR answer = dialog.DoModal();
    m_addRecordsOpen = false;
    if (answer == IDOK)
        AddRecords(dialog.GetNumberOfRecords());
}

void CThemeGridDlg::AddRecords(int count) {
    CTheme* theme = Theme();
    if (m_recordSet == nullptr || !m_recordSet->IsOpen() || theme == nullptr)
        return;
    const LONG before = m_recordSet->GetRecordCount();
    const int largest = theme->GetAndCalcLargestID();
    // 0 is also what a largest ID that cannot be read gives (its box told
    // why): numbered from 1 the blank records would take the IDs of objects
    // the theme holds.
    if (largest == 0 && (m_recordSet->GetRecordCountUsingCount() > 0 || theme->NumCoordRows > 0)) {
        ErrorMessage(("The largest ID of theme " + m_themeName + " cannot be read\nNo records were added").c_str(),
                     GetSafeHwnd());
        return;
    }
    const AppendResult appended = mapAppendBlankRecords(*m_recordSet, largest + 1, count);
    // The records added before a refusal stay, and show below.
    if (!appended.message.empty())
        ErrorMessage(appended.message.c_str(), GetSafeHwnd());
    m_firstShownRecord = mapFirstShownAfterAdding(before, m_recordSet->GetRecordCountUsingCount(), m_rowCount);
    FillGrid();
}
