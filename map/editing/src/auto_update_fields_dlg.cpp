/*
 * Offers the values that can be computed from an object's geometry and remembers which were
 * chosen. OnInitDialog looks up the theme named through SetTheme, which must therefore be called
 * first, and enables the boxes that suit it. OnOK copies the boxes into the members that the
 * caller reads once the dialog has closed.
 */
#include "auto_update_fields_dlg.h"

#include <array>

#include "map/database/map_app.h"
#include "map/database/vl_database.h"
#include "map/themes/theme.h"

namespace {

using A = CAutoUpdateFieldsDlg;

// The five boxes start disabled and OnInitDialog only ever enables, so without a database or theme
// none can be checked.
const DlgTemplate kTemplate{
    A::IDD,
    "AutoUpdate Fields",
    {
        {A::kArea, DlgKind::CheckBox, "Area", nullptr, 7, 7, 120, 10, WS_DISABLED},
        {A::kLength, DlgKind::CheckBox, "Length", nullptr, 7, 21, 120, 10, WS_DISABLED},
        {A::kPerimeter, DlgKind::CheckBox, "Perimeter", nullptr, 7, 35, 120, 10, WS_DISABLED},
        {A::kCentroid, DlgKind::CheckBox, "Reference point to centroid", nullptr, 7, 49, 120, 10, WS_DISABLED},
        {A::kAngle, DlgKind::CheckBox, "Text angle to longest side", nullptr, 7, 63, 120, 10, WS_DISABLED},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 22, 81, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 76, 81, 50, 14},
    },
    134,
    102,
};

constexpr std::array<MapToolTip, 5> kTips{{
    {A::kArea, "Select this option to calculate the area of the object"},
    {A::kPerimeter, "Select this option to calculate the perimeter of the object"},
    {A::kLength, "Select this option to calculate the length of the object"},
    {A::kCentroid, "Select this option to update the object reference point to the centroid of the object"},
    {A::kAngle, "Select this option to set the text angle field to the angle of the longest side"},
}};

}  // namespace

CAutoUpdateFieldsDlg::CAutoUpdateFieldsDlg(CWnd* parent)
    : CMapDialog(kTemplate, parent, "AutoUpdate_Fields_Dialog.htm", kTips) {}

BOOL CAutoUpdateFieldsDlg::OnInitDialog() {
    CMapDialog::OnInitDialog();
    CVLDatabase* database = mapGetDatabase();
    const CTheme* theme = database != nullptr ? database->GetThemeByName(m_themeName.c_str()) : nullptr;
    if (theme == nullptr)
        return TRUE;
    // A box needs the right kind of theme and a field index of 0 or more. A region theme with
    // AreaField 3 and PerimField -1 offers Area but not Perimeter, and Length stays off whatever
    // its LengthField.
    const bool line = theme->Type == kLineTheme, region = theme->Type == kRegionTheme;
    // The centroid box depends on no field and no kind of theme.
    GetDlgItem(kCentroid)->EnableWindow(TRUE);
    GetDlgItem(kLength)->EnableWindow(line && theme->LengthField >= 0);
    GetDlgItem(kArea)->EnableWindow(region && theme->AreaField >= 0);
    GetDlgItem(kPerimeter)->EnableWindow(region && theme->PerimField >= 0);
    GetDlgItem(kAngle)->EnableWindow((line || region) && theme->TxAngleField >= 0);
    return TRUE;
}

void CAutoUpdateFieldsDlg::OnOK() {
    // The boxes are read before the base class ends the dialog. A box left disabled cannot be
    // checked by the user, so its member stays false.
    const auto checked = [this](int id) { return IsDlgButtonChecked(id) == BST_CHECKED; };
    m_area = checked(kArea);
    m_length = checked(kLength);
    m_perimeter = checked(kPerimeter);
    m_centroid = checked(kCentroid);
    m_angle = checked(kAngle);
    CMapDialog::OnOK();
}
