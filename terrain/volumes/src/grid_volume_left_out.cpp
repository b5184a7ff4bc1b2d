// The part of a grid row inside the ground's outline that the runs leave out.

#include <algorithm>
#include <cmath>
#include <utility>

#include "database/points/prepared_polygon.h"
#include "grid_volume_left_out.h"

namespace {

using Span = std::pair<double, double>;

// The length of [lo, hi] that none of the spans covers; spans sorted by start.
double Uncovered(double lo, double hi, const std::vector<Span>& spans) {
    double left = 0, at = lo;
    for (const Span& s : spans) {
        if (s.second <= at)
            continue;
        if (s.first >= hi)
            break;
        if (s.first > at)
            left += s.first - at;
        at = std::max(at, s.second);
        if (at >= hi)
            return left;
    }
    return left + std::max(0.0, hi - at);
}

}  // namespace

GridLeftOut::GridLeftOut(const CArray<PNT_2D_record>& outline, const tPreparedPolygon& prepared)
    : m_prepared(prepared) {
    const INT_PTR n = outline.GetSize();
    double twiceArea = 0;
    for (INT_PTR i = 0; i < n; ++i) {
        const PNT_2D_record& a = outline[i == 0 ? n - 1 : i - 1];
        m_sides.push_back({a, outline[i]});
        twiceArea += a.x * outline[i].y - outline[i].x * a.y;
    }
    // The inside lies left of each side in the outline's direction.
    m_anticlockwise = twiceArea > 0;
}

double GridLeftOut::StripInside(const GridRowCover& below, const GridRowCover& above, double interval) {
    return (below.inside - below.insideBelowOnly + above.inside - above.insideAboveOnly) / 2 * interval;
}

double GridLeftOut::StripLeftOut(const GridRowCover& below, const GridRowCover& above, double interval) {
    return (below.leftOut - below.leftOutBelowOnly + above.leftOut - above.leftOutAboveOnly) / 2 * interval;
}

void GridLeftOut::StartSheet(const RRect& sheet) {
    m_minX = sheet.minX;
    m_maxX = sheet.maxX;
    m_sheetSides.clear();
    for (const Side& s : m_sides)
        if (std::max(s.a.y, s.b.y) >= sheet.minY && std::min(s.a.y, s.b.y) <= sheet.maxY &&
            std::max(s.a.x, s.b.x) >= sheet.minX && std::min(s.a.x, s.b.x) <= sheet.maxX)
            m_sheetSides.push_back(s);
}

GridRowCover GridLeftOut::Row(double y, const GridRowList& crossings, const GridRowList& runs) const {
    GridRowCover cover;
    // Where the row meets the outline, and the sides lying along it: between
    // neighbouring such places the row is wholly inside or outside.
    std::vector<double> cuts{m_minX, m_maxX};
    std::vector<Along> along;
    for (const Side& s : m_sheetSides) {
        if (s.a.y == y && s.b.y == y) {
            along.push_back({std::min(s.a.x, s.b.x), std::max(s.a.x, s.b.x), (s.b.x > s.a.x) == m_anticlockwise});
            cuts.push_back(s.a.x);
            cuts.push_back(s.b.x);
        } else if (std::min(s.a.y, s.b.y) <= y && y <= std::max(s.a.y, s.b.y)) {
            cuts.push_back(s.a.x + (y - s.a.y) / (s.b.y - s.a.y) * (s.b.x - s.a.x));
        }
    }
    std::sort(cuts.begin(), cuts.end());
    // Covered: the runs, and the gaps between boundary crossings.
    std::vector<Span> covered;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (runs[i].code != kGridRunEnd)
            continue;
        std::size_t j = i + 1;
        while (j < runs.size() && runs[j].code != kGridRunEnd)
            ++j;
        if (j < runs.size())
            covered.emplace_back(runs[i].x, runs[j].x);
        i = j;
    }
    for (std::size_t i = 1; i < crossings.size(); ++i)
        if (crossings[i - 1].code == kGridBoundaryCrossing && crossings[i].code == kGridBoundaryCrossing)
            covered.emplace_back(crossings[i - 1].x, crossings[i].x);
    std::sort(covered.begin(), covered.end());
    for (std::size_t i = 1; i < cuts.size(); ++i) {
        const double lo = std::max(cuts[i - 1], m_minX), hi = std::min(cuts[i], m_maxX);
        if (hi <= lo)
            continue;
        const double mid = (lo + hi) / 2;
        bool above = false, below = false;
        for (const Along& s : along)
            if (s.lo <= mid && mid <= s.hi)
                (s.insideAbove ? above : below) = true;
        if (!above && !below && m_prepared.Contains(PNT_2D_record{mid, y}) == 0)
            continue;
        const double out = Uncovered(lo, hi, covered);
        cover.inside += hi - lo;
        cover.leftOut += out;
        // A side the row runs along bounds the inside on one side of it.
        if (above != below) {
            (above ? cover.insideAboveOnly : cover.insideBelowOnly) += hi - lo;
            (above ? cover.leftOutAboveOnly : cover.leftOutBelowOnly) += out;
            (above ? cover.aboveOnly : cover.belowOnly).emplace_back(lo, hi);
        }
    }
    return cover;
}
