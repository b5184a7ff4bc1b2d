// Editing in the object properties window: the switch, the key cell never
// typed into, a value written to the object's record as soon as its cell is
// left, and a multimedia cell's file chosen with a right-click.

#include <strings.h>

#include <memory>
#include <string>

#include "core/messages.h"
#include "map/database/map_app.h"
#include "map/database/map_field_names.h"
#include "map/database/recordset_generic.h"
#include "map/database/vl_database.h"
#include "map/database/vl_table.h"
#include "map/editing/multimedia.h"
#include "map/editing/object_property_dlg.h"
#include "map/records/record_writes.h"
#include "map/themes/theme.h"
#include "platform/odbc/db_exception.h"
#include "platform/ui/toolbar.h"

namespace {

bool SameName(const std::string& a, const std::string& b) {
    return strcasecmp(mapDisplayFieldName(a).c_str(), mapDisplayFieldName(b).c_str()) == 0;
}

}  // namespace

void CObjectPropertyDlg::OnEditRecord() {
    // Only switching on is refused. Editing outlives the object shown, so a
    // view's object, or a refused write to it, would otherwise keep it on;
    // and a record set left by another theme's write says nothing of this one.
    CTheme* theme = Theme();
    if (!m_editable && theme != nullptr && m_editRecordSet && m_editRecordSet->IsOpen() &&
        m_editRecordSet->m_strTableName == theme->AttribTable && !m_editRecordSet->CanUpdate()) {
        ErrorMessage(("The table " + m_editRecordSet->m_strTableName + " cannot be modified").c_str(),
                     GetSafeHwnd());
        return;
    }
    if (FlipEditing(m_grid, m_editable || strcasecmp(m_sourceType.c_str(), "TABLE") == 0, m_editable))
        MarkReadOnlyCells();
}

void CObjectPropertyDlg::MarkReadOnlyCells() {
    CTheme* theme = Theme();
    CVLTable* table = nullptr;
    if (!m_editable || theme == nullptr ||
        mapGetDatabase()->GetTableByName(theme->AttribTable.c_str(), &table) < 0)
        return;
    int k = 0;
    for (std::size_t c = 0; c < table->m_fieldNames.size(); ++c) {
        if (!theme->IsFieldWanted(static_cast<int>(c)))
            continue;
        const CCellID cell = ValueCell(++k);
        if (!m_grid.IsValid(cell))
            break;
        const UINT state = m_grid.GetItemState(cell.row, cell.col) & ~GVIS_READONLY;
        m_grid.SetItemState(cell.row, cell.col,
                            SameName(table->m_fieldNames[c], theme->KeyName) ? state | GVIS_READONLY : state);
    }
}

BOOL CObjectPropertyDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->idFrom == static_cast<UINT_PTR>(kGrid) && m_grid.m_hWnd != nullptr) {
        const auto* cell = reinterpret_cast<const NM_GRIDVIEW*>(lParam);
        // A cell left as it was is no change: its text is the value as the
        // library shows it (six decimals, dates with slashes), which would
        // replace the stored one.
        if (header->code == GVN_ENDLABELEDIT && m_grid.GetModified(cell->iRow, cell->iColumn)) {
            if (WriteValue(FieldOfCell(cell->iRow, cell->iColumn),
                           m_grid.GetItemText(cell->iRow, cell->iColumn)) != 0) {
                *result = 1;
                return TRUE;
            }
        } else if (header->code == NM_RCLICK && m_editable) {
            OnRightClick(cell->iRow, cell->iColumn);
        }
    }
    return CDialogEx::OnNotify(wParam, lParam, result);
}

void CObjectPropertyDlg::OnRightClick(int row, int col) {
    // Only a value cell takes a file: a name cell holds the field's name.
    const bool valueCell = m_vertical ? row >= 1 && col == 1 : row == 1 && col >= 0;
    if (!valueCell || !m_grid.IsValid(row, col))
        return;
    const std::string field = FieldOfCell(row, col);
    if (!mapIsMultimediaField(field))
        return;
    std::string path = m_grid.GetItemText(row, col);
    if (!mapChooseMultimediaFile(this, path))
        return;
    m_grid.SetItemText(row, col, path.c_str());
    m_grid.SetModified(TRUE, row, col);
    m_grid.Invalidate();
    WriteValue(field, path);
}

LRESULT CObjectPropertyDlg::WriteValue(const std::string& field, const std::string& text) {
    CTheme* theme = Theme();
    if (theme == nullptr)
        return 0;
    if (m_editRecordSet && m_editRecordSet->IsOpen())
        m_editRecordSet->Close();
    m_editRecordSet.reset();
    auto records = std::make_unique<CVLTableGeneric>(theme->AttribTable, &mapGetDatabase()->Connection(),
                                                     CRecordset::snapshot);
    // Every run of the set reads one record at the most: the object's under
    // the write's filter, else the first. A set reading the whole table at
    // its opening and again after each write held the window up for seconds
    // on a large theme.
    records->m_strSort = records->PageSort("", 1, 1);
    bool opened = false;
    try {
        opened = records->Open() != 0;
    } catch (const CDBException&) {
    }
    if (!opened) {
        ErrorMessage(("Unable to open table " + theme->AttribTable + " for theme " + m_themeName).c_str(),
                     GetSafeHwnd());
        return 1;
    }
    m_editRecordSet = std::move(records);
    const FieldWriteResult written =
        mapWriteRecordField(*m_editRecordSet, theme->KeyName, m_objectId, field, text);
    if (written.outcome == FieldWrite::refused) {
        ErrorMessage(written.message.c_str(), GetSafeHwnd());
        // The grid shows what the record holds, not the refused text.
        ShowObject();
    } else if (written.outcome == FieldWrite::written && mapIsMultimediaField(field)) {
        // The multimedia command opens what the record now names.
        ShowObject();
    }
    return 0;
}
