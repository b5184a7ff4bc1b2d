#pragma once
// The tile grid of a pyramid level and the mapping between image pixels and
// device pixels of one display call. A tile of level L covers T x 2^L image
// pixels and is stored reduced by 2^L; the last column and row reach to the
// image's edge.

#include <cstdint>

#include "platform/win/windefs.h"

class CTileGeometry {
public:
    static void GetGrid(int level, int width, int height, int tileSize, int& columns, int& rows);
    // The tile's rectangle in full-resolution image pixels.
    static RECT GetTileRect(int level, int column, int row, int width, int height, int tileSize);

    void Init(int destinationX, int destinationY, double xscale, double yscale, int sourceX, int sourceY);
    POINT ToDevice(POINT image) const;
    POINT ToBitmap(POINT device) const;

private:
    int m_destinationX = 0, m_destinationY = 0;
    double m_xscale = 1, m_yscale = 1;
    int m_sourceX = 0, m_sourceY = 0;
};
