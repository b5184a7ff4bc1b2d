// The cross-section runners, and the surface measures' surface.

#include <cmath>
#include <cstdio>

#include "area_vol_detail_dlg.h"
#include "core/defaults.h"
#include "core/string_functions.h"
#include "database/points/database_utilities.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "analysis_dialog_runners.h"
#include "terrain_families.h"
#include "terrain_state.h"
#include "xinterval_dlg.h"
#include "xsection_dlg.h"

namespace {

constexpr int kFilterPatterns = 5;  // included names, then as many excluded

// The road's design range, else the project's range of its current road.
void LoadChainageRange(CrossSectionSettings& s) {
    char range[256];
    dbfGetRoadDefault("Vazuv", "Range", "", range, sizeof range);
    if (range[0] != '\0') {
        s.startChainage = coreGetFieldDouble(range, 0, 1, ',');
        s.stopChainage = coreGetFieldDouble(range, 100, 2, ',');
        return;
    }
    char key[16];
    std::snprintf(key, sizeof key, "Road%d", dbfCurrentRoadNumber());
    coreGetJobDefault("RoadRange", key, "1,1,0.000,1000.000,2,1", range, sizeof range);
    s.startChainage = coreGetFieldDouble(range, 0, 3, ',');
    s.stopChainage = coreGetFieldDouble(range, 100, 4, ',');
}

// The ten patterns, then the section ID.
void LoadFilterPatterns(CrossSectionSettings& s) {
    char line[256];
    coreGetJobDefault("Section", "Filter", "ALL,--,--,--,--,--,--,--,--,--", line, sizeof line);
    for (int i = 0; i < kFilterPatterns; ++i) {
        coreGetField(line, "", s.filter.include[i], sizeof s.filter.include[i], i + 1, ',');
        coreGetField(line, "", s.filter.exclude[i], sizeof s.filter.exclude[i], i + 1 + kFilterPatterns, ',');
    }
    s.sectionId = coreGetFieldInt(line, 0, 2 * kFilterPatterns + 1, ',');
}

}  // namespace

void terrainLoadCrossSectionSettings() {
    CrossSectionSettings& s = terrainFamilies().crossSectionSettings;
    s.extractSurface = static_cast<std::uint16_t>(coreGetJobDefaultInt("Terrain", "BaseSurf", 1));
    s.roadLayer = static_cast<std::uint16_t>(coreGetJobDefaultInt("Terrain", "StoreSurf", 1));
    s.filter.surface = s.roadLayer;
    char offsets[21];
    coreGetJobDefault("Section", "Offsets", "", offsets, sizeof offsets);
    // Stored as widths, held as offsets: the left one negative. A width
    // typed negative is a width all the same, as the dialog takes it.
    s.leftOffset = -std::fabs(coreGetFieldDouble(offsets, 20, 1, ','));
    s.rightOffset = std::fabs(coreGetFieldDouble(offsets, 20, 2, ','));
    s.allowOffset = coreGetJobDefaultDouble("Section", "AllowOff", 5);
    s.searchDistance = coreGetJobDefaultDouble("Section", "Search", 100);
    LoadFilterPatterns(s);
    LoadChainageRange(s);
}

int terrainCrossSectionDialog() {
    terrainLoadCrossSectionSettings();
    CXSectionDlg dialog(terrainState().frame);
    return dialog.DoModal() == IDOK ? 1 : 0;
}

int terrainXIntervalDialog() {
    terrainFamilies().crossSectionSettings.interval = 10;
    CXIntervalDlg dialog(terrainState().frame);
    return dialog.DoModal() == IDOK ? 1 : 0;
}

int terrainAreaVolDetailDialog(std::uint16_t mode) {
    terrainFamilies().surface.currentSurface = static_cast<std::uint16_t>(coreGetJobDefaultInt("Terrain", "BaseSurf", 1));
    CAreaVolDetailDlg dialog(terrainState().frame, mode);
    return dialog.DoModal() == IDOK ? 1 : 0;
}
