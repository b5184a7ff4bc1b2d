#pragma once
// The points an intelli-line pass searches, read once for the pass instead of
// walking the database for every square it looks in: those of the work area
// and within reach of it, in a grid of square cells, each with its own lines.
// A square gives what a walk of the database over it takes. The lines the
// pass adds go through AddLine, which keeps the copy; any other change to the
// points (dbfPointChanges moved) has them read again.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "auto_line_segment_box.h"
#include "core/geometry_records.h"
#include "database/points/point_blocks.h"
#include "database/points/survey_coord.h"
#include "widened_box.h"

// A point held, or the far end of a held point's line.
struct tAutoLinePoint {
    double x = 0;
    double y = 0;
    unsigned ref = 0;
    std::uint32_t walk = 0;  // its place in the walk's order
    bool takesPart = false;
    bool onSurface = false;
    bool inArea = false;
    std::uint8_t lines = 0;              // own lines to points of the file
    std::uint32_t ends[kOwnLines] = {};  // their far ends, as places
    std::uint8_t features = 0;           // bit k: the line to ends[k] is a feature line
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

    // The place of the next point of the work area after the one of ref (0:
    // the first) in the walk's order; false past the last. The points are
    // read again first when the database changed other than through AddLine
    // since they were read; places hold until the next call.
    bool NextInArea(unsigned ref, std::uint32_t& place);
    // The place of the point of ref among those held, or -1 when it is not
    // held.
    long Find(unsigned ref);
    const tAutoLinePoint& Point(std::uint32_t place) const { return m_points[place]; }
    // Where the point at place lies, read without the rest of it.
    const PNT_2D_record& Position(std::uint32_t place) const { return m_positions[place]; }
    // The walk's place of the point at place when it may be joined, else
    // kNoPartner, read without the rest of it.
    static constexpr std::uint32_t kNoPartner = UINT32_MAX;
    std::uint32_t PartnerWalk(std::uint32_t place) const { return m_partnerWalks[place]; }
    // The box of the point at place and its lines' far ends, when they are
    // lines the crossing test looks at (the point lies on the surface); else
    // a box no other is near.
    const SegmentBox& LinesBox(std::uint32_t place) const { return m_linesBoxes[place]; }
    // The longest reach of a held point's lines.
    double MostReach() const { return m_mostReach; }

    // visit(place, point) for each held point a walk of square takes, in no
    // particular order, until it returns false.
    template <class Visit>
    void VisitSquare(const RRect& square, Visit&& visit) const {
        VisitSquare(square, square, visit);
    }
    // The same for the points of square that may lie within: the cells
    // looked through are those of both.
    template <class Visit>
    void VisitSquare(const RRect& square, const RRect& within, Visit&& visit) const {
        VisitSquare(
            square, within, [](std::uint32_t) { return true; }, visit);
    }
    // The same for those worth(place) lets through, asked before the
    // square's bounds are.
    template <class Worth, class Visit>
    void VisitSquare(const RRect& square, const RRect& within, Worth&& worth, Visit&& visit) const;

    // dbfAddLine from the point at place a to the one at b, the copy
    // following it. A line the copy shows would be left as it is is not
    // asked for again: the pass meets each line from both its ends.
    int AddLine(std::uint32_t a, std::uint32_t b, int feature);

private:
    void Refresh();
    void Load();
    // The points in the walk's order, their ends still references.
    std::vector<tAutoLinePoint> Walk() const;
    void Grid(std::vector<tAutoLinePoint>& walked);
    void LinkEnds();
    void Reach(tAutoLinePoint& from, const tAutoLinePoint& to);
    void KeepLinesBox(std::uint32_t place);
    // KeepLinesBox once the point at place holds a new line, to end.
    void WidenLinesBox(std::uint32_t place, std::uint32_t end);
    // Whether each line between a and b the copy holds is of the kind
    // asked (any kind for a plain line), and there is one.
    bool Holds(std::uint32_t a, std::uint32_t b, int feature) const;
    int RowOf(double x) const { return Place((x - m_minX) / m_side, m_rows); }
    int ColumnOf(double y) const { return Place((y - m_minY) / m_side, m_columns); }
    static int Place(double at, int count);
    // Further out than the walk's tolerance.
    static double Widened(double v, double sign) { return v + sign * 1e-9 * (std::fabs(v) + 1); }

    RRect m_area;
    RRect m_window;  // the area widened by the reach
    double m_reach;
    std::uint16_t m_surface;
    tTakesPart m_takesPart;
    std::uint64_t m_seen = 0;  // dbfPointChanges when the copy was last true
    bool m_stale = false;

    // Cell by cell, then the far ends of lines from beyond the window.
    std::vector<tAutoLinePoint> m_points;
    // Their x and y side by side, so that a square's walk reads a few
    // points a cache line.
    std::vector<PNT_2D_record> m_positions;
    std::vector<SegmentBox> m_linesBoxes;
    std::vector<std::uint32_t> m_partnerWalks;
    std::size_t m_held = 0;
    std::vector<std::uint32_t> m_byWalk;
    std::vector<std::pair<unsigned, std::uint32_t>> m_byRef;  // sorted
    std::size_t m_cursor = 0;                                 // the walk's place where Find looks first
    double m_mostReach = 0;

    // Cells of side m_side from (m_minX, m_minY), row (x) by row.
    double m_minX = 0, m_minY = 0, m_side = 1;
    int m_rows = 1, m_columns = 1;
    std::vector<std::uint32_t> m_cellStarts;
};

template <class Worth, class Visit>
void tAutoLinePoints::VisitSquare(const RRect& square, const RRect& within, Worth&& worth,
                                  Visit&& visit) const {
    const tPointWalkBounds bounds(square);
    // The walk takes points a tolerance outside the square, which may lie in
    // the next cells.
    const int firstColumn = ColumnOf(Widened(std::max(square.minY, within.minY), -1));
    const int lastColumn = ColumnOf(Widened(std::min(square.maxY, within.maxY), 1));
    const int lastRow = RowOf(Widened(std::min(square.maxX, within.maxX), 1));
    for (int row = RowOf(Widened(std::max(square.minX, within.minX), -1)); row <= lastRow; ++row) {
        const std::uint32_t* starts = &m_cellStarts[static_cast<std::size_t>(row) * m_columns];
        for (std::uint32_t place = starts[firstColumn], end = starts[lastColumn + 1]; place != end; ++place) {
            if (!worth(place))
                continue;
            const PNT_2D_record& at = m_positions[place];
            if (bounds.Contain(at.y, at.x) && !visit(place, m_points[place]))
                return;
        }
    }
}
