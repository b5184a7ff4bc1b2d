// A polygon the user has closed, saved as a fence or a polyfence under a
// name asked for.

#include <cmath>
#include <string>

#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "fence_sections.h"
#include "terrain/fence_dlg.h"
#include "terrain/fences.h"
#include "terrain_state.h"

namespace {

// The project file's readers take a node of 0,0 (as written, to the
// millimetre) for the end of a fence, so a fence with a corner there would
// never be read back whole.
bool CornerAtOrigin(const CArray<PNT_2D_record>& polygon) {
    for (INT_PTR i = 0; i < polygon.GetSize(); ++i)
        if (std::fabs(polygon[i].x) < 0.0005 && std::fabs(polygon[i].y) < 0.0005)
            return true;
    return false;
}

void SaveUnderAskedName(CArray<PNT_2D_record>& polygon, bool polyfence) {
    if (CornerAtOrigin(polygon)) {
        ErrorMessage((std::string(polyfence ? "A polyfence" : "A fence") +
                      " cannot have a corner at 0,0, where the project file ends a fence.\n"
                      "Nothing has been saved.")
                         .c_str(),
                     terrainMainWindow());
        return;
    }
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
