// A PI alignment of 200 and 2,000 PIs, every interior PI a curve with both
// transitions, labelled (texts of a fixed screen size, as the terrain shows
// them by default), repainted into the CAD window's bitmap through its paint
// hook, beside QPainter drawing in a bitmap of the same size the lines
// (arcs as the segments the repaint drew them in) and texts a recording of
// the repaint holds. The view is the same at both sizes, so each PI covers
// the same pixels. Rounds alternate in one process; ns_per_unit is per PI.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "../database/site_repaint_reference.h"
#include "core/defaults.h"
#include "database/points/site_display.h"
#include "database/road/road_opening.h"
#include "horizontal/alignment_paint.h"
#include "horizontal/design_rows.h"
#include "horizontal/hor_alignment.h"
#include "horizontal/hor_state.h"
#include "platform/ui/modal_answers.h"
#include "vazuv_fixture.h"

namespace {

constexpr int kRounds = 5;
// A snake of rows of 50 PIs 100 m apart zigzagging 60 m either side of the
// row's line, rows 200 m apart: 40 rows hold 2,000 PIs.
constexpr int kPIsPerRow = 50;

struct tPaintSite : VazuvTest {
    void TestBody() override {}
    void SetUp() override { VazuvTest::SetUp(); }
    void TearDown() override { VazuvTest::TearDown(); }
    void Design(const std::string& text) { WriteDesign(1, text); }
    CCadWindow& Cad() { return *m_cad; }
};

std::string SnakeDesign(int count) {
    std::string text = "[Vazuv]\nHorStartIndex=0\n[HorizontalAlignment]\n";
    for (int i = 0; i < count; ++i) {
        const int row = i / kPIsPerRow, column = i % kPIsPerRow;
        const int along = row % 2 ? kPIsPerRow - 1 - column : column;
        HorPIRow pi{};
        std::snprintf(pi.name, sizeof pi.name, "IP%d", i);
        const bool interior = i > 0 && i < count - 1;
        pi.radius = interior ? 30 + i % 3 * 5.0 : 0;
        pi.trIn = interior ? 10 : 0;
        pi.trOut = interior ? 12 : 0;
        pi.y = 1000 + along * 100.0;
        pi.x = 1000 + row * 200.0 + (column % 2 ? 60.0 : -60.0);
        text += roadPILine(pi, i) + "\n";
    }
    return text;
}

void BM_AlignmentRepaintBesideQPainter(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    tPaintSite site;
    site.SetUp();
    // The terrain open: the drawing has its scale, which sizes the labels.
    dbfTerrainInit(1);
    coreSetDefaultInt("Vazuv", "MaxHorCurve", count);
    // Labels of 14 points: texts smaller than the view's share for letters
    // are drawn as their frames alone.
    coreSetDefault("Vazuv", "PIText", "14,1");
    site.Design(SnakeDesign(count));
    CHorAlignment* alignment = roadHorizontalAlignment(0);
    if (!alignment)
        std::abort();
    horState().rowsRead = alignment->ReadAlignment();
    // Labels of a fixed screen size, readable whatever the zoom.
    coreSetJobDefault("Terrain", "DisplayControl", "1,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0");
    CCadWindow& cad = site.Cad();
    cad.MoveWindow(0, 0, 1280, 800);
    cad.gsZoomRect(900, 900, 6000, 9100);
    cad.OtherPaintHook(nullptr, ReplotAlignmentHook);
    SiteRepaintBesideQPainter(state, cad, kRounds, count);
    if (horState().piCount != count)
        std::abort();
    cad.OtherPaintHook(nullptr, nullptr);
    dbfKillCurrentClass();
    uiQueueAnswer(IDNO);  // the road's changes are not kept
    dbfRoadInit(0, 1);
    uiClearAnswers();
    uiQueueAnswer(IDNO);
    dbfTerrainInit(0);
    uiClearAnswers();
    site.TearDown();
}

}  // namespace

BENCHMARK(BM_AlignmentRepaintBesideQPainter)
    ->Arg(200)
    ->Arg(2000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
