/*
 * Copies the points of the widened area out of the database and answers the pass's searches from
 * that copy. A load walks the blocks, sorts the points into grid cells, turns line ends from
 * references into places, then fills the side arrays that are read by the same places. AddLine
 * writes to the database and repeats the change in the copy. When the two may differ, m_stale or a
 * moved change count makes the next NextInArea load again, which gives the points new places.
 */
#include "auto_line_points.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"

namespace {

// Cells of about a quarter of the reach: a square of the pass's distance
// then looks through some 25 cells, one of twice the distance some 81.
constexpr double kCellsPerReach = 4;
// Sparse points take larger cells, so that empty cells do not outnumber them.
constexpr double kMostCellsPerPoint = 4;

}  // namespace

tAutoLinePoints::tAutoLinePoints(const RRect& area, double reach, std::uint16_t surface, tTakesPart takesPart)
    : m_area(area),
      m_window(terrainWidenedBox(area, reach)),
      m_reach(reach),
      m_surface(surface),
      m_takesPart(std::move(takesPart)) {
    Load();
}

// Clamps a cell number to 0 to count - 1, so points outside the grid fall in its border cells.
// With 5 cells, 3.7 gives 3, 9 gives 4 and -0.2 gives 0; a NaN also gives 0, as the negated test
// catches it.
int tAutoLinePoints::Place(double at, int count) {
    // floor(at) is at least 0, or count - 1, just when at is: the cut
    // towards zero is the floor in between.
    if (!(at >= 0))
        return 0;
    return at >= count - 1 ? count - 1 : static_cast<int>(at);
}

void tAutoLinePoints::Refresh() {
    if (m_stale || dbfPointChanges() != m_seen)
        Load();
}

bool tAutoLinePoints::NextInArea(unsigned ref, std::uint32_t& place) {
    // The walk's place of the point last given: Find looks there first, and
    // after a change a point gone since goes on from there.
    const std::size_t last = m_cursor;
    // Must follow the copy of m_cursor above, since a load sets the cursor back to 0.
    Refresh();
    std::size_t walk = 0;
    if (ref != 0) {
        const long at = Find(ref);
        walk = at >= 0 ? m_points[static_cast<std::size_t>(at)].walk + 1 : last;
    }
    for (; walk < m_held; ++walk) {
        if (m_points[m_byWalk[walk]].inArea) {
            // Left on the point given, not after it, so that Find meets its ref at the first look
            // in the next call.
            m_cursor = walk;
            place = m_byWalk[walk];
            return true;
        }
    }
    return false;
}

// The order matters: LinkEnds looks points up through the index Grid builds, and it appends far
// ends to m_points, so the side arrays are sized only after it. Far ends keep the default flags
// and so get kNoPartner and an empty lines box.
void tAutoLinePoints::Load() {
    m_mostReach = 0;
    std::vector<tAutoLinePoint> walked = Walk();
    Grid(walked);
    LinkEnds();
    m_positions.resize(m_points.size());
    m_linesBoxes.resize(m_points.size());
    m_partnerWalks.resize(m_points.size());
    for (std::size_t place = 0; place < m_points.size(); ++place) {
        m_positions[place] = PNT_2D_record{m_points[place].x, m_points[place].y};
        m_partnerWalks[place] = m_points[place].takesPart ? m_points[place].walk : kNoPartner;
        KeepLinesBox(static_cast<std::uint32_t>(place));
    }
    // LinkEnds moved the cursor with its lookups; the pass starts from the first point.
    m_cursor = 0;
    m_seen = dbfPointChanges();
    m_stale = false;
}

// Block rows, in each its columns, in each block its chain of buckets.
std::vector<tAutoLinePoint> tAutoLinePoints::Walk() const {
    std::vector<tAutoLinePoint> walked;
    const tPointBlocks blocks = dbfBlocksOf(m_window);
    const tPointWalkBounds bounds(m_window), area(m_area);
    SURVCOORD rec{};
    for (int row = blocks.minRow; row <= blocks.maxRow; ++row)
        for (int column = blocks.minColumn; column <= blocks.maxColumn; ++column)
            dbfVisitBlock(row, column, [&](unsigned ref, const tPointImage& image) {
                double y = 0, x = 0;
                image.Position(y, x);
                // Tested on the position alone, before the whole record is read.
                if (!bounds.Contain(y, x))
                    return;
                image.Read(rec);
                tAutoLinePoint& point = walked.emplace_back();
                point.x = rec.x, point.y = rec.y, point.ref = ref;
                point.walk = static_cast<std::uint32_t>(walked.size() - 1);
                point.takesPart = m_takesPart(rec);
                point.onSurface = dbfCheckSurface(rec.surface, m_surface) != 0;
                // The window is wider than the area: points in the margin can be partners but are
                // not given by NextInArea.
                point.inArea = area.Contain(y, x);
                for (int slot = 0; slot < kOwnLines; ++slot) {
                    if (rec.lines[slot] == 0)
                        continue;
                    // Empty slots are closed up, so the feature bit moves with its line: with
                    // slots 0 and 2 in use and bit 2 set, the second line kept gets bit 1.
                    if ((rec.features >> slot) & 1u)
                        point.features |= static_cast<std::uint8_t>(1u << point.lines);
                    point.ends[point.lines++] = rec.lines[slot];
                }
            });
    return walked;
}

