// The crossings of a grid row with the lines of the current surface. The
// lines near a sheet are read from the database once per pass; each row then
// takes those whose owning point lies within 1.5 hole distances of it.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <unordered_map>

#include "core/numeric_functions.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "grid_volume_rows.h"

namespace {

constexpr unsigned short kBoundaryFlag = 0x8000;

}  // namespace

bool GridSheetLines::Gather(const GridRowCut& cut, const RRect& sheet, GridEscape& escape) {
    m_cut = cut;
    m_lines.clear();
    m_lowY = DBL_MAX;
    m_highY = -DBL_MAX;
    const double band = 1.5 * cut.hole;
    // The band's whole width: a long line crosses the sheet's rows from an
    // owner however far along them, and a sheet must not lose it where a
    // larger sheet would have it.
    RRect window{sheet.maxY + band, sheet.minY - band, -DBL_MAX, DBL_MAX};
    const RRect& grown = cut.grown;
    // Every point of the window, for the far ends that lie in it too.
    struct Near {
        double x, y, z;
        std::uint16_t surface;
    };
    std::unordered_map<unsigned, Near> near;
    std::vector<std::pair<unsigned, SURVCOORD>> owners;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, &window); ref != 0; ref = dbfNextCoord(rec, ref)) {
        near.emplace(ref, Near{rec.x, rec.y, rec.z, rec.surface});
        if (dbfCheckSurface(rec.surface, cut.surface) != 0) {
            owners.emplace_back(ref, rec);
            if (rec.y >= grown.minY && rec.y <= grown.maxY && rec.x >= grown.minX && rec.x <= grown.maxX) {
                m_lowY = std::min(m_lowY, rec.y);
                m_highY = std::max(m_highY, rec.y);
            }
        }
        if (escape.Poll())
            return false;
    }
    SURVCOORD far{};
    for (const auto& [ref, p] : owners) {
        // Only the lines a point owns: each line is met once per row.
        for (std::uint32_t other : p.lines) {
            if (other == 0)
                continue;
            Near q;
            const auto found = near.find(other);
            if (found != near.end())
                q = found->second;
            else if (dbfGrabCoord(far, other))
                q = {far.x, far.y, far.z, far.surface};
            else
                continue;
            if (std::max(p.x, q.x) < grown.minX || std::min(p.x, q.x) > grown.maxX)
                continue;
            // Its rows are the sheet's to cut even with no point of the sheet near.
            const double low = std::min(p.y, q.y), high = std::max(p.y, q.y);
            if (high >= grown.minY && low <= grown.maxY) {
                m_lowY = std::min(m_lowY, std::max(low, grown.minY));
                m_highY = std::max(m_highY, std::min(high, grown.maxY));
            }
            const bool boundary = (p.surface & kBoundaryFlag) != 0 && (q.surface & kBoundaryFlag) != 0;
            m_lines.push_back(
                {p.x, p.y, p.z, q.x, q.y, q.z, std::min(p.y, q.y), std::max(p.y, q.y), boundary});
        }
    }
    std::sort(m_lines.begin(), m_lines.end(), [](const Line& a, const Line& b) { return a.low < b.low; });
    m_entered = 0;
    m_spanning.clear();
    return true;
}

bool GridSheetLines::RowRange(const RRect& sheet, double& low, double& high) const {
    low = std::min(sheet.maxY, m_lowY);
    high = std::max(sheet.minY, m_highY);
    return terrainGridBelow(low, high);
}

void GridSheetLines::CutRow(double y, GridRowList& crossings) {
    crossings.clear();
    // Rows come up the sheet: a line joins the lines spanning the row once
    // its lower end is reached and leaves once its upper end is passed.
    while (m_entered < m_lines.size() && terrainGridAtMost(m_lines[m_entered].low, y))
        m_spanning.push_back(m_entered++);
    const double band = 1.5 * m_cut.hole;
    for (std::size_t i = 0; i < m_spanning.size();) {
        const Line& l = m_lines[m_spanning[i]];
        if (!terrainGridAtMost(y, l.high)) {
            m_spanning[i] = m_spanning.back();
            m_spanning.pop_back();
            continue;
        }
        ++i;
        if (std::fabs(l.py - y) > band)
            continue;
        const double t = coreDoubleDivide(y - l.py, l.qy - l.py);
        const double dx = (l.qx - l.px) * t;
        if (std::fabs(dx) > std::hypot(l.qx - l.px, l.qy - l.py))
            continue;
        crossings.push_back(
            {l.px + dx, l.pz + (l.qz - l.pz) * t - m_cut.datum, l.boundary ? kGridBoundaryCrossing : 0});
    }
}
