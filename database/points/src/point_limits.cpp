#include <algorithm>
#include <vector>

#include "database/points/database_utilities.h"
#include "database/points/point_blocks.h"
#include "database/points/point_database.h"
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
    const RRect grid{s.header.maxY, s.header.minY, s.header.minX, s.header.maxX};
    found = {-2147483647.0, 2147483647.0, 2147483647.0, -2147483647.0};
    constexpr const char* kDetermining = "Determining site limits";
    const long count = s.pointCount;
    const long step = std::max(1L, static_cast<long>(count * 0.01));
    long seen = 0;
    dbfDispGraph(0, 0, kDetermining);  // the bar shows
    // The raw walk of the grid a block at a time, each record's position
    // read where it lies; the bar moves on after each block, as a repaint it
    // lets in may read the database.
    const tPointBlocks blocks = dbfBlocksOf(grid);
    std::vector<long> marks;
    for (int row = blocks.minRow; row <= blocks.maxRow; ++row)
        for (int column = blocks.minColumn; column <= blocks.maxColumn; ++column) {
            marks.clear();
            dbfVisitBlock(row, column, [&](unsigned, const tPointImage& image) {
                if (++seen % step == 0)
                    marks.push_back(seen);
                double y = 0, x = 0;
                image.Position(y, x);
                found.maxY = std::max(found.maxY, y);
                found.minY = std::min(found.minY, y);
                found.minX = std::min(found.minX, x);
                found.maxX = std::max(found.maxX, x);
            });
            for (const long mark : marks)
                dbfDispGraph(static_cast<int>(mark), static_cast<int>(count), kDetermining);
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
