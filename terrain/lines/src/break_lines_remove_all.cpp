/*
 * Walks the points in view and asks the database to delete the lines they own and the lines they
 * shadow, passing the wanted kind along. No question is put to the user here, so the caller must
 * have asked already.
 */
#include "break_lines_remove_all.h"

#include "break_lines_kind.h"
#include "break_lines_walk.h"
#include "database/points/database_utilities.h"
#include "database/points/point_lines.h"
#include "database/points/site_display.h"
#include "database/points/site_primitives.h"
#include "database/points/surfaces.h"
#include "database/points/survey_coord.h"

void terrainRemoveAllLines(const BreakLineKind& kind) {
    dbfDispStatus(kind.removeAllStatus, 4);
    RRect window;
    dbfGetViewRect(window);
    int escape = 0;
    terrainWalkPoints(window, [&](unsigned ref, const SURVCOORD& p) {
        if (dbfActiveSurface(p.surface)) {
            // A line of the other kind is refused and stays.
            for (const unsigned other : p.lines)
                if (other != 0)
                    dbfDelLine(ref, other, kind.feature, 0);
            // A shadow line is owned by the other point, so that point is named first.
            for (const unsigned other : p.shadows)
                if (other != 0)
                    dbfDelLine(other, ref, kind.feature, 0);
        }
        // Escape is looked at after a point's lines are done, and what was deleted by then stays
        // deleted.
        return dbfCheckEscape(escape, 1) == 0;
    });
    dbfDispStatus(nullptr, 5);
    // This runs after Escape too, as some lines may be gone.
    if (dbfIsShowLine() != 0 || dbfIsShowContour() != 0)
        dbfRefresh();
}
