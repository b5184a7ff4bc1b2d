// The edge editor's view repainted in the road window (its paint message,
// the editor's hook drawing the alignment band, the crossfall graph and the
// width graph on the paint event) on a 20 km road of 2,000 curves with 1 km
// in view, its Crossfalls and Widths sheets of 1,638 and 16,384 rows each,
// beside QPainter drawing in a bitmap of the window's size the lines and
// texts a recording of the same repaint holds. The rounds alternate in the
// same process. The counters are the medians of the rounds, their ratio
// (target 1.5), the lines drawn and the repaint's time a line: the sheet
// grows 10x while the view stays the same, so a time a line that stays flat
// is a repaint that does no work for the rows out of view.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../database/road_window_recording.h"
#include "../ratio_rounds.h"
#include "core/defaults.h"
#include "database/roadwindow/road_window.h"
#include "database/roadwindow/road_window_calls.h"
#include "database/roadwindow/road_wnd.h"
#include "edge_editor_bench.h"
#include "platform/ui/win_app.h"
#include "spread/spread_frame.h"

namespace {

constexpr int kEdgeViewRounds = 5;
constexpr int kEdgeViewCurves = 2000;
constexpr double kEdgeViewLength = 20000.0;

struct tEdgeViewBench : tEdgeEditorBench {
    // The road: a straight and a curve, alternating hands, every 10 m; the
    // crossfalls turning through each curve and the widths widening on it.
    void Design(int rows) {
        std::string text =
            "[Carriageways]\nDual=0\n[DesignCriteria]\nTRH_Method=1\nStraightSuper=-2.0,-2.0\n"
            "[TemplateIndex]\n1,0,Urban\n[HorizontalElements]\n";
        char line[200];
        const double unit = kEdgeViewLength / kEdgeViewCurves;
        for (int i = 0; i < kEdgeViewCurves; ++i) {
            const double at = unit * i;
            std::snprintf(line, sizeof line, "s,%.3lf,0,0,%.3lf,0,%d\nc,%.3lf,%d,0,%.3lf,0,%d\n", at, at,
                          2 * i + 1, at + unit / 2, i % 2 ? -500 : 500, at + unit / 2, 2 * i + 2);
            text += line;
        }
        std::snprintf(line, sizeof line, "s,%.3lf,0,0,%.3lf,0,%d\n", kEdgeViewLength, kEdgeViewLength,
                      2 * kEdgeViewCurves + 1);
        text += line;
        const double step = kEdgeViewLength / (rows - 1);
        text += "[SuperElevation_Grade]\n";
        for (int i = 0; i < rows; ++i) {
            const double fall = i % 4 == 0 ? -2.0 : 4.0 * (i % 2 ? 1 : -1);
            std::snprintf(line, sizeof line, "%.3lf,%.3lf,%.3lf,0.000,%d\n", step * i,
                          i % 4 == 0 ? -2.0 : fall, i % 4 == 0 ? -2.0 : -fall, i / 8 + 1);
            text += line;
        }
        text += "[SuperElevation_Width]\n";
        for (int i = 0; i < rows; ++i) {
            std::snprintf(line, sizeof line, "%.3lf,%.3lf,%.3lf\n", step * i, 3.5 + (i % 3) * 0.2,
                          3.7 - (i % 2) * 0.3);
            text += line;
        }
        text += "[SuperElevation_Template]\n0.000,Urban,,,,,,,,,\n";
        WriteDesign(1, text);
    }
};

void BM_EdgeViewRepaintBesideQPainter(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    tEdgeViewBench bench;
    bench.SetUp();
    bench.Design(rows);
    // 1 km in the middle of the road, the crossfalls and the widths about
    // the edge spacing in view.
    _bsRECT view{};
    view.left = 9500.0, view.right = 10500.0, view.top = -10.0, view.bottom = 25.0;
    CRoadWnd& road = bench.Opened(view);
    auto repaint = [&road] {
        road.Invalidate(TRUE);
        road.UpdateWindow();
    };
    const tRecordedDrawing drawn = RecordedOnRoadWindow(road, repaint);
    // Both graphs' rows in view and the band's curves: far more than the frame.
    if (drawn.lines.size() < static_cast<std::size_t>(rows / 20))
        std::abort();
    const auto image = ReferenceImageOf(road);
    std::vector<double> ours, theirs;
    for (auto _ : state)
        AlternateRounds(
            kEdgeViewRounds, [&] { ours.push_back(Seconds(repaint)); },
            [&] { theirs.push_back(Seconds([&] { image->Draw(drawn.lines, drawn.arcs, drawn.texts); })); });
    const double a = Median(ours), b = Median(theirs);
    state.counters["repaint_ms"] = a * 1e3;
    state.counters["qpainter_ms"] = b * 1e3;
    state.counters["ratio"] = a / b;
    state.counters["lines"] = static_cast<double>(drawn.lines.size());
    state.counters["texts"] = static_cast<double>(drawn.texts.size());
    state.counters["ns_per_line"] = a * 1e9 / static_cast<double>(drawn.lines.size());
    bench.TearDown();
}

}  // namespace

BENCHMARK(BM_EdgeViewRepaintBesideQPainter)
    ->Arg(1638)
    ->Arg(16384)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
