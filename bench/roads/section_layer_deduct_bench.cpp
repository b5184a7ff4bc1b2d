// Layer deduction over the whole range of a road of 1,000 and 10,000
// chainages, each with a 200-point surface on layer 1: the command run
// through the wizard's sheet (every chainage's layer built, previewed in the
// road window, listed in the report window and stored to layer 2), beside a
// plain grab of the same surfaces and store of the same layers, the report
// window taking the same lines and the toolkit's painter drawing the lines
// one preview drew, at every chainage. The layerwork box with both batter
// crossings asked for is measured the same way, on a road in fill on both
// sides where its bottom line meets both batters (left_met and right_met
// count the boxes that did). Rounds alternate in one process; the counters
// are the medians, their ratio and the time a chainage.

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
#include "database/roadwindow/road_window.h"
#include "platform/gdi/reference_lines.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/property_sheet.h"
#include "road_of_sections_bench.h"
#include "road_window_run_bench.h"
#include "roads/road_section_wizard.h"
#include "sections/section_wizard.h"
#include "sections/section_work_routines.h"

namespace {

constexpr int kLayerDeductPoints = 200;
constexpr int kLayerDeductRounds = 3;
constexpr double kLayerDeductSpacing = 5.0;

struct tLayerDeductBench : tRoadOfSectionsBench {
    // A road surface with a fill batter on the left and a cut on the right
    // (or a fill on both sides, where a box's bottom line meets both),
    // rolling from chainage to chainage; its location codes at the shoulders.
    static XSECTION Surface(double c, bool fillBothSides) {
        XSECTION s{};
        s.capacity = kSectionCapacity;
        s.chainage = c;
        for (int k = 0; k < kLayerDeductPoints; ++k) {
            const double offset = -24.0 + 48.0 * k / (kLayerDeductPoints - 1);
            double level = 100 + std::sin(c / 70) + 0.3 * std::sin(offset / 4 + c / 40) - std::fabs(offset) * 0.02;
            if (k == 0)
                level -= 3;
            if (k == kLayerDeductPoints - 1)
                level += fillBothSides ? -2 : 2;
            const signed char code = k == 10 ? -100 : k == 189 ? 100 : 0;
            s.points[s.count++] = {offset, level, 0, code};
        }
        return s;
    }

    void Road(int chainages, bool fillBothSides) {
        MakeRoad(chainages, kLayerDeductSpacing, "", [&](double c) {
            XSECTION s = Surface(c, fillBothSides);
            dbfStoreSect(c, 1, &s);
        });
        // Stored without a question, over the whole range, by offsets; most
        // of the surface kept, both snips asked for; the box a little inside
        // the section's ends, its bottom carried out to both batters.
        coreSetJobDefault("Vazuv", "ManipSwitch", "1,0,0,1,0");
        coreSetJobDefault("Vazuv", "LayerDeduct", "0.250,-18.000,18.000,0.000,0.000,1,1");
        coreSetJobDefault("Vazuv", "Process", "-23.000,23.000,-100,100");
        coreSetJobDefault("Vazuv", "BoxDeduct", "0.300,1,1,0");
        dbfSetRoadDefault("Vazuv", "Range", Range(chainages, kLayerDeductSpacing).c_str());
    }
};

// The command over the whole road beside the plain grab, store, listing and
// drawing of what it made.
void DeductionBesideGrabStoreAndPainter(benchmark::State& state, void (*command)(), bool fillBothSides) {
    const int chainages = static_cast<int>(state.range(0));
    tLayerDeductBench bench;
    bench.Start("LayerDeductBench");
    bench.Road(chainages, fillBothSides);
    auto deduct = [&] {
        bench.report->Clear();
        uiClearAnswers();
        uiQueueAnswer(ID_WIZFINISH, "press 12324");
        command();
    };
    deduct();

    // What the command made: the stored layers, the report's lines and the
    // lines one preview draws.
    tReportReplay replay(ReportLines(*bench.report), chainages);
    if (dbfRoadOpen() != 1)
        std::abort();
    std::vector<XSECTION> layers(static_cast<std::size_t>(chainages));
    for (int i = 0; i < chainages; ++i) {
        XSECTION& l = layers[static_cast<std::size_t>(i)];
        l.capacity = kSectionCapacity;
        double at = kLayerDeductSpacing * i;
        if (dbfFindChainage(at, 1) == 0 || dbfGrabSect(at, 2, &l) == 0 || l.count < 100)
            std::abort();
    }
    // How many boxes met the batter beyond each limit.
    int leftMet = 0, rightMet = 0;
    for (const XSECTION& l : layers) {
        leftMet += l.points[0].offset < -23.001 ? 1 : 0;
        rightMet += l.points[l.count - 1].offset > 23.001 ? 1 : 0;
    }
    const std::size_t middle = static_cast<std::size_t>(chainages / 2);
    CopySection(processSection(), tLayerDeductBench::Surface(kLayerDeductSpacing * middle, fillBothSides));
    CopySection(resultSection(), layers[middle]);
    PreviewWorkSections();
    const RECT client = RoadWindowClient();
    const tRecordedDrawing drawn = RoadWindowDrawing([] { DrawWorkSections(); });
    dbfCloseRoadWindow();
    dbfRoadClose();
    tReferenceLines image(client.right, client.bottom);

    auto reference = [&] {
        replay.Start(*bench.report);
        if (dbfRoadOpen() != 1)
            std::abort();
        XSECTION surface{};
        for (int i = 0; i < chainages; ++i) {
            const double c = kLayerDeductSpacing * i;
            surface.capacity = kSectionCapacity;
            dbfGrabSect(c, 1, &surface);
            dbfStoreSect(c, 2, &layers[static_cast<std::size_t>(i)]);
            replay.Chainage(*bench.report);
            image.Draw(drawn.lines);
        }
        replay.Rest(*bench.report);
        dbfRoadClose();
    };

    std::vector<double> ours, theirs;
    for (auto _ : state)
        AlternateRounds(
            kLayerDeductRounds, [&] { ours.push_back(Seconds(deduct)); },
            [&] { theirs.push_back(Seconds(reference)); });
    const double a = Median(ours), b = Median(theirs);
    state.counters["deduction_ms"] = a * 1e3;
    state.counters["reference_ms"] = b * 1e3;
    state.counters["ratio"] = a / b;
    state.counters["us_per_chainage"] = a * 1e6 / chainages;
    state.counters["reference_us_per_chainage"] = b * 1e6 / chainages;
    state.counters["report_lines"] = static_cast<double>(replay.Lines());
    state.counters["preview_lines"] = static_cast<double>(drawn.lines.size());
    state.counters["left_met"] = leftMet;
    state.counters["right_met"] = rightMet;
    bench.Stop();
}

void BM_LayerDeductionBesideGrabStoreAndPainter(benchmark::State& state) {
    DeductionBesideGrabStoreAndPainter(state, &roadSectionLayerDeduct, false);
}
BENCHMARK(BM_LayerDeductionBesideGrabStoreAndPainter)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_BoxDeductionBesideGrabStoreAndPainter(benchmark::State& state) {
    DeductionBesideGrabStoreAndPainter(state, &roadSectionBoxDeduct, true);
}
BENCHMARK(BM_BoxDeductionBesideGrabStoreAndPainter)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
