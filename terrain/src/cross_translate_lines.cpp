#include "cross_translate_lines.h"

#include <algorithm>

#include "break_lines_geometry.h"
#include "break_lines_kind.h"
#include "break_lines_walk.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "terrain_state.h"

namespace {

// How far beyond the new line's extent the owners of crossing lines are
// sought.
constexpr double kReach = 50;

PNT_2D_record PlanOf(const SURVCOORD& rec) {
    return {rec.x, rec.y};
}

}  // namespace

void terrainCutCrossingLines(unsigned a, unsigned b) {
    SURVCOORD ra{};
    SURVCOORD rb{};
    if (!dbfGrabCoord(ra, a) || !dbfGrabCoord(rb, b))
        return;
    // Sections far apart give lines much longer than the reach: the whole
    // line's extent is searched, not only the square about its midpoint.
    RRect window{std::max(ra.y, rb.y) + kReach, std::min(ra.y, rb.y) - kReach, std::min(ra.x, rb.x) - kReach,
                 std::max(ra.x, rb.x) + kReach};
    const unsigned short surface = dbfStripSurfFlags(ra.surface, nullptr);
    CCadWindow* cad = terrainState().cad;
    terrainWalkPoints(window, [&](unsigned ref, const SURVCOORD& p) {
        if (ref == a || ref == b || !dbfCheckSurface(dbfStripSurfFlags(p.surface, nullptr), surface))
            return true;
        for (int slot = 0; slot < kOwnLines; ++slot) {
            const unsigned other = p.lines[slot];
            SURVCOORD q{};
            if (other == 0 || other == a || other == b || !dbfGrabCoord(q, other))
                continue;
            if (!terrainSegmentsCross(PlanOf(rb), PlanOf(ra), PlanOf(p), PlanOf(q)))
                continue;
            if (cad != nullptr)
                terrainInvertLine(*cad, p, q, (p.features >> slot) & 1);
            terrainLineContours(ref, other, 0);
            dbfDelLine(ref, other, 0, 1);
            terrainLineContours(ref, other, 1);
        }
        return true;
    });
}
