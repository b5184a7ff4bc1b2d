#pragma once
// The least finding the triangles of a first cut of quick contours costs
// from what the database stores, read through its public calls as the site
// display reads it: the points of the plot window from the block walk, the
// view widened by the longest line of one of them of the surface whose far
// end lies outside it (as the pass widens it), and the triangles of the
// widened view's points of the surface, three points each joined to the
// other two, each formed once, from the least reference of its corners in
// the widened view. A far end the walks did not take is read on its own.
// Nothing is cut: the triangles are counted.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/geometry_records.h"
#include "core/plane_functions.h"
#include "database/points/point_blocks.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "database/points/survey_coord.h"

class tBareReach {
public:
    std::size_t Triangles(const RRect& window, const RRect& view, unsigned short surface) {
        m_points.clear();
        std::fill(m_at.begin(), m_at.end(), kNone);
        Walk(window, false);
        const double reach = Reach(view, surface);
        Walk(RRect{view.maxY + reach, view.minY - reach, view.minX - reach, view.maxX + reach}, true);
        std::size_t triangles = 0;
        for (std::uint32_t i = 0; i < m_points.size(); ++i)
            if (m_points[i].walked && dbfCheckSurface(m_points[i].surface, surface))
                triangles += TrianglesFrom(i);
        return triangles;
    }

private:
    static constexpr std::uint32_t kNone = UINT32_MAX;
    static constexpr int kSlots = kOwnLines + kShadowLines;
    struct Point {
        double x, y;
        unsigned ref;
        std::uint16_t surface;
        bool walked;  // by the widened view's walk
        std::uint32_t slots[kSlots];
    };

    // The window's points, kept once each; walked marks them the widened view's.
    void Walk(const RRect& window, bool walked) {
        const tPointBlocks blocks = dbfBlocksOf(window);
        const tPointWalkBounds bounds(window);
        for (int row = blocks.minRow; row <= blocks.maxRow; ++row)
            for (int column = blocks.minColumn; column <= blocks.maxColumn; ++column)
                dbfVisitBlock(row, column, [&](unsigned ref, const tPointImage& image) {
                    double y = 0, x = 0;
                    image.Position(y, x);
                    if (!bounds.Contain(y, x))
                        return;
                    std::uint32_t& at = At(ref);
                    if (at == kNone) {
                        at = static_cast<std::uint32_t>(m_points.size());
                        Point& point = m_points.emplace_back();
                        point.x = x;
                        point.y = y;
                        point.ref = ref;
                        point.surface = image.Surface();
                        point.walked = false;
                        for (int k = 0; k < kSlots; ++k)
                            point.slots[k] = image.Line(k);
                    }
                    m_points[at].walked |= walked;
                });
    }

    double Reach(const RRect& view, unsigned short surface) {
        // Most far ends lie well inside the view, which needs no tolerance to tell.
        const double lowX = std::min(view.minX, view.maxX), highX = std::max(view.minX, view.maxX);
        const double lowY = std::min(view.minY, view.maxY), highY = std::max(view.minY, view.maxY);
        double reach = 0;
        for (std::uint32_t i = 0, n = static_cast<std::uint32_t>(m_points.size()); i < n; ++i) {
            if (!dbfCheckSurface(m_points[i].surface, surface))
                continue;
            for (int k = 0; k < kSlots; ++k) {
                const std::uint32_t far = Find(m_points[i].slots[k]);
                if (far == kNone)
                    continue;
                const Point &p = m_points[i], &q = m_points[far];
                const bool inside = q.x >= lowX && q.x <= highX && q.y >= lowY && q.y <= highY;
                if (!inside && !coreCheckInRect(PNT_2D_record{q.x, q.y}, view))
                    reach = std::max(reach, std::hypot(q.x - p.x, q.y - p.y));
            }
        }
        return reach;
    }

    // The triangles whose least corner in the widened view is the point's.
    std::size_t TrianglesFrom(std::uint32_t i) {
        std::uint32_t partners[kSlots];
        int count = 0;
        for (int k = 0; k < kSlots; ++k) {
            const unsigned ref = m_points[i].slots[k];
            const std::uint32_t at = Find(ref);
            if (at != kNone && !(m_points[at].walked && ref < m_points[i].ref))
                partners[count++] = at;
        }
        std::size_t triangles = 0;
        for (int b = 0; b < count; ++b)
            for (int c = b + 1; c < count; ++c) {
                const Point& pb = m_points[partners[b]];
                const unsigned refC = m_points[partners[c]].ref;
                triangles += std::find(std::begin(pb.slots), std::end(pb.slots), refC) != std::end(pb.slots);
            }
        return triangles;
    }

    std::uint32_t& At(unsigned ref) {
        if (ref >= m_at.size())
            m_at.resize(std::max<std::size_t>(ref + 1, m_at.size() * 2), kNone);
        return m_at[ref];
    }
    // The point of ref, read on its own when no walk took it; kNone when
    // there is none.
    std::uint32_t Find(unsigned ref) {
        if (ref == 0)
            return kNone;
        std::uint32_t& at = At(ref);
        if (at != kNone)
            return at;
        SURVCOORD rec{};
        if (!dbfGrabCoord(rec, ref))
            return kNone;
        at = static_cast<std::uint32_t>(m_points.size());
        Point& point = m_points.emplace_back();
        point.x = rec.x;
        point.y = rec.y;
        point.ref = ref;
        point.surface = rec.surface;
        point.walked = false;
        std::copy(std::begin(rec.lines), std::end(rec.lines), point.slots);
        std::copy(std::begin(rec.shadows), std::end(rec.shadows), point.slots + kOwnLines);
        return at;
    }

    std::vector<Point> m_points;
    std::vector<std::uint32_t> m_at;  // by reference
};
