// The graphical section editor paging from chainage to chainage, beside a
// reference run in the same process with the rounds alternating:
// - SectionEditorPagingBesideGrabAndQPainter: Page Down through 200
//   chainages of a road file of 1,000 or 10,000 chainages, ten lines of 200
//   points shown at each with a two-layer template's layerworks, against a
//   plain grab of the same ten sections at each chainage plus QPainter
//   drawing the lines the editor's redraw of one chainage drew (taken from a
//   recording). The paged chainages carry full sections; the others only
//   their chainage records, which the file's walk passes over.
// - SectionEditorRubberBandBesideQPainter: one cursor move of the move tool
//   (its two rubber lines erased and drawn again) against QPainter drawing
//   the four lines the move drew.
// The counters are the medians of the rounds, their ratio and the time a
// chainage or a move.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "database/road/road_templates.h"
#include "platform/gdi/reference_lines.h"
#include "road_window_run_bench.h"
#include "section_editor_fixture.h"

namespace {

constexpr int kPagedChainages = 200;
constexpr int kLinePoints = 200;
constexpr int kEditorRounds = 3;
constexpr int kMoves = 400;

struct tEditorBench : SectionEditorTest {
    void TestBody() override {}
    using SectionEditorTest::SetUp;
    using SectionEditorTest::TearDown;
    using SectionEditorTest::Click;
    using SectionEditorTest::Key;
    using SectionEditorTest::Send;

