// Solidifying ten layerworks over a road of 1,000 and 10,000 chainages (the
// run after the template step, without dialog): each chainage's batter
// section (a formation with fill batters, rolling from chainage to
// chainage) and ten stacked pavement layers, the last given the batter's
// outside points; every layer previewed in the road window, listed in the
// report window and stored. Beside it, in the same process, a plain grab
// of the same batter sections and store of the same ten layers, the report
// window taking the same lines and the toolkit's painter drawing the lines
// one preview drew, at every layer. The counters are the medians of
// alternating rounds, their ratio and the time a chainage.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "core/defaults.h"
#include "database/points/database_app.h"
#include "database/road/road_opening.h"
#include "database/road/road_templates.h"
#include "database/road/section_file.h"
#include "database/roadwindow/road_window.h"
#include "platform/gdi/reference_lines.h"
#include "road_of_sections_bench.h"
#include "road_window_run_bench.h"
#include "roads/road_solidify.h"
#include "sections/section_work_routines.h"
#include "templates/template_files.h"

namespace {

constexpr int kSolidifyLayers = 10;
constexpr int kSolidifyRounds = 3;
constexpr double kSolidifySpacing = 5.0;
constexpr short kFirstLayer = 3;

struct tSolidifyBench : tRoadOfSectionsBench {
    // The formation 14 m wide, crowned, at a level rolling along the road,
    // with fill batters down to the ground 3 m below.
    static XSECTION Batter(double c) {
        XSECTION s{};
        s.capacity = kSectionCapacity;
        s.chainage = c;
        const double level = 100 + std::sin(c / 70);
        s.points[s.count++] = {-13, level - 3, 0, 0};
        for (int k = 0; k <= 14; ++k) {
            const double offset = -7.0 + k;
            const signed char code = k == 0 ? -100 : k == 14 ? 100 : 0;
            s.points[s.count++] = {offset, level - std::fabs(offset) * 0.02, 0, code};
        }
        s.points[s.count++] = {13, level - 3, 0, 0};
        return s;
    }
    static XSECTION Ground(double c) {
        XSECTION s{};
        s.capacity = kSectionCapacity;
        s.chainage = c;
        const double level = 97 + std::sin(c / 70);
        s.points[s.count++] = {-40, level, 0, 0};
        s.points[s.count++] = {40, level, 0, 0};
        return s;
    }
    // Ten layers edge to edge, each a little wider than the one above.
    void WriteTemplate(const std::string& path) {
        auto tpl = std::make_unique<TEMPLATE>();
        tpl->type = kTemplateSingle;
        tpl->leftPaveNumber = tpl->rightPaveNumber = -1;
        for (int k = 0; k < kSolidifyLayers; ++k) {
            TEMPLATE_LAYER& layer = tpl->layers[k];
            layer.leftCode = -100;
            layer.rightCode = 100;
            layer.depth = 0.05 + 0.01 * k;
            layer.leftShift = layer.rightShift = 0.1 * k;
            std::snprintf(layer.description, sizeof layer.description, "Layer work %d", k + 1);
        }
        tpl->ranges[kLeftLayerworksRange] = {0, kSolidifyLayers};
        if (roadWriteTemplateFile(path.c_str(), *tpl) != 1)
            std::abort();
    }

