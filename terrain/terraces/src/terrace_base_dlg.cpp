/*
 * Fills a small form from the shared terrace settings and, on OK, writes its values back to them
 * and to the job defaults. The controls sit in a struct defined only here, so the header names
 * none of them. OnInitDialog has to bind and fill them before OnOK can read them. OnOK gathers
 * every value into locals first, so a refused surface leaves both settings and defaults as they
 * were.
 */
#include "terrace_base_dlg.h"

#include "core/defaults.h"
#include "database/points/surface_combo.h"
#include "terrain_families.h"

namespace {

using D = CTerraceBaseDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Terrace Base Details",
    {
        {-1, DlgKind::Static, "Platform level"},
        {D::kLevel, DlgKind::Edit, ""},
        {-1, DlgKind::Static, "Cut slope  1 :"},
        {D::kCutSlope, DlgKind::Edit, ""},
        {-1, DlgKind::Static, "Fill slope  1 :"},
        {D::kFillSlope, DlgKind::Edit, ""},
        {-1, DlgKind::Static, "Result surface"},
        {D::kSurface, DlgKind::ComboDropList, ""},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

const char* ToolTip(int id, bool /*enabled*/) {
    switch (id) {
        case D::kLevel:
            return "Level for the top of the terrace";
        case D::kSurface:
            return "Surface on which the generated points must be created";
        default:
            return "";
    }
}

}  // namespace

struct CTerraceBaseDlg::Controls {
    CFloatEdit level;
    CFloatEdit cutSlope;
    CFloatEdit fillSlope;
    CSurfaceCombo surface;
};

CTerraceBaseDlg::CTerraceBaseDlg(CWnd* parent)
    : CTerraceSettingsDlg(kTemplate, parent, "Terrain/Dialogs/Terrace_Base_Details_Dialog.htm", ToolTip),
      m_controls(std::make_unique<Controls>()) {}

// Defaulted here and not in the header because unique_ptr can delete Controls only where the
// struct is complete.
CTerraceBaseDlg::~CTerraceBaseDlg() = default;

BOOL CTerraceBaseDlg::OnInitDialog() {
    CTerraceSettingsDlg::OnInitDialog();
    Controls& c = *m_controls;
    const TerraceCommandState& s = Settings();
    InitNumber(c.level, kLevel, -10000, 10000, s.platformLevel);
    InitNumber(c.cutSlope, kCutSlope, 0, 10000, s.cutSlope);
    InitNumber(c.fillSlope, kFillSlope, 0, 10000, s.fillSlope);
    c.surface.SubclassDlgItem(kSurface, this);
    c.surface.SetSurface(s.terraceSurface);
    return TRUE;
}

void CTerraceBaseDlg::OnOK() {
    Controls& c = *m_controls;
    const double level = c.level.GetValue();
    const double cutSlope = c.cutSlope.GetValue();
    const double fillSlope = c.fillSlope.GetValue();
    unsigned short surface = 0;
    // The one check that can stop OK. It comes before the first write, and returning here skips
    // the base class's OnOK, so no half of the form is ever stored.
    if (!TakeSurface(c.surface, surface))
        return;
    TerraceCommandState& s = Settings();
    s.platformLevel = level;
    s.cutSlope = cutSlope;
    s.fillSlope = fillSlope;
    s.terraceSurface = surface;
    coreSetJobDefaultDouble("Banks", "FillSlope", s.fillSlope, 3);
    coreSetJobDefaultDouble("Banks", "CutSlope", s.cutSlope, 3);
    coreSetJobDefaultDouble("Banks", "Level", s.platformLevel, 3);
    coreSetJobDefaultInt("Terrain", "WorkSurf", s.terraceSurface);
    CTerraceSettingsDlg::OnOK();
}
