// A polygon the user has closed, saved as a fence or a polyfence under a
// name asked for.

#include "database/points/database_utilities.h"
#include "fence_sections.h"
#include "terrain/fence_dlg.h"
#include "terrain/fences.h"

namespace {

void SaveUnderAskedName(CArray<PNT_2D_record>& polygon, bool polyfence) {
    char name[kFenceNameLength + 1] = {};
    if (terrainFenceNameDialog(name, 1, polyfence ? 0 : 1) == 0)
        return;
    dbfDispStatus(polyfence ? "Saving defined polyfence" : "Saving defined fence", 4);
    terrainWriteFenceNodes(terrainFenceSection(name, polyfence), polygon);
    dbfDispStatus(nullptr, 5);
}

}  // namespace

void terrainSaveFence(CArray<PNT_2D_record>& polygon) {
    SaveUnderAskedName(polygon, false);
}

void terrainSavePolyFence(CArray<PNT_2D_record>& polygon) {
    SaveUnderAskedName(polygon, true);
}
