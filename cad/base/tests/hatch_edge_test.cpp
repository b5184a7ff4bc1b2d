#include <gtest/gtest.h>

#include "cad/base/hatch_edge_el.h"
#include "core/ui_list.h"

namespace {

TEST(HatchEdgeAngles, EachEndsDirectionFromTheCentreInDegrees) {
    struct Case {
        CadVector point;
        double degrees;
        const char* what;
    };
    const CadVector centre{10, 20};
    const Case cases[] = {
        {{15, 20}, 0, "along the first axis"},
        {{10, 30}, 90, "along the second axis"},
        {{0, 20}, 180, "backwards along the first axis"},
        {{10, 15}, -90, "backwards along the second axis"},
        {{0, 10}, -135, "down and back"},
        {{13, 24}, 53.13010235415598, "off the axes"},
    };
    for (const Case& c : cases) {
        const HatchEdgeEl asStart(c.point, centre, CadVector{10, 25});
        EXPECT_DOUBLE_EQ(asStart.StartAngle(), c.degrees) << c.what;
        EXPECT_DOUBLE_EQ(asStart.EndAngle(), 90) << c.what;
        const HatchEdgeEl asEnd(CadVector{10, 25}, centre, c.point);
        EXPECT_DOUBLE_EQ(asEnd.EndAngle(), c.degrees) << c.what;
        EXPECT_DOUBLE_EQ(asEnd.StartAngle(), 90) << c.what;
    }
}

TEST(HatchEdgeAngles, EdgesOfABoundaryListAreReadWhereTheyStand) {
    UI_LIST boundary;
    boundary.Add(new HatchEdgeEl({1, 0}, {0, 0}, {0, 1}));
    boundary.Add(new HatchEdgeEl({0, 1}, {0, 0}, {-1, 0}));
    auto* second = static_cast<HatchEdgeEl*>(boundary.First()->Next());
    EXPECT_DOUBLE_EQ(second->StartAngle(), 90);
    EXPECT_DOUBLE_EQ(second->EndAngle(), 180);
}

}  // namespace
