#include "database/points/prepared_polygon.h"

#include <algorithm>
#include <cmath>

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

tPreparedPolygon::tPreparedPolygon(const CArray<PNT_2D_record>& poly)
    : m_vertices(poly.GetData(), poly.GetData() + poly.GetSize()) {
    if (m_vertices.size() < 2)
        return;
    double low = m_vertices[0].y, high = low;
    for (const PNT_2D_record& v : m_vertices) {
        low = std::min(low, v.y);
        high = std::max(high, v.y);
    }
    const std::size_t bands = std::clamp<std::size_t>(m_vertices.size() - 1, 1, kMostBands);
    m_low = low;
    m_high = high;
    m_bandHeight = std::max((high - low) / static_cast<double>(bands), 1e-300);
    m_bands.resize(bands);
    const auto band = [&](double y) {
        const double at = std::floor((y - m_low) / m_bandHeight);
        return static_cast<std::size_t>(std::clamp(at, 0.0, static_cast<double>(bands - 1)));
    };
    for (std::size_t i = 1; i < m_vertices.size(); ++i) {
        const double a = m_vertices[i - 1].y, b = m_vertices[i].y;
        const double margin = Margin(a, b);
        for (std::size_t k = band(std::min(a, b) - margin); k <= band(std::max(a, b) + margin); ++k)
            m_bands[k].push_back(static_cast<int>(i - 1));
    }
}

int tPreparedPolygon::Contains(const PNT_2D_record& p) const {
    if (m_bands.empty())
        return 0;
    // Beyond the vertices by more than a margin no edge can straddle the level.
    if (p.y < m_low - Margin(p.y, m_low) || p.y > m_high + Margin(p.y, m_high))
        return 0;
    const double at = std::floor((p.y - m_low) / m_bandHeight);
    const std::size_t k =
        static_cast<std::size_t>(std::clamp(at, 0.0, static_cast<double>(m_bands.size() - 1)));
    int crossings = 0;
    for (const int i : m_bands[k])
        crossings += dbfCrossesBeyond(p, m_vertices[static_cast<std::size_t>(i)],
                                      m_vertices[static_cast<std::size_t>(i) + 1])
                         ? 1
                         : 0;
    return crossings % 2;
}
