// A toeline (fixed bank) child of a master of 500 and of 5,000 vertices (a
// meander 3 m above the ground) over a model of 1,000,000 random points one
// a square metre triangulated by the triangulation command, its toes found
// by the family's recalculation through the bank hook (fill at 1:2, search
// distance 100 m), beside CGAL's line walk of the same toe sections (from
// each toe's parent vertex through the toe, 100 m long) through CGAL's
// Delaunay triangulation of the same points. The rounds alternate in the
// same process, the first of ours making the toes whose sections CGAL walks;
// three rounds at 500 vertices and one at 5,000 (whose round also reads the
// model's cells the 500-vertex rounds did not reach). Counters: the medians at 5,000 vertices (banks_s,
// cgal_s) and their ratio (target at most 1.0), the microseconds a master vertex at 500 and at 5,000 (flat
// from one to the other), the toes made, the crossings CGAL found and the seconds the model took to make.

#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cgal_segment_walk.h"
#include "core/defaults.h"
#include "measured_side.h"
#include "string_family_files.h"
#include "string_offsets.h"
#include "survey_database.h"
#include "survey_points.h"
#include "terrain_site.h"

namespace {

constexpr int kStringBanksSmallRounds = 3, kStringBanksLargeRounds = 1;
constexpr int kStringBanksPoints = 1000000;
constexpr int kStringBanksSmall = 500, kStringBanksLarge = 5000;
constexpr unsigned kStringBanksSeed = 17260;
constexpr double kStringBanksSearch = 100;
constexpr int kBankSide = 1;
const tChildMaking kToeline{kChildGradeToSurface, 0, 0, kBankSide, 1.5, 2.0};

// West to east across the site, swinging 150 m north and south, 120 m clear
// of its edges so that every toe section stays on the model.
std::vector<tMasterVertex> StringBanksMeander(const tSurvey& survey, int vertices) {
    std::vector<tMasterVertex> plan;
    for (int i = 0; i < vertices; ++i) {
        const double along = 760.0 * i / (vertices - 1);
        const double east = survey.west + 120 + along;
        const double north = survey.south + 500 + 150 * std::sin(along / 80);
        plan.push_back({north, east, SurveyHeight(survey, east) + 3});
    }
    return plan;
}

// Each toe's section: from its parent vertex through the toe, the search
// distance long.
std::vector<tWalkSegment> ToeSections(const std::string& path) {
    UI_LIST master(dbfStringCompareFunc), toes(dbfStringCompareFunc);
    ReadFamilyString(path, kBenchMaster, master);
    ReadFamilyString(path, kBenchChild, toes);
    std::map<double, const CVertexEle*> byChainage;
    for (auto* v = static_cast<CVertexEle*>(master.First()); v != nullptr; v = v->Next(false))
        byChainage.emplace(v->m_chainage, v);
    std::vector<tWalkSegment> sections;
    for (auto* toe = static_cast<CVertexEle*>(toes.First()); toe != nullptr; toe = toe->Next(false)) {
        const auto parent = byChainage.find(toe->m_vertexRef);
        if (parent == byChainage.end())
            continue;
        const CVertexEle& p = *parent->second;
        const double north = toe->m_x - p.m_x, east = toe->m_y - p.m_y;
        const double length = std::hypot(north, east);
        if (length == 0)
            continue;
        sections.push_back(
            {{p.m_y, p.m_x},
             {p.m_y + kStringBanksSearch * east / length, p.m_x + kStringBanksSearch * north / length}});
    }
    return sections;
}

struct tStringBanksRun {
    tMeasuredSide ours, theirs;
    tWalkTotals walked;
    std::size_t toes = 0;
};

// The rounds on a family of that many master vertices; false when it could
// not be written.
bool RunStringBanksSize(const tSurvey& survey, const std::string& path, const tCgalSegmentWalk& cgal,
                        int vertices, int rounds, tStringBanksRun& run) {
    tStringFamily family;
    MakeStringFamily(StringBanksMeander(survey, vertices), kToeline, family);
    if (!WriteStringFamily(path, family))
        return false;
    const auto ours = [&] { run.ours.Run([&] { RecalculateStringFamily(path, kBankSide); }); };
    ours();
    const std::vector<tWalkSegment> sections = ToeSections(path);
    run.toes = sections.size();
    const auto theirs = [&] { run.theirs.Run([&] { cgal.Walk(sections, run.walked); }); };
    theirs();
    AlternateRounds(rounds - 1, theirs, ours);
    return true;
}

void BM_ToelineBesideCgalLineWalk(benchmark::State& state) {
    tTerrainSite site;
    const tSurvey survey = MakeSurvey(kStringBanksPoints, 0, kStringBanksSeed);
    double modelSeconds = 0;
    if (!site.StartTriangulated(state, survey, modelSeconds))
        return;
    std::unique_ptr<tCgalSegmentWalk> cgal;
    modelSeconds += Seconds([&] { cgal = std::make_unique<tCgalSegmentWalk>(survey); });
    coreSetJobDefaultDouble("Banks", "SearchDist", kStringBanksSearch, 3);
    coreSetJobDefaultInt("Terrain", "BaseSurf", 1);
    const std::string path = StringFamilyFile();
    tStringBanksRun small, large;
    bool written = !path.empty();
    for (auto _ : state)
        written =
            written &&
            RunStringBanksSize(survey, path, *cgal, kStringBanksSmall, kStringBanksSmallRounds, small) &&
            RunStringBanksSize(survey, path, *cgal, kStringBanksLarge, kStringBanksLargeRounds, large);
    site.TearDown();
    if (!written) {
        state.SkipWithError("the family could not be written");
        return;
    }
    ReportSides(state, "banks", Median(large.ours.seconds), "cgal", Median(large.theirs.seconds));
    state.counters["us_per_vertex_500"] = Median(small.ours.seconds) / kStringBanksSmall * 1e6;
    state.counters["us_per_vertex_5000"] = Median(large.ours.seconds) / kStringBanksLarge * 1e6;
    state.counters["banks_over_cgal_500"] = Median(small.ours.seconds) / Median(small.theirs.seconds);
    state.counters["toes"] = static_cast<double>(large.toes);
    state.counters["cgal_crossings"] = static_cast<double>(large.walked.crossings) / kStringBanksLargeRounds;
    state.counters["model_s"] = modelSeconds;
    benchmark::DoNotOptimize(large.walked.heights + small.walked.heights);
}
BENCHMARK(BM_ToelineBesideCgalLineWalk)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
