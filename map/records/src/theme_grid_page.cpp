// The browser's page: the record set over the theme's attribute table, the
// grid's columns of the shown fields, one page of rows read afresh at every
// refill, and the status text.

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/messages.h"
#include "map/database/map_app.h"
#include "map/database/map_field_names.h"
#include "map/database/recordset_generic.h"
#include "map/database/vl_database.h"
#include "map/records/theme_grid_dlg.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "platform/odbc/db_exception.h"
#include "map/records/selected_objects.h"

namespace {

// Opens the record set, builds the columns from the wanted fields and fills one page of rows.
// SetupGrid starts afresh with a new set; FillGrid then serves each later change by reading the
// page, blanking the rows, writing them and updating the status. m_firstShownRecord and m_rowCount
// define the page, and m_filledFirst and m_filledRows note what was last filled, for OnSize to
// compare. The object ID stored in column 0 ties a row to its record for clicks and edits.
std::string RightTrimmed(std::string text) {
    // For text that is all blanks the search gives npos, and adding one wraps to 0, so the whole
    // text is erased.
    text.erase(text.find_last_not_of(" \t\r\n") + 1);
    return text;
}

// Looking an object up enters it, unselected, as every object the browser
// showed has an entry.
bool IsSelected(CTheme& theme, int id) {
    return theme.Legend && theme.Legend->ObjectEntries[id].Selected != 0;
}

}  // namespace

void CThemeGridDlg::SetupGrid() {
    if (m_themeName.empty()) {
        EndDialog(IDCANCEL);
        return;
    }
    if (m_recordSet && m_recordSet->IsOpen())
        m_recordSet->Close();
    m_recordSet.reset();
    CTheme* theme = Theme();
    const std::string table = theme != nullptr ? theme->AttribTable : std::string();
    if (theme != nullptr) {
        auto records = std::make_unique<CVLTableGeneric>(table, &mapGetDatabase()->Connection(), CRecordset::snapshot);
        try {
            // Opened on its first page, not on the whole table.
            records->m_strSort = records->PageSort(m_sortField, 1, std::max(m_rowCount - 1, 1));
            // The set becomes the member only once it is open; a refusal or an exception leaves
            // m_recordSet empty, and the branch below shows a bare header with a message.
            if (records->Open())
                m_recordSet = std::move(records);
        } catch (const CDBException&) {
        }
    }
    SetWindowText("Browse Theme - " + m_themeName);
    m_firstShownRecord = 1;
    if (!m_recordSet) {
        ErrorMessage(("Unable to open table " + table + " for theme " + m_themeName).c_str(), GetSafeHwnd());
        m_shownFieldCount = 0;
        m_grid.SetColumnCount(1);
        m_grid.SetRowCount(1);
        m_grid.SetFixedRowCount(1);
        m_grid.SetItemText(0, 0, "Sel");
        LayoutGrid(GridRect());
        return;
    }
    CVLTableGeneric& records = *m_recordSet;
    // The page-limited order served only the opening; from here on the set carries the plain sort
    // field.
    records.m_strSort = m_sortField;
    // Zero means no page is filled. OnSize never arrives at fewer than two rows, so a sizing
    // before the first fill reads the page.
    m_filledRows = 0;
    m_shownFieldCount = theme->GetNumberWantedFields();
    m_grid.SetColumnCount(m_shownFieldCount + 1);
    m_rowCount = static_cast<int>(std::min<long>(m_rowCount, records.GetRecordCountUsingCount() + 2L));
    m_grid.SetRowCount(m_rowCount);
    m_grid.SetFixedRowCount(1);
    m_grid.SetItemText(0, 0, "Sel");
    m_grid.AutoSizeColumn(0);
    int col = 1;
    // FillRows walks the fields in the same order with the same test, which keeps values under
    // their headers; a change here must be made there too.
    for (int field = 0; field < records.GetFieldCount() && col <= m_shownFieldCount; ++field) {
        if (!theme->IsFieldWanted(field))
            continue;
        m_grid.SetItemText(0, col, mapDisplayFieldName(records.GetFieldName(field)).c_str());
        m_grid.AutoSizeColumn(col++);
    }
    for (int row = 0; row < m_rowCount; ++row)
        m_grid.SetRowHeight(row, m_rowHeight);
    m_grid.EnableSelection(FALSE);
    m_grid.EnableTitleTips(TRUE);
    ShrinkToLastRow();
    if (records.IsEOF())
        UpdateStatus();
    else
        FillGrid();
    LayoutGrid(GridRect());
}

