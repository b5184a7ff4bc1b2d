// Height shading of single triangles: the band of each piece, where the
// strips are cut, and that the pieces cover the triangle.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "database/points/site_shading_settings.h"
#include "site_shade_bands.h"
#include "site_shade_joins.h"
#include "site_shade_limits.h"

namespace {

struct tBandPiece {
    std::vector<ShadeCorner> corners;
    int index;
};

// Copies each piece's corners as it arrives, so the tests can look at them after the shading call
// has returned. Pieces keep the order in which they were handed over, which some tests check.
class tRecordedBandPieces final : public tShadePieces {
public:
    void Piece(const ShadeCorner* corners, int count, int colourIndex) override {
        pieces.push_back({{corners, corners + count}, colourIndex});
    }
    std::vector<tBandPiece> pieces;
};

// Bands 1 to 64 of 100 each from 0, as a new project has them.
SiteShadingSettings DefaultBandLimits() {
    // Index n runs from 100n to 100(n + 1), so neighbours share a limit and index 63 ends at 6400.
    // Heights below 0 or from 6400 up lie outside the bands.
    SiteShadingSettings s;
    for (int n = 0; n < kShadeClasses; ++n) {
        s.heightLow[n] = 100.0 * n;
        s.heightHigh[n] = 100.0 * (n + 1);
    }
    return s;
}

// Shades one triangle with fresh limits and joins, so nothing carries over from an earlier call.
// The areas go to the caller's object, which the tests create anew for each triangle.
std::vector<tBandPiece> ShadeBands(const ShadeTriangle& t, const SiteShadingSettings& s, ShadeAreas& areas) {
    tRecordedBandPieces out;
    tShadeJoins joins;
    dbfShadeHeightTriangle(t, ShadeLimits(s), out, areas, joins);
    return out.pieces;
}

std::vector<int> BandIndexes(const std::vector<tBandPiece>& pieces) {
    std::vector<int> indexes;
    for (const tBandPiece& p : pieces)
        indexes.push_back(p.index);
    return indexes;
}

TEST(SiteShadeBands, AFlatTriangleTakesTheBandOfItsHeightABoundaryBelongingToTheBandAbove) {
    SiteShadingSettings s = DefaultBandLimits();
    s.heightLow[1] = 100;  // "0,100" and "100,200"
    // The lower limit belongs to a band and the upper one doesn't: 100 takes index 1 and 99.99
    // index 0. The same rule puts 6400, the top of the last band, over the bands.
    const struct {
        double z;
        int index;
    } cases[] = {{100.0, 1}, {99.99, 0}, {0.0, 0}, {-0.5, kUnderBands}, {6400.0, kOverBands}, {6399.9, 63}};
    for (const auto& c : cases) {
        ShadeAreas areas;
        const auto pieces = ShadeBands({{{0, 0, c.z}, {0, 10, c.z}, {10, 0, c.z}}}, s, areas);
        ASSERT_EQ(pieces.size(), 1u) << c.z;
        EXPECT_EQ(pieces[0].index, c.index) << c.z;
        // Half of 10 by 10; a level triangle has the same area in plan and in space.
        EXPECT_NEAR(areas.byIndex[c.index], 50.0, 1e-9);
    }
}

TEST(SiteShadeBands, ALevelEdgeAt95AndAnApexAt305GiveThreeStripsAndALastTriangle) {
    const SiteShadingSettings s = DefaultBandLimits();
    ShadeAreas areas;
    // The apex is 210 higher and 21 further out, so the height rises 10 for each unit of x. The
    // cuts at 100, 200 and 300 fall at x = 0.5, 10.5 and 20.5.
    const ShadeTriangle t{{{0, 0, 95}, {0, 10, 95}, {21, 5, 305}}};
    const auto pieces = ShadeBands(t, s, areas);
    EXPECT_EQ(BandIndexes(pieces), (std::vector<int>{0, 1, 2, 3}));
    const double tops[] = {100, 200, 300};
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(pieces[i].corners.size(), 4u);
        // A, A', B', B: the far edge at the band's top, a tenth of the way up per 10 units.
        EXPECT_NEAR(pieces[i].corners[1].z, tops[i], 1e-9);
        EXPECT_NEAR(pieces[i].corners[2].z, tops[i], 1e-9);
        EXPECT_NEAR(pieces[i].corners[1].x, 21.0 * (tops[i] - 95) / 210, 1e-9);
    }
    // Above 300 the two sides meet at the apex before the next boundary, so the last piece has
    // three corners, the middle one being the apex.
    ASSERT_EQ(pieces[3].corners.size(), 3u);
    EXPECT_DOUBLE_EQ(pieces[3].corners[1].z, 305);
    EXPECT_NEAR(areas.total, ShadeArea(t.c[0], t.c[1], t.c[2]), 1e-9);
}

