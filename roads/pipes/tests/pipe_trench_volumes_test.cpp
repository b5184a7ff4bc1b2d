// The trench volumes measured along the pipeline: the category volumes and
// lengths of hand-worked cases (level ground, a hard level, a rock without
// hard at one station, ends between road chainages, a pipe crossing a
// band's top, nodes at one chainage), the report's layout, and the walk's
// errors: a stop manhole before the start, a trench deeper than the bands,
// a hard level under the rock; and seeded rough roads against a walk of
// the trench's own.

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string>

#include "pipes/pipe_trench_volumes.h"
#include "trench_road_fixture.h"

namespace {

// Per category, the first three: length, ground, hard and rock volume.
struct TrenchRow {
    double length, ground, hard = 0, rock = 0;
};

}  // namespace

class TrenchVolumes : public tTrenchRoadTest {
protected:
    void SetUp() override {
        tTrenchRoadTest::SetUp();
        m_report->Setup(1);
    }
    TrenchAccumulators Measure(const std::vector<PIPE_NODE>& nodes) {
        TrenchAccumulators sums;
        if (!dbfRoadIsOpen())
            dbfRoadInit(1, 1);
        EXPECT_EQ(dbfRoadOpen(), 1);
        MeasureTrench(nodes, roadModules().pipe, false, sums);
        dbfRoadClose();
        return sums;
    }
};

