// The polygon tracer's step told by the lines' directions takes the line its
// bearings' smallest turn takes, on random fans of lines and on a grid's,
// where lines tie and the bearings decide.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

#include "core/survey_functions.h"
#include "database/points/point_source.h"
#include "database/points/polygon_tracing.h"
#include "database/points/tracer_turns.h"

namespace {

// Points by reference, the fan's centre with a line to each partner.
class tFanPoints final : public tPointSource {
public:
    SURVCOORD& Put(unsigned ref, double north, double east) {
        SURVCOORD& p = m_points[ref];
        p = SURVCOORD{};
        p.x = north;
        p.y = east;
        return p;
    }
    const SURVCOORD* Find(unsigned ref) override {
        const auto at = m_points.find(ref);
        return at == m_points.end() ? nullptr : &at->second;
    }

private:
    std::map<unsigned, SURVCOORD> m_points;
};

constexpr double kTracerCircle = 6.283185307;

// The first of the smallest turns from the bearing back to the previous point.
unsigned ByBearings(const SURVCOORD& at, const SURVCOORD& previous, const std::vector<unsigned>& partners,
                    tFanPoints& points) {
    const double reference = coreSurvDirection(at.y, at.x, previous.y, previous.x);
    unsigned best = 0;
    double bestTurn = 0;
    for (unsigned ref : partners) {
        const SURVCOORD& p = *points.Find(ref);
        double turn = coreSurvDirection(at.y, at.x, p.y, p.x) - reference;
        if (turn < -1e-12)
            turn += kTracerCircle;
        if (best == 0 || dbfTracerTurnBeats(turn, bestTurn)) {
            best = ref;
            bestTurn = turn;
        }
    }
    return best;
}

TEST(PolygonWalkDirections, EachStepTakesTheLineOfTheSmallestBearingTurn) {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> near(-3, 3), far(-1e5, 1e5);
    std::uniform_int_distribution<int> lines(1, 12), grid(-2, 2);
    constexpr unsigned kCentre = 1, kPrevious = 2;
    for (int n = 0; n < 5000; ++n) {
        tFanPoints points;
        const double north = far(random), east = far(random);
        // Axis and diagonal lines, repeated directions and lines along the
        // way back, as a grid gives them, every other fan.
        const bool onGrid = n % 2 == 0;
        const auto offset = [&] { return onGrid ? static_cast<double>(grid(random)) : near(random); };
        std::vector<unsigned> partners;
        SURVCOORD centre = points.Put(kCentre, north, east);
        points.Put(kPrevious, north + offset(), east + offset());
        centre.lines[0] = kPrevious;
        const int count = lines(random);
        for (int k = 0; k < count; ++k) {
            const unsigned ref = 3 + static_cast<unsigned>(k);
            points.Put(ref, north + offset(), east + offset());
            if (k + 1 < kOwnLines)
                centre.lines[k + 1] = ref;
            else
                centre.shadows[k + 1 - kOwnLines] = ref;
            partners.push_back(ref);
        }
        points.Put(kCentre, north, east) = centre;
        const SURVCOORD previous = *points.Find(kPrevious);
        // The centre at the previous point itself has no way back to measure from.
        if (previous.x == north && previous.y == east)
            continue;
        std::vector<unsigned> path;
        dbfFindPoly(kPrevious, kCentre, path, points, 0);
        ASSERT_GE(path.size(), 3u) << n;
        EXPECT_EQ(ByBearings(centre, previous, partners, points), path[2]) << n;
    }
}

}  // namespace
