// The lowest ground a water outline holds.

#include <algorithm>
#include <cmath>

#include "core/geometry_numeric.h"
#include "dam_volume_basin.h"
#include "database/points/database_utilities.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "water_outline.h"

namespace {

// Lets a ground point that coincides with an outline vertex count as held, whatever dbfPointInPoly
// would say of a point on the edge.
bool OnVertex(const SURVCOORD& rec, const CArray<PNT_2D_record>& outline) {
    for (INT_PTR i = 0; i < outline.GetSize(); ++i)
        if (tg_samepnt(rec.x, rec.y, outline[i].x, outline[i].y))
            return true;
    return false;
}

}  // namespace

// Each vertex widens the box; an empty outline gives back the starting values unchanged.
RRect terrainDamBounds(const CArray<PNT_2D_record>& outline) {
    RRect r{-kDamNoGround, kDamNoGround, kDamNoGround, -kDamNoGround};
    for (INT_PTR i = 0; i < outline.GetSize(); ++i) {
        r.maxY = std::max(r.maxY, outline[i].y);
        r.minY = std::min(r.minY, outline[i].y);
        r.minX = std::min(r.minX, outline[i].x);
        r.maxX = std::max(r.maxX, outline[i].x);
    }
    return r;
}

// Walks the points within the outline's bounds and keeps the lowest one that the outline really
// holds. When none qualifies, the default DamLowest comes back.
DamLowest terrainDamLowestPoint(CArray<PNT_2D_record>& outline, unsigned short surface) {
    DamLowest lowest;
    RRect window = terrainDamBounds(outline);
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, &window); ref != 0; ref = dbfNextCoord(rec, ref)) {
        // A point without a line is no ground of the model; a height of
        // zero is a point never levelled.
        if (!dbfCheckSurface(rec.surface, surface) || (rec.lines[0] == 0 && rec.shadows[0] == 0) ||
            std::fabs(rec.z) <= 1e-12)
            continue;
        // A point must be lower by more than the tolerance, so of heights 52.1, 50.4 and 50.4 the
        // second stays. This cheap test also spares most points the polygon test.
        if (rec.z >= lowest.height - coreTolerance(lowest.height))
            continue;
        if (OnVertex(rec, outline) || dbfPointInPoly(rec, outline) != 0)
            lowest = {ref, rec, rec.z};
    }
    return lowest;
}