    void Road(int chainages) {
        const std::string path = (m_jobs / "Layers.tem").string();
        WriteTemplate(path);
        MakeRoad(chainages, kSolidifySpacing, "[TemplateIndex]\n1," + path + ",Layers\n", [](double c) {
            XSECTION ground = Ground(c);
            dbfStoreSect(c, 1, &ground);
            XSECTION batter = Batter(c);
            dbfStoreSect(c, 2, &batter);
            LAYBASE layer{};
            dbfGrabLayer(c, 2, &layer);
            layer.templateNumber = 1;
            dbfStoreLayer(c, 2, &layer);
        });
        coreSetJobDefaultInt("Vazuv", "ApplyBaseSurf", 1);
        coreSetJobDefaultInt("Vazuv", "ApplyWorkSurf", 2);
        coreSetJobDefaultInt("Freeze", "StartLayer", kFirstLayer);
        coreSetJobDefaultInt("Freeze", "Option", 0);
        dbfSetRoadDefault("Vazuv", "Range", Range(chainages, kSolidifySpacing).c_str());
    }
};

void BM_SolidifyBesideGrabStoreAndPainter(benchmark::State& state) {
    const int chainages = static_cast<int>(state.range(0));
    tSolidifyBench bench;
    bench.Start("SolidifyBench");
    bench.Road(chainages);
    auto solidify = [&] {
        bench.report->Clear();
        uiClearAnswers();
        SolidifyLayerworks(0);
    };
    solidify();

    // What the run made: the stored layers, the report's lines and the lines
    // one preview draws.
    tReportReplay replay(ReportLines(*bench.report), chainages);
    if (dbfRoadOpen() != 1)
        std::abort();
    std::vector<XSECTION> layers(static_cast<std::size_t>(chainages * kSolidifyLayers));
    for (int i = 0; i < chainages; ++i) {
        double at = kSolidifySpacing * i;
        for (int k = 0; k < kSolidifyLayers; ++k) {
            XSECTION& l = layers[static_cast<std::size_t>(i * kSolidifyLayers + k)];
            l.capacity = kSectionCapacity;
            if (dbfFindChainage(at, 1) == 0 || dbfGrabSect(at, static_cast<short>(kFirstLayer + k), &l) == 0 ||
                l.count < 5)
                std::abort();
        }
    }
    const std::size_t middle = static_cast<std::size_t>(chainages / 2);
    XSECTION batter = tSolidifyBench::Batter(kSolidifySpacing * middle);
    XSECTION& last = layers[middle * kSolidifyLayers + kSolidifyLayers - 1];
    PreviewSectionPair(batter, 4, last, 5);
    const RECT client = RoadWindowClient();
    const tRecordedDrawing drawn = RoadWindowDrawing([&] { DrawSectionPair(batter, 4, last, 5); });
    dbfCloseRoadWindow();
    dbfRoadClose();
    tReferenceLines image(client.right, client.bottom);

    auto reference = [&] {
        replay.Start(*bench.report);
        if (dbfRoadOpen() != 1)
            std::abort();
        XSECTION section{};
        for (int i = 0; i < chainages; ++i) {
            const double c = kSolidifySpacing * i;
            section.capacity = kSectionCapacity;
            dbfGrabSect(c, 2, &section);
            for (int k = 0; k < kSolidifyLayers; ++k) {
                dbfStoreSect(c, static_cast<short>(kFirstLayer + k),
                             &layers[static_cast<std::size_t>(i * kSolidifyLayers + k)]);
                image.Draw(drawn.lines);
            }
            replay.Chainage(*bench.report);
        }
        replay.Rest(*bench.report);
        dbfRoadClose();
    };

    std::vector<double> ours, theirs;
    for (auto _ : state)
        AlternateRounds(
            kSolidifyRounds, [&] { ours.push_back(Seconds(solidify)); },
            [&] { theirs.push_back(Seconds(reference)); });
    const double a = Median(ours), b = Median(theirs);
    state.counters["solidify_ms"] = a * 1e3;
    state.counters["reference_ms"] = b * 1e3;
    state.counters["ratio"] = a / b;
    state.counters["us_per_chainage"] = a * 1e6 / chainages;
    state.counters["reference_us_per_chainage"] = b * 1e6 / chainages;
    state.counters["report_lines"] = static_cast<double>(replay.Lines());
    state.counters["last_layer_points"] = last.count;
    bench.Stop();
}
BENCHMARK(BM_SolidifyBesideGrabStoreAndPainter)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
