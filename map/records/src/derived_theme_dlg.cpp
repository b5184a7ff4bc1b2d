/*
 * Shared part of the dialogs that derive a new theme from an existing one by a condition. Choosing
 * a theme refills the field menu and empties the condition; TakeSource then records the full
 * description of the chosen theme, and MakeTheme passes it on with m_theme to have the views made
 * and registered. TakeSource must have succeeded before MakeTheme, which uses the database without
 * a null check.
 */
#include "map/records/derived_theme_dlg.h"

#include "core/messages.h"
#include "core/text_fields.h"
#include "map/database/map_app.h"
#include "map/database/vl_database.h"
#include "map/project/theme_list_walk.h"
#include "platform/ui/controls.h"
#include "platform/ui/wait_cursor.h"

namespace {

CComboBox* Themes(const CDialog& dialog) {
    return static_cast<CComboBox*>(dialog.GetDlgItem(CDerivedThemeDlg::kThemes));
}

}  // namespace

CDerivedThemeDlg::CDerivedThemeDlg(const DlgTemplate& table, CWnd* parent, const char* page,
                                   std::span<const MapToolTip> tips, bool join)
    : CWhereBuilderDlg(table, parent, page, tips, join), m_join(join) {}

BOOL CDerivedThemeDlg::OnInitDialog() {
    CWhereBuilderDlg::OnInitDialog();
    static_cast<CEdit*>(GetDlgItem(kNewName))->SetLimitText(kLongestName);
    CComboBox* themes = Themes(*this);
    if (CVLDatabase* database = mapGetDatabase())
        for (const CTheme* theme : mapThemesOf(*database->m_ThemeList))
            themes->AddString(theme->Name.c_str());
    if (themes->GetCount() > 0) {
        // Selecting from code sends no CBN_SELCHANGE, so the handler is called directly to fill
        // the field menu for the first theme.
        themes->SetCurSel(0);
        OnThemeChanged();
    }
    SetDlgItemText(kNewName, m_newName.c_str());
    return TRUE;
}

BOOL CDerivedThemeDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kThemes && HIWORD(wParam) == CBN_SELCHANGE) {
        OnThemeChanged();
        return TRUE;
    }
    return CWhereBuilderDlg::OnCommand(wParam, lParam);
}

// Gives an empty text when the dialog has no such list.
std::string CDerivedThemeDlg::ChosenText(int list) const {
    const auto* combo = static_cast<const CComboBox*>(GetDlgItem(list));
    std::string text;
    if (combo != nullptr)
        combo->GetLBText(combo->GetCurSel(), text);
    return text;
}

void CDerivedThemeDlg::OnThemeChanged() {
    const std::string name = ChosenText(kThemes);
    CVLDatabase* database = mapGetDatabase();
    const CTheme* theme = database != nullptr ? database->GetThemeByName(name.c_str()) : nullptr;
    m_source.name = name;
    // Only the name and attribute table are set here; the coordinate table, key and type wait for
    // TakeSource.
    m_source.attribTable = theme != nullptr ? theme->AttribTable : "";
    // The old condition may name fields that the newly chosen theme does not have.
    SetDlgItemText(kWhere, "");
    CVLTable* table = nullptr;
    if (database != nullptr && theme != nullptr)
        database->GetTableByName(theme->AttribTable.c_str(), &table);
    // In a join, two tables may share a field name, so inserted fields are qualified by the
    // attribute table. A null table clears the menu's fields.
    SetFields(table, m_join ? m_source.attribTable : "");
}

std::string CDerivedThemeDlg::TypedName() const {
    std::string typed;
    GetDlgItemText(kNewName, typed);
    return std::string(coreTrimmedText(typed));
}

void CDerivedThemeDlg::FocusName() {
    GotoDlgCtrl(GetDlgItem(kNewName));
}

// Checks the theme name with its two derived names: Wells also needs WellsCd and WellsAt free.
// With no database it answers false, so that case has to be caught elsewhere, as TakeSource does.
bool CDerivedThemeDlg::NameInUse(const std::string& name) {
    CVLDatabase* database = mapGetDatabase();
    if (database == nullptr ||
        database->CheckIfNewThemeNamesAllowable(name.c_str(), (name + "Cd").c_str(), (name + "At").c_str(), 0) == 0)
        return false;
    ErrorMessage("A theme of the same name already exists", m_hWnd);
    FocusName();
    return true;
}

bool CDerivedThemeDlg::TakeSource() {
    CVLDatabase* database = mapGetDatabase();
    const std::string name = ChosenText(kThemes);
    if (database == nullptr || name.empty())
        return false;
    const CTheme* theme = database->GetThemeByName(name.c_str());
    if (theme == nullptr)
        return false;
    // Replaces the whole source, so nothing remains from a theme chosen earlier.
    m_source = DerivedThemeSource{theme->Name, theme->AttribTable, theme->CoordTable, theme->KeyName, theme->Type};
    return true;
}

// The wait cursor lasts until the return. m_theme is passed by reference and comes back with its
// coordinate statement filled in.
bool CDerivedThemeDlg::MakeTheme() {
    const CWaitCursor wait;
    return mapMakeDerivedTheme(*mapGetDatabase(), m_source, m_theme, m_hWnd);
}
