// The contouring run: every sheet of the grid outlined, then traced level by
// level from the seed edges into the grid contour file.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "contour_file_output.h"
#include "core/file_functions.h"
#include "core/geometry_numeric.h"
#include "core/messages.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/site_display.h"
#include "grid_contour_sheets.h"
#include "grid_contour_trace.h"
#include "terrain/grid_contours.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr std::size_t kGridReadBuffer = 1 << 16;

// A seed line: for index from `from` to `to` (either way), a row start at
// (fixed, index) or a column start at (index, fixed), in direction d.
struct SeedLine {
    int from, to, d;
    bool rowScan;
};

// The sheet's borders first (lines entering from the edge), then interior
// rows and columns, halving the gaps.
constexpr SeedLine kSeedPattern[4] = {
    {2, 41, 1, true},
    {40, 1, -1, true},
    {2, 41, -1, false},
    {40, 1, 1, false},
};
constexpr int kSeedFixed[8][2] = {{1, 41}, {20, 20}, {10, 10}, {30, 30},
                                  {5, 5},  {15, 15}, {25, 25}, {35, 35}};

bool Poll() {
    return dbfCheckEscape(terrainFamilies().gridContour.escape, 1) != 0;
}

void Seed(GridContourTrace& trace, double level, int fixed, const SeedLine& seed) {
    // Most seed lines of a level hold no crossing: passed over whole.
    if (seed.rowScan ? !terrainGridContourRowMeets(trace, fixed, level)
                     : !terrainGridContourColumnMeets(trace, fixed, level))
        return;
    if (seed.rowScan)
        terrainGridContourSeedRow(trace, level, fixed, seed.from, seed.to, seed.d);
    else
        terrainGridContourSeedColumn(trace, level, fixed, seed.from, seed.to, seed.d);
}

void TraceLevel(GridContourTrace& trace, double level) {
    std::copy(&trace.baseRow[0][0], &trace.baseRow[0][0] + kGridEdgeSpan * kGridEdgeSpan, &trace.row[0][0]);
    std::copy(&trace.baseColumn[0][0], &trace.baseColumn[0][0] + kGridEdgeSpan * kGridEdgeSpan,
              &trace.column[0][0]);
    const GridContourFamily& family = terrainFamilies().gridContour;
    trace.pen = family.contPen;
    if (trace.grid->kind == 1 && level < 1000 - coreTolerance(1000))
        trace.pen = family.cutPen;
    else if (trace.grid->kind == 1 && level > 1000 + coreTolerance(1000))
        trace.pen = family.fillPen;
    for (int group = 0; group < 8; ++group)
        for (int entry = 0; entry < 4; ++entry) {
            trace.lastY = 0;
            trace.lastX = 0;
            Seed(trace, level, kSeedFixed[group][entry % 2], kSeedPattern[entry]);
        }
}

// One sheet: false when the run ends (Escape, a sheet or a write failing).
bool ContourSheet(GridContourTrace& trace, std::FILE* grid, int sheet, const GridContourShow& show) {
    GridContourFamily& family = terrainFamilies().gridContour;
    static long heights[kGridSide][kGridSide];
    if (terrainReadGridSheet(grid, sheet, heights, &trace.rect) == 0) {
        ErrorMessage("Error reading grid file", terrainMainWindow());
        return false;
    }
    char status[64];
    std::snprintf(status, sizeof status, "Contouring sheet %d  (Esc to cancel)", sheet);
    dbfDispStatus(status, 4);
    if (show.outline != nullptr)
        show.outline(trace.rect, family.perimPen);
    long min = 0, max = 0;
    if (!terrainGridContourLoadSheet(trace, heights, family.interval, min, max, Poll))
        return false;
    if (min < max) {
        const double first = family.interval + std::floor(min / 1000.0 / family.interval) * family.interval;
        const double last = std::floor(max / 1000.0 / family.interval) * family.interval;
        // Levels counted from the first, so that many levels gather no drift.
        for (long n = 0;; ++n) {
            const double level = first + static_cast<double>(n) * family.interval;
            if (level > last + coreTolerance(last))
                break;
            if (Poll())
                return false;
            TraceLevel(trace, level);
            if (trace.writeFailed)
                return false;
        }
    }
    // The next sheet's text replaces this one's; the run's end clears it.
    return !Poll();
}

}  // namespace

void terrainGridContourSheets(const GRIDHEADER& header, const GridContourShow& show) {
    char gridPath[MAX_PATH] = {}, path[MAX_PATH] = {};
    dbfFileName(gridPath, "grd", 2, 0);
    // A grid cut short is refused before the old contours are replaced.
    if (!terrainGridFileWhole(gridPath, header)) {
        ErrorMessage("Error reading grid file", terrainMainWindow());
        return;
    }
    dbfFileName(path, "0.cnt", 2, 0);
    auto trace = std::make_unique<GridContourTrace>();
    trace->file = coreFileOpen(path, "wb");
    if (trace->file == nullptr)
        return;
    // Left unfilled, as only the part a run's lines reach is ever touched.
    const auto buffer = std::make_unique_for_overwrite<char[]>(kContourFileBuffer);
    std::setvbuf(trace->file, buffer.get(), _IOFBF, kContourFileBuffer);
    trace->grid = &header;
    trace->escape = &terrainFamilies().gridContour.escape;
    trace->drawRun = show.lines;
    trace->contours.method = header.kind == 1 ? 1 : 0;
    trace->contours.lowLevel = 2147483647;
    trace->contours.highLevel = -2147483647;
    dbfGetViewRect(trace->contours.extents);
    // The empty record readers skip leads every run's lines.
    CONTLINE empty{};
    trace->writeFailed = dbfStoreContourHeader(&trace->contours, trace->file) == 0 ||
                         dbfStoreContour(&empty, trace->points, trace->file) == 0;
    {
        // One opening of the grid file for every sheet, read for reading only,
        // the sheets one after another through a buffer of several.
        std::FILE* grid = std::fopen(gridPath, "rb");
        char gridBuffer[kGridReadBuffer];
        if (grid != nullptr)
            std::setvbuf(grid, gridBuffer, _IOFBF, sizeof gridBuffer);
        const CPacedMessagePolls paced;
        for (int sheet = 1; sheet <= header.blocks && !trace->writeFailed; ++sheet)
            if (!ContourSheet(*trace, grid, sheet, show))
                break;
        if (grid != nullptr)
            std::fclose(grid);
    }
    dbfDispStatus(nullptr, 5);
    terrainGridContourStoreLine(*trace);
    trace->writeFailed = trace->writeFailed || std::fseek(trace->file, 0, SEEK_SET) != 0 ||
                         dbfStoreContourHeader(&trace->contours, trace->file) == 0;
    trace->writeFailed = std::fclose(trace->file) != 0 || trace->writeFailed;
    if (trace->writeFailed)
        ErrorMessage("Error writing to output file", terrainMainWindow());
}
