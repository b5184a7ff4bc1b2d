// The line of sight (TERRAINLINEOFSIGHT, the eye picked at the middle of the
// site and its dialog answered OK: 120 rays of 1,000 m, every 3 degrees)
// over a model of 1,000,000 random points one a square metre triangulated by
// the triangulation command, beside CGAL's line walk of the same 120 rays
// through CGAL's Delaunay triangulation of the same points (each walk
// located afresh, as CGAL finds the ray's start itself), every edge crossed
// interpolated at the crossing and each ray's crossings put in chainage
// order. The rounds alternate in the same process; each of ours starts from
// the database as it was before the first (put back outside the timing).
// Ours runs twice a round: once with the model's lines already indexed for
// sections (as after any section on the model unchanged since), as CGAL's
// triangulation is made before its walks, and once cold, right after the
// database was opened, the index of the whole site then read by the first
// ray. Counters: the medians (line_of_sight_s with the index held, cgal_s)
// and their ratio (target at most 1.0), the cold run's median and its ratio
// (cold_s, cold_over_cgal), the sight points one run made, the crossings
// CGAL found and the seconds the model took to make.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "cad/window/cad_window.h"
#include "cgal_segment_walk.h"
#include "core/defaults.h"
#include "database/points/point_records.h"
#include "database/road/ground_sections.h"
#include "database/road/long_section.h"
#include "measured_side.h"
#include "platform/ui/modal_answers.h"
#include "section_frame.h"
#include "survey_points.h"
#include "terrain/line_of_sight.h"
#include "terrain_site.h"

namespace {

constexpr int kLineOfSightRounds = 5;
constexpr int kLineOfSightPoints = 1000000;
constexpr int kRays = 120;
constexpr double kRayLength = 1000;
constexpr unsigned kLineOfSightSeed = 17232;

// The command as the user runs it: the eye picked, the dialog answered OK.
void RunLineOfSight(CCadWindow& cad, const tSurveyPoint& eye) {
    uiClearAnswers();
    uiQueueAnswer(IDOK, "type 1005 SIGHT");
    terrainLineOfSight();
    terrainLineOfSightHook(&cad, kCodePoint, eye.east, eye.north);
}

// One section across the site read from the model's lines, so that the
// ground index the sections keep is held (as after any section on the model
// unchanged since).
void WarmGround(const tSurvey& survey) {
    tSectionFrame frame = {};
    const double y = survey.west, x = survey.south + survey.side / 2;
    frame[0][2] = y;
    frame[0][3] = x;
    frame[1][1] = survey.side;
    frame[1][2] = y;
    frame[1][3] = x - survey.side;
    terrainTwoPointTransform(frame);
    LongSection section;
    dbfLongSectionFromLines(y, x, survey.side * 1.5, 0, survey.side, 0, 1, 0, frame, &section);
}

// The sight points in the database.
std::vector<unsigned> SightPoints() {
    std::vector<unsigned> refs;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
        if (std::string(rec.name) == "SIGHT")
            refs.push_back(ref);
    return refs;
}

void BM_LineOfSightBesideCgalLineWalk(benchmark::State& state) {
    tTerrainSite site;
    const tSurvey survey = MakeSurvey(kLineOfSightPoints, 0, kLineOfSightSeed);
    double modelSeconds = 0;
    if (!site.StartTriangulated(state, survey, modelSeconds))
        return;
    site.ViewWholeSurvey(survey);
    const tSurveyPoint eye{survey.west + survey.side / 2 + 0.37, survey.south + survey.side / 2 + 0.61};
    std::vector<tWalkSegment> rays;
    for (int i = 0; i < kRays; ++i) {
        const double bearing = i * 3.0 * M_PI / 180;
        rays.push_back(
            {eye, {eye.east + kRayLength * std::sin(bearing), eye.north + kRayLength * std::cos(bearing)}});
    }
    std::unique_ptr<tCgalSegmentWalk> cgal;
    modelSeconds += Seconds([&] { cgal = std::make_unique<tCgalSegmentWalk>(survey); });

    coreSetDefault("Terrain", "Sweep", "3");
    coreSetJobDefaultInt("LineOfSight", "FromSurf", 1);
    coreSetJobDefaultInt("LineOfSight", "ToSurf", 2);
    coreSetJobDefaultDouble("LineOfSight", "SeeDist", kRayLength, 3);
    const std::string kept = site.KeepWorkCopy("before_sight.tdb");
    tMeasuredSide cold, ours, theirs;
    tWalkTotals walked;
    std::size_t made = 0;
    for (auto _ : state)
        AlternateRounds(
            kLineOfSightRounds,
            [&] {
                site.PutBackWorkCopy(kept);
                cold.Run([&] { RunLineOfSight(site.Cad(), eye); });
                site.PutBackWorkCopy(kept);
                WarmGround(survey);
                ours.Run([&] { RunLineOfSight(site.Cad(), eye); });
                made = SightPoints().size();
            },
            [&] { theirs.Run([&] { cgal->Walk(rays, walked); }); });
    site.TearDown();
    ReportSides(state, "line_of_sight", Median(ours.seconds), "cgal", Median(theirs.seconds));
    state.counters["cold_s"] = Median(cold.seconds);
    state.counters["cold_over_cgal"] = Median(cold.seconds) / Median(theirs.seconds);
    state.counters["sight_points"] = static_cast<double>(made);
    state.counters["cgal_crossings"] = static_cast<double>(walked.crossings) / kLineOfSightRounds;
    state.counters["model_s"] = modelSeconds;
    benchmark::DoNotOptimize(walked.heights);
}
BENCHMARK(BM_LineOfSightBesideCgalLineWalk)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
