#pragma once
// The walk of the full point and line passes: every point of a
// window, with the status text and about a hundred steps of the progress
// bar, until the last point or Escape (cancel set to 1).

#include <cmath>

#include "core/geometry_records.h"
#include "database/points/database_utilities.h"
#include "database/points/name_filter.h"
#include "database/points/point_database.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "site_escape_poll.h"

// Whether the point passes the display filter while the filter is on.
inline bool SiteShowsPoint(const SURVCOORD& point) {
    int on = 0;
    const NAMEFILT* filter = dbfGetTerrainFilterPointer(on);
    return !on || dbfPassesFilter(&point, filter);
}

// The status text, progress and Escape polls of a pass's walk: walk(step)
// calls step(ref, point) for each point in turn until step gives false, and
// step polls Escape before visit(ref, point).
template <class Walk, class Visit>
void SiteWalkShowing(int& cancel, const char* status, Walk walk, Visit visit) {
    cancel = 0;
    dbfDispStatus(status, 1);
    dbfDispGraph(0, 0, status);
    const long count = dbfApproxPointCount();
    const long share = static_cast<long>(std::floor(count * 0.01));
    const long step = share >= 2 ? share : 1;
    long visited = 0;
    // Counted down rather than divided at every point: a division costs more
    // than a point's visit in a pass that draws little.
    long untilStep = step;
    tSiteEscapePoll poll;
    walk([&](unsigned ref, auto& point) {
        if (poll(cancel))
            return false;
        visit(ref, point);
        ++visited;
        if (--untilStep == 0) {
            untilStep = step;
            dbfDispGraph(static_cast<int>(visited), static_cast<int>(count), nullptr);
        }
        return true;
    });
    dbfDispGraph(0, 0, nullptr);
    dbfDispStatus(nullptr, 2);
}

// visit(ref, point) for each point of window.
template <class Visit>
void SiteWalkPointsIn(int& cancel, const char* status, RRect window, Visit visit) {
    SiteWalkShowing(
        cancel, status,
        [&](auto step) {
            SURVCOORD point{};
            for (unsigned ref = dbfStartCoord(point, &window); ref; ref = dbfNextCoord(point, ref))
                if (!step(ref, point))
                    break;
        },
        visit);
}

// The same over the plot window.
template <class Visit>
void SiteWalkPoints(int& cancel, const char* status, Visit visit) {
    RRect window;
    dbfGetPlotWindow(window);
    SiteWalkPointsIn(cancel, status, window, visit);
}
