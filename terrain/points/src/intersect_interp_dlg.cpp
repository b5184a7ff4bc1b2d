/*
 * Asks which of two lines gives an intersection its height and keeps the answer for a later call.
 * The dialog works through a reference to g_line, which terrainIntersectInterpLine reads once the
 * dialog is gone.
 */
#include "intersect_interp_dlg.h"

#include "database/points/dialog_help.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/ui_defs.h"
#include "terrain/coordinate_calcs.h"
#include "terrain_state.h"

namespace {

using D = CIntersectInterpDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Height Interpolation",
    {
        {D::kFirstLine, DlgKind::RadioButton, "Interpolate from first line", "line"},
        {D::kSecondLine, DlgKind::RadioButton, "Interpolate from second line", "line"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

int g_line = 0;

}  // namespace

CIntersectInterpDlg::CIntersectInterpDlg(CWnd* parent, int& line)
    : CDialog(kTemplate, parent), m_line(line) {}

BOOL CIntersectInterpDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Any value other than 0 shows the second line as chosen.
    CheckRadioButton(kFirstLine, kSecondLine, m_line == 0 ? kFirstLine : kSecondLine);
    dbfSetDialogToolTips(
        *this, {{kFirstLine, "Intersection point will have elevation interpolated along first line"},
                {kSecondLine, "Intersection point will have elevation interpolated along second line"}});
    return TRUE;
}

void CIntersectInterpDlg::OnOK() {
    // Testing one button is enough: whatever is not the second line counts as the first.
    m_line = IsDlgButtonChecked(kSecondLine) == BST_CHECKED ? 1 : 0;
    CDialog::OnOK();
}

BOOL CIntersectInterpDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Height_Interpolation_Dialog.htm");
    return TRUE;
}

int terrainIntersectInterpLine() {
    return g_line;
}

int terrainIntersectInterpDialog() {
    // Each run starts from the first line, and a cancelled dialog leaves 0 behind.
    g_line = 0;
    CIntersectInterpDlg dialog(terrainState().frame, g_line);
    return dialog.DoModal() == IDOK ? 1 : 0;
}
