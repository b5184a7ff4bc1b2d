/*
 * Asks for the site's centre and diameter and, if wanted, for constants to add to the coordinates
 * or multiply them by. terrainDatabaseDialog fills the dialog from its caller's three values and
 * writes them back only on OK. The constants take another path: OnOK stores them in one static
 * object, which terrainRescaleConstants hands out after the dialog is gone. The Apply Constants
 * box decides whether the constants' controls can be used and whether OnOK keeps what they hold.
 */
#include "terrain/database_dlg.h"

#include <cmath>

#include "core/messages.h"
#include "core/number_edit.h"
#include "database/points/database_utilities.h"
#include "database/points/dialog_help.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "terrain_state.h"

namespace {

using D = CDatabaseDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Database Dimensions",
    {
        {-1, DlgKind::GroupBox, "Coordinates of approximate site centre", "centre"},
        {D::kLabelY, DlgKind::Static, "Y", "centre"},
        {D::kCentreY, DlgKind::Edit, "", "centre"},
        {D::kLabelX, DlgKind::Static, "X", "centre"},
        {D::kCentreX, DlgKind::Edit, "", "centre"},
        {-1, DlgKind::Static, "Site diameter", "diameter"},
        {D::kDiameter, DlgKind::Edit, "", "diameter"},
        {D::kApply, DlgKind::CheckBox, "Apply Constants", "apply"},
        {D::kConstantsGroup, DlgKind::GroupBox, "Constants", "constants"},
        {D::kLabelConstantY, DlgKind::Static, "Y", "constants"},
        {D::kConstantY, DlgKind::Edit, "", "constants"},
        {D::kLabelConstantX, DlgKind::Static, "X", "constants"},
        {D::kConstantX, DlgKind::Edit, "", "constants"},
        {D::kLabelConstantZ, DlgKind::Static, "Height", "constants"},
        {D::kConstantZ, DlgKind::Edit, "", "constants"},
        {D::kAdd, DlgKind::RadioButton, "Add", "mode"},
        {D::kMultiply, DlgKind::RadioButton, "Multiply", "mode"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

constexpr const char* kOnlyWhenApplying = "Enabled only for 'Apply Constants'";

// A control that follows the Apply Constants box. A null tip, as on the group box and the labels,
// means it is enabled and disabled but given no tip.
struct ConstantControl {
    int id;
    const char* tip;
};
constexpr ConstantControl kConstantControls[] = {
    {D::kConstantsGroup, nullptr},
    {D::kLabelConstantY, nullptr},
    {D::kLabelConstantX, nullptr},
    {D::kLabelConstantZ, nullptr},
    {D::kConstantY, "Constants to be applied to the coordinates"},
    {D::kConstantX, "Constants to be applied to the coordinates"},
    {D::kConstantZ, "Constants to be applied to the coordinates"},
    {D::kAdd, "Constants will be added to the site coordinates"},
    {D::kMultiply, "Constants will be multiplied to the site coordinates"},
};

// The single set of constants, shared by the dialog and terrainRescaleConstants and kept from one
// showing to the next.
TerrainRescaleConstants& rescaleConstants() {
    static TerrainRescaleConstants constants;
    return constants;
}

}  // namespace

struct CDatabaseDlg::Controls {
    CFloatEdit centreY;
    CFloatEdit centreX;
    CFloatEdit diameter;
    CFloatEdit constantY;
    CFloatEdit constantX;
    CFloatEdit constantZ;
};

CDatabaseDlg::CDatabaseDlg(CWnd* parent, double centreY, double centreX, double diameter,
                           bool constantsAllowed)
    : CDialog(kTemplate, parent),
      m_centreY(centreY),
      m_centreX(centreX),
      m_diameter(diameter),
      m_constantsAllowed(constantsAllowed),
      m_controls(std::make_unique<Controls>()) {}

// Defined here because destroying m_controls needs the full Controls type, which only this file
// has.
CDatabaseDlg::~CDatabaseDlg() = default;

// Gives the constructor's values until OnOK has read the edits.
void CDatabaseDlg::GetSite(double& centreY, double& centreX, double& diameter) const {
    centreY = m_centreY;
    centreX = m_centreX;
    diameter = m_diameter;
}

BOOL CDatabaseDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    // Each edit is attached to its window first, then given its range, then its value.
    c.centreY.SubclassDlgItem(kCentreY, this);
    c.centreX.SubclassDlgItem(kCentreX, this);
    c.diameter.SubclassDlgItem(kDiameter, this);
    c.constantY.SubclassDlgItem(kConstantY, this);
    c.constantX.SubclassDlgItem(kConstantX, this);
    c.constantZ.SubclassDlgItem(kConstantZ, this);
    c.centreY.SetParameters(-10000000, 10000000, "%.3lf");
    c.centreX.SetParameters(-100000000, 100000000, "%.3lf");
    // The lower limit of 1 keeps the diameter from being zero or negative.
    c.diameter.SetParameters(1, 1000000, "%.3lf");
    c.constantY.SetParameters(-10000000, 10000000, "%.3lf");
    c.constantX.SetParameters(-100000000, 100000000, "%.3lf");
    c.constantZ.SetParameters(-10000, 10000, "%.3lf");
    c.centreY.SetValue(m_centreY);
    c.centreX.SetValue(m_centreX);
    c.diameter.SetValue(m_diameter);
    // The constants start at 0 on each showing; those accepted earlier are not brought back. With
    // Add as the starting mode, zeros change nothing.
    for (CFloatEdit* constant : {&c.constantY, &c.constantX, &c.constantZ})
        constant->SetValue(0);
    // The axis labels are the database's own names.
    for (const int id : {kLabelY, kLabelConstantY})
        SetDlgItemText(id, dbfAxisName(0));
    for (const int id : {kLabelX, kLabelConstantX})
        SetDlgItemText(id, dbfAxisName(1));
    SetDlgItemText(kLabelConstantZ, dbfAxisName(2));
    CheckDlgButton(kAdd, BST_CHECKED);
    // Where constants are not allowed the box cannot be ticked, so the controls that depend on it
    // stay disabled.
    GetDlgItem(kApply)->EnableWindow(m_constantsAllowed);
    dbfSetDialogToolTips(*this, {{kCentreY, "Coordinates you wish to use for the site centre"},
                                 {kCentreX, "Coordinates you wish to use for the site centre"},
                                 {kDiameter, "Diameter that encompasses all the main points on the site"},
                                 {kApply, "Apply constants to all point coordinates during the rescale"}});
    // Matches the box, which starts unticked, and gives the constants' controls the tip that says
    // why they are disabled.
    EnableConstants(false);
    return TRUE;
}

void CDatabaseDlg::EnableConstants(bool on) {
    for (const ConstantControl& control : kConstantControls) {
        CWnd* window = GetDlgItem(control.id);
        window->EnableWindow(on);
        // The tip changes with the state, so a disabled field tells the user what would enable it.
        if (control.tip != nullptr)
            dbfSetDialogToolTips(*this, {{control.id, on ? control.tip : kOnlyWhenApplying}});
    }
}

BOOL CDatabaseDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kApply) {
        // The box's present state is read, not flipped from a remembered one, so the controls
        // cannot get out of step with it.
        EnableConstants(IsDlgButtonChecked(kApply) == BST_CHECKED);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

// The site values are stored before the constants are checked. If the constants are refused the
// dialog stays open and the next OK reads everything again; a Cancel then leaves the caller's
// values alone, because terrainDatabaseDialog copies them only after IDOK.
void CDatabaseDlg::OnOK() {
    Controls& c = *m_controls;
    // Reading a number edit puts its value back into the range, as validating does.
    m_centreY = c.centreY.GetValue();
    m_centreX = c.centreX.GetValue();
    m_diameter = c.diameter.GetValue();
    TerrainRescaleConstants& constants = rescaleConstants();
    if (!m_constantsAllowed || IsDlgButtonChecked(kApply) != BST_CHECKED) {
        // Only the flag is cleared; the other fields keep their earlier values, so a reader must
        // look at apply first.
        constants.apply = false;
        CDialog::OnOK();
        return;
    }
    // Built apart from the stored set, so a refused choice leaves the last accepted one as it was.
    // The values follow the order of the struct's fields: apply, add, y, x, z.
    TerrainRescaleConstants chosen{true, IsDlgButtonChecked(kAdd) == BST_CHECKED, c.constantY.GetValue(),
                                   c.constantX.GetValue(), c.constantZ.GetValue()};
    const auto zero = [](double v) { return std::fabs(v) <= 1e-12; };
    // Multiplying needs all three constants to be non-zero: 2, 2 and a height left at 0 is
    // refused, since every height would become 0. An axis that is to stay as it is needs 1.
    if (!chosen.add && (zero(chosen.y) || zero(chosen.x) || zero(chosen.z))) {
        ErrorMessage("Multiplying with constants of 0 will destroy data\nPlease respecify", m_hWnd);
        // Returns without calling CDialog::OnOK, which keeps the dialog open for another try.
        return;
    }
    constants = chosen;
    CDialog::OnOK();
}

BOOL CDatabaseDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Database_Dimensions_Dialog.htm");
    return TRUE;
}

// The three pointers are read before the dialog opens, so none may be null. Returns 1 on OK; on 0
// the values and the stored constants are unchanged.
int terrainDatabaseDialog(double* centreY, double* centreX, double* diameter, int constantsAllowed) {
    CDatabaseDlg dialog(terrainState().frame, *centreY, *centreX, *diameter, constantsAllowed != 0);
    if (dialog.DoModal() != IDOK)
        return 0;
    dialog.GetSite(*centreY, *centreX, *diameter);
    return 1;
}

// Refers to the stored set itself, so a caller that keeps the reference sees the change made by a
// later OK.
const TerrainRescaleConstants& terrainRescaleConstants() {
    return rescaleConstants();
}
