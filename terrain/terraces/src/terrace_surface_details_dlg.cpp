/*
 * Shows the terrace surface in a combo box that starts from the current setting. OK writes the
 * choice both to the settings and to the job's defaults, then lets the base class finish.
 */
#include "terrace_surface_details_dlg.h"

#include "core/defaults.h"
#include "database/points/surface_combo.h"
#include "terrain_families.h"

namespace {

using D = CSurfaceDetailsDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Surface Details",
    {
        {-1, DlgKind::Static, "Terrace surface"},
        {D::kTerraceSurface, DlgKind::ComboDropList, ""},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

const char* ToolTip(int id, bool /*enabled*/) {
    return id == D::kTerraceSurface ? "Surface on which the terrace points are located" : "";
}

}  // namespace

struct CSurfaceDetailsDlg::Controls {
    CSurfaceCombo terrace;
};

CSurfaceDetailsDlg::CSurfaceDetailsDlg(CWnd* parent)
    : CTerraceSettingsDlg(kTemplate, parent, "Terrain/Dialogs/Surface_Details_Dialog.htm", ToolTip),
      m_controls(std::make_unique<Controls>()) {}

// Defined here because the unique_ptr can delete Controls only where that type is complete.
CSurfaceDetailsDlg::~CSurfaceDetailsDlg() = default;

BOOL CSurfaceDetailsDlg::OnInitDialog() {
    CTerraceSettingsDlg::OnInitDialog();
    m_controls->terrace.SubclassDlgItem(kTerraceSurface, this);
    m_controls->terrace.SetSurface(Settings().terraceSurface);
    return TRUE;
}

void CSurfaceDetailsDlg::OnOK() {
    unsigned short surface = 0;
    // Without a usable surface nothing is written and the base class's OnOK is not reached.
    if (!TakeSurface(m_controls->terrace, surface))
        return;
    Settings().terraceSurface = surface;
    coreSetJobDefaultInt("Terrain", "WorkSurf", surface);
    CTerraceSettingsDlg::OnOK();
}
