// The section editor's overlays drawn through the road window beside
// QPainter drawing the same shapes, in the same process with the rounds
// alternating:
// - SectionOverlaysBesideQPainter: the kerbs of ten shown sections (four
//   kerbs each, one stretched to its far point) and 50 crossings (double
//   pipes, boxes, portals, open drains and pipes along the section, each
//   with its label), against QPainter drawing on an image of the road
//   window's size the lines, arcs and texts a recording of one such drawing
//   holds.
// The counters are the medians of the rounds, their ratio and the time one
// drawing of all the overlays takes.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "database/network/cross_element.h"
#include "database/road/section_file.h"
#include "edges/edge_kerb_words.h"
#include "platform/gdi/reference_lines.h"
#include "road_window_run_bench.h"
#include "section_editor_fixture.h"
#include "sections/section_crossings.h"
#include "sections/section_kerbs.h"
#include "shell/road_state.h"

namespace {

// The kinds repeat every five crossings, so 50 gives ten of each.
constexpr int kOverlayCrossings = 50;
// One timed round repeats the drawing this often, and the counters divide by it again to give the
// time of a single drawing.
constexpr int kOverlayDraws = 200;
constexpr int kOverlayRounds = 5;

const char* kOverlayKerbs =
    "[Lookup]\nkerb1=Barrier\nkerb2=Mountable\n"
    "[Barrier]\ngeom0=-0.150,0.000,0\ngeom1=0.000,0.150,0\ngeom2=0.150,0.000,1\ngeom3=0.300,-0.050,0\n"
    "geom4=0.000,-0.300,0\ngeom5=-0.450,0.000,0\n"
    "[Mountable]\ngeom0=0,0,0\ngeom1=0.200,0.100,0\ngeom2=0.100,0.000,1\ngeom3=0.000,-0.250,0\n";

// Borrows the section editor's test fixture outside a test run: its SetUp and TearDown are made
// public so the benchmark can call them itself.
struct tOverlayBench : SectionEditorTest {
    // The fixture's test body has to be defined before an object of this type can be made; nothing
    // calls it here.
    void TestBody() override {}
    using SectionEditorTest::SetUp;
    using SectionEditorTest::TearDown;

