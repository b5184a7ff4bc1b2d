// Redraw of 100,000 styled arcs, all in view, into a 1920x1080 bitmap: 1,000
// objects of 100 arcs each spread over the view, a quarter of them solid
// circles (the device's ellipse), a quarter dashed circles, a quarter dashed
// open arcs and a quarter ellipses (chords), radii 5 to 60 pixels.
//
// "ratio" times the redraw against the platform's reference painter drawing,
// on a bitmap of the same size, the device lines the redraw drew (taken from a
// recording of it); rounds alternate between the two in one process.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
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
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/recording_dc.h"
#include "platform/gdi/reference_lines.h"
#include "recorded_lines.h"

namespace {

constexpr int kObjects = 1000, kArcsPerObject = 100;
constexpr int kArcRedrawRounds = 5;
constexpr int kArcRecord = 4;

struct ArcRedrawFixture : BenchWindow {
    ArcRedrawFixture() : BenchWindow("cad_arc_bench_") {
        CCadWindow& w = Open(kRedrawWidth, kRedrawHeight);
        // A view of the world square 0..1920 wide: one world unit a pixel.
        double x1 = 0, y1 = 0, x2 = kRedrawWidth, y2 = kRedrawHeight;
        w.Engine().WorldToDrawing(x1, y1);
        w.Engine().WorldToDrawing(x2, y2);
        const double k = 1;  // the arcs are given in world units, one a pixel
        unsigned seed = 12345;
        auto next = [&](double lo, double hi) {
            seed = seed * 1103515245u + 12345u;
            return lo + (hi - lo) * ((seed >> 8) & 0xFFFF) / 65535.0;
        };
        for (int o = 0; o < kObjects; ++o) {
            w.gsStartPat("ARCS");
            for (int a = 0; a < kArcsPerObject; ++a) {
                const int kind = (o * kArcsPerObject + a) % 4;
                const double r = next(5, 60);
                const double cx = next(70, kRedrawWidth - 70), cy = next(70, kRedrawHeight - 70);
                const short lineType = kind == 0 ? 1 : 2;
                w.gsSetPrimHeader(kArcRecord, 0, 0, 0, 1 + a % 8, lineType, 0, 0, 0);
                if (kind == 2) {
                    const double s = next(0, 6.28), e = s + next(0.5, 5);
                    w.gsSetArc(cx + r * k * std::cos(s), cy + r * k * std::sin(s), cx, cy,
                               cx + r * k * std::cos(e), cy + r * k * std::sin(e), 0, 1, 0);
                } else {
                    const float ratio = kind == 3 ? 0.5f : 1.0f;
                    w.gsSetArc(cx + r * k, cy, cx, cy, cx + r * k, cy, 0, ratio, kind == 3 ? 30.0f : 0.0f);
                }
                w.gsAddPrim();
            }
        }
        w.GetVPort()->SetWindowWidth(x2 - x1, (x1 + x2) / 2, (y1 + y2) / 2);
    }
};

void BM_RedrawHundredThousandStyledArcs(benchmark::State& state) {
    ArcRedrawFixture f;
    f.window->DrawOn(f.dc);
    const std::vector<tReferenceSegment> lines = RecordedLines(*f.window, kRedrawWidth, kRedrawHeight);
    tReferenceLines image(kRedrawWidth, kRedrawHeight);
    std::vector<double> redraw, reference;
    for (auto _ : state) {
        auto ours = [&] {
            redraw.push_back(Seconds([&] { benchmark::DoNotOptimize(f.window->DrawOn(f.dc)); }));
        };
        auto theirs = [&] { reference.push_back(Seconds([&] { image.Draw(lines); })); };
        AlternateRounds(kArcRedrawRounds, ours, theirs);
    }
    state.counters["arcs_shown"] = cadRedrawStats.pplt;
    state.counters["lines"] = static_cast<double>(lines.size());
    state.counters["redraw_ms"] = Median(redraw) * 1e3;
    state.counters["reference_ms"] = Median(reference) * 1e3;
    state.counters["ratio"] = Median(redraw) / Median(reference);
}
BENCHMARK(BM_RedrawHundredThousandStyledArcs)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
