#pragma once
// A terrace's traced perimeter held in memory for the inside tests of one
// computation, rather than read again from the point database for every
// sample.

#include <cstddef>
#include <utility>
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

// One row of samples (a fixed y) made ready for many inside tests along it:
// the row's crossings with the edges found once, each sample then counted
// against them. Every answer is the polygon's Contains for the same point;
// a sample that may lie on an edge within the tolerance is left to
// Contains itself.
class TerracePerimeterRow {
public:
    void Prepare(const TerracePerimeterPolygon& polygon, double y);
    bool Contains(double x) const;

private:
    const TerracePerimeterPolygon* m_polygon = nullptr;
    double m_y = 0;
    std::vector<double> m_crossings;                    // in rising x
    std::vector<std::pair<double, double>> m_nearEdge;  // x stretches left to Contains, apart, rising
};
