// The tolerance check over a road of 1,000 and 10,000 chainages, each with a
// 60-point check, base and depth layer: six offsets checked with the depth
// check on, the blocks and the summary listed into the report window;
// beside a plain walk of the same chainages grabbing the same three sections
// and adding the same lines to the report window. grab_only_ms is the walk
// and grabs alone. Rounds alternate in one process; the counters are the
// medians, their ratio and the time a chainage.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "core/defaults.h"
#include "database/points/database_app.h"
#include "database/road/road_opening.h"
#include "database/road/section_file.h"
#include "output/output_wnd.h"
#include "road_of_sections_bench.h"
#include "road_window_run_bench.h"
#include "sections/layer_checks.h"

namespace {

constexpr int kTolerancePoints = 60;
constexpr int kToleranceRounds = 3;
constexpr double kToleranceSpacing = 5.0;

struct tToleranceBench : tRoadOfSectionsBench {
    // A rolling surface, lowered by the layer's depth and raised a little
    // by how the crew built it.
    static XSECTION Layer(double c, double lowered, double built) {
        XSECTION s{};
        s.capacity = kSectionCapacity;
        s.chainage = c;
        for (int k = 0; k < kTolerancePoints; ++k) {
            const double offset = -15.0 + 30.0 * k / (kTolerancePoints - 1);
            const double level = 100 + std::sin(c / 70) - std::fabs(offset) * 0.02 - lowered +
                                 built * std::sin(offset * 3 + c / 13);
            s.points[s.count++] = {offset, level, 0, 0};
        }
        return s;
    }

    void Road(int chainages) {
        MakeRoad(chainages, kToleranceSpacing, "", [](double c) {
            XSECTION check = Layer(c, 0, 0.03), base = Layer(c, 0, 0), depth = Layer(c, 0.2, 0.02);
            dbfStoreSect(c, 1, &check);
            dbfStoreSect(c, 2, &base);
            dbfStoreSect(c, 3, &depth);
        });
    }
};

LayerCheckRun ToleranceRun(int chainages) {
    LayerCheckRun run;
    run.range = {0, kToleranceSpacing * (chainages - 1)};
    run.checkLayer = 1;
    run.compareLayer = 2;
    run.depthLayer = 3;
    run.offsets = {-12, -6.5, -1099, 0.25, 7, 1099};
    run.checkDepth = true;
    return run;
}

void BM_ToleranceCheckBesideGrab(benchmark::State& state) {
    const int chainages = static_cast<int>(state.range(0));
    tToleranceBench bench;
    bench.Start("ToleranceBench");
    bench.Road(chainages);
    if (dbfRoadOpen() != 1)
        std::abort();
    long checked = 0;
    auto check = [&] {
        bench.report->Clear();
        LayerCheckRun run = ToleranceRun(chainages);
        checked = ListToleranceCheck(run).levels.checked;
    };
    check();
    tReportReplay replay(ReportLines(*bench.report), chainages);
    if (checked != 6L * chainages)
        std::abort();

    auto sections = std::make_unique<std::array<XSECTION, 3>>();
    // The walk and the three grabs of each chainage.
    auto grab = [&](auto&& atChainage) {
        double c = 0;
        for (unsigned at = dbfFindChainage(c, 0); at != 0 && c != kNoChainage; at = dbfNextChainage(c, 0)) {
            for (short layer = 1; layer <= 3; ++layer) {
                XSECTION& s = (*sections)[static_cast<std::size_t>(layer - 1)];
                s.capacity = kSectionCapacity;
                dbfGrabSect(c, layer, &s);
            }
            atChainage();
        }
    };
    auto reference = [&] {
        replay.Start(*bench.report);
        grab([&] { replay.Chainage(*bench.report); });
        replay.Rest(*bench.report);
    };

    std::vector<double> ours, theirs, grabOnly;
    for (auto _ : state) {
        AlternateRounds(
            kToleranceRounds, [&] { ours.push_back(Seconds(check)); },
            [&] { theirs.push_back(Seconds(reference)); });
        for (int round = 0; round < kToleranceRounds; ++round)
            grabOnly.push_back(Seconds([&] { grab([] {}); }));
    }
    dbfRoadClose();
    const double a = Median(ours), b = Median(theirs);
    state.counters["check_ms"] = a * 1e3;
    state.counters["reference_ms"] = b * 1e3;
    state.counters["grab_only_ms"] = Median(grabOnly) * 1e3;
    state.counters["ratio"] = a / b;
    state.counters["us_per_chainage"] = a * 1e6 / chainages;
    state.counters["reference_us_per_chainage"] = b * 1e6 / chainages;
    state.counters["report_lines"] = static_cast<double>(replay.Lines());
    bench.Stop();
}
BENCHMARK(BM_ToleranceCheckBesideGrab)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
