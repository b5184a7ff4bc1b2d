#pragma once
// A closed polygon made ready for many point-in-polygon tests: its edges
// sorted into bands of y, so that a point meets only the edges of its band.
// Each answer is dbfPointInPoly's for the same point.

#include <cstdint>
#include <vector>

#include "core/geometry_records.h"
#include "platform/win/array.h"

struct tPreparedEdge;

class tPreparedPolygon {
public:
    // poly: closed, its last vertex repeating its first; copied.
    explicit tPreparedPolygon(const CArray<PNT_2D_record>& poly);
    ~tPreparedPolygon();

    int Contains(const PNT_2D_record& p) const;

private:
    double m_low = 0;
    double m_high = 0;
    double m_bandHeight = 1;
    // Each edge with its ends' levels; the edges that may cross each band's
    // levels, band after band (band k's from m_bandStart[k] to
    // m_bandStart[k + 1]), by their place among them.
    std::vector<tPreparedEdge> m_edges;
    std::vector<std::uint32_t> m_bandEdges;
    std::vector<std::uint32_t> m_bandStart;
};
