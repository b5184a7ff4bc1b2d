#pragma once
// The points an intelli-line pass searches, read once for the pass instead of
// walking the database for every square it looks in: those of the work area
// and within reach of it, in a grid of square cells, each with its own lines.
// A square gives what a walk of the database over it takes. The lines the
// pass adds go through AddLine, which keeps the copy; any other change to the
// points (dbfPointChanges moved) has Refresh read them again.

#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "core/geometry_records.h"
#include "database/points/point_blocks.h"
#include "database/points/survey_coord.h"

// A point held, or the far end of a held point's line.
struct tAutoLinePoint {
    double x = 0;
    double y = 0;
    unsigned ref = 0;
    std::uint32_t walk = 0;  // its place in the walk's order
    bool takesPart = false;
    bool onSurface = false;
    std::uint8_t lines = 0;              // own lines to points of the file
    std::uint32_t ends[kOwnLines] = {};  // their far ends, as places
    // How far along either axis its lines go from it, a little further than
    // rounding could take them: a square that far round it holds them.
    double reach = 0;
};

class tAutoLinePoints {
public:
    // takesPart: whether a point may be joined; surface: the selection the
    // crossing test's lines must lie on (dbfCheckSurface).
    using tTakesPart = std::function<bool(const SURVCOORD&)>;
    tAutoLinePoints(const RRect& area, double reach, std::uint16_t surface, tTakesPart takesPart);

    // Reads the points again when the database changed other than through
    // AddLine since they were read.
    void Refresh();
    // The place of the point of ref among those held, or -1 when it is not
    // held. Places hold while the points are not read again.
    long Find(unsigned ref);
    const tAutoLinePoint& Point(std::uint32_t place) const { return m_points[place]; }
    // The place of the walk's point.
    std::uint32_t Walked(std::uint32_t walk) const { return m_byWalk[walk]; }

    // visit(place, point) for each held point a walk of square takes, in no
    // particular order, until it returns false.
    template <class Visit>
    void VisitSquare(const RRect& square, Visit&& visit) const;

    // dbfAddLine from the point at place a to the one at b, the copy
    // following it.
    int AddLine(std::uint32_t a, std::uint32_t b, int feature);

private:
    void Load();
    // The points in the walk's order, their ends still references.
    std::vector<tAutoLinePoint> Walk() const;
    void Grid(std::vector<tAutoLinePoint>& walked);
    void LinkEnds();
    int RowOf(double x) const { return Place((x - m_minX) / m_side, m_rows); }
    int ColumnOf(double y) const { return Place((y - m_minY) / m_side, m_columns); }
    static int Place(double at, int count);
    // Further out than the walk's tolerance.
    static double Widened(double v, double sign) { return v + sign * 1e-9 * (std::fabs(v) + 1); }
    static void Reach(tAutoLinePoint& from, const tAutoLinePoint& to);

    RRect m_window;  // the area widened by the reach
    double m_reach;
    std::uint16_t m_surface;
    tTakesPart m_takesPart;
    std::uint64_t m_seen = 0;  // dbfPointChanges when the copy was last true
    bool m_stale = false;

    // Cell by cell, then the far ends of lines from beyond the window.
    std::vector<tAutoLinePoint> m_points;
    std::size_t m_held = 0;
    std::vector<std::uint32_t> m_byWalk;
    std::vector<std::pair<unsigned, std::uint32_t>> m_byRef;  // sorted
    std::size_t m_cursor = 0;                                 // the walk's place where Find looks first

    // Cells of side m_side from (m_minX, m_minY), row (x) by row.
    double m_minX = 0, m_minY = 0, m_side = 1;
    int m_rows = 1, m_columns = 1;
    std::vector<std::uint32_t> m_cellStarts;
};

template <class Visit>
void tAutoLinePoints::VisitSquare(const RRect& square, Visit&& visit) const {
    const tPointWalkBounds bounds(square);
    // The walk takes points a tolerance outside the square, which may lie in
    // the next cells.
    const int firstColumn = ColumnOf(Widened(square.minY, -1)),
              lastColumn = ColumnOf(Widened(square.maxY, 1));
    const int lastRow = RowOf(Widened(square.maxX, 1));
    for (int row = RowOf(Widened(square.minX, -1)); row <= lastRow; ++row) {
        const std::uint32_t* starts = &m_cellStarts[static_cast<std::size_t>(row) * m_columns];
        for (std::uint32_t place = starts[firstColumn], end = starts[lastColumn + 1]; place != end; ++place) {
            const tAutoLinePoint& point = m_points[place];
            if (bounds.Contain(point.y, point.x) && !visit(place, point))
                return;
        }
    }
}
