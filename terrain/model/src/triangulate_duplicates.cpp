/*
 * Marks the duplicate points of the surface chosen for triangulation, then walks the points,
 * removes the marked ones and reports how many went.
 */
#include <cstdio>

#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/name_filter.h"
#include "database/points/point_bulk.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "terrain_state.h"
#include "triangulate_family.h"

void terrainTriangulateRemoveDuplicates() {
    NAMEFILT filter{};
    dbfResetFilter(filter);
    filter.surface = terrainTriangulateFamily().settings.surface;
    CArray<PNT_2D_record> noFence;
    // With no duplicates found it ends here, without a message.
    if (dbfRemoveDuplicates(0, &filter, 1, noFence) == 0)
        return;
    dbfDispStatus("Removing points (Esc to cancel)", 4);
    int escape = 0;
    long removed = 0;
    SURVCOORD rec{};
    unsigned ref = dbfStartCoord(rec, nullptr);
    while (ref != 0 && !dbfCheckEscape(escape, 1)) {
        // The scan gave each duplicate the reference of the point it repeats.
        if (dbfWorkRef(rec) == 0) {
            ref = dbfNextCoord(rec, ref);
            continue;
        }
        // The removal itself returns the reference to go on with, so dbfNextCoord must not be
        // called as well, or a point would be skipped. The record is fetched afresh because the
        // next test reads it.
        ref = dbfRemCoord(ref);
        ++removed;
        if (ref != 0)
            dbfGrabCoord(rec, ref);
    }
    dbfDispStatus(nullptr, 5);
    char text[64];
    // After Escape the count covers the points removed up to then; they are not put back.
    std::snprintf(text, sizeof text, "  %ld points removed.", removed);
    InfoMessage(text, terrainMainWindow());
}
