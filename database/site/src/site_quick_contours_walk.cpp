#include "site_quick_contours_walk.h"

#include "database/points/surfaces.h"
#include "site_escape_poll.h"
#include "site_point_walk.h"
#include "site_quick_polygons.h"

namespace {

// Each own line once from its owner; shadows are the other end's.
bool CutLines(int& escape, unsigned ref, const tSiteKeptPoint& point, bool second, tSiteQuickPolygons& points,
              const tSiteQuickSide& side) {
    for (std::uint32_t farRef : point.lines) {
        const tSiteKeptPoint* far = farRef != 0 ? points.Point(farRef) : nullptr;
        if (!far)
            continue;
        side(second, ref, farRef, point.z, far->z);
        if (dbfPollEscape(escape) != 0)
            return false;
        side(second, farRef, ref, far->z, point.z);
        if (dbfPollEscape(escape) != 0)
            return false;
    }
    return true;
}

}  // namespace

void SiteWalkQuickContours(int& escape, RRect window, unsigned short surface, unsigned short secondSurface,
                           bool withSecond, tSiteQuickPolygons& points, const tSiteQuickSide& side) {
    SiteWalkShowing(
        escape, "Plotting contours (Esc to cancel)", [&](const auto& step) { points.WalkWindow(window, step); },
        [&](unsigned ref, const tSiteKeptPoint& point) {
            if (dbfCheckSurface(point.surface, surface) && !CutLines(escape, ref, point, false, points, side))
                return;
            if (withSecond && dbfCheckSurface(point.surface, secondSurface))
                CutLines(escape, ref, point, true, points, side);
        });
}
