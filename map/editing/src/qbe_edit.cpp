// Editing the form's record: the switch, the key's value cell shut, the
// record written before every move, a multimedia cell's file chosen on a
// right-click, and the shown fields.

#include <strings.h>

#include "core/messages.h"
#include "map/database/map_field_names.h"
#include "map/database/recordset_generic.h"
#include "map/editing/multimedia.h"
#include "map/editing/qbe_dlg.h"
#include "map/themes/sel_fields_dlg.h"
#include "map/themes/theme.h"
#include "platform/odbc/db_exception.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/ui_defs.h"

void CQBEDlg::OnEditRecord() {
    // Editing may be switched on only when the source type OnInitDialog read for the theme is
    // TABLE, in whatever case it is spelt.
    if (FlipEditing(m_grid, strcasecmp(m_sourceType.c_str(), "TABLE") == 0, m_editable))
        MarkReadOnlyCells();
}

// ShowRecord calls this for each record it shows, which shuts the key again after OnClearForm has
// opened it for an example.
void CQBEDlg::MarkReadOnlyCells() {
    CTheme* theme = Theme();
    if (m_recordSet == nullptr || !m_editable || theme == nullptr)
        return;
    const std::string key = mapDisplayFieldName(theme->KeyName);
    for (int row = 1; row <= m_shownFieldCount; ++row) {
        // The bit is cleared on each row first, so a row that no longer holds the key becomes
        // editable again.
        const UINT state = m_grid.GetItemState(row, 1) & ~GVIS_READONLY;
        const bool isKey = strcasecmp(m_grid.GetItemText(row, 0).c_str(), key.c_str()) == 0;
        m_grid.SetItemState(row, 1, isKey ? state | GVIS_READONLY : state);
    }
}

// Runs before the set moves, is requeried or is rebuilt. In entry mode the cells hold examples for
// a query, not the record's values, so nothing is written.
void CQBEDlg::SaveRecord() {
    if (m_recordSet == nullptr || !m_editable || m_entryMode)
        return;
    // A cell still being typed into holds its text only once the edit ends.
    m_grid.EndEditing();
    if (!m_grid.GetModified())
        return;
    CVLTableGeneric& records = *m_recordSet;
    if (!records.CanUpdate()) {
        ErrorMessage("This table cannot be modified", GetSafeHwnd());
        return;
    }
    if (records.IsEOF() || records.IsBOF())
        return;
    try {
        records.Edit();
        // Rows count shown fields only: with field 1 of 0 to 3 hidden, rows 1, 2 and 3 write
        // fields 0, 2 and 3, and field 1 keeps the value it had.
        for (int row = 1; row <= m_shownFieldCount; ++row)
            if (const int field = FieldOfRow(row); field >= 0)
                records.m_FieldValues[static_cast<std::size_t>(field)] = m_grid.GetItemText(row, 1);
        records.Update();
    } catch (const CDBException& failure) {
        failure.ReportError();
        // A failed update must not leave the set in edit mode for the move that follows.
        if (records.GetEditMode() != CRecordset::noMode)
            records.CancelUpdate();
    }
    // Cleared after a failed write too, so the same text is not sent again at the next move.
    m_grid.SetModified(FALSE);
}

BOOL CQBEDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (m_recordSet != nullptr && header != nullptr && header->code == NM_RCLICK && header->idFrom == kGrid &&
        m_editable) {
        const auto* cell = reinterpret_cast<const NM_GRIDVIEW*>(lParam);
        // The heading row gives -1 as well, since FieldOfRow counts shown fields from 1.
        const int field = cell->iColumn == 1 ? FieldOfRow(cell->iRow) : -1;
        if (field >= 0 && mapIsMultimediaField(m_recordSet->GetFieldName(field))) {
            std::string path = m_grid.GetItemText(cell->iRow, 1);
            if (mapChooseMultimediaFile(this, path)) {
                m_grid.SetItemText(cell->iRow, 1, path.c_str());
                m_grid.Invalidate(TRUE);
                // Nothing is written yet: this mark makes SaveRecord store the path later.
                m_grid.SetModified(TRUE, cell->iRow, 1);
            }
        }
    }
    return CDialogEx::OnNotify(wParam, lParam, result);
}

// The form is built again over the whole table, which is then no query's
// result.
void CQBEDlg::OnSelectFields() {
    CSelFieldsDlg dialog(this, m_themeName);
    if (dialog.DoModal() != IDOK)
        return;
    SaveRecord();
    m_subsetCurrent = false;
    SetupGrid();
    // SetupGrid returns before ShowRecord when the table is empty, so the key is marked here for
    // that case.
    MarkReadOnlyCells();
}
