/*
 * Fills the shared terrace record from the job's saved defaults, then opens a modal dialog over
 * the main frame and turns its ending into 1 or 0. The dialogs get no argument but the frame, so
 * the settings are left in the record before the dialog opens. Loading overwrites what an earlier
 * command put in those fields, and Cancel does not bring the old values back.
 */
#include "terrace_dialog_runners.h"

#include "bank_adjust_details_dlg.h"
#include "bank_fixed_slope_dlg.h"
#include "bank_surface_details_dlg.h"
#include "core/defaults.h"
#include "core/string_functions.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "string_dialog_runners.h"
#include "terrace_base_dlg.h"
#include "terrace_surface_details_dlg.h"
#include "terrace_volume_dlg.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

// Only the low 16 bits of the stored number are kept.
std::uint16_t JobSurface(const char* key, int fallback) {
    return static_cast<std::uint16_t>(coreGetJobDefaultInt("Terrain", key, fallback));
}

template <class Dialog, class... Arguments>
int RunDialog(Arguments... arguments) {
    // Any result other than IDOK counts as 0.
    Dialog dialog(terrainState().frame, arguments...);
    return dialog.DoModal() == IDOK ? 1 : 0;
}

TerraceCommandState& Terrace() {
    return terrainFamilies().terraceState;
}

}  // namespace

int terrainSurfaceDetailsDialog() {
    Terrace().terraceSurface = JobSurface("WorkSurf", 2);
    return RunDialog<CSurfaceDetailsDlg>();
}

int terrainBankSurfaceDetailsDialog() {
    TerraceCommandState& s = Terrace();
    s.groundSurface = JobSurface("BaseSurf", 1);
    s.terraceSurface = JobSurface("WorkSurf", 2);
    s.mergeSurface = JobSurface("MergeSurf", 3);
    s.validateMerged = coreGetJobDefaultInt("Banks", "Validate", 1);
    return RunDialog<CBankSurfaceDetailsDlg>();
}

int terrainFixedSlopeDialog(std::vector<BankSlopes>& sideSlopes) {
    TerraceCommandState& s = Terrace();
    terrainLoadBankSlopes(s.cutSlope, s.fillSlope);
    terrainLoadBankDetails(s);
    // Leaving before the loop is what keeps sideSlopes untouched on Cancel.
    if (RunDialog<CFixedSlopeDlg>() == 0)
        return 0;
    // Only sides already in the vector are written, so the caller sizes it first; an empty one
    // stays empty.
    for (BankSlopes& side : sideSlopes)
        side = {s.cutSlope, s.fillSlope};
    return 1;
}

int terrainAdjustDetailsDialog() {
    return RunDialog<CAdjustDetailsDlg>();
}

int terrainTerraceBaseDialog() {
    TerraceCommandState& s = Terrace();
    terrainLoadBankSlopes(s.cutSlope, s.fillSlope);
    s.platformLevel = coreGetJobDefaultDouble("Banks", "Level", 0.0);
    s.terraceSurface = JobSurface("WorkSurf", 2);
    return RunDialog<CTerraceBaseDlg>();
}

int terrainTerraceVolumeDialog() {
    TerraceCommandState& s = Terrace();
    // The name field counts characters; each may take up to four bytes.
    char name[4 * kPlatformNameLength + 1] = {};
    coreGetJobDefault("DTM", "Name", "", name, sizeof name);
    s.platformName = name;
    s.gridInterval = coreGetJobDefaultDouble("DTM", "GridInt", 3.0);
    s.compaction = coreGetJobDefaultDouble("DTM", "Compact", 100.0);
    s.topsoil = coreGetJobDefaultDouble("DTM", "Topsoil", 0.1);
    // Room for the ten widest depths the depths dialog writes ("10000.000"
    // each), so that none comes back cut short.
    char intervals[128] = {};
    coreGetJobDefault("Terrain", "Intervals", "1,2,3,4,5,6,7,8,9,10", intervals, sizeof intervals);
    // Fields count from 1, the array from 0: with the default list, i = 0 reads field 1 and stores
    // 1.
    for (int i = 0; i < kDepthIntervalCount; ++i)
        s.depthIntervals[i] = coreGetFieldDouble(intervals, i + 1, i + 1, ',');
    s.bandVolumes = coreGetJobDefaultInt("DTM", "BandVol", 1);
    s.exclusions = coreGetJobDefaultInt("TerraceVolume", "Exclusions", 0);
    // Set here rather than read from the job, so CAD output starts off each time.
    s.cadOutput = 0;
    s.cadLayer = 0;
    return RunDialog<CTerraceVolumeDlg>();
}
