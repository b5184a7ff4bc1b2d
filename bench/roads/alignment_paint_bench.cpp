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
#include "snake_design.h"
#include "vazuv_fixture.h"

namespace {

constexpr int kAlignmentPaintRounds = 5;

struct tPaintSite : VazuvTest {
    void TestBody() override {}
    void SetUp() override { VazuvTest::SetUp(); }
    void TearDown() override { VazuvTest::TearDown(); }
    void Design(const std::string& text) { WriteDesign(1, text); }
    CCadWindow& Cad() { return *m_cad; }
};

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
    SiteRepaintBesideQPainter(state, cad, kAlignmentPaintRounds, count);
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
