/*
 * Lays out the check options from a static template and turns the ticked boxes into plain 0 or 1
 * flags for the caller. The theme's type given to the constructor decides at start-up which boxes
 * are enabled. On OK the flags are filled from the controls, and the caller reads them once the
 * dialog has closed.
 */
#include "theme_check_dlg.h"

#include "map/themes/theme.h"

namespace {

using C = CConsistencyCheckDlg;

// The control IDs tie this layout to the tips below and to the handlers, so a new box needs its ID
// in all of them. "Delete records" is indented 12 units (26 against 14) because it qualifies the
// attribute orphan box above it.
const DlgTemplate kTemplate{
    C::IDD,
    "Consistency Check",
    {
        {-1, DlgKind::GroupBox, "Check Options", nullptr, 7, 7, 176, 86},
        {C::kReference, DlgKind::CheckBox, "Reference point in object polygon", nullptr, 14, 20, 160, 10},
        {C::kAttributeOrphans, DlgKind::CheckBox, "Orphaned Attribute records", nullptr, 14, 34, 160, 10},
        {C::kDeleteOrphans, DlgKind::CheckBox, "Delete records", nullptr, 26, 48, 148, 10},
        {C::kCoordinateOrphans, DlgKind::CheckBox, "Orphaned Coordinate records", nullptr, 14, 62, 160, 10},
        {C::kClosure, DlgKind::CheckBox, "Coordinate record closure", nullptr, 14, 76, 160, 10},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 41, 100, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 99, 100, 50, 14},
    },
    190,
    121,
};

const MapToolTip kTips[] = {
    {C::kReference,
     "Check this option to verify that the reference point is contained in the object polygon"},
    {C::kAttributeOrphans,
     "Check this option to locate attribute records with no associated coordinate records"},
    {C::kDeleteOrphans,
     "Check this option to delete orphan attribute records without asking for confirmation"},
    {C::kCoordinateOrphans,
     "Check this option to locate coordinate records with no associated attribute records"},
    {C::kClosure, "Check this option to verify that object polygons are properly closed"},
};

}  // namespace

CConsistencyCheckDlg::CConsistencyCheckDlg(int themeKind, CWnd* parent)
    : CMapDialog(kTemplate, parent, "Consistency_Check_Dialog.htm", kTips), m_themeKind(themeKind) {}

BOOL CConsistencyCheckDlg::OnInitDialog() {
    CMapDialog::OnInitDialog();
    const BOOL region = m_themeKind == kRegionTheme ? TRUE : FALSE;
    // OnOK reads these two boxes even when they are greyed; disabling only keeps the user from
    // ticking them.
    GetDlgItem(kReference)->EnableWindow(region);
    GetDlgItem(kClosure)->EnableWindow(region);
    return TRUE;
}

// The flags are copied while the controls can still be read, before the base class closes the
// dialog. Cancel does not come through here, so the flags then keep their initial zeros.
void CConsistencyCheckDlg::OnOK() {
    const auto checked = [this](int id) { return IsDlgButtonChecked(id) == BST_CHECKED ? 1 : 0; };
    m_referenceCheck = checked(kReference);
    m_attributeOrphanCheck = checked(kAttributeOrphans);
    m_deleteOrphanRecords = checked(kDeleteOrphans);
    m_coordinateOrphanCheck = checked(kCoordinateOrphans);
    m_closureCheck = checked(kClosure);
    CMapDialog::OnOK();
}
