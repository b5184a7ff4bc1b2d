#include "polygon_clip.h"

#include <algorithm>
#include <cmath>

#include "core/geometry_numeric.h"
#include "core/plane_functions.h"
#include "database/points/bulk_bucket_writes.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/name_filter.h"
#include "database/points/point_database.h"
#include "database/points/point_records.h"
#include "database/points/polygon_tracing.h"
#include "database/points/prepared_polygon.h"
#include "database/points/site_display.h"
#include "database/points/site_geometry.h"
#include "database/points/surfaces.h"
#include "database/site/site_points.h"
#include "polygon_input.h"
#include "terrain/database_maintenance.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr unsigned kPointsPerPoll = 64;

bool Deleted(const SURVCOORD& rec, const tPreparedPolygon& polygon, const PointFamily& f) {
    const bool in = polygon.Contains(PNT_2D_record{rec.x, rec.y}) != 0;
    if (f.polygon.clipInside == 0)
        return !in;
    return in && rec.z >= f.lowHeight - coreTolerance(f.lowHeight) &&
           rec.z <= f.highHeight + coreTolerance(f.highHeight);
}

// Deletes the filtered points the clip takes, drawing off those on screen;
// Escape stops it between points.
void DeleteMatching(const NAMEFILT& filter, const tPreparedPolygon& polygon, const PointFamily& f,
                    RRect* bounds, const RRect& shown) {
    SURVCOORD rec{};
    unsigned ref = dbfStartCoord(rec, bounds);
    for (unsigned visited = 1; ref != 0; ++visited) {
        if (dbfPassesFilter(&rec, &filter) && Deleted(rec, polygon, f)) {
            if (coreCheckInRect(PNT_2D_record{rec.x, rec.y}, shown))
                dbfPlotPoint(ref, rec, 0);
            ref = dbfRemCoordGrabNext(ref, rec);
        } else {
            ref = dbfNextCoord(rec, ref);
        }
        // Each poll lets the waiting messages run, which costs more than a
        // point; a few dozen points pass in a moment.
        if (visited % kPointsPerPoll == 0 && terrainPolygonEscaped())
            break;
    }
}

void Resize(CArray<PNT_2D_record>& polygon, const NAMEFILT& filter) {
    if ((filter.surface & kAllSurfaces) == 0) {
        terrainRescaleDatabase();
        return;
    }
    const RRect bounds = terrainPolygonBounds(polygon);
    terrainRescaleExisting((bounds.minY + bounds.maxY) / 2, (bounds.minX + bounds.maxX) / 2,
                           std::max(bounds.SizeY(), bounds.SizeX()), 0);
}

}  // namespace

bool terrainPolygonEnclosesNothing(CArray<PNT_2D_record>& polygon) {
    RRect bounds;
    dbfPolyToRect(polygon, &bounds);
    const double side = std::max(bounds.SizeY(), bounds.SizeX());
    int sign = 0;
    return dbfPolyArea(polygon, sign) <= coreTolerance(side * side);
}

void terrainClipPolygonPoints(CArray<PNT_2D_record>& polygon, const NAMEFILT& filter, bool (*askResize)()) {
    const PointFamily& f = terrainFamilies().point;
    const bool inside = f.polygon.clipInside != 0;
    const long before = dbfApproxPointCount();
    RRect bounds;
    if (inside)
        bounds = terrainPolygonBounds(polygon);
    dbfDispStatus("Clipping selected points (Esc to cancel)", 4);
    const tPreparedPolygon prepared(polygon);
    // Only what may be on screen needs drawing off: the view, widened by the
    // lines that reach into it from outside.
    RRect shown;
    dbfGetViewRectEx(shown, kAllSurfaces);
    {
        // Each deletion changes its own bucket and its lines' other ends'.
        const CBulkBucketWrites bulk;
        const CPacedMessagePolls paced;
        DeleteMatching(filter, prepared, f, inside ? &bounds : nullptr, shown);
    }
    if (!inside) {
        const long after = dbfApproxPointCount();
        if (after > 0 && after < before && askResize())
            Resize(polygon, filter);
    }
    dbfDispStatus(nullptr, 5);
}
