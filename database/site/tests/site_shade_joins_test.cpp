// The joins a height shading run keeps from triangle to triangle: each the
// join its corners give afresh, bit for bit, so that the pieces are those of
// a run that keeps none.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "core/survey_functions.h"
#include "database/points/site_shading_settings.h"
#include "site_shade_bands.h"
#include "site_shade_joins.h"
#include "site_shade_limits.h"

namespace {

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

class tJoinedPieces final : public tShadePieces {
public:
    void Piece(const ShadeCorner* corners, int count, int colourIndex) override {
        words.push_back(colourIndex);
        for (int i = 0; i < count; ++i)
            words.insert(words.end(), {corners[i].x, corners[i].y, corners[i].z});
    }
    std::vector<double> words;
};

TEST(SiteShadeJoins, EachJoinIsTheJoinOfItsCornersWhateverWasAskedBefore) {
    // A grid's corners asked in every order and again, many more than are
    // kept, the first of them from the origin to itself.
    std::vector<ShadeCorner> corners;
    for (double x : {0.0, -0.0, 0.5, 3e5, -2.5e6})
        for (double y : {0.0, 1.0, -7.25, 6e5})
            corners.push_back({x, y, 0});
    tShadeJoins joins;
    std::mt19937 random(20261220);
    std::uniform_int_distribution<std::size_t> pick(0, corners.size() - 1);
    for (int ask = 0; ask < 5000; ++ask) {
        const ShadeCorner& from = corners[ask == 0 ? 0 : pick(random)];
        const ShadeCorner& to = corners[ask == 0 ? 0 : pick(random)];
        double distance = 0, direction = 0;
        coreSurvJoin(from.y, from.x, to.y, to.x, distance, direction);
        const tSurvHeading heading = coreSurvHeading(direction);
        const tShadeJoin& join = joins.Of(from, to);
        ASSERT_TRUE(SameBits(join.distance, distance)) << ask;
        ASSERT_TRUE(SameBits(join.heading.sin, heading.sin)) << ask;
        ASSERT_TRUE(SameBits(join.heading.cos, heading.cos)) << ask;
    }
}

TEST(SiteShadeJoins, TrianglesSharingEdgesAreCutAsWithNoJoinsKept) {
    // A strip of triangles over a fan of heights, each sharing its edges with
    // its neighbours, cut into bands a unit high.
    SiteShadingSettings s;
    for (int n = 0; n < kShadeClasses; ++n) {
        s.heightLow[n] = n;
        s.heightHigh[n] = n + 1;
    }
    const ShadeLimits limits(s);
    std::mt19937 random(7);
    std::uniform_real_distribution<double> height(-2, 70), jitter(-0.3, 0.3);
    std::vector<ShadeCorner> row[2];
    for (int i = 0; i < 400; ++i)
        for (int r = 0; r < 2; ++r)
            row[r].push_back(
                {6e5 + r * 10 + jitter(random), -2.5e6 + i * 10 + jitter(random), height(random)});
    tJoinedPieces kept, fresh;
    tShadeJoins runJoins;
    for (int i = 0; i + 1 < 400; ++i)
        for (const ShadeTriangle& t : {ShadeTriangle{{row[0][i], row[1][i], row[1][i + 1]}},
                                       ShadeTriangle{{row[0][i], row[1][i + 1], row[0][i + 1]}}}) {
            ShadeAreas areas, freshAreas;
            tShadeJoins none;
            dbfShadeHeightTriangle(t, limits, kept, areas, runJoins);
            dbfShadeHeightTriangle(t, limits, fresh, freshAreas, none);
        }
    ASSERT_EQ(kept.words.size(), fresh.words.size());
    EXPECT_EQ(std::memcmp(kept.words.data(), fresh.words.data(), kept.words.size() * sizeof(double)), 0);
}

}  // namespace