    void Prepare() {
        const std::string library = (m_jobs / "Bench.krb").string();
        // The temporary stream closes at the end of this statement, so the library is complete on
        // disk before Open is handed its path.
        std::ofstream(library) << kOverlayKerbs;
        for (int n = 1; n <= kSectionLines; ++n)
            coreSetJobDefault("Vazuv", ("Line" + std::to_string(n)).c_str(),
                              (std::to_string(1 + (n - 1) % 3) + "," + std::to_string(n) + ",1").c_str());
        Open("0,80", nullptr, "[KerbFiles]\npath1=" + library + "\n");
        // Each record is read, changed and stored back, so its other fields keep what they held.
        for (short layer = 1; layer <= 3; ++layer) {
            LAYBASE record{};
            if (dbfGrabLayer(sectionChainage(), layer, &record) == 0)
                std::abort();
            edgePutKerbWord(record, kLeftShoulderKerbWord, 100);
            edgePutKerbWord(record, kLeftMedianKerbWord, 101);
            edgePutKerbWord(record, kRightMedianKerbWord, 101);
            edgePutKerbWord(record, kRightShoulderKerbWord, 100);
            dbfStoreLayer(sectionChainage(), layer, &record);
        }
        SectionEditValues& v = sectionEditValues();
        v.showKerbs = 1;
        v.showCrossingPipes = 1;
        v.crossingPipePen = 5;
        roadState().kerbPen = 9;
        // Set after Open, so these points are the ones drawn. Each line lies 0.3 above the one
        // before, the tenth 2.7 above the first. Only the left side has a point coded -103, 0.3
        // outside its shoulder at -4.
        for (int line = 0; line < kSectionLines; ++line) {
            const double up = 0.3 * line;
            sectionEditor().sections[line] = SectionOf({{-10, 99 + up, 0, 0},
                                                        {-4.3, 100.2 + up, 0, -103},
                                                        {-4, 100 + up, 0, -100},
                                                        {-1, 100.3 + up, 0, -101},
                                                        {0, 100.5 + up, 0, 0},
                                                        {1, 100.3 + up, 0, 101},
                                                        {4, 100 + up, 0, 100},
                                                        {10, 99.2 + up, 0, 0}});
            v.lines[line].name = "Bench";
        }
        // The list is reached through a function and outlives this object, so it is emptied before
        // filling and again at the end of the benchmark.
        UI_LIST& list = SectionCrossingList();
        list.Destroy();
        // Pipe stands twice on purpose: kind 0 becomes a double pipe and kind 4 a single one with
        // a second end.
        const char* shapes[] = {"Pipe", "Box", "Portal", "Open Drain", "Pipe"};
        for (int i = 0; i < kOverlayCrossings; ++i) {
            auto* e = new CrossEle;
            const int kind = i % 5;
            std::strcpy(e->shape, shapes[kind]);
            // Five kinds against an alternation of two means each kind occurs with both services,
            // and likewise with and without a second size.
            std::strcpy(e->service, i % 2 ? "Sewer" : "Storm");
            std::snprintf(e->node, sizeof e->node, "N%d", i);
            std::snprintf(e->nextNode, sizeof e->nextNode, "N%d", i + 1);
            // Steps of 0.48 from -12, so the last crossing is at 11.52.
            e->offset = -12 + 24.0 * i / kOverlayCrossings;
            e->level = 96 + 0.05 * i;
            e->overallWidth = kind == 3 ? 1500 : 600 + 20 * i;
            e->insideHeight = 500;
            e->overallHeight = kind == 0 || kind == 4 ? 0 : kind == 3 ? 2000 : 900;
            e->size1 = 600;
            e->size2 = i % 2 ? 800 : 0;
            e->kneeHeight = 600;
            e->kneeOffset = 200;
            e->count = kind == 0 ? 2 : 1;
            // The second end lies 3 further left and 0.2 higher: crossing 4 runs from -10.08 at
            // 96.2 to -13.08 at 96.4.
            if (kind == 4) {
                e->secondOffset = e->offset - 3;
                e->secondLevel = e->level + 0.2;
            }
            list.Add(e);
        }
    }
};

// Both the recording and the timed rounds go through here, so the reference replays the same
// shapes that are timed.
void DrawOverlays() {
    for (int line = 0; line < kSectionLines; ++line)
        DrawSectionKerbs(line);
    DrawSectionCrossings();
}

void BM_SectionOverlaysBesideQPainter(benchmark::State& state) {
    tOverlayBench bench;
    bench.SetUp();
    bench.Prepare();
    const tRecordedDrawing drawn = RoadWindowDrawing([] { DrawOverlays(); });
    // Ten double pipes make 20 circles. Another count, or no labels, means the setup did not draw
    // as intended, and the run stops instead of timing the wrong picture.
    if (drawn.arcs.size() != 20 || drawn.texts.empty())
        std::abort();
    const RECT client = RoadWindowClient();
    tReferenceLines image(client.right, client.bottom);
    auto ours = [] {
        for (int i = 0; i < kOverlayDraws; ++i)
            DrawOverlays();
    };
    auto theirs = [&] {
        for (int i = 0; i < kOverlayDraws; ++i)
            image.Draw(drawn.lines, drawn.arcs, drawn.texts);
    };
    std::vector<double> a, b;
    // Each entry is the time of 200 drawings, not of one.
    for (auto _ : state)
        AlternateRounds(kOverlayRounds, [&] { a.push_back(Seconds(ours)); }, [&] { b.push_back(Seconds(theirs)); });
    const double o = Median(a), t = Median(b);
    // A median of 0.1 s becomes 500 microseconds a drawing.
    state.counters["overlays_us"] = o * 1e6 / kOverlayDraws;
    state.counters["qpainter_us"] = t * 1e6 / kOverlayDraws;
    // Above 1 the overlays take longer than QPainter.
    state.counters["ratio"] = o / t;
    state.counters["lines"] = static_cast<double>(drawn.lines.size());
    state.counters["arcs"] = static_cast<double>(drawn.arcs.size());
    state.counters["texts"] = static_cast<double>(drawn.texts.size());
    SectionCrossingList().Destroy();
    bench.TearDown();
}
// One iteration is enough because the loop body runs its own rounds; the reported figures are the
// counters, as the framework's own time covers both sides together.
BENCHMARK(BM_SectionOverlaysBesideQPainter)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
