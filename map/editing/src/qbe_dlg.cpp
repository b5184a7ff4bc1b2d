// The query-by-example form: its resource, the start, the form built a
// field a row over a new record set, the current record written into it and
// the status.

#include "map/editing/qbe_dlg.h"

#include <algorithm>
#include <cstdio>

#include "map/database/map_app.h"
#include "map/database/map_field_names.h"
#include "map/database/map_theme_choice.h"
#include "map/database/recordset_generic.h"
#include "map/database/vl_database.h"
#include "map/editing/multimedia.h"
#include "map/records/report_text.h"
#include "map/records/selected_objects.h"
#include "map/themes/theme.h"
#include "platform/odbc/db_exception.h"
#include "qbe_tool_bar.h"

namespace {

const DlgTemplate kQBETable{
    CQBEDlg::IDD,
    "Query by Example",
    {{CQBEDlg::kGrid, DlgKind::Static, "", nullptr, 7, 7, 172, 123}},
    186,
    137,
    WS_THICKFRAME,
};

}  // namespace

CQBEDlg::CQBEDlg(CWnd* parent) : CDialogEx(kQBETable, parent) {}

CQBEDlg::~CQBEDlg() {
    CloseRecordSet();
}

CTheme* CQBEDlg::Theme() const {
    CVLDatabase* database = mapGetDatabase();
    return database != nullptr ? database->GetThemeByName(m_themeName.c_str()) : nullptr;
}

void CQBEDlg::CloseRecordSet() {
    if (m_recordSet && m_recordSet->IsOpen())
        m_recordSet->Close();
    m_recordSet.reset();
}

int CQBEDlg::FieldOfRow(int row) const {
    const CTheme* theme = Theme();
    if (theme == nullptr || m_recordSet == nullptr)
        return -1;
    int shown = 0;
    for (int field = 0; field < m_recordSet->GetFieldCount(); ++field)
        if (theme->IsFieldWanted(field) && ++shown == row)
            return field;
    return -1;
}

int CQBEDlg::CurrentObjectId() const {
    if (m_recordSet == nullptr || m_recordSet->IsEOF() || m_recordSet->IsBOF())
        return 0;
    return mapRecordObjectId(*m_recordSet);
}

BOOL CQBEDlg::OnInitDialog() {
    CDialogEx::OnInitDialog();
    if (m_themeName.empty()) {
        EndDialog(IDCANCEL);
        return 0;
    }
    m_grid.SubclassDlgItem(kGrid, this);
    MapThemeTables tables;
    if (mapThemeTablesByName(m_themeName, tables))
        m_sourceType = tables.attributeTableType;
    const UINT indicators[] = {ID_SEPARATOR};
    SetupBars(TRUE, TRUE, TRUE, indicators, 1, &mapQBEToolBar(), kRecordToolBarStyle);
    SetupGrid();
    m_grid.SetEditable(FALSE);
    return TRUE;
}

void CQBEDlg::SetupGrid() {
    CloseRecordSet();
    CTheme* theme = Theme();
    if (theme == nullptr)
        return;
    auto records =
        std::make_unique<CVLTableGeneric>(theme->AttribTable, &mapGetDatabase()->Connection(), CRecordset::dynaset);
    SetWindowText("Query by Example: " + m_themeName);
    m_shownFieldCount = 0;
    for (int field = 0; field < records->GetFieldCount(); ++field)
        m_shownFieldCount += theme->IsFieldWanted(field) != 0;
    m_grid.SetColumnCount(2);
    m_grid.SetRowCount(m_shownFieldCount + 1);
    m_grid.SetFixedRowCount(1);
    m_grid.SetFixedColumnCount(1);
    m_grid.SetItemText(0, 0, "Field");
    m_grid.SetItemText(0, 1, "Value");
    for (int field = 0, row = 1; field < records->GetFieldCount(); ++field) {
        if (!theme->IsFieldWanted(field))
            continue;
        m_grid.SetItemText(row, 0, mapDisplayFieldName(records->GetFieldName(field)).c_str());
        m_grid.SetItemText(row, 1, "");
        m_grid.SetRowHeight(row++, kRowHeight);
    }
    m_grid.EnableSelection(FALSE);
    m_grid.EnableTitleTips(TRUE);
    FitColumns();
    FitToLastRow();
    try {
        if (!records->Open())
            return;
    } catch (const CDBException&) {
        // The form stays empty: nothing to show or query.
        return;
    }
    m_recordSet = std::move(records);
    // Counted as rows: a count by the fields' values leaves out a record
    // whose every field is empty, and the status would run past its total.
    m_recordSet->GetRecordCountUsingCount();
    if (m_recordSet->IsEOF() && m_recordSet->IsBOF()) {
        UpdateStatus();
        return;
    }
    ShowRecord();
    EnableToolBar();
    UpdateNavigation();
}

