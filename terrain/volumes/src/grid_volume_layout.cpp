// The grid's extents, datum and default interval, and its sheets; their
// outlines are drawn beside, in grid_volume_layout_display.cpp.

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "grid_volume_rows.h"
#include "grid_volumes.h"
#include "terrain_state.h"

namespace {

// Less the remainder of its magnitude to a multiple of 10: 1234.5 gives
// 1230, -13 gives -16.
double LessRemainder(double v) {
    // The remainder is never negative, so the result is at or below v and the grid starts no later
    // than its lowest point.
    return v - std::fmod(std::fabs(v), 10.0);
}

bool HasLines(const SURVCOORD& rec) {
    return std::any_of(std::begin(rec.lines), std::end(rec.lines), [](std::uint32_t r) { return r != 0; }) ||
           std::any_of(std::begin(rec.shadows), std::end(rec.shadows),
                       [](std::uint32_t r) { return r != 0; });
}

}  // namespace

// Scans the points in the current view only. The header is written after both early returns, so an
// Escape or a layer without lines leaves it unchanged.
int terrainGridExtents(GRIDHEADER& header) {
    GridVolumeFamily& f = terrainFamilies().gridVolume;
    dbfDispStatus("Initializing grids (Esc to cancel)", 4);
    RRect view;
    dbfGetViewRect(view);
    double lowY = DBL_MAX, highY = -DBL_MAX, lowX = DBL_MAX, highX = -DBL_MAX, lowZ = DBL_MAX;
    bool hasLines = false;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, &view); ref != 0; ref = dbfNextCoord(rec, ref)) {
        const bool counts = dbfCheckSurface(rec.surface, f.groundSurface) != 0 ||
                            (!f.singleSurface && dbfCheckSurface(rec.surface, f.designSurface) != 0);
        if (counts) {
            lowY = std::min(lowY, rec.y);
            highY = std::max(highY, rec.y);
            lowX = std::min(lowX, rec.x);
            highX = std::max(highX, rec.x);
            // A height of exactly 0 counts as no height and must not pull the datum down.
            if (rec.z != 0)
                lowZ = std::min(lowZ, rec.z);
            hasLines = hasLines || HasLines(rec);
        }
        if (dbfCheckEscape(f.escape, 1) != 0) {
            dbfDispStatus(nullptr, 5);
            return 0;
        }
    }
    dbfDispStatus(nullptr, 5);
    if (!hasLines) {
        ErrorMessage("No points and/or lines found on layer", terrainMainWindow());
        return 0;
    }
    header.maxY = highY;
    header.maxX = highX;
    header.minY = LessRemainder(lowY);
    header.minX = LessRemainder(lowX);
    // Heights all zero: a datum just below them.
    header.baseLevel = std::floor(lowZ == DBL_MAX ? 0.0 : lowZ) - 1;
    // An extent of 250 gives floor(21.83) / 10 = 2.1, and 120 intervals then reach 252. An exact
    // 240 also gives 2.1, and an extent of 0 gives 0.1, so the interval is never zero.
    const double extent = std::max(header.maxY - header.minY, header.maxX - header.minX);
    // Three sheets cover the larger extent, rounded up to the next tenth.
    header.spacing = std::floor(10 * extent / 120 + 1) / 10;
    return 1;
}

// Fills sheets up the y direction first, then steps to the next x. With a side of 100, y from 0 to
// 250 and x from 0 to 150, this gives two columns of three sheets, six in all.
int terrainGridSheetLayout(GRIDHEADER& header, GridSheetTable& sheets) {
    sheets.fill(RRect{});
    const double side = kGridCells * header.spacing;
    double y = header.minY, x = header.minX;
    int count = 0;
    for (;;) {
        // On this return the table is already refilled, but blocks and blocksPerRow keep their
        // earlier values.
        if (count + 1 > kGridMaxSheets) {
            ErrorMessage("Grid interval too small", terrainMainWindow());
            return 0;
        }
        sheets[count++] = {y + side, y, x, x + side};
        y += side;
        if (terrainGridAtMost(header.maxY, y)) {
            x += side;
            y = sheets[0].minY;
        }
        // A column starting exactly at maxX is still added, whereas a column of sheets ends as
        // soon as y reaches maxY.
        if (!terrainGridAtMost(x, header.maxX))
            break;
    }
    // Repeats the y steps of the loop above; the test for 0 gives one sheet even when maxY equals
    // minY. The computation relies on this count to match a sheet with its neighbour in the next
    // column.
    int perColumn = 0;
    for (double v = sheets[0].minY; perColumn == 0 || terrainGridBelow(v, header.maxY); v += side)
        ++perColumn;
    header.blocks = static_cast<std::int16_t>(count);
    header.blocksPerRow = static_cast<std::int16_t>(perColumn);
    return 1;
}
