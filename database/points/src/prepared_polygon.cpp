#include "database/points/prepared_polygon.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "polygon_crossing.h"

namespace {

// Past a band for each edge more bands only cost memory.
constexpr std::size_t kMostBands = 1024;

// Wider than the edge test's tolerance, so that no edge it would count is
// left out of a band.
double Margin(double a, double b) {
    return 1e-9 * (std::fabs(a) + std::fabs(b)) + 1e-9;
}

}  // namespace

// An edge of a band with the x beyond which its crossing cannot lie: a probe
// wholly to one side needs no division. The reach covers the tolerances that
// let a level a little past an end straddle the edge, and the rounding.
struct tPreparedEdge {
    tCrossingEdge edge;
    double surelyBeyond;  // a probe's left at or before this meets the edge
    double surelyShort;   // a probe's left past this misses it
};

namespace {

tPreparedEdge Prepare(const PNT_2D_record& from, const PNT_2D_record& to) {
    const tCrossingEdge edge = dbfCrossingEdge(from, to);
    const double rise = std::fabs(to.y - from.y);
    // A level edge (or one of no number) is divided as it is.
    if (!(rise > 0))
        return {edge, -HUGE_VAL, HUGE_VAL};
    const double levels = 4e-12 * (std::max(std::fabs(from.y), std::fabs(to.y)) + 2);
    const double reach =
        std::fabs(to.x - from.x) * (levels / rise) + 1e-12 * (std::fabs(from.x) + std::fabs(to.x) + 1);
    return {edge, std::min(from.x, to.x) - reach, std::max(from.x, to.x) + reach};
}

}  // namespace

tPreparedPolygon::tPreparedPolygon(const CArray<PNT_2D_record>& poly) {
    const std::vector<PNT_2D_record> vertices(poly.GetData(), poly.GetData() + poly.GetSize());
    if (vertices.size() < 2)
        return;
    double low = vertices[0].y, high = low;
    for (const PNT_2D_record& v : vertices) {
        low = std::min(low, v.y);
        high = std::max(high, v.y);
    }
    const std::size_t bands = std::clamp<std::size_t>(vertices.size() - 1, 1, kMostBands);
    m_low = low;
    m_high = high;
    m_bandHeight = std::max((high - low) / static_cast<double>(bands), 1e-300);
    const auto band = [&](double y) {
        const double at = std::floor((y - m_low) / m_bandHeight);
        return static_cast<std::size_t>(std::clamp(at, 0.0, static_cast<double>(bands - 1)));
    };
    // Each band's edges, first band by band, then laid out in one run.
    std::vector<std::vector<std::uint32_t>> byBand(bands);
    for (std::size_t i = 1; i < vertices.size(); ++i) {
        const double a = vertices[i - 1].y, b = vertices[i].y;
        const double margin = Margin(a, b);
        for (std::size_t k = band(std::min(a, b) - margin); k <= band(std::max(a, b) + margin); ++k)
            byBand[k].push_back(static_cast<std::uint32_t>(i - 1));
        m_edges.push_back(Prepare(vertices[i - 1], vertices[i]));
    }
    m_bandStart.reserve(bands + 1);
    for (const std::vector<std::uint32_t>& edges : byBand) {
        m_bandStart.push_back(static_cast<std::uint32_t>(m_bandEdges.size()));
        m_bandEdges.insert(m_bandEdges.end(), edges.begin(), edges.end());
    }
    m_bandStart.push_back(static_cast<std::uint32_t>(m_bandEdges.size()));
}

tPreparedPolygon::~tPreparedPolygon() = default;

int tPreparedPolygon::Contains(const PNT_2D_record& p) const {
    if (m_bandStart.empty())
        return 0;
    // Beyond the vertices by more than a margin no edge can straddle the level.
    if (p.y < m_low - Margin(p.y, m_low) || p.y > m_high + Margin(p.y, m_high))
        return 0;
    const std::size_t bands = m_bandStart.size() - 1;
    const double at = std::floor((p.y - m_low) / m_bandHeight);
    const std::size_t k = static_cast<std::size_t>(std::clamp(at, 0.0, static_cast<double>(bands - 1)));
    const tCrossingProbe probe = dbfCrossingProbe(p);
    int crossings = 0;
    for (std::uint32_t e = m_bandStart[k]; e < m_bandStart[k + 1]; ++e) {
        const tPreparedEdge& edge = m_edges[m_bandEdges[e]];
        if (!dbfStraddles(probe, edge.edge) || probe.left > edge.surelyShort)
            continue;
        crossings += probe.left <= edge.surelyBeyond || dbfMeetsBeyond(probe, edge.edge) ? 1 : 0;
    }
    return crossings % 2;
}
