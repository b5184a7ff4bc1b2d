// Parallel Pipes, Auto Lengths and invert levels over a road of 1,001 and
// 10,001 chainages 10 m apart (the ground rolling along it), through their
// commands with their dialogs answered, into the real Pipe Alignment sheet.
// Beside the generators, in the same process, a plain walk of the road
// grabbing each chainage record and its ground section; beside the invert
// levels a plain store of the same one-point pipe sections. The counters
// are the medians of alternating rounds, their ratio and the time a node.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

#include "../ratio_rounds.h"
#include "core/defaults.h"
#include "database/road/road_opening.h"
#include "database/road/section_file.h"
#include "pipes/pipe_control.h"
#include "pipes/pipe_invert_levels.h"
#include "road_of_sections_bench.h"
#include "roads/road_pipes.h"
#include "spread/spread_frame.h"

namespace {

// With 1,001 chainages the 1,000 gaps make a road of 10 km; with 10,001 they make one of 100 km.
constexpr double kPipeSpacing = 10.0;
constexpr int kPipeRounds = 3;

// Call order matters: `Start`, then `Road`, then the measuring, then `Done`, which ends with
// `Stop`. The pipe control is reached through the global `pipeControl()`, so it has to stay open
// until the counters are taken.
struct tPipeBench : tRoadOfSectionsBench {
    // The three points lie at offsets -8, 0 and 8, so index 1 is the centre, which the Auto
    // Lengths run reads for its start level. At chainage 0 both sines are zero: 100 at the centre,
    // 99.8 at the sides.
    static XSECTION Ground(double c) {
        XSECTION s{};
        s.capacity = kSectionCapacity;
        s.chainage = c;
        const double level = 100 + 3 * std::sin(c / 170) + std::sin(c / 23);
        s.points[s.count++] = {-8, level - 0.2, 0, 0};
        s.points[s.count++] = {0, level, 0, 0};
        s.points[s.count++] = {8, level - 0.2, 0, 0};
        return s;
    }
    void Road(int chainages) {
        // Set before the pipe control is opened below; the longer run has 10,001 chainages to find
        // room for.
        coreSetDefaultInt("Vazuv", "MaxPipe", 16384);
        MakeRoad(chainages, kPipeSpacing, "[Global]\nVersion=6\n", [](double c) {
            XSECTION ground = Ground(c);
            dbfStoreSect(c, 1, &ground);
        });
        initSpreadAPI(m_frame.get());
        // The command body is empty: it is run for the pipe control it leaves open, and the check
        // below ends the run if there is none.
        RunPipeCommand(false, true, [](CPipeControl&, bool) {});
        if (pipeControl() == nullptr)
            std::abort();
    }
    void Done() {
        uiClearAnswers();
        // Answers the question whether to save, so closing keeps no pipes. The clearing before it
        // drops leftovers that would be taken first, and the one after it drops this answer if
        // nothing asked.
        uiQueueAnswer(IDNO);
        ClosePipeControl();
        uiClearAnswers();
        initSpreadAPI(nullptr);
        Stop();
    }
    // The sheet emptied without the question whether to save it.
    static void EmptySheet() {
        pipeControl()->Sheet()->Modified(0);
        pipeControl()->SetupSheet();
    }
};

// The walk every generator makes, without the generator.
void GrabGround() {
    if (dbfRoadOpen() != 1)
        std::abort();
    XSECTION section{};
    double at = kFirstChainage;
    for (unsigned r = dbfFindChainage(at, 0); r != 0 && at < kNoChainage; r = dbfNextChainage(at, 0)) {
        CHGBASE record{};
        dbfGrabChg(r, &record);
        // One section serves the whole walk, so its capacity and count are set again before each
        // grab.
        section.capacity = kSectionCapacity;
        section.count = 0;
        dbfGrabSect(at, 1, &section);
        // Keeps the compiler from dropping the grabbed value as unused.
        benchmark::DoNotOptimize(section.points[0].elevation);
    }
    dbfRoadClose();
}

// `prepare` runs before each round of `ours` and outside its timing; the reference gets no
// preparation. The node count is read from the open sheet at the end, so call this before `Done`.
void Measure(benchmark::State& state, const std::function<void()>& prepare, const std::function<void()>& ours,
             const std::function<void()>& theirs, int chainages) {
    std::vector<double> a, b;
    for (auto _ : state)
        AlternateRounds(
            kPipeRounds,
            [&] {
                prepare();
                a.push_back(Seconds(ours));
            },
            [&] { b.push_back(Seconds(theirs)); });
    // Both medians are in seconds, `ms` too, until scaled: 0.05 gives 50 for `command_ms`, and
    // over 1,001 chainages about 49.95 for `us_per_node`.
    const double ms = Median(a), reference = Median(b);
    state.counters["command_ms"] = ms * 1e3;
    state.counters["reference_ms"] = reference * 1e3;
    state.counters["ratio"] = ms / reference;
    state.counters["us_per_node"] = ms * 1e6 / chainages;
    state.counters["nodes"] = static_cast<double>(pipeControl()->Nodes().size());
}

void BM_ParallelPipesBesideAGroundGrab(benchmark::State& state) {
    const int chainages = static_cast<int>(state.range(0));
    tPipeBench bench;
    bench.Start("PipeParallelBench");
    bench.Road(chainages);
    Measure(
        state, &tPipeBench::EmptySheet,
        [] {
            // Each round queues its own dialog answer, after clearing whatever the round before
            // left.
            uiClearAnswers();
            uiQueueAnswer(IDOK, "type 1034 1.2; type 1243 0");
            roadPipeParallelPipes();
        },
        &GrabGround, chainages);
    bench.Done();
}
BENCHMARK(BM_ParallelPipesBesideAGroundGrab)->Arg(1001)->Arg(10001)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_AutoLengthsBesideAGroundGrab(benchmark::State& state) {
    const int chainages = static_cast<int>(state.range(0));
    tPipeBench bench;
    bench.Start("PipeLengthsBench");
    bench.Road(chainages);
    // The centre at chainage 0 is 100, so the start is 98.8 and is typed as 98.800.
    const double start = tPipeBench::Ground(0).points[1].elevation - 1.2;
    char script[160];
    std::snprintf(script, sizeof script, "check 1237; type 1019 0; type 1014 %.3f; type 1034 1.2; type 1239 10",
                  start);
    Measure(
        state, &tPipeBench::EmptySheet,
        [&] {
            uiClearAnswers();
            uiQueueAnswer(IDOK, script);
            roadPipeAutoLengths();
        },
        &GrabGround, chainages);
    bench.Done();
}
BENCHMARK(BM_AutoLengthsBesideAGroundGrab)->Arg(1001)->Arg(10001)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_InvertLevelsBesidePlainStores(benchmark::State& state) {
    const int chainages = static_cast<int>(state.range(0));
    tPipeBench bench;
    bench.Start("PipeInvertBench");
    bench.Road(chainages);
    // The pipes are laid once, untimed. The rounds below clear only the report, so the nodes stay
    // in the sheet throughout.
    uiQueueAnswer(IDOK, "type 1034 1.2; type 1243 0");
    roadPipeParallelPipes();
    std::vector<double> levels;
    // Copied beforehand, so the timed reference never touches the sheet.
    for (const PipeSheetNode& n : pipeControl()->Nodes())
        levels.push_back(n.node.invertIn);
    auto store = [&] {
        if (dbfRoadOpen() != 1)
            std::abort();
        XSECTION pipe{};
        double at = kFirstChainage;
        std::size_t i = 0;
        // Levels are matched to chainages by position, the first node's to the first chainage
        // found; the bound on `i` ends the walk when they run out.
        for (unsigned r = dbfFindChainage(at, 1); r != 0 && at < kNoChainage && i < levels.size();
             r = dbfNextChainage(at, 1)) {
            pipe.capacity = kSectionCapacity;
            pipe.count = 1;
            pipe.chainage = at;
            pipe.points[0] = {0, levels[i++], 0, 0};
            dbfStoreSect(at, kPipeLayer, &pipe);
        }
        dbfRoadClose();
    };
    Measure(
        state, [&] { bench.report->Clear(); },
        [] {
            uiClearAnswers();
            roadPipeInvertLevels();
        },
        store, chainages);
    bench.Done();
}
BENCHMARK(BM_InvertLevelsBesidePlainStores)->Arg(1001)->Arg(10001)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
