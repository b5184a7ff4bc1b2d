// The tracer's choice by directions against its choice by turns: the same
// line wherever the directions decide, and no decision where lines tie or
// lie within the tolerance of a tie.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <vector>

#include "database/points/point_source.h"
#include "database/points/tracer_turns.h"

namespace {

struct tXY {
    double x, y;
};

// A step of the tracer standing at `at`, from `previous` (none: the start),
// over the candidates.
struct tStep {
    tXY at;
    std::optional<tXY> previous;
    std::vector<tXY> candidates;
};

// The first of the smallest turns, as the tracer's walk takes it.
int ByTurns(const tStep& s) {
    const double reference = s.previous ? dbfTracerReference(dbfTracerAngle(s.at.x, s.at.y, s.previous->x,
                                                                             s.previous->y))
                                        : kTracerStartReference;
    int best = -1;
    double bestTurn = 0;
    for (int i = 0; i < static_cast<int>(s.candidates.size()); ++i) {
        const tXY& c = s.candidates[i];
        const double turn = dbfTracerTurn(dbfTracerAngle(s.at.x, s.at.y, c.x, c.y), reference);
        if (best < 0 || dbfTracerTurnBeats(turn, bestTurn)) {
            best = i;
            bestTurn = turn;
        }
    }
    return best;
}

int ByDirections(const tStep& s) {
    std::vector<tTracerDirection> lines;
    for (const tXY& c : s.candidates)
        lines.push_back(dbfTracerDirection(s.at.x, s.at.y, c.x, c.y));
    const tTracerDirection reference =
        s.previous ? dbfTracerDirection(s.at.x, s.at.y, s.previous->x, s.previous->y) : kTracerStartDirection;
    return dbfTracerSmallestTurn(reference, lines.data(), static_cast<int>(lines.size()));
}

TEST(TracerTurns, DirectionsChooseAsTheTurnsOrDeferOnTies) {
    const tXY at{1000.5, -2000.25};
    const auto off = [&](double dx, double dy) { return tXY{at.x + dx, at.y + dy}; };
    const struct {
        const char* what;
        tStep step;
        bool decides;
    } cases[] = {
        {"one line", {at, off(-1, 0), {off(1, 1)}}, true},
        {"a grid's lines from the west", {at, off(-1, 0), {off(1, 0), off(0, 1), off(0, -1), off(1, 1)}}, true},
        {"a grid's lines from the start", {at, std::nullopt, {off(-1, 0), off(0, 1), off(0, -1), off(-1, -1)}}, true},
        {"on both sides of the back line", {at, off(3, 0), {off(2, 1e-3), off(2, -1e-3)}}, true},
        {"a line opposite the back line", {at, off(0, 5), {off(0, -4), off(1, -1)}}, true},
        {"a line a tolerance off the opposite", {at, off(0, 5), {off(1e-11, -4), off(1, -1)}}, true},
        {"two lines near the opposite", {at, off(0, 5), {off(1e-11, -4), off(-1e-11, -4)}}, false},
        {"two lines of one direction", {at, off(0, 5), {off(2, 2), off(4, 4)}}, false},
        {"two lines a tolerance apart", {at, off(0, 5), {off(2, 2), off(2, 2 + 1e-11)}}, false},
        {"a line along the back line", {at, off(0, 5), {off(0, 9), off(1, -1)}}, false},
        {"a line a tolerance off the back line", {at, off(0, 5), {off(1e-11, 9), off(1, -1)}}, false},
        {"a part within the axis tolerance", {at, off(-1, 0), {off(5e-13, 1), off(1, 1)}}, true},
        {"the start with a line due east", {at, std::nullopt, {off(1, 0), off(0, 1)}}, false},
    };
    for (const auto& c : cases) {
        const int chosen = ByDirections(c.step);
        EXPECT_EQ(chosen >= 0, c.decides) << c.what;
        if (chosen >= 0) {
            EXPECT_EQ(chosen, ByTurns(c.step)) << c.what;
        }
    }
}

TEST(TracerTurns, RandomStepsChooseAsTheTurnsDo) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> near(-3, 3), far(-1e5, 1e5);
    std::uniform_int_distribution<int> lines(1, 8), grid(-2, 2);
    int decided = 0, steps = 0;
    for (int n = 0; n < 20000; ++n, ++steps) {
        tStep s;
        s.at = {far(random), far(random)};
        const bool onGrid = n % 3 == 0;  // axis and diagonal lines, as on a grid TIN
        const auto point = [&] {
            return onGrid ? tXY{s.at.x + grid(random), s.at.y + grid(random)}
                          : tXY{s.at.x + near(random), s.at.y + near(random)};
        };
        if (n % 5 != 0)
            s.previous = point();
        for (int k = lines(random); k > 0; --k)
            s.candidates.push_back(point());
        const int chosen = ByDirections(s);
        if (chosen < 0)
            continue;
        ++decided;
        ASSERT_EQ(chosen, ByTurns(s)) << n;
    }
    // Ties are rare off the grid's repeated points: directions decide most steps.
    EXPECT_GT(decided, steps * 6 / 10);
}

