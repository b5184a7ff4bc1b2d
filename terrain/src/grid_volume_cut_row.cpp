// The crossings of a grid row with the lines of the current surface.

#include <cmath>

#include "core/numeric_functions.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "grid_volume_rows.h"

namespace {

constexpr unsigned short kBoundaryFlag = 0x8000;

// The crossing of line PQ with the row at y, when the row lies between its ends.
bool EdgeCrossing(const SURVCOORD& p, const SURVCOORD& q, double y, double datum, GridRowEntry& crossing) {
    const bool reaches = (terrainGridAtMost(p.y, y) || terrainGridAtMost(q.y, y)) &&
                         (terrainGridAtMost(y, p.y) || terrainGridAtMost(y, q.y));
    if (!reaches)
        return false;
    const double t = coreDoubleDivide(y - p.y, q.y - p.y);
    const double dx = (q.x - p.x) * t;
    if (std::fabs(dx) > std::hypot(q.x - p.x, q.y - p.y))
        return false;
    const bool boundary = (p.surface & kBoundaryFlag) != 0 && (q.surface & kBoundaryFlag) != 0;
    crossing = {p.x + dx, p.z + (q.z - p.z) * t - datum, boundary ? kGridBoundaryCrossing : 0};
    return true;
}

}  // namespace

bool terrainGridCutRow(const GridRowCut& cut, double y, GridRowList& crossings, GridEscape& escape) {
    crossings.clear();
    RRect band{y + 1.5 * cut.hole, y - 1.5 * cut.hole, cut.grown.minX, cut.grown.maxX};
    SURVCOORD p{}, q{};
    GridRowEntry crossing;
    for (unsigned ref = dbfStartCoord(p, &band); ref != 0; ref = dbfNextCoord(p, ref)) {
        if (dbfCheckSurface(p.surface, cut.surface) != 0) {
            // Only the lines a point owns: each line is met once per row.
            for (std::uint32_t other : p.lines)
                if (other != 0 && dbfGrabCoord(q, other) && EdgeCrossing(p, q, y, cut.datum, crossing))
                    crossings.push_back(crossing);
        }
        if (escape.Poll())
            return false;
    }
    return true;
}
