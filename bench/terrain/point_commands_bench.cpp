// The point commands' bulk operations at 100,000 and 1,000,000 points, on
// the survey of the triangulation benchmarks without lines, each beside a
// reference in the same run with the rounds alternating.
//
// The rescale (terrainRescaleExisting, laid out about the same site again)
// beside what it is made of: adding the same points to a fresh database as a
// bulk import does, and writing and reading the 76-byte records of the points
// plainly (one fwrite and one fread each). Counters: the medians of each
// (rescale_s, add_s, records_s) and the rescale over the two together
// (target at most 1.5).
//
// The polygon clip (terrainClipPolygon, outside a 1,000-vertex fence: the
// points outside it deleted) beside GEOS's prepared-polygon test of the same
// points against the same polygon; the database is put back from a copy
// before each clip (not timed). Counters: the medians of each (clip_s,
// geos_s), the clip over GEOS (target at most 1.0), each per point, and the
// points the clip kept beside those GEOS finds inside; and the clip's own
// point test (the prepared polygon, tested_s) on the same points beside
// GEOS's.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "database/points/database_utilities.h"
#include "database/points/point_database.h"
#include "database/points/point_records.h"
#include "database/points/prepared_polygon.h"
#include "database/points/survey_coord.h"
#include "measured_side.h"
#include "platform/ui/modal_answers.h"
#include "polygon_geos_reference.h"
#include "survey_database.h"
#include "survey_points.h"
#include "terrain/database_maintenance.h"
#include "terrain/polygons.h"
#include "terrain_site.h"

namespace {

constexpr int kPointCommandsRounds = 3;
constexpr unsigned kPointCommandsSeed = 111;
constexpr std::size_t kRecord = 76;

// The points added to a database made fresh for the site, the project's
// work copy open again after.
void AddToFreshDatabase(const tSurvey& survey, const tSiteLayout& layout, const std::string& fresh,
                        const std::string& work) {
    dbfMakeDbase(fresh.c_str(), layout.centreY, layout.centreX, layout.diameter);
    dbfOpenDbase(fresh.c_str(), 0);
    AddSurveyToDatabase(survey);
    dbfCloseDbase();
    std::remove(fresh.c_str());
    dbfOpenDbase(work.c_str(), 0);
}

// The records of the points written to a file and read back, one call each.
bool WriteAndReadRecords(const tSurvey& survey, const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "w+b");
    if (file == nullptr)
        return false;
    SURVCOORD rec{};
    unsigned char image[kSurvCoordSize];
    char name[17];
    bool ok = true;
    for (std::size_t i = 0; ok && i < survey.points.size(); ++i) {
        std::snprintf(name, sizeof name, "P%d", static_cast<int>(i + 1));
        dbfPackStruct(name, survey.points[i].east, survey.points[i].north, 100.0, 1, rec);
        dbfEncodeCoord(rec, image);
        ok = std::fwrite(image, 1, kRecord, file) == kRecord;
    }
    std::rewind(file);
    while (ok && std::fread(image, 1, kRecord, file) == kRecord)
        dbfDecodeCoord(image, rec);
    std::fclose(file);
    std::remove(path.c_str());
    return ok;
}

void BM_RescaleBesideAddingAndPlainRecords(benchmark::State& state) {
    const int points = static_cast<int>(state.range(0));
    tTerrainSite site;
    site.SetUp();
    const tSurvey survey = MakeSurvey(points, 0, kPointCommandsSeed);
    const tSiteLayout layout = SiteLayoutOf(survey);
    if (!site.MadeOrSkip(state, site.OpenDatabaseFor(layout)))
        return;
    AddSurveyToDatabase(survey);
    const std::string work = tTerrainSite::WorkCopy();
    const std::filesystem::path folder = std::filesystem::path(work).parent_path();
    const std::string fresh = (folder / "Fresh.dtm").string();
    const std::string records = (folder / "Records.bin").string();
    tMeasuredSide rescale, add, plain;
    bool recordsOk = true;
    for (auto _ : state) {
        AlternateRounds(
            kPointCommandsRounds,
            [&] {
                rescale.Run(
                    [&] { terrainRescaleExisting(layout.centreY, layout.centreX, layout.diameter, 0); });
            },
            [&] {
                add.Run([&] { AddToFreshDatabase(survey, layout, fresh, work); });
                plain.Run([&] { recordsOk = WriteAndReadRecords(survey, records) && recordsOk; });
            });
    }
    const long kept = dbfApproxPointCount();
    site.TearDown();
    if (kept != points || !recordsOk) {
        state.SkipWithError(kept != points ? "the rescale lost points" : "the records could not be written");
        return;
    }
    const double ours = Median(rescale.seconds);
    const double parts = Median(add.seconds) + Median(plain.seconds);
    state.counters["rescale_s"] = ours;
    state.counters["add_s"] = Median(add.seconds);
    state.counters["records_s"] = Median(plain.seconds);
    state.counters["rescale_over_parts"] = ours / parts;
    state.counters["rescale_per_point_us"] = ours / points * 1e6;
}
BENCHMARK(BM_RescaleBesideAddingAndPlainRecords)
    ->Arg(100000)
    ->Arg(1000000)
    ->ArgName("points")
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

