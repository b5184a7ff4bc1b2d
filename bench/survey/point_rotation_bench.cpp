// The batch rotation (SURVEYROTATEPOINTS) in place and as an export on point databases of
// 100,000 and 1,000,000 points spread over a site 12 km square, joined in
// chains of ten, turned through 90 degrees about the site's centre so that
// nearly every point moves to another block, the dialogs answered ahead.
// Counters: the rounds' median in seconds, the cost per point (flat from
// one size to the other when the walk meets each point a bounded number of
// times) and the points found turned after the last round; for the export
// also the run that deletes the points it wrote; for the surface change of
// the same points the points found moved.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "database/points/bulk_bucket_writes.h"
#include "database/points/point_database.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "output/output_wnd.h"
#include "platform/ui/modal_answers.h"
#include "survey/entry/survey_app.h"
#include "survey/points/point_rotation.h"
#include "survey/points/surface_moves.h"
#include "survey_bench_site.h"

namespace {

constexpr int kRotationRounds = 3;
constexpr double kRotationCentre = 50000, kRotationSite = 12000;

struct tRotationSite : tSurveyBenchSite {
    COutputWnd report{"Report", 0};
    std::vector<double> y, x;

    std::filesystem::path Folder() const { return m_folder; }

    bool Build(int count) {
        if (!OpenProjectDatabase(&report, kRotationCentre, kRotationSite * 1.5))
            return false;
        dbfSetSurfaceStatus(1, 3, 0);
        const CBulkBucketWrites bulk;
        std::mt19937 random(20270101);
        std::uniform_real_distribution<double> across(kRotationCentre - kRotationSite / 2,
                                                      kRotationCentre + kRotationSite / 2);
        bool good = true;
        unsigned previous = 0;
        for (int i = 0; i <= count; ++i) {
            char name[17];
            SURVCOORD rec;
            if (i == count) {
                std::snprintf(name, sizeof name, "CENTRE");
                dbfPackStruct(name, kRotationCentre, kRotationCentre, 0, 1, rec);
            } else {
                std::snprintf(name, sizeof name, "P%d", i);
                y.push_back(across(random));
                x.push_back(across(random));
                dbfPackStruct(name, y.back(), x.back(), 0, 1, rec);
            }
            unsigned ref = 0;
            good &= dbfAddCoord(rec, ref) == 1;
            if (i % 10 != 0 && i != count)
                good &= dbfAddLine(previous, ref, 0, 0) == 1;
            previous = ref;
        }
        return good;
    }
    // The points where `quarters` turns of 90 degrees put them.
    std::size_t Turned(int quarters) const {
        std::size_t found = 0;
        SURVCOORD rec{};
        std::vector<char> seen(y.size(), 0);
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
            unsigned i = 0;
            if (std::sscanf(rec.name, "P%u", &i) != 1 || i >= y.size())
                continue;
            double dy = y[i] - kRotationCentre, dx = x[i] - kRotationCentre;
            for (int q = 0; q < quarters % 4; ++q) {
                const double t = dy;
                dy = dx, dx = -t;
            }
            found += std::fabs(rec.y - kRotationCentre - dy) < 1e-6 &&
                             std::fabs(rec.x - kRotationCentre - dx) < 1e-6 && !seen[i]
                         ? 1
                         : 0;
            seen[i] = 1;
        }
        return found;
    }
};

void BM_PointRotationInPlace(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    tRotationSite site;
    if (!BenchSiteBuilt(state, site, [&] { return site.Build(count); }))
        return;
    for (auto _ : state) {
        std::vector<double> rounds;
        for (int round = 0; round < kRotationRounds; ++round) {
            site.report.Clear();
            uiClearAnswers();
            uiQueueAnswer(IDOK, "type 1113 CENTRE; type 1251 90.0000; check 1253");
            uiQueueAnswer(IDOK);  // the filter sheet
            uiQueueAnswer(IDOK);  // the print manager
            rounds.push_back(Seconds([] { surveyPointRotate(); }));
        }
        state.counters["ours_s"] = Median(rounds);
        state.counters["us_per_point"] = Median(rounds) * 1e6 / count;
        state.counters["turned"] = static_cast<double>(site.Turned(kRotationRounds));
    }
    site.Close();
    site.TearDown();
}
BENCHMARK(BM_PointRotationInPlace)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kSecond);

// The export of the same points turned, then once more with "Delete rotated
// points", which leaves the database empty.
void BM_PointRotationExport(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    tRotationSite site;
    if (!BenchSiteBuilt(state, site, [&] { return site.Build(count); }))
        return;
    const std::string file = (site.Folder() / "rotated.dat").string();
    const auto rotate = [&](const char* steps) {
        site.report.Clear();
        uiClearAnswers();
        uiQueueAnswer(IDOK, steps);
        uiQueueAnswer(IDOK);  // the filter sheet
        uiQueueAnswer(IDOK, file);
        uiQueueAnswer(IDOK);            // the print manager
        std::filesystem::remove(file);  // not asked to replace the round before's
        return Seconds([] { surveyPointRotate(); });
    };
    for (auto _ : state) {
        std::vector<double> rounds;
        for (int round = 0; round < kRotationRounds; ++round)
            rounds.push_back(rotate("type 1113 CENTRE; type 1251 90.0000; check 1254"));
        const double deleting = rotate("type 1113 CENTRE; type 1251 90.0000; check 1254; check 1252");
        state.counters["ours_s"] = Median(rounds);
        state.counters["us_per_point"] = Median(rounds) * 1e6 / count;
        state.counters["deleting_s"] = deleting;
        state.counters["left"] = static_cast<double>(dbfApproxPointCount());
    }
    site.Close();
    site.TearDown();
}
BENCHMARK(BM_PointRotationExport)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kSecond);

// The surface change of the same points from surface 1 to 2 and back.
void BM_PointSurfaceChange(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    tRotationSite site;
    if (!BenchSiteBuilt(state, site, [&] { return site.Build(count); }))
        return;
    dbfSetSurfaceStatus(2, 3, 0);
    for (auto _ : state) {
        std::vector<double> rounds;
        for (int round = 0; round < kRotationRounds; ++round) {
            site.report.Clear();
            uiClearAnswers();
            const bool there = round % 2 == 0;
            uiQueueAnswer(IDOK, std::string("select 1248 ") + dbfSurfaceName(there ? 1 : 2) +
                                    "; select 1249 " + dbfSurfaceName(there ? 2 : 1));
            uiQueueAnswer(IDOK);  // the filter sheet
            uiQueueAnswer(IDOK);  // the print manager
            rounds.push_back(Seconds([] { surveyPointLayerChange(); }));
        }
        state.counters["ours_s"] = Median(rounds);
        state.counters["us_per_point"] = Median(rounds) * 1e6 / count;
        std::size_t moved = 0;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            moved += (rec.surface & 0xFF) == (kRotationRounds % 2 == 1 ? 2 : 1) ? 1 : 0;
        state.counters["moved"] = static_cast<double>(moved);
    }
    site.Close();
    site.TearDown();
}
BENCHMARK(BM_PointSurfaceChange)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
