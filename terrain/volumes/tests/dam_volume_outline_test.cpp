// The water outline kept as polylines on a layer per level: the rectangle of
// each level, and along the site perimeter where the level spills over a low
// side of the rim.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cad/base/max_pattern_size.h"
#include "dam_volume_fixture.h"

namespace {

class DamVolumeOutline : public DamVolumeTest {
protected:
    static bool Same(const PNT_2D_record& a, double y, double x) {
        return std::fabs(a.y - y) < 1e-6 && std::fabs(a.x - x) < 1e-6;
    }
    static bool Holds(const std::vector<PNT_2D_record>& vertices, double y, double x) {
        return std::any_of(vertices.begin(), vertices.end(), [&](const PNT_2D_record& p) { return Same(p, y, x); });
    }
    static double Area(const std::vector<PNT_2D_record>& ring) {
        double sum = 0;
        for (std::size_t i = 1; i < ring.size(); ++i)
            sum += ring[i - 1].y * ring[i].x - ring[i].y * ring[i - 1].x;
        return std::fabs(sum) / 2;
    }
};

TEST_F(DamVolumeOutline, EachLevelIsAClosedPolylineOnItsOwnLayer) {
    Valley();
    Settings(18, 4, 2);
    Run();
    ASSERT_EQ(Rows().size(), 3u);  // 18, 14 and the bottom
    const struct {
        const char* layer;
        double level;
        long pen;
    } cases[] = {{"__VL_LEVEL_____18_000", 18, 2}, {"__VL_LEVEL_____14_000", 14, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layer);
        const std::vector<tPolyline> lines = Polylines(c.layer);
        ASSERT_EQ(lines.size(), 1u);
        const tPolyline& line = lines[0];
        EXPECT_DOUBLE_EQ(line.elevation, c.level);
        EXPECT_EQ(line.pen, c.pen);
        ASSERT_GE(line.vertices.size(), 5u);
        EXPECT_TRUE(Same(line.vertices.front(), line.vertices.back().y, line.vertices.back().x));
        const double wy = WaterY(c.level), wx = WaterX(c.level);
        for (const PNT_2D_record& p : line.vertices) {
            const bool onSide = std::fabs(std::fabs(p.y - kMidY) - wy) < 1e-6 || std::fabs(std::fabs(p.x - kMidX) - wx) < 1e-6;
            EXPECT_TRUE(onSide) << p.y << " " << p.x;
        }
        for (double sy : {-1.0, 1.0})
            for (double sx : {-1.0, 1.0})
                EXPECT_TRUE(Holds(line.vertices, kMidY + sy * wy, kMidX + sx * wx));
        EXPECT_NEAR(Area(line.vertices), WaterArea(c.level), 1e-6);
    }
}

// An outline longer than a polyline holds goes into several that join:
// each starts on the vertex the one before ended on.
TEST_F(DamVolumeOutline, ALongOutlineIsDrawnAsPolylinesThatJoin) {
    Valley();
    Settings(18, 0, 1);
    const std::int32_t kept = cadMaxPatternSize;
    cadMaxPatternSize = 82 + 30 * (4 + 5);  // four vertices a polyline
    ASSERT_EQ(m_cad->gsGetEffectiveVertexCount(), 4);
    Run({IDOK});
    const std::vector<tPolyline> lines = Polylines("__VL_LEVEL_____18_000");
    cadMaxPatternSize = kept;
    ASSERT_GE(lines.size(), 3u);
    std::vector<PNT_2D_record> ring = lines[0].vertices;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE("polyline " + std::to_string(i));
        EXPECT_LE(lines[i].vertices.size(), 4u);
        EXPECT_GE(lines[i].vertices.size(), 2u);
        EXPECT_DOUBLE_EQ(lines[i].elevation, 18);
        if (i == 0)
            continue;
        const PNT_2D_record& joint = lines[i - 1].vertices.back();
        EXPECT_TRUE(Same(lines[i].vertices.front(), joint.y, joint.x));
        ring.insert(ring.end(), lines[i].vertices.begin() + 1, lines[i].vertices.end());
    }
    EXPECT_TRUE(Same(ring.front(), ring.back().y, ring.back().x));
    EXPECT_NEAR(Area(ring), WaterArea(18), 1e-6);
}

TEST_F(DamVolumeOutline, WaterOnlyDrawsTheWaterSurface) {
    Valley();
    Settings(18, 4, 1);
    Run();
    EXPECT_EQ(Polylines("__VL_LEVEL_____18_000").size(), 1u);
    EXPECT_TRUE(Polylines("__VL_LEVEL_____14_000").empty());
}

// The low side's rim corners R0 and R1 stand at 14: at 16 the water reaches
// the perimeter there and the outline runs along it from the crossing on
// R0-R3 through R0 and R1 to the crossing on R1-R2, a third of the way up
// each. Inside, the level cuts the plane sides and the triangles beside the
// low side as worked out by hand.
TEST_F(DamVolumeOutline, TheOutlineFollowsThePerimeterWhereTheLevelReachesIt) {
    Valley({14, 14, kRim, kRim});
    Settings(16, 0, 1);
    Run();
    const std::vector<tPolyline> lines = Polylines("__VL_LEVEL_____16_000");
    ASSERT_EQ(lines.size(), 1u);
    const std::vector<PNT_2D_record>& ring = lines[0].vertices;
    const double low = kMidY - kRimY, high = kMidY + kRimY, side = kMidX - kRimX;
    const double crossing = side + 2 * kRimX / 3;
    EXPECT_TRUE(Holds(ring, low, side));
    EXPECT_TRUE(Holds(ring, high, side));
    EXPECT_TRUE(Holds(ring, low, crossing));
    EXPECT_TRUE(Holds(ring, high, crossing));
    // Along the perimeter from one crossing to the other, the rim corners
    // between them.
    const auto at = [&](double y, double x) {
        return std::find_if(ring.begin(), ring.end(), [&](const PNT_2D_record& p) { return Same(p, y, x); }) -
               ring.begin();
    };
    const long r0 = at(low, side), r1 = at(high, side);
    EXPECT_EQ(std::labs(r0 - r1), 1);
    EXPECT_NEAR(Area(ring), 3872, 1e-6);
    ASSERT_EQ(Rows().size(), 2u);
    EXPECT_NEAR(Rows()[0].area, 3872, 0.05);
}

}  // namespace
