// The browser's window: its resource, its grid, and the start that opens the
// theme's records into a first page.

#include "map/records/theme_grid_dlg.h"

#include <algorithm>
#include <cctype>

#include "map/database/map_app.h"
#include "map/database/recordset_generic.h"
#include "map/database/vl_database.h"
#include "map/database/vl_table.h"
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
// list again since the start.
bool CThemeGridDlg::IsSourceTable() const {
    CTheme* theme = Theme();
    CVLTable* table = nullptr;
    if (theme == nullptr || mapGetDatabase()->GetTableByName(theme->AttribTable.c_str(), &table) < 0 ||
        table == nullptr)
        return false;
    std::string type = table->m_type;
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
        CVLTable* table = nullptr;
        // A table missing from the list has no type: it counts as no plain
        // table, so nothing is written to what cannot be told apart from a view.
        if (mapGetDatabase()->GetTableByName(theme->AttribTable.c_str(), &table) >= 0 && table != nullptr)
            m_sourceType = table->m_type;
        m_sortField = theme->KeyName;
    }
    const UINT indicators[] = {ID_SEPARATOR};
    SetupBars(TRUE, TRUE, TRUE, indicators, 1, &mapThemeGridToolBar(), kRecordToolBarStyle);
    SetupGrid();
    m_grid.SetEditable(FALSE);
    EnableToolBar(TRUE);
    return TRUE;
}