// A short table gives a short window: the grid ends below its last row and
// the window rises with it, keeping below the grid the room the sizing
// keeps, so that the sizing that follows finds the same rows.
void CThemeGridDlg::ShrinkToLastRow() {
    RECT cell;
    if (!m_grid.GetCellRect(m_rowCount - 1, 0, &cell))
        return;
    // The cell's rectangle is in the grid's coordinates and goes by way of the screen to the
    // dialog's.
    m_grid.ClientToScreen(&cell);
    ScreenToClient(&cell);
    CRect grid = GridRect();
    grid.bottom = cell.bottom + 2;
    m_grid.MoveWindow(&grid);
    CRect client;
    GetClientRect(&client);
    // The room below the grid beyond the margin; the window gives it up but is never made taller
    // here.
    const int rise = client.bottom - (grid.bottom + kSizingMargin);
    if (rise <= 0)
        return;
    CRect window;
    GetWindowRect(&window);
    MoveWindow(window.left, window.top, window.Width(), window.Height() - rise);
}

CRect CThemeGridDlg::GridRect() const {
    CRect rect;
    m_grid.GetWindowRect(&rect);
    ScreenToClient(&rect);
    return rect;
}

void CThemeGridDlg::FillGrid() {
    CTheme* theme = Theme();
    if (!m_recordSet || !m_recordSet->IsOpen() || theme == nullptr)
        return;
    // Cleared before reading, so that after a failed read the old rows stay visible but count as
    // unfilled, and the next sizing tries again.
    m_filledRows = 0;
    try {
        ReadPage(*theme);
    } catch (const CDBException& failure) {
        ErrorMessage(failure.what(), GetSafeHwnd());
        return;
    }
    const COLORREF plain = m_grid.GetTextBkColor();
    const COLORREF selectedColour = theme->Legend ? theme->Legend->Highlight.BrushColor : plain;
    m_grid.SetRedraw(FALSE);
    // All rows are blanked first, as FillRows may stop early. The ID 0 left in column 0 marks a
    // row without a record, which a click ignores.
    for (int row = 1; row < m_rowCount; ++row) {
        m_grid.SetItemData(row, 0, 0);
        for (int col = 0; col < m_grid.GetColumnCount(); ++col) {
            m_grid.SetItemText(row, col, "");
            m_grid.SetItemBkColour(row, col, plain);
        }
    }
    // Caught here rather than by the caller, so that redrawing is switched on again even when a
    // record cannot be read.
    try {
        FillRows(*theme, plain, selectedColour);
    } catch (const CDBException& failure) {
        ErrorMessage(failure.what(), GetSafeHwnd());
    }
    m_grid.SetRedraw(TRUE);
    m_grid.Invalidate(TRUE);
    m_grid.UpdateWindow();
    // UpdateStatus also takes m_rowCount from the grid, so it must come before the count is noted
    // below.
    UpdateStatus();
    m_grid.SetEditable(m_editable ? TRUE : FALSE);
    MarkReadOnlyColumns();
    m_grid.SetModified(FALSE);
    m_filledFirst = m_firstShownRecord;
    m_filledRows = m_rowCount;
}

