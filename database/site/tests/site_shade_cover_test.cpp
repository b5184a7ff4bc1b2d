// The shading's pieces against independent reckonings: band strips that
// cover their triangle in plan (GEOS) and in space, gradients from the
// plane's normal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "database/points/site_shading_settings.h"
#include "site_shade_bands.h"
#include "site_shade_joins.h"
#include "site_shade_limits.h"
#include "site_shade_triangles.h"
#include "tin_geos_coverage.h"

namespace {

// Keeps a copy of each piece's corners with its colour index, so that one shading call can be
// checked afterwards both by height and as a set of plan triangles.
class tCollectedPieces final : public tShadePieces {
public:
    void Piece(const ShadeCorner* corners, int count, int colourIndex) override {
        pieces.push_back({{corners, corners + count}, colourIndex});
    }
    struct tPiece {
        std::vector<ShadeCorner> corners;
        int index;
    };
    std::vector<tPiece> pieces;
};

// Half the length of the cross product of two sides, which is the area on the sloping plane and
// not in plan. It doesn't depend on the order of the corners.
double SpaceArea(const ShadeCorner& a, const ShadeCorner& b, const ShadeCorner& c) {
    const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    const double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
    const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    return std::sqrt(nx * nx + ny * ny + nz * nz) / 2;
}

// Each corner goes in as y, x, z. The outline given to GeosTinCoverage is in y, x order too, and
// the two have to agree or the pieces wouldn't lie over their triangle.
std::vector<double> Nine(const ShadeCorner& a, const ShadeCorner& b, const ShadeCorner& c) {
    return {a.y, a.x, a.z, b.y, b.x, b.z, c.y, c.x, c.z};
}

// contiguous says whether each band starts where the one before ends. Only then does a height
// belong to a single band, so only then are the corners' heights checked against the limits.
struct tBandLimits {
    const char* name;
    std::vector<std::pair<double, double>> bands;  // the first ones; the rest follow on
    bool contiguous;
};

// Fills the classes after the listed ones with bands 7 high, each starting at the top of the one
// before. For "uneven" the listed bands end at 31, so the next are 31 to 38 and 38 to 45.
SiteShadingSettings Bands(const tBandLimits& limits) {
    SiteShadingSettings s;
    double top = 0;
    for (int n = 0; n < kShadeClasses; ++n) {
        if (n < static_cast<int>(limits.bands.size())) {
            s.heightLow[n] = limits.bands[n].first;
            s.heightHigh[n] = limits.bands[n].second;
        } else {
            s.heightLow[n] = top;
            s.heightHigh[n] = top + 7;
        }
        top = s.heightHigh[n];
    }
    return s;
}

TEST(SiteShadeCover, BandPiecesCoverTheirTriangleOnceInPlanAndSumToItsAreaInSpace) {
    const tBandLimits settings[] = {
        {"uneven", {{-3, 1.5}, {1.5, 2}, {2, 9.25}, {9.25, 10}, {10, 31}}, true},
        {"overlapping", {{0, 12}, {4, 6}, {5, 20}, {2, 30}}, false},
        {"with gaps", {{0, 3}, {5, 8}, {8.5, 9}, {15, 30}}, false},
        {"above and below", {{6, 7}, {7, 8}}, true},
        {"thin",
         {{-6, -5.9999999}, {-5.9999999, -5.9999998}, {-5.9999998, 0.0000001}, {0.0000001, 0.0000002}},
         true},
    };
    // A fixed seed gives the same triangles on each run with the same library, so a trial number
    // in a failure message can be found again.
    std::mt19937 random(20261220);
    std::uniform_real_distribution<double> plan(-40, 60), height(-6, 40);
    for (const tBandLimits& limits : settings) {
        const SiteShadingSettings s = Bands(limits);
        for (int trial = 0; trial < 60; ++trial) {
            ShadeCorner c[3];
            // The plan coordinates are moved far from the origin while the triangles stay within
            // 100 by 100, so differences are taken between large numbers and rounding has a chance
            // to show.
            for (ShadeCorner& k : c)
                k = {plan(random) + 6e5, plan(random) - 2.5e6, height(random)};
            // Both special cases can meet in one triangle: trials 0 and 35 get a level edge and a
            // whole-numbered third height.
            if (trial % 5 == 0)
                c[1].z = c[0].z;  // a level edge
            if (trial % 7 == 0)
                c[2].z = std::round(c[2].z);  // a corner on a boundary
            // Starting in sorted order lets next_permutation go through all six orders of the
            // corners, three of them the other way round. Neither the total area nor the cover may
            // depend on which corner comes first.
            int order[3] = {0, 1, 2};
            do {
                const ShadeTriangle t{{c[order[0]], c[order[1]], c[order[2]]}};
                tCollectedPieces out;
                ShadeAreas areas;
                tShadeJoins joins;
                dbfShadeHeightTriangle(t, ShadeLimits(s), out, areas, joins);
                const double area = SpaceArea(c[0], c[1], c[2]);
                // Holds for the overlapping and gapped settings as well: a height in two bands is
                // counted once, and one in no band still counts. The fixed part of the allowance
                // keeps very small triangles from failing on rounding.
                EXPECT_NEAR(areas.total, area, 1e-9 * area + 1e-9) << limits.name << " trial " << trial;
                std::vector<std::vector<double>> triangles;
                for (const auto& p : out.pieces) {
                    // A piece has three or four corners given in order round its edge. A
                    // four-cornered strip is split along the line from corner 0 to corner 2, so
                    // that the cover check gets triangles only.
                    triangles.push_back(Nine(p.corners[0], p.corners[1], p.corners[2]));
                    if (p.corners.size() == 4)
                        triangles.push_back(Nine(p.corners[0], p.corners[2], p.corners[3]));
                    if (!limits.contiguous)
                        continue;
                    for (const ShadeCorner& k : p.corners) {
                        // Under the bands there is no lower limit, and over them the lower limit
                        // is the top of the last band. The two special indexes are sorted out
                        // first because only real bands may index the limit arrays.
                        const double low = p.index == kUnderBands  ? -1e300
                                           : p.index == kOverBands ? s.heightHigh[kShadeClasses - 1]
                                                                   : s.heightLow[p.index];
                        const double high = p.index == kUnderBands  ? s.heightLow[0]
                                            : p.index == kOverBands ? 1e300
                                                                    : s.heightHigh[p.index];
                        EXPECT_GE(k.z, low - 1e-9) << limits.name << " trial " << trial;
                        EXPECT_LE(k.z, high + 1e-9) << limits.name << " trial " << trial;
                    }
                }
                // Compares the pieces with the whole triangle in plan: nothing left out, nothing
                // outside it and no two pieces on top of each other. Equal areas alone wouldn't
                // show this, since a gap and an overlap of the same size cancel out.
                const TinCoverage cover =
                    GeosTinCoverage({{c[0].y, c[0].x}, {c[1].y, c[1].x}, {c[2].y, c[2].x}}, triangles);
                const double planArea =
                    std::fabs((c[1].y - c[0].y) * (c[2].x - c[0].x) - (c[2].y - c[0].y) * (c[1].x - c[0].x)) /
                    2;
                // Grows with the triangle and keeps a small fixed part for thin ones. The largest
                // plan area possible here is about 5000, which allows 0.0005.
                const double slack = 1e-7 * planArea + 1e-7;
                EXPECT_LT(cover.missed, slack) << limits.name << " trial " << trial;
                EXPECT_LT(cover.spilled, slack) << limits.name << " trial " << trial;
                EXPECT_LT(cover.overlap, slack) << limits.name << " trial " << trial;
            } while (std::next_permutation(order, order + 3));
        }
    }
}

// 100 tan of the plane's angle with the level: the horizontal over the vertical part of its normal.
double NormalGradient(const ShadeTriangle& t) {
    const ShadeCorner &a = t.c[0], &b = t.c[1], &c = t.c[2];
    const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    const double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
    const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    // A plane rising 1 in 4 has a normal whose horizontal part is a quarter of its vertical part,
    // giving 25. Turning the corners the other way round flips the normal, and the absolute value
    // removes that. A vertical triangle would divide by zero, so the inputs must have some area in
    // plan.
    return 100 * std::hypot(nx, ny) / std::fabs(nz);
}

TEST(SiteShadeCover, GradientsMatchThePlanesNormalEitherWayRoundAndAtAnySteepness) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> plan(-500, 500);
    // Scales the spread of the heights, from 0.9 either way at the smallest rise to 7500 at the
    // largest. The fixed shifts of 1000 and -20 below keep the three corners apart in height even
    // at the smallest.
    for (const double rise : {0.003, 0.4, 1.0, 3.0, 25.0}) {
        std::uniform_real_distribution<double> height(-rise * 300, rise * 300);
        for (int trial = 0; trial < 40; ++trial) {
            const ShadeCorner a{plan(random), plan(random), height(random) + 1000};
            const ShadeCorner b{plan(random), plan(random), height(random) - 20};
            const ShadeCorner c{plan(random), plan(random), height(random)};
            // The second and third orders both run the opposite way round from the first, and the
            // third also starts from another corner.
            for (const ShadeTriangle& t :
                 {ShadeTriangle{{a, b, c}}, ShadeTriangle{{a, c, b}}, ShadeTriangle{{c, b, a}}}) {
                const double expected = NormalGradient(t);
                EXPECT_NEAR(dbfTriangleSlope(t), expected, 1e-7 * expected + 1e-9) << "rise " << rise;
            }
        }
    }
}

