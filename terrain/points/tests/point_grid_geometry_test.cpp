// The grid's rectangle at its angle, against corners worked out by hand, and
// the test grid's ripple.

#include <gtest/gtest.h>

#include <cmath>

#include "point_grid_state.h"
#include "terrain/point_grids.h"

namespace {

// The expected corners contain root 3 exactly, so the tolerance of 1e-9 tests the rotation and not
// rounded table values.
const double kGridRoot3 = std::sqrt(3.0);

class PointGridGeometry : public ::testing::Test {
protected:
    // The settings are shared by the whole program, and the first test writes its angles into
    // them. Without this reset the last angle would still be set for whatever runs next in the
    // same process.
    void TearDown() override { terrainPointGridSettings() = {}; }
};

// Each side is the diagonal's projection on one of the two turned axes. At 30 degrees the diagonal
// (40, 100) on (cos 30, -sin 30) measures 34.64 - 50 = -15.36, which puts a at (-13.30, 7.68). On
// (sin 30, cos 30) it measures 106.60, which puts b at (53.30, 92.32). The two sides add up to the
// diagonal again.
TEST_F(PointGridGeometry, TheRectanglesSidesTakeTheGridAngle) {
    // The second corner lies (40, 100) from the first, (x, y); a and b are
    // given from the first corner. Worked out with cos 30 = root 3 / 2.
    const struct {
        double angle;
        PNT_2D_record second;
        PNT_2D_record a, b;
    } cases[] = {
        {0, {40, 100}, {40, 0}, {0, 100}},
        {0, {-40, -100}, {-40, 0}, {0, -100}},
        // The horizontal side c1->b runs along x.
        {90, {40, 100}, {0, 100}, {40, 0}},
        {-90, {40, 100}, {0, 100}, {40, 0}},
        {30,
         {40, 100},
         {30 - 25 * kGridRoot3, 25 - 10 * kGridRoot3},
         {10 + 25 * kGridRoot3, 75 + 10 * kGridRoot3}},
        {-30,
         {40, 100},
         {30 + 25 * kGridRoot3, 25 + 10 * kGridRoot3},
         {10 - 25 * kGridRoot3, 75 - 10 * kGridRoot3}},
        {360, {40, 100}, {40, 0}, {0, 100}},
    };
    const PNT_2D_record first{2100, 1100};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        // Angle 0 occurs twice, so the second corner's x is needed to tell which case failed.
        SCOPED_TRACE(c.second.x);
        terrainPointGridSettings().angle = c.angle;
        const PNT_2D_record second{first.x + c.second.x, first.y + c.second.y};
        PNT_2D_record a{}, b{}, again{};
        terrainGridCorners(first, second, a, b, again);
        EXPECT_NEAR(a.x - first.x, c.a.x, 1e-9);
        EXPECT_NEAR(a.y - first.y, c.a.y, 1e-9);
        EXPECT_NEAR(b.x - first.x, c.b.x, 1e-9);
        EXPECT_NEAR(b.y - first.y, c.b.y, 1e-9);
        EXPECT_NEAR(again.x, second.x, 1e-9);
        EXPECT_NEAR(again.y, second.y, 1e-9);
    }
}

// A positive angle carries +x towards +y. In the 30 degree case the offset (0, 2) becomes (-2 sin
// 30, 2 cos 30) = (-1, root 3).
TEST_F(PointGridGeometry, ARotationTurnsXTowardsYAboutTheCentre) {
    const PNT_2D_record centre{-5, 7};
    const struct {
        double degrees;
        PNT_2D_record p, want;
    } cases[] = {
        {90, {-3, 7}, {-5, 9}},
        {-90, {-3, 7}, {-5, 5}},
        {30, {-5, 9}, {-6, 7 + kGridRoot3}},
        {180, {-2, 3}, {-8, 11}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        // The rotation takes radians, unlike the grid settings' angle, which is in degrees.
        const PNT_2D_record turned = terrainGridRotate(centre, c.degrees * M_PI / 180, c.p);
        EXPECT_NEAR(turned.x, c.want.x, 1e-12);
        EXPECT_NEAR(turned.y, c.want.y, 1e-12);
    }
}

// With side 10, each unit from the centre counts as 0.3 in the ripple. The point (1006, 1997) lies
// (1, 2) from the centre, so its height is 2 cos(0.09 + 0.36). The grid runs down from its
// starting corner, hence a centre y of 1995 and not 2005.
TEST(PointDebugGridHeight, RipplesAboutTheGridsCentre) {
    // Side 10 from (1000, 2000): the centre is (1005, 1995).
    const struct {
        double x, y, want;
    } cases[] = {
        {1005, 1995, 2.0},
        {1006, 1997, 2 * std::cos(0.3 * 0.3 + 0.6 * 0.6)},
        {1010, 1996, 2 * std::cos(1.5 * 1.5 + 0.3 * 0.3)},
        {1000, 2000, 2 * std::cos(4.5)},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(terrainDebugGridHeight(10, 1000, 2000, c.x, c.y), c.want, 1e-12) << c.x << "," << c.y;
}

}  // namespace
