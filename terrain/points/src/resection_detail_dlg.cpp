/*
 * Asks for the three directions and the new point's name in a resection. The three points must
 * have been picked already, since OnInitDialog names each one in its label. Directions pass
 * through the shared graphical family, read on opening and written on OK. Its first entry is also
 * the polar dialog's direction, so accepting either dialog changes what the other offers.
 */
#include "resection_detail_dlg.h"

#include <string>

#include "coordinate_calc_dialog.h"
#include "coordinate_calc_new_point.h"
#include "core/number_edit.h"
#include "database/points/dialog_help.h"
#include "database/points/names_edit.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "terrain/coordinate_calcs.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

using D = CResectionDetailDlg;

// The three direction labels have ids of their own, unlike the name's label with -1, because
// OnInitDialog replaces their text.
const DlgTemplate kTemplate{
    D::kResourceId,
    "Resection Calculation",
    {
        {D::kLabels[0], DlgKind::Static, "Direction from", "first"},
        {D::kDirections[0], DlgKind::Edit, "", "first"},
        {D::kLabels[1], DlgKind::Static, "Direction from", "second"},
        {D::kDirections[1], DlgKind::Edit, "", "second"},
        {D::kLabels[2], DlgKind::Static, "Direction from", "third"},
        {D::kDirections[2], DlgKind::Edit, "", "third"},
        {-1, DlgKind::Static, "Calculated point name", "name"},
        {D::kName, DlgKind::Edit, "", "name"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

constexpr const char* kDirectionTip = "Bearing from the specified point to the new point";

}  // namespace

struct CResectionDetailDlg::Controls {
    CFloatEdit directions[3];
    CNamesEdit name;
};

CResectionDetailDlg::CResectionDetailDlg(CWnd* parent)
    : CDialog(kTemplate, parent), m_controls(std::make_unique<Controls>()) {}

// Defaulted here because Controls is a complete type only from its definition above.
CResectionDetailDlg::~CResectionDetailDlg() = default;

BOOL CResectionDetailDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    const GraphicalFamily& family = terrainFamilies().graphical;
    for (int i = 0; i < 3; ++i) {
        SURVCOORD point{};
        // terrainCalcPicked counts the picks from 1, so row 0 shows pick 1.
        terrainCalcPicked(i + 1, point);
        SetDlgItemText(kLabels[i], (std::string("Direction from ") + point.name).c_str());
        // The stored direction can be more than a full turn: 10 taken after 350 is kept as 370
        // degrees.
        terrainCalcShowDirection(*this, c.directions[i], kDirections[i], -360, family.directions[i]);
    }
    terrainCalcProposeName(*this, c.name, kName);
    dbfSetDialogToolTips(*this, {{kDirections[0], kDirectionTip},
                                 {kDirections[1], kDirectionTip},
                                 {kDirections[2], kDirectionTip},
                                 {kName, "Name to be assigned to the new point"}});
    return TRUE;
}

void CResectionDetailDlg::OnOK() {
    Controls& c = *m_controls;
    // All three fields are checked before the first is read, so a corrected one leaves the
    // family's previous three directions whole.
    if (terrainCalcFieldsCorrected({&c.directions[0], &c.directions[1], &c.directions[2]}))
        return;
    GraphicalFamily& family = terrainFamilies().graphical;
    for (int i = 0; i < 3; ++i)
        family.directions[i] = terrainCalcReadDirection(c.directions[i]);
    terrainCalcTakeName(c.name);
    CDialog::OnOK();
}

BOOL CResectionDetailDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Resection_Calculation_Dialog.htm");
    return TRUE;
}

int terrainResectionDetailDialog() {
    CResectionDetailDlg dialog(terrainState().frame);
    return dialog.DoModal() == IDOK ? 1 : 0;
}
