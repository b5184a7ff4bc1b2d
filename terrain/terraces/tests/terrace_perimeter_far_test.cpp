// The perimeter's inside test far from the origin, where survey coordinates
// lie: on a grid through every corner's y and x, and on points placed on its
// sides, it agrees with GEOS (a point on the outline is inside).

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "polygon_geos_reference.h"
#include "terrace_perimeter_polygon.h"

namespace {

TEST(TerracePerimeterFar, TheInsideTestAgreesWithGeosAtSurveyCoordinates) {
    // (y, x): a notched ring with fractional corners, a side along a row and
    // a row through two corners.
    const double y0 = 351234.567, x0 = 6201987.123;
    const std::vector<std::pair<double, double>> ring = {{y0, x0},
                                                         {y0, x0 + 100.25},
                                                         {y0 + 50.5, x0 + 50.125},
                                                         {y0 + 100.75, x0 + 140.5},
                                                         {y0 + 160, x0 + 80.125},
                                                         {y0 + 100.75, x0 + 20.25},
                                                         {y0 + 50.5, x0 - 50.375}};
    std::vector<PNT_2D_record> closed;
    for (const auto& [y, x] : ring)
        closed.push_back(PNT_2D_record{x, y});
    closed.push_back(closed.front());
    const TerracePerimeterPolygon polygon(closed);
    const GeosPolygonReference geos(ring);
    std::set<double> ys, xs;
    for (const auto& [y, x] : ring) {
        ys.insert(y);
        xs.insert(x);
    }
    for (double y = y0 - 10; y <= y0 + 170; y += 3.7)
        ys.insert(y);
    for (double x = x0 - 60; x <= x0 + 150; x += 2.9)
        xs.insert(x);
    std::vector<std::pair<double, double>> samples;
    for (double y : ys)
        for (double x : xs)
            samples.push_back({y, x});
    // Points on each side at simple fractions of it.
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const auto& [ya, xa] = ring[i];
        const auto& [yb, xb] = ring[(i + 1) % ring.size()];
        for (double t : {0.25, 0.5, 0.75})
            samples.push_back({ya + (yb - ya) * t, xa + (xb - xa) * t});
    }
    int wrong = 0, inside = 0;
    for (const auto& [y, x] : samples) {
        const bool expected = geos.Covers(y, x);
        inside += expected ? 1 : 0;
        if (polygon.Contains(x, y) != expected) {
            ++wrong;
            ADD_FAILURE() << std::fixed << "y " << y << " x " << x << ": GEOS " << expected;
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(inside, 100);
}

}  // namespace
