// The crossings of ground cross sections with a random triangulated model
// beside CGAL's walk of the same section lines through the same
// triangulation, the heights interpolated along its crossed edges.

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cross_section_fixture.h"

namespace {

using WalkKernel = CGAL::Exact_predicates_inexact_constructions_kernel;
// The same random points and Delaunay edges go into a CGAL triangulation and into the terrain
// model, and the sections extracted from the model must match CGAL's answer point by point. Each
// CGAL vertex carries the reference and height of its model point, which lets the test join the
// model along CGAL's edges and lets the helpers interpolate heights. CgalCrossings supplies the
// points inside a section, CgalHeight its two ends. CGAL points hold y first and x second
// throughout.
struct WalkInfo {
    unsigned ref = 0;
    double z = 0;
};
using WalkVertexBase = CGAL::Triangulation_vertex_base_with_info_2<WalkInfo, WalkKernel>;
using WalkData = CGAL::Triangulation_data_structure_2<WalkVertexBase>;
using WalkDelaunay = CGAL::Delaunay_triangulation_2<WalkKernel, WalkData>;
using WalkPoint = WalkKernel::Point_2;  // (a point's y, its x)

constexpr double kWalkWidth = 60;
constexpr double kWalkBearing = 35 * 3.14159265358979323846 / 180;

struct WalkCrossing {
    double offset, elevation;
};

// Every edge CGAL's walk along the line through C across the road meets,
// by its offset from C along the right-hand direction (ry, rx).
std::vector<WalkCrossing> CgalCrossings(const WalkDelaunay& dt, WalkPoint c, double ry, double rx) {
    const WalkPoint p(c.x() - kWalkWidth * ry, c.y() - kWalkWidth * rx);
    const WalkPoint q(c.x() + kWalkWidth * ry, c.y() + kWalkWidth * rx);
    // Signed distance of v from the section line, as (ry, rx) has unit length; it changes sign
    // from one side to the other.
    const auto side = [&](const WalkPoint& v) { return (v.x() - c.x()) * rx - (v.y() - c.y()) * ry; };
    // An inner edge is met from both of its faces. Keying by the ordered pair of references makes
    // the second visit overwrite the first, so a crossing counts once.
    std::map<std::pair<unsigned, unsigned>, WalkCrossing> crossed;
    // line_walk follows the whole line through p and q, not the segment between them, so crossings
    // beyond the width come back too and the caller drops them.
    WalkDelaunay::Line_face_circulator face = dt.line_walk(p, q), done = face;
    if (face == nullptr)
        return {};
    do {
        // The circulator closes its loop through infinite faces, which have a vertex without a
        // real position. In a do-while, continue still runs ++face, so the walk moves on.
        if (dt.is_infinite(face))
            continue;
        for (int i = 0; i < 3; ++i) {
            const auto a = face->vertex(WalkDelaunay::cw(i)), b = face->vertex(WalkDelaunay::ccw(i));
            const double sa = side(a->point()), sb = side(b->point());
            // A vertex exactly on the line counts as not negative, so an edge that gets past this
            // has sa and sb apart and the division below cannot be by zero.
            if ((sa < 0) == (sb < 0))
                continue;
            // With sa = 3 and sb = -1, t is 3 / 4: the crossing lies three quarters of the way
            // from a to b.
            const double t = sa / (sa - sb);
            const double y = a->point().x() + t * (b->point().x() - a->point().x());
            const double x = a->point().y() + t * (b->point().y() - a->point().y());
            const auto key = std::minmax(a->info().ref, b->info().ref);
            crossed[key] = {(y - c.x()) * ry + (x - c.y()) * rx,
                            a->info().z + t * (b->info().z - a->info().z)};
        }
    } while (++face != done);
    std::vector<WalkCrossing> crossings;
    for (const auto& [edge, crossing] : crossed)
        crossings.push_back(crossing);
    std::sort(crossings.begin(), crossings.end(),
              [](const WalkCrossing& l, const WalkCrossing& r) { return l.offset < r.offset; });
    return crossings;
}

// The model's height at a plan point, from the triangle CGAL finds it in.
double CgalHeight(const WalkDelaunay& dt, const WalkPoint& at) {
    // The point has to lie inside the hull, because an infinite face would have a vertex with no
    // height to weigh.
    const auto f = dt.locate(at);
    const WalkPoint& a = f->vertex(0)->point();
    const WalkPoint& b = f->vertex(1)->point();
    const WalkPoint& c = f->vertex(2)->point();
    const double area = (b.x() - a.x()) * (c.y() - a.y()) - (c.x() - a.x()) * (b.y() - a.y());
    // The weights of b and c are ratios of signed areas, so the sign of area cancels; a gets what
    // is left of one.
    const double wb = ((at.x() - a.x()) * (c.y() - a.y()) - (c.x() - a.x()) * (at.y() - a.y())) / area;
    const double wc = ((b.x() - a.x()) * (at.y() - a.y()) - (at.x() - a.x()) * (b.y() - a.y())) / area;
    return f->vertex(0)->info().z * (1 - wb - wc) + f->vertex(1)->info().z * wb + f->vertex(2)->info().z * wc;
}

using CrossExtractCgal = CrossSectionTest;

TEST_F(CrossExtractCgal, TheCrossingsAreThoseOfCgalsLineWalk) {
    std::mt19937 random(70250);
    std::uniform_real_distribution<double> across(1010, 1390), up(2010, 2290);
    WalkDelaunay dt;
    for (int i = 0; i < 2000; ++i) {
        const double y = across(random), x = up(random);
        const double z = 100 + 4 * std::sin(y / 37) + 3 * std::cos(x / 23);
        const auto v = dt.insert(WalkPoint(y, x));
        v->info() = {Point("C" + std::to_string(i), y, x, z), z};
    }
    // Each edge owned by the end that owns fewer, as a point holds eight.
    std::map<unsigned, int> owned;
    for (auto e = dt.finite_edges_begin(); e != dt.finite_edges_end(); ++e) {
        unsigned a = e->first->vertex(WalkDelaunay::cw(e->second))->info().ref;
        unsigned b = e->first->vertex(WalkDelaunay::ccw(e->second))->info().ref;
        if (owned[a] > owned[b])
            std::swap(a, b);
        ++owned[a];
        Line(a, b);
    }

    const double dy = std::sin(kWalkBearing), dx = std::cos(kWalkBearing);
    const double ry = dx, rx = -dy;  // a quarter turn right of travel
    std::vector<tRoadChainage> road;
    // With these positions the section ends stay within about y 1071 to 1272 and x 2026 to 2242,
    // inside the box the points are drawn from, as CgalHeight needs.
    for (int i = 0; i < 10; ++i)
        road.push_back({20.0 * i, 2060 + 20 * i * dx, 1120 + 20 * i * dy});
    Road(road);
    Stored(0, 180, "60,60");
    coreSetJobDefaultInt("Section", "Search", 100);
    ASSERT_EQ(Extract(), 1);
    const tCrossSections saved = Saved();
    ASSERT_EQ(saved.size(), 10u);
    for (const tRoadChainage& c : road) {
        SCOPED_TRACE(c.chainage);
        const WalkPoint centre(c.y, c.x);
        std::vector<WalkCrossing> expected{
            {-kWalkWidth, CgalHeight(dt, WalkPoint(c.y - kWalkWidth * ry, c.x - kWalkWidth * rx))}};
        // Strictly inside, as the two ends are added separately with heights from within a
        // triangle.
        for (const WalkCrossing& w : CgalCrossings(dt, centre, ry, rx))
            if (std::fabs(w.offset) < kWalkWidth)
                expected.push_back(w);
        expected.push_back(
            {kWalkWidth, CgalHeight(dt, WalkPoint(c.y + kWalkWidth * ry, c.x + kWalkWidth * rx))});
        const std::vector<SECTMEM>& got = saved.at(c.chainage);
        ASSERT_EQ(got.size(), expected.size());
        EXPECT_GT(got.size(), 20u);
        // The road's file keeps them as single floats.
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].offset, expected[i].offset, 1e-4) << i;
            // A float near 100 steps by about 0.000008, well under this tolerance.
            EXPECT_NEAR(got[i].elevation, expected[i].elevation, 1e-4) << i;
        }
    }
}

}  // namespace
