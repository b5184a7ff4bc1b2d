// Redraw of 100,000 texts in a stroke font, all in view of a 1920x1080 bitmap:
// 500 by 200 texts of two characters (one of lines, one of two arcs), ten to an
// object, each about 5 pixels high so that every stroke is drawn.
//
// The ratio benchmark times the redraw against QPainter drawing, on a bitmap of
// the same size, exactly the lines the redraw drew (taken from a recording of
// it): rounds alternate between the two, and "ratio" is the median redraw over
// the median reference. "redraw_ms" is the figure to hold under 500 ms.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "bench_window.h"
#include "cad/base/all_paths.h"
#include "cad/render/renderer.h"
#include "cad/store/stroke_font.h"
#include "cad/store/temp_files.h"
#include "cad/store/vmem_settings.h"
#include "cad/window/cad_window.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/recording_dc.h"
#include "platform/gdi/reference_lines.h"
#include "recorded_lines.h"

namespace {

constexpr int kAcross = 500, kDown = 200, kTextsPerObject = 10;
constexpr double kCell = 100.0;  // world units
constexpr double kRowPitch = 135.0;
constexpr double kTextPixels = 5.0;
constexpr int kStrokeTextRounds = 7;

struct StrokeTextFixture : BenchWindow {
    StrokeTextFixture() : BenchWindow("cad_stroke_bench_") {
        std::filesystem::create_directories(folder / "Users" / "Guest");
        cadSetAllPaths(AllPaths(folder.string() + "/", (folder / "Users").string()));
        GetAllPaths()->programFolder = folder.string();
        MakeFont();
        CCadWindow& w = Open(kRedrawWidth, kRedrawHeight);
        // The view first, so that the texts' height can be given in pixels.
        double x1 = -kCell, y1 = -kCell, x2 = kAcross * kCell, y2 = kDown * kRowPitch, w1 = 0, y0 = 0,
               w2 = (kAcross + 2) * kCell;
        w.Engine().WorldToDrawing(x1, y1);
        w.Engine().WorldToDrawing(x2, y2);
        w.Engine().WorldToDrawing(w1, y0);
        w.Engine().WorldToDrawing(w2, y0);
        w.GetVPort()->SetWindowWidth(w2 - w1, (x1 + x2) / 2, (y1 + y2) / 2);
        w.GetVPort()->UpdateFromClient();
        const float height = static_cast<float>(w.GetVPort()->PixelsToDrawing(kTextPixels) / 10000);
        for (int j = 0; j < kDown; ++j) {
            for (int i = 0; i < kAcross; ++i) {
                if (i % kTextsPerObject == 0)
                    w.gsStartPat("LABELS");
                w.gsSetPrimHeader(6, 0, 0, 0, 1 + (i + j) % 8, 1, 0, 0, 0);
                w.gsSetFont("+BENCH", 1 + (i + j) % 8, height, 0, 0, 1, 1, 0, 0, 0);
                w.gsSetText(i * kCell, j * kRowPitch, "AO");
                w.gsAddPrim();
            }
        }
    }
    void MakeFont() {
        tNotices notices;
        cadInitFontTable();
        cadReplaceFontCharacter('A', {{0, 0, 1}, {25, 80, 1}, {50, 0, 0}, {12, 40, 1}, {38, 40, 0xFF}},
                                notices);
        cadReplaceFontCharacter(
            'O', {{5, 40, 2}, {30, 40, 0}, {0, 0, 0}, {55, 40, 2}, {30, 40, 0}, {0, 0, 0}, {5, 40, 0xFF}},
            notices);
        cadStoreStrokeFont((folder / "BENCH.FNT").string(), notices);
        cadInitFontTable();
    }
};

void BM_RedrawStrokeTextsAgainstQPainter(benchmark::State& state) {
    StrokeTextFixture f;
    f.window->DrawOn(f.dc);
    const std::vector<tReferenceSegment> lines = RecordedLines(*f.window, kRedrawWidth, kRedrawHeight);
    tReferenceLines image(kRedrawWidth, kRedrawHeight);
    std::vector<double> redraw, reference;
    for (auto _ : state) {
        auto ours = [&] {
            redraw.push_back(Seconds([&] { benchmark::DoNotOptimize(f.window->DrawOn(f.dc)); }));
        };
        auto theirs = [&] { reference.push_back(Seconds([&] { image.Draw(lines); })); };
        AlternateRounds(kStrokeTextRounds, ours, theirs);
    }
    state.counters["texts"] = kAcross * kDown;
    state.counters["shown"] = cadRedrawStats.pplt;
    state.counters["lines"] = static_cast<double>(lines.size());
    state.counters["redraw_ms"] = Median(redraw) * 1e3;
    state.counters["qpainter_ms"] = Median(reference) * 1e3;
    state.counters["ratio"] = Median(redraw) / Median(reference);
}
BENCHMARK(BM_RedrawStrokeTextsAgainstQPainter)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
