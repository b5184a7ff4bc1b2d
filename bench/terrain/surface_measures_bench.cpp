// The surface measures (plan area, sloped area, volume above the proposed
// datum, and sloped area by slope category) over a random survey of 100,000
// and 1,000,000 points at one point a square metre, heights of a plane rising
// eastwards, triangulated by the triangulation command and the view on the
// whole site: each the pass the command runs (every polygon of the line model
// traced, cut into triangles, summed and painted into the CAD window), beside
// CGAL's Delaunay triangulation of the same points with a loop over its
// finite faces summing the same quantity, the rounds alternating.
//
// Counters: the medians of the pass (ours_s) and of CGAL's triangulation and
// loop together (cgal_s) and of the loop alone (cgal_loop_s), ours over each,
// the cost per triangle of the pass (ns_per_triangle, which should stay flat
// between the two sizes), the faces CGAL summed, and the relative difference
// of the two sums; for the plan area, the triangles the pass met, and the
// triangles of the stored line model (lines - points + 1). And the fills
// alone: the toolkit's painter filling the pass's triangles where the window
// shows them, with nothing of the pass around it (fills_qpainter_s, and
// over CGAL's side: fills_over_cgal), and the share of them in view.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "../ratio_rounds.h"
#include "cgal_surface_faces.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "measured_side.h"
#include "painted_triangles.h"
#include "platform/ui/modal_answers.h"
#include "slope_categories.h"
#include "surface_pass.h"
#include "survey_database.h"
#include "survey_points.h"
#include "terrain_families.h"
#include "terrain_site.h"

namespace {

constexpr unsigned kSurfaceMeasuresSeed = 64;

int SurfaceMeasuresRoundsFor(int points) {
    return points >= 1000000 ? 3 : 5;
}

// One pass of the command's, the sum it left (the total area for slopes is
// not kept by the pass: 0).
double OurPass(tSurfaceMeasure measure) {
    terrainInitSurfaceCommand();
    SurfaceFamily& f = terrainFamilies().surface;
    f.currentSurface = 1;
    switch (measure) {
        case tSurfaceMeasure::kPlan:
            f.operation = kSurfacePlanArea;
            break;
        case tSurfaceMeasure::kSloped:
            f.operation = kSurfaceSlopedArea;
            break;
        case tSurfaceMeasure::kVolume:
            f.operation = kSurfaceVolume;
            uiClearAnswers();
            uiQueueAnswer(IDOK);  // the proposed datum
            break;
        case tSurfaceMeasure::kSlope:
            f.operation = kSurfaceSlopedArea;
            terrainLoadSlopeTables();
            terrainSlopeCategoryAreas();
            return 0;
    }
    if (terrainSurfaceAreaVolume() == 0)
        return -1;
    return measure == tSurfaceMeasure::kVolume ? f.volume : f.area;
}

void BM_SurfaceMeasureBesideCgal(benchmark::State& state) {
    const int points = static_cast<int>(state.range(0));
    const auto measure = static_cast<tSurfaceMeasure>(state.range(1));
    tTerrainSite site;
    const tSurvey survey = MakeSurvey(points, 0, kSurfaceMeasuresSeed);
    double setUp = 0;
    if (!site.StartTriangulated(state, survey, setUp))
        return;
    site.ViewWholeSurvey(survey);
    tCgalSurfaceFaces cgal(survey, DatabaseWalkOrder(survey));
    // The fills in one colour, as the measures paint them.
    const std::vector<tReferencePolygon> fills =
        terrainBenchPaintedTriangles(site.Cad(), [](const TRIAG_3D_record&) { return 0x3080C0L; });
    CRect client;
    site.Cad().GetClientRect(&client);
    tReferenceLines painter(client.Width(), client.Height());
    tMeasuredSide ours, theirs;
    std::vector<double> loops, painted;
    double ourSum = 0;
    tFaceSums cgalSums;
    for (auto _ : state) {
        AlternateRounds(
            SurfaceMeasuresRoundsFor(points), [&] { ours.Run([&] { ourSum = OurPass(measure); }); },
            [&] {
                theirs.Run([&] {
                    cgal.Triangulate();
                    loops.push_back(Seconds([&] { cgalSums = cgal.Sum(measure, DatumElevation()); }));
                });
                cgal.Clear();
                painted.push_back(Seconds([&] { painter.Draw(fills); }));
            });
    }
    // The triangles the pass met, counted once more outside the timing.
    long triangles = 0;
    if (measure == tSurfaceMeasure::kPlan) {
        SurfacePassWork count;
        count.triangle = [&](const TRIAG_3D_record&) {
            ++triangles;
            return true;
        };
        terrainSurfacePass(1, SurfacePassStyle{}, count);
    }
    // The triangles of the stored line model, by Euler's formula for one
    // region without holes: lines - points + 1.
    long lines = 0, joined = 0;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
        int own = 0, any = 0;
        for (std::uint32_t other : rec.lines)
            own += other != 0;
        for (std::uint32_t other : rec.shadows)
            any += other != 0;
        lines += own;
        joined += own + any > 0;
    }
    site.TearDown();
    const double oursSeconds = Median(ours.seconds);
    const double cgalSeconds = Median(theirs.seconds);
    const double loopSeconds = Median(loops);
    state.counters["ours_s"] = oursSeconds;
    state.counters["cgal_s"] = cgalSeconds;
    state.counters["cgal_loop_s"] = loopSeconds;
    state.counters["ours_over_cgal"] = oursSeconds / cgalSeconds;
    state.counters["ours_over_cgal_loop"] = oursSeconds / loopSeconds;
    state.counters["fills_qpainter_s"] = Median(painted);
    state.counters["fills_over_cgal"] = Median(painted) / cgalSeconds;
    state.counters["fills_in_view"] = terrainBenchShareInView(fills, client.Width(), client.Height());
    state.counters["faces"] = static_cast<double>(cgalSums.faces);
    state.counters["ns_per_triangle"] = oursSeconds / static_cast<double>(cgalSums.faces) * 1e9;
    state.counters["set_up_s"] = setUp;
    if (triangles != 0)
        state.counters["our_triangles"] = static_cast<double>(triangles);
    state.counters["mesh_triangles"] = static_cast<double>(lines - joined + 1);
    if (measure != tSurfaceMeasure::kSlope)
        state.counters["sum_difference"] = std::fabs(ourSum - cgalSums.sum) / std::fabs(cgalSums.sum);
}
BENCHMARK(BM_SurfaceMeasureBesideCgal)
    ->ArgsProduct({{100000, 1000000}, {0, 1, 2, 3}})
    ->ArgNames({"points", "measure"})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
