// Automatic perimeter tracing in a drawing of 100,000 lines: a closed figure
// of 1,000 sides beside a field of 99,000 short lines, 50 to an object. The
// trace (AUTOPERIM from a pick inside the figure, 1,000 walked parts) is
// measured against one plain walk over the drawing that reads every line's
// ends, in the same process with the rounds alternating. The counters are
// the medians of the rounds (ms) and their ratio.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "cad/base/perimeter_tolerance.h"
#include "cad/base/view_port.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/pattern_walk.h"
#include "cad/store/record_stream.h"
#include "million_lines.h"

namespace {

constexpr int kPerimeterTraceRounds = 7;
constexpr int kSides = 1000;
constexpr long kFieldLines = 99000;
constexpr double kRadius = 3e7;  // 300 mm
constexpr double kPi = 3.14159265358979323846;

void AddLine(tCadEngine& engine, std::vector<std::uint8_t>& line, double x1, double y1, double x2,
             double y2) {
    cadPut(line.data(), LineLayout::kX1, x1);
    cadPut(line.data(), LineLayout::kY1, y1);
    cadPut(line.data(), LineLayout::kX2, x2);
    cadPut(line.data(), LineLayout::kY2, y2);
    line[LineLayout::kLineType] = 1;
    engine.AddRecord(line.data());
}

std::unique_ptr<tCadEngine> BuildPerimeterDrawing() {
    auto engine = std::make_unique<tCadEngine>();
    tVirtualDrawing& vd = engine->GetVirtualDrawing();
    std::uint8_t* proto = engine->GetPrototype(kRecLine);
    std::vector<std::uint8_t> line(proto, proto + cadRecordLength(proto));
    for (int i = 0; i < kSides; ++i) {
        const double a0 = 2 * kPi * i / kSides, a1 = 2 * kPi * (i + 1) / kSides;
        AddLine(*engine, line, kRadius * std::cos(a0), kRadius * std::sin(a0), kRadius * std::cos(a1),
                kRadius * std::sin(a1));
        if (i % bench::kLinesPerObject == bench::kLinesPerObject - 1)
            vd.addpat("_");
    }
    vd.addpat("_");
    // The field: short diagonal lines on a 1 mm grid to the right of the figure.
    for (long i = 0; i < kFieldLines; ++i) {
        const double x = 4e7 + static_cast<double>(i % 330) * 1e5,
                     y = -3e7 + static_cast<double>(i / 330) * 1e5;
        AddLine(*engine, line, x, y, x + 5e4, y + 5e4);
        if (i % bench::kLinesPerObject == bench::kLinesPerObject - 1)
            vd.addpat("_");
    }
    vd.addpat("_");
    tViewPort& view = engine->GetViewPort();
    view.SetDeviceRect(RECT{0, 0, 1000, 1000});
    view.SetWindowWidth(8e7, -4e7, -4e7);
    view.UpdateFromClient();
    return engine;
}

// The reference: one walk over every object reading every line's ends.
double ReadAllLines(tCadEngine& engine) {
    struct Sum {
        tPatternWalk walk;
        double total = 0;
    } sum;
    engine.ForEachPattern(
        [](tPatternWalk* w) {
            auto& s = *reinterpret_cast<Sum*>(w);
            cadForEachElement(w->object, [&](std::uint8_t* e) {
                if (cadRecordType(e) == kRecLine)
                    s.total += cadGet<double>(e, LineLayout::kX1) + cadGet<double>(e, LineLayout::kY2);
                return true;
            });
        },
        &sum.walk);
    return sum.total;
}

void BM_TraceAgainstOneWalk(benchmark::State& state) {
    bench::DrawingFolder folder("perimeter_trace_bench");
    auto engine = BuildPerimeterDrawing();
    cadPerimeterTolerance = 10.0;
    // A pick inside the figure near its side at angle 0.
    double px = kRadius - 1e5, py = 1e4;
    engine->DrawingToWorld(px, py);
    char answers[120];
    std::snprintf(answers, sizeof answers, "1 [%.9g,%.9g]", px, py);
    for (auto _ : state) {
        std::vector<double> traces, walks;
        bool good = true;
        double sink = 0;
        AlternateRounds(
            kPerimeterTraceRounds,
            [&] {
                engine->GetVirtualDrawing().InitCurrentPattern("_");
                traces.push_back(1e3 * Seconds([&] {
                                     good &=
                                         engine->Commands().InvokeVerb("AUTOPERIM", answers, false) == kSides;
                                 }));
            },
            [&] { walks.push_back(1e3 * Seconds([&] { sink += ReadAllLines(*engine); })); });
        benchmark::DoNotOptimize(sink);
        if (!good)
            state.SkipWithError("the trace did not outline the figure");
        state.counters["trace_ms"] = Median(traces);
        state.counters["walk_ms"] = Median(walks);
        state.counters["ratio"] = Median(traces) / Median(walks);
    }
    state.counters["lines"] = kSides + kFieldLines;
    state.counters["rounds"] = kPerimeterTraceRounds;
}
BENCHMARK(BM_TraceAgainstOneWalk)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