    // chainages records every 5 m; the paged ones from the first on, each
    // with ten 200-point sections naming the template.
    void Road(int chainages) {
        const std::string tem = (m_jobs / "Bench.tem").string();
        std::ofstream(tem) << "[TemplateType]\nVersion=6\nType=Single,3,2,1,3,2,1\n[LeftLayerWorks]\n"
                              "Line1=0,-100,100,0,0.150,Surfacing\nLine2=0.3,-100,100,0.3,0.350,Base\n"
                              "[RightLayerWorks]\n";
        dbfKillCurrentClass();
        uiQueueAnswer(IDNO);
        dbfRoadInit(0, 1);
        uiClearAnswers();
        dbfResetDesFile();
        WriteDesign(1, "[Vazuv]\nRange=0," + std::to_string(5 * chainages) + "\n[TemplateIndex]\n1," + tem +
                           ",Bench\n");
        if (dbfRoadOpen() != 1)
            std::abort();
        dbfRoadHoldWrites();
        std::vector<XSECTION> sections(kSectionLines);
        for (int i = 0; i < chainages; ++i) {
            const double c = 5.0 * i;
            CHGBASE record{};
            const unsigned at = dbfInsertChainage(c, &record);
            record.x = 1000 + c;
            record.y = 5000;
            dbfStoreChg(at, &record);
            if (i > kPagedChainages)
                continue;
            for (short layer = 1; layer <= kSectionLines; ++layer) {
                XSECTION& s = sections[layer - 1];
                s = XSECTION{};
                s.capacity = kSectionCapacity;
                for (int k = 0; k < kLinePoints; ++k) {
                    const double offset = -20.0 + 40.0 * k / (kLinePoints - 1);
                    s.points[s.count++] = {offset, 100 + layer * 0.7 + std::sin(offset / 3 + c / 50) - std::fabs(offset) * 0.02,
                                           0, static_cast<signed char>(k == 50 ? -100 : k == 150 ? 100 : 0)};
                }
                dbfStoreSect(c, layer, &s);
                LAYBASE l{};
                dbfGrabLayer(c, layer, &l);
                l.templateNumber = 1;
                dbfStoreLayer(c, layer, &l);
            }
        }
        if (dbfRoadReleaseWrites() == 0)
            std::abort();
        dbfRoadClose();
        for (int n = 1; n <= kSectionLines; ++n)
            coreSetJobDefault("Vazuv", ("Line" + std::to_string(n)).c_str(),
                              (std::to_string(n) + "," + std::to_string(n) + ",1").c_str());
        coreSetJobDefaultInt("Vazuv", "ShowLayers", 1);
        coreSetDefaultInt("Vazuv", "Ratio", 1);
        uiClearAnswers();
        roadSectionGraphicalEdit();
        if (!sectionEditor().active || dbfRoadWnd() == nullptr)
            std::abort();
    }
};

// The lines one redraw of the editor draws.
tRecordedDrawing RedrawLines(std::vector<std::string>* calls = nullptr) {
    return RoadWindowDrawing([] { RedrawSectionEditor(); }, calls);
}

void BM_SectionEditorPagingBesideGrabAndQPainter(benchmark::State& state) {
    const int chainages = static_cast<int>(state.range(0));
    tEditorBench bench;
    bench.SetUp();
    bench.Road(chainages);
    const tRecordedDrawing drawn = RedrawLines();
    const RECT client = RoadWindowClient();
    tReferenceLines image(client.right, client.bottom);
    auto page = [] {
        double first = 0;
        dbfFindChainage(first, 1);
        sectionChainage() = first;
        ShowSectionAtChainage(first, 0, 0);
        for (int i = 0; i < kPagedChainages; ++i)
            tEditorBench::Key(34);
    };
    auto grabAndPaint = [&] {
        double c = 0;
        dbfFindChainage(c, 0);
        XSECTION s{};
        s.capacity = kSectionCapacity;
        for (int i = 0; i < kPagedChainages; ++i) {
            dbfNextChainage(c, 0);
            for (short layer = 1; layer <= kSectionLines; ++layer)
                dbfGrabSect(c, layer, &s);
            image.Draw(drawn.lines);
        }
    };
    std::vector<double> ours, theirs;
    for (auto _ : state)
        AlternateRounds(
            kEditorRounds, [&] { ours.push_back(Seconds(page)); },
            [&] { theirs.push_back(Seconds(grabAndPaint)); });
    if (std::fabs(sectionChainage() - 5.0 * kPagedChainages) > 1e-6)
        std::abort();
    const double a = Median(ours), b = Median(theirs);
    state.counters["editor_ms"] = a * 1e3;
    state.counters["reference_ms"] = b * 1e3;
    state.counters["ratio"] = a / b;
    state.counters["ms_per_chainage"] = a * 1e3 / kPagedChainages;
    state.counters["lines"] = static_cast<double>(drawn.lines.size());
    sectionEditor().changed.fill(0);
    bench.TearDown();
}
BENCHMARK(BM_SectionEditorPagingBesideGrabAndQPainter)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_SectionEditorRubberBandBesideQPainter(benchmark::State& state) {
    tEditorBench bench;
    bench.SetUp();
    bench.Road(kPagedChainages + 1);
    const RECT client = RoadWindowClient();
    tEditorBench::Key(3);
    const SECTMEM& point = sectionActiveSection().points[100];
    tEditorBench::Click(point.offset, point.elevation);
    // The lines one move draws.
    const tRecordedDrawing drawn = RoadWindowDrawing(
        [&] { tEditorBench::Send(kRoadCursorMoved, point.offset + 0.5, point.elevation + 0.5); });
    tReferenceLines image(client.right, client.bottom);
    auto moves = [&] {
        for (int i = 0; i < kMoves; ++i)
            tEditorBench::Send(kRoadCursorMoved, point.offset + 0.01 * (i % 50), point.elevation + 0.5);
    };
    auto reference = [&] {
        for (int i = 0; i < kMoves; ++i)
            image.Draw(drawn.lines);
    };
    std::vector<double> ours, theirs;
    for (auto _ : state)
        AlternateRounds(kEditorRounds, [&] { ours.push_back(Seconds(moves)); },
                        [&] { theirs.push_back(Seconds(reference)); });
    const double a = Median(ours), b = Median(theirs);
    state.counters["moves_us"] = a * 1e6 / kMoves;
    state.counters["qpainter_us"] = b * 1e6 / kMoves;
    state.counters["ratio"] = a / b;
    state.counters["lines"] = static_cast<double>(drawn.lines.size());
    tEditorBench::Key(27);
    bench.TearDown();
}
BENCHMARK(BM_SectionEditorRubberBandBesideQPainter)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
