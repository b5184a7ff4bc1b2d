/*
 * Runs the dialog that joins a theme's attribute table to another table and makes a new theme from
 * the result. Choosing a table resets the WHERE text and the fields on offer; the buttons then
 * insert pieces into the condition. OnOK checks the name, the theme and the table in turn, and
 * MakeJoinTheme turns the condition into a CREATE VIEW statement before the base class makes the
 * theme.
 */
#include "map/records/sql_join_dlg.h"

#include <strings.h>

#include <array>

#include "core/messages.h"
#include "map/database/map_app.h"
#include "map/database/map_field_names.h"
#include "map/database/vl_database.h"
#include "platform/ui/controls.h"
#include "where_builder_layout.h"

namespace {

using D = CSQLJoinDlg;

constexpr int kWidth = 300;
// Must stay above kTemplate, which uses it: objects at this level are initialised in the order
// they are defined.
const int kBuilderTop = mapBelowThemeSelection(true);

const DlgTemplate kTemplate{
    D::IDD,
    "Table Join",
    mapBuilderControls(mapThemeSelectionControls(kWidth, true), kBuilderTop, kWidth, true),
    kWidth,
    kBuilderTop + kBuilderHeight,
};

// The size is written out: a tip too many fails to compile, while one too few leaves an empty
// entry at the end.
constexpr std::array<MapToolTip, 11> kTips{{
    {D::kThemes, "Select the theme to be processed"},
    {D::kTables, "Select the table to be joined to the theme"},
    {D::kNewName, "Enter the name of the new theme to create"},
    {D::kOpenBracket, "Click this button to enter an opening bracket at the current insertion point"},
    {D::kField, "Click this button to select a field name to be entered at the current insertion point"},
    {D::kComparison,
     "Click this button to select a comparison operator to be entered at the current insertion point"},
    {D::kValue, "Click this button to select a value type to be entered at the current insertion point"},
    {D::kTableField, "Click this button to select a table field name to be entered at the current insertion point"},
    {D::kCloseBracket, "Click this button to enter a closing bracket at the current insertion point"},
    {D::kOperator, "Click this button to select a logical operator to be entered at the current insertion point"},
    {D::kWhere, "Enter or edit the SQL Where clause to be used for the join"},
}};

CComboBox* Tables(const CDialog& dialog) {
    return static_cast<CComboBox*>(dialog.GetDlgItem(D::kTables));
}

// The project's own tables, which no join is made with.
bool ProjectTable(const std::string& name) {
    // Case is ignored, so a table stored as "SQLList" is caught too.
    for (const char* own : {"GGDATA", "THEMES", "SQLLIST"})
        if (strcasecmp(name.c_str(), own) == 0)
            return true;
    return false;
}

void SingleBracketsIn(std::string& text) {
    for (bool changed = true; changed;) {
        changed = false;
        // After an erasure the search resumes at the same place, so longer runs shrink as well:
        // "[[[A]]" becomes "[A]".
        for (const char* doubled : {"[[", "]]"})
            for (std::size_t at = text.find(doubled); at != std::string::npos; at = text.find(doubled, at)) {
                text.erase(at, 1);
                changed = true;
            }
    }
}

}  // namespace

// Reduces doubled brackets to single ones outside quotes only, since inside a literal they are
// data: [[Name]] = 'a[[b' becomes [Name] = 'a[[b'. A doubled quote within a literal closes and
// reopens it, which leaves the text intact. After a quote that is never closed, the rest is copied
// unchanged.
std::string mapSingleBrackets(const std::string& text) {
    std::string result, outside;
    char quote = 0;  // the quote that opened the literal or name being read
    for (const char c : text) {
        if (quote == 0 && (c == '\'' || c == '"' || c == '`')) {
            SingleBracketsIn(outside);
            result += outside;
            outside.clear();
            quote = c;
        } else if (quote != 0 && c == quote) {
            quote = 0;
        } else if (quote == 0) {
            // Unquoted text is held back until a quote or the end, because a doubled bracket shows
            // only once both characters are there.
            outside += c;
            continue;
        }
        result += c;
    }
    SingleBracketsIn(outside);
    return result + outside;
}

