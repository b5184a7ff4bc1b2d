// Where the fly path's levels and look-ahead points come from: the base
// surface or, with the dual flag, the working surface where it has a level;
// the point looked at a view radius further along the route, straight on
// past its end.

#include <gtest/gtest.h>

#include "fly_path_fixture.h"

namespace {

class FlyPathLevels : public FlyPathTest {};

TEST_F(FlyPathLevels, TheWorkingSurfaceGivesTheLevelWhereItHasOneWithTheDualFlag) {
    Site();
    // A flat working surface at 150 over x 2100 to 2140, y 1100 to 1140.
    unsigned patch[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            patch[i][j] =
                Point("W" + std::to_string(i) + std::to_string(j), 1100 + 20 * i, 2100 + 20 * j, 150, 2);
    JoinGrid(patch, 3, 3);
    View3DSettings& s = terrainFamilies().view3D;
    s.mainSurface = 1;
    s.secondSurface = 2;
    const struct {
        int dual;
        double x, y;
        double level;
    } cases[] = {
        {0, 2115, 1125, Plane(2115, 1125)},  // over the patch, the flag off
        {1, 2115, 1125, 150},
        {1, 2050, 1020, Plane(2050, 1020)},  // beside the patch
        {0, 2050, 1020, Plane(2050, 1020)},
        {1, 2500, 1500, 0},  // off both
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dual << " " << c.x << " " << c.y);
        s.dualSurface = c.dual;
        EXPECT_NEAR(terrain3DPathGroundLevel(c.x, c.y), c.level, 1e-9);
    }
}

// Off the surfaces every target stands at the eye height.
TEST_F(FlyPathLevels, ThePointLookedAtRunsOnAlongTheRouteAndStraightPastItsEnd) {
    UI_LIST route;
    FlyElement* k0 = new FlyElement(0, 5000, 5000, 20);
    FlyElement* k1 = new FlyElement(30, 5000, 5030, 20);
    route.Add(k0);
    route.Add(k1);
    route.Add(new FlyElement(70, 5040, 5030, 20));
    const struct {
        const char* what;
        const FlyElement* from;
        double x, y, radius;
        double tx, ty;
    } cases[] = {
        {"within the segment", k0, 5000, 5005, 20, 5000, 5025},
        {"round the corner", k0, 5000, 5020, 20, 5010, 5030},
        {"from a control point", k1, 5000, 5030, 20, 5020, 5030},
        {"past the end", k1, 5030, 5030, 20, 5050, 5030},
        {"past the end from the segment before", k0, 5000, 5025, 50, 5045, 5030},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        terrainFamilies().view3D.viewRadius = c.radius;
        double target[3] = {};
        terrain3DPathTarget(*c.from, c.x, c.y, target);
        EXPECT_NEAR(target[0], c.tx, 1e-9);
        EXPECT_NEAR(target[1], c.ty, 1e-9);
        EXPECT_EQ(target[2], kEyeHeight);
    }
}

}  // namespace
