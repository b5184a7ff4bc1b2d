#pragma once
// A closed polygon made ready for many point-in-polygon tests: its edges
// sorted into bands of y, so that a point meets only the edges of its band.
// Each answer is dbfPointInPoly's for the same point.

#include <vector>

#include "core/geometry_records.h"
#include "platform/win/array.h"

class tPreparedPolygon {
public:
    // poly: closed, its last vertex repeating its first; copied.
    explicit tPreparedPolygon(const CArray<PNT_2D_record>& poly);

    int Contains(const PNT_2D_record& p) const;

private:
    std::vector<PNT_2D_record> m_vertices;
    double m_low = 0;
    double m_high = 0;
    double m_bandHeight = 1;
    // Per band, the edges (by their first vertex) that may cross its levels.
    std::vector<std::vector<int>> m_bands;
};
