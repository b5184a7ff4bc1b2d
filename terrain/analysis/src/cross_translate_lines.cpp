#include "cross_translate_lines.h"

#include <algorithm>

#include "break_lines_geometry.h"
#include "break_lines_kind.h"
#include "break_lines_kind_display.h"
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
    auto cut = [&](unsigned ownerRef, const SURVCOORD& owner, unsigned otherRef, const SURVCOORD& other,
                   int slot) {
        if (!terrainSegmentsCross(PlanOf(rb), PlanOf(ra), PlanOf(owner), PlanOf(other)))
            return;
        if (cad != nullptr)
            terrainInvertLine(*cad, owner, other, (owner.features >> slot) & 1);
        terrainLineContours(ownerRef, otherRef, 0);
        dbfDelLine(ownerRef, otherRef, 0, 1);
        terrainLineContours(ownerRef, otherRef, 1);
    };
    terrainWalkPoints(window, [&](unsigned ref, const SURVCOORD& p) {
        if (ref == a || ref == b || !dbfCheckSurface(dbfStripSurfFlags(p.surface, nullptr), surface))
            return true;
        for (int slot = 0; slot < kOwnLines; ++slot) {
            const unsigned other = p.lines[slot];
            SURVCOORD q{};
            if (other == 0 || other == a || other == b || !dbfGrabCoord(q, other))
                continue;
            cut(ref, p, other, q, slot);
        }
        // A line is held by the end that had a free slot: one whose owner
        // lies beyond the window is reached from its end inside it. A line
        // cut from one end is gone when the walk comes to the other.
        for (const unsigned owner : p.shadows) {
            SURVCOORD o{};
            if (owner == 0 || owner == a || owner == b || !dbfGrabCoord(o, owner))
                continue;
            const auto* found = std::find(o.lines, o.lines + kOwnLines, ref);
            if (found != o.lines + kOwnLines)
                cut(owner, o, ref, p, static_cast<int>(found - o.lines));
        }
        return true;
    });
}
