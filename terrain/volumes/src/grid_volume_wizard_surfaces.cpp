// The wizard's second page: the surface to grid, or the ground and design
// pair; leaving it finds the grid's extents and lays the sheets out.

#include "core/defaults.h"
#include "database/points/surfaces.h"
#include "grid_volume_wizard.h"
#include "terrain_families.h"

namespace {

using D = CDTMVolPage1Dlg;

// Lets the user choose one surface or a ground and design pair, according to the single-surface
// flag the kind page has set. On leaving, the choices are checked, then kept in the family state
// and the job defaults, and terrainGridInitialise fills the header and sheet table for the pages
// that follow.
const DlgTemplate kTemplate{
    10049,
    "DTM Grid Volumes: Surface Details",
    {
        {D::kLabel1, DlgKind::Static, "Surface 1", nullptr, 7, 22, 80, 8},
        {D::kSurface1, DlgKind::ComboDropList, "", nullptr, 90, 20, 140, 14},
        {D::kLabel2, DlgKind::Static, "Surface 2", nullptr, 7, 46, 80, 8},
        {D::kSurface2, DlgKind::ComboDropList, "", nullptr, 90, 44, 140, 14},
    },
    238,
    121,
};

}  // namespace

CDTMVolPage1Dlg::CDTMVolPage1Dlg()
    : CGridWizardPage(kTemplate, "DTM_Grid_Volumes_-_Surface_Details_Dialog.htm") {}

BOOL CDTMVolPage1Dlg::OnInitDialog() {
    CGridWizardPage::OnInitDialog();
    m_surface1.SubclassDlgItem(kSurface1, this);
    m_surface2.SubclassDlgItem(kSurface2, this);
    return TRUE;
}

BOOL CDTMVolPage1Dlg::OnSetActive() {
    ShowButtons(PSWIZB_NEXT);
    const GridVolumeFamily& f = terrainFamilies().gridVolume;
    m_surface1.SetSurface(f.groundSurface);
    // The second label and combo are hidden for a single surface, and the combo is then neither
    // filled nor read.
    const int shown = f.singleSurface ? SW_HIDE : SW_SHOW;
    GetDlgItem(kLabel2)->ShowWindow(shown);
    m_surface2.ShowWindow(shown);
    if (f.singleSurface) {
        SetDlgItemText(kLabel1, "Surface to grid");
        SetTips({{kSurface1, "Surface from which you want a grid generated"}});
        return TRUE;
    }
    m_surface2.SetSurface(f.designSurface);
    SetDlgItemText(kLabel1, "Ground surface");
    SetDlgItemText(kLabel2, "Design surface");
    SetTips({{kSurface1, "Surface which forms the base surface of a ground / design pair"},
             {kSurface2, "Surface which forms the design or platform surface of a ground / design pair"}});
    return TRUE;
}

// Nothing is stored until every surface in use has passed dbfValidSurface; a failing one gets the
// focus and the page stays.
BOOL CDTMVolPage1Dlg::OnKillActive() {
    GridVolumeFamily& f = terrainFamilies().gridVolume;
    const unsigned short ground = m_surface1.GetSurface();
    if (!dbfValidSurface(ground)) {
        GotoDlgCtrl(&m_surface1);
        return FALSE;
    }
    // A single surface carries the stored design number along unchecked, so the earlier choice
    // survives for the next pair.
    const unsigned short design = f.singleSurface ? f.designSurface : m_surface2.GetSurface();
    if (!f.singleSurface && !dbfValidSurface(design)) {
        GotoDlgCtrl(&m_surface2);
        return FALSE;
    }
    f.groundSurface = ground;
    coreSetJobDefaultInt("Terrain", "BaseSurf", ground);
    if (!f.singleSurface) {
        f.designSurface = design;
        coreSetJobDefaultInt("Terrain", "WorkSurf", design);
    }
    // With ground 1 and design 2 this is 2 for a pair and 1 for a single surface.
    f.currentSurface = f.singleSurface ? ground : design;
    // Called last, when the family holds the new choices, as only header and sheets are passed. A
    // result of 0 keeps the page open, with the surfaces already stored.
    return terrainGridInitialise(*m_header, *m_sheets) != 0 ? TRUE : FALSE;
}
