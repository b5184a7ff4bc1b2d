/*
 * Steps through a window's points with one reused record, so a visitor must copy what it keeps.
 */
#include "break_lines_walk.h"

#include "database/points/point_records.h"

void terrainWalkPoints(RRect window, const std::function<bool(unsigned ref, const SURVCOORD& rec)>& visit) {
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, &window); ref != 0; ref = dbfNextCoord(rec, ref))
        if (!visit(ref, rec))
            return;
}
