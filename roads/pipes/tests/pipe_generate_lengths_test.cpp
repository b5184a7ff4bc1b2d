#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "pipes/pipe_generate_lengths.h"

namespace {

PipeRoadStation tLenStation(double chainage, double ground, const char* manhole = "") {
    PipeRoadStation s;
    s.chainage = chainage;
    s.ground = ground;
    s.manhole = *manhole != 0;
    s.name = manhole;
    return s;
}

std::vector<PIPE_NODE> tLenRun(double length, double minDepth, AutoLengthsWalk::Start start,
                               const std::vector<PipeRoadStation>& stations) {
    std::vector<PIPE_NODE> rows;
    AutoLengthsWalk walk(length, minDepth, start, [&rows](const PIPE_NODE& n) { rows.push_back(n); });
    for (const PipeRoadStation& s : stations)
        walk.Visit(s);
    walk.Finish();
    return rows;
}

// The pipeline's level at a chainage, from the rows' leaving and arriving
// levels; none outside it.
std::optional<double> tLenLevelAt(const std::vector<PIPE_NODE>& rows, double chainage) {
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        const PIPE_NODE& a = rows[i];
        const PIPE_NODE& b = rows[i + 1];
        if (a.chainage - 1e-9 <= chainage && chainage <= b.chainage + 1e-9 && b.chainage > a.chainage) {
            const double z = PipeLeavingLevel(a);
            return z + (chainage - a.chainage) * (b.invertIn - z) / (b.chainage - a.chainage);
        }
    }
    return std::nullopt;
}

}  // namespace

TEST(PipeAutoLengths, LevelGroundGivesABendEveryPipeLengthAtTheCoverLine) {
    std::vector<PipeRoadStation> road;
    for (int c = 0; c <= 100; c += 10)
        road.push_back(tLenStation(c, 100.0));
    const std::vector<PIPE_NODE> rows = tLenRun(20.0, 1.0, {{0.0, 99.0}, true}, road);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].name, "");
    EXPECT_EQ(rows[0].type, 0);
    EXPECT_DOUBLE_EQ(rows[0].invertOut, 0.0);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_NEAR(rows[i].chainage, 20.0 * i, 1e-9) << i;
        EXPECT_NEAR(rows[i].invertIn, 99.0, 1e-9) << i;
    }
}

// Over a crest the ground falls faster than a pipe aimed at the next cover
// point would: the grade is capped so that no chainage the pipe passes sees
// it above the cover line, and every pipe keeps its length along the slope.
TEST(PipeAutoLengths, AfterACrestNoChainageSeesThePipeAboveTheCoverLine) {
    const std::vector<std::pair<double, double>> ground{{0, 100.0},  {7, 100.8},  {15, 101.5}, {22, 101.0},
                                                        {30, 98.0},  {37, 97.6},  {45, 94.0},  {52, 93.9},
                                                        {60, 95.2},  {71, 95.0},  {80, 91.0}};
    std::vector<PipeRoadStation> road;
    for (const auto& [c, g] : ground)
        road.push_back(tLenStation(c, g));
    const double depth = 1.2;
    const std::vector<PIPE_NODE> rows = tLenRun(12.0, depth, {{0.0, 98.8}, true}, road);
    ASSERT_GE(rows.size(), 5u);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const double run = rows[i].chainage - rows[i - 1].chainage;
        EXPECT_GT(run, 0.0) << i;
        EXPECT_NEAR(std::hypot(run, rows[i].invertIn - PipeLeavingLevel(rows[i - 1])), 12.0, 1e-9) << i;
    }
    for (const auto& [c, g] : ground) {
        if (const std::optional<double> z = tLenLevelAt(rows, c)) {
            EXPECT_LE(*z, g - depth + 1e-9) << "at " << c;
        }
    }
}

TEST(PipeAutoLengths, ManholesAfterTheFirstStationTakeThePipeLevelAndStartTheNextPipe) {
    std::vector<PipeRoadStation> road{tLenStation(0, 100.0, "MH1"), tLenStation(10, 100.0),
                                      tLenStation(25, 99.0, "MH2"), tLenStation(40, 99.0),
                                      tLenStation(55, 99.0)};
    const std::vector<PIPE_NODE> rows = tLenRun(20.0, 1.0, {{0.0, 99.0}, true}, road);
    ASSERT_GE(rows.size(), 3u);
    // The start row takes the first chainage's manhole, its level both ways.
    EXPECT_EQ(rows[0].name, "MH1");
    EXPECT_EQ(rows[0].type, 1);
    EXPECT_DOUBLE_EQ(rows[0].invertOut, 99.0);
    const auto mh2 = std::find_if(rows.begin(), rows.end(), [](const PIPE_NODE& n) { return n.name == "MH2"; });
    ASSERT_NE(mh2, rows.end());
    EXPECT_DOUBLE_EQ(mh2->chainage, 25.0);
    EXPECT_EQ(mh2->type, 1);
    EXPECT_DOUBLE_EQ(mh2->invertIn, mh2->invertOut);
    EXPECT_LE(mh2->invertIn, 98.0 + 1e-9);
    // The pipe after MH2 starts at it: one pipe length from it.
    ASSERT_NE(mh2 + 1, rows.end());
    EXPECT_NEAR(std::hypot((mh2 + 1)->chainage - 25.0, (mh2 + 1)->invertIn - mh2->invertIn), 20.0, 1e-9);
}