// The comma pairs every row of one table with every row of the other, and only the condition thins
// them out: 100 and 50 rows would give 5000 without it. The condition goes in as written, so it
// must already be valid SQL.
std::string mapJoinAttribStatement(const DerivedTheme& theme, const DerivedThemeSource& source,
                                   const std::string& joinedTable, const std::string& condition) {
    return "CREATE VIEW " + mapViewName(theme.attribView) + " AS SELECT * FROM " +
           mapQuotedName(source.attribTable) + ", " + mapQuotedName(joinedTable) + " WHERE " + condition;
}

CSQLJoinDlg::CSQLJoinDlg(CWnd* parent) : CDerivedThemeDlg(kTemplate, parent, "Table_Join_Dialog.htm", kTips, true) {}

BOOL CSQLJoinDlg::OnInitDialog() {
    CDerivedThemeDlg::OnInitDialog();
    CComboBox* tables = Tables(*this);
    if (CVLDatabase* database = mapGetDatabase())
        for (const std::string& name : database->m_TableNames)
            if (!ProjectTable(name))
                tables->AddString(name.c_str());
    // SetCurSel sends no CBN_SELCHANGE, so the first table's fields are loaded by a direct call.
    // With no table to offer, the list stays empty and OnOK refuses to go on.
    if (tables->GetCount() > 0) {
        tables->SetCurSel(0);
        OnTableChanged();
    }
    return TRUE;
}

BOOL CSQLJoinDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kTables && HIWORD(wParam) == CBN_SELCHANGE) {
        OnTableChanged();
        return TRUE;
    }
    return CDerivedThemeDlg::OnCommand(wParam, lParam);
}

void CSQLJoinDlg::OnTableChanged() {
    m_joinedTable = ChosenText(kTables);
    // The old condition may name fields of the table just left, so it is dropped at each change.
    SetDlgItemText(kWhere, "");
    // Stays null when there is no database or no chosen table, and SetTableFields is still called,
    // so the previous table's fields do not linger.
    CVLTable* table = nullptr;
    if (CVLDatabase* database = mapGetDatabase(); database != nullptr && !m_joinedTable.empty())
        database->GetTableByName(m_joinedTable.c_str(), &table);
    SetTableFields(table, m_joinedTable);
}

void CSQLJoinDlg::Insert(const std::string& text) {
    CDerivedThemeDlg::Insert(mapSingleBrackets(text));
}

// Each failed check returns with the dialog still open, so the user can correct the entry and try
// again.
void CSQLJoinDlg::OnOK() {
    m_newName = TypedName();
    if (m_newName.empty()) {
        ErrorMessage("You must enter a new theme name", m_hWnd);
        FocusName();
        return;
    }
    if (NameInUse(m_newName))
        return;
    if (!TakeSource()) {
        ErrorMessage("You must select an existing theme", m_hWnd);
        return;
    }
    if (ChosenText(kTables).empty()) {
        ErrorMessage("You must select an existing table", m_hWnd);
        return;
    }
    if (MakeJoinTheme())
        EndDialog(IDOK);
}

// False only for a blank condition, which keeps the dialog open.
bool CSQLJoinDlg::MakeJoinTheme() {
    const std::string condition = WhereText();
    if (condition.empty()) {
        ErrorMessage("The join cannot have a blank WHERE statement", m_hWnd);
        return false;
    }
    // A fresh theme discards what an earlier attempt left. It must come before the statement,
    // which takes the view's name from it.
    m_theme = DerivedTheme(m_newName);
    m_theme.attribSQL = mapJoinAttribStatement(m_theme, m_source, m_joinedTable, condition);
    // Whatever came of it, the user has been told; the dialog closes.
    MakeTheme();
    return true;
}
