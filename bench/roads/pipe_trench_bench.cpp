// Trench volumes along a road's whole pipeline, a node at every chainage
// 10 m apart (a manhole every 100 m) over 20-point ground, hard and rock
// sections, hard and rock in use: 1,001 and 10,001 nodes, beside a plain
// walk grabbing the same three sections at each chainage and reading their
// centre levels, with the same report lines. Rounds alternate in one
// process; the counters are the medians, their ratio and the time a node.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "database/strings/section_points.h"
#include "pipes/pipe_trench_bands.h"
#include "pipes/pipe_trench_volumes.h"
#include "road_of_sections_bench.h"

namespace {

constexpr int kTrenchPoints = 20;
constexpr int kTrenchRounds = 3;
constexpr double kTrenchSpacing = 10.0;

double TrenchGround(double c) {
    return 100 + 3 * std::sin(c / 400);
}

// A layer's section, a rolling crown the given depth under the ground.
XSECTION TrenchLayer(double c, double depth) {
    XSECTION s{};
    s.capacity = kSectionCapacity;
    s.chainage = c;
    for (int k = 0; k < kTrenchPoints; ++k) {
        const double offset = -15.0 + 30.0 * k / (kTrenchPoints - 1);
        s.points[s.count++] = {offset, TrenchGround(c) - depth - std::fabs(offset) * 0.02, 0, 0};
    }
    return s;
}

void StoreTrenchLayers(double c) {
    for (auto [layer, depth] : {std::pair{short{1}, 0.0}, {short{2}, 1.0}, {short{3}, 1.8}}) {
        XSECTION s = TrenchLayer(c, depth);
        dbfStoreSect(c, layer, &s);
    }
}

std::vector<PIPE_NODE> TrenchNodes(int count) {
    std::vector<PIPE_NODE> nodes;
    for (int i = 0; i < count; ++i) {
        const double c = kTrenchSpacing * i;
        const bool manhole = i % 10 == 0 || i == count - 1;
        const double invert = TrenchGround(c) - 2.2 - 0.5 * std::sin(c / 90);
        nodes.push_back({manhole ? "MH" + std::to_string(i / 10 + 1) : "", c, invert, manhole ? invert : 0,
                         manhole ? 1 : 0});
    }
    return nodes;
}

std::vector<std::string> TrenchReportLines(const COutputWnd& report) {
    std::vector<std::string> lines;
    for (int i = 0; i < report.GetLineCount(); ++i)
        lines.push_back(report.GetLine(i));
    return lines;
}

void BM_TrenchVolumesBesideGrab(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    tRoadOfSectionsBench bench;
    bench.Start("TrenchBench");
    bench.MakeRoad(count, kTrenchSpacing, "", StoreTrenchLayers);
    PipeValues& settings = roadModules().pipe;
    settings.hardInUse = settings.rockInUse = 1;
    settings.stopManhole = "none";  // to the last node
    const std::vector<PIPE_NODE> nodes = TrenchNodes(count);
    TrenchAccumulators sums;
    auto measure = [&] {
        bench.report->Clear();
        dbfRoadOpen();
        sums = {};
        MeasureTrench(nodes, settings, false, sums);
        dbfRoadClose();
    };
    measure();
    const std::vector<std::string> lines = TrenchReportLines(*bench.report);
    // Every leg reported, and the whole length in the first band.
    double length = sums.totalLength[0];
    if (std::fabs(length - kTrenchSpacing * (count - 1)) > 1e-6 || lines.size() < static_cast<std::size_t>(count / 10))
        std::abort();
    auto section = std::make_unique<XSECTION>();
    double levels = 0;
    auto grab = [&] {
        bench.report->Clear();
        dbfRoadOpen();
        double c = 0;
        for (unsigned at = dbfFindChainage(c, 1); at != 0 && c != kNoChainage; at = dbfNextChainage(c, 1)) {
            for (short layer = 1; layer <= 3; ++layer) {
                section->capacity = kSectionCapacity;
                dbfGrabSect(c, layer, section.get());
                double level = 0;
                dbfSectElevation(0, section.get(), level);
                levels += level;
            }
            if (c >= kTrenchSpacing * (count - 1))
                break;
        }
        dbfRoadClose();
        for (const std::string& line : lines)
            bench.report->Add(line.c_str());
    };
    std::vector<double> ours, theirs;
    for (auto _ : state)
        AlternateRounds(
            kTrenchRounds, [&] { ours.push_back(Seconds(measure)); }, [&] { theirs.push_back(Seconds(grab)); });
    benchmark::DoNotOptimize(levels);
    const double a = Median(ours), b = Median(theirs);
    state.counters["trench_ms"] = a * 1e3;
    state.counters["reference_ms"] = b * 1e3;
    state.counters["ratio"] = a / b;
    state.counters["us_per_node"] = a * 1e6 / count;
    bench.Stop();
}
BENCHMARK(BM_TrenchVolumesBesideGrab)->Arg(1001)->Arg(10001)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
