#include "site_quick_contours_kept.h"

#include "core/numeric_functions.h"
#include "database/points/point_blocks.h"

namespace {

// About half a million points with their sides and pieces: a view of more
// is cut anew at each repaint rather than held in memory.
constexpr std::size_t kMostKeptBytes = std::size_t{64} << 20;

bool SameRect(const RRect& a, const RRect& b) {
    return a.maxY == b.maxY && a.minY == b.minY && a.minX == b.minX && a.maxX == b.maxX;
}

}  // namespace

void tSiteKeptQuickContours::Start(const SiteQuickContourSettings& s) {
    const SiteContourSettings& c = s.contour;
    const Key key{dbfPointChanges(), s.base, c.interval, c.lowLimit, c.highLimit, c.emphasisInterval};
    if (m_key == key)
        return;
    Clear();
    m_key = key;
    m_levels.emplace(s.base, c);
    m_emphasisInterval = c.emphasisInterval;
}

void tSiteKeptQuickContours::Finish() {
    m_tracer.reset();
    if (KeptBytes() > kMostKeptBytes)
        Clear();
}

void tSiteKeptQuickContours::Clear() {
    m_key.reset();
    m_tracer.reset();
    m_levels.reset();
    m_reach.reset();
    m_blocks = {};
    m_points = {};
    m_sides = {};
    m_pieces = {};
}

std::size_t tSiteKeptQuickContours::KeptBytes() const {
    return m_points.size() * sizeof(Point) + m_sides.size() * sizeof(Side) + m_pieces.size() * sizeof(Piece);
}

tSiteQuickPolygons& tSiteKeptQuickContours::Tracer() {
    if (!m_tracer)
        m_tracer = std::make_unique<tSiteQuickPolygons>();
    return *m_tracer;
}

double tSiteKeptQuickContours::Reach(const RRect& window, unsigned short surface, const RRect& view) {
    if (!m_reach || !SameRect(m_reach->window, window) || !SameRect(m_reach->view, view) ||
        m_reach->surface != surface)
        m_reach = KeptReach{window, view, surface, Tracer().KeepWindow(window, surface, view)};
    return m_reach->reach;
}

tSiteKeptQuickContours::Block tSiteKeptQuickContours::BlockAt(int row, int column) {
    const auto [at, added] = m_blocks.try_emplace(row * 1024 + column);
    if (added) {
        at->second.first = static_cast<std::uint32_t>(m_points.size());
        Tracer().VisitBlock(row, column, [&](unsigned ref, const tSiteKeptPoint& point) {
            m_points.push_back({point.y, point.x, ref, point.surface, 0, kUncut});
        });
        at->second.end = static_cast<std::uint32_t>(m_points.size());
    }
    return at->second;
}

void tSiteKeptQuickContours::Cut(Point& point) {
    tSiteQuickPolygons& tracer = Tracer();
    const auto first = static_cast<std::uint32_t>(m_sides.size());
    // Read from the database itself when its block was kept by an earlier repaint.
    if (const tSiteKeptPoint* here = tracer.Point(point.ref))
        for (std::uint32_t farRef : here->lines) {
            const tSiteKeptPoint* far = farRef != 0 ? tracer.Point(farRef) : nullptr;
            if (!far)
                continue;
            CutSide(point.ref, farRef, here->z, far->z);
            CutSide(farRef, point.ref, far->z, here->z);
        }
    // Marked cut last: a cut a file error broke off is made again.
    point.sides = static_cast<std::uint16_t>(m_sides.size() - first);
    point.firstSide = first;
}

void tSiteKeptQuickContours::CutSide(unsigned a, unsigned b, double za, double zb) {
    const std::vector<double>& levels = m_levels->Of(za, zb);
    Side side{static_cast<std::uint32_t>(m_pieces.size()), 0, !levels.empty()};
    SiteCutSidePolygon(Tracer(), a, b, 0, levels, [&](double level, const PNT_3D_record& from, const PNT_3D_record& to) {
        m_pieces.push_back({from.y, from.x, to.y, to.x, coreFmod(level, m_emphasisInterval) == 0.0});
    });
    side.pieces = static_cast<std::uint32_t>(m_pieces.size() - side.firstPiece);
    m_sides.push_back(side);
}