// The points put cell by cell, so that a square reads them side by side.
void tAutoLinePoints::Grid(std::vector<tAutoLinePoint>& walked) {
    m_held = walked.size();
    const double spanX = std::max(m_window.maxX - m_window.minX, 0.0);
    const double spanY = std::max(m_window.maxY - m_window.minY, 0.0);
    m_minX = m_window.minX, m_minY = m_window.minY;
    m_side = m_reach / kCellsPerReach;
    // A reach of zero, below zero or not finite gives no usable cell size; one cell then spans the
    // whole window.
    if (!(m_side > 0) || !std::isfinite(m_side))
        m_side = std::max({spanX, spanY, 1.0});
    const double most = kMostCellsPerPoint * static_cast<double>(m_held) + 64;
    // For 10 points the limit is 104 cells: a window of 1000 by 1000 with a side of 25 would have
    // 1681, and doubling stops at a side of 200 with 36.
    while ((std::floor(spanX / m_side) + 1) * (std::floor(spanY / m_side) + 1) > most)
        m_side *= 2;
    m_rows = static_cast<int>(spanX / m_side) + 1;
    m_columns = static_cast<int>(spanY / m_side) + 1;
    const std::size_t cells = static_cast<std::size_t>(m_rows) * static_cast<std::size_t>(m_columns);
    std::vector<std::uint32_t> cellOf(m_held);
    // A counting sort: each cell's count goes one entry further on, and the running sum turns
    // counts into starts. Counts of 2, 0 and 3 become 0, 2, 2, 5, so cell c runs from entry c up
    // to entry c + 1.
    m_cellStarts.assign(cells + 1, 0);
    for (std::size_t i = 0; i < m_held; ++i) {
        cellOf[i] = static_cast<std::uint32_t>(static_cast<std::size_t>(RowOf(walked[i].x)) * m_columns +
                                               static_cast<std::size_t>(ColumnOf(walked[i].y)));
        ++m_cellStarts[cellOf[i] + 1];
    }
    for (std::size_t c = 0; c < cells; ++c)
        m_cellStarts[c + 1] += m_cellStarts[c];
    // A copy to advance while placing, as m_cellStarts must keep the starts for VisitSquare.
    std::vector<std::uint32_t> next(m_cellStarts.begin(), m_cellStarts.end() - 1);
    m_points.resize(m_held);
    m_byWalk.resize(m_held);
    for (std::size_t i = 0; i < m_held; ++i) {
        const std::uint32_t place = next[cellOf[i]]++;
        m_points[place] = walked[i];
        m_byWalk[i] = place;
    }
    m_byRef.resize(m_held);
    for (std::uint32_t place = 0; place < m_held; ++place)
        m_byRef[place] = {m_points[place].ref, place};
    std::sort(m_byRef.begin(), m_byRef.end());
}

// Each own line's far end as a place: a held point, or one read from beyond
// the window. An end that names no point has no line.
void tAutoLinePoints::LinkEnds() {
    // Far ends already read, so that lines to the same point beyond the window share one place.
    std::unordered_map<unsigned, std::uint32_t> far;
    SURVCOORD rec{};
    for (std::size_t place = 0; place < m_held; ++place) {
        const std::uint8_t count = m_points[place].lines;
        const std::uint8_t features = m_points[place].features;
        // Never ahead of k, so the ends can be closed up in place while they are still being read.
        std::uint8_t kept = 0;
        m_points[place].features = 0;
        for (std::uint8_t k = 0; k < count; ++k) {
            const unsigned end = m_points[place].ends[k];
            long at = Find(end);
            if (at < 0) {
                auto known = far.find(end);
                if (known == far.end()) {
                    if (!dbfGrabCoord(rec, end))
                        continue;
                    known = far.emplace(end, static_cast<std::uint32_t>(m_points.size())).first;
                    // Growing m_points may move its elements, which is why the loop indexes by
                    // place instead of holding a reference to the point.
                    tAutoLinePoint& spot = m_points.emplace_back();
                    spot.x = rec.x, spot.y = rec.y, spot.ref = end;
                }
                at = known->second;
            }
            if ((features >> k) & 1u)
                m_points[place].features |= static_cast<std::uint8_t>(1u << kept);
            m_points[place].ends[kept++] = static_cast<std::uint32_t>(at);
            Reach(m_points[place], m_points[static_cast<std::size_t>(at)]);
        }
        m_points[place].lines = kept;
    }
}

