// ZOOMPLOT of the 1,000,000-line drawing fitted to an A3 page into a PDF file
// (target under 3 s), against a reference run in the same process: the same
// lines, mapped by the same fit, written straight onto a PDF printer context
// of the platform with one MoveTo and LineTo each, as plain as that device
// can take them. Rounds alternate between the two; the counters are the
// medians (ms), their ratio and the size of the plot's file.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "bench_window.h"
#include "cad/engine/zoom_extents.h"
#include "cad/file/printer_setup.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/pattern_walk.h"
#include "cad/store/record_types.h"
#include "cad/store/vmem_settings.h"
#include "cad/window/cad_window.h"
#include "cad/window/print_command.h"
#include "fixture_slot.h"
#include "million_lines.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/common_dialogs.h"

namespace {

namespace fs = std::filesystem;
constexpr int kZoomPlotRounds = 3;
constexpr double kBorderMm = 10;

struct ZoomPlotFixture : BenchWindow {
    ZoomPlotFixture() : BenchWindow("cad_zoom_plot_bench_") {
        cadVmemSettings().memoryLimit = 512.0;
        Open(800, 600);
        bench::BuildMillionLines(window->Engine());
        window->Engine().GetVirtualDrawing().addpat("_");
    }
    ~ZoomPlotFixture() { cadFreePrintSettings(); }
    // The A3 paper of the kept printer choice, printing to pdf.
    void UsePaper(const fs::path& pdf) {
        setenv("PRINTER", pdf.c_str(), 1);
        tPrintDialogData* data = cadPrintDialogData(true);
        data->device.clear();
        data->devMode.dmFields |= DM_ORIENTATION | DM_PAPERWIDTH | DM_PAPERLENGTH;
        data->devMode.dmPaperWidth = 2970;
        data->devMode.dmPaperLength = 4200;
    }
};

// The lines of every object onto the printer, mapped about the centre.
struct ZoomPlotLineWalk {
    tPatternWalk walk;
    CDC* printer;
    double cx, cy, k, halfW, halfH;
    long count = 0;
};

void DrawLines(tPatternWalk* walk) {
    ZoomPlotLineWalk& w = *reinterpret_cast<ZoomPlotLineWalk*>(walk);
    const std::uint8_t* p = walk->object;
    const std::uint8_t* end = p + cadGet<std::int32_t>(p, PatternLayout::kObjectLength);
    for (const std::uint8_t* r = p + kPatternHeaderLength; r < end; r += cadGet<std::int32_t>(r, 0)) {
        if (cadGet<std::int32_t>(r, 0) <= 0)
            break;
        const auto x = [&](int offset) {
            return static_cast<int>(w.halfW + (cadGet<double>(r, offset) - w.cx) * w.k);
        };
        const auto y = [&](int offset) {
            return static_cast<int>(w.halfH - (cadGet<double>(r, offset) - w.cy) * w.k);
        };
        w.printer->MoveTo(x(LineLayout::kX1), y(LineLayout::kY1));
        w.printer->LineTo(x(LineLayout::kX2), y(LineLayout::kY2));
        ++w.count;
    }
}

// The reference: every line of the drawing, fitted to the page as the plot
// fits it, onto a PDF printer context.
long WriteZoomPlotReference(const fs::path& pdf, tCadEngine& engine) {
    DEVMODE mode;
    mode.dmFields = DM_ORIENTATION | DM_PAPERWIDTH | DM_PAPERLENGTH;
    mode.dmOrientation = DMORIENT_LANDSCAPE;
    mode.dmPaperWidth = 2970;
    mode.dmPaperLength = 4200;
    CDC printer;
    printer.Attach(CreatePrinterDC(pdf.string(), &mode));
    const CadRect extents = cadGetZoomExtents(engine, false);
    const double pageW = printer.GetDeviceCaps(HORZRES), pageH = printer.GetDeviceCaps(VERTRES);
    const double mmW = printer.GetDeviceCaps(HORZSIZE), mmH = printer.GetDeviceCaps(VERTSIZE);
    const double w = extents.Width() / DrawingUnitsPerMm + 2 * kBorderMm;
    const double h = extents.Height() / DrawingUnitsPerMm + 2 * kBorderMm;
    const double e = std::max(w / mmW, h / mmH);
    const double k = pageW / (mmW * DrawingUnitsPerMm * e);  // device units per drawing unit
    double cx = 0, cy = 0;
    extents.Centre(cx, cy);
    CPen pen(PS_SOLID, 0, RGB(0, 0, 0));
    printer.StartDoc("reference");
    printer.StartPage();
    printer.SelectObject(&pen);
    ZoomPlotLineWalk lines{{}, &printer, cx, cy, k, pageW / 2, pageH / 2};
    engine.ForEachPattern(DrawLines, &lines.walk);
    printer.EndPage();
    printer.EndDoc();
    return lines.count;
}

void BM_ZoomPlotMillionLinesToPdfAgainstPlainPdf(benchmark::State& state) {
    ZoomPlotFixture& f = bench::SharedFixture<ZoomPlotFixture>();
    const fs::path plot = f.folder / "plot.pdf", reference = f.folder / "reference.pdf";
    std::vector<double> ours, theirs;
    long lines = 0;
    for (auto _ : state) {
        AlternateRounds(
            kZoomPlotRounds,
            [&] {
                f.UsePaper(plot);
                ours.push_back(Seconds([&] {
                    f.window->Engine().Commands().InvokeVerb("ZOOMPLOT", "Y 10 Y [#] 0 0 1 15", false);
                }));
            },
            [&] {
                theirs.push_back(
                    Seconds([&] { lines = WriteZoomPlotReference(reference, f.window->Engine()); }));
            });
    }
    state.counters["reference_lines"] = static_cast<double>(lines);
    state.counters["plot_ms"] = Median(ours) * 1e3;
    state.counters["reference_ms"] = Median(theirs) * 1e3;
    state.counters["ratio"] = Median(ours) / Median(theirs);
    state.counters["plot_MB"] = static_cast<double>(fs::file_size(plot)) / 1e6;
    state.counters["reference_MB"] = static_cast<double>(fs::file_size(reference)) / 1e6;
}
BENCHMARK(BM_ZoomPlotMillionLinesToPdfAgainstPlainPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
