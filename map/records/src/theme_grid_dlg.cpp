// The browser's window: its resource, its grid, and the start that opens the
// theme's records into a first page.

#include "map/records/theme_grid_dlg.h"

#include <algorithm>
#include <cctype>

#include "map/database/map_app.h"
#include "map/database/map_theme_choice.h"
#include "map/database/recordset_generic.h"
#include "map/database/vl_database.h"
#include "theme_grid_tool_bar.h"
#include "map/themes/theme.h"

namespace {

const DlgTemplate kThemeGridTable{
    CThemeGridDlg::IDD,
    "Theme Grid",
    {
        {CThemeGridDlg::kGrid, DlgKind::Static, "", nullptr, 7, 7, 263, 80},
        {CThemeGridDlg::kRecordScrollBar, DlgKind::ScrollBar, nullptr, nullptr, 274, 7, 10, 80, SBS_VERT},
    },
    291,
    94,
    WS_THICKFRAME,
};

}  // namespace

CThemeGrid::CThemeGrid() = default;
CThemeGrid::~CThemeGrid() = default;

void CThemeGrid::OnLButtonUp(UINT flags, CPoint point) {
    m_lastRelease = point;
    CGridCtrl::OnLButtonUp(flags, point);
}

CThemeGridDlg::CThemeGridDlg(CWnd* parent) : CDialogEx(kThemeGridTable, parent) {}

CTheme* CThemeGridDlg::Theme() const {
    CVLDatabase* database = mapGetDatabase();
    return database != nullptr ? database->GetThemeByName(m_themeName.c_str()) : nullptr;
}

// The type is read from the table list afresh: a command may have read the
// list again since the start. A table missing from the list has no type and
// counts as no plain table: nothing is written to what cannot be told apart
// from a view.
bool CThemeGridDlg::IsSourceTable() const {
    MapThemeTables tables;
    if (!mapThemeTablesByName(m_themeName, tables))
        return false;
    std::string type = tables.attributeTableType;
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::toupper(c); });
    return type == "TABLE";
}

BOOL CThemeGridDlg::OnInitDialog() {
    CDialogEx::OnInitDialog();
    if (m_themeName.empty()) {
        EndDialog(IDCANCEL);
        return 0;
    }
    m_grid.SubclassDlgItem(kGrid, this);
    m_recordScrollBar.SubclassDlgItem(kRecordScrollBar, this);
    if (CTheme* theme = Theme()) {
        MapThemeTables tables;
        mapThemeTablesByName(m_themeName, tables);
        m_sourceType = tables.attributeTableType;
        m_sortField = theme->KeyName;
    }
    const UINT indicators[] = {ID_SEPARATOR};
    SetupBars(TRUE, TRUE, TRUE, indicators, 1, &mapThemeGridToolBar(), kRecordToolBarStyle);
    SetupGrid();
    m_grid.SetEditable(FALSE);
    EnableToolBar(TRUE);
    return TRUE;
}