TEST(PipeAutoLengths, ContinuingAppendsNoStartRowAndLeavesFromTheGivenLevel) {
    std::vector<PipeRoadStation> road{tLenStation(50, 100.0), tLenStation(60, 100.0), tLenStation(70, 100.0)};
    const std::vector<PIPE_NODE> rows = tLenRun(20.0, 1.0, {{50.0, 98.0}, false}, road);
    // The one pipe rises 1 to the cover line, meeting it 19.975 further on.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_NEAR(rows[0].chainage, 50.0 + std::sqrt(399.0), 1e-9);
    EXPECT_NEAR(rows[0].invertIn, 99.0, 1e-9);
}

TEST(PipeAutoLengths, PlaceNextPipeRefusesWhatCannotReachTheSegment) {
    struct Case {
        const char* what;
        PipePoint current, a, b;
        double cap;
        bool placed;
        double chainage, level;
    };
    const double dz = 20.0 * std::sin(std::atan(-0.1));
    const Case cases[] = {
        {"meets the level segment at its end", {0, 99}, {10, 99}, {20, 99}, kNoGradeCap, true, 20, 99},
        {"too far from the segment's line", {0, 50}, {10, 99}, {20, 99}, kNoGradeCap, false, 0, 0},
        {"meets the line beyond the segment", {0, 99}, {5, 99}, {15, 99}, kNoGradeCap, false, 0, 0},
        // A capped pipe took it past this steep segment: both crossings lie
        // behind, the further one at 15.96.
        {"already past the segment", {30, 95}, {10, 200}, {20, 0}, kNoGradeCap, false, 0, 0},
        {"capped below the meeting grade", {0, 99}, {10, 99}, {20, 99}, -0.1, true,
         20.0 * std::cos(std::atan(-0.1)), 99 + dz},
    };
    for (const Case& c : cases) {
        const std::optional<PipePoint> end = PlaceNextPipe(20.0, c.current, c.a, c.b, c.cap);
        ASSERT_EQ(end.has_value(), c.placed) << c.what;
        if (c.placed) {
            EXPECT_NEAR(end->chainage, c.chainage, 1e-9) << c.what;
            EXPECT_NEAR(end->level, c.level, 1e-9) << c.what;
        }
    }
}

// Of the two crossings of a sloping segment the one further along is taken.
TEST(PipeAutoLengths, PlaceNextPipeTakesTheCrossingFurtherAlong) {
    const PipePoint current{0, 100};
    const std::optional<PipePoint> end = PlaceNextPipe(10.0, current, {-20, 104}, {30, 94}, kNoGradeCap);
    ASSERT_TRUE(end);
    EXPECT_NEAR(std::hypot(end->chainage, end->level - 100), 10.0, 1e-9);
    // On the line z = 100 - 0.2 x, and ahead of the current point.
    EXPECT_NEAR(end->level, 100 - 0.2 * end->chainage, 1e-9);
    EXPECT_GT(end->chainage, 0.0);
}

// A pipe capped to 10 % that would end beyond the next manhole: the manhole
// ends it at the pipe's level there, so no bend stands beyond it before its
// row, and the next pipe leaves from the manhole.
TEST(PipeAutoLengths, AManholeThePipePassedTakesThePipesLevelThere) {
    const std::vector<PIPE_NODE> rows = tLenRun(
        20.0, 1.0, {{0.0, 99.0}, true},
        {tLenStation(0, 100.0), tLenStation(10, 101.0), tLenStation(19, 108.0), tLenStation(19.5, 108.0, "MH9"),
         tLenStation(60, 108.0)});
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[1].name, "MH9");
    EXPECT_DOUBLE_EQ(rows[1].chainage, 19.5);
    EXPECT_NEAR(rows[1].invertIn, 99.0 + 19.5 * 0.1, 1e-9);
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_GT(rows[i].chainage, rows[i - 1].chainage) << "row " << i;
    EXPECT_NEAR(std::hypot(rows[2].chainage - 19.5, rows[2].invertIn - rows[1].invertOut), 20.0, 1e-9);
}

