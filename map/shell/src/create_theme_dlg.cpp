/*
 * Collects a new theme's name, kind and fields and checks them before the dialog may close. The
 * base class runs the field grid and the predefined-field buttons; the code here adds the name
 * edit and the type list, whose selected index serves directly as the theme type and decides
 * whether Add Calculated is enabled. OnOK stops at the first failed check with a message, leaving
 * the dialog open and the stored results untouched.
 */
#include "map/shell/create_theme_dlg.h"

#include <array>

#include "core/messages.h"
#include "map/database/map_app.h"
#include "map/database/vl_database.h"
#include "map/themes/theme.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"

namespace {

using D = CCreateThemeDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Create New Theme",
    {
        {-1, DlgKind::Static, "Theme name", nullptr, 7, 9, 50, 8},
        {D::kThemeName, DlgKind::Edit, "", nullptr, 60, 7, 120, 12},
        {-1, DlgKind::Static, "Theme type", nullptr, 7, 26, 50, 8},
        {D::kThemeType, DlgKind::ComboDropList, "", nullptr, 60, 24, 80, 60},
        {D::kGrid, DlgKind::Static, "", nullptr, 7, 42, 173, 110},
        {D::kAddCalculated, DlgKind::PushButton, "Add Calculated", nullptr, 188, 42, 64, 14},
        {D::kAddText, DlgKind::PushButton, "Add Text", nullptr, 188, 60, 64, 14},
        {D::kAddMultimedia, DlgKind::PushButton, "Add Multimedia", nullptr, 188, 78, 64, 14},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 188, 120, 64, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 188, 138, 64, 14},
    },
    259,
    159,
};

constexpr std::array<MapToolTip, 5> kTips{{
    {D::kThemeType, "Select the type of the theme to be created"},
    {D::kAddCalculated, "Add the predefined calculated fields to the theme"},
    {D::kAddText, "Add the predefined text display control fields to the theme"},
    {D::kAddMultimedia, "Add a predefined multimedia display field to the theme"},
    {D::kThemeName, "Enter the name of the theme to be created"},
}};

// The cast relies on kTemplate making this control a drop list.
CComboBox* Types(const CDialog& dialog) {
    return static_cast<CComboBox*>(dialog.GetDlgItem(D::kThemeType));
}

}  // namespace

CCreateThemeDlg::CCreateThemeDlg(CWnd* parent)
    : CThemeFieldsDlg(kTemplate, parent, "Create_New_Theme_Dialog.htm", kTips) {}

BOOL CCreateThemeDlg::OnInitDialog() {
    CThemeFieldsDlg::OnInitDialog();
    static_cast<CEdit*>(GetDlgItem(kThemeName))->SetLimitText(kMaxNameLength);
    CComboBox* types = Types(*this);
    // The order matters: each index has to equal its type constant, from kPointTheme to
    // kRegionTheme.
    for (const char* type : {"Point", "Line", "Region"})
        types->AddString(type);
    types->SetCurSel(kPointTheme);
    // Disabled by hand to match the Point start, as a selection set by code sends no CBN_SELCHANGE
    // in Win32.
    GetDlgItem(kAddCalculated)->EnableWindow(FALSE);
    Grid().SetModified(FALSE);
    return TRUE;
}

// Reads the live control, so it works only while the dialog's window exists; ThemeType() gives the
// accepted value afterwards.
int CCreateThemeDlg::FieldsThemeType() const {
    return Types(*this)->GetCurSel();
}

BOOL CCreateThemeDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kThemeType && HIWORD(wParam) == CBN_SELCHANGE) {
        const int type = Types(*this)->GetCurSel();
        GetDlgItem(kAddCalculated)->EnableWindow(type == kLineTheme || type == kRegionTheme);
        return TRUE;
    }
    return CThemeFieldsDlg::OnCommand(wParam, lParam);
}

void CCreateThemeDlg::OnOK() {
    std::string name;
    GetDlgItemText(kThemeName, name);
    if (name.empty()) {
        ErrorMessage("You must enter a theme name", m_hWnd);
        return;
    }
    // The table names are checked along with the theme's: "Roads" also needs "Roads_Crd" and
    // "Roads_Atr" free.
    if (mapGetDatabase()->CheckIfNewThemeNamesAllowable(name.c_str(), (name + "_Crd").c_str(),
                                                        (name + "_Atr").c_str(), 0) != 0) {
        ErrorMessage("A theme of this name already exists", m_hWnd);
        return;
    }
    const int type = Types(*this)->GetCurSel();
    // Also catches the negative index of a list with nothing selected.
    if (type < kPointTheme || type > kRegionTheme) {
        ErrorMessage("You must select a valid theme type", m_hWnd);
        return;
    }
    if (!Grid().HasFirstField()) {
        ErrorMessage("You must define at least one field", m_hWnd);
        return;
    }
    m_name = name;
    m_type = type;
    // Replaces the list held before, so a reference taken earlier from Fields() ends here.
    m_fields = Grid().Fields();
    EndDialog(IDOK);
}
