#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/survey_functions.h"
#include "crossings_fixture.h"
#include "turning_road.h"

namespace {

class CrossingJoints : public CrossingsTest {
protected:
    std::vector<CrossEle*> CollectRoad(const std::vector<std::string>& lines) {
        m_road = RoadFile(lines);
        return Collect(CPipeCrossing::kRoad, CPipeCrossing::kWater);
    }
    std::vector<CrossEle*> Collect(int mode, long flags) {
        m_list.Destroy();
        const bool road = mode == CPipeCrossing::kRoad;
        CPipeCrossing finder(road ? m_road.get() : nullptr, road ? DesignPath(1).c_str() : "", nullptr, mode);
        EXPECT_EQ(finder.CollectAlignment(&m_list, mode, flags, 1, 0), 1);
        return Crossings(m_list);
    }

    std::unique_ptr<INI_LIST> m_road;
    UI_LIST m_list;
};

// A pipe through each joint of a road (straight, transition, curve,
// transition, straight; both hands) and one through its far end: each is
// met once, at the joint's chainage.
TEST_F(CrossingJoints, APipeThroughAJointIsMetOnce) {
    for (double radius : {60.0, -45.0}) {
        const tTurningRoad road = MakeTurningRoad({{70, radius, 80}}, 50);
        WaterPipes().clear();
        std::vector<double> chainages;
        for (std::size_t i = 1; i < road.lines.size(); ++i) {
            const horele at(road.lines[i].c_str());
            const horele before(road.lines[i - 1].c_str());
            // Across the road at 70 degrees to the direction it leaves.
            const double bearing = coreDmsRad(before.direction) + 70 * std::numbers::pi / 180;
            const double dx = 10 * std::cos(bearing), dy = 10 * std::sin(bearing);
            char name[24];
            std::snprintf(name, sizeof name, "J%zu", i);
            WaterPipes().push_back(WaterPipe(name, "", at.y - dy, at.x - dx, at.y + dy, at.x + dx, 5, 7));
            chainages.push_back(at.chainage);
        }
        const auto crossings = CollectRoad(road.lines);
        ASSERT_EQ(crossings.size(), chainages.size()) << radius;
        for (std::size_t i = 0; i < crossings.size(); ++i) {
            EXPECT_EQ(crossings[i]->name, "J" + std::to_string(i + 1) + "-") << radius;
            EXPECT_NEAR(crossings[i]->offset, chainages[i], 0.05) << radius << " " << i;
            EXPECT_NEAR(crossings[i]->level, 6, 1e-6) << radius << " " << i;
        }
    }
}

// A sewer route turning at S2; a storm pipe passes through S2.
TEST_F(CrossingJoints, APipeThroughARouteNodeIsMetOnTheLinkEndingThere) {
    OpenSewer({LinkRow("S1", "S2", 1, 0, 0, 100, 99), LinkRow("S2", "S3", 2, 0, 40, 99, 98),
               LinkRow("S3", "", 3, 30, 40, 98, 98)});
    OpenStorm({LinkRow("T1", "T2", 1, -10, 30, 90, 92), LinkRow("T2", "", 2, 10, 50, 92, 92)});
    const auto crossings = Collect(CPipeCrossing::kSewerRoute, CPipeCrossing::kStorm);
    ASSERT_EQ(crossings.size(), 1u);
    EXPECT_STREQ(crossings[0]->reference, "S1");
    EXPECT_NEAR(crossings[0]->offset, 40, 1e-9);
    EXPECT_NEAR(crossings[0]->level, 91, 1e-9);
}

// A water route turning at W2 and again at W3: its own pipes meet at its
// nodes but do not cross it; a pipe through W2 does, once.
TEST_F(CrossingJoints, TheWaterRoutesOwnPipesDoNotCrossItWhereItTurns) {
    WaterRoute() = {WaterPipe("W1", "W2", 0, 0, 0, 40, 100, 99), WaterPipe("W2", "W3", 0, 40, 30, 40, 99, 98),
                    WaterPipe("W3", "W4", 30, 40, 30, 90, 98, 97)};
    WaterPipes() = WaterRoute();
    WaterPipes().push_back(WaterPipe("A", "B", -10, 30, 10, 50, 80, 82));
    const auto crossings = Collect(CPipeCrossing::kWaterRoute, CPipeCrossing::kWater);
    ASSERT_EQ(crossings.size(), 1u);
    EXPECT_STREQ(crossings[0]->name, "A-B");
    EXPECT_STREQ(crossings[0]->reference, "W1");
    EXPECT_NEAR(crossings[0]->offset, 40, 1e-9);
}

// Loops of 270 degrees, both hands, crossed radially a quarter round, just
// short of and past a half circle and at the loop's end: the arc length to
// each.
TEST_F(CrossingJoints, ALoopPastAHalfCircleGivesTheArcLengthRoundIt) {
    for (double radius : {40.0, -40.0}) {
        const tTurningRoad road = MakeTurningRoad({{50, radius, 270}}, 60);
        const horele curve(road.lines[2].c_str());
        ASSERT_EQ(curve.type, 'c');
        const double startAngle = std::atan2(curve.y - curve.centreY, curve.x - curve.centreX);
        WaterPipes().clear();
        const double rounds[] = {90, 160, 200, 270};
        for (double degrees : rounds) {
            const double a = startAngle + std::copysign(degrees * std::numbers::pi / 180, radius);
            const double c = std::cos(a), s = std::sin(a);
            WaterPipes().push_back(WaterPipe("R", "", curve.centreY + 30 * s, curve.centreX + 30 * c,
                                             curve.centreY + 50 * s, curve.centreX + 50 * c, 10, 12));
        }
        const auto crossings = CollectRoad(road.lines);
        ASSERT_EQ(crossings.size(), std::size(rounds)) << radius;
        for (std::size_t i = 0; i < crossings.size(); ++i) {
            EXPECT_NEAR(crossings[i]->offset, curve.chainage + 40 * rounds[i] * std::numbers::pi / 180, 2e-3)
                << radius << " " << rounds[i];
            EXPECT_NEAR(crossings[i]->level, 11, 1e-6);
        }
    }
}

}  // namespace
