#include <algorithm>

#include "database/points/database_utilities.h"
#include "database/points/point_database.h"
#include "database/points/point_records.h"
#include "point_changes.h"
#include "point_database_state.h"
#include "point_view.h"

namespace {

// Every point of every surface over the whole grid, the caller's window kept.
bool scanPoints(RRect& found) {
    DbaseState& s = dbfDbaseState();
    const DbaseIteration saved = s.iteration;
    // A repaint the bar lets in walks every point meanwhile.
    const bool raw = s.rawIteration;
    s.rawIteration = true;
    dbfNotePointsChanged();
    RRect grid{s.header.maxY, s.header.minY, s.header.minX, s.header.maxX};
    found = {-2147483647.0, 2147483647.0, 2147483647.0, -2147483647.0};
    constexpr const char* kDetermining = "Determining site limits";
    const long count = s.pointCount;
    const long step = std::max(1L, static_cast<long>(count * 0.01));
    long seen = 0;
    dbfDispGraph(0, 0, kDetermining);  // the bar shows
    SURVCOORD rec;
    for (unsigned ref = dbfStartCoord(rec, &grid); ref != 0; ref = dbfNextCoord(rec, ref)) {
        if (++seen % step == 0)
            dbfDispGraph(static_cast<int>(seen), static_cast<int>(count), kDetermining);
        found.maxY = std::max(found.maxY, rec.y);
        found.minY = std::min(found.minY, rec.y);
        found.minX = std::min(found.minX, rec.x);
        found.maxX = std::max(found.maxX, rec.x);
    }
    dbfDispGraph(0, 0, nullptr);  // and goes
    s.rawIteration = raw;
    dbfNotePointsChanged();
    s.iteration = saved;
    return seen > 0;
}

}  // namespace

void dbfBuckLimit(RRect* limits, int rescan) {
    DbfHeader& h = dbfDbaseState().header;
    if (rescan == 0 && h.limitsValid != 0) {
        *limits = h.limits;
        return;
    }
    RRect site;
    const double size = h.blockSize;
    if (scanPoints(site)) {
        dbfSetZoomAllLimits(site);
        site = {site.maxY + size, site.minY - size, site.minX - size, site.maxX + size};
    } else {
        const int middle = kBlocksPerSide / 2;
        site.minY = h.minY + middle * size;
        site.maxY = site.minY + size;
        site.minX = h.minX + middle * size;
        site.maxX = site.minX + size;
        dbfSetZoomAllLimits(site);
    }
    h.limits = site;
    h.limitsValid = 1;
    *limits = site;
}
