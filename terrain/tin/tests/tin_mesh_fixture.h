#pragma once
// A triangulation in the real pools, started over the Database library, and
// a picture of the finished mesh built from its edge list alone (not from the
// engine's rings), so that the checks do not trust the engine's topology.

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "core/data_folders.h"
#include "database_fixture.h"
#include "terrain/terrain_app.h"
#include "tin_mesh.h"

inline TINPOINT TinPoint(double x, double y, std::int32_t ref = 0) {
    return TINPOINT{x, y, ref, 0};
}

// A live edge as tinWalkEdges reports it, with its end points.
struct TinWalkedEdge {
    TINPOINT org;
    TINPOINT dest;
    int constrained = 0;
};

inline std::vector<TinWalkedEdge> WalkedEdges(TINMESH& mesh) {
    std::vector<TinWalkedEdge> edges;
    tinWalkEdges(
        mesh,
        [](void* user, TINEDGE e, int constrained) {
            static_cast<std::vector<TinWalkedEdge>*>(user)->push_back({tinOrg(e), tinDest(e), constrained});
        },
        &edges);
    return edges;
}

// The edges of a CGAL triangulation whose vertex info is the ref, between
// terrain points (ref not 0), as pairs of refs (smaller first).
template <typename Triangulation>
std::set<std::pair<int, int>> CgalRefPairs(const Triangulation& triangulation) {
    std::set<std::pair<int, int>> pairs;
    for (auto edge = triangulation.finite_edges_begin(); edge != triangulation.finite_edges_end(); ++edge) {
        const int a = edge->first->vertex(Triangulation::cw(edge->second))->info();
        const int b = edge->first->vertex(Triangulation::ccw(edge->second))->info();
        if (a != 0 && b != 0)
            pairs.emplace(std::min(a, b), std::max(a, b));
    }
    return pairs;
}

// The mesh as a planar map rebuilt from its edges: the edges around each point
// sorted by angle give the faces.
class TinPicture {
public:
    using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;

    explicit TinPicture(const std::vector<TinWalkedEdge>& edges) : m_edges(edges) {
        for (std::size_t i = 0; i < edges.size(); ++i) {
            m_points[edges[i].org.self] = edges[i].org;
            m_points[edges[i].dest.self] = edges[i].dest;
            m_around[edges[i].org.self].push_back(2 * i);
            m_around[edges[i].dest.self].push_back(2 * i + 1);
        }
        for (auto& [point, darts] : m_around)
            std::sort(darts.begin(), darts.end(),
                      [&](std::size_t a, std::size_t b) { return Angle(a) < Angle(b); });
        for (const auto& [point, darts] : m_around)
            for (std::size_t k = 0; k < darts.size(); ++k)
                m_position[darts[k]] = k;
        TraceFaces();
    }

    // Empty unless every face is a counterclockwise triangle except the one
    // outside (the enclosing triangle, split where points fell on it), the triangles cover the enclosing
    // triangle's area exactly once and Euler's formula holds.
    std::string Fault() const {
        const std::vector<TINPOINT>* outer = nullptr;
        long double area = 0;
        for (const auto& face : m_faces) {
            const bool clockwise = TwiceArea(face) < 0;
            if (clockwise && outer == nullptr) {
                outer = &face;
                continue;
            }
            if (clockwise)
                return "two clockwise faces";
            if (face.size() != 3)
                return "a face of " + std::to_string(face.size()) + " edges";
            if (CGAL::orientation(KernelPoint(face[0]), KernelPoint(face[1]), KernelPoint(face[2])) !=
                CGAL::LEFT_TURN)
                return "a flat triangle";
            area += TwiceArea(face);
        }
        if (outer == nullptr)
            return "no outer face";
        const long double hull = -TwiceArea(*outer);
        if (std::fabs(static_cast<double>(area - hull)) > 1e-9 * static_cast<double>(hull))
            return "triangles overlap or leave gaps";
        if (m_points.size() + m_faces.size() != m_edges.size() + 2)
            return "Euler's formula fails";
        return {};
    }

    // Unconstrained edges between two inner triangles whose far corner lies
    // strictly inside the circle of the near triangle. Triangles at the
    // enclosing triangle's corners (points 1 to 3) are left out: the points
    // inside are triangulated as if the corners were infinitely far.
    int NonDelaunayEdges() const {
        const auto corner = [](const TINPOINT& p) { return p.self >= 1 && p.self <= 3; };
        int count = 0;
        for (std::size_t i = 0; i < m_edges.size(); ++i) {
            if (m_edges[i].constrained != 0)
                continue;
            const TINPOINT left = Apex(2 * i);
            const TINPOINT right = Apex(2 * i + 1);
            if (corner(m_edges[i].org) || corner(m_edges[i].dest) || corner(left) || corner(right))
                continue;
            if (CGAL::orientation(KernelPoint(m_edges[i].org), KernelPoint(m_edges[i].dest),
                                  KernelPoint(left)) != CGAL::LEFT_TURN ||
                CGAL::orientation(KernelPoint(m_edges[i].dest), KernelPoint(m_edges[i].org),
                                  KernelPoint(right)) != CGAL::LEFT_TURN)
                continue;
            if (CGAL::side_of_oriented_circle(KernelPoint(m_edges[i].org), KernelPoint(m_edges[i].dest),
                                              KernelPoint(left),
                                              KernelPoint(right)) == CGAL::ON_POSITIVE_SIDE)
                ++count;
        }
        return count;
    }

