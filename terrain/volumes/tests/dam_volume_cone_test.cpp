// Dam volumes of a basin shaped as an inverted pyramid on an uneven
// hexagon, its apex off the middle: the water at each level is the rim
// scaled about the apex, so every area, slice and the whole volume are
// known by hand; one level runs exactly through a ring of points.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "dam_volume_fixture.h"

namespace {

class DamVolumeCone : public DamVolumeTest {
protected:
    static constexpr double kApexZ = 10, kRimZ = 20;
    static constexpr double kApexY = kMidY + 7, kApexX = kMidX - 4;
    // The rim's corners about the valley's middle, anticlockwise.
    static constexpr std::array<std::array<double, 2>, 6> kRim = {
        {{-40, -5}, {-15, -35}, {25, -30}, {45, 0}, {20, 38}, {-25, 30}}};

    static double RimArea() {
        std::vector<tPlan> ring;
        for (const auto& corner : kRim)
            ring.push_back({corner[0], corner[1]});
        return RingArea(ring);
    }
    // The water's plan area at level: the rim scaled about the apex.
    static double ConeArea(double level) {
        const double share = (level - kApexZ) / (kRimZ - kApexZ);
        return RimArea() * share * share;
    }

    // Apex, a ring of points half way up the faces, and the rim; every
    // face a plane.
    void Cone() {
        const unsigned apex = Point("APEX", kApexY, kApexX, kApexZ);
        std::array<unsigned, 6> half{}, rim{};
        for (std::size_t i = 0; i < kRim.size(); ++i) {
            const double y = kMidY + kRim[i][0], x = kMidX + kRim[i][1];
            rim[i] = Point("R" + std::to_string(i), y, x, kRimZ);
            half[i] = Point("H" + std::to_string(i), (y + kApexY) / 2, (x + kApexX) / 2, (kRimZ + kApexZ) / 2);
        }
        for (std::size_t i = 0; i < kRim.size(); ++i) {
            const std::size_t next = (i + 1) % kRim.size();
            Line(apex, half[i]);
            Line(half[i], half[next]);
            Line(rim[i], rim[next]);
            Line(half[i], rim[i]);
            Line(half[i], rim[next]);
        }
    }
};

TEST_F(DamVolumeCone, AreasAndSlicesOfAPyramidFollowTheHandComputation) {
    Cone();
    const struct {
        const char* where;
        double h, v;
    } clicks[] = {{"on the apex", kApexY, kApexX}, {"beside a point half way up", kMidY - 15, kMidX - 3}};
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.where);
        m_report.Clear();
        Settings(19, 2, 0, "");
        RunAt(click.h, click.v);
        const std::vector<double> levels = {19, 17, 15, 13, 11, 10};
        const std::vector<tRow> rows = Rows();
        ASSERT_EQ(rows.size(), levels.size());
        double below = 0;
        for (std::size_t i = rows.size(); i-- > 0;) {
            SCOPED_TRACE("level " + std::to_string(levels[i]));
            const double area = ConeArea(levels[i]);
            const double slice = i + 1 < rows.size() ? (levels[i] - levels[i + 1]) * (area + ConeArea(levels[i + 1])) / 2 : 0;
            below += slice;
            // The report prints tenths; its running sums drift by hundredths.
            EXPECT_NEAR(rows[i].level, levels[i], 1e-9);
            EXPECT_NEAR(rows[i].area, area, 0.06);
            EXPECT_NEAR(rows[i].slice, slice, 0.06);
            EXPECT_NEAR(rows[i].cumulative, below, 0.15);
        }
        // The end-area rule overshoots a pyramid by a known amount per slice
        // of its quadratically growing area.
        const double exact = ConeArea(19) * (19 - kApexZ) / 3;
        const double overshoot = RimArea() / std::pow(kRimZ - kApexZ, 2) * (4 * 8 / 6.0 + 1 / 6.0);
        EXPECT_NEAR(rows.front().cumulative, exact + overshoot, 0.15);
    }
}

}  // namespace
