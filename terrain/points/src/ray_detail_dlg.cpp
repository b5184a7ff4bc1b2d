/*
 * Edits a station name and a suffix that belong to the caller. The dialog holds a pointer to one
 * and a reference to the other, shows them in OnInitDialog and writes through them in OnOK, so
 * Cancel leaves both as they were shown. terrainRayDetailDialog binds them to the graphical
 * family's nextName and the rays state's suffix, which the rays command then uses for its lookup
 * and its name filter.
 */
#include "ray_detail_dlg.h"

#include "database/points/dialog_help.h"
#include "database/points/names_edit.h"
#include "name_suffix_field.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "tache_ray_state.h"
#include "terrain/tache_rays.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

using D = CRayDetailDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Tacheometric Rays",
    {
        {-1, DlgKind::Static, "Tache setup station name", "station"},
        {D::kStation, DlgKind::Edit, "", "station"},
        {-1, DlgKind::Static, "Suffix for reduced observations", "suffix"},
        {D::kSuffix, DlgKind::Edit, "", "suffix"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

}  // namespace

struct CRayDetailDlg::Controls {
    CNamesEdit station;
    CEdit suffix;
};

CRayDetailDlg::CRayDetailDlg(CWnd* parent, char* station, char& suffix)
    : CDialog(kTemplate, parent),
      m_station(station),
      m_suffix(suffix),
      m_controls(std::make_unique<Controls>()) {}

CRayDetailDlg::~CRayDetailDlg() = default;

BOOL CRayDetailDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    c.station.SubclassDlgItem(kStation, this);
    c.station.SetAllowSuffixes(true);
    c.station.SetName(m_station);
    c.suffix.SubclassDlgItem(kSuffix, this);
    terrainShowSuffix(c.suffix, m_suffix);
    dbfSetDialogToolTips(*this, {{kStation, "Name of the point from which the rays should be drawn"},
                                 {kSuffix,
                                  "Single character suffix on the names of the points to which the rays "
                                  "should be drawn"}});
    return TRUE;
}

void CRayDetailDlg::OnOK() {
    Controls& c = *m_controls;
    // m_station carries no length, so the buffer given to the constructor must hold 16 characters
    // and a terminator.
    c.station.GetName(m_station);
    m_suffix = terrainTakeSuffix(c.suffix);
    terrainWriteSuffix(m_suffix);
    CDialog::OnOK();
}

BOOL CRayDetailDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Tacheometric_Rays_Dialogs.htm");
    return TRUE;
}

int terrainRayDetailDialog() {
    TacheRayState& rays = terrainTacheRayState();
    // Read into the state before the dialog binds to it, so after a Cancel the state holds this
    // value and not the one from the last run.
    rays.suffix = terrainReadSuffix();
    CRayDetailDlg dialog(terrainState().frame, terrainFamilies().graphical.nextName, rays.suffix);
    return dialog.DoModal() == IDOK ? 1 : 0;
}
