/*
 * Asks for a theme to buffer, a name for the theme to be made and a distance. OnInitDialog fills
 * the list from the database and sets the range of the distance; OnOK checks the inputs in turn
 * and leaves the dialog open at the first it cannot take. The results are stored together at the
 * end, so a refused OK changes none of them.
 */
#include "theme_buffer_dlg.h"

#include "core/messages.h"
#include "core/number_edit.h"
#include "core/text_fields.h"
#include "map/database/map_app.h"
#include "map/database/vl_database.h"
#include "map/project/theme_list_walk.h"
#include "platform/ui/controls.h"

namespace {

using B = CThemeBufferDlg;

const DlgTemplate kTemplate{
    B::IDD,
    "Theme Buffer",
    {
        {-1, DlgKind::Static, "Theme to buffer", nullptr, 7, 9, 60, 8},
        {B::kThemes, DlgKind::ComboDropList, nullptr, nullptr, 70, 7, 120, 80},
        {-1, DlgKind::Static, "New theme", nullptr, 7, 27, 60, 8},
        {B::kNewName, DlgKind::Edit, nullptr, nullptr, 70, 25, 120, 14},
        {-1, DlgKind::Static, "Buffer distance", nullptr, 7, 45, 60, 8},
        {B::kDistance, DlgKind::Edit, nullptr, nullptr, 70, 43, 60, 14},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 44, 64, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 102, 64, 50, 14},
    },
    197,
    85,
};

const MapToolTip kTips[] = {
    {B::kThemes, "Select the theme to be buffered"},
    {B::kNewName, "Enter the name of the theme to be created"},
    {B::kDistance, "Enter the buffer offset to be used (0 to 10000)"},
};

}  // namespace

CThemeBufferDlg::CThemeBufferDlg(CWnd* parent)
    : CMapDialog(kTemplate, parent, "Theme_Buffer_Dialog.htm", kTips),
      m_distanceEdit(std::make_unique<CFloatEdit>()) {}

// Destroying the unique_ptr needs the full definition of CFloatEdit, which is included here.
CThemeBufferDlg::~CThemeBufferDlg() = default;

BOOL CThemeBufferDlg::OnInitDialog() {
    CMapDialog::OnInitDialog();
    auto* themes = static_cast<CComboBox*>(GetDlgItem(kThemes));
    // With no database the list stays empty, and OnOK then refuses for want of a selection.
    if (CVLDatabase* database = mapGetDatabase())
        for (const CTheme* theme : mapThemesOf(*database->m_ThemeList))
            themes->AddString(theme->Name.c_str());
    if (themes->GetCount() > 0)
        themes->SetCurSel(0);
    static_cast<CEdit*>(GetDlgItem(kNewName))->SetLimitText(kLongestName);
    m_distanceEdit->SubclassDlgItem(kDistance, this);
    // The range is given before the value is put in. Three decimals are shown, so 2.5 appears as
    // 2.500.
    m_distanceEdit->SetParameters(0, kLongest, "%.3lf");
    m_distanceEdit->SetValue(m_distance);
    return TRUE;
}

void CThemeBufferDlg::OnOK() {
    const auto* themes = static_cast<const CComboBox*>(GetDlgItem(kThemes));
    if (themes->GetCurSel() < 0) {
        ErrorMessage("You must select an existing theme", m_hWnd);
        return;
    }
    std::string typed;
    GetDlgItemText(kNewName, typed);
    // Cut to the longest name first and trimmed afterwards, so a blank left at the cut goes too,
    // and a name of blanks alone counts as empty.
    const std::string name(coreTrimmedText(typed.substr(0, kLongestName)));
    if (name.empty()) {
        ErrorMessage("You must enter a new theme name", m_hWnd);
        return;
    }
    CVLDatabase* database = mapGetDatabase();
    // The two table names are tested along with the theme's: "Parks" needs "Parks_Crd" and
    // "Parks_Atr" to be allowed as well. Any result but 0 refuses the name, and so does a missing
    // database, with the same message.
    if (database == nullptr || database->CheckIfNewThemeNamesAllowable(name.c_str(), (name + "_Crd").c_str(),
                                                                       (name + "_Atr").c_str(), 0) != 0) {
        ErrorMessage("The entered theme name already exists", m_hWnd);
        return;
    }
    const double distance = m_distanceEdit->GetValue();
    // A value put back into range was not the one the user pressed OK for:
    // it is shown, and the next OK takes it.
    if (m_distanceEdit->TakeCorrection())
        return;
    themes->GetLBText(themes->GetCurSel(), m_themeName);
    m_newName = name;
    m_distance = distance;
    CMapDialog::OnOK();
}
