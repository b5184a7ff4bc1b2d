/*
 * Draws the spatial index's square division of the map as an outline, cell lines and, when cells
 * are large enough in the view, a number in each cell. The index keeps its extents in longitude
 * and latitude, so they are converted to map units once and divided there. Numbering goes the
 * other way, taking each cell's centre back to longitude and latitude to ask the index for its
 * mask.
 */
#include "map_index_grid.h"

#include <cmath>
#include <string>

#include "cad/window/cad_window.h"
#include "map/database/map_tolerance.h"
#include "map/database/vl_database.h"
#include "map/themes/gindex.h"

namespace {

constexpr long kOutlinePen = 14, kLinePen = 10, kNumberPen = 8;

// A cell's number is the upper half of the mask of its centre.
void NumberCells(CVLDatabase& database, CCadWindow& window, const CadRect& grid, int n, double cellWidth,
                 double cellHeight) {
    const CGIndex& index = *database.m_pIndex;
    for (int column = 0; column < n; ++column) {
        for (int row = 0; row < n; ++row) {
            const double x = grid.left + (column + 0.5) * cellWidth;
            const double y = grid.bottom + (row + 0.5) * cellHeight;
            CadRect lonLat;
            // A rectangle of no size, the centre given as both corners, so the mask is that of a
            // point well away from the cell's borders.
            database.MapRectToLonLat({x, y, x, y}, lonLat);
            const std::string number = std::to_string(index.CalcMask(&lonLat) >> 16);
            window.gsDisplayText(number.c_str(), x, y, kNumberPen, 5, 0, 50, 0, nullptr, false, false);
        }
    }
}

}  // namespace

void mapDrawIndexGrid(CVLDatabase& database, CCadWindow& window) {
    if (database.m_pIndex == nullptr)
        return;
    CGIndex& index = *database.m_pIndex;
    const CadRect& extents = *index.GetExtents();
    // Reversed edges mean extents that enclose nothing; equal edges pass and are drawn.
    if (extents.left > extents.right || extents.bottom > extents.top)
        return;
    window.gsSetFont("Arial", 1, 100, 0, 0, 2, 1, 0, 0, 0);
    CadRect grid;
    database.MapRectFromLonLat(extents, grid);
    window.gsDisplayRect(grid.left, grid.bottom, grid.right, grid.top, kOutlinePen, 1, 0, nullptr);
    const int n = index.GetnDivisions();
    // Guards the divisions below; the outline is already drawn by then.
    if (n <= 0)
        return;
    const double cellWidth = grid.Width() / n, cellHeight = grid.Height() / n;
    // With 4 divisions over a width of 100 the lines fall at 0, 25, 50 and 75; the far edge comes
    // from the outline alone.
    for (int j = 0; j < n; ++j) {
        const double x = grid.left + j * cellWidth;
        window.gsDisplayLine(x, grid.bottom, x, grid.top, kLinePen, 1, 0, nullptr);
    }
    for (int k = 0; k < n; ++k) {
        const double y = grid.bottom + k * cellHeight;
        window.gsDisplayLine(grid.left, y, grid.right, y, kLinePen, 1, 0, nullptr);
    }
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    window.gsGetZoomRect(&x1, &y1, &x2, &y2);
    // A zoomed-out view would be covered in up to n² labels.
    if (mapIsSmaller(std::fabs(x1 - x2) / 15, std::fabs(cellWidth)))
        NumberCells(database, window, grid, n, cellWidth, cellHeight);
}