// One query reads the page from the first shown record: the rows' records,
// or in the selected-only view those up to the last selected one the rows
// show. Finding that one, or the first selected, reads only the IDs.
void CThemeGridDlg::ReadPage(CTheme& theme) {
    CVLTableGeneric& records = *m_recordSet;
    const auto selected = [&theme](int id) { return IsSelected(theme, id); };
    // The request holds for one refill; left set, it would undo every later scroll.
    if (m_goToFirstSelected) {
        m_goToFirstSelected = false;
        // The search counts from 0 and gives a negative number for no match: offset 41 becomes
        // record 42, and no match falls back to record 1.
        m_firstShownRecord = static_cast<int>(records.FindObjectId(m_sortField, 1, selected)) + 1;
        if (m_firstShownRecord < 1)
            m_firstShownRecord = 1;
    }
    LONG count = std::max(m_rowCount - 1, 0);
    if (m_selectedOnly && count > 0) {
        LONG found = 0;
        // Stops at the selected object that fills the last row. If ten rows are wanted and the
        // tenth match lies at offset 57, 58 records are read; with fewer than ten matches the
        // count becomes -1.
        const LONG passed = records.FindObjectId(m_sortField, m_firstShownRecord,
                                                 [&](int id) { return selected(id) && ++found == count; });
        count = passed < 0 ? -1 : passed + 1;
    }
    records.RequeryPage(m_sortField, m_firstShownRecord, count);
}

void CThemeGridDlg::FillRows(CTheme& theme, COLORREF plain, COLORREF selectedColour) {
    CVLTableGeneric& records = *m_recordSet;
    for (int row = 1; row < m_rowCount; ++row) {
        bool past = records.IsEOF() != FALSE;
        int id = past ? 0 : mapRecordObjectId(records);
        bool selected = !past && IsSelected(theme, id);
        // In the selected-only view unselected records are passed over without using up a row.
        while (m_selectedOnly && !past && !selected) {
            records.MoveNext();
            past = records.IsEOF() != FALSE;
            id = past ? 0 : mapRecordObjectId(records);
            selected = !past && IsSelected(theme, id);
        }
        // The remaining rows were blanked by FillGrid and need no more work.
        if (m_selectedOnly && past)
            return;
        const COLORREF colour = selected ? selectedColour : plain;
        m_grid.SetItemBkColour(row, 0, colour);
        m_grid.SetItemData(row, 0, id);
        int col = 1;
        for (int field = 0; field < records.GetFieldCount() && col <= m_shownFieldCount; ++field) {
            if (!theme.IsFieldWanted(field))
                continue;
            m_grid.SetItemText(row, col, past ? "" : RightTrimmed(records.GetFieldValue(field)).c_str());
            m_grid.SetItemBkColour(row, col++, colour);
        }
        // Reached only when the page holds no records: otherwise the end is met by the check after
        // MoveNext, which leaves the loop.
        if (past)
            continue;
        records.MoveNext();
        if (records.IsEOF())
            return;
    }
}

void CThemeGridDlg::UpdateStatus() {
    CTheme* theme = Theme();
    if (!m_recordSet || theme == nullptr)
        return;
    const int selected = mapCountSelectedObjects(*theme);
    // The header counts as a row, hence the 2 taken off in the last text: 11 rows from record 21
    // read "21 to 30".
    m_rowCount = m_grid.GetRowCount();
    CVLTableGeneric& records = *m_recordSet;
    const long count = records.GetRecordCount();
    char text[160];
    // True when the current record number is -1 or lower, that is, when the position is not known.
    if (records.GetCurrentRecord() - 1 <= -2)
        std::snprintf(text, sizeof text, "Record ? of %ld", count);
    else if (m_selectedOnly)
        std::snprintf(text, sizeof text, "Showing %d selected records of %ld", selected, count);
    else
        std::snprintf(text, sizeof text, "Record %d to %d of %ld, % d selected", m_firstShownRecord,
                      m_firstShownRecord + m_rowCount - 2, count, selected);
    m_statusText = std::string(text) + ": " + records.m_strFilter;
    if (StatusBarMade())
        StatusBar().SetPaneText(0, m_statusText.c_str());
}
