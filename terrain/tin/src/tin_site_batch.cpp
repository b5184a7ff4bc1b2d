#include "tin_site_batch.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "tin_insertion_order.h"
#include "tin_predicates.h"

namespace {

// Far beyond the reach of every closeness test of the mesh, so that no site a
// line's course could meet is left out by rounding along it.
constexpr double kNearLine = 1e-3;
// The most cells along a side; a cell stays wider than four times the reach,
// so that a site near the line is in a cell beside one the sampling visits.
constexpr std::int32_t kMostCellsAcross = 4096;

double DistanceToSegment(const TINPOINT& p, const TINPOINT& a, const TINPOINT& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double squared = dx * dx + dy * dy;
    const double t = squared > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / squared, 0.0, 1.0) : 0;
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

}  // namespace

TinSiteBatch::TinSiteBatch(double minX, double minY, double maxX, double maxY, std::size_t expected)
    : m_minX(minX), m_minY(minY) {
    const double extent = std::max(maxX - minX, maxY - minY);
    if (extent > 0 && std::isfinite(extent)) {
        // About a site a cell.
        const auto wanted = static_cast<std::int32_t>(std::ceil(std::sqrt(static_cast<double>(expected))));
        const auto widest = static_cast<std::int32_t>(std::min<double>(kMostCellsAcross, extent / (4 * kNearLine)));
        m_cellsAcross = std::clamp(wanted, 1, std::max(widest, 1));
        m_cellsPerUnit = m_cellsAcross / extent;
    }
    m_cellLatest.assign(static_cast<std::size_t>(m_cellsAcross) * static_cast<std::size_t>(m_cellsAcross), -1);
    m_sites.reserve(expected);
    m_taken.reserve(expected);
    m_previousInCell.reserve(expected);
}

std::int32_t TinSiteBatch::CellOf(double x, double y) const {
    // Clamped as a double: a site outside the box, or not a number, goes into an end cell.
    const auto along = [this](double offset) {
        const double cell = offset * m_cellsPerUnit;
        return cell >= 0 ? static_cast<std::int32_t>(std::min(cell, m_cellsAcross - 1.0)) : 0;
    };
    return along(y - m_minY) * m_cellsAcross + along(x - m_minX);
}

void TinSiteBatch::Add(const TINPOINT& site) {
    const auto index = static_cast<std::int32_t>(m_sites.size());
    std::int32_t& latest = m_cellLatest[static_cast<std::size_t>(CellOf(site.x, site.y))];
    m_sites.push_back(site);
    m_taken.push_back(0);
    m_previousInCell.push_back(latest);
    latest = index;
}

std::vector<TINPOINT> TinSiteBatch::TakeNear(const TINPOINT& a, const TINPOINT& b) {
    std::vector<std::int32_t> near;
    // Samples half a cell apart: every point of the segment is within a
    // quarter cell of one, and a site near it in that sample's cell or the
    // next.
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    const double cell = m_cellsPerUnit > 0 ? 1 / m_cellsPerUnit : 0;
    const double steps = cell > 0 && std::isfinite(length) ? std::ceil(2 * length / cell) : 0;
    for (double step = 0; step <= steps; ++step) {
        const double t = steps > 0 ? step / steps : 0;
        const std::int32_t centre = CellOf(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y));
        const std::int32_t column = centre % m_cellsAcross, row = centre / m_cellsAcross;
        for (std::int32_t r = std::max(row - 1, 0); r <= std::min(row + 1, m_cellsAcross - 1); ++r)
            for (std::int32_t c = std::max(column - 1, 0); c <= std::min(column + 1, m_cellsAcross - 1); ++c)
                for (std::int32_t i = m_cellLatest[static_cast<std::size_t>(r * m_cellsAcross + c)]; i >= 0;
                     i = m_previousInCell[static_cast<std::size_t>(i)]) {
                    const auto at = static_cast<std::size_t>(i);
                    if (m_taken[at] == 0 && DistanceToSegment(m_sites[at], a, b) <= kNearLine) {
                        m_taken[at] = 1;
                        near.push_back(i);
                    }
                }
    }
    std::sort(near.begin(), near.end());
    std::vector<TINPOINT> sites;
    sites.reserve(near.size());
    for (const std::int32_t i : near)
        sites.push_back(m_sites[static_cast<std::size_t>(i)]);
    return sites;
}