constexpr int kFenceVertices = 1000;

// A star round the site's middle, its points alternately at 0.45 and 0.3 of
// the side out, turning a little each time so that no two sides are alike:
// (east, north), the first not repeated.
std::vector<std::pair<double, double>> StarFence(const tSurvey& survey) {
    const double cx = survey.west + survey.side / 2, cy = survey.south + survey.side / 2;
    std::vector<std::pair<double, double>> star;
    for (int i = 0; i < kFenceVertices; ++i) {
        const double angle = 2 * M_PI * (i + 0.3 * std::sin(i * 0.7)) / kFenceVertices;
        const double radius = survey.side * (i % 2 == 0 ? 0.45 : 0.3);
        star.emplace_back(cx + radius * std::cos(angle), cy + radius * std::sin(angle));
    }
    return star;
}

// The fence as the clip takes it: survey x up (north), y across (east), closed.
CArray<PNT_2D_record> ClipPolygon(const std::vector<std::pair<double, double>>& star) {
    CArray<PNT_2D_record> polygon;
    for (const auto& [east, north] : star)
        polygon.Add(PNT_2D_record{north, east});
    polygon.Add(polygon[0]);
    return polygon;
}

void Clip(CArray<PNT_2D_record>& polygon) {
    uiClearAnswers();
    uiQueueAnswer(IDOK, "check 1652");  // outside
    uiQueueAnswer(IDOK);                // the filter: every surface
    uiQueueAnswer(IDNO);                // no resize
    terrainClipPolygon(polygon);
}

long PreparedInside(const tPreparedPolygon& prepared, const tSurvey& survey) {
    long inside = 0;
    for (const tSurveyPoint& p : survey.points)
        inside += prepared.Contains(PNT_2D_record{p.north, p.east});
    return inside;
}

long GeosInside(const GeosPolygonReference& geos, const tSurvey& survey) {
    long inside = 0;
    for (const tSurveyPoint& p : survey.points)
        inside += geos.Contains(p.east, p.north) ? 1 : 0;
    return inside;
}

void BM_ClipBesideGeosPreparedPolygon(benchmark::State& state) {
    const int points = static_cast<int>(state.range(0));
    tTerrainSite site;
    site.SetUp();
    const tSurvey survey = MakeSurvey(points, 0, kPointCommandsSeed);
    if (!site.MadeOrSkip(state, site.OpenSurvey(survey)))
        return;
    const std::string saved = tTerrainSite::KeepWorkCopy("Unclipped.dtm");
    const auto star = StarFence(survey);
    CArray<PNT_2D_record> polygon = ClipPolygon(star);
    const GeosPolygonReference geos(star);
    const tPreparedPolygon ownTest(polygon);
    tMeasuredSide clip, prepared, tested;
    long kept = 0, inside = 0, testedInside = 0;
    for (auto _ : state) {
        AlternateRounds(
            kPointCommandsRounds,
            [&] {
                tTerrainSite::PutBackWorkCopy(saved);
                clip.Run([&] { Clip(polygon); });
                kept = dbfApproxPointCount();
            },
            [&] {
                prepared.Run([&] { inside = GeosInside(geos, survey); });
                tested.Run([&] { testedInside = PreparedInside(ownTest, survey); });
            });
    }
    site.TearDown();
    std::filesystem::remove(saved);
    const double ours = Median(clip.seconds), theirs = Median(prepared.seconds);
    ReportSides(state, "clip", ours, "geos", theirs);
    state.counters["clip_per_point_us"] = ours / points * 1e6;
    state.counters["geos_per_point_us"] = theirs / points * 1e6;
    state.counters["clip_kept"] = static_cast<double>(kept);
    state.counters["geos_inside"] = static_cast<double>(inside);
    state.counters["tested_s"] = Median(tested.seconds);
    state.counters["tested_over_geos"] = Median(tested.seconds) / theirs;
    state.counters["tested_inside"] = static_cast<double>(testedInside);
}
BENCHMARK(BM_ClipBesideGeosPreparedPolygon)
    ->Arg(100000)
    ->Arg(1000000)
    ->ArgName("points")
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
