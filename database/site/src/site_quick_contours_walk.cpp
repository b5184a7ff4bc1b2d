#include "site_quick_contours_walk.h"

#include "database/points/surfaces.h"
#include "site_escape_poll.h"
#include "site_point_walk.h"
#include "site_quick_polygons.h"

namespace {

// Each own line once from its owner; shadows are the other end's.
bool CutLines(int& escape, unsigned ref, const SURVCOORD& point, bool second, tSiteQuickPolygons& points,
              const tSiteQuickSide& side) {
    for (std::uint32_t farRef : point.lines) {
        const SURVCOORD* far = farRef != 0 ? points.Find(farRef) : nullptr;
        if (!far)
            continue;
        const double farZ = far->z;
        side(second, ref, farRef, point.z, farZ);
        if (dbfPollEscape(escape) != 0)
            return false;
        side(second, farRef, ref, farZ, point.z);
        if (dbfPollEscape(escape) != 0)
            return false;
    }
    return true;
}

}  // namespace

void SiteWalkQuickContours(int& escape, RRect window, unsigned short surface, unsigned short secondSurface,
                           bool withSecond, tSiteQuickPolygons& points, const tSiteQuickSide& side) {
    SiteWalkPointsIn(
        escape, "Plotting contours (Esc to cancel)", window, [&](unsigned ref, SURVCOORD& point) {
            points.Keep(ref, point);
            if (dbfCheckSurface(point.surface, surface) && !CutLines(escape, ref, point, false, points, side))
                return;
            if (withSecond && dbfCheckSurface(point.surface, secondSurface))
                CutLines(escape, ref, point, true, points, side);
        });
}
