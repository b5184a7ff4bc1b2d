/*
 * Asks for one level and writes it back through the caller's pointer. terrainFlyHeightDialog runs
 * the dialog on the caller's variable, OnInitDialog shows the value it holds, and OnOK replaces it
 * only when the field needed no correction.
 */
#include "fly_height_dlg.h"

#include "core/number_edit.h"
#include "database/points/dialog_help.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "view3d_dialog_runners.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

using D = CFlyHeightDlg;

constexpr double kHighest = 10000;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Fly Height",
    {
        {-1, DlgKind::Static, "Surface elevation", "elevation"},
        {D::kElevation, DlgKind::Edit, "", "elevation"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

constexpr DbfToolTip kToolTips[] = {
    {D::kElevation, "The height couldn't be interpolated. Requires manual intervention."},
};

}  // namespace

struct CFlyHeightDlg::Controls {
    CFloatEdit elevation;
};

// Keeps the pointer, not a copy of the level, so the caller's variable must outlive the dialog.
CFlyHeightDlg::CFlyHeightDlg(CWnd* parent, double* level)
    : CDialog(kTemplate, parent), m_level(level), m_controls(std::make_unique<Controls>()) {}

CFlyHeightDlg::~CFlyHeightDlg() = default;

BOOL CFlyHeightDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CFloatEdit& field = m_controls->elevation;
    field.SubclassDlgItem(kElevation, this);
    // The eye, the eye height above the level typed, no lower than the level
    // handed in.
    field.SetParameters(*m_level - terrainFamilies().view3D.eyeHeight, kHighest, "%.3lf");
    // The incoming level is the starting value, so pressing OK at once confirms it.
    field.SetValue(*m_level);
    EnableToolTips(terrainState().toolTips != 0 ? TRUE : FALSE);
    return TRUE;
}

void CFlyHeightDlg::OnOK() {
    CFloatEdit& field = m_controls->elevation;
    // The value is read before the correction is asked about. If the field had to correct the
    // entry, the dialog stays open and the caller's level is untouched.
    const double level = field.GetValue();
    if (field.TakeCorrection())
        return;
    *m_level = level;
    CDialog::OnOK();
}

BOOL CFlyHeightDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Fly_Height_Dialog.htm");
    return TRUE;
}

BOOL CFlyHeightDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return dbfAnswerToolTip(*this, lParam, kToolTips) ? TRUE : CDialog::OnNotify(wParam, lParam, result);
}

// Returns 1 for OK and 0 for any other ending, in which case level still holds what was passed in.
int terrainFlyHeightDialog(double& level) {
    CFlyHeightDlg dialog(terrainState().frame, &level);
    return dialog.DoModal() == IDOK ? 1 : 0;
}