// Takes the longer of the two axis distances and only ever raises the reach. From (100, 200) to
// (103, 204) it is 4 plus a margin of 1e-9 times 301.
void tAutoLinePoints::Reach(tAutoLinePoint& from, const tAutoLinePoint& to) {
    const double along = std::max(std::fabs(to.x - from.x), std::fabs(to.y - from.y));
    from.reach = std::max(from.reach, along + 1e-9 * (1 + std::fabs(from.x) + std::fabs(from.y)));
    m_mostReach = std::max(m_mostReach, from.reach);
}

void tAutoLinePoints::KeepLinesBox(std::uint32_t place) {
    const tAutoLinePoint& r = m_points[place];
    if (!r.onSurface || r.lines == 0) {
        m_linesBoxes[place] = SegmentBox::None();
        return;
    }
    SegmentBox box(r.x, r.y, r.x, r.y);
    for (std::uint8_t k = 0; k < r.lines; ++k) {
        const tAutoLinePoint& end = m_points[r.ends[k]];
        box.Add(SegmentBox(end.x, end.y, end.x, end.y));
    }
    m_linesBoxes[place] = box;
}

void tAutoLinePoints::WidenLinesBox(std::uint32_t place, std::uint32_t end) {
    const tAutoLinePoint& r = m_points[place];
    if (!r.onSurface)
        return;
    SegmentBox& box = m_linesBoxes[place];
    // The box was None until this first line; adding the end alone would leave the point itself
    // out. The caller must therefore have counted the new line already.
    if (r.lines == 1)
        box = SegmentBox(r.x, r.y, r.x, r.y);
    box.Add(SegmentBox(m_points[end].x, m_points[end].y, m_points[end].x, m_points[end].y));
}

// Returns a place, not a walk position, and leaves the cursor one past the point found, so lookups
// in walk order skip the binary search. Far ends are not in the index and give -1.
long tAutoLinePoints::Find(unsigned ref) {
    // The pass asks for the points in the walk's order.
    if (m_cursor < m_held && m_points[m_byWalk[m_cursor]].ref == ref)
        return m_byWalk[m_cursor++];
    const auto at = std::lower_bound(m_byRef.begin(), m_byRef.end(), std::pair(ref, std::uint32_t{0}));
    if (at == m_byRef.end() || at->first != ref)
        return -1;
    m_cursor = m_points[at->second].walk + 1;
    return at->second;
}

// Either end may own the line, so both are searched. One plain line between the two answers false
// to a feature request, and AddLine then goes to the database.
bool tAutoLinePoints::Holds(std::uint32_t a, std::uint32_t b, int feature) const {
    bool held = false;
    for (const auto& [from, to] : {std::pair(a, b), std::pair(b, a)}) {
        const tAutoLinePoint& point = m_points[from];
        for (std::uint8_t k = 0; k < point.lines; ++k) {
            if (point.ends[k] != to)
                continue;
            // The database makes a plain line of the two a feature line.
            if (feature != 0 && ((point.features >> k) & 1u) == 0)
                return false;
            held = true;
        }
    }
    return held;
}

int tAutoLinePoints::AddLine(std::uint32_t a, std::uint32_t b, int feature) {
    // A change made elsewhere since the last load: the shortcut below can't be trusted, and the
    // copy is left alone until it is read again.
    if (dbfPointChanges() != m_seen)
        m_stale = true;
    // dbfAddLine would read both ends and leave them as they are.
    if (!m_stale && a != b && Holds(a, b, feature))
        return 0;
    unsigned owner = 0;
    const int added = dbfAddLine(m_points[a].ref, m_points[b].ref, feature, 0, owner);
    if (added == 1 && !m_stale) {
        // The database tells which of the two points stores the line; the copy must put it under
        // the same one.
        const std::uint32_t from = owner == m_points[a].ref ? a : b, to = from == a ? b : a;
        tAutoLinePoint& point = m_points[from];
        std::uint32_t* end = point.ends + point.lines;
        const std::uint32_t* held = std::find(point.ends, end, to);
        const auto bit = static_cast<std::uint8_t>(1u << (held - point.ends));
        if (feature != 0 && held - point.ends < kOwnLines)
            point.features |= bit;
        // A plain line made a feature line is held already.
        if (held == end) {
            // The copy has no slot left for a line the database took, so it no longer matches and
            // has to be read again.
            if (point.lines == kOwnLines) {
                m_stale = true;
            } else {
                point.ends[point.lines++] = to;
                WidenLinesBox(from, to);
            }
            Reach(point, m_points[to]);
        }
    } else if (dbfPointChanges() != m_seen) {
        // A refused line may still have left a change behind.
        m_stale = true;
    }
    // Counts the pass's own change as seen; otherwise each added line would cause a full load at
    // the next NextInArea.
    if (!m_stale)
        m_seen = dbfPointChanges();
    return added;
}
