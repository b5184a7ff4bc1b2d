// The wizard's last page: where the results went. A difference grid feeds
// only the contours; the others also the drainage and the 3D plot.

#include <string>

#include "grid_volume_wizard.h"
#include "terrain_families.h"

namespace {

const DlgTemplate kTemplate{
    10060,
    "DTM Grid Volumes: Finished",
    {{CDTMVolPage4Dlg::kText, DlgKind::Static, "", nullptr, 7, 20, 224, 40}},
    238,
    121,
};

}  // namespace

CDTMVolPage4Dlg::CDTMVolPage4Dlg() : CGridWizardPage(kTemplate, "DTM_Grid_Volumes_-_Finished_Dialog.htm") {}

BOOL CDTMVolPage4Dlg::OnSetActive() {
    ShowButtons(PSWIZB_FINISH);
    const bool difference = terrainFamilies().gridVolume.gridType == kGridDifference;
    const std::string text = std::string(
                                 "The cut and fill volumes are printed in the Output Window. A grid file has "
                                 "been created that can further be used for other functions such as DTM "
                                 "Contours") +
                             (difference ? "." : ", Drainage and Plot 3D.");
    SetDlgItemText(kText, text.c_str());
    return TRUE;
}
