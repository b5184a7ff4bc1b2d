/*
 * Walks the work surface's points to zero their marks, or to raise the marked ones by a height.
 * Clearing goes through a change record when the caller may want the marks back, and stops once
 * the shared escape flag is set. Raising finds its points by their marks, so it has to run before
 * the next clearing.
 */
#include "terrace_run.h"

#include <vector>

#include "database/points/database_utilities.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "terrace_bank_removal.h"
#include "terrace_marked_points.h"
#include "terrain_families.h"

namespace {

// Escape is read every so many points: reading it lets messages through,
// too dear to do for each of millions of points.
constexpr unsigned kEscapePollInterval = 1024;

int& Escape() {
    return terrainFamilies().terrace.escape;
}

}  // namespace

bool terrainTerraceClearMarks(TerraceChangeRecord* changes, const RRect* window) {
    const std::uint16_t work = terrainFamilies().terraceState.terraceSurface;
    dbfDispStatus("Resetting bank flags (Esc to cancel)", 4);
    SURVCOORD point{};
    // Works on the record last read into point, so ref's own record has to be there before each
    // call.
    const auto clear = [&](unsigned ref) {
        point.work[0] = 0;
        if (changes != nullptr)
            changes->StoreFlags(point, ref);
        else
            dbfStoreCoordFlags(point, ref);
    };
    bool completed = true;
    if (window != nullptr) {
        std::vector<unsigned> marked;
        completed = terrainTerraceMarkedPoints(*window, work, Escape(), marked);
        for (std::size_t k = 0; completed && k < marked.size(); ++k) {
            if (dbfGrabCoord(point, marked[k]))
                clear(marked[k]);
            if ((k + 1) % kEscapePollInterval == 0 && dbfCheckEscape(Escape(), 1) != 0)
                completed = false;
        }
    } else {
        unsigned walked = 0;
        for (unsigned ref = dbfStartCoord(point, nullptr); ref != 0; ref = dbfNextCoord(point, ref)) {
            if (point.work[0] != 0 && dbfCheckSurface(point.surface, work) != 0)
                clear(ref);
            // Points without a mark count as well, so a long unmarked stretch still answers
            // Escape.
            if (++walked % kEscapePollInterval == 0 && dbfCheckEscape(Escape(), 1) != 0) {
                completed = false;
                break;
            }
        }
    }
    dbfDispStatus("", 5);
    // Read once more for a key pressed after the last multiple of 1024: of 1500 points, the final
    // 476 are covered only here.
    return completed && dbfCheckEscape(Escape(), 1) == 0;
}

void terrainTerraceRaise(double difference, const RRect& rectangle) {
    const std::uint16_t work = terrainFamilies().terraceState.terraceSurface;
    // Only the terrace's few marked points of the rectangle's ground are read.
    std::vector<unsigned> marked;
    terrainMarkedPoints(
        rectangle, [work](std::uint16_t surface) { return dbfCheckSurface(surface, work) != 0; }, nullptr, marked);
    SURVCOORD point{};
    for (const unsigned ref : marked) {
        if (!dbfGrabCoord(point, ref))
            continue;
        point.z += difference;
        dbfStoreCoord(point, ref, 0);
    }
}
