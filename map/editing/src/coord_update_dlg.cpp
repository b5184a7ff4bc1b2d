/*
 * Asks where a coordinate update starts and what it covers. The public members carry the settings
 * both ways: OnInitDialog shows them in the controls and OnOK writes them back. SetTheme comes
 * before the dialog is shown, since the theme's largest ID limits the number that can be entered.
 */
#include "coord_update_dlg.h"

#include <algorithm>

#include "core/messages.h"
#include "core/number_edit.h"
#include "map/database/map_app.h"
#include "map/database/vl_database.h"
#include "map/themes/theme.h"

namespace {

using C = CCoordUpdateDlg;

const DlgTemplate kCoordUpdateTable{
    C::IDD,
    "Coordinate Updating",
    {
        {-1, DlgKind::Static, "Start from record GG_ID = ", nullptr, 7, 9, 88, 8},
        {C::kFirstId, DlgKind::Edit, nullptr, nullptr, 97, 7, 43, 12},
        {C::kUpdateReference, DlgKind::CheckBox, "Update reference point", nullptr, 7, 26, 133, 10},
        {C::kUpdateBoundary, DlgKind::CheckBox, "Update boundary", nullptr, 7, 40, 133, 10},
        {C::kDelayGraphicUpdate, DlgKind::CheckBox, "Delay graphic update until grid close", nullptr, 7, 54,
         133, 10},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 20, 74, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 77, 74, 50, 14},
    },
    147,
    95};

const MapToolTip kCoordUpdateTips[] = {
    {C::kUpdateReference, "Check this option to enable updating of object reference points"},
    {C::kFirstId, "Enter the GG_ID of the record at which to start processing"},
    {C::kUpdateBoundary, "Check this option to enable updating of object boundaries"},
    {C::kDelayGraphicUpdate, "Check this option to delay view updating until the dialog has been closed"},
};

UINT Checked(int on) {
    return on != 0 ? BST_CHECKED : BST_UNCHECKED;
}

}  // namespace

CCoordUpdateDlg::CCoordUpdateDlg(CWnd* parent)
    : CMapDialog(kCoordUpdateTable, parent, "Coordinate_Update_Dialog.htm", kCoordUpdateTips),
      m_firstIdEdit(std::make_unique<CIntEdit>()) {}

// Defined here because the header only declares CIntEdit, and unique_ptr needs the complete type
// to delete it.
CCoordUpdateDlg::~CCoordUpdateDlg() = default;

void CCoordUpdateDlg::SetTheme(const std::string& themeName, int firstId) {
    m_themeName = themeName;
    m_firstId = firstId;
}

BOOL CCoordUpdateDlg::OnInitDialog() {
    CMapDialog::OnInitDialog();
    CTheme* theme =
        mapGetDatabase() != nullptr ? mapGetDatabase()->GetThemeByName(m_themeName.c_str()) : nullptr;
    const int largest = theme != nullptr ? theme->GetAndCalcLargestID() : 0;
    m_firstIdEdit->SubclassDlgItem(kFirstId, this);
    // The upper limit is never below the proposed ID, which would otherwise fall outside the
    // range: with a largest ID of 40 and a proposal of 55 the range is 1 to 55. Without a theme
    // largest is 0, so the proposal itself is the limit.
    m_firstIdEdit->SetParameters(1, std::max(largest, m_firstId), "%d");
    m_firstIdEdit->SetValue(m_firstId);
    CheckDlgButton(kUpdateReference, Checked(m_updateReference));
    CheckDlgButton(kUpdateBoundary, Checked(m_updateBoundary));
    CheckDlgButton(kDelayGraphicUpdate, Checked(m_delayGraphicUpdate));
    return TRUE;
}

void CCoordUpdateDlg::OnOK() {
    m_updateReference = IsDlgButtonChecked(kUpdateReference) != 0 ? 1 : 0;
    m_updateBoundary = IsDlgButtonChecked(kUpdateBoundary) != 0 ? 1 : 0;
    m_delayGraphicUpdate = IsDlgButtonChecked(kDelayGraphicUpdate) != 0 ? 1 : 0;
    // Delaying the graphics is no work in itself, so it does not count here. On refusal the three
    // flags already hold the boxes' state, but m_firstId keeps its old value until the input is
    // accepted.
    if (m_updateReference == 0 && m_updateBoundary == 0) {
        ErrorMessage("You must select something to do", m_hWnd);
        return;
    }
    m_firstId = m_firstIdEdit->GetValue();
    CMapDialog::OnOK();
}
