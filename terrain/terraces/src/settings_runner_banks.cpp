// The runners of the variable-slope banks and of the terrace volumes'
// exclusion polygons.

#include "core/defaults.h"
#include "core/string_functions.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "string_dialog_runners.h"
#include "terrace_dialog_runners.h"
#include "terrace_shared.h"
#include "terrain/fence_dlg.h"
#include "terrain_families.h"
#include "terrain_state.h"
#include "variable_details_dlg.h"
#include "variable_slope_dlg.h"

void terrainLoadBankDetails(TerraceCommandState& s) {
    s.spacing = coreGetJobDefaultDouble("Banks", "Spacing", 5.0);
    s.searchDistance = coreGetJobDefaultDouble("Banks", "SearchDist", 50.0);
    char optimize[256];
    coreGetJobDefault("Banks", "Optimize", "", optimize, sizeof optimize);
    // One entry holds both values, divided by a comma: "1,10" gives optimize 1 and a tolerance of
    // 10, while a missing entry leaves 0 and 20.
    s.optimize = coreGetFieldInt(optimize, 0, 1, ',');
    s.optimizeTolerance = coreGetFieldInt(optimize, 20, 2, ',');
    s.compaction = coreGetJobDefaultDouble("DTM", "Compact", 100.0);
    s.topsoil = coreGetJobDefaultDouble("DTM", "Topsoil", 0.1);
    s.bandVolumes = coreGetJobDefaultInt("DTM", "BandVol", 1);
    s.exclusions = coreGetJobDefaultInt("TerraceVolume", "Exclusions", 0);
}

int terrainVariableDetailsDialog() {
    // These fields are filled from the job defaults before the dialog is made, so it opens with
    // what the job holds and not with what an earlier command left in the shared state.
    terrainLoadBankDetails(terrainFamilies().terraceState);
    CVariableDetailsDlg dialog(terrainState().frame);
    return dialog.DoModal() == IDOK ? 1 : 0;
}

int terrainVariableSlopeDialog(std::vector<BankSlopes>& slopes) {
    TerraceCommandState& s = terrainFamilies().terraceState;
    // The slopes are loaded straight into the shared state, ahead of the dialog that is built
    // next.
    terrainLoadBankSlopes(s.cutSlope, s.fillSlope);
    CVariableSlopeDlg dialog(terrainState().frame, terrainTerraceShared().perimeter, slopes);
    return dialog.DoModal() == IDOK ? 1 : 0;
}

int terrainVolumeFenceDialog(std::vector<std::string>* fences) {
    return terrainPolygonSelectDialog(fences, "DTM Fences");
}
