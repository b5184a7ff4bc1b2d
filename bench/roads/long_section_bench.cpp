// The vertical alignment's long section redrawn whole in the road window,
// beside a reference run in the same process with the rounds alternating:
// - LongSectionRedrawBesideReadAndQPainter: a road of 2 or 20 km with a VPI
//   every 100 m (200 on the long one), a section every 10 m and four
//   ground lines shown, against a plain read of the sections the redraw
//   reads (one layer for the four lines) plus QPainter drawing the lines,
//   arcs and texts the redraw drew (taken from a recording).
// The counters are the medians of the rounds, their ratio and the lines
// drawn.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "database/road/road_state.h"
#include "long_section_fixture.h"
#include "road_window_run_bench.h"
#include "platform/gdi/reference_lines.h"

namespace {

constexpr int kRounds = 5;
constexpr double kSectionStep = 10.0;

struct tLongSectionBench : LongSectionTest {
    void TestBody() override {}
    using LongSectionTest::SetUp;
    using LongSectionTest::TearDown;

    // A rolling road of the length with its VPIs, sections and ground lines.
    CVerticalAlignment* Road(double length) {
        const int vpis = static_cast<int>(length / 100.0);
        std::string design = "[HorizontalElements]\n";
        for (int e = 0; e <= 10; ++e) {
            const double c = length * e / 10.0;
            design += std::string(e % 2 ? "c," : "s,") + std::to_string(c) + ",0,0," + std::to_string(c) + ",0," +
                      std::to_string(e + 1) + "\n";
        }
        design += "[LeftVertAlignment]\n";
        for (int i = 0; i < vpis; ++i) {
            const double c = length * i / (vpis - 1);
            design += std::to_string(c) + "," + std::to_string(100 + 4 * std::sin(i * 0.7)) + "," +
                      (i == 0 || i == vpis - 1 ? "0" : "60") + "\n";
        }
        WriteDesign(1, design);
        dbfLoadChgEquations();
        dbfRoadInit(1, 1);
        if (!dbfRoadOpen())
            std::abort();
        dbfRoadHoldWrites();
        auto section = std::make_unique<XSECTION>();
        for (double c = 0; c <= length + 1e-6; c += kSectionStep) {
            CHGBASE record{};
            dbfInsertChainage(c, &record);
            *section = XSECTION{};
            section->capacity = kSectionCapacity;
            for (int k = 0; k <= 20; ++k) {
                const double offset = -20.0 + 2.0 * k;
                section->points[section->count++] = {offset, 98 + 3 * std::sin(c / 400) + 0.02 * std::fabs(offset), 0, 0};
            }
            dbfStoreSect(c, 1, section.get());
        }
        if (dbfRoadReleaseWrites() == 0)
            std::abort();
        dbfRoadClose();
        for (int n = 1; n <= 4; ++n)
            coreSetJobDefault("VertCurve", ("Line" + std::to_string(n)).c_str(),
                              ("1," + std::to_string(4 + n) + "," + std::to_string(-15 + 10 * (n - 1)) + ",1,0").c_str());
        uiClearAnswers();
        CVerticalAlignment* alignment = Made();
        if (alignment == nullptr || dbfRoadWnd() == nullptr)
            std::abort();
        return alignment;
    }
};

void BM_LongSectionRedrawBesideReadAndQPainter(benchmark::State& state) {
    const double length = static_cast<double>(state.range(0));
    tLongSectionBench bench;
    bench.SetUp();
    CVerticalAlignment* alignment = bench.Road(length);
    const RECT client = RoadWindowClient();
    const tRecordedDrawing drawn = RoadWindowDrawing([&] { alignment->Redraw(); });
    tReferenceLines image(client.right, client.bottom);

    auto redraw = [&] { alignment->Redraw(); };
    auto readAndPaint = [&] {
        if (!dbfRoadOpen())
            std::abort();
        auto section = std::make_unique<XSECTION>();
        section->capacity = kSectionCapacity;
        double c = -1e9;
        for (unsigned at = dbfFindChainage(c, 1); at != 0 && c != kNoChainage; at = dbfNextChainage(c, 1))
            dbfGrabSect(c, 1, section.get());
        dbfRoadClose();
        image.Draw(drawn.lines, drawn.arcs, drawn.texts);
    };
    std::vector<double> ours, theirs;
    for (auto _ : state)
        AlternateRounds(kRounds, [&] { ours.push_back(Seconds(redraw)); },
                        [&] { theirs.push_back(Seconds(readAndPaint)); });
    const double a = Median(ours), b = Median(theirs);
    state.counters["redraw_ms"] = a * 1e3;
    state.counters["reference_ms"] = b * 1e3;
    state.counters["ratio"] = a / b;
    state.counters["lines"] = static_cast<double>(drawn.lines.size());
    bench.TearDown();
}
BENCHMARK(BM_LongSectionRedrawBesideReadAndQPainter)
    ->Arg(2000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