TEST_F(TrenchVolumes, CategoryVolumesAndLengthsFollowTheHandTable) {
    const std::vector<tTrenchChainage> level = {{0, 100}, {10, 100}, {20, 100}, {30, 100}};
    struct Case {
        const char* name;
        std::vector<tTrenchChainage> road;
        std::vector<PIPE_NODE> nodes;
        int hard, rock;
        std::array<TrenchRow, 3> rows;
    };
    const Case cases[] = {
        {"2.2 deep under level ground", level, {Node("MH1", 0, 97.8), Node("MH2", 20, 97.8)}, 0, 0,
         {{{20, 36}, {20, 12}, {20, 4.8}}}},
        {"a hard level 1.0 below ground",
         {{0, 100, 99}, {10, 100, 99}, {20, 100, 99}},
         {Node("MH1", 0, 97.8), Node("MH2", 20, 97.8)},
         1, 0,
         {{{20, 24, 12}, {20, 0, 12}, {20, 0, 4.8}}}},
        // The station at 10 has rock but no hard: ground only there. The
        // trench is 2.2 deep all along, so every band it reaches is dug for
        // the whole 20 m whatever it is dug through.
        {"a rock without hard at one station",
         {{0, 100, 99, 98.5}, {10, 100, std::nullopt, 98.5}, {20, 100, 99, 98.5}},
         {Node("MH1", 0, 97.8), Node("MH2", 20, 97.8)},
         1, 1,
         {{{20, 30, 6, 0}, {20, 6, 0, 6}, {20, 2.4, 0, 2.4}}}},
        // Hard 1.0 down at the start only, the pipe falling from 2.0 to 2.5
        // deep: every band the trench reaches is dug for the whole 20 m, the
        // third from its top at the start.
        {"a hard level at one end of a falling pipe",
         {{0, 100, 99}, {10, 100}, {20, 100}},
         {Node("MH1", 0, 98), Node("MH2", 20, 97.5)},
         1, 0,
         {{{20, 33, 3}, {20, 9, 3}, {20, 6, 0}}}},
        {"a start between two road chainages", level, {Node("MH1", 5, 98), Node("MH2", 30, 98)}, 0, 0,
         {{{25, 45}, {25, 15}, {0, 0}}}},
        // The end takes the hard level of the chainage before it (99, not
        // the 98.5 between its neighbours).
        {"an end between two road chainages",
         {{0, 100, 99.5}, {10, 100, 99}, {20, 100, 98}},
         {Node("MH1", 10, 98.5), Node("MH2", 15, 98.5)},
         1, 0,
         {{{5, 6, 3}, {0, 0}, {0, 0}}}},
        {"a pipe rising through the second band's top",
         {{0, 100}, {20, 100}},
         {Node("MH1", 0, 98), Node("MH2", 20, 99)},
         0, 0,
         {{{20, 30}, {10, 6}, {0, 0}}}},
        // The stop manhole just past the last bend: no pipe between them,
        // and the leg ends at the stop all the same.
        {"two nodes within half a millimetre", level,
         {Node("MH1", 0, 97.8), Node("", 20, 97.8, 0, 0), Node("MH2", 20.0004, 90)}, 0, 0,
         {{{20, 36}, {20, 12}, {20, 4.8}}}},
        {"a stop that matches no manhole: to the last node", level,
         {Node("MH1", 0, 97.8), Node("", 10, 97.8, 0, 0), Node("MH9", 20, 97.8)}, 0, 0,
         {{{20, 36}, {20, 12}, {20, 4.8}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(MakeTrenchRoad(c.road));
        PipeValues& v = roadModules().pipe;
        v.hardInUse = c.hard;
        v.rockInUse = c.rock;
        const TrenchAccumulators sums = Measure(c.nodes);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_NEAR(sums.totalLength[i], c.rows[i].length, 1e-9);
            EXPECT_NEAR(sums.total.ground[i], c.rows[i].ground, 1e-9);
            EXPECT_NEAR(sums.total.hard[i], c.rows[i].hard, 1e-9);
            EXPECT_NEAR(sums.total.rock[i], c.rows[i].rock, 1e-9);
        }
        for (int i = 3; i < kDepthCategories; ++i)
            EXPECT_EQ(sums.total.ground[i] + sums.total.hard[i] + sums.total.rock[i], 0.0) << i + 1;
    }
}

TEST_F(TrenchVolumes, ALegTableListsTheBandsDownToTheDeepestWithVolume) {
    ASSERT_NO_FATAL_FAILURE(MakeTrenchRoad({{0, 100, 99}, {10, 100, 99}, {20, 100, 99}}));
    roadModules().pipe.hardInUse = 1;
    Measure({Node("MH1", 0, 97.8), Node("MH2", 20, 97.8)});
    const std::vector<std::string> leg = {
        "  Leg MH1 to MH2",
        "  ===========",
        "        Depth          Length        Ground        Hard       Total",
        "   0.000 -  1.500 =    20.000        24.000      12.000      36.000",
        "   1.500 -  2.000 =    20.000         0.000      12.000      12.000",
        "   2.000 -  2.500 =    20.000         0.000       4.800       4.800",
        "  -----------------------------------------------------------------",
        "  Total (m3)      =                  24.000      28.800      52.800",
        "",
        "  Total volume MH1 to MH2",
        "  =======================",
    };
    EXPECT_EQ(LinesFrom("  Leg MH1 to MH2", leg.size()), leg);
}

TEST_F(TrenchVolumes, EachManholeEndsALegAndTheTotalAddsThemUp) {
    ASSERT_NO_FATAL_FAILURE(MakeTrenchRoad({{0, 100}, {10, 100}, {20, 100}, {30, 100}, {40, 100}}));
    // MH3 follows a bend at its own chainage: it still ends the first leg,
    // whose lengths do not pass into the second.
    const TrenchAccumulators sums = Measure({Node("MH1", 0, 98), Node("", 20, 98, 0, 0), Node("MH3", 20, 98),
                                             Node("MH2", 40, 98), Node("MH4", 60, 98)});
    EXPECT_EQ(LinesFrom("  Leg MH1 to MH3", 4).at(3), "   0.000 -  1.500 =    20.000        36.000");
    EXPECT_EQ(LinesFrom("  Leg MH3 to MH2", 5).at(4), "   1.500 -  2.000 =    20.000        12.000");
    EXPECT_TRUE(LinesFrom("  Leg MH2 to MH4", 1).empty());
    EXPECT_NEAR(sums.totalLength[0], 40, 1e-9);
    EXPECT_NEAR(sums.total.ground[0], 72, 1e-9);
    EXPECT_NEAR(sums.total.ground[1], 24, 1e-9);
    EXPECT_EQ(LinesFrom("  Total volume MH1 to MH2", 7).at(6),
              "  Total (m3)      =                  96.000");
}

TEST_F(TrenchVolumes, TheWalksErrorsAreReportLines) {
    struct Case {
        const char* name;
        std::vector<tTrenchChainage> road;
        std::vector<PIPE_NODE> nodes;
        int hard, rock;
        std::vector<std::string> errors;
        bool total;
    };
    const std::vector<tTrenchChainage> level = {{0, 100}, {10, 100}};
    const Case cases[] = {
        {"a stop before the start", level, {Node("MH2", 0, 98), Node("MH1", 10, 98)}, 0, 0,
         {"  Error : Stop manhole MH2 comes before start manhole MH1"}, false},
        {"a start that matches no manhole", level, {Node("MH7", 0, 98), Node("MH8", 10, 98)}, 0, 0, {}, false},
        // 1.5 + 19 x 0.5 = 11 m of bands over a trench 12 m deep.
        {"a trench deeper than the bands", level, {Node("MH1", 0, 88), Node("MH2", 10, 88)}, 0, 0,
         {"  Error : Depth exceeds categories at 0.000", "  Error : Depth exceeds categories at 10.000"}, true},
        {"a hard level under the rock", {{0, 100, 98, 99}, {10, 100, 99.5, 99}},
         {Node("MH1", 0, 98), Node("MH2", 10, 98)}, 1, 1, {"  Error : Hard below Rock at 0.000"}, true},
        {"a rock without hard", {{0, 100, std::nullopt, 99}, {10, 100, 99.5, 99}},
         {Node("MH1", 0, 98), Node("MH2", 10, 98)}, 1, 1, {"  Error : No Hard for Rock at 0.000"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(MakeTrenchRoad(c.road));
        roadModules().pipe.hardInUse = c.hard;
        roadModules().pipe.rockInUse = c.rock;
        const std::size_t before = Lines().size();
        const TrenchAccumulators sums = Measure(c.nodes);
        const std::vector<std::string> all = Lines();
        std::vector<std::string> errors;
        bool total = false;
        for (std::size_t i = before; i < all.size(); ++i) {
            if (all[i].rfind("  Error : ", 0) == 0)
                errors.push_back(all[i]);
            total = total || all[i].rfind("  Total volume", 0) == 0;
        }
        EXPECT_EQ(errors, c.errors);
        EXPECT_EQ(total, c.total);
        if (!c.total) {
            EXPECT_EQ(sums.total.ground[0], 0.0);
        }
    }
}

TEST_F(TrenchVolumes, AStationMeasuredAsGroundOnlyAfterAHardUnderRock) {
    ASSERT_NO_FATAL_FAILURE(MakeTrenchRoad({{0, 100, 98, 99}, {10, 100, 98, 99}}));
    roadModules().pipe.hardInUse = roadModules().pipe.rockInUse = 1;
    const TrenchAccumulators sums = Measure({Node("MH1", 0, 98), Node("MH2", 10, 98)});
    EXPECT_NEAR(sums.total.ground[0], 18, 1e-9);
    EXPECT_NEAR(sums.total.ground[1], 6, 1e-9);
    EXPECT_EQ(sums.total.hard[0] + sums.total.rock[0] + sums.total.hard[1] + sums.total.rock[1], 0.0);
}

// Seeded roads and pipelines: chainages at uneven spacing with the ground
// rising and falling, a hard layer on every other road, manholes inside the
// road, before its first chainage and past its last, pipes falling and
// rising, drops at manholes. Depth
// below ground is linear between the measured stations, so the total volume
// is the trench width times its integral over the road's part of each pipe,
// and each band's length the measure of where the trench reaches its top,
// whatever it is dug through: both worked here on a fine walk of their own.
TEST_F(TrenchVolumes, OnRoughRoadsTheTotalsAreTheTrenchsIntegralAndTheBandsReach) {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> spacing(3, 25), rise(-1, 1), depth(0.3, 3), unit(0, 1);
    const PipeValues& v = roadModules().pipe;
    for (int run = 0; run < 12; ++run) {
        SCOPED_TRACE("road " + std::to_string(run));
        std::vector<tTrenchChainage> road;
        double chainage = 100, ground = 100;
        for (int i = 0; i < 8; ++i) {
            // Every other road has a hard layer, missing at some chainages.
            std::optional<double> hard;
            if (run % 2 == 1 && unit(random) < 0.7)
                hard = std::round((ground - 3 * unit(random)) * 1000) / 1000;
            road.push_back({std::round(chainage * 1000) / 1000, std::round(ground * 1000) / 1000, hard});
            chainage += spacing(random);
            ground += rise(random);
        }
        ASSERT_NO_FATAL_FAILURE(MakeTrenchRoad(road));
        auto groundAt = [&](double x) {
            for (std::size_t i = 0; i + 1 < road.size(); ++i)
                if (x <= road[i + 1].chainage)
                    return *road[i].ground + (x - road[i].chainage) / (road[i + 1].chainage - road[i].chainage) *
                                                 (*road[i + 1].ground - *road[i].ground);
            return *road.back().ground;
        };
        // Manholes from before the road to past it; each invert some way
        // under the road's lowest ground, so that no pipe comes out of it
        // and none goes deeper than the bands; a drop now and then.
        const double first = road.front().chainage, last = road.back().chainage;
        double lowest = *road.front().ground;
        for (const tTrenchChainage& c : road)
            lowest = std::min(lowest, *c.ground);
        std::vector<PIPE_NODE> nodes;
        double at = first - 10 * unit(random);
        for (int k = 1; at < last + 10; ++k) {
            const double in = lowest - depth(random);
            const double out = unit(random) < 0.3 ? in - 0.2 : in;
            nodes.push_back(Node(("MH" + std::to_string(k)).c_str(), std::round(at * 1000) / 1000, in, out));
            at += 5 + 30 * unit(random);
        }
        roadModules().pipe.hardInUse = run % 2;
        roadModules().pipe.startManhole = nodes.front().name;
        roadModules().pipe.stopManhole = nodes.back().name;
        const TrenchAccumulators sums = Measure(nodes);

        double volume = 0;
        std::array<double, kDepthCategories> reach{};
        for (std::size_t k = 0; k + 1 < nodes.size(); ++k) {
            const PIPE_NODE& a = nodes[k];
            const PIPE_NODE& b = nodes[k + 1];
            const double from = std::max(a.chainage, first), to = std::min(b.chainage, last);
            const int steps = 20000;
            for (int s = 0; s < steps && to > from; ++s) {
                const double x = from + (to - from) * (s + 0.5) / steps;
                const double trench = groundAt(x) - (PipeLeavingLevel(a) + (x - a.chainage) / (b.chainage - a.chainage) *
                                                                               (b.invertIn - PipeLeavingLevel(a)));
                volume += v.trenchWidth * trench * (to - from) / steps;
                double top = 0;
                for (int i = 0; i < kDepthCategories; ++i) {
                    if (trench > top)
                        reach[i] += (to - from) / steps;
                    top += v.depthCategories[i];
                }
            }
        }
        double measured = 0;
        for (int i = 0; i < kDepthCategories; ++i) {
            measured += sums.total.ground[i] + sums.total.hard[i];
            EXPECT_NEAR(sums.totalLength[i], reach[i], 0.01) << "band " << i + 1;
        }
        EXPECT_NEAR(measured, volume, 1e-3 * volume) << ::testing::PrintToString(Lines());
    }
}
