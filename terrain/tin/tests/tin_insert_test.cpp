// Point insertion on the mesh: duplicates within the tolerance, points on
// edges (free, constrained and of the enclosing triangle), near an edge's
// end, outside the mesh, and degenerate grids at survey coordinates.

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "tin_engine.h"
#include "tin_mesh_fixture.h"
#include "tin_predicates.h"

namespace {

using Delaunay = CGAL::Delaunay_triangulation_2<
    CGAL::Epick,
    CGAL::Triangulation_data_structure_2<CGAL::Triangulation_vertex_base_with_info_2<std::int32_t, CGAL::Epick>>>;

constexpr double kX0 = 1'000'000;
constexpr double kY0 = 1'000'000;

class TinInsert : public TinMeshTest {
protected:
    // A, B, C, D (refs 1 to 4): two triangles either side of the edge AB,
    // which is theirs since D lies outside the circle of ABC.
    void Diamond() {
        Init(kX0, kY0, 10);
        const double xy[4][2] = {{0, 0}, {10, 0}, {5, 8}, {5, -8}};
        for (int i = 0; i < 4; ++i)
            ASSERT_NE(Insert(kX0 + xy[i][0], kY0 + xy[i][1], i + 1).self, -1);
    }
};

TEST_F(TinInsert, PointsLandAsTheirPlaceOnTheMeshAsks) {
    struct Case {
        const char* name;
        double dx, dy;          // from A
        bool lineAB;            // AB forced in as a line first
        std::int32_t returned;  // ref of the returned edge's origin
        std::size_t degree;     // edges at the new point; 0 when none is added
        bool snapped;           // the new point moved onto AB (y offset gone)
    };
    const Case cases[] = {
        {"coincident within 1e-6 is the existing point", 1e-7, 0, false, 1, 0, false},
        {"exactly on an edge between two triangles splits it in four", 5, 0, false, 9, 4, false},
        {"within 1e-6 of the triangle's edge is placed on that edge", 5, 5e-7, false, 9, 4, false},
        {"on the edge but within 1e-6 of its end is that end", 0.95e-6, 0.35e-6, false, 1, 0, false},
        {"on a constrained edge is moved onto the line", 5, 3e-7, true, 0, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Diamond();
        if (c.lineAB) {
            ASSERT_EQ(tinInsertLine(m_mesh, TinPoint(kX0, kY0, 1), TinPoint(kX0 + 10, kY0, 2)), 1);
        }
        const std::int32_t pointsBefore = m_mesh.pointCount;
        const TINEDGE e = Insert(kX0 + c.dx, kY0 + c.dy, 9);
        ASSERT_NE(e.self, -1);
        const TINPOINT org = tinOrg(e);
        EXPECT_EQ(org.ref, c.returned);
        if (c.degree == 0) {
            EXPECT_EQ(m_mesh.pointCount, pointsBefore);
        } else {
            EXPECT_EQ(m_mesh.pointCount, pointsBefore + 1);
            EXPECT_EQ(org.x, kX0 + c.dx);
            EXPECT_EQ(org.y, c.snapped ? kY0 : kY0 + c.dy);
            const TinPicture picture = Picture();
            EXPECT_EQ(picture.Fault(), "");
            EXPECT_EQ(picture.NonDelaunayEdges(), 0);
            std::size_t degree = 0;
            for (const TinWalkedEdge& w : WalkedEdges(m_mesh))
                degree += (w.org.self == org.self) + (w.dest.self == org.self);
            EXPECT_EQ(degree, c.degree);
        }
        tinFree(m_mesh);
    }
}

TEST_F(TinInsert, APointOnAConstrainedEdgeLeavesBothHalvesConstrained) {
    Diamond();
    ASSERT_EQ(tinInsertLine(m_mesh, TinPoint(kX0, kY0, 1), TinPoint(kX0 + 10, kY0, 2)), 1);
    ASSERT_NE(Insert(kX0 + 4, kY0 - 2e-7, 9).self, -1);
    // The new point, moved onto AB: its edges are the two halves and two free ones.
    int halves = 0;
    for (const TinWalkedEdge& w : WalkedEdges(m_mesh)) {
        const bool atNew = (w.org.x == kX0 + 4 && w.org.y == kY0) || (w.dest.x == kX0 + 4 && w.dest.y == kY0);
        const bool alongAB = w.org.y == kY0 && w.dest.y == kY0;
        if (atNew && alongAB) {
            EXPECT_EQ(w.constrained, 1);
            ++halves;
        } else if (atNew) {
            EXPECT_EQ(w.constrained, 0);
        }
    }
    EXPECT_EQ(halves, 2);
    EXPECT_EQ(Picture().Fault(), "");
}

TEST_F(TinInsert, APointOnTheEnclosingTriangleMakesTwoTriangles) {
    Init(kX0, kY0, 10);
    // The middle of the enclosing triangle's bottom edge.
    const TINEDGE e = Insert(kX0, kY0 - 1000, 5);
    ASSERT_NE(e.self, -1);
    const TINPOINT p = tinOrg(e);
    EXPECT_EQ(p.ref, 0);
    EXPECT_EQ(p.y, kY0 - 1000);
    const TinPicture picture = Picture();
    EXPECT_EQ(picture.Fault(), "");
    // Two halves of the edge and one edge to the opposite corner.
    EXPECT_EQ(picture.PointCount(), 4u);
    EXPECT_EQ(WalkedEdges(m_mesh).size(), 5u);
}

TEST_F(TinInsert, APointOutsideTheEnclosingTriangleIsRefusedAndChangesNothing) {
    Diamond();
    const std::int32_t points = m_mesh.pointCount;
    const std::int32_t quads = m_mesh.quadEdgeCount;
    EXPECT_EQ(Insert(kX0 + 1e6, kY0, 9).self, -1);
    EXPECT_EQ(m_mesh.pointCount, points);
    EXPECT_EQ(m_mesh.quadEdgeCount, quads);
}

TEST_F(TinInsert, CocircularPointsTakeOneDiagonalInEveryOrder) {
    // A unit square, refs 1 (0, 0), 2 (1, 0), 3 (0, 1), 4 (1, 1): the diagonal
    // is 2-3 however the corners come, as in CGAL's Delaunay triangulation.
    const double corners[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    const std::vector<std::array<int, 4>> orders = {{0, 1, 2, 3}, {0, 3, 1, 2}, {1, 2, 0, 3}, {3, 0, 2, 1}};
    for (const std::array<int, 4>& order : orders) {
        SCOPED_TRACE(std::to_string(order[0]) + std::to_string(order[1]) + std::to_string(order[2]) +
                     std::to_string(order[3]));
        Init(kX0, kY0, 10);
        for (const int i : order)
            ASSERT_NE(Insert(kX0 + corners[i][0], kY0 + corners[i][1], i + 1).self, -1);
        const auto pairs = Picture().RefPairs();
        EXPECT_TRUE(pairs.count({2, 3}));
        EXPECT_FALSE(pairs.count({1, 4}));
        tinFree(m_mesh);
    }
}

TEST_F(TinInsert, DegenerateGridsAtSurveyCoordinatesTriangulateAndPassTheCircleTest) {
    struct Case {
        const char* name;
        std::function<std::vector<TINPOINT>()> points;
    };
    const Case cases[] = {
        {"points on one line",
         [] {
             std::vector<TINPOINT> p;
             for (int i = 0; i < 60; ++i)
                 p.push_back(TinPoint(kX0 + 0.37 * i, kY0 + 0.21 * i));
             return p;
         }},
        {"a square grid, every cell cocircular",
         [] {
             std::vector<TINPOINT> p;
             for (int i = 0; i < 30; ++i)
                 for (int j = 0; j < 30; ++j)
                     p.push_back(TinPoint(kX0 + 0.5 * ((i * 7 + j * 13) % 30), kY0 + 0.5 * j));
             return p;
         }},
        {"points on a circle and its centre",
         [] {
             std::vector<TINPOINT> p{TinPoint(kX0, kY0)};
             for (int i = 0; i < 64; ++i) {
                 const double a = i * 2 * M_PI / 64;
                 p.push_back(TinPoint(kX0 + 8 * std::cos(a), kY0 + 8 * std::sin(a)));
             }
             return p;
         }},
        {"points within a millimetre of one circle",
         [] {
             std::vector<TINPOINT> p;
             for (int i = 0; i < 400; ++i) {
                 const double a = (i * 0.618034 - std::floor(i * 0.618034)) * 2 * M_PI;
                 p.push_back(TinPoint(std::round((kX0 + 3 * std::cos(a)) * 1000) / 1000,
                                      std::round((kY0 + 3 * std::sin(a)) * 1000) / 1000));
             }
             return p;
         }},
        {"an integer lattice in a snake order",
         [] {
             std::vector<TINPOINT> p;
             for (int j = 0; j < 25; ++j)
                 for (int i = 0; i < 25; ++i)
                     p.push_back(TinPoint(kX0 + (j % 2 == 0 ? i : 24 - i), kY0 + j));
             return p;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Init(kX0, kY0, 20);
        std::vector<TINPOINT> points = c.points();
        std::set<std::pair<double, double>> distinct;
        for (std::size_t i = 0; i < points.size(); ++i) {
            points[i].ref = static_cast<std::int32_t>(i + 1);
            distinct.emplace(points[i].x, points[i].y);
            ASSERT_NE(tinInsertSite(m_mesh, points[i], 1e-6).self, -1) << i;
        }
        const TinPicture picture = Picture();
        EXPECT_EQ(picture.Fault(), "");
        EXPECT_EQ(picture.NonDelaunayEdges(), 0);
        EXPECT_EQ(picture.PointCount(), distinct.size() + 3);
        tinFree(m_mesh);
    }
}

TEST_F(TinInsert, APointJustOffAnEdgeBesideAnObtuseTriangleTurnsNoTriangleOver) {
    // O, D, C above and R below the edge OD, nearly behind O, so that the
    // triangle ORD is obtuse at O; x lies within 1e-6 of OD on C's side, on
    // the far side of the line R -> O: a triangle R, O, x would be clockwise.
    // Mirrored, the same on the other side.
    for (const double sign : {1.0, -1.0}) {
        SCOPED_TRACE(sign);
        Init(kX0, kY0, 1);
        const double xy[5][2] = {{0, 0}, {1e-5, 0}, {5e-6, 5e-6}, {-1e-5, -5e-7}, {5e-6, 5e-7}};
        std::vector<TINPOINT> points;
        for (int i = 0; i < 5; ++i) {
            points.push_back(TinPoint(kX0 + xy[i][0], kY0 + sign * xy[i][1], i + 1));
            ASSERT_NE(tinInsertSite(m_mesh, points.back(), 1e-6).self, -1) << i;
        }
        const TinPicture picture = Picture();
        EXPECT_EQ(picture.Fault(), "");
        EXPECT_EQ(picture.NonDelaunayEdges(), 0);
        EXPECT_EQ(picture.PointCount(), 8u);
        std::vector<std::pair<CGAL::Epick::Point_2, std::int32_t>> input;
        for (const TINPOINT& p : points)
            input.emplace_back(CGAL::Epick::Point_2(p.x, p.y), p.ref);
        const Delaunay delaunay(input.begin(), input.end());
        // The enclosing triangle is far enough not to change the edges between
        // the five points.
        EXPECT_TRUE(picture.RefPairs() == CgalRefPairs(delaunay));
        tinFree(m_mesh);
    }
}

TEST_F(TinInsert, GridsInAnyOrderTriangulateWithTheirDuplicatesMerged) {
    // Every row of a grid is a line of points within rounding of each other's
    // lines, so that slivers thinner than the tolerance form along the
    // outside: a new point can lie within 1e-6 of all three sides of one,
    // exactly on a side location did not pick, or 1e-7 from a point that is
    // no corner of the triangle holding it.
    constexpr double kGridX = 6'543'210.123, kGridY = 1'234'567.891;
    struct Case {
        const char* name;
        double angle;
        double duplicateOffset;  // a second point this far from each, 0 for none
        int order;               // 0 rows, 1 reversed, 2 and more shuffled with that seed
        std::size_t points;      // in the mesh, the corners left out
    };
    const Case cases[] = {
        {"rotated, rows", 0.3, 0, 0, 625},
        {"rotated, reversed", 0.3, 0, 1, 625},
        {"rotated, shuffled", 0.3, 0, 2, 625},
        {"diagonal, shuffled", M_PI / 4, 0, 2, 625},
        {"duplicates 1e-7 off, shuffled", 0, 1e-7, 2, 625},
        {"duplicates 2e-6 off, shuffled", 0, 2e-6, 3, 1250},
        {"rotated duplicates 1e-7 off, shuffled", 0.3, 1e-7, 2, 625},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TINPOINT> points;
        for (int i = 0; i < 25; ++i)
            for (int j = 0; j < 25; ++j) {
                const double x = kGridX + std::cos(c.angle) * i - std::sin(c.angle) * j;
                const double y = kGridY + std::sin(c.angle) * i + std::cos(c.angle) * j;
                points.push_back(TinPoint(x, y));
                if (c.duplicateOffset != 0)
                    points.push_back(TinPoint(x + c.duplicateOffset, y - 0.3 * c.duplicateOffset));
            }
        if (c.order == 1)
            std::reverse(points.begin(), points.end());
        if (c.order >= 2)
            std::shuffle(points.begin(), points.end(), std::mt19937(c.order));
        Init(kGridX, kGridY, 30);
        for (std::size_t i = 0; i < points.size(); ++i) {
            points[i].ref = static_cast<std::int32_t>(i + 1);
            ASSERT_NE(tinInsertSite(m_mesh, points[i], 1e-6).self, -1) << i;
        }
        const TinPicture picture = Picture();
        EXPECT_EQ(picture.Fault(), "");
        EXPECT_EQ(picture.NonDelaunayEdges(), 0);
        EXPECT_EQ(picture.PointCount(), c.points + 3);
        tinFree(m_mesh);
    }
}

TEST_F(TinInsert, TheScanOfEveryEdgeFindsWhatTheWalkFinds) {
    Init(kX0, kY0, 50);
    std::uint32_t seed = 7;
    const auto next = [&] { return (seed = seed * 1664525u + 1013904223u) / 4294967296.0; };
    for (int i = 0; i < 300; ++i)
        ASSERT_NE(Insert(kX0 + 100 * next() - 50, kY0 + 100 * next() - 50, i + 1).self, -1);
    for (int i = 0; i < 200; ++i) {
        const TINPOINT x = TinPoint(kX0 + 100 * next() - 50, kY0 + 100 * next() - 50);
        const TINEDGE walked = tinLocate(m_mesh, x);
        const TINEDGE scanned = tinLocateExhaustive(m_mesh, x);
        ASSERT_NE(walked.self, -1);
        ASSERT_NE(scanned.self, -1);
        // Both leave x in the left triangle of the edge they return, and
        // make it the place the next location starts from.
        for (const TINEDGE& e : {walked, scanned}) {
            EXPECT_TRUE(tinLeftFaceIsTriangle(e));
            EXPECT_FALSE(tinRightOf(x, e));
            EXPECT_FALSE(tinRightOf(x, tinLnext(e)));
            EXPECT_FALSE(tinRightOf(x, tinLprev(e)));
        }
        EXPECT_EQ(m_mesh.startingEdge, scanned.self);
        // x clear inside one triangle: the same side of it, however found.
        EXPECT_EQ(walked.self, scanned.self);
    }
    // A point outside every triangle is found by neither.
    EXPECT_EQ(tinLocateExhaustive(m_mesh, TinPoint(kX0 + 1e7, kY0)).self, -1);
}

}  // namespace
