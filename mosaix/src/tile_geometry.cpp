/*
 * Places the tiles of a pyramid level in the image and converts points between image and device
 * pixels. GetTileRect asks GetGrid for the grid first, because a tile's far edge depends on
 * whether it is the last in its row or column. ToDevice and ToBitmap read the offsets and scales
 * stored by Init and undo each other up to rounding.
 */
#include "tile_geometry.h"

namespace {

// T x 2^L in 64 bits, so a high level never overflows.
long long LevelSpan(int level, int tileSize) {
    return static_cast<long long>(tileSize) << level;
}

}  // namespace

void CTileGeometry::GetGrid(int level, int width, int height, int tileSize, int& columns, int& rows) {
    const long long span = LevelSpan(level, tileSize);
    // Rounding down leaves the remainder to the last tile: 700 pixels at T = 128 give 5 columns,
    // the last 188 wide. An image smaller than one span still gets one tile.
    columns = span > 0 ? static_cast<int>(width / span) : 0;
    rows = span > 0 ? static_cast<int>(height / span) : 0;
    if (columns == 0)
        columns = 1;
    if (rows == 0)
        rows = 1;
}

RECT CTileGeometry::GetTileRect(int level, int column, int row, int width, int height, int tileSize) {
    int columns = 0, rows = 0;
    GetGrid(level, width, height, tileSize, columns, rows);
    const long long span = LevelSpan(level, tileSize);
    RECT r;
    r.left = static_cast<LONG>(column * span);
    r.top = static_cast<LONG>(row * span);
    r.right = column == columns - 1 ? width : static_cast<LONG>(r.left + span);
    r.bottom = row == rows - 1 ? height : static_cast<LONG>(r.top + span);
    return r;
}

void CTileGeometry::Init(int destinationX, int destinationY, double xscale, double yscale, int sourceX,
                         int sourceY) {
    m_destinationX = destinationX;
    m_destinationY = destinationY;
    m_xscale = xscale;
    m_yscale = yscale;
    m_sourceX = sourceX;
    m_sourceY = sourceY;
}

POINT CTileGeometry::ToDevice(POINT p) const {
    return {static_cast<LONG>((p.x - static_cast<double>(m_sourceX)) * m_xscale + m_destinationX),
            static_cast<LONG>((p.y - static_cast<double>(m_sourceY)) * m_yscale + m_destinationY)};
}

// Divides by the scales, so neither may be zero.
POINT CTileGeometry::ToBitmap(POINT p) const {
    return {static_cast<LONG>((p.x - static_cast<double>(m_destinationX)) / m_xscale + m_sourceX),
            static_cast<LONG>((p.y - static_cast<double>(m_destinationY)) / m_yscale + m_sourceY)};
}
