// The point commands' bulk operations at 100,000 and 1,000,000 points.
//
// The rescale (terrainRescaleExisting, laid out about the same site again)
// beside what it is made of, in the same run with the rounds alternating:
// adding the same points to a fresh database as a bulk import does, and
// writing and reading the 76-byte records of the points plainly (one fwrite
// and one fread each). The survey of the triangulation benchmarks, without
// lines.
//
// Counters: the medians of each (rescale_s, add_s, records_s) and the
// rescale over the two together (target at most 1.5).

#include <benchmark/benchmark.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "database/points/database_utilities.h"
#include "database/points/point_database.h"
#include "database/points/point_records.h"
#include "database/points/survey_coord.h"
#include "measured_side.h"
#include "survey_database.h"
#include "survey_points.h"
#include "terrain/database_maintenance.h"
#include "terrain_site.h"

namespace {

constexpr int kRounds = 3;
constexpr unsigned kSeed = 111;
constexpr std::size_t kRecord = 76;

std::string workCopy() {
    char work[PATH_MAX] = "";
    dbfWorkFileName(work, kWorkPointDatabase);
    return work;
}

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
    const tSurvey survey = MakeSurvey(points, 0, kSeed);
    const tSiteLayout layout = SiteLayoutOf(survey);
    if (!site.OpenDatabaseFor(layout)) {
        site.TearDown();
        state.SkipWithError("the point database could not be made");
        return;
    }
    AddSurveyToDatabase(survey);
    const std::string work = workCopy();
    const std::filesystem::path folder = std::filesystem::path(work).parent_path();
    const std::string fresh = (folder / "Fresh.dtm").string();
    const std::string records = (folder / "Records.bin").string();
    tMeasuredSide rescale, add, plain;
    bool recordsOk = true;
    for (auto _ : state) {
        AlternateRounds(
            kRounds,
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

}  // namespace
