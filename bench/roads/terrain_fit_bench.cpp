// The vertical alignment fitted to a road's ground: roads of 5 and 50 km at
// 10 m (501 and 5,001 ground sections of 21 points, the ground rolling over
// VPIs every 400 m with 200 m curves) fitted at an offset, beside a plain
// read of the same ground sections (each found in order, grabbed and its
// level at the offset taken) in the same run; the design file the fit
// changed is saved between rounds, untimed. The rounds alternate in the
// same process. Counters: microseconds a section, ours and the reference's,
// and their ratio.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <vector>

#include "core/ini_list.h"
#include "database/points/database_utilities.h"
#include "database/road/section_at_chainage.h"
#include "database/road/section_file.h"
#include "road_bench_site.h"
#include "roads/road_vertical.h"

namespace {

constexpr int kFitRounds = 5;
constexpr short kFitGround = 3;
constexpr double kFitOffset = 3.0;

// Grades of +3 % and -2 % by turns, meeting every 400 m in parabolas of
// 200 m, and a cross fall of 1 %.
double RollingGround(double chainage, double offset) {
    const double span = 400.0, half = 100.0;
    const int turn = static_cast<int>(std::floor((chainage + span / 2) / span));
    const double vpi = turn * span;
    const double back = turn % 2 ? -0.02 : 0.03;
    const double ahead = turn % 2 ? 0.03 : -0.02;
    // The level at each VPI: a pair of spans rises 4 m, its first falls 8.
    const double level = 100.0 + (turn / 2) * span * 0.01 - (turn % 2 ? span * 0.02 : 0.0);
    const double x = chainage - vpi;
    double z;
    if (x <= -half)
        z = level + x * back;
    else if (x >= half)
        z = level + x * ahead;
    else
        z = level - half * back + back * (x + half) + (ahead - back) * (x + half) * (x + half) / (4 * half);
    return z + 0.01 * offset;
}

void StoreRoad(int sections) {
    dbfRoadInit(1, 1);
    if (!dbfRoadOpen())
        std::abort();
    auto section = std::make_unique<XSECTION>();
    for (int i = 0; i < sections; ++i) {
        const double chainage = i * 10.0;
        CHGBASE record{};
        dbfInsertChainage(chainage, &record);
        section->capacity = kSectionCapacity;
        section->count = 0;
        section->chainage = chainage;
        for (int offset = -20; offset <= 20; offset += 2)
            dbfAddOffsetElevation(offset, RollingGround(chainage, offset), 0, 0, section.get());
        if (!dbfStoreSect(chainage, kFitGround, section.get()))
            std::abort();
    }
    dbfRoadClose();
}

// The reference: every section found in order and its ground level at the
// offset taken.
int PlainGroundRead() {
    if (!dbfRoadOpen())
        std::abort();
    int read = 0;
    double sum = 0.0;
    double chainage = -kNoChainage;
    for (unsigned at = dbfFindChainage(chainage, 0); at != 0 && chainage != kNoChainage;
         at = dbfNextChainage(chainage, 0)) {
        sum += dbfInterpSecElevation(chainage, kFitOffset, kFitGround);
        ++read;
    }
    dbfRoadClose();
    benchmark::DoNotOptimize(sum);
    return read;
}

void BM_TerrainFitBesidePlainGroundRead(benchmark::State& state) {
    const int sections = static_cast<int>(state.range(0));
    tRoadBenchSite site;
    site.SetUp();
    std::ofstream(site.DesignPath(), std::ios::binary) << "[Global]\nVersion=6\n";
    dbfResetDesFile();
    StoreRoad(sections);
    for (auto _ : state) {
        std::vector<double> oursTimes, plainTimes;
        AlternateRounds(
            kFitRounds,
            [&] {
                oursTimes.push_back(Seconds([&] {
                    if (!FitVertAlignment(kFitGround, kFitOffset, 0.01, "LeftVertAlignment", 5, 0.5))
                        std::abort();
                }));
                // Saved by its owner, as the road-from-terrain steps do; left
                // changed, the next opening would save it inside the fit.
                if (!dbfGetDesFile()->Save())
                    std::abort();
            },
            [&] {
                plainTimes.push_back(Seconds([&] {
                    if (PlainGroundRead() != sections)
                        std::abort();
                }));
            });
        RatioCounters(state, oursTimes, "ours_us_per_section", plainTimes, "plain_us_per_section", sections);
    }
    site.TearDown();
}

}  // namespace

BENCHMARK(BM_TerrainFitBesidePlainGroundRead)
    ->Arg(501)
    ->Arg(5001)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
