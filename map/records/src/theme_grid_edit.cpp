// In-place editing in the browser: the switch, the cells that may never be
// typed into, and an edited cell written to its record at once.

#include <strings.h>

#include <string>

#include "core/messages.h"
#include "map/database/map_field_names.h"
#include "map/database/recordset_generic.h"
#include "map/records/record_writes.h"
#include "map/records/theme_grid_dlg.h"
#include "map/themes/theme.h"
#include "platform/ui/toolbar.h"

namespace {

// Turns in-place editing on and off, keeps the "Sel" and key columns read-only, and writes each
// finished cell edit to the record behind its row. The read-only marks live in the grid's cells,
// so they are set again after a refill or a change of columns. Header texts serve as field names
// throughout, and the key is matched to them without regard to case.
bool SameName(const std::string& a, const std::string& b) {
    return strcasecmp(a.c_str(), b.c_str()) == 0;
}

}  // namespace

void CThemeGridDlg::OnEditRecord() {
    if (m_recordSet == nullptr || !m_recordSet->IsOpen() || !m_recordSet->CanUpdate()) {
        ErrorMessage("This table cannot be modified", GetSafeHwnd());
        return;
    }
    if (FlipEditing(m_grid, IsSourceTable(), m_editable))
        MarkReadOnlyColumns();
}

void CThemeGridDlg::MarkReadOnlyColumns() {
    CTheme* theme = Theme();
    if (!m_editable || m_recordSet == nullptr || !m_recordSet->IsOpen() || theme == nullptr)
        return;
    // SetupGrid writes the header texts through the same conversion, so the key must pass through
    // it before the two are compared.
    const std::string key = mapDisplayFieldName(theme->KeyName);
    for (int row = 1; row < m_grid.GetRowCount(); ++row) {
        // Column 0 carries the selection mark and, as item data, the object's ID; typing there
        // would have no field to go to.
        m_grid.SetItemState(row, 0, m_grid.GetItemState(row, 0) | GVIS_READONLY);
        for (int col = 1; col < m_grid.GetColumnCount(); ++col) {
            // The flag is cleared first because a change of shown fields can put another field
            // where the key column was.
            const UINT state = m_grid.GetItemState(row, col) & ~GVIS_READONLY;
            m_grid.SetItemState(row, col, SameName(m_grid.GetItemText(0, col), key) ? state | GVIS_READONLY : state);
        }
    }
}

BOOL CThemeGridDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->code == GVN_ENDLABELEDIT && header->idFrom == kGrid &&
        m_recordSet != nullptr && m_recordSet->IsOpen()) {
        const auto* cell = reinterpret_cast<const NM_GRIDVIEW*>(lParam);
        if (CTheme* theme = Theme(); theme != nullptr) {
            // The record is found by the ID that FillRows stored in column 0, not by its place on
            // the page; row 0 of the edited column names the field.
            const FieldWriteResult written = mapWriteRecordField(
                *m_recordSet, theme->KeyName, static_cast<int>(m_grid.GetItemData(cell->iRow, 0)),
                m_grid.GetItemText(0, cell->iColumn), m_grid.GetItemText(cell->iRow, cell->iColumn));
            // The grid keeps the typed text until the next refill.
            if (!written.message.empty())
                ErrorMessage(written.message.c_str(), GetSafeHwnd());
            // This outcome ends the handling here; with the others the notification still reaches
            // the base class.
            if (written.outcome == FieldWrite::otherRecord)
                return 0;
        }
    }
    return CDialogEx::OnNotify(wParam, lParam, result);
}
