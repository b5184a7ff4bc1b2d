// The selection of a large drawing moved and the move undone: a grid of
// 1,000,000 lines, 200 to an object, of which a window holds a tenth (100,000
// lines in 500 objects, so that the move stays within one undo step). Each
// round selects by the window, runs MOVE with typed-ahead points and UNDO,
// and, in turn with them, a reference: one walk that reads every element of
// the drawing. The counters are the medians of the rounds (ms) and each
// one's ratio to the reference.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "cad/base/macro_state.h"
#include "cad/edit/selection.h"
#include "cad/edit/selection_picks.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/element_records.h"
#include "cad/store/record_stream.h"
#include "million_lines.h"

namespace {

constexpr int kTransformRounds = 5;
constexpr int kObjectLines = 200;
constexpr double kSpacing = 1000.0;  // drawing units between the grid's lines, as it is built

// The reference: every element of the drawing read once.
double ReadEveryElement(tCadEngine& engine) {
    double sum = 0;
    tPatternWalk walk;
    walk.data = &sum;
    engine.ForEachPattern(
        [](tPatternWalk* w) {
            cadForEachElement(w->object, [&](std::uint8_t* e) {
                *static_cast<double*>(w->data) += cadGet<double>(e, LineLayout::kX1);
                return true;
            });
        },
        &walk);
    return sum;
}

// "[x,y]" in world units of a point in drawing units.
std::string Point(tCadEngine& engine, double x, double y) {
    engine.DrawingToWorld(x, y);
    return "[" + std::to_string(x) + "," + std::to_string(y) + "]";
}

void BM_SelectMoveUndoTenthOfMillionLines(benchmark::State& state) {
    bench::DrawingFolder folder("transform_bench");
    auto engine = std::make_unique<tCadEngine>();
    bench::BuildMillionLines(*engine, kObjectLines);  // a thousand rows, each five objects
    engine->GetVirtualDrawing().addpat("_");
    // Rows 0 to 99 lie wholly inside the window.
    const std::vector<tPolygonPoint> window{{-100, -100}, {999 * kSpacing + 600, 99 * kSpacing + 600}};
    const std::string move = Point(*engine, 0, 0) + " " + Point(*engine, 3 * kSpacing, 7 * kSpacing);
    std::vector<double> select, moved, undone, reference;
    int selected = 0;
    for (auto _ : state) {
        AlternateRounds(
            kTransformRounds,
            [&] {
                select.push_back(1e3 * Seconds([&] { selected = cadSelectInPolygon(*engine, window); }));
                moved.push_back(1e3 *
                                Seconds([&] { engine->Commands().InvokeVerb("MOVE", move.c_str(), false); }));
                undone.push_back(1e3 * Seconds([&] { engine->Commands().InvokeVerb("UNDO", "", false); }));
            },
            [&] {
                reference.push_back(1e3 *
                                    Seconds([&] { benchmark::DoNotOptimize(ReadEveryElement(*engine)); }));
            });
    }
    const double base = Median(reference);
    state.counters["selected"] = selected;
    state.counters["select_ms"] = Median(select);
    state.counters["move_ms"] = Median(moved);
    state.counters["undo_ms"] = Median(undone);
    state.counters["reference_ms"] = base;
    state.counters["select_ratio"] = Median(select) / base;
    state.counters["move_ratio"] = Median(moved) / base;
    state.counters["undo_ratio"] = Median(undone) / base;
}
BENCHMARK(BM_SelectMoveUndoTenthOfMillionLines)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
