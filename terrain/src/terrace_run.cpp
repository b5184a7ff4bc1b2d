/*
 * Runs the work of a terrace pick: it ends the CAD function in progress, clears the marks of the
 * last run, then goes by mode to the perimeter command or the bank removal. The steps share the
 * family's escape flag, and a stopped clearing pass ends the run.
 */
#include "terrace_run.h"

#include "cad/window/cad_window.h"
#include "core/geometry_records.h"
#include "database/points/database_utilities.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "terrace_bank_removal.h"
#include "terrace_perimeter_command.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

// Escape is read every so many points: reading it lets messages through,
// too dear to do for each of millions of points.
constexpr unsigned kEscapePollInterval = 1024;

}  // namespace

bool terrainTerraceClearMarks() {
    const std::uint16_t work = terrainFamilies().terraceState.terraceSurface;
    int& escape = terrainFamilies().terrace.escape;
    dbfDispStatus("Resetting bank flags (Esc to cancel)", 4);
    SURVCOORD point{};
    unsigned walked = 0;
    bool completed = true;
    for (unsigned ref = dbfStartCoord(point, nullptr); ref != 0; ref = dbfNextCoord(point, ref)) {
        // Points whose flag is already zero are not stored again.
        if (point.work[0] != 0 && dbfCheckSurface(point.surface, work) != 0) {
            point.work[0] = 0;
            dbfStoreCoordFlags(point, ref);
        }
        // The count goes up for every point walked, not just those cleared, so the polls come
        // evenly.
        if (++walked % kEscapePollInterval == 0 && dbfCheckEscape(escape, 1) != 0) {
            completed = false;
            break;
        }
    }
    dbfDispStatus("", 5);
    // Polled once more for an Escape since the last poll; with 1000 points the loop itself never
    // polls.
    return completed && dbfCheckEscape(escape, 1) == 0;
}

void terrainTerraceRun(SURVCOORD& record, unsigned& ref) {
    if (CCadWindow* cad = terrainState().cad) {
        cad->EndFunc();
        cad->SetAbortFlag(false);
        cad->gsSetPrompt("");
        cad->gsRefresh();
    }
    TerraceFamily& family = terrainFamilies().terrace;
    // Must come before the clearing pass, which polls into this same flag; a value left from an
    // earlier run would also end the work after the bank removal.
    family.escape = 0;
    if (!terrainTerraceClearMarks())
        return;
    const TerraceMode mode = terrainFamilies().terraceState.mode;
    // Depends on the order of the TerraceMode values: every mode after the drag is perimeter work.
    if (mode > kTerraceDynamicDrag) {
        terrainTerracePerimeterCommand(record, ref);
        return;
    }
    RRect rectangle{};
    if (terrainTerraceResetBanks(ref, rectangle) == 0 || family.escape != 0 || mode == kTerraceDeleteBanks)
        return;
    // The banks' generation and the drag come with their own commands.
}
