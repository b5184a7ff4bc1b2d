// A Crossfalls row dragged in the edge view: 200 cursor moves through the
// editor's hook on the real road window, a road of rows 10 m apart (each the track in plan, the
// drag preview taken from where it was and drawn at the cursor) with the
// sheets of 160 and 16,384 rows, beside QPainter drawing in a bitmap of the
// window's size the preview segments a recording of the same drag holds.
// The rounds alternate in the same process. Counters: microseconds an
// event, ours and the reference's, their ratio (target 1.5) and the lines
// an event draws; a drag that costs the same an event at both sizes does
// no work for the rows it does not touch.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../database/road_window_recording.h"
#include "../ratio_rounds.h"
#include "core/defaults.h"
#include "database/roadwindow/road_event.h"
#include "database/roadwindow/road_window.h"
#include "database/roadwindow/road_window_calls.h"
#include "database/roadwindow/road_wnd.h"
#include "edge_editor_bench.h"
#include "edges/edge_editor_hook.h"
#include "platform/ui/win_app.h"
#include "spread/spread_frame.h"

namespace {

constexpr int kDragRounds = 7;
constexpr int kDragEvents = 200;
// Rows 10 m apart on both sheets: the preview's lines are alike at both sizes.
constexpr double kDragRowStep = 10.0;

struct tEdgeDragBench : tEdgeEditorBench {
    // A straight road; the crossfalls turning to one way and back, the
    // widths widening, row after row.
    void Design(int rows) {
        std::string text = "[Carriageways]\nDual=0\n[DesignCriteria]\nTRH_Method=0\nStraightSuper=-2.0,-2.0\n"
                           "[TemplateIndex]\n1,0,Urban\n[HorizontalElements]\n";
        char line[160];
        const double step = kDragRowStep;
        const double length = step * (rows - 1);
        std::snprintf(line, sizeof line, "s,0,0,0,0,0,1\ns,%.3lf,0,0,%.3lf,0,2\n", length, length);
        text += line;
        text += "[SuperElevation_Grade]\n";
        for (int i = 0; i < rows; ++i) {
            const double fall = i % 2 ? 4.0 : -2.0;
            std::snprintf(line, sizeof line, "%.3lf,%.3lf,%.3lf,0.000,0\n", step * i, i % 2 ? -fall : fall, fall);
            text += line;
        }
        text += "[SuperElevation_Width]\n";
        for (int i = 0; i < rows; ++i) {
            std::snprintf(line, sizeof line, "%.3lf,%.3lf,%.3lf\n", step * i, 3.5 + (i % 3) * 0.2, 3.7);
            text += line;
        }
        text += "[SuperElevation_Template]\n0.000,Urban,,,,,,,,,\n";
        WriteDesign(1, text);
    }
};

[[noreturn]] void Fail(const char* why) {
    std::fprintf(stderr, "edge drag: %s\n", why);
    std::abort();
}

void Send(int kind, double x, double y) {
    EVENT e{};
    e.kind = kind;
    e.x = x;
    e.y = y;
    EdgeEditorHook(&e);
}

void BM_EdgeDragBesideQPainter(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    tEdgeDragBench bench;
    bench.SetUp();
    bench.Design(rows);
    // The row in the middle of the road picked for a move, 500 m about it
    // in view.
    const double step = kDragRowStep;
    const double picked = step * (rows / 2);
    _bsRECT view{};
    view.left = picked - 250.0, view.right = picked + 250.0, view.top = -10.0, view.bottom = 25.0;
    CRoadWnd& road = bench.Opened(view);
    EVENT key{};
    key.kind = kRoadKey;
    key.key = 3;
    EdgeEditorHook(&key);
    Send(kRoadCursorMoved, picked, -3.0);
    Send(kRoadLeftDown, picked, -3.0);
    if (!edgeEditor().secondPick)
        Fail("no row was picked");
    auto drag = [&] {
        for (int i = 0; i < kDragEvents; ++i)
            Send(kRoadCursorMoved, picked - step / 2 + step * i / kDragEvents, -3.0);
    };
    const tRecordedDrawing drawn = RecordedOnRoadWindow(road, drag);
    // Each move takes the two lines to each neighbour off and draws them again.
    if (drawn.lines.size() < static_cast<std::size_t>(kDragEvents) * 8)
        Fail("the drag drew too few lines");
    const auto image = ReferenceImageOf(road);
    std::vector<double> ours, theirs;
    for (auto _ : state)
        AlternateRounds(
            kDragRounds, [&] { ours.push_back(Seconds(drag)); },
            [&] { theirs.push_back(Seconds([&] { image->Draw(drawn.lines); })); });
    const double a = Median(ours) / kDragEvents, b = Median(theirs) / kDragEvents;
    state.counters["us_per_event"] = a * 1e6;
    state.counters["qpainter_us_per_event"] = b * 1e6;
    state.counters["ratio"] = a / b;
    state.counters["lines_per_event"] = static_cast<double>(drawn.lines.size()) / kDragEvents;
    Send(kRoadRightDown, picked, -3.0);
    bench.TearDown();
}

}  // namespace

BENCHMARK(BM_EdgeDragBesideQPainter)->Arg(160)->Arg(16384)->Iterations(1)->Unit(benchmark::kMillisecond);