    // The edges between points that stand for terrain points, as pairs of
    // their refs (smaller first).
    std::set<std::pair<int, int>> RefPairs() const {
        std::set<std::pair<int, int>> pairs;
        for (const TinWalkedEdge& e : m_edges)
            if (e.org.ref != 0 && e.dest.ref != 0)
                pairs.emplace(std::min(e.org.ref, e.dest.ref), std::max(e.org.ref, e.dest.ref));
        return pairs;
    }

    // How many edges meet at the point of that ref.
    std::size_t DegreeOf(std::int32_t ref) const {
        for (const auto& [index, point] : m_points)
            if (point.ref == ref)
                return m_around.at(index).size();
        return 0;
    }

    std::size_t PointCount() const { return m_points.size(); }
    const std::map<std::int32_t, TINPOINT>& Points() const { return m_points; }

private:
    static Kernel::Point_2 KernelPoint(const TINPOINT& p) { return {p.x, p.y}; }

    // Darts: 2i is edge i from org to dest, 2i + 1 the way back.
    const TINPOINT& From(std::size_t dart) const {
        return dart % 2 == 0 ? m_edges[dart / 2].org : m_edges[dart / 2].dest;
    }
    const TINPOINT& To(std::size_t dart) const {
        return dart % 2 == 0 ? m_edges[dart / 2].dest : m_edges[dart / 2].org;
    }
    double Angle(std::size_t dart) const {
        return std::atan2(To(dart).y - From(dart).y, To(dart).x - From(dart).x);
    }
    // The dart that follows in the face left of this one: at its end, the
    // edge next clockwise from the way back.
    std::size_t NextInFace(std::size_t dart) const {
        const std::size_t back = dart ^ 1;
        const auto& darts = m_around.at(To(dart).self);
        const std::size_t k = m_position.at(back);
        return darts[(k + darts.size() - 1) % darts.size()];
    }
    TINPOINT Apex(std::size_t dart) const { return To(NextInFace(dart)); }

    void TraceFaces() {
        std::vector<bool> seen(2 * m_edges.size(), false);
        for (std::size_t start = 0; start < seen.size(); ++start) {
            if (seen[start])
                continue;
            std::vector<TINPOINT> face;
            for (std::size_t dart = start; !seen[dart]; dart = NextInFace(dart)) {
                seen[dart] = true;
                face.push_back(From(dart));
            }
            m_faces.push_back(face);
        }
    }
    static long double TwiceArea(const std::vector<TINPOINT>& face) {
        long double sum = 0;
        for (std::size_t i = 0; i < face.size(); ++i) {
            const TINPOINT& a = face[i];
            const TINPOINT& b = face[(i + 1) % face.size()];
            sum += static_cast<long double>(a.x - face[0].x) * (b.y - face[0].y) -
                   static_cast<long double>(b.x - face[0].x) * (a.y - face[0].y);
        }
        return sum;
    }

    std::vector<TinWalkedEdge> m_edges;
    std::map<std::int32_t, TINPOINT> m_points;
    std::map<std::int32_t, std::vector<std::size_t>> m_around;
    std::map<std::size_t, std::size_t> m_position;
    std::vector<std::vector<TINPOINT>> m_faces;
};

// The Terrain library started over the Database fixture, its swap folder a
// fresh one, and one mesh opened by Init and freed at the end.
class TinMeshTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        initTerrainAPI(m_frame.get(), m_cad.get(), nullptr);
        m_swap = m_folder / "Swap";
        std::filesystem::create_directories(m_swap);
        coreSetVirtualPath(m_swap.c_str());
    }
    void TearDown() override {
        tinFree(m_mesh);
        DatabaseTest::TearDown();
    }

    // An enclosing triangle far around the square of that centre and half size.
    void Init(double cx = 0, double cy = 0, double half = 100) {
        const double r = 100 * half;
        ASSERT_EQ(tinInit(m_mesh, TinPoint(cx - r, cy - r), TinPoint(cx + r, cy - r), TinPoint(cx, cy + r)),
                  1);
    }
    TINEDGE Insert(double x, double y, std::int32_t ref) {
        return tinInsertSite(m_mesh, TinPoint(x, y, ref), 1e-6);
    }
    TinPicture Picture() { return TinPicture(WalkedEdges(m_mesh)); }

    std::filesystem::path m_swap;
    TINMESH m_mesh;
};
