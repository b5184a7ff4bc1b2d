/*
 * Asks for the offsets of two lines and the name of the point to be calculated. The offsets live
 * in the shared graphical family: the dialog opens with the values found there and OK writes the
 * new ones back, which is how they outlast the dialog. The name is proposed and taken by the
 * helpers of the coordinate calculations.
 */
#include "parallel_detail_dlg.h"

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

using D = CParallelDetailDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Parallel Intersection",
    {
        {D::kLabels[0], DlgKind::Static, "Offset from line", "first"},
        {D::kOffsets[0], DlgKind::Edit, "", "first"},
        {D::kLabels[1], DlgKind::Static, "Offset from line", "second"},
        {D::kOffsets[1], DlgKind::Edit, "", "second"},
        {-1, DlgKind::Static, "Calculated point name", "name"},
        {D::kName, DlgKind::Edit, "", "name"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

}  // namespace

struct CParallelDetailDlg::Controls {
    CFloatEdit offsets[2];
    CNamesEdit name;
};

CParallelDetailDlg::CParallelDetailDlg(CWnd* parent)
    : CDialog(kTemplate, parent), m_controls(std::make_unique<Controls>()) {}

// Defined where Controls is complete, as its unique_ptr needs for deletion.
CParallelDetailDlg::~CParallelDetailDlg() = default;

BOOL CParallelDetailDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    SURVCOORD points[3] = {};
    // Three picks make two lines that share the middle point: the first runs from pick 1 to pick
    // 2, the second from pick 2 to pick 3.
    for (int i = 0; i < 3; ++i)
        terrainCalcPicked(i + 1, points[i]);
    const GraphicalFamily& family = terrainFamilies().graphical;
    for (int i = 0; i < 2; ++i) {
        SetDlgItemText(
            kLabels[i],
            (std::string("Offset from line ") + points[i].name + " to " + points[i + 1].name).c_str());
        // The control is attached first, since the range and value set next are meant for its
        // window.
        c.offsets[i].SubclassDlgItem(kOffsets[i], this);
        c.offsets[i].SetParameters(-100000, 100000, "%.3lf");
        c.offsets[i].SetValue(family.distances[i]);
    }
    terrainCalcProposeName(*this, c.name, kName);
    dbfSetDialogToolTips(*this, {{kOffsets[0], "Offset from the first line"},
                                 {kOffsets[1], "Offset from the second line"},
                                 {kName, "Name to be assigned to the new point"}});
    return TRUE;
}

void CParallelDetailDlg::OnOK() {
    Controls& c = *m_controls;
    // Both offsets are checked before either is stored, so a corrected field keeps the dialog open
    // and the family unchanged.
    if (terrainCalcFieldsCorrected({&c.offsets[0], &c.offsets[1]}))
        return;
    GraphicalFamily& family = terrainFamilies().graphical;
    for (int i = 0; i < 2; ++i)
        family.distances[i] = c.offsets[i].GetValue();
    terrainCalcTakeName(c.name);
    CDialog::OnOK();
}

BOOL CParallelDetailDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Parallel_Intersection_Dialog.htm");
    return TRUE;
}

// Returns only whether OK closed the dialog; the offsets are to be read from the family, which
// Cancel leaves as it was.
int terrainParallelDetailDialog() {
    CParallelDetailDlg dialog(terrainState().frame);
    return dialog.DoModal() == IDOK ? 1 : 0;
}
