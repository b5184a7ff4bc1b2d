// The road window's repaint of a long section, beside a reference run in the
// same process with the rounds alternating:
// - RoadLongSectionRepaintBesideQPainter: the window repaints (its paint
//   message, the hook drawing on the paint event) a ground long section of
//   the argument's points with ticks at its points, through
//   PlotLongSection, and 50 road lines across it through PlotLine, against
//   QPainter drawing on a bitmap of the window's size exactly the lines the
//   repaint drew (taken from a recording of the same repaint: positions and
//   colours as drawn).
// The counters are the medians of the rounds, their ratio and the repaint's
// time a ground point.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "../ratio_rounds.h"
#include "database/road/long_section.h"
#include "database/roadwindow/road_window.h"
#include "database/roadwindow/road_wnd.h"
#include "database_fixture.h"
#include "road_window_recording.h"

namespace {

constexpr int kRoadLines = 50;
constexpr int kRoadWindowRounds = 5;
constexpr double kLength = 1000.0;

struct tRoadBench : DatabaseTest {
    void TestBody() override {}
};

struct tRoadLine {
    int pen;
    double x1, y1, x2, y2;
};

LongSection* g_ground = nullptr;
std::vector<tRoadLine> g_roadLines;

void DrawProfile(EVENT* event) {
    CRoadWnd* road = dbfRoadWnd();
    if (event->kind != kRoadPaint || road == nullptr)
        return;
    road->PlotLongSection(3, g_ground, 0.0, 1, 0);
    for (const tRoadLine& line : g_roadLines)
        road->PlotLine(line.pen, 1, line.x1, line.y1, line.x2, line.y2, PS_SOLID);
}

// Rolling ground over the whole length, and road lines on grades across it.
void MakeProfile(LongSection& ground, int points) {
    for (int i = 0; i < points; ++i) {
        const double chainage = kLength * i / (points - 1);
        ground.AddOffsetElevation(chainage,
                                  100.0 + 6.0 * std::sin(chainage / 37.0) + 0.3 * std::cos(chainage), 0);
    }
    g_roadLines.clear();
    for (int k = 0; k < kRoadLines; ++k)
        g_roadLines.push_back({1 + k % 8, 0.0, 94.0 + 0.25 * k, kLength, 106.0 - 0.2 * k});
}

void BM_RoadLongSectionRepaintBesideQPainter(benchmark::State& state) {
    const int points = static_cast<int>(state.range(0));
    tRoadBench library;
    library.SetUp();
    LongSection ground;
    MakeProfile(ground, points);
    g_ground = &ground;
    CRoadWnd* road = createRoadWnd(0, SW_SHOW);
    const _bsRECT view{-10.0, kLength + 10.0, 115.0, 85.0};
    road->InitView(&view, 0, 1);
    road->SetHookFunc(DrawProfile);
    auto repaint = [road] {
        road->Invalidate(TRUE);
        road->UpdateWindow();
    };
    const tRecordedDrawing drawn = RecordedOnRoadWindow(*road, repaint);
    const auto image = ReferenceImageOf(*road);
    std::vector<double> ours, theirs;
    for (auto _ : state)
        AlternateRounds(
            kRoadWindowRounds, [&] { ours.push_back(Seconds(repaint)); },
            [&] { theirs.push_back(Seconds([&] { image->Draw(drawn.lines); })); });
    const double a = Median(ours), b = Median(theirs);
    state.counters["repaint_ms"] = a * 1e3;
    state.counters["qpainter_ms"] = b * 1e3;
    state.counters["ratio"] = a / b;
    state.counters["lines"] = static_cast<double>(drawn.lines.size());
    state.counters["ns_per_point"] = a * 1e9 / points;
    road->SetHookFunc(nullptr);
    g_ground = nullptr;
    library.TearDown();
}
BENCHMARK(BM_RoadLongSectionRepaintBesideQPainter)
    ->Arg(2000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
