#include "map/records/query_theme_dlg.h"

#include <array>

#include "core/messages.h"
#include "map/database/map_field_names.h"
#include "where_builder_layout.h"

namespace {

using D = CQueryThemeDlg;

constexpr int kWidth = 260;
const int kBuilderTop = mapBelowThemeSelection(false);

const DlgTemplate kTemplate{
    D::IDD,
    "Query Theme",
    mapBuilderControls(mapThemeSelectionControls(kWidth, false), kBuilderTop, kWidth, false),
    kWidth,
    kBuilderTop + kBuilderHeight,
};

constexpr std::array<MapToolTip, 9> kTips{{
    {D::kThemes, "Select the existing theme to process"},
    {D::kNewName, "Enter the name of the new theme to create"},
    {D::kOpenBracket, "Click this button to enter an opening bracket at the current insertion point"},
    {D::kField, "Click this button to select a field name to enter at the current insertion point"},
    {D::kComparison, "Click this button to select a comparison operator to enter at the current insertion point"},
    {D::kValue, "Click this button to select a value type to enter at the current insertion point"},
    {D::kCloseBracket, "Click this button to enter a closing bracket at the current insertion point"},
    {D::kOperator, "Click this button to select a logical operator to enter at the current insertion point"},
    {D::kWhere, "Enter the SQL Where clause to be used for the query"},
}};

}  // namespace

std::string mapQueryAttribStatement(const DerivedTheme& theme, const DerivedThemeSource& source,
                                    const std::string& condition) {
    const std::string sql =
        "CREATE VIEW " + mapViewName(theme.attribView) + " AS SELECT * FROM " + mapQuotedName(source.attribTable);
    return condition.empty() ? sql : sql + " WHERE " + condition;
}

CQueryThemeDlg::CQueryThemeDlg(CWnd* parent)
    : CDerivedThemeDlg(kTemplate, parent, "Query_Theme_Dialog.htm", kTips, false) {}

void CQueryThemeDlg::OnOK() {
    m_newName = TypedName();
    if (m_newName.empty()) {
        ErrorMessage("Must enter a theme name", m_hWnd);
        FocusName();
        return;
    }
    if (!TakeSource()) {
        ErrorMessage("You must select an existing theme", m_hWnd);
        return;
    }
    // A name already taken would give a second THEMES row, or views that
    // block the name.
    if (NameInUse(m_newName))
        return;
    m_theme = DerivedTheme(m_newName);
    m_theme.attribSQL = mapQueryAttribStatement(m_theme, m_source, WhereText());
    MakeTheme();
    EndDialog(IDOK);
}