TEST(SiteShadeCover, SlopeClassesThatOverlapOrLeaveGapsTakeTheFirstThatHolds) {
    SiteShadingSettings s;
    // Equal limits make a class that holds nothing, because the upper limit is not part of it.
    // Only the three classes set below can then match.
    for (int n = 0; n < kShadeClasses; ++n)
        s.slopeLow[n] = s.slopeHigh[n] = 1000 + n;  // empty
    s.slopeLow[0] = 10, s.slopeHigh[0] = 20;
    s.slopeLow[1] = 0, s.slopeHigh[1] = 15;   // overlaps class 1
    s.slopeLow[2] = 30, s.slopeHigh[2] = 40;  // a gap from 20 to 30
    // The expected number is one more than the array index. 12 lies in both of the first two
    // classes and takes the first; 5 lies only in the second. 20 is the first class's upper limit
    // and so outside it, while 30 is the third's lower limit and inside. Gradients in the gap,
    // below zero or far beyond the limits get kNoSlopeClass + 1.
    const struct {
        double gradient;
        int slopeClass;
    } cases[] = {{12, 1},
                 {5, 2},
                 {19.999, 1},
                 {20, kNoSlopeClass + 1},
                 {25, kNoSlopeClass + 1},
                 {30, 3},
                 {-1, kNoSlopeClass + 1},
                 {1e20, kNoSlopeClass + 1}};
    for (const auto& c : cases)
        EXPECT_EQ(dbfSlopeClass(c.gradient, ShadeLimits(s)), c.slopeClass) << c.gradient;
}

}  // namespace
