#pragma once
// A terrace's traced perimeter held in memory for the inside tests of one
// computation, rather than read again from the point database for every
// sample.

#include <cstddef>
#include <vector>

#include "core/geometry_records.h"

class CMemFile;

class TerracePerimeterPolygon {
public:
    TerracePerimeterPolygon() = default;
    // The points of a closed polygon (the last repeating the first).
    explicit TerracePerimeterPolygon(std::vector<PNT_2D_record> closed);
    // The points of the count references of a perimeter file, read from its
    // start; false when a reference names no point.
    bool Load(CMemFile& perimeter, unsigned count);

    // A crossing count along the ray towards larger x. Each edge counts over
    // the half-open span of its y (lower end in, upper end out), so a row of
    // samples through a vertex is counted once; a point on an edge is inside.
    bool Contains(double x, double y) const;

    const std::vector<PNT_2D_record>& Points() const { return m_points; }
    std::size_t Edges() const { return m_points.size() < 2 ? 0 : m_points.size() - 1; }

private:
    std::vector<PNT_2D_record> m_points;
};
