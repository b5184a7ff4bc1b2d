// The form's queries: example values typed into the cleared form, a
// condition written by hand, and the way back to the whole table.

#include "map/database/recordset_generic.h"
#include "map/editing/qbe_dlg.h"
#include "map/records/sql_where_dlg.h"
#include "platform/odbc/db_exception.h"
#include "platform/ui/wait_cursor.h"

void CQBEDlg::OnClearForm() {
    m_grid.EndEditing();
    for (int row = 1; row <= m_shownFieldCount; ++row) {
        m_grid.SetItemText(row, 1, "");
        // An example may be typed for the key too.
        m_grid.SetItemState(row, 1, m_grid.GetItemState(row, 1) & ~GVIS_READONLY);
    }
    m_grid.Invalidate(TRUE);
    m_entryMode = true;
    m_grid.SetEditable(TRUE);
}

void CQBEDlg::OnQueryByExample() {
    if (m_recordSet == nullptr)
        return;
    CWaitCursor wait;
    m_grid.EndEditing();
    CVLTableGeneric& records = *m_recordSet;
    records.m_QBEValues.assign(static_cast<std::size_t>(records.GetFieldCount()), std::string());
    for (int row = 1; row <= m_shownFieldCount; ++row)
        if (const int field = FieldOfRow(row); field >= 0)
            records.m_QBEValues[static_cast<std::size_t>(field)] = m_grid.GetItemText(row, 1);
    try {
        m_subsetCurrent = records.DoQBE() != 0;
    } catch (const CDBException& failure) {
        failure.ReportError();
        m_subsetCurrent = false;
        records.m_strFilter.clear();
        if (records.IsOpen() && records.CanRestart())
            records.Requery();
    }
    records.GetRecordCountUsingCount();
    ShowRecord();
    EnableToolBar();
    UpdateNavigation();
    SwitchHighlightAllOff();
    ShowObject(CurrentObjectId(), false);
}

void CQBEDlg::OnEditSQL() {
    if (m_recordSet == nullptr)
        return;
    CVLTableGeneric& records = *m_recordSet;
    CSQLWhereDlg dialog(Theme(), this);
    dialog.m_where = records.m_strFilter;
    if (dialog.DoModal() != IDOK)
        return;
    // An edit is written before the requery moves the set off its record.
    SaveRecord();
    records.m_strFilter = dialog.m_where;
    if (!records.CanRestart())
        return;
    try {
        records.Requery();
    } catch (const CDBException& failure) {
        failure.ReportError();
        // The whole table again, so it holds no query's result.
        records.m_strFilter.clear();
        m_subsetCurrent = false;
        try {
            if (!records.IsOpen())
                records.Open();
            records.Requery();
            // The status keeps the old condition until the next record is
            // shown; the count is the whole table's from then on.
            records.GetRecordCountUsingCount();
        } catch (const CDBException& again) {
            again.ReportError();
        }
        return;
    }
    m_subsetCurrent = true;
    ShowQueryResult();
}

void CQBEDlg::OnRevert() {
    if (m_recordSet == nullptr)
        return;
    SaveRecord();
    CVLTableGeneric& records = *m_recordSet;
    records.m_strFilter.clear();
    try {
        if (records.CanRestart())
            records.Requery();
    } catch (const CDBException& failure) {
        failure.ReportError();
    }
    m_subsetCurrent = false;
    ShowQueryResult();
}

void CQBEDlg::ShowQueryResult() {
    StepTo(kRecordFirst);
    m_recordSet->GetRecordCountUsingCount();
    ShowRecord();
    EnableToolBar();
    UpdateNavigation();
    SwitchHighlightAllOff();
    ShowObject(CurrentObjectId(), false);
}
