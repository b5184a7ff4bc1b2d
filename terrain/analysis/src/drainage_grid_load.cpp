// The project grid's sheets assembled into one height matrix.

#include <cmath>
#include <cstdio>
#include <new>

#include "core/geometry_numeric.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "drainage_grid.h"
#include "terrain/grid_contours.h"
#include "terrain_state.h"

namespace {

// A limit grows only past the tolerance of its own magnitude.
bool Beyond(double value, double limit) { return value - limit > coreTolerance(limit); }

// Widens the grid rectangle by one sheet. Limits that add up to 0 count as not yet set, the state
// ReadGrid starts from, and are replaced outright. Each axis is widened only if the sheet has an
// extent along it.
void Merge(RRect& into, const RRect& sheet) {
    if (into.maxY + into.minY + into.minX + into.maxX == 0) {
        into = sheet;
        return;
    }
    if (sheet.maxY - sheet.minY > 0) {
        if (Beyond(sheet.maxY, into.maxY))
            into.maxY = sheet.maxY;
        if (Beyond(into.minY, sheet.minY))
            into.minY = sheet.minY;
    }
    if (sheet.maxX - sheet.minX > 0) {
        if (Beyond(sheet.maxX, into.maxX))
            into.maxX = sheet.maxX;
        if (Beyond(into.minX, sheet.minX))
            into.minX = sheet.minX;
    }
}

}  // namespace

// Neighbouring sheets share their edge nodes, so each sheet adds kGridSide - 1 nodes and the last
// edge adds one more. Seven sheets at three per column give (7 + 3 - 1) / 3 = 3 columns of sheets,
// the last holding a single sheet.
bool terrainDrainageDimensions(const GRIDHEADER& header, int& rows, int& cols) {
    const int perColumn = header.blocksPerRow;
    if (header.blocks < 1 || perColumn < 1 || perColumn > header.blocks)
        return false;
    // A last column of sheets cut short still gets its rows, so that no sheet lands outside.
    const int columns = (header.blocks + perColumn - 1) / perColumn;
    rows = columns * (kGridSide - 1) + 1;
    cols = perColumn * (kGridSide - 1) + 1;
    return true;
}

// Checks kind, dimensions, file and spacing before it allocates, then copies sheet by sheet. After
// a 0 the grid may be partly filled and must not be used.
int terrainDrainageReadGrid(const GRIDHEADER& header, DrainageGrid& grid,
                            void (*sheetRead)(const RRect& sheet)) {
    if (header.kind != 0) {
        ErrorMessage("The grid data is not that of a single surface.", terrainMainWindow());
        return 0;
    }
    char path[MAX_PATH] = {};
    dbfFileName(path, "grd", 2, 0);
    // The header's counts size the matrices only once the file is known to hold them.
    if (!terrainDrainageDimensions(header, grid.rows, grid.cols) || !terrainGridFileWhole(path, header) ||
        !(header.spacing > 0)) {
        ErrorMessage("Error reading grid file", terrainMainWindow());
        return 0;
    }
    try {
        grid.heights.assign(static_cast<std::size_t>(grid.rows) * grid.cols, 0);
        grid.codes.assign(grid.heights.size(), 0);
    } catch (const std::bad_alloc&) {
        // The heights may already have been allocated when the codes fail, so both are given back.
        grid.heights = {};
        grid.codes = {};
        ErrorMessage("Memory allocation error", terrainMainWindow());
        return 0;
    }
    grid.spacing = header.spacing;
    // An all-zero rectangle tells Merge that the next sheet is the first.
    grid.rect = RRect{};
    // Buffer for one sheet at a time, overwritten by the next; static, so it takes no stack space.
    static long values[kGridSide][kGridSide];
    const int perColumn = header.blocksPerRow;
    for (int sheet = 1; sheet <= header.blocks; ++sheet) {
        RRect rect{};
        if (dbfReadGrid(sheet, values, &rect) == 0) {
            dbfDispStatus(nullptr, 5);
            ErrorMessage("Error reading grid file", terrainMainWindow());
            return 0;
        }
        Merge(grid.rect, rect);
        char text[64];
        std::snprintf(text, sizeof text, "Examining sheet %d  (Esc to cancel)", sheet);
        dbfDispStatus(text, 4);
        if (sheetRead != nullptr)
            sheetRead(rect);
        // Sheets count from 1 and fill a column of sheets from its smallest y upwards, while
        // matrix columns grow as y falls; hence the reversed order. With three per column, sheet 1
        // lands in column block 2, sheet 3 in block 0, and sheet 4 in row block 1, column block 2.
        const int row0 = (sheet - 1) / perColumn * (kGridSide - 1);
        const int col0 = (perColumn - 1 - (sheet - 1) % perColumn) * (kGridSide - 1);
        // Nodes on a shared edge are written by both sheets, and the later sheet's value stays.
        for (int k = 0; k < kGridSide; ++k)
            for (int j = 0; j < kGridSide; ++j)
                grid.Height(row0 + k, col0 + j) = static_cast<std::int32_t>(values[k][j]);
    }
    dbfDispStatus(nullptr, 5);
    return 1;
}
