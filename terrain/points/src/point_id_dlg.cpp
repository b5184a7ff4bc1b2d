/*
 * Lets the user choose two pens in a modal dialog and keeps the choice in the shared pen settings.
 * terrainPointIDDialog resets those settings and hands them to the dialog by reference;
 * OnInitDialog copies them into the colour buttons and OnOK copies them back. Between the two,
 * changes live in the buttons alone.
 */
#include "point_id_dlg.h"

#include "cad/window/colour_button.h"
#include "database/points/dialog_help.h"
#include "platform/ui/control_looks.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "point_identify_state.h"
#include "terrain_state.h"

namespace {

using D = CPointIDDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Point ID Settings",
    {
        {-1, DlgKind::Static, "Pen for lines", "lines"},
        {D::kLinePen, DlgKind::PushButton, "", "lines", 0, 0, 0, 0, BS_OWNERDRAW},
        {-1, DlgKind::Static, "Pen for shadow lines", "shadows"},
        {D::kShadowPen, DlgKind::PushButton, "", "shadows", 0, 0, 0, 0, BS_OWNERDRAW},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

}  // namespace

struct CPointIDDlg::Controls {
    CColourButton lines;
    CColourButton shadows;
};

CPointIDDlg::CPointIDDlg(CWnd* parent, PointIdPens& pens)
    : CDialog(kTemplate, parent), m_pens(pens), m_controls(std::make_unique<Controls>()) {}

// Defined here, where Controls is complete, because unique_ptr cannot delete a type that is only
// declared, as it is in the header.
CPointIDDlg::~CPointIDDlg() = default;

BOOL CPointIDDlg::OnInitDialog() {
    // The base call comes first, so that the dialog is set up before its buttons are attached by
    // their ids.
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    c.lines.SubclassDlgItem(kLinePen, this);
    c.lines.SetPen(m_pens.lines);
    c.shadows.SubclassDlgItem(kShadowPen, this);
    c.shadows.SetPen(m_pens.shadows);
    EnableToolTips(terrainState().toolTips != 0 ? TRUE : FALSE);
    return TRUE;
}

void CPointIDDlg::OnOK() {
    // Both pens are read before the base class ends the dialog, while the buttons are still there.
    m_pens.lines = m_controls->lines.GetPen();
    m_pens.shadows = m_controls->shadows.GetPen();
    CDialog::OnOK();
}

BOOL CPointIDDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Point_ID_Settings_Dialog.htm");
    return TRUE;
}

int terrainPointIDDialog() {
    // The assignment yields the shared object itself, so pens refers to it and not to a copy. The
    // reset happens before the dialog opens: after pens 5 and 6, a Cancel leaves 1 and 2.
    PointIdPens& pens = terrainPointIdPens() = {};
    CPointIDDlg dialog(terrainState().frame, pens);
    return dialog.DoModal() == IDOK ? 1 : 0;
}
