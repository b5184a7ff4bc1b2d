// Lines forced into the mesh: along an edge, through a vertex, across several
// edges, across a constrained edge, between points too close; the edge list
// as tinWalkEdges gives it; the result beside CGAL's constrained Delaunay
// triangulation of random points and lines; and lines refused across others,
// which must leave the mesh whole for the insertions after them.

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "core/defaults.h"
#include "tin_engine.h"
#include "tin_mesh_fixture.h"

namespace {

constexpr double kLineX = 600'000;
constexpr double kLineY = 4'500'000;

class TinLines : public TinMeshTest {
protected:
    // Points at these offsets, refs 1 to n.
    void Points(std::initializer_list<std::pair<double, double>> offsets) {
        Init(kLineX, kLineY, 30);
        std::int32_t ref = 0;
        for (const auto& [dx, dy] : offsets)
            ASSERT_NE(Insert(kLineX + dx, kLineY + dy, ++ref).self, -1);
    }
    int Line(double x1, double y1, double x2, double y2) {
        return tinInsertLine(m_mesh, TinPoint(kLineX + x1, kLineY + y1), TinPoint(kLineX + x2, kLineY + y2));
    }
    std::set<std::pair<int, int>> ConstrainedPairs();
};

using Pairs = std::set<std::pair<int, int>>;

// Each edge as its two point indices and its constrained flag, in walk order.
std::vector<std::tuple<int, int, int>> EdgeList(TINMESH& mesh) {
    std::vector<std::tuple<int, int, int>> edges;
    for (const TinWalkedEdge& e : WalkedEdges(mesh))
        edges.emplace_back(e.org.self, e.dest.self, e.constrained);
    return edges;
}

// A refused line once left the edges it had deleted open, and a later line
// walked round that hole for ever: the insertions run in a child that the
// alarm ends, and check() says what it found wrong, or nothing. The child
// never reaches TearDown, so it takes the test's folder away itself.
constexpr unsigned kRefusedLineSeconds = 30;

template <typename Check>
void ExpectEndsWithNoFault(const std::filesystem::path& folder, Check check) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            alarm(kRefusedLineSeconds);
            const std::string fault = check();
            std::fprintf(stderr, "%s\n", fault.c_str());
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
            std::exit(fault.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// The constrained edges between terrain points, as ref pairs.
Pairs ConstrainedPairs(TINMESH& mesh) {
    Pairs pairs;
    for (const TinWalkedEdge& e : WalkedEdges(mesh))
        if (e.constrained != 0 && e.org.ref != 0 && e.dest.ref != 0)
            pairs.emplace(std::min(e.org.ref, e.dest.ref), std::max(e.org.ref, e.dest.ref));
    return pairs;
}

Pairs TinLines::ConstrainedPairs() {
    return ::ConstrainedPairs(m_mesh);
}

TEST_F(TinLines, ALineAlongAnEdgeOnlyMarksIt) {
    Points({{0, 0}, {10, 0}, {5, 8}, {5, -8}});
    ASSERT_TRUE(Picture().RefPairs().count({1, 2}));
    const std::int32_t quads = m_mesh.quadEdgeCount;
    const auto before = Picture().RefPairs();
    EXPECT_EQ(Line(0, 0, 10, 0), 1);
    EXPECT_EQ(m_mesh.quadEdgeCount, quads);
    EXPECT_EQ(Picture().RefPairs(), before);
    EXPECT_EQ(ConstrainedPairs(), (Pairs{{1, 2}}));
}

TEST_F(TinLines, ALineThroughAVertexBecomesTwoEdgesMeetingThere) {
    // M (ref 2) on the line; the pairs above and below it put edges across.
    Points({{0, 0}, {5, 0}, {10, 0}, {2.5, 0.4}, {2.5, -0.4}, {7.5, 0.4}, {7.5, -0.4}, {5, 9}, {5, -9}});
    EXPECT_EQ(Line(0, 0, 10, 0), 1);
    EXPECT_EQ(ConstrainedPairs(), (Pairs{{1, 2}, {2, 3}}));
    const TinPicture picture = Picture();
    EXPECT_EQ(picture.Fault(), "");
    EXPECT_FALSE(picture.RefPairs().count({1, 3}));
    EXPECT_FALSE(picture.RefPairs().count({4, 5}));
}

TEST_F(TinLines, ALineAcrossSeveralEdgesDeletesThemAndTriangulatesBothSides) {
    // A zigzag of points either side of the line, close to it.
    Points({{0, 0},
            {20, 0},
            {2, 1},
            {4, -1},
            {6, 1.5},
            {8, -0.5},
            {10, 1},
            {12, -1.5},
            {14, 0.7},
            {16, -1},
            {18, 0.5},
            {10, 6},
            {10, -6}});
    const std::int32_t points = m_mesh.pointCount;
    EXPECT_EQ(Line(0, 0, 20, 0), 1);
    EXPECT_EQ(m_mesh.pointCount, points);
    EXPECT_EQ(ConstrainedPairs(), (Pairs{{1, 2}}));
    const TinPicture picture = Picture();
    EXPECT_EQ(picture.Fault(), "");
    EXPECT_EQ(picture.NonDelaunayEdges(), 0);
    // No edge crosses the line: every edge keeps to one side of it.
    for (const TinWalkedEdge& e : WalkedEdges(m_mesh))
        EXPECT_FALSE((e.org.y - kLineY) * (e.dest.y - kLineY) < 0 && e.org.x > kLineX &&
                     e.org.x < kLineX + 20 && e.dest.x > kLineX && e.dest.x < kLineX + 20)
            << e.org.ref << "-" << e.dest.ref;
}

TEST_F(TinLines, AVertexPastTheEndWithinTheToleranceOfTheLineIsNotTakenIntoIt) {
    // W lies beyond B, 9e-7 off the line A -> B; at this scale the sliver
    // A, B, W is Delaunay, so the edge A-W is there when the line comes.
    for (const double side : {1.0, -1.0}) {
        SCOPED_TRACE(side);
        Init(kLineX, kLineY, 1);
        for (const auto& [dx, dy, ref] : {std::tuple{0.0, 0.0, 1}, {1e-5, 0.0, 2}, {2e-5, side * 9e-7, 3}})
            ASSERT_NE(Insert(kLineX + dx, kLineY + dy, ref).self, -1);
        ASSERT_TRUE(Picture().RefPairs().count({1, 3}));
        EXPECT_EQ(Line(0, 0, 1e-5, 0), 1);
        EXPECT_EQ(ConstrainedPairs(), (Pairs{{1, 2}}));
        EXPECT_EQ(Picture().Fault(), "");
        tinFree(m_mesh);
    }
}

TEST_F(TinLines, RefusedLinesAnswerZero) {
    struct Case {
        const char* name;
        double x1, y1, x2, y2;
    };
    const Case cases[] = {
        {"across a constrained edge", 0, 0, 10, 0},
        {"between points 1e-7 apart", 3, 3, 3 + 1e-7, 3},
        {"between one point twice", 5, 8, 5, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Points({{0, 0}, {10, 0}, {5, 8}, {5, -8}});
        ASSERT_EQ(Line(5, 8, 5, -8), 1);
        EXPECT_EQ(Line(c.x1, c.y1, c.x2, c.y2), 0);
        EXPECT_EQ(ConstrainedPairs(), (Pairs{{3, 4}}));
        tinFree(m_mesh);
    }
}

TEST_F(TinLines, ALineRefusedAcrossAConstrainedOneLeavesTheMeshAsItWas) {
    ExpectEndsWithNoFault(m_folder, [this]() -> std::string {
        // A unit grid, point (1000 + i % 20, 2000 + i / 20) with ref i + 1.
        if (tinInit(m_mesh, TinPoint(500, 1500), TinPoint(2000, 1500), TinPoint(500, 3000)) != 1)
            return "no mesh";
        for (int i = 0; i < 400; ++i)
            if (Insert(1000 + i % 20, 2000 + i / 20, i + 1).self == -1)
                return "a grid point not placed";
        const auto ref = [](int x, int y) { return x - 1000 + 20 * (y - 2000) + 1; };
        const auto line = [&](int x1, int y1, int x2, int y2) {
            return tinInsertLine(m_mesh, TinPoint(x1, y1, ref(x1, y1)), TinPoint(x2, y2, ref(x2, y2)));
        };
        if (line(1016, 2002, 1008, 2013) != 1)
            return "the first line refused";
        const auto before = EdgeList(m_mesh);
        if (line(1014, 2019, 1013, 2001) != 0)
            return "the line across it taken";
        if (EdgeList(m_mesh) != before)
            return "the refused line changed the mesh";
        // Across where the refused line would have been.
        if (line(1002, 2011, 1019, 2019) != 1)
            return "the third line refused";
        const TinPicture picture = Picture();
        if (!picture.Fault().empty())
            return picture.Fault();
        const Pairs lines = {{ref(1016, 2002), ref(1008, 2013)}, {ref(1002, 2011), ref(1019, 2019)}};
        return ConstrainedPairs() == lines ? "" : "constrained edges other than the two lines";
    });
}

TEST_F(TinLines, TheWalkListsLiveEdgesOnceInTheOrderTheyWereMade) {
    Points({{0, 0}, {20, 0}, {4, -1}, {6, 1.5}, {10, 1}, {12, -1.5}, {10, 6}, {10, -6}});
    ASSERT_EQ(Line(0, 0, 20, 0), 1);
    std::vector<TINEDGE> walked;
    tinWalkEdges(
        m_mesh, [](void* user, TINEDGE e, int) { static_cast<std::vector<TINEDGE>*>(user)->push_back(e); },
        &walked);
    std::vector<std::int32_t> live;
    for (std::int32_t q = 1; q <= m_mesh.quadEdgeCount; ++q)
        if (tinGetQuadEdge(q).deleted == 0)
            live.push_back(q);
    ASSERT_LT(live.size(), static_cast<std::size_t>(m_mesh.quadEdgeCount));  // the line deleted some
    ASSERT_EQ(walked.size(), live.size());
    for (std::size_t i = 0; i < walked.size(); ++i) {
        EXPECT_EQ(walked[i].quad, live[i]);
        EXPECT_EQ(walked[i].rot, 0);
        EXPECT_EQ(walked[i].deleted, 0);
    }
    // The enclosing triangle comes first, constrained, a -> b -> c -> a.
    const auto edges = WalkedEdges(m_mesh);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(edges[i].constrained, 1);
        EXPECT_EQ(edges[i].org.self, i + 1);
        EXPECT_EQ(edges[i].dest.self, (i + 1) % 3 + 1);
    }
    EXPECT_EQ(Picture().Fault(), "");
}

TEST_F(TinLines, DeletingTheStartingEdgeMovesTheStartOffIt) {
    Points({{0, 0}, {10, 0}, {5, 8}, {5, -8}});
    // The edge between A and B (refs 1, 2), made the start from its far end.
    TINEDGE ab = tinNoEdge();
    for (std::int32_t q = 1; q <= m_mesh.quadEdgeCount; ++q) {
        const TINEDGE e = tinGetEdge(tinGetQuadEdge(q).e0);
        if (tinGetQuadEdge(q).deleted == 0 && std::min(tinOrg(e).ref, tinDest(e).ref) == 1 &&
            std::max(tinOrg(e).ref, tinDest(e).ref) == 2)
            ab = e;
    }
    ASSERT_NE(ab.self, -1);
    m_mesh.startingEdge = tinSym(ab).self;
    tinDeleteEdgeKeepStart(m_mesh, ab);
    EXPECT_EQ(tinGetQuadEdge(ab.quad).deleted, 1);
    const TINEDGE start = tinGetEdge(m_mesh.startingEdge);
    EXPECT_NE(start.quad, ab.quad);
    EXPECT_EQ(start.deleted, 0);
    // Location starts from a live edge and still finds the corner point D.
    const TINEDGE found = tinLocate(m_mesh, TinPoint(kLineX + 5, kLineY - 8));
    ASSERT_NE(found.self, -1);
    EXPECT_EQ(tinOrg(found).ref, 4);
}

// CGAL's constrained Delaunay triangulation of the same points and lines.
using CdtKernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using CdtVertex = CGAL::Triangulation_vertex_base_with_info_2<std::int32_t, CdtKernel>;
using CdtFace = CGAL::Constrained_triangulation_face_base_2<CdtKernel>;
using Cdt =
    CGAL::Constrained_Delaunay_triangulation_2<CdtKernel,
                                               CGAL::Triangulation_data_structure_2<CdtVertex, CdtFace>,
                                               CGAL::No_constraint_intersection_tag>;

struct Field {
    std::vector<TINPOINT> points;
    std::vector<std::pair<std::size_t, std::size_t>> lines;  // indices into points
};

// Random points and lines between them that neither cross nor touch but at
// their ends: short ones between neighbours and a few long ones.
Field RandomField(std::size_t n, std::size_t lineCount, unsigned seed) {
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> along(0, 1000);
    Field field;
    for (std::size_t i = 0; i < n; ++i)
        field.points.push_back(
            TinPoint(kLineX + along(random), kLineY + along(random), static_cast<std::int32_t>(i + 1)));
    std::uniform_int_distribution<std::size_t> pick(0, n - 1);
    std::vector<CdtKernel::Segment_2> taken;
    const auto at = [&](std::size_t i) { return CdtKernel::Point_2(field.points[i].x, field.points[i].y); };
    for (int tries = 0; field.lines.size() < lineCount && tries < 100'000; ++tries) {
        const std::size_t a = pick(random), b = pick(random);
        const double reach = field.lines.size() % 10 == 0 ? 800 : 60;
        if (a == b || CGAL::squared_distance(at(a), at(b)) > reach * reach)
            continue;
        const CdtKernel::Segment_2 segment(at(a), at(b));
        bool clear = true;
        for (const auto& other : taken) {
            const bool sharesEnd = other.source() == segment.source() || other.source() == segment.target() ||
                                   other.target() == segment.source() || other.target() == segment.target();
            if (sharesEnd ? CGAL::collinear(other.source(), other.target(), segment.target()) &&
                                CGAL::collinear(other.source(), other.target(), segment.source())
                          : CGAL::do_intersect(other, segment)) {
                clear = false;
                break;
            }
        }
        if (clear) {
            taken.push_back(segment);
            field.lines.emplace_back(a, b);
        }
    }
    return field;
}

class TinConstrainedDelaunay : public TinMeshTest {
protected:
    // CGAL's of the points alone: the mesh takes its enclosing corners as
    // infinitely far.
    std::set<std::pair<int, int>> CgalPairs(const Field& field) {
        Cdt cdt;
        std::vector<Cdt::Vertex_handle> vertices;
        for (const TINPOINT& p : field.points) {
            vertices.push_back(cdt.insert(CdtKernel::Point_2(p.x, p.y)));
            vertices.back()->info() = p.ref;
        }
        for (const auto& [a, b] : field.lines)
            cdt.insert_constraint(vertices[a], vertices[b]);
        return CgalRefPairs(cdt);
    }
};

TEST_F(TinConstrainedDelaunay, RandomPointsAndLinesGiveCgalsEdges) {
    struct Case {
        const char* name;
        bool linesAsTheirEndsArrive;
        unsigned seed;
    };
    for (const Case c : {Case{"lines after the points", false, 3}, Case{"lines after the points", false, 4},
                         Case{"each line once its ends are in", true, 5}}) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.seed));
        const Field field = RandomField(3'000, 250, c.seed);
        ASSERT_GT(field.lines.size(), 200u);
        const std::vector<TINPOINT> corners = {TinPoint(kLineX - 1e5, kLineY - 1e5),
                                               TinPoint(kLineX + 1e5, kLineY - 1e5),
                                               TinPoint(kLineX + 500, kLineY + 1e5)};
        ASSERT_EQ(tinInit(m_mesh, corners[0], corners[1], corners[2]), 1);
        std::vector<std::vector<std::size_t>> endingAt(field.points.size());
        for (std::size_t l = 0; l < field.lines.size(); ++l)
            endingAt[std::max(field.lines[l].first, field.lines[l].second)].push_back(l);
        for (std::size_t i = 0; i < field.points.size(); ++i) {
            ASSERT_NE(tinInsertSite(m_mesh, field.points[i], 1e-6).self, -1);
            if (c.linesAsTheirEndsArrive) {
                for (const std::size_t l : endingAt[i])
                    ASSERT_EQ(tinInsertLine(m_mesh, field.points[field.lines[l].first],
                                            field.points[field.lines[l].second]),
                              1)
                        << l;
            }
        }
        if (!c.linesAsTheirEndsArrive) {
            for (std::size_t l = 0; l < field.lines.size(); ++l)
                ASSERT_EQ(tinInsertLine(m_mesh, field.points[field.lines[l].first],
                                        field.points[field.lines[l].second]),
                          1)
                    << l;
        }
        const TinPicture picture = Picture();
        EXPECT_EQ(picture.Fault(), "");
        EXPECT_EQ(picture.NonDelaunayEdges(), 0);
        Pairs lines;
        for (const auto& [a, b] : field.lines)
            lines.emplace(std::min(field.points[a].ref, field.points[b].ref),
                          std::max(field.points[a].ref, field.points[b].ref));
        EXPECT_TRUE(ConstrainedPairs(m_mesh) == lines);
        const Pairs theirs = CgalPairs(field);
        const Pairs ours = picture.RefPairs();
        std::vector<std::pair<int, int>> onlyOurs, onlyTheirs;
        std::set_difference(ours.begin(), ours.end(), theirs.begin(), theirs.end(),
                            std::back_inserter(onlyOurs));
        std::set_difference(theirs.begin(), theirs.end(), ours.begin(), ours.end(),
                            std::back_inserter(onlyTheirs));
        EXPECT_TRUE(onlyOurs.empty()) << onlyOurs.size() << " edges only ours";
        EXPECT_TRUE(onlyTheirs.empty()) << onlyTheirs.size() << " edges only CGAL's";
        tinFree(m_mesh);
    }
}

