/*
 * Asks for an interpolation surface and a search distance in a modal dialog.
 * terrainAutoInterpDialog copies the caller's values in, OnInitDialog puts them into the controls,
 * and OnOK reads the controls back into the members. The caller's variables are written only after
 * IDOK, so cancelling leaves both as they were.
 */
#include "terrain/auto_interp_dlg.h"

#include "core/number_edit.h"
#include "database/points/dialog_help.h"
#include "database/points/surface_combo.h"
#include "database/points/surfaces.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "terrain_state.h"

namespace {

using D = CAutoInterpDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Auto-Interpolation Settings",
    {
        {-1, DlgKind::Static, "Interpolation surface", "surface"},
        {D::kSurface, DlgKind::ComboDropList, "", "surface"},
        {-1, DlgKind::Static, "Search distance", "distance"},
        {D::kDistance, DlgKind::Edit, "", "distance"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

}  // namespace

struct CAutoInterpDlg::Controls {
    CSurfaceCombo surface;
    CFloatEdit distance;
};

CAutoInterpDlg::CAutoInterpDlg(CWnd* parent, unsigned short surface, double distance)
    : CDialog(kTemplate, parent),
      m_surface(surface),
      m_distance(distance),
      m_controls(std::make_unique<Controls>()) {}

// Defaulted here, where Controls is complete, because unique_ptr cannot delete an incomplete type.
CAutoInterpDlg::~CAutoInterpDlg() = default;

BOOL CAutoInterpDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    // The control objects have no window until they are attached, so this comes before values are
    // set.
    c.surface.SubclassDlgItem(kSurface, this);
    c.distance.SubclassDlgItem(kDistance, this);
    c.surface.SetSurface(m_surface);
    // This is the range to which GetValue in OnOK holds a typed distance.
    c.distance.SetParameters(kLeastDistance, kMostDistance, "%.3lf");
    c.distance.SetValue(m_distance);
    dbfSetDialogToolTips(
        *this, {{kSurface, "Surface from which the interpolation should be calculated"},
                {kDistance, "Radius in which lines and points will contribute to the calculation"}});
    return TRUE;
}

void CAutoInterpDlg::OnOK() {
    Controls& c = *m_controls;
    const unsigned short surface = c.surface.GetSurface();
    // Returning without the base OnOK keeps the dialog open, with the focus on the surface list
    // and both members still unchanged.
    if (dbfValidSurface(surface) == 0) {
        GotoDlgCtrl(&c.surface);
        return;
    }
    m_surface = surface;
    // Reading the edit puts its value back into the range, as leaving it does.
    m_distance = c.distance.GetValue();
    CDialog::OnOK();
}

BOOL CAutoInterpDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Auto-Interpolation_Settings_Dialog.htm");
    return TRUE;
}

int terrainAutoInterpDialog(unsigned short* surface, double* distance) {
    CAutoInterpDlg dialog(terrainState().frame, *surface, *distance);
    if (dialog.DoModal() != IDOK)
        return 0;
    *surface = dialog.GetSurface();
    *distance = dialog.GetDistance();
    return 1;
}
