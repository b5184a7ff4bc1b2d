// The triangles of the slope shading: polygons split with collinear
// corners dropped and their outside left alone, gradients, classes and arrows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "core/geometry_planes.h"
#include "database/points/point_source.h"
#include "database/points/site_shading_settings.h"
#include "site_shade_limits.h"
#include "site_shade_triangles.h"
#include "tin_geos_coverage.h"

namespace {

// Points by reference: north, east, height.
class tGivenShadePoints final : public tPointSource {
public:
    // The record's x takes the north and its y the east, as in the corners the shading works on. A
    // second call for the same reference moves the point, which the quadrilateral test uses to
    // turn a collinear corner into a real one.
    void Put(unsigned ref, double north, double east, double z) {
        SURVCOORD& p = m_points[ref];
        p.x = north, p.y = east, p.z = z;
    }
    // An unknown reference gives null, the answer that the polygon naming point 7 relies on.
    const SURVCOORD* Find(unsigned ref) override {
        const auto at = m_points.find(ref);
        return at == m_points.end() ? nullptr : &at->second;
    }

private:
    // A map keeps its nodes in place when others are added, so a pointer handed out by Find stays
    // good across later calls of Put.
    std::map<unsigned, SURVCOORD> m_points;
};

// Index n holds class n + 1, from 2n to 2n + 2 per cent: a gradient of 5 falls in index 2 (4 to
// 6), which is class 3.
SiteShadingSettings DefaultSlopeLimits() {
    SiteShadingSettings s;
    for (int n = 0; n < kShadeClasses; ++n) {
        s.slopeLow[n] = 2.0 * n;
        s.slopeHigh[n] = 2.0 * (n + 1);
    }
    return s;
}

TEST(SiteShadeTriangles, AQuadrilateralWithACornerOnTheLineBetweenItsNeighboursLosesIt) {
    tGivenShadePoints points;
    points.Put(1, 0, 0, 1);
    points.Put(2, 0, 5, 2);  // between 1 and 3
    points.Put(3, 0, 10, 3);
    points.Put(4, 10, 0, 4);
    tSiteShadeSplitter splitter;
    std::vector<ShadeTriangle> triangles;
    // A polygon names its first point again at the end, so these five references are four corners.
    // Dropping point 2 leaves the one triangle 1, 3, 4.
    ASSERT_TRUE(splitter.dbfPolyToTriangles({1, 2, 3, 4, 1}, points, triangles));
    ASSERT_EQ(triangles.size(), 1u);
    // Each point has a height of its own, so the height serves as its name: 2.0 could come from
    // point 2 alone.
    for (const ShadeCorner& c : triangles[0].c)
        EXPECT_NE(c.z, 2.0);
    // Four corners in general position give two triangles, each either way round.
    points.Put(2, -3, 5, 2);
    // With point 2 moved 3 south of the line from 1 to 3 the outline is convex, and no corner is
    // dropped. The second list walks the same corners the other way, as the tracer does when it
    // goes round the outside.
    for (const std::vector<unsigned>& poly : {std::vector<unsigned>{1, 2, 3, 4, 1}, {1, 4, 3, 2, 1}}) {
        const bool split = splitter.dbfPolyToTriangles(poly, points, triangles);
        // The vector is reused between calls, so its size counts only when the splitter reports
        // success; a refusal counts as no triangles.
        EXPECT_EQ(split ? triangles.size() : 0u, poly[1] == 2 ? 2u : 0u)
            << "one sense splits, the other is an outside";
    }
    // Two corners enclose nothing, and the next polygon names point 7, which was never put. Both
    // must be refused.
    EXPECT_FALSE(splitter.dbfPolyToTriangles({1, 2, 1}, points, triangles));
    EXPECT_FALSE(splitter.dbfPolyToTriangles({1, 7, 3, 1}, points, triangles));
}

TEST(SiteShadeTriangles, GradientsAndTheirClasses) {
    const SiteShadingSettings s = DefaultSlopeLimits();
    // The expected class is counted from 1, hence kNoSlopeClass + 1 for a gradient above the last
    // class. The 500 comes from a rise of 3 per unit east and 4 per unit north: the root of 9 + 16
    // is 5, times 100.
    const struct {
        ShadeTriangle t;
        double gradient;
        int slopeClass;
    } cases[] = {
        {{{{0, 0, 0}, {0, 10, 0.5}, {10, 0, 0}}}, 5.0, 3},  // rising east by 5 in 100
        {{{{0, 0, 0}, {0, 10, 0.2}, {10, 0, 0}}}, 2.0, 2},  // on a class boundary: the class above
        {{{{0, 0, 7}, {0, 10, 7}, {10, 0, 7}}}, 0.0, 1},    // flat
        {{{{0, 0, 0}, {0, 10, 0}, {0, 0, 100}}}, HUGE_VAL, kNoSlopeClass + 1},  // upright
        {{{{0, 0, 0}, {0, 10, 0}, {0, 20, 0}}}, 0.0, 1},                      // on one line: no plane at all
        {{{{0, 0, 0}, {0, 10, 0}, {0.01, 5, 100}}}, 1e6, kNoSlopeClass + 1},  // nearly upright
        {{{{0, 0, 0}, {0, 10, 30}, {10, 0, 40}}}, 500.0, kNoSlopeClass + 1},
        {{{{0, 0, 0}, {0, 1e-4, 1e-5}, {1e-4, 0, 0}}}, 0.0, 1},  // too small for a plane
        {{{{0, 0, 0}, {0, 10, 5}, {0, 10, 9}}},
         HUGE_VAL,
         kNoSlopeClass + 1},  // two corners one above the other
    };
    for (const auto& c : cases) {
        const double g = dbfTriangleSlope(c.t);
        // Infinity needs an exact comparison, because the difference of two infinities is not a
        // number and no tolerance accepts that. For the others the tolerance grows with the
        // gradient, and its fixed part serves the cases where 0 is expected.
        if (std::isinf(c.gradient))
            EXPECT_EQ(g, c.gradient);
        else
            EXPECT_NEAR(g, c.gradient, 1e-6 * c.gradient + 1e-9);
        EXPECT_EQ(dbfSlopeClass(g, ShadeLimits(s)), c.slopeClass) << g;
    }
}

// The angle between the triangle's plane and the level as the plane toolkit
// gives it, on triangles falling every way, either way round.
TEST(SiteShadeTriangles, TheGradientIsTheTangentOfTheAngleBetweenThePlaneAndTheLevel) {
    // The first two cases are one triangle with two corners exchanged, so the gradient may not
    // depend on the sense of the corners. The fourth has sides of a few units at coordinates of
    // 1e5 and more, where differences lose digits.
    const ShadeTriangle cases[] = {
        {{{3, -2, 10}, {7.5, 4, 9.25}, {-1, 6, 12.5}}},
        {{{3, -2, 10}, {-1, 6, 12.5}, {7.5, 4, 9.25}}},
        {{{-250, 80, -4}, {-240, 95, 30}, {-262, 101, 1}}},
        {{{1e5, 2e5, 50}, {1e5 + 3, 2e5 - 1, 50.02}, {1e5 + 1, 2e5 + 2, 49.9}}},
        {{{0, 0, 0}, {2, 0.5, -7}, {0.3, 4, -1}}},
        {{{5, 5, 1}, {5.2, 5, 1.001}, {5, 5.1, 0.999}}},
    };
    for (const ShadeTriangle& t : cases) {
        PLANEEQ_record plane{}, level{};
        const PNT_3D_record a{t.c[0].x, t.c[0].y, t.c[0].z}, b{t.c[1].x, t.c[1].y, t.c[1].z},
            c{t.c[2].x, t.c[2].y, t.c[2].z};
        ASSERT_EQ(tg_planeeq_3p(a, b, c, plane), 0);
        // The level plane is made from the same plan positions, all at the first corner's height
        // and in the same order, so both planes are built in the same sense.
        ASSERT_EQ(tg_planeeq_3p(a, {b.x, b.y, a.z}, {c.x, c.y, a.z}, level), 0);
        // The tangent of the angle is the rise per unit of plan distance; times 100 it is the
        // percentage that dbfTriangleSlope gives.
        const double expected = 100.0 * std::tan(tg_angletwoplanes(1, plane, level));
        EXPECT_NEAR(dbfTriangleSlope(t), expected, 1e-9 * expected) << t.c[1].x;
    }
}

TEST(SiteShadeTriangles, AnArrowRunsFromTheHighCornerOrTheMiddleOfALevelTopEdgeToTheLowOne) {
    ShadeCorner start{}, end{};
    ASSERT_TRUE(dbfSlopeArrow({{{0, 0, 1}, {0, 10, 5}, {10, 0, 3}}}, start, end));
    EXPECT_EQ(start.y, 10);
    EXPECT_EQ(end.y, 0);
    EXPECT_EQ(end.x, 0);
    // The corners at heights 5 and 5 form a level top edge from x 0 to x 10, so the arrow starts
    // at x 5, y 0, and ends at the low corner at y 10.
    ASSERT_TRUE(dbfSlopeArrow({{{0, 0, 5}, {0, 10, 1}, {10, 0, 5}}}, start, end));
    EXPECT_EQ(start.x, 5);
    EXPECT_EQ(start.y, 0);
    EXPECT_EQ(end.y, 10);
    // A level triangle has no way down, so there is no arrow and the result is false.
    EXPECT_FALSE(dbfSlopeArrow({{{0, 0, 5}, {0, 10, 5}, {10, 0, 5}}}, start, end));
}

TEST(SiteShadeTriangles, ACornerThatIsNotANumberMakesTheTriangleUnshadable) {
    EXPECT_TRUE(ShadeFinite({{{0, 0, 1}, {0, 10, 5}, {10, 0, 3}}}));
    // One bad value is enough, be it a height that is not a number or, in the next line, an
    // infinite plan coordinate.
    EXPECT_FALSE(ShadeFinite({{{0, 0, 1}, {0, 10, std::nan("")}, {10, 0, 3}}}));
    EXPECT_FALSE(ShadeFinite({{{0, 0, 1}, {0, 10, 5}, {HUGE_VAL, 0, 3}}}));
}

TEST(SiteShadeTriangles, AConcavePolygonSplitsIntoTrianglesCoveringItOnceAndItsOutsideIntoNone) {
    // (north, east) corners in the sense the tracer walks faces: an L, a dart
    // whose hull is a triangle, a comb with three teeth and a collinear corner.
    const std::vector<std::vector<std::pair<double, double>>> polygons = {
        {{0, 0}, {0, 30}, {10, 30}, {10, 10}, {25, 10}, {25, 0}},
        {{0, 0}, {5, 15}, {0, 30}, {20, 15}},
        {{0, 0},
         {0, 50},
         {30, 50},
         {30, 40},
         {8, 40},
         {8, 30},
         {30, 30},
         {30, 20},
         {8, 20},
         {8, 10},
         {30, 10},
         {30, 5},
         {30, 0}},
    };
    for (const auto& corners : polygons) {
        for (const bool reversed : {false, true}) {
            tGivenShadePoints points;
            std::vector<unsigned> poly;
            for (std::size_t i = 0; i < corners.size(); ++i) {
                // The heights lie on one sloping plane, so a split along any diagonal gives the
                // same surface. References start at 1, since 0 stands for no point in the line
                // slots.
                points.Put(static_cast<unsigned>(i + 1), corners[i].first, corners[i].second,
                           0.5 * corners[i].first - 0.25 * corners[i].second);
                poly.push_back(static_cast<unsigned>(i + 1));
            }
            // The list is turned round before it is closed, so that the first reference is again
            // the one repeated at the end.
            if (reversed)
                std::reverse(poly.begin(), poly.end());
            poly.push_back(poly.front());
            tSiteShadeSplitter splitter;
            std::vector<ShadeTriangle> triangles;
            splitter.dbfPolyToTriangles(poly, points, triangles);
            std::vector<std::vector<double>> nine;
            // The corners hold north in x and east in y, while the coverage is given east first.
            // Triangles and outline must be swapped alike, or they would be compared as mirror
            // images.
            for (const ShadeTriangle& t : triangles)
                nine.push_back({t.c[0].y, t.c[0].x, t.c[0].z, t.c[1].y, t.c[1].x, t.c[1].z, t.c[2].y,
                                t.c[2].x, t.c[2].z});
            std::vector<std::pair<double, double>> outline;
            for (const auto& [north, east] : corners)
                outline.push_back({east, north});
            const TinCoverage cover = GeosTinCoverage(outline, nine);
            if (reversed) {
                EXPECT_TRUE(triangles.empty()) << "the outside of the polygon";
                continue;
            }
            // The three measures belong together: triangles could stay inside the outline and
            // still overlap or leave a gap, so a small value of one proves no exact cover.
            EXPECT_LT(cover.spilled, 1e-6);
            EXPECT_LT(cover.overlap, 1e-6);
            EXPECT_LT(cover.missed, 1e-6);
        }
    }
}

}  // namespace
