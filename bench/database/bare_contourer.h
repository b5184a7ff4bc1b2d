#pragma once
// The least a first cut of quick contours can cost: the triangles of a TIN
// read once into plain arrays, and each triangle cut, at the levels of each
// of its sides, with the pass's own interpolation (dbfContourCorners), the
// pieces kept in a plain vector and nothing drawn. As the pass, a triangle
// is met from each of its sides, so a piece comes once from each side its
// level crosses. The levels are the pass's steps with no MinMaxContour
// limit, which the benchmark sets none of.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <set>
#include <unordered_map>
#include <vector>

#include "core/geometry_numeric.h"
#include "core/geometry_records.h"
#include "core/plane_functions.h"
#include "database/points/point_bulk.h"
#include "database/points/point_records.h"
#include "database/points/survey_coord.h"
#include "site_quick_contours.h"

class tBareContourer {
public:
    struct Piece {
        double fromY, fromX, toY, toX;
    };

    // The triangles of the points' lines that a repaint of view cuts, as it
    // walks the view widened by its longest line that leaves it: three
    // points each joined to the other two, each turned the way the pass finds
    // the inside of a TIN, with the sides whose owner the walk meets.
    void ReadTriangles(const RRect& view) {
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
            m_indexOf.emplace(ref, m_points.size());
            m_points.push_back(rec);
        }
        const std::set<unsigned> owners = Walked(Widened(view));
        std::set<std::array<unsigned, 3>> seen;
        for (const auto& [a, at] : m_indexOf) {
            const SURVCOORD& pa = m_points[at];
            for (unsigned b : pa.lines) {
                const SURVCOORD* pb = Find(b);
                if (!pb)
                    continue;
                for (unsigned c : Partners(pa)) {
                    const SURVCOORD* pc = Find(c);
                    if (c == b || !pc || !Joined(*pb, c))
                        continue;
                    std::array<unsigned, 3> key{a, b, c};
                    std::sort(key.begin(), key.end());
                    if (seen.insert(key).second)
                        Add({a, b, c}, owners);
                }
            }
        }
        m_points = {};
        m_indexOf = {};
    }

    // Every triangle cut; the pieces of the last cut stay in Pieces.
    void Cut(double base, double interval) {
        m_pieces.clear();
        // The first step above lo (by more than the tolerance).
        auto firstStep = [&](double lo) {
            double step = std::floor((lo - base) / interval);
            while (step * interval + base <= lo + coreTolerance(lo))
                ++step;
            return step;
        };
        for (const Triangle& t : m_triangles) {
            // Most triangles lie between two levels: none of their sides has one.
            const double low = std::fmin(std::fmin(t.corners[0].z, t.corners[1].z), t.corners[2].z);
            const double high = std::fmax(std::fmax(t.corners[0].z, t.corners[1].z), t.corners[2].z);
            if (firstStep(low) * interval + base > high + coreTolerance(high))
                continue;
            for (int side = 0; side < 3; ++side) {
                if (!t.cutSide[side])
                    continue;
                const double za = t.corners[side].z, zb = t.corners[(side + 1) % 3].z;
                const double lo = std::fmin(za, zb), hi = std::fmax(za, zb);
                for (double step = firstStep(lo); step * interval + base <= hi + coreTolerance(hi);
                     ++step) {
                    PNT_3D_record from{}, to{};
                    unsigned endIndex = 0;
                    dbfContourCorners(t.corners, 4, step * interval + base, from, to, endIndex);
                    m_pieces.push_back({from.y, from.x, to.y, to.x});
                }
            }
        }
    }

    const std::vector<Piece>& Pieces() const { return m_pieces; }

private:
    // Closed, as the pass hands a polygon to the cut: the first corner again.
    struct Triangle {
        tContourCorner corners[4];
        bool cutSide[3];  // from corner i to the next: its owner walked
    };

    static std::vector<unsigned> Partners(const SURVCOORD& p) {
        std::vector<unsigned> partners;
        for (unsigned ref : p.lines)
            if (ref != 0)
                partners.push_back(ref);
        for (unsigned ref : p.shadows)
            if (ref != 0)
                partners.push_back(ref);
        return partners;
    }
    static bool Joined(const SURVCOORD& p, unsigned ref) {
        const std::vector<unsigned> partners = Partners(p);
        return std::find(partners.begin(), partners.end(), ref) != partners.end();
    }
    static bool Owns(const SURVCOORD& p, unsigned ref) {
        return std::find(std::begin(p.lines), std::end(p.lines), ref) != std::end(p.lines);
    }
    const SURVCOORD* Find(unsigned ref) const {
        const auto at = ref != 0 ? m_indexOf.find(ref) : m_indexOf.end();
        return at == m_indexOf.end() ? nullptr : &m_points[at->second];
    }
    static std::set<unsigned> Walked(RRect window) {
        std::set<unsigned> refs;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, &window); ref != 0; ref = dbfNextCoord(rec, ref))
            refs.insert(ref);
        return refs;
    }
    // The view grown by the longest line of a point in it whose far end lies
    // outside it.
    RRect Widened(const RRect& view) const {
        double reach = 0;
        for (unsigned ref : Walked(view)) {
            const SURVCOORD& p = *Find(ref);
            for (unsigned partner : Partners(p))
                if (const SURVCOORD* far = Find(partner);
                    far && !coreCheckInRect(PNT_2D_record{far->x, far->y}, view))
                    reach = std::max(reach, std::hypot(far->x - p.x, far->y - p.y));
        }
        return RRect{view.maxY + reach, view.minY - reach, view.minX - reach, view.maxX + reach};
    }

    void Add(std::array<unsigned, 3> refs, const std::set<unsigned>& owners) {
        const SURVCOORD *a = Find(refs[0]), *b = Find(refs[1]), *c = Find(refs[2]);
        // Clockwise in the survey's (x, y), as the pass's inside faces run.
        if ((b->x - a->x) * (c->y - a->y) - (c->x - a->x) * (b->y - a->y) > 0) {
            std::swap(b, c);
            std::swap(refs[1], refs[2]);
        }
        Triangle t{};
        const SURVCOORD* corners[3] = {a, b, c};
        for (int i = 0; i < 3; ++i) {
            const SURVCOORD& p = *corners[i];
            t.corners[i] = {p.x, p.y, p.z, true};
            const unsigned from = refs[i], to = refs[(i + 1) % 3];
            const unsigned owner = Owns(p, to) ? from : to;
            t.cutSide[i] = owners.count(owner) != 0;
        }
        t.corners[3] = t.corners[0];
        m_triangles.push_back(t);
    }

    // What the reading keeps until it is done.
    std::vector<SURVCOORD> m_points;
    std::unordered_map<unsigned, std::size_t> m_indexOf;
    std::vector<Triangle> m_triangles;
    std::vector<Piece> m_pieces;
};