void TinSiteBatch::LeaveOutLaterTwins(double coincidence) {
    // The curve may put a later twin first where a cell's edge parts the
    // two; the mesh would keep whichever came first. A cell is wider than
    // the coincidence, so a twin lies in the site's cell or one beside it.
    // The held sites are laid out cell by cell and each cell compared with
    // itself and the four beside it still to come, in sequence in memory
    // whatever order the sites came in; the few twins found are settled in
    // the order given, so that a site left out itself leaves none out.
    struct Held {
        TINPOINT site;
        std::int32_t index;
    };
    const auto cells = static_cast<std::size_t>(m_cellsAcross) * static_cast<std::size_t>(m_cellsAcross);
    std::vector<std::uint32_t> start(cells + 1, 0);
    for (std::size_t i = 0; i < m_sites.size(); ++i)
        if (m_taken[i] == 0)
            ++start[static_cast<std::size_t>(CellOf(m_sites[i].x, m_sites[i].y)) + 1];
    for (std::size_t c = 1; c <= cells; ++c)
        start[c] += start[c - 1];
    std::vector<Held> byCell(start[cells]);
    {
        std::vector<std::uint32_t> next(start.begin(), start.end() - 1);
        for (std::size_t i = 0; i < m_sites.size(); ++i)
            if (m_taken[i] == 0)
                byCell[next[static_cast<std::size_t>(CellOf(m_sites[i].x, m_sites[i].y))]++] =
                    Held{m_sites[i], static_cast<std::int32_t>(i)};
    }
    std::vector<std::pair<std::int32_t, std::int32_t>> twins;  // later, earlier
    const auto compare = [&](std::size_t from, std::size_t to, std::size_t otherFrom, std::size_t otherTo) {
        for (std::size_t a = from; a < to; ++a)
            for (std::size_t b = std::max(otherFrom, a + 1); b < otherTo; ++b)
                if (tinNear(byCell[a].site, byCell[b].site, coincidence))
                    twins.emplace_back(std::max(byCell[a].index, byCell[b].index),
                                       std::min(byCell[a].index, byCell[b].index));
    };
    for (std::int32_t row = 0; row < m_cellsAcross; ++row)
        for (std::int32_t column = 0; column < m_cellsAcross; ++column) {
            const auto cell = static_cast<std::size_t>(row * m_cellsAcross + column);
            if (start[cell] == start[cell + 1])
                continue;
            // The cell itself, then east, and the three of the row above.
            const std::int32_t beside[4][2] = {{1, 0}, {-1, 1}, {0, 1}, {1, 1}};
            compare(start[cell], start[cell + 1], start[cell], start[cell + 1]);
            for (const auto& [dc, dr] : beside) {
                const std::int32_t c = column + dc, r = row + dr;
                if (c < 0 || c >= m_cellsAcross || r >= m_cellsAcross)
                    continue;
                const auto other = static_cast<std::size_t>(r * m_cellsAcross + c);
                compare(start[cell], start[cell + 1], start[other], start[other + 1]);
            }
        }
    std::sort(twins.begin(), twins.end());
    for (const auto& [later, earlier] : twins)
        if (m_taken[static_cast<std::size_t>(earlier)] == 0)
            m_taken[static_cast<std::size_t>(later)] = 2;
}

std::vector<TINPOINT> TinSiteBatch::TakeHeldInOrder(double coincidence) {
    std::vector<TINPOINT> held;
    {
        LeaveOutLaterTwins(coincidence);
        const std::vector<std::int32_t> order = tinInsertionOrder(m_sites);
        held.reserve(order.size());
        for (const std::int32_t i : order)
            if (m_taken[static_cast<std::size_t>(i)] == 0)
                held.push_back(m_sites[static_cast<std::size_t>(i)]);
    }
    m_sites = {};
    m_taken = {};
    m_previousInCell = {};
    std::fill(m_cellLatest.begin(), m_cellLatest.end(), -1);
    return held;
}