TEST_F(TinConstrainedDelaunay, PoolsHeldToTheirLeastPagesGiveTheSameEdgesWithLines) {
    // Each line as soon as its ends are in, so that edges are deleted and
    // polygons filled while the pages go to disk and back.
    const Field field = RandomField(8'000, 300, 8);
    std::vector<std::vector<std::size_t>> endingAt(field.points.size());
    for (std::size_t l = 0; l < field.lines.size(); ++l)
        endingAt[std::max(field.lines[l].first, field.lines[l].second)].push_back(l);
    const auto triangulate = [&] {
        EXPECT_EQ(tinInit(m_mesh, TinPoint(kLineX - 1e5, kLineY - 1e5), TinPoint(kLineX + 1e5, kLineY - 1e5),
                          TinPoint(kLineX + 500, kLineY + 1e5)),
                  1);
        for (std::size_t i = 0; i < field.points.size(); ++i) {
            EXPECT_NE(tinInsertSite(m_mesh, field.points[i], 1e-6).self, -1);
            for (const std::size_t l : endingAt[i])
                EXPECT_EQ(tinInsertLine(m_mesh, field.points[field.lines[l].first],
                                        field.points[field.lines[l].second]),
                          1);
        }
        return EdgeList(m_mesh);
    };
    const auto unforced = triangulate();
    EXPECT_EQ(tinEdgePool().nextFileOffset, 0u);
    tinFree(m_mesh);

    coreSetDefaultInt("Global", "DTMRamCap", 0);
    const auto forced = triangulate();
    EXPECT_EQ(tinEdgePool().slotCount, kTinLeastSlots);
    EXPECT_GT(tinEdgePool().nextFileOffset, 0u);
    EXPECT_TRUE(forced == unforced);
}

TEST_F(TinConstrainedDelaunay, LinesRefusedAcrossOthersLeaveNoTrace) {
    ExpectEndsWithNoFault(m_folder, [this]() -> std::string {
        std::mt19937_64 random(11);
        std::uniform_real_distribution<double> along(0, 1000);
        Field field;
        for (std::int32_t ref = 1; ref <= 1'500; ++ref)
            field.points.push_back(TinPoint(kLineX + along(random), kLineY + along(random), ref));
        if (tinInit(m_mesh, TinPoint(kLineX - 1e5, kLineY - 1e5), TinPoint(kLineX + 1e5, kLineY - 1e5),
                    TinPoint(kLineX + 500, kLineY + 1e5)) != 1)
            return "no mesh";
        for (const TINPOINT& p : field.points)
            if (tinInsertSite(m_mesh, p, 1e-6).self == -1)
                return "a point not placed";
        // Lines between random points within 150 of each other, many of
        // them across lines already in; those refused must change nothing.
        std::uniform_int_distribution<std::size_t> pick(0, field.points.size() - 1);
        std::set<std::pair<std::size_t, std::size_t>> tried;
        int refused = 0;
        for (int tries = 0; tries < 2'000; ++tries) {
            const std::size_t a = pick(random), b = pick(random);
            const double dx = field.points[a].x - field.points[b].x, dy = field.points[a].y - field.points[b].y;
            if (a == b || dx * dx + dy * dy > 150 * 150 || !tried.emplace(std::min(a, b), std::max(a, b)).second)
                continue;
            const auto before = EdgeList(m_mesh);
            if (tinInsertLine(m_mesh, field.points[a], field.points[b]) == 1) {
                field.lines.emplace_back(a, b);
            } else if (EdgeList(m_mesh) != before) {
                return "a refused line changed the mesh";
            } else {
                ++refused;
            }
        }
        if (refused < 20 || field.lines.size() < 20)
            return "too few lines taken or refused to show anything";
        const TinPicture picture = Picture();
        if (!picture.Fault().empty())
            return picture.Fault();
        if (picture.NonDelaunayEdges() != 0)
            return "edges left that are not Delaunay";
        Pairs lines;
        for (const auto& [a, b] : field.lines)
            lines.emplace(std::min(field.points[a].ref, field.points[b].ref),
                          std::max(field.points[a].ref, field.points[b].ref));
        if (ConstrainedPairs(m_mesh) != lines)
            return "constrained edges other than the lines taken";
        return picture.RefPairs() == CgalPairs(field) ? "" : "edges other than CGAL's for the lines taken";
    });
}

}  // namespace
