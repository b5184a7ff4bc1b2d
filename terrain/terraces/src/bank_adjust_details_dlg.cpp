/*
 * Moves two options and a constant between the dialog's controls and the shared
 * TerraceCommandState reached through Settings(). OnInitDialog fills the controls from that state,
 * OnCommand lets the elevation box follow its check box, and OnOK copies the choices back before
 * it hands over to the base class. No job default is read or written here, so the state is where
 * the choices live between two openings.
 */
#include "bank_adjust_details_dlg.h"

#include "platform/ui/ui_defs.h"
#include "terrain_families.h"

namespace {

using D = CAdjustDetailsDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Bank Creation Details",
    {
        {D::kAddElevation, DlgKind::CheckBox, "Add elevation constant to terrace"},
        {D::kElevation, DlgKind::Edit, ""},
        {D::kAddSerial, DlgKind::CheckBox, "Add serial number to toe points"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

const char* ToolTip(int id, bool /*enabled*/) {
    switch (id) {
        case D::kAddElevation:
            return "Raise or lower terrace prior to calculating the banks";
        case D::kElevation:
            return "Constant to be added to elevations of the terrace points before calculating the banks";
        case D::kAddSerial:
            return "Have a serial number added to the names of the generated bank points in addition to the "
                   "specified "
                   "suffix";
        default:
            return "";
    }
}

}  // namespace

struct CAdjustDetailsDlg::Controls {
    CFloatEdit elevation;
};

CAdjustDetailsDlg::CAdjustDetailsDlg(CWnd* parent)
    : CTerraceSettingsDlg(kTemplate, parent, "Terrain/Dialogs/Bank_Creation_Details_Dialog.htm", ToolTip),
      m_controls(std::make_unique<Controls>()) {}

CAdjustDetailsDlg::~CAdjustDetailsDlg() = default;

BOOL CAdjustDetailsDlg::OnInitDialog() {
    CTerraceSettingsDlg::OnInitDialog();
    const TerraceCommandState& s = Settings();
    // The last constant is loaded even when the option is off, so ticking the box brings it back
    // ready to edit.
    InitNumber(m_controls->elevation, kElevation, -10000, 10000, s.elevationConstant);
    Check(kAddElevation, s.addElevation != 0);
    Check(kAddSerial, s.addSerial != 0);
    Enable(kElevation, s.addElevation != 0);
    return TRUE;
}

BOOL CAdjustDetailsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kAddElevation && HIWORD(wParam) == BN_CLICKED) {
        Enable(kElevation, Checked(kAddElevation));
        return TRUE;
    }
    return CTerraceSettingsDlg::OnCommand(wParam, lParam);
}

void CAdjustDetailsDlg::OnOK() {
    TerraceCommandState& s = Settings();
    s.addSerial = Checked(kAddSerial) ? 1 : 0;
    // With 2.5 in the state and the box unticked, addElevation becomes 0 and 2.5 stays, whatever
    // was typed, to be offered again at the next opening.
    s.addElevation = Checked(kAddElevation) ? 1 : 0;
    // Without the constant the terrace keeps the one it had.
    if (s.addElevation != 0)
        s.elevationConstant = m_controls->elevation.GetValue();
    CTerraceSettingsDlg::OnOK();
}
