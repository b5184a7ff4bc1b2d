// Redraw of a CAD window at survey sizes: a drawing of 1,000,000 lines in
// 40,000 small objects (a lot outline, a house and its hatching lines each)
// drawn into a 1920x1080 bitmap, first whole (the level-of-detail rule cuts
// each small object to its first element), then zoomed to 1% of its area (the
// extents test skips every object outside the view).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "cad/render/renderer.h"
#include "cad/store/temp_files.h"
#include "cad/store/vmem_settings.h"
#include "cad/window/cad_window.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"

namespace {

constexpr int kCells = 200;  // 200 x 200 objects
constexpr int kLinesPerObject = 25;
constexpr double kCellSize = 1200.0;  // world units
constexpr int kWidth = 1920, kHeight = 1080;

struct Fixture {
    std::filesystem::path folder;
    std::unique_ptr<CCadWindow> window;
    CDC dc;
    CBitmap bitmap;

    Fixture() {
        folder = std::filesystem::temp_directory_path() / ("cad_redraw_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        cadVmemSettings().tempFolder = folder.string();
        window = std::make_unique<CCadWindow>(nullptr);
        window->CreateView(kWidth, kHeight);
        CCadWindow& w = *window;
        for (int i = 0; i < kCells; ++i) {
            for (int j = 0; j < kCells; ++j) {
                const double x = i * kCellSize, y = j * kCellSize;
                w.gsStartPat("LOT");
                w.gsSetPrimHeader(3, 0, 0, 0, 1 + (i + j) % 8, 1, 0, 0, 0);
                for (int k = 0; k < kLinesPerObject; ++k) {
                    const double t = k * 1000.0 / kLinesPerObject;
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
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, kWidth, kHeight);
        dc.SelectObject(&bitmap);
    }
    ~Fixture() {
        window.reset();
        cadDeleteTempFiles();
        std::filesystem::remove_all(folder);
    }
    // Shows the given share of the drawing's width, centred on the drawing.
    void Zoom(double share) {
        const double full = kCells * kCellSize;
        double x1 = 0, y1 = 0, x2 = full, y2 = full;
        window->Engine().WorldToDrawing(x1, y1);
        window->Engine().WorldToDrawing(x2, y2);
        window->GetVPort()->SetWindowWidth((x2 - x1) * share, (x1 + x2) / 2, (y1 + y2) / 2);
    }
};

Fixture& TheFixture() {
    static Fixture fixture;
    return fixture;
}

void Redraw(benchmark::State& state, double share) {
    Fixture& f = TheFixture();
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

}  // namespace
