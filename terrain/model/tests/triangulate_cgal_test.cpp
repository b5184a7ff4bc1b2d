// The stored triangle lines of a random site beside CGAL's Delaunay
// triangulation of the same points (general position, no length limit met,
// the outside not thinned): every one of them, up to the convex hull, though
// the enclosing triangle the model is built in lies close around the points.

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "cad/base/cad_library.h"
#include "tin_mesh.h"
#include "triangulate_family.h"
#include "triangulate_fixture.h"

namespace {

using CommandKernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using CommandDelaunay = CGAL::Delaunay_triangulation_2<CommandKernel>;
using SitePosition = std::pair<double, double>;

CommandDelaunay DelaunayOf(const std::vector<SitePosition>& points) {
    CommandDelaunay delaunay;
    for (const auto& [x, y] : points)
        delaunay.insert(CommandKernel::Point_2(x, y));
    return delaunay;
}

// The edges between the points, by their references.
std::set<TriLine> EdgesOf(const std::vector<SitePosition>& points,
                          const std::map<SitePosition, unsigned>& refs) {
    const CommandDelaunay delaunay = DelaunayOf(points);
    std::set<TriLine> edges;
    for (auto edge = delaunay.finite_edges_begin(); edge != delaunay.finite_edges_end(); ++edge) {
        const auto& from = edge->first->vertex(CommandDelaunay::cw(edge->second))->point();
        const auto& to = edge->first->vertex(CommandDelaunay::ccw(edge->second))->point();
        const auto a = refs.find({from.x(), from.y()}), b = refs.find({to.x(), to.y()});
        if (a != refs.end() && b != refs.end())
            edges.insert(MakeTriLine(a->second, b->second));
    }
    return edges;
}

TEST_F(TriangulateTest, TheStoredLinesAreCgalsDelaunayEdges) {
    std::mt19937 random(20261220);
    std::uniform_real_distribution<double> across(0, 400), up(0, 300);
    std::map<SitePosition, unsigned> refs;
    std::vector<SitePosition> points;
    for (int i = 0; i < 400; ++i) {
        const double dy = across(random), dx = up(random);
        const SitePosition at{kY + dy, kX + dx};  // across, up: as the CAD window shows them
        refs[at] = Point(dy, dx);
        points.push_back(at);
    }

    Triangulate({.maxLength = 100000});
    EXPECT_EQ(PlainLines(), EdgesOf(points, refs));
}

TEST_F(TriangulateTest, ThinSitesFarBelowTheGridEitherWayRoundAreCgalsDelaunayToo) {
    // The enclosing triangle is sized by the longer span, whichever axis
    // it runs along, and the points lie at negative coordinates.
    for (const bool longAcross : {true, false}) {
        SCOPED_TRACE(longAcross ? "long across" : "long up");
        RemoveAllPoints();
        std::mt19937 random(longAcross ? 7 : 8);
        std::uniform_real_distribution<double> across(0, longAcross ? 2000 : 30),
            up(0, longAcross ? 30 : 2000);
        std::map<SitePosition, unsigned> refs;
        std::vector<SitePosition> points;
        for (int i = 0; i < 300; ++i) {
            const double dy = -4000 - across(random), dx = -7000 - up(random);
            const SitePosition at{kY + dy, kX + dx};
            refs[at] = Point(dy, dx);
            points.push_back(at);
        }
        Triangulate({.maxLength = 100000});
        EXPECT_EQ(PlainLines(), EdgesOf(points, refs));
    }
}

// The stored plain lines by their ends' positions, across then up.
std::set<std::pair<SitePosition, SitePosition>> StoredAt(const std::set<TriLine>& lines,
                                                         const std::map<unsigned, SitePosition>& at) {
    std::set<std::pair<SitePosition, SitePosition>> edges;
    for (const auto& [a, b] : lines)
        edges.insert(std::minmax(at.at(a), at.at(b)));
    return edges;
}

TEST_F(TriangulateTest, PointsAddedInFileOrderOrTheDatabasesStoreCgalsEdges) {
    // 100,000 nodes of a half-metre lattice, a quarter of them, so that many
    // empty circles pass through four: added as a survey file lists them (at
    // random) and in the order a walk of the database gives them back.
    std::mt19937 random(20261231);
    std::uniform_int_distribution<int> node(0, 1263);
    std::set<std::pair<int, int>> nodes;
    while (nodes.size() < 100'000)
        nodes.emplace(node(random), node(random));
    std::vector<std::pair<int, int>> fileOrder(nodes.begin(), nodes.end());
    std::shuffle(fileOrder.begin(), fileOrder.end(), random);
    std::vector<SitePosition> positions;
    for (const auto& [i, j] : fileOrder)
        positions.push_back({kY + 0.5 * i, kX + 0.5 * j});
    std::vector<CommandKernel::Point_2> range;
    for (const auto& [across, up] : positions)
        range.emplace_back(across, up);
    const CommandDelaunay delaunay(range.begin(), range.end());
    std::set<std::pair<SitePosition, SitePosition>> cgal;
    for (auto edge = delaunay.finite_edges_begin(); edge != delaunay.finite_edges_end(); ++edge) {
        const auto& from = edge->first->vertex(CommandDelaunay::cw(edge->second))->point();
        const auto& to = edge->first->vertex(CommandDelaunay::ccw(edge->second))->point();
        cgal.insert(std::minmax(SitePosition{from.x(), from.y()}, SitePosition{to.x(), to.y()}));
    }
    std::vector<SitePosition> walked;
    for (const char* order : {"file order", "the database's order"}) {
        SCOPED_TRACE(order);
        RemoveAllPoints();
        std::map<unsigned, SitePosition> at;
        for (const auto& [across, up] : order[0] == 'f' ? positions : walked)
            at[Point(across - kY, up - kX)] = {across, up};
        Triangulate({.maxLength = 100000});
        EXPECT_TRUE(StoredAt(PlainLines(), at) == cgal);
        walked.clear();
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            walked.push_back(at.at(ref));
    }
}

// CGAL's edges longer than maxLength.
long LongerEdgesOf(const std::vector<SitePosition>& points, double maxLength) {
    const CommandDelaunay delaunay = DelaunayOf(points);
    long longer = 0;
    for (auto edge = delaunay.finite_edges_begin(); edge != delaunay.finite_edges_end(); ++edge) {
        const auto& from = edge->first->vertex(CommandDelaunay::cw(edge->second))->point();
        const auto& to = edge->first->vertex(CommandDelaunay::ccw(edge->second))->point();
        longer += std::hypot(to.x() - from.x(), to.y() - from.y()) > maxLength ? 1 : 0;
    }
    return longer;
}

// CGAL's finite triangles of the points whose three sides are at most
// maxLength long.
long TrianglesOf(const std::vector<SitePosition>& points, double maxLength) {
    const CommandDelaunay delaunay = DelaunayOf(points);
    long triangles = 0;
    for (auto face = delaunay.finite_faces_begin(); face != delaunay.finite_faces_end(); ++face) {
        bool kept = true;
        for (int corner = 0; corner < 3; ++corner) {
            const auto& from = face->vertex(corner)->point();
            const auto& to = face->vertex((corner + 1) % 3)->point();
            kept = kept && std::hypot(to.x() - from.x(), to.y() - from.y()) <= maxLength;
        }
        triangles += kept ? 1 : 0;
    }
    return triangles;
}

TEST_F(TriangulateTest, TheTrianglesAndLongLinesARunSaysItMadeAndLeftOutAreCgals) {
    std::mt19937 random(20261231);
    std::uniform_real_distribution<double> across(0, 300), up(0, 200);
    std::vector<SitePosition> points;
    for (int i = 0; i < 300; ++i) {
        const double dy = across(random), dx = up(random);
        Point(dy, dx);
        points.push_back({kY + dy, kX + dx});
    }
    for (const double maxLength : {100000.0, 25.0, 12.0}) {
        SCOPED_TRACE(maxLength);
        Triangulate({.maxLength = maxLength});
        const std::string said = cadLibrary().prompt;
        const std::string expected = std::to_string(TrianglesOf(points, maxLength)) + " triangles,";
        EXPECT_NE(said.find(expected), std::string::npos) << said;
        const long longer = LongerEdgesOf(points, maxLength);
        const std::string leftOut = ", " + std::to_string(longer) + " over ";
        EXPECT_EQ(said.find(leftOut) != std::string::npos, longer != 0) << said << " (" << longer << " longer)";
    }
    // Kept whole and then thinned along the outside, the model is still one
    // piece without holes: Euler's count of its faces from its lines.
    Triangulate({.retain = 1});
    const long faces = static_cast<long>(PlainLines().size()) - static_cast<long>(points.size()) + 1;
    EXPECT_LT(faces, TrianglesOf(points, 100000.0));
    const std::string said = cadLibrary().prompt;
    EXPECT_NE(said.find(std::to_string(faces) + " triangles,"), std::string::npos) << said;
}

// Every point's line slots, own then shadow, by reference.
std::map<unsigned, std::vector<unsigned>> SlotsByPoint() {
    std::map<unsigned, std::vector<unsigned>> slots;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
        std::vector<unsigned>& of = slots[ref];
        of.assign(std::begin(rec.lines), std::end(rec.lines));
        of.insert(of.end(), std::begin(rec.shadows), std::end(rec.shadows));
    }
    return slots;
}

TEST_F(TriangulateTest, EachLineIsOwnedByTheEndTheDatabaseGivesFirstAndSlottedInItsOrder) {
    // As if the points had gone in one by one in the database's order: a line
    // is its earlier end's, a point's own lines follow their far ends' order,
    // and its back references the reverse of their owners'. Beside CGAL's
    // edges of the same points, whose order tells nothing.
    std::mt19937 random(20261230);
    std::uniform_real_distribution<double> across(0, 300), up(0, 200);
    std::map<SitePosition, unsigned> refs;
    std::vector<SitePosition> points;
    for (int i = 0; i < 300; ++i) {
        const double dy = across(random), dx = up(random);
        const SitePosition at{kY + dy, kX + dx};
        refs[at] = Point(dy, dx);
        points.push_back(at);
    }
    std::map<unsigned, std::size_t> place;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
        place.emplace(ref, place.size());
    std::map<unsigned, std::vector<unsigned>> later, earlier;
    for (const auto& [a, b] : EdgesOf(points, refs)) {
        const auto [first, second] = place.at(a) < place.at(b) ? std::pair{a, b} : std::pair{b, a};
        later[first].push_back(second);
        earlier[second].push_back(first);
    }
    std::map<unsigned, std::vector<unsigned>> expected;
    for (const auto& [ref, at] : place) {
        auto own = later[ref], back = earlier[ref];
        const auto before = [&](unsigned x, unsigned y) { return place.at(x) < place.at(y); };
        std::sort(own.begin(), own.end(), before);
        std::sort(back.begin(), back.end(), [&](unsigned x, unsigned y) { return before(y, x); });
        ASSERT_LE(own.size(), static_cast<std::size_t>(kOwnLines)) << "a site whose lines all fit their owners";
        own.resize(kOwnLines, 0);
        back.resize(kShadowLines, 0);
        own.insert(own.end(), back.begin(), back.end());
        expected[ref] = own;
    }

    Triangulate({.maxLength = 100000});
    EXPECT_EQ(SlotsByPoint(), expected);
}

TEST_F(TriangulateTest, TheSlotsComeOutAlikeWhicheverOrderTheEngineInsertedIn) {
    // The same points put into the engine in the database's order, its
    // reverse and at random: one mesh, its edges made in three orders.
    std::mt19937 random(20261229);
    std::uniform_real_distribution<double> across(0, 200), up(0, 200);
    for (int i = 0; i < 400; ++i)
        Point(across(random), up(random));
    std::vector<unsigned> order;
    std::vector<TINPOINT> sites;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
        order.push_back(ref);
        sites.push_back(TINPOINT{rec.y, rec.x, static_cast<std::int32_t>(ref), 0});
    }
    std::vector<std::map<unsigned, std::vector<unsigned>>> stored;
    TriangulateSettings& settings = terrainTriangulateFamily().settings;
    const TriangulateSettings before = settings;
    settings.retain = 1;
    for (const char* how : {"the database's order", "reversed", "at random"}) {
        SCOPED_TRACE(how);
        if (how[0] == 'r')
            std::reverse(sites.begin(), sites.end());
        else if (how[0] == 'a')
            std::shuffle(sites.begin(), sites.end(), random);
        TINMESH mesh;
        ASSERT_EQ(tinInit(mesh, TINPOINT{kY - 100, kX - 100, 0, 0}, TINPOINT{kY + 900, kX - 100, 0, 0},
                          TINPOINT{kY - 100, kX + 900, 0, 0}),
                  1);
        for (const TINPOINT& site : sites)
            ASSERT_NE(tinInsertSite(mesh, site, 1e-6).self, -1);
        for (const unsigned ref : order)
            dbfDelPlainLines(ref);
        TriangulateEdgeCount count;
        TriangulateLineStore lines(order, count);
        tinWalkEdges(mesh, TriangulateLineStore::Visit, &lines);
        lines.Store();
        tinFree(mesh);
        // Every edge kept: one piece without holes, by Euler's count.
        EXPECT_EQ(count.triangles, count.stored - 400 + 1);
        stored.push_back(SlotsByPoint());
    }
    settings = before;
    EXPECT_EQ(stored[1], stored[0]);
    EXPECT_EQ(stored[2], stored[0]);
}

}  // namespace
