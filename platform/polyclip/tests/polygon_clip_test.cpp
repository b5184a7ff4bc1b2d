#include "platform/polyclip/polygon_clip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

namespace {

gpc_vertex_list Contour(std::initializer_list<gpc_vertex> points) {
    gpc_vertex_list c;
    c.vertex = points;
    return c;
}

gpc_vertex_list Square(double x0, double y0, double size) {
    return Contour({{x0, y0}, {x0 + size, y0}, {x0 + size, y0 + size}, {x0, y0 + size}});
}

gpc_polygon Of(std::initializer_list<gpc_vertex_list> contours, std::initializer_list<int> holes = {}) {
    gpc_polygon p;
    auto h = holes.begin();
    for (const gpc_vertex_list& c : contours) {
        const int hole = h != holes.end() ? *h++ : 0;
        gpc_add_contour(&p, &c, hole);
    }
    return p;
}

// Shoelace area, holes negative whatever their winding.
double Area(const gpc_polygon& p) {
    double total = 0;
    for (int i = 0; i < p.num_contours(); ++i) {
        double a = 0;
        const auto& v = p.contour[i].vertex;
        for (std::size_t k = 0; k < v.size(); ++k) {
            const gpc_vertex& s = v[k];
            const gpc_vertex& e = v[(k + 1) % v.size()];
            a += s.x * e.y - e.x * s.y;
        }
        total += (p.hole[i] ? -1 : 1) * std::fabs(a) / 2;
    }
    return total;
}

struct tClipCase {
    const char* name;
    gpc_op op;
    gpc_polygon subject;
    gpc_polygon clip;
    double area;
    int contours;
    int holes;
};

TEST(PolygonClip, KeptAreaAndContoursMatchAnIndependentSum) {
    const tClipCase cases[] = {
        {"corner cut off", GPC_DIFF, Of({Square(0, 0, 10)}), Of({Square(5, 5, 10)}), 75, 1, 0},
        {"clip inside leaves a hole", GPC_DIFF, Of({Square(0, 0, 10)}), Of({Square(2, 2, 2)}), 96, 2, 1},
        {"clip across splits in two", GPC_DIFF, Of({Square(0, 0, 10)}),
         Of({Contour({{4, -1}, {6, -1}, {6, 11}, {4, 11}})}), 80, 2, 0},
        {"clip covering all keeps nothing", GPC_DIFF, Of({Square(0, 0, 10)}), Of({Square(-1, -1, 20)}), 0, 0,
         0},
        {"disjoint clip keeps all", GPC_DIFF, Of({Square(0, 0, 10)}), Of({Square(50, 50, 1)}), 100, 1, 0},
        {"intersection", GPC_INT, Of({Square(0, 0, 10)}), Of({Square(5, 5, 10)}), 25, 1, 0},
        // Outside of a polygon as a hole in a huge square: the difference keeps the inside.
        {"outside region", GPC_DIFF, Of({Square(0, 0, 10)}),
         Of({Square(2, 2, 4), Square(-1e6, -1e6, 2e6)}, {1, 0}), 16, 1, 0},
        // Even-odd: a hole with an island in it.
        {"hole with island", GPC_DIFF, Of({Square(0, 0, 10), Square(2, 2, 6), Square(4, 4, 2)}, {0, 1, 0}),
         Of({Square(100, 100, 1)}), 100 - 36 + 4, 3, 1},
        {"self-crossing bow tie counts both lobes", GPC_DIFF,
         Of({Contour({{0, 0}, {10, 10}, {10, 0}, {0, 10}})}), Of({Square(100, 100, 1)}), 50, 2, 0},
        {"contour of two points adds nothing", GPC_DIFF, Of({Contour({{0, 0}, {10, 10}})}),
         Of({Square(0, 0, 1)}), 0, 0, 0},
    };
    for (const tClipCase& c : cases) {
        SCOPED_TRACE(c.name);
        gpc_polygon result;
        ASSERT_EQ(0, gpc_polygon_clip(c.op, &c.subject, &c.clip, &result));
        EXPECT_NEAR(c.area, Area(result), 1e-9);
        EXPECT_EQ(c.contours, result.num_contours());
        int holes = 0;
        for (int h : result.hole)
            holes += h;
        EXPECT_EQ(c.holes, holes);
        for (const gpc_vertex_list& contour : result.contour) {
            ASSERT_GE(contour.num_vertices(), 3);
            const gpc_vertex& first = contour.vertex.front();
            const gpc_vertex& last = contour.vertex.back();
            EXPECT_FALSE(first.x == last.x && first.y == last.y) << "closing point repeated";
        }
        gpc_free_polygon(&result);
        EXPECT_EQ(0, result.num_contours());
    }
}

TEST(PolygonClip, MissingArgumentsAndNonFinitePointsFailSoftly) {
    gpc_polygon subject = Of({Square(0, 0, 10)});
    gpc_polygon result = Of({Square(0, 0, 1)});
    EXPECT_EQ(-1, gpc_polygon_clip(GPC_DIFF, &subject, nullptr, &result));
    EXPECT_EQ(0, result.num_contours());
    EXPECT_EQ(-1, gpc_polygon_clip(GPC_DIFF, nullptr, &subject, nullptr));

    // A contour with a NaN point is left out, the rest still clipped.
    gpc_polygon withNan = Of({Square(0, 0, 10), Contour({{0, 0}, {NAN, 1}, {5, 5}})});
    gpc_polygon nothing;
    ASSERT_EQ(0, gpc_polygon_clip(GPC_DIFF, &withNan, &nothing, &result));
    EXPECT_NEAR(100, Area(result), 1e-9);
}

}  // namespace
