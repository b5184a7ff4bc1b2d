/*
 * Changes the attribute table of an existing theme by dropping the columns selected in a list and
 * adding those entered in a grid. OnInitDialog looks up the theme and its table and fills m_table,
 * m_fields and m_type, on which the later steps rest. Nothing reaches the database until OnOK,
 * which turns each choice into an ALTER TABLE statement of its own. A statement that fails is
 * reported and the rest still run, so a part of the changes can stay in the table.
 */
#include "map/shell/theme_modify_dlg.h"

#include <array>
#include <cstdlib>

#include <strings.h>

#include "core/messages.h"
#include "map/database/map_app.h"
#include "map/database/map_field_names.h"
#include "map/database/vl_database.h"
#include "map/database/vl_field.h"
#include "map/database/vl_table.h"
#include "map/themes/theme.h"
#include "platform/ui/controls.h"
#include "platform/ui/wait_cursor.h"

namespace {

using D = CThemeModifyDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Modify theme",
    {
        {-1, DlgKind::Static, "Select field(s) to delete [DATA WILL BE LOST]", nullptr, 7, 7, 180, 8},
        {D::kFields, DlgKind::ListBox, "", nullptr, 7, 18, 173, 60, LBS_MULTIPLESEL},
        {-1, DlgKind::Static, "Define field(s) to add", nullptr, 7, 84, 180, 8},
        {D::kGrid, DlgKind::Static, "", nullptr, 7, 95, 173, 90},
        {D::kAddCalculated, DlgKind::PushButton, "Add Calculated", nullptr, 188, 95, 64, 14},
        {D::kAddText, DlgKind::PushButton, "Add Text", nullptr, 188, 113, 64, 14},
        {D::kAddMultimedia, DlgKind::PushButton, "Add Multimedia", nullptr, 188, 131, 64, 14},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 188, 7, 64, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 188, 25, 64, 14},
    },
    259,
    192,
};

constexpr std::array<MapToolTip, 4> kTips{{
    {D::kAddCalculated, "Click this button to add the predefined calculated fields"},
    {D::kAddText, "Click this button to add the predefined text display control fields"},
    {D::kAddMultimedia, "Click this button to add a multimedia display field"},
    {D::kFields, "Select the fields to be deleted (Use shift- and control-click for multiple selection)"},
}};

// The column statement of a grid row's type; unknown types are text.
std::string ColumnOfType(const std::string& type, int size) {
    // Case is ignored, and the size counts for text alone: "Integer" with size 4 gives LONG,
    // "Text" with size 254 gives CHAR(254).
    if (strcasecmp(type.c_str(), "Integer") == 0)
        return "LONG";
    if (strcasecmp(type.c_str(), "Double") == 0)
        return "DOUBLE";
    if (strcasecmp(type.c_str(), "Date") == 0)
        return "DATETIME";
    return "CHAR(" + std::to_string(size) + ")";
}

}  // namespace

CThemeModifyDlg::CThemeModifyDlg(CWnd* parent, std::string themeName)
    : CThemeFieldsDlg(kTemplate, parent, "Modify_Theme_Dialog.htm", kTips), m_themeName(std::move(themeName)) {}

BOOL CThemeModifyDlg::OnInitDialog() {
    CThemeFieldsDlg::OnInitDialog();
    CVLDatabase& database = *mapGetDatabase();
    const CTheme* theme = database.GetThemeByName(m_themeName.c_str());
    // Without a theme there is no table to alter, so the dialog ends as cancelled before the list
    // is filled.
    if (theme == nullptr) {
        ErrorMessage("Unable to open selected theme", m_hWnd);
        EndDialog(IDCANCEL);
        return TRUE;
    }
    CVLTable* table = nullptr;
    if (database.GetTableByName(theme->AttribTable.c_str(), &table) < 0) {
        ErrorMessage("Unable to open attribute table", m_hWnd);
        EndDialog(IDCANCEL);
        return TRUE;
    }
    m_table = table->m_name;
    auto* list = static_cast<CListBox*>(GetDlgItem(kFields));
    // The key field comes first and is never offered.
    for (int position = 1; const CVLField* field = table->GetField(position); ++position) {
        // The stored name goes into m_fields and its display form into the list box, at the same
        // index. The box has no sorting style; sorted, its entries would no longer match m_fields
        // and the wrong column would be dropped.
        m_fields.push_back(field->m_name);
        list->AddString(mapDisplayFieldName(field->m_name).c_str());
    }
    m_type = theme->Type;
    // mapAddCalculatedFields has columns for lines and regions only, so the button would do
    // nothing here.
    if (m_type == kPointTheme)
        GetDlgItem(kAddCalculated)->EnableWindow(FALSE);
    return TRUE;
}

int CThemeModifyDlg::AddFieldRow(const char* name, const char* type, const char* size) {
    // A column the table already has is refused with 0, compared by display name without regard to
    // case. For the multimedia button that 0 means "try the next name": a table with MM_MEDIA gets
    // MM_MEDIA_1. Columns selected for deletion still count as present.
    for (const std::string& field : m_fields)
        if (strcasecmp(mapDisplayFieldName(field).c_str(), name) == 0)
            return 0;
    return CThemeFieldsDlg::AddFieldRow(name, type, size);
}

void CThemeModifyDlg::DropSelectedFields() {
    CVLDatabase& database = *mapGetDatabase();
    const auto* list = static_cast<CListBox*>(GetDlgItem(kFields));
    for (int entry = 0; entry < list->GetCount() && entry < static_cast<int>(m_fields.size()); ++entry) {
        // GetSel gives a positive value for a selected entry, 0 for an unselected one and a
        // negative one on error; the last two are both skipped.
        if (list->GetSel(entry) <= 0)
            continue;
        // Work on a copy, as m_fields must keep the stored name for the error message.
        std::string name = m_fields[entry];
        mapCheckFieldName(name);
        const std::string sql = "ALTER TABLE " + mapBackQuotedName(m_table) + " DROP COLUMN " + name;
        if (database.ExecSQL(sql.c_str()) == 0)
            ErrorMessage(("Error deleting field " + mapDisplayFieldName(m_fields[entry])).c_str(), m_hWnd);
    }
}

void CThemeModifyDlg::AddGridFields() {
    CVLDatabase& database = *mapGetDatabase();
    CNewThemeFieldsGrid& grid = Grid();
    // The fixed heading rows and the last row of the grid are left out.
    for (int row = grid.GetFixedRowCount(); row < grid.GetRowCount() - 1; ++row) {
        std::string name = grid.GetItemText(row, CNewThemeFieldsGrid::kName);
        // For a name of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
        // whole text is erased and the row is skipped as empty.
        name.erase(name.find_last_not_of(' ') + 1);
        if (name.empty())
            continue;
        mapCheckFieldName(name);
        const std::string sql =
            "ALTER TABLE " + mapBackQuotedName(m_table) + " ADD COLUMN " + name + " " +
            ColumnOfType(grid.GetItemText(row, CNewThemeFieldsGrid::kType),
                         std::atoi(grid.GetItemText(row, CNewThemeFieldsGrid::kSize).c_str()));
        if (database.ExecSQL(sql.c_str()) == 0)
            ErrorMessage(("Error adding field " + name).c_str(), m_hWnd);
    }
}

void CThemeModifyDlg::OnOK() {
    const CWaitCursor wait;
    // Dropping comes first so that a grid row can reuse the name of a column deleted in the same
    // run.
    DropSelectedFields();
    if (Grid().GetModified())
        AddGridFields();
    EndDialog(IDOK);
}
