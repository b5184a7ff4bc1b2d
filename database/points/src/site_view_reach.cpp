// The view rectangle widened by the longest line of a surface that leaves
// it, so that a walk of the widened view meets both ends of every line seen.

#include <algorithm>
#include <cmath>

#include "core/plane_functions.h"
#include "database/points/point_records.h"
#include "database/points/point_source.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "site_display_state.h"

namespace {

double ReachOf(unsigned ref, const SURVCOORD& point, const RRect& view, tPointSource& points) {
    double x = 0, y = 0, z = 0;
    if (ref == 0 || !points.Position(ref, x, y, z) || coreCheckInRect(PNT_2D_record{x, y}, view))
        return 0;
    return std::hypot(x - point.x, y - point.y);
}

// Lines are kept at both ends (own and shadow slots); either end may be the
// one inside the plot window.
double OutsideLinkReach(const RRect& view, const SURVCOORD& point, tPointSource& points) {
    double reach = 0;
    for (unsigned ref : point.lines)
        reach = std::max(reach, ReachOf(ref, point, view, points));
    for (unsigned ref : point.shadows)
        reach = std::max(reach, ReachOf(ref, point, view, points));
    return reach;
}

}  // namespace

double dbfOutsideLinkReach(const RRect& view, const SURVCOORD& point) {
    return OutsideLinkReach(view, point, dbfDatabasePoints());
}

void dbfGetViewRectEx(RRect& rect, unsigned short surface) {
    dbfGetViewRectEx(rect, surface, dbfDatabasePoints());
}

double tPointSource::LongestLineOut(const RRect& window, const RRect& view, unsigned short surface) {
    double reach = 0;
    Walk(window, [&](unsigned, const SURVCOORD& point) {
        if (dbfCheckSurface(point.surface, surface))
            reach = std::max(reach, OutsideLinkReach(view, point, *this));
        return true;
    });
    return reach;
}

void dbfGetViewRectEx(RRect& rect, unsigned short surface, tPointSource& points) {
    dbfGetViewRect(rect);
    const double reach = points.LongestLineOut(dbfSiteState().plotWindow, rect, surface);
    rect.maxY += reach;
    rect.minY -= reach;
    rect.minX -= reach;
    rect.maxX += reach;
}