TEST(SiteShadeBands, AnEdgeLevelAtTheTopStripsDownwardsThroughTheSameBands) {
    const SiteShadingSettings s = DefaultBandLimits();
    ShadeAreas areas;
    // The level edge is at 305 this time and the odd corner at 95, so the strips start in band
    // index 3 and work down to 0.
    const auto pieces = ShadeBands({{{21, 5, 95}, {0, 0, 305}, {0, 10, 305}}}, s, areas);
    EXPECT_EQ(BandIndexes(pieces), (std::vector<int>{3, 2, 1, 0}));
}

TEST(SiteShadeBands, ATriangleOfThreeHeightsIsCutAtItsMiddleAndItsPiecesCoverIt) {
    const SiteShadingSettings s = DefaultBandLimits();
    ShadeAreas areas;
    // No two corners share a height, so there is no level edge to start from. The heights run from
    // 50 to 250 and so reach into indexes 0, 1 and 2.
    const ShadeTriangle t{{{0, 0, 250}, {10, 3, 50}, {4, 12, 150}}};
    const auto pieces = ShadeBands(t, s, areas);
    EXPECT_NEAR(areas.total, ShadeArea(t.c[0], t.c[1], t.c[2]), 1e-9);
    for (const tBandPiece& p : pieces)
        for (const ShadeCorner& c : p.corners) {
            // The index can be used directly on the limits because the whole triangle lies between
            // 0 and 6400. The allowance covers rounding at the cuts, where a corner sits on the
            // limit itself.
            EXPECT_GE(c.z, s.heightLow[p.index] - 1e-9);
            EXPECT_LE(c.z, s.heightHigh[p.index] + 1e-9);
        }
    EXPECT_GT(areas.byIndex[0], 0);
    EXPECT_GT(areas.byIndex[1], 0);
    EXPECT_GT(areas.byIndex[2], 0);
}

TEST(SiteShadeBands, ATriangleWhollyUnderOrOverTheBandsTakesTheUnderOrOverColour) {
    SiteShadingSettings s = DefaultBandLimits();
    for (const auto& [t, index] :
         {std::pair{ShadeTriangle{{{0, 0, -50}, {10, 0, -40}, {0, 10, -30}}}, kUnderBands},
          std::pair{ShadeTriangle{{{0, 0, 6500}, {10, 0, 6510}, {0, 10, 6490}}}, kOverBands}}) {
        ShadeAreas areas;
        const auto pieces = ShadeBands(t, s, areas);
        // Without a piece the loop below would pass with nothing checked. The number of pieces is
        // left open, as the three differing heights may lead to a cut.
        ASSERT_FALSE(pieces.empty());
        for (const tBandPiece& p : pieces)
            EXPECT_EQ(p.index, index);
        EXPECT_NEAR(areas.byIndex[index], areas.total, 1e-9);
    }
}

TEST(SiteShadeBands, BandStepsFollowTheDirectionOfTravel) {
    const SiteShadingSettings s = DefaultBandLimits();
    // z is where the step starts and apex only gives the direction; dz is the signed height to the
    // next boundary that way. From 150 going up that is 200 - 150 = 50, from -20 up to the first
    // band 20, and from 6450 going down 6400 - 6450 = -50. Going up from 6400 no boundary is left,
    // which is shown by a dz of 0.
    const struct {
        double z, apex;
        int band;
        double dz;
    } cases[] = {
        {100, 300, 1, 100},  // on a boundary going up: the band above, a whole band's step
        {100, 0, 0, -100},   // going down: the band below
        {150, 300, 1, 50},           {-20, 300, kUnderBands, 20},
        {6400, 7000, kOverBands, 0}, {6450, 0, kOverBands, -50},
    };
    for (const auto& c : cases) {
        const BandStep step = dbfBandStep(c.z, c.apex, ShadeLimits(s));
        EXPECT_EQ(step.band, c.band) << c.z << " to " << c.apex;
        EXPECT_NEAR(step.dz, c.dz, 1e-9) << c.z << " to " << c.apex;
    }
}

}  // namespace
