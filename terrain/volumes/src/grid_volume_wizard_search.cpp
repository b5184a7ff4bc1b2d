// The wizard's fourth page: how far lines and points contribute to a node,
// and a single surface's datum, which may be lowered below the one found but
// not raised above it. Leaving it runs the computation.

#include "core/defaults.h"
#include "grid_volume_wizard.h"
#include "terrain_families.h"

namespace {

using D = CDTMVolPage3Dlg;

// Sets the hole distances, and for a single surface the datum, then starts the computation with
// the header and sheets filled by the earlier pages. The two edits change meaning with the
// family's single-surface flag: the second is either the datum or the design's hole distance.
// OnSetActive and Store must therefore branch on that flag in the same way. Both ways out of the
// page store the values first and stay on it if an edit was corrected.
const DlgTemplate kTemplate{
    10050,
    "DTM Grid Volumes: Search distances",
    {
        {D::kLabel1, DlgKind::Static, "", nullptr, 7, 22, 90, 8},
        {D::kEdit1, DlgKind::Edit, "", nullptr, 100, 20, 70, 12},
        {D::kLabel2, DlgKind::Static, "", nullptr, 7, 46, 90, 8},
        {D::kEdit2, DlgKind::Edit, "", nullptr, 100, 44, 70, 12},
        {D::kExplanation, DlgKind::Static, "", nullptr, 7, 66, 224, 48},
    },
    238,
    121,
};

}  // namespace

CDTMVolPage3Dlg::CDTMVolPage3Dlg()
    : CGridWizardPage(kTemplate, "DTM_Grid_Volumes_-_Search_Distances_Dialog.htm") {}

BOOL CDTMVolPage3Dlg::OnInitDialog() {
    CGridWizardPage::OnInitDialog();
    m_edit1.SubclassDlgItem(kEdit1, this);
    m_edit2.SubclassDlgItem(kEdit2, this);
    return TRUE;
}

BOOL CDTMVolPage3Dlg::OnSetActive() {
    ShowButtons(PSWIZB_NEXT);
    const GridVolumeFamily& f = terrainFamilies().gridVolume;
    if (f.singleSurface) {
        SetDlgItemText(kLabel1, "Search hole distance");
        m_edit1.SetParameters(0.001, 100000, "%.3lf");
        m_edit1.SetValue(f.groundHole);
        SetDlgItemText(kExplanation,
                       "Where a triangle is wider along a grid row than the hole distance, the grid cells "
                       "across it are left out of the volume; the report gives the area left out. A distance "
                       "wider than the largest triangle keeps them all.");
        SetDlgItemText(kLabel2, "Datum elevation");
        // The header's present level is the upper limit: with a level of 52.5, a datum of 40 is
        // taken and 60 is out of range.
        m_edit2.SetParameters(-10000, m_header->baseLevel, "%.3lf");
        m_edit2.SetValue(m_header->baseLevel);
        SetTips({{kEdit1, "Radius in which lines and points will contribute to the calculation"},
                 {kEdit2, "Base elevation from which to determine volumes"}});
        return TRUE;
    }
    SetDlgItemText(kLabel1, "Ground hole distance");
    // Zero is allowed for a pair, whereas a single surface's distance starts at 0.001.
    m_edit1.SetParameters(0, 100000, "%.3lf");
    m_edit1.SetValue(f.groundHole);
    SetDlgItemText(kLabel2, "Design hole distance");
    // Crossings are joined only when no further apart than the distance: at
    // 0 none are.
    SetDlgItemText(kExplanation,
                   "Where a triangle is wider along a grid row than its surface's hole distance, the grid cells "
                   "across it are left out of the volume; the report gives the area the ground's leaves out. A "
                   "distance wider than the largest triangle keeps them all; 0 leaves them all out.");
    m_edit2.SetParameters(0, 100000, "%.3lf");
    m_edit2.SetValue(f.designHole);
    SetTips({{kEdit1,
              "Radius in which lines and points on the ground surface will contribute to the calculation"},
             {kEdit2,
              "Radius in which lines and points on the design surface will contribute to the calculation"}});
    return TRUE;
}

// Both edits are read and checked before anything is written, so a corrected value leaves state,
// header and job as they were.
bool CDTMVolPage3Dlg::Store() {
    const double first = m_edit1.GetValue(), second = m_edit2.GetValue();
    if (m_edit1.TakeCorrection() || m_edit2.TakeCorrection())
        return false;
    GridVolumeFamily& f = terrainFamilies().gridVolume;
    f.groundHole = first;
    // Three decimals, as the edit shows them.
    coreSetJobDefaultDouble("DTM", "BaseHole", first, 3);
    if (f.singleSurface) {
        // The datum goes into the header only, not into the job defaults, so it lasts no longer
        // than this wizard.
        m_header->baseLevel = second;
    } else {
        f.designHole = second;
        coreSetJobDefaultDouble("DTM", "WorkHole", second, 3);
    }
    return true;
}

BOOL CDTMVolPage3Dlg::OnKillActive() {
    if (!Store())
        return FALSE;
    CWnd* sheet = GetParentSheet();
    // Posted, not sent: the message waits in the queue until messages are next dispatched, and
    // this call returns at once.
    sheet->PostMessage(kGridWizardShowSheet, 0);
    terrainGridCompute(*m_header, *m_sheets);
    // Queued behind the first message, so the sheet comes back to the front only after the frame
    // was raised.
    sheet->PostMessage(kGridWizardShowSheet, 1);
    return TRUE;
}

// Finishing from this page stores and computes like leaving it, but posts no messages to change
// the window in front.
BOOL CDTMVolPage3Dlg::OnWizardFinish() {
    if (!Store())
        return FALSE;
    terrainGridCompute(*m_header, *m_sheets);
    return TRUE;
}