// The first chainage's manhole names the start row only when the start
// stands at it; from before it, as when continuing from a last node before
// it, the manhole gets its own row at its chainage.
TEST(PipeAutoLengths, AManholeBeyondTheStartGetsItsOwnRow) {
    const std::vector<PipeRoadStation> road{tLenStation(50, 104.0, "MH-B"), tLenStation(60, 105.0),
                                            tLenStation(70, 106.0)};
    struct Case {
        const char* what;
        AutoLengthsWalk::Start start;
        const char* startName;  // the first row's name; null: no start row
    } cases[] = {
        {"start at the manhole", {{50.0, 103.0}, true}, "MH-B"},
        {"start before the manhole", {{40.0, 103.0}, true}, ""},
        {"continuing from before it", {{45.0, 103.0}, false}, nullptr},
    };
    for (const Case& c : cases) {
        const std::vector<PIPE_NODE> rows = tLenRun(5.0, 1.0, c.start, road);
        ASSERT_FALSE(rows.empty()) << c.what;
        if (c.startName != nullptr) {
            EXPECT_EQ(rows[0].name, c.startName) << c.what;
            EXPECT_DOUBLE_EQ(rows[0].chainage, c.start.point.chainage) << c.what;
            EXPECT_EQ(rows[0].type, *c.startName ? 1 : 0) << c.what;
        }
        const auto named = std::count_if(rows.begin(), rows.end(), [](const PIPE_NODE& n) { return n.name == "MH-B"; });
        EXPECT_EQ(named, 1) << c.what;
        const auto mh = std::find_if(rows.begin(), rows.end(), [](const PIPE_NODE& n) { return n.name == "MH-B"; });
        ASSERT_NE(mh, rows.end()) << c.what;
        EXPECT_DOUBLE_EQ(mh->chainage, 50.0) << c.what;
        EXPECT_EQ(mh->type, 1) << c.what;
        EXPECT_LE(mh->invertIn, 103.0 + 1e-9) << c.what;
        // Rows stay in chainage order.
        for (std::size_t i = 1; i < rows.size(); ++i)
            EXPECT_LE(rows[i - 1].chainage, rows[i].chainage + 1e-9) << c.what << " row " << i;
    }
}

// Rough roads of every kind, seeded: crests, dips of a metre in a few
// metres, manholes now and then, pipes from 3 to 30 m, every third run
// continuing from a point part way along. Whatever the ground,
// the rows run in chainage order, every bend is one pipe length along its
// slope from the row before, every manhole has exactly one row, and no
// chainage the pipeline passes sees it above the cover line. Caps that let
// a pipe reach past the next chainage are what these roads catch: a bend
// beyond the manhole laid at, a second pipe aimed back at a crossing behind
// it, and chainages passed before a short capped pipe forgotten by the next.
TEST(PipeAutoLengths, OnRoughRoadsThePipelineKeepsItsLengthsItsOrderAndItsCover) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> spacing(1, 15), rise(-3, 3), pipeLength(3, 30);
    const double depth = 1.0;
    for (int road = 0; road < 20000 && !::testing::Test::HasFailure(); ++road) {
        SCOPED_TRACE("road " + std::to_string(road));
        std::vector<PipeRoadStation> stations;
        double chainage = 0, ground = 100;
        for (int i = 0; i < 25; ++i) {
            const std::string name = random() % 7 == 0 ? "MH" + std::to_string(i) : "";
            stations.push_back(tLenStation(chainage, ground, name.c_str()));
            chainage += spacing(random);
            ground += rise(random);
        }
        const double length = pipeLength(random);
        // Every third road continues from a point part way along, below
        // the cover there: only the chainages from it on are walked.
        const bool continuing = road % 3 == 2;
        const std::size_t from = continuing ? 3 : 0;
        const AutoLengthsWalk::Start start{
            {stations[from].chainage - 0.5, stations[from].ground - depth - 2 * std::abs(rise(random))}, !continuing};
        std::vector<PipeRoadStation> walked(stations.begin() + static_cast<long>(from), stations.end());
        const std::vector<PIPE_NODE> rows = tLenRun(length, depth, start, walked);
        for (std::size_t i = 1; i < rows.size(); ++i) {
            EXPECT_GE(rows[i].chainage, rows[i - 1].chainage - 1e-9) << "row " << i;
            if (rows[i].type == 0) {
                EXPECT_NEAR(std::hypot(rows[i].chainage - rows[i - 1].chainage,
                                       rows[i].invertIn - PipeLeavingLevel(rows[i - 1])),
                            length, 1e-6)
                    << "row " << i;
            }
        }
        for (const PipeRoadStation& s : walked) {
            if (const std::optional<double> z = tLenLevelAt(rows, s.chainage)) {
                EXPECT_LE(*z, s.ground - depth + 1e-6) << "at " << s.chainage;
            }
            if (s.manhole) {
                EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [&](const PIPE_NODE& n) { return n.name == s.name; }),
                          1)
                    << s.name;
            }
        }
    }
}
