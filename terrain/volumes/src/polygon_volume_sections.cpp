// The rows' sections: the lines of the points inside the box read once,
// sorted by their lowest y, and each row cut against the lines spanning it.

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "grid_volume_escape.h"
#include "grid_volume_rows.h"
#include "polygon_volume.h"

namespace {

// Used both as a relative and as an absolute tolerance: near zero values may differ by about
// 1e-12, near 1000 by about 1e-9.
constexpr double kSameEpsilon = 1e-12;

bool Same(double earlier, double later) {
    return std::fabs(earlier - later) <= std::fabs(later) * kSameEpsilon + kSameEpsilon;
}

struct BoxPoint {
    double x, y, z;
    int section;  // 0 ground, 1 terrace, -1 neither
};

}  // namespace

// Works in two passes because a line's partner may be read after its owner: the first collects the
// points in the box, the second builds the lines. Gives false when the escape poll reports a stop;
// the lines are then incomplete and unsorted and must not be passed to Sections.
bool PolyVolumeLines::Gather(const RRect& box, std::uint16_t ground, std::uint16_t terrace,
                             GridEscape& escape) {
    m_lines.clear();
    m_spanning.clear();
    m_entered = 0;
    std::unordered_map<unsigned, BoxPoint> inBox;
    // Each point's line partners, own lines first, for the second pass.
    struct Owner {
        unsigned ref;
        std::uint32_t first, ownEnd, end;
    };
    std::vector<Owner> owners;
    std::vector<std::uint32_t> partners;
    RRect window = box;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, &window); ref != 0; ref = dbfNextCoord(rec, ref)) {
        int section = -1;
        // Ground is tested first, so a point on both surfaces counts as ground only.
        if (dbfCheckSurface(rec.surface, ground) != 0)
            section = 0;
        else if (terrace != 0 && dbfCheckSurface(rec.surface, terrace) != 0)
            section = 1;
        // Points on neither surface are kept too, since they may be the far end of an owner's
        // line.
        inBox.emplace(ref, BoxPoint{rec.x, rec.y, rec.z, section});
        if (section >= 0) {
            Owner o{ref, static_cast<std::uint32_t>(partners.size()), 0, 0};
            for (std::uint32_t other : rec.lines)
                if (other != 0)
                    partners.push_back(other);
            o.ownEnd = static_cast<std::uint32_t>(partners.size());
            for (std::uint32_t other : rec.shadows)
                if (other != 0)
                    partners.push_back(other);
            o.end = static_cast<std::uint32_t>(partners.size());
            owners.push_back(o);
        }
        if (escape.Poll())
            return false;
    }
    SURVCOORD far{};
    for (const Owner& o : owners) {
        const BoxPoint& p = inBox.at(o.ref);
        for (std::uint32_t k = o.first; k < o.end; ++k) {
            const unsigned other = partners[k];
            const auto found = inBox.find(other);
            // When the ends belong to different sections, the line is taken from each owner that
            // lists it, so a line from ground to terrace can give a crossing to both sections.
            const bool sameSection = found != inBox.end() && found->second.section == p.section;
            // A line both of whose ends give their crossings to one section
            // is taken once, from its owner.
            if (k >= o.ownEnd && sameSection)
                continue;
            BoxPoint q{};
            if (found != inBox.end())
                q = found->second;
            else if (dbfGrabCoord(far, other))
                q = {far.x, far.y, far.z, -1};
            else
                continue;
            m_lines.push_back({p.x, p.y, p.z, q.x, q.y, q.z, std::min(p.y, q.y), std::max(p.y, q.y),
                               p.section == 1, sameSection});
        }
        if (escape.Poll())
            return false;
    }
    // Sections admits lines by moving one index forward, which works only in ascending order of
    // low.
    std::sort(m_lines.begin(), m_lines.end(),
              [](const PolyVolumeLine& a, const PolyVolumeLine& b) { return a.low < b.low; });
    return true;
}

