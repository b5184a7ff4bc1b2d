#include <gtest/gtest.h>

#include <random>

#include "template_geos_reference.h"
#include "template_sections_fixture.h"

namespace {

// A rolling ground from -80 to 80 with a wall now and then (two points at
// one offset), and a road surface at a random height over it.
void tplRandomSections(std::mt19937& random, XSECTION& ground, XSECTION& design) {
    std::uniform_real_distribution<double> step(0.5, 4), rise(-1.2, 1.2), height(-2.5, 2.5), chance(0, 1);
    ground = XSECTION{};
    double level = 100 + height(random);
    for (double offset = -80; offset < 80; offset += step(random)) {
        ground.points[ground.count++] = {offset, level, 0, 0};
        if (chance(random) < 0.15) {
            level += 2 * height(random);
            ground.points[ground.count++] = {offset, level, 0, 0};
        }
        level += rise(random);
    }
    const double road = 100 + height(random);
    const double left = -3 - std::abs(height(random)), right = 4 + std::abs(height(random));
    design = tplSection({{left, road - 0.05, -100}, {0, road}, {right, road - 0.08, 100}});
}

}  // namespace

// The daylight points of both sides, cut and fill, against GEOS meeting the
// same ground line with the same batter lines.
TEST(TemplateDaylight, MeetsTheGroundWhereGeosDoes) {
    std::mt19937 random(110);
    tBatterGeosReference geos;
    // Slopes 1 in x of each side and case, all different.
    const double leftFill = 1.5, leftCut = 0.75, rightFill = 2.5, rightCut = 1.25;
    int cut = 0, fill = 0;
    for (int n = 0; n < 400; ++n) {
        SCOPED_TRACE("section " + std::to_string(n));
        XSECTION ground{}, design{};
        tplRandomSections(random, ground, design);
        geos.SetGround(ground);
        XAREA area = tplBattersOnly(leftFill, leftCut, rightFill, rightCut);
        XSECTION applied = design;
        PNT_2D_record ends{};
        XSECTION walked = ground;
        ASSERT_EQ(roadCalcPricks(&area, static_cast<TEMPLATE*>(nullptr), &walked, &applied, ends), 1);
        for (const int side : {-1, 1}) {
            const SECTMEM& outer = design.points[side < 0 ? 0 : design.count - 1];
            double under = 0;
            ASSERT_TRUE(geos.LevelUnder(outer.offset, under));
            const bool isFill = outer.elevation >= under;
            const double slope = side < 0 ? (isFill ? leftFill : leftCut) : (isFill ? rightFill : rightCut);
            double x = 0, y = 0;
            if (!geos.Daylight(outer.offset, outer.elevation, side * slope, isFill ? -1 : 1, 400, x, y))
                continue;  // met only on an extension
            (isFill ? fill : cut) += 1;
            const SECTMEM& day = applied.points[side < 0 ? 0 : applied.count - 1];
            EXPECT_NEAR(day.offset, x, 1e-7) << (side < 0 ? "left" : "right");
            EXPECT_NEAR(day.elevation, y, 1e-7) << (side < 0 ? "left" : "right");
        }
    }
    EXPECT_GT(cut, 100) << "compared in cut";
    EXPECT_GT(fill, 100) << "compared in fill";
}
