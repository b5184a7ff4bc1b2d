/*
 * Asks for the direction, distance and name of a polar calculation. The answers are kept in the
 * shared graphical family: OnInitDialog fills the fields from the first entries of its directions
 * and distances, and OnOK writes them back there. An accepted direction and distance are therefore
 * offered again next time, and the dialog function need only return 1 for OK and 0 otherwise.
 */
#include "polar_detail_dlg.h"

#include <string>

#include "coordinate_calc_dialog.h"
#include "core/number_edit.h"
#include "database/points/dialog_help.h"
#include "database/points/names_edit.h"
#include "database/points/survey_coord.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "terrain/coordinate_calcs.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

using D = CPolarDetailDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Polar from",
    {
        {-1, DlgKind::Static, "Direction", "direction"},
        {D::kDirection, DlgKind::Edit, "", "direction"},
        {-1, DlgKind::Static, "Distance", "distance"},
        {D::kDistance, DlgKind::Edit, "", "distance"},
        {-1, DlgKind::Static, "Name of calculated point", "name"},
        {D::kName, DlgKind::Edit, "", "name"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

}  // namespace

struct CPolarDetailDlg::Controls {
    CFloatEdit direction;
    CFloatEdit distance;
    CNamesEdit name;
};

// base is held by reference and must outlive the dialog.
CPolarDetailDlg::CPolarDetailDlg(CWnd* parent, const SURVCOORD& base)
    : CDialog(kTemplate, parent), m_base(base), m_controls(std::make_unique<Controls>()) {}

// Defaulted here because unique_ptr can destroy Controls only where it is a complete type.
CPolarDetailDlg::~CPolarDetailDlg() = default;

BOOL CPolarDetailDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(std::string("Polar from ") + m_base.name);
    Controls& c = *m_controls;
    const GraphicalFamily& family = terrainFamilies().graphical;
    terrainCalcShowDirection(*this, c.direction, kDirection, 0, family.directions[0]);
    c.distance.SubclassDlgItem(kDistance, this);
    // The range is 0.001 to 100000; a typed 0 is put back as 0.001 when OK is pressed.
    c.distance.SetParameters(0.001, 100000, "%.3lf");
    c.distance.SetValue(family.distances[0]);
    terrainCalcProposeName(*this, c.name, kName);
    dbfSetDialogToolTips(*this, {{kDirection, "Bearing from the indicated point to the new point"},
                                 {kDistance, "Distance from the indicated point to the new point"},
                                 {kName, "Name to be assigned to the new point"}});
    return TRUE;
}

void CPolarDetailDlg::OnOK() {
    Controls& c = *m_controls;
    // Returning without CDialog::OnOK keeps the dialog open to show the corrected fields, with the
    // family not yet written.
    if (terrainCalcFieldsCorrected({&c.direction, &c.distance}))
        return;
    GraphicalFamily& family = terrainFamilies().graphical;
    family.directions[0] = terrainCalcReadDirection(c.direction);
    family.distances[0] = c.distance.GetValue();
    terrainCalcTakeName(c.name);
    CDialog::OnOK();
}

BOOL CPolarDetailDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Polar_Details_Dialog.htm");
    return TRUE;
}

int terrainPolarDetailDialog(SURVCOORD* base) {
    CPolarDetailDlg dialog(terrainState().frame, *base);
    return dialog.DoModal() == IDOK ? 1 : 0;
}
