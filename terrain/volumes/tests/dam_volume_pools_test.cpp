// Dam volumes of two basins joined over a saddle: above it one water
// surface over both, at the saddle's height and below it the other basin a
// separate pool whose water is added to the tracked one's.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "dam_volume_fixture.h"

namespace {

class DamVolumePools : public DamVolumeTest {
protected:
    // Each basin a square of rim corners at kPoolRim round its low apex;
    // the side they share dips to the saddle in its middle.
    static constexpr double kPoolRim = 30, kSaddle = 20, kNearApex = 5, kFarApex = 12, kHalf = 30;
    static constexpr double kNearY = kMidY - kHalf, kFarY = kMidY + kHalf;

    static tPlan Towards(tPlan from, tPlan to, double share) {
        return {from.y + share * (to.y - from.y), from.x + share * (to.x - from.x)};
    }
    // The ground below level in one basin alone: its faces cut from the apex.
    static double BasinArea(double apexY, double apexZ, double level) {
        if (level <= apexZ)
            return 0;
        const tPlan apex{apexY, kMidX};
        const double sideY = apexY < kMidY ? kHalf : -kHalf;  // towards the shared side
        const tPlan corners[4] = {{apexY - sideY, kMidX - kHalf},
                                  {apexY - sideY, kMidX + kHalf},
                                  {apexY + sideY, kMidX + kHalf},
                                  {apexY + sideY, kMidX - kHalf}};
        const double rim = (level - apexZ) / (kPoolRim - apexZ), saddle = (level - apexZ) / (kSaddle - apexZ);
        return RingArea({Towards(apex, corners[0], rim), Towards(apex, corners[1], rim),
                         Towards(apex, corners[2], rim), Towards(apex, {kMidY, kMidX}, saddle),
                         Towards(apex, corners[3], rim)});
    }

    void Basins() {
        const unsigned near = Point("NEAR", kNearY, kMidX, kNearApex);
        const unsigned far = Point("FAR", kFarY, kMidX, kFarApex);
        const unsigned saddle = Point("SADDLE", kMidY, kMidX, kSaddle);
        // The outer ring, anticlockwise from the near basin's low corner;
        // 2 and 5 end the shared side.
        const double ys[6] = {kNearY - kHalf, kNearY - kHalf, kMidY, kFarY + kHalf, kFarY + kHalf, kMidY};
        const double xs[6] = {kMidX - kHalf, kMidX + kHalf, kMidX + kHalf, kMidX + kHalf, kMidX - kHalf,
                              kMidX - kHalf};
        std::array<unsigned, 6> rim{};
        for (int i = 0; i < 6; ++i)
            rim[i] = Point("R" + std::to_string(i), ys[i], xs[i], kPoolRim);
        for (int i = 0; i < 6; ++i)
            Line(rim[i], rim[(i + 1) % 6]);
        Line(rim[2], saddle);
        Line(saddle, rim[5]);
        for (int i : {0, 1, 2, 5})
            Line(near, rim[i]);
        for (int i : {2, 3, 4, 5})
            Line(far, rim[i]);
        Line(near, saddle);
        Line(far, saddle);
    }
};

TEST_F(DamVolumePools, TheOtherBasinIsAPoolBelowTheSaddle) {
    Basins();
    const auto basins = [&](double level) {
        return BasinArea(kNearY, kNearApex, level) + BasinArea(kFarY, kFarApex, level);
    };
    // Over the saddle one surface: each basin's faces cut from its apex,
    // joined where the level crosses the shared side's two halves.
    const double top = 25;
    const double nearShare = (top - kNearApex) / (kPoolRim - kNearApex);
    const double farShare = (top - kFarApex) / (kPoolRim - kFarApex);
    const double sideShare = (top - kSaddle) / (kPoolRim - kSaddle) * kHalf;
    const tPlan nearApex{kNearY, kMidX}, farApex{kFarY, kMidX};
    const double joined = RingArea({Towards(nearApex, {kNearY - kHalf, kMidX - kHalf}, nearShare),
                                    Towards(nearApex, {kNearY - kHalf, kMidX + kHalf}, nearShare),
                                    Towards(nearApex, {kMidY, kMidX + kHalf}, nearShare),
                                    {kMidY, kMidX + sideShare},
                                    Towards(farApex, {kMidY, kMidX + kHalf}, farShare),
                                    Towards(farApex, {kFarY + kHalf, kMidX + kHalf}, farShare),
                                    Towards(farApex, {kFarY + kHalf, kMidX - kHalf}, farShare),
                                    Towards(farApex, {kMidY, kMidX - kHalf}, farShare),
                                    {kMidY, kMidX - sideShare},
                                    Towards(nearApex, {kMidY, kMidX - kHalf}, nearShare)});
    // 20 is the saddle's own height: the two surfaces touch at its point.
    const double levels[] = {25, 20, 15, 10, 5};
    const double areas[] = {joined, basins(20), basins(15), basins(10), 0};
    // Clicked in the shallower basin, whose own floor stands above 10, the
    // deeper one holds the bottom and the water there.
    const struct {
        const char* where;
        double y;
    } clicks[] = {{"in the deeper basin", kNearY}, {"in the shallower basin", kFarY}};
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.where);
        m_report.Clear();
        Settings(top, 5, 0, "");
        RunAt(click.y, kMidX);
        const std::vector<tRow> rows = Rows();
        ASSERT_EQ(rows.size(), 5u);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE("level " + std::to_string(levels[i]));
            EXPECT_NEAR(rows[i].level, levels[i], 1e-9);
            EXPECT_NEAR(rows[i].area, areas[i], 0.06);
            if (i + 1 < rows.size()) {
                EXPECT_NEAR(rows[i].slice, 5 * (areas[i] + areas[i + 1]) / 2, 0.1);
            }
        }
    }
}

}  // namespace
