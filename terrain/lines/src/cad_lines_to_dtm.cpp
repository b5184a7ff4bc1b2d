/*
 * Turns one CAD line per call into a database line whose ends are existing or new points. EndPoint
 * settles the ends one after the other, and dbfAddLine joins them only when both succeeded. The
 * run object carries the filter, the settings and the counts from call to call.
 */
#include "cad_lines_to_dtm.h"

#include <cmath>

#include "core/geometry_records.h"
#include "database/points/database_utilities.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "database/road/ground_sections.h"
#include "database/site/site_points.h"

namespace {

constexpr double kSharedEnd = 0.01;
constexpr double kSearchDistance = 100;

// The point of an end (across, up): the destination surface's point within
// 0.01, or a new one; 0 when the database refused it. added says which.
unsigned EndPoint(CadLinesRun& run, double across, double up, bool& added) {
    const CadLinesSettings& s = run.settings;
    added = false;
    SURVCOORD rec{};
    const double z = dbfCalcHeight(across, up, s.interpolation, kSearchDistance);
    dbfPackStruct(const_cast<char*>(s.name), across, up, z, s.destination, rec);
    // The search point has up first and across second, the order in which points store them.
    const unsigned near = dbfFindClosest(PNT_3D_record{up, across, z}, &run.filter, 1, 0);
    SURVCOORD found{};
    // The distance must be just under 0.01: a point 0.006 across and 0.008 up away is 0.01 off, so
    // a new point is made.
    if (near != 0 && dbfGrabCoord(found, near) &&
        std::hypot(found.y - across, found.x - up) < kSharedEnd - (1e-12 * kSharedEnd + 1e-12))
        return near;
    unsigned ref = 0;
    if (dbfAddCoord(rec, ref) == 0)
        return 0;
    added = true;
    // The count is raised first, so the first new point is reported as number 1.
    run.pointAdded(rec, ++run.unique);
    return ref;
}

}  // namespace

// The settings are held by reference and must outlive the run. The filter takes the destination
// once, here, so a later change of it would not reach the search.
CadLinesRun::CadLinesRun(const CadLinesSettings& s, void (*added)(const SURVCOORD& rec, int count))
    : settings(s), pointAdded(added) {
    dbfResetFilter(filter);
    filter.surface = s.destination;
}

void terrainCadLineToDtm(CadLinesRun& run, double x1, double y1, double x2, double y2) {
    ++run.processed;
    bool firstAdded = false, secondAdded = false;
    const unsigned first = EndPoint(run, x1, y1, firstAdded);
    if (first == 0) {
        ++run.ignored;
        return;
    }
    const unsigned second = EndPoint(run, x2, y2, secondAdded);
    if (second == 0) {
        // No half of a line stays behind.
        if (firstAdded) {
            // Only a point made by this call is removed; an existing point may carry other lines.
            dbfRemCoord(first);
            --run.unique;
        }
        ++run.ignored;
        return;
    }
    SURVCOORD rec{};
    for (const unsigned ref : {first, second})
        if (dbfGrabCoord(rec, ref))
            dbfPlotPoint(ref, rec, 1);
    dbfAddLine(first, second, run.settings.lineType, 0);
}
