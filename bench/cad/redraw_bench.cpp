// Redraw of a CAD window at survey sizes: a drawing of 1,000,000 lines in
// 40,000 small objects (a lot outline, a house and its hatching lines each)
// drawn into a 1920x1080 bitmap, first whole (the level-of-detail rule cuts
// each small object to its first element), then zoomed to 1% of its area (the
// object index of each virtual drawing picks the objects that meet the view).
//
// The ratio benchmarks time the redraw against QPainter drawing, on a bitmap
// of the same size, exactly the lines the redraw drew (taken from a recording
// of it): rounds alternate between the two, and "ratio" is the median redraw
// over the median reference. Their argument is the number of lots along a
// side (200: 1,000,000 lines; 632: 9,985,600 lines); the zoomed view is the
// same at every size (1% of the 1,000,000-line drawing), so its figures
// should not grow with the drawing.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "bench_window.h"
#include "cad/render/renderer.h"
#include "cad/store/temp_files.h"
#include "cad/store/vmem_settings.h"
#include "cad/window/cad_window.h"
#include "fixture_slot.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/recording_dc.h"
#include "platform/gdi/reference_lines.h"
#include "recorded_lines.h"

namespace {

constexpr int kCells = 200;  // 200 x 200 objects
constexpr int kRedrawLinesPerObject = 25;
constexpr double kCellSize = 1200.0;  // world units
constexpr int kRedrawRounds = 7;

struct RedrawFixture : BenchWindow {
    int cells;

    explicit RedrawFixture(int cellsAlongSide) : BenchWindow("cad_redraw_bench_"), cells(cellsAlongSide) {
        CCadWindow& w = Open(kRedrawWidth, kRedrawHeight);
        for (int i = 0; i < cells; ++i) {
            for (int j = 0; j < cells; ++j) {
                const double x = i * kCellSize, y = j * kCellSize;
                w.gsStartPat("LOT");
                w.gsSetPrimHeader(3, 0, 0, 0, 1 + (i + j) % 8, 1, 0, 0, 0);
                for (int k = 0; k < kRedrawLinesPerObject; ++k) {
                    const double t = k * 1000.0 / kRedrawLinesPerObject;
                    switch (k % 4) {
                        case 0:
                            w.gsSetLine(x, y + t, x + 1000, y + t);
                            break;
                        case 1:
                            w.gsSetLine(x + t, y, x + t, y + 1000);
                            break;
                        case 2:
                            w.gsSetLine(x + t, y, x + 1000, y + 1000 - t);
                            break;
                        default:
                            w.gsSetLine(x, y + t, x + 1000 - t, y + 1000);
                            break;
                    }
                    w.gsAddPrim();
                }
            }
        }
    }
    // Shows the given share of the width of the 1,000,000-line drawing, centred
    // on this drawing: the same view over any size of drawing.
    void Zoom(double share) {
        const double full = cells * kCellSize, width = kCells * kCellSize * share;
        double x1 = 0, y1 = 0, x2 = full, y2 = full, w1 = 0, y0 = 0, w2 = width;
        window->Engine().WorldToDrawing(x1, y1);
        window->Engine().WorldToDrawing(x2, y2);
        window->Engine().WorldToDrawing(w1, y0);
        window->Engine().WorldToDrawing(w2, y0);
        window->GetVPort()->SetWindowWidth(w2 - w1, (x1 + x2) / 2, (y1 + y2) / 2);
    }
};

// One drawing at a time: the largest takes gigabytes.
RedrawFixture& TheRedrawFixture(int cells = kCells) {
    std::unique_ptr<RedrawFixture>& fixture = bench::FixtureSlot<RedrawFixture>();
    if (!fixture || fixture->cells != cells) {
        fixture.reset();
        fixture = std::make_unique<RedrawFixture>(cells);
    }
    return *fixture;
}

void Redraw(benchmark::State& state, double share) {
    RedrawFixture& f = TheRedrawFixture();
    f.Zoom(share);
    for (auto _ : state)
        benchmark::DoNotOptimize(f.window->DrawOn(f.dc));
    state.counters["checked"] = cadRedrawStats.pchk;
    state.counters["shown"] = cadRedrawStats.pplt;
}

void BM_RedrawMillionLinesWhole(benchmark::State& state) {
    Redraw(state, 1.8);  // the whole square drawing fits the wide window's height
}
BENCHMARK(BM_RedrawMillionLinesWhole)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_RedrawMillionLinesZoomedToOnePercent(benchmark::State& state) {
    // A view of width w shows w x 0.5625w: 1% of the drawing's area at w = 0.1333.
    Redraw(state, 0.1333);
}
BENCHMARK(BM_RedrawMillionLinesZoomedToOnePercent)->Unit(benchmark::kMillisecond)->Iterations(20);

void RedrawAgainstQPainter(benchmark::State& state, double share) {
    RedrawFixture& f = TheRedrawFixture(static_cast<int>(state.range(0)));
    f.Zoom(share);
    // A second argument of 0 reads every object, as the redraw did before the object index.
    f.window->Renderer().UseObjectIndex = state.range(1) != 0;
    f.window->DrawOn(f.dc);  // the first redraw after building splits full drawings
    const std::vector<tReferenceSegment> lines = RecordedLines(*f.window, kRedrawWidth, kRedrawHeight);
    tReferenceLines image(kRedrawWidth, kRedrawHeight);
    std::vector<double> redraw, reference;
    int checked = 0, shown = 0;
    for (auto _ : state) {
        auto ours = [&] {
            redraw.push_back(Seconds([&] { benchmark::DoNotOptimize(f.window->DrawOn(f.dc)); }));
            checked = cadRedrawStats.pchk;
            shown = cadRedrawStats.pplt;
        };
        auto theirs = [&] { reference.push_back(Seconds([&] { image.Draw(lines); })); };
        AlternateRounds(kRedrawRounds, ours, theirs);
    }
    state.counters["lines"] = static_cast<double>(lines.size());
    state.counters["checked"] = checked;
    state.counters["shown"] = shown;
    state.counters["redraw_ms"] = Median(redraw) * 1e3;
    state.counters["qpainter_ms"] = Median(reference) * 1e3;
    state.counters["ratio"] = Median(redraw) / Median(reference);
}

void BM_RedrawWholeAgainstQPainter(benchmark::State& state) {
    RedrawAgainstQPainter(state, 1.8);
}
BENCHMARK(BM_RedrawWholeAgainstQPainter)
    ->Args({kCells, 1})
    ->Args({kCells, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_RedrawOnePercentAgainstQPainter(benchmark::State& state) {
    RedrawAgainstQPainter(state, 0.1333);
}
BENCHMARK(BM_RedrawOnePercentAgainstQPainter)
    ->Args({kCells, 1})
    ->Args({kCells, 0})
    ->Args({632, 1})
    ->Args({632, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
