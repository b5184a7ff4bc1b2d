/*
 * Lets the user edit a theme's SQL filter as text, with builder buttons that insert brackets,
 * fields, operators and values. The filter travels in m_where: shown when the dialog opens, read
 * back after each insertion and again on OK. The theme supplies the attribute table whose fields
 * the builder offers.
 */
#include "map/records/sql_where_dlg.h"

#include <array>
#include <limits>

#include "map/database/map_app.h"
#include "map/database/vl_database.h"
#include "map/themes/theme.h"
#include "platform/ui/controls.h"
#include "where_builder_layout.h"

namespace {

using D = CSQLWhereDlg;

const DlgTemplate kTemplate{
    D::IDD,
    "SQL Where Clause",
    mapBuilderControls({}, 7, 260, false),
    260,
    7 + kBuilderHeight,
};

constexpr std::array<MapToolTip, 7> kTips{{
    {D::kOpenBracket, "Click this button to enter an opening bracket at the current insertion point"},
    {D::kField, "Click this button to select a field name to be entered at the current insertion point"},
    {D::kComparison,
     "Click this button to select a comparison operator to be entered at the current insertion point"},
    {D::kValue, "Click this button to select a value type to be entered at the current insertion point"},
    {D::kCloseBracket, "Click this button to enter a closing bracket at the current insertion point"},
    {D::kOperator, "Click this button to select a logical operator to be entered at the current insertion point"},
    {D::kWhere, "Enter or edit the SQL Where clause to be used"},
}};

}  // namespace

CSQLWhereDlg::CSQLWhereDlg(CTheme* theme, CWnd* parent)
    : CWhereBuilderDlg(kTemplate, parent, "SQL_Where_Dialog.htm", kTips, false), m_theme(theme) {}

BOOL CSQLWhereDlg::OnInitDialog() {
    CWhereBuilderDlg::OnInitDialog();
    CVLTable* table = nullptr;
    // Without a theme or an open database the table stays null, and SetFields is still called with
    // it.
    if (m_theme != nullptr && mapGetDatabase() != nullptr)
        mapGetDatabase()->GetTableByName(m_theme->AttribTable.c_str(), &table);
    SetFields(table, "");
    SetDlgItemText(kWhere, m_where.c_str());
    // What the builder inserts extends the filter rather than preceding it
    // (a position past the text is its end).
    constexpr int kEnd = std::numeric_limits<int>::max();
    WhereEdit()->SetSel(kEnd, kEnd);
    return TRUE;
}

// Reads the whole edit back, so m_where also picks up what was typed by hand since the last
// insertion.
void CSQLWhereDlg::Insert(const std::string& text) {
    CWhereBuilderDlg::Insert(text);
    GetDlgItemText(kWhere, m_where);
}

void CSQLWhereDlg::OnOK() {
    // Typing alone does not update m_where, so the final text is fetched here before the base
    // class closes the dialog.
    GetDlgItemText(kWhere, m_where);
    CWhereBuilderDlg::OnOK();
}
