/*
 * Both walks go through one shared loop, which steps progress at points of other surfaces too. The
 * first gives the run its extents, the walk order for storing lines, and cleared marks. The passes
 * then set marks again as lines go in, and a marked point is not held for insertion as a site.
 */
#include "triangulate_points.h"

#include <algorithm>

#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "triangulate_family.h"
#include "triangulate_progress.h"

namespace {

// Visits every point with progress; the Escape latch is cleared before and
// after, so a key pressed meanwhile is not taken for the passes that follow.
template <typename Visit>
void WalkUnstoppable(TriangulateProgress& progress, Visit visit) {
    int& escape = terrainTriangulateFamily().escape;
    escape = 0;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
        // The result is dropped, so a key press cannot end the walk.
        dbfCheckEscape(escape, 1);
        progress.Step();
        visit(rec, ref);
    }
    escape = 0;
}

}  // namespace

void terrainMarkTriangulated(SURVCOORD& rec, unsigned ref) {
    rec.work[0] = 1;
    dbfStoreCoordFlags(rec, ref);
}

long terrainTriangulatePreparePoints(unsigned short surface, TriangulateExtents& extents,
                                     TriangulateProgress& progress, std::vector<unsigned>& order) {
    long count = 0;
    order.clear();
    WalkUnstoppable(progress, [&](SURVCOORD& rec, unsigned ref) {
        ++count;
        // Taken before the surface test: order and count cover the points of other surfaces too.
        order.push_back(ref);
        if (!dbfCheckSurface(rec.surface, surface))
            return;
        extents.minX = std::min(extents.minX, rec.x);
        extents.maxX = std::max(extents.maxX, rec.x);
        extents.minY = std::min(extents.minY, rec.y);
        extents.maxY = std::max(extents.maxY, rec.y);
        // A mark left from an earlier run would keep a point without feature lines out of the
        // model.
        rec.work[0] = 0;
        dbfStoreCoordFlags(rec, ref);
    });
    return count;
}

void terrainTriangulateDeleteBreakLines(unsigned short surface, TriangulateProgress& progress) {
    WalkUnstoppable(progress, [&](SURVCOORD& rec, unsigned ref) {
        if (!dbfCheckSurface(rec.surface, surface))
            return;
        dbfDelPlainLines(ref);
    });
}