// Call it after Gather and with y never decreasing from row to row: m_entered only moves forward,
// and a line that ends below a row is dropped for good.
void PolyVolumeLines::Sections(double boxMaxX, double y, PolyVolumeSection& ground,
                               PolyVolumeSection& terrace, bool flat, double level) {
    ground.clear();
    terrace.clear();
    while (m_entered < m_lines.size() && terrainGridAtMost(m_lines[m_entered].low, y))
        m_spanning.push_back(static_cast<std::uint32_t>(m_entered++));
    for (std::size_t i = 0; i < m_spanning.size();) {
        const PolyVolumeLine& l = m_lines[m_spanning[i]];
        if (!terrainGridAtMost(y, l.high)) {
            // The last entry fills the gap and i stays put, so the moved line is tested next. This
            // disturbs the order, which does no harm because the sections are sorted afterwards.
            m_spanning[i] = m_spanning.back();
            m_spanning.pop_back();
            continue;
        }
        ++i;
        terrainPolyVolumeAddCrossing(boxMaxX, y, l, l.terrace ? terrace : ground);
    }
    terrainPolyVolumeTidySection(ground);
    // A flat terrace replaces any terrace crossings with the ground's chainages at one level, so
    // it spans exactly what the ground spans. The ground must be tidied first; the copy then needs
    // no tidying.
    if (flat) {
        terrace.clear();
        for (const PolyVolumeSectionPoint& p : ground)
            terrace.push_back({p.chainage, level, 0});
    } else {
        terrainPolyVolumeTidySection(terrace);
    }
}

void terrainPolyVolumeAddCrossing(double boxMaxX, double y, const PolyVolumeLine& line,
                                  PolyVolumeSection& section) {
    const double dy = line.qy - line.py;
    if (dy == 0) {
        // Along the row: its ends are the crossings (a far end only when its
        // own point would give it).
        section.push_back({boxMaxX - line.px, line.pz, 0});
        if (line.bothEnds)
            section.push_back({boxMaxX - line.qx, line.qz, 0});
        return;
    }
    // Kept on the line: an end within the tolerance of the row is not
    // carried past itself.
    const double t = std::clamp((y - line.py) / (dy + 1e-21), 0.0, 1.0);
    section.push_back({boxMaxX - (line.px + (line.qx - line.px) * t), line.pz + (line.qz - line.pz) * t, 0});
}

// Lines meeting at a point on the row each give the same crossing, and only the first is kept. Two
// points at one chainage with different elevations both stay, as a vertical step. Each point is
// compared only with the last one kept.
void terrainPolyVolumeTidySection(PolyVolumeSection& section) {
    std::stable_sort(section.begin(), section.end(),
                     [](const PolyVolumeSectionPoint& a, const PolyVolumeSectionPoint& b) {
                         return terrainGridBelow(a.chainage, b.chainage);
                     });
    std::size_t kept = 0;
    for (std::size_t i = 0; i < section.size(); ++i) {
        if (kept > 0 && Same(section[kept - 1].chainage, section[i].chainage) &&
            Same(section[kept - 1].elevation, section[i].elevation))
            continue;
        section[kept++] = section[i];
    }
    section.resize(kept);
}

// Gives the elevation of a point within 0.0005 of g, else a straight-line value between its
// neighbours, else 0 when g is not covered. The section must be sorted by chainage for the binary
// search.
double terrainSectionHeightAt(double g, const PolyVolumeSection& section) {
    constexpr double kOnPoint = 0.0005;
    // The walk from the first point meets nothing before the first point
    // that may lie within reach of g.
    auto at = std::lower_bound(section.begin(), section.end(), g - kOnPoint,
                               [](const PolyVolumeSectionPoint& p, double c) { return p.chainage < c; });
    std::size_t i = static_cast<std::size_t>(at - section.begin());
    // The search stops at the first point not before g - 0.0005, but the span holding g may start
    // one point earlier.
    if (i > 0)
        --i;
    for (; i < section.size(); ++i) {
        const PolyVolumeSectionPoint& a = section[i];
        if (std::fabs(a.chainage - g) < kOnPoint)
            return a.elevation;
        if (i + 1 == section.size())
            break;
        const PolyVolumeSectionPoint& b = section[i + 1];
        if (terrainGridBelow(a.chainage, g) && terrainGridBelow(g, b.chainage)) {
            // Two neighbouring points that both carry code 1 enclose a gap, which has no height.
            if (a.code == 1 && b.code == 1)
                return 0;
            // Between (10, 5) and (20, 7), g = 15 gives 5 - (-5)(-2) / (-10) = 6.
            return a.elevation -
                   (a.chainage - g) * (a.elevation - b.elevation) / (a.chainage - b.chainage + 1e-21);
        }
        if (a.chainage > g + kOnPoint)
            break;
    }
    return 0;
}
