// The shading colours each face of the DTM once, never the outside of a site
// or of an island, which the tracer meets as the perimeter walked the other way.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/point_lines.h"
#include "database/points/site_display.h"
#include "site_points_fixture.h"

namespace {

class SiteShadingFacesTest : public SitePointsTest {
protected:
    // A triangle of three faces round a middle point: east, north.
    void AddTriangleSite(double east, double north, double z) {
        const unsigned a = Add("A", east, north, z);
        const unsigned b = Add("B", east + 20, north, z + 1);
        const unsigned c = Add("C", east + 10, north + 20, z + 4);
        const unsigned m = Add("M", east + 10, north + 7, z + 2);
        for (const auto& [p, q] : {std::pair{a, b}, {b, c}, {c, a}, {a, m}, {b, m}, {c, m}})
            dbfAddLine(p, q, 0, 0);
    }
    double ShadedPlanArea(const char* displayControl) {
        coreSetJobDefault("Terrain", "DisplayControl", displayControl);
        dbfGetDisplaySettings();
        StartPlotting();
        _bsRECT area{-5, 65, -5, 65};
        dbfRedrawSite(1, &area);
        double total = 0;
        for (const tPlotted& p : PlottedOf(kRecPolyline)) {
            double twice = 0;
            for (std::size_t i = 0; i < p.vertices.size(); ++i) {
                const auto& a = p.vertices[i];
                const auto& b = p.vertices[(i + 1) % p.vertices.size()];
                twice += a.first * b.second - b.first * a.second;
            }
            total += std::fabs(twice) / 2;
        }
        return total;
    }
};

TEST_F(SiteShadingFacesTest, ATriangularSiteAndATriangularIslandAreShadedOnlyOverTheirFaces) {
    // The site round the plot window, and an island of three faces inside it.
    const unsigned s[4] = {Add("SW", -10, -10, 0), Add("SE", 70, -10, 0), Add("NE", 70, 70, 0),
                           Add("NW", -10, 70, 0)};
    for (int i = 0; i < 4; ++i)
        dbfAddLine(s[i], s[(i + 1) % 4], 0, 0);
    dbfAddLine(s[0], s[2], 0, 0);
    AddTriangleSite(20, 20, 10);
    // The site's two triangles (80 x 80) and the island's three faces (200)
    // lying over them.
    const double expected = 80.0 * 80.0 + 200.0;
    EXPECT_NEAR(ShadedPlanArea("0,0,0,0,0,0,0,0,0,1,1,0,0,0,0,0,0,0,0"), expected, 1e-6);
    EXPECT_NEAR(ShadedPlanArea("0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,1,0,0"), expected, 1e-6);
}

TEST_F(SiteShadingFacesTest, AFanOfTwelveLinesKeptAsShadowsAtItsMiddleHasEachFaceShadedOnce) {
    // Lines added from the rim, so the middle holds them in its shadow slots 1 to 12.
    const double pi = std::acos(-1.0);
    const unsigned middle = Add("M", 30, 30, 5);
    std::vector<unsigned> rim;
    for (int i = 0; i < 12; ++i)
        rim.push_back(Add(("R" + std::to_string(i)).c_str(), 30 + 60 * std::cos(i * pi / 6),
                          30 + 60 * std::sin(i * pi / 6), i % 3));
    for (int i = 0; i < 12; ++i) {
        dbfAddLine(rim[i], rim[(i + 1) % 12], 0, 0);
        dbfAddLine(rim[i], middle, 0, 0);
    }
    int shadows = 0;
    for (unsigned ref : Grab(middle).shadows)
        shadows += ref != 0;
    ASSERT_GT(shadows, 8);
    // Twelve triangles of 60 x 60 x sin 30 / 2 each.
    const double expected = 12 * 60.0 * 60.0 * 0.5 / 2;
    EXPECT_NEAR(ShadedPlanArea("0,0,0,0,0,0,0,0,0,1,1,0,0,0,0,0,0,0,0"), expected, 1e-6);
    EXPECT_NEAR(ShadedPlanArea("0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,1,0,0"), expected, 1e-6);
}

}  // namespace
