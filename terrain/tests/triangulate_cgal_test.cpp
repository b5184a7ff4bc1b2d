// The stored triangle lines of a random site beside CGAL's Delaunay
// triangulation of the same points (general position, no length limit met,
// the outside not thinned). The model is built inside its enclosing triangle,
// whose corners take a few lines along the outside: its lines are CGAL's of
// the points and the corners, and lie among CGAL's of the points alone.

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "triangulate_fixture.h"

namespace {

using CommandKernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using CommandDelaunay = CGAL::Delaunay_triangulation_2<CommandKernel>;
using SitePosition = std::pair<double, double>;

// The edges between the points (by their references); edges to a point
// without one (a corner) are left out.
std::set<TriLine> EdgesOf(const std::vector<SitePosition>& points, const std::map<SitePosition, unsigned>& refs) {
    CommandDelaunay delaunay;
    for (const auto& [x, y] : points)
        delaunay.insert(CommandKernel::Point_2(x, y));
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
    double minY = 1e300, maxY = -1e300, minX = 1e300, maxX = -1e300;
    for (int i = 0; i < 400; ++i) {
        const double dy = across(random), dx = up(random);
        const SitePosition at{kY + dy, kX + dx};  // across, up: as the CAD window shows them
        refs[at] = Point(dy, dx);
        points.push_back(at);
        minY = std::min(minY, at.first), maxY = std::max(maxY, at.first);
        minX = std::min(minX, at.second), maxX = std::max(maxX, at.second);
    }
    const double s = std::max(maxY - minY, maxX - minX), y0 = minY - 0.1 * s, x0 = minX - 0.1 * s;
    std::vector<SitePosition> withCorners = points;
    withCorners.insert(withCorners.end(), {{y0, x0}, {y0 + 2.35 * s, x0}, {y0, x0 + 2.35 * s}});

    Triangulate({.maxLength = 100000});
    const std::set<TriLine> stored = PlainLines();
    EXPECT_EQ(stored, EdgesOf(withCorners, refs));
    const std::set<TriLine> alone = EdgesOf(points, refs);
    EXPECT_TRUE(std::includes(alone.begin(), alone.end(), stored.begin(), stored.end()));
    EXPECT_GT(stored.size(), alone.size() * 95 / 100);
}

}  // namespace