// Column 0 keeps the field names' width, column 1 takes the rest: the
// grid's client area is the cells beside the fixed column, inside a shown
// scroll bar.
void CQBEDlg::FitColumns() {
    if (m_grid.GetColumnCount() < 2)
        return;
    m_grid.SetColumnWidth(0, kNameColumnWidth);
    CRect client;
    m_grid.GetClientRect(&client);
    m_grid.SetColumnWidth(1, std::max<int>(client.Width(), 0));
}

// A theme of few shown fields gives a short form: the grid ends just below
// its last row and the window rises by what the grid lost.
void CQBEDlg::FitToLastRow() {
    RECT cell;
    if (!m_grid.GetCellRect(m_grid.GetRowCount() - 1, 0, &cell))
        return;
    m_grid.ClientToScreen(&cell);
    ScreenToClient(&cell);
    CRect grid = GridRect();
    const int rise = grid.bottom - (cell.bottom + 2);
    if (rise <= 0)
        return;
    grid.bottom -= rise;
    m_grid.MoveWindow(&grid);
    CRect window;
    GetWindowRect(&window);
    MoveWindow(window.left, window.top, window.Width(), window.Height() - rise);
}

CRect CQBEDlg::GridRect() const {
    CRect rect;
    m_grid.GetWindowRect(&rect);
    ScreenToClient(&rect);
    return rect;
}

void CQBEDlg::ShowRecord() {
    CTheme* theme = Theme();
    if (m_recordSet == nullptr || theme == nullptr)
        return;
    CVLTableGeneric& records = *m_recordSet;
    // A query that kept no record shows none rather than the last one read.
    const bool onRecord = !records.IsEOF() && !records.IsBOF();
    for (int row = 1; row <= m_shownFieldCount; ++row) {
        const int field = FieldOfRow(row);
        m_grid.SetItemText(row, 1, onRecord && field >= 0 ? mapRightTrimmed(records.GetFieldValue(field)).c_str() : "");
    }
    m_multimediaValue.clear();
    if (onRecord)
        m_multimediaValue = mapFirstMultimediaValue(
            *theme,
            [&records](const std::string& name) {
                for (int field = 0; field < records.GetFieldCount(); ++field)
                    if (mapDisplayFieldName(records.GetFieldName(field)) == mapDisplayFieldName(name))
                        return records.GetFieldValue(field);
                return std::string();
            },
            true);
    m_grid.Invalidate(TRUE);
    UpdateStatus();
    m_entryMode = false;
    m_grid.SetEditable(m_editable ? TRUE : FALSE);
    MarkReadOnlyCells();
    m_grid.SetModified(FALSE);
}

void CQBEDlg::UpdateStatus() {
    if (m_recordSet == nullptr)
        return;
    CVLTableGeneric& records = *m_recordSet;
    CRecordsetStatus status;
    records.GetStatus(status);
    const long count = records.GetRecordCount();
    char text[64];
    if (status.m_lCurrentRecord + 1 <= -1)
        std::snprintf(text, sizeof text, "Record ? of %ld", count);
    else
        std::snprintf(text, sizeof text, "Record %ld of %ld", status.m_lCurrentRecord + 1, count);
    m_statusText = std::string(text) + ": " + records.m_strFilter;
    if (StatusBarMade())
        StatusBar().SetPaneText(0, m_statusText.c_str());
}