// A damaged record's position may be no number, infinite or too far off to
// square: the directions then chose other lines than the turns.
TEST(TracerTurns, StepsOverPointsFarOffOrOfNoNumberChooseAsTheTurnsDo) {
    std::mt19937 random(3);
    std::uniform_real_distribution<double> unit(-1, 1), power(60, 300);
    std::uniform_int_distribution<int> kind(0, 5), lines(1, 4);
    const auto point = [&] {
        const double far = std::pow(10.0, power(random));
        switch (kind(random)) {
            case 0: return tXY{unit(random) * far, unit(random) * far};
            case 1: return tXY{unit(random) * far, unit(random) * 3};
            case 2: return tXY{std::nan(""), unit(random) * 3};
            case 3: return tXY{unit(random) * 3, std::numeric_limits<double>::infinity()};
            default: return tXY{unit(random) * 3, unit(random) * 3};
        }
    };
    for (int n = 0; n < 5000; ++n) {
        tStep s{{unit(random), unit(random)}, std::nullopt, {}};
        if (n % 4 != 0)
            s.previous = point();
        for (int k = lines(random); k > 0; --k)
            s.candidates.push_back(point());
        const int chosen = ByDirections(s);
        if (chosen >= 0) {
            ASSERT_EQ(chosen, ByTurns(s)) << n;
        }
    }
}

// Edges of a damaged record's far-off or infinite position have equal
// bearings; their cross product overflowed or was no number, and told them
// apart.
TEST(TracerTurns, DirectionsTooLongToSquareOrOfNoNumberLieNearEveryOther) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        tTracerDirection a, b;
    } cases[] = {
        {{-inf, 2}, {-inf, 3}}, {{std::nan(""), 1}, {1, 1}}, {{1, 1}, {2, inf}}, {{1e70, 1}, {1, 1e70}}};
    for (const auto& c : cases) {
        EXPECT_TRUE(dbfTracerNearLine(c.a, c.b)) << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y;
        EXPECT_TRUE(dbfTracerNearLine(c.b, c.a));
    }
    EXPECT_FALSE(dbfTracerNearLine({1e50, 1}, {1, 1e50}));
}

// The smallest turn from each line among the others, -1 where the
// directions do not decide it.
std::vector<int> SmallestTurnsFromEachLine(const std::vector<tTracerDirection>& lines) {
    std::vector<int> chosen;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::vector<tTracerDirection> others;
        std::vector<int> index;
        for (std::size_t j = 0; j < lines.size(); ++j)
            if (j != i) {
                others.push_back(lines[j]);
                index.push_back(static_cast<int>(j));
            }
        const int best = dbfTracerSmallestTurn(lines[i], others.data(), static_cast<int>(others.size()));
        chosen.push_back(best < 0 ? -1 : index[best]);
    }
    return chosen;
}

// Lines out of a point whose next lines round are known are the smallest
// turns, each decided; lines near the same way or of no number are left to
// the steps.
TEST(TracerTurns, NextLinesRoundAreTheSmallestTurnsFromEachLine) {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> near(-3, 3), tiny(-1, 1);
    std::uniform_int_distribution<int> lines(2, 9), grid(-2, 2), kind(0, 5);
    const tXY at{1000.5, -2000.25};
    int known = 0;
    for (int n = 0; n < 20000; ++n) {
        std::vector<tTracerDirection> directions;
        for (int k = lines(random); k > 0; --k) {
            tXY to{};
            switch (kind(random)) {
                case 0:  // a grid TIN's lines, opposites among them
                case 1:
                    to = {at.x + grid(random), at.y + grid(random)};
                    break;
                case 2:
                    to = {at.x + near(random), at.y + near(random)};
                    break;
                case 3:  // near an earlier line's way or its opposite, by about the tolerance
                    if (!directions.empty()) {
                        const tTracerDirection& d = directions.back();
                        const double scale = (n % 2 ? -1 : 1) * (1 + tiny(random));
                        to = {at.x - d.x * scale + tiny(random) * 3e-9,
                              at.y - d.y * scale + tiny(random) * 3e-9};
                        break;
                    }
                    [[fallthrough]];
                case 4:  // within the axis tolerance
                    to = {at.x + tiny(random) * 1e-12, at.y + near(random)};
                    break;
                default:
                    to = n % 50 == 0 ? tXY{std::nan(""), 1} : tXY{at.x + near(random), at.y - near(random)};
            }
            directions.push_back(dbfTracerDirection(at.x, at.y, to.x, to.y));
        }
        std::uint8_t next[64];
        if (!dbfTracerNextLines(directions.data(), static_cast<int>(directions.size()), next))
            continue;
        ++known;
        const std::vector<int> chosen = SmallestTurnsFromEachLine(directions);
        for (std::size_t i = 0; i < directions.size(); ++i)
            ASSERT_EQ(chosen[i], next[i]) << n << " line " << i;
    }
    EXPECT_GT(known, 20000 / 4);

    const struct {
        const char* what;
        std::vector<tXY> to;
        bool known;
    } cases[] = {
        {"a grid's six lines", {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}}, true},
        {"two opposite lines", {{0, 3}, {0, -2}}, true},
        {"two lines of one way", {{1, 1}, {2, 2}, {0, -1}}, false},
        {"two lines a tolerance apart", {{2, 2}, {2, 2 + 1e-11}, {-1, 0}}, false},
        {"the last and first round a tolerance apart", {{-5, 1e-10}, {-5, -1e-10}, {1, 1}}, false},
        {"a line of no number", {{1, 0}, {std::nan(""), 1}}, false},
    };
    for (const auto& c : cases) {
        std::vector<tTracerDirection> directions;
        for (const tXY& to : c.to)
            directions.push_back(dbfTracerDirection(at.x, at.y, at.x + to.x, at.y + to.y));
        std::uint8_t next[64];
        EXPECT_EQ(dbfTracerNextLines(directions.data(), static_cast<int>(directions.size()), next), c.known)
            << c.what;
    }
}

}  // namespace
