// Placing joins from a base in a point database of 1,000,000 points spread
// evenly over a site 12 km square, the Database and Survey libraries started
// as their tests start them. Ours is the command's work once its dialogs are
// done (surveyPlaceJoinsFrom: the scan of the square about the base, the walk
// and its listing into the report window); the reference walks the whole
// database with dbfStartCoord and dbfNextCoord, keeps the points the same
// filter passes more than a metre and less than the walking distance from the
// base, and keeps the 200 nearest by a partial sort. Three walks: 50 m (about
// 50 points, all listed), 120 m (over 200 within it: the first 200 met) and
// the whole site with a filter that passes 150 names (every point met on
// both sides). Counters per walk: the medians in ms, their ratio (ours over
// the reference, target 1.5) and the points each side kept.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "../ratio_rounds.h"
#include "database/points/bulk_bucket_writes.h"
#include "database/points/name_filter.h"
#include "database/points/point_database.h"
#include "database/points/point_records.h"
#include "database_fixture.h"
#include "output/output_wnd.h"
#include "survey/calculations/placing_joins.h"
#include "survey/entry/survey_app.h"
#include "survey/entry/survey_settings_calculations.h"
#include "survey/entry/survey_work.h"
#include "survey_bench_site.h"

namespace {

constexpr int kPlacingPoints = 1000000;
constexpr int kPlacingRounds = 5;
constexpr double kPlacingCentre = 50000, kPlacingSite = 12000;

struct tPlacingSite : DatabaseTest {
    void TestBody() override {}
    COutputWnd report{"Report", 0};

    bool Build() {
        const std::string file = (m_jobs / "Million.dtm").string();
        if (dbfMakeDbase(file.c_str(), kPlacingCentre, kPlacingCentre, kPlacingSite) != 1 ||
            dbfOpenDbase(file.c_str(), 0) != 1)
            return false;
        initSurveyAPI(m_frame.get(), m_cad.get(), &report);
        const CBulkBucketWrites bulk;
        std::mt19937 random(20270612);
        std::uniform_real_distribution<double> across(kPlacingCentre - kPlacingSite / 2,
                                                      kPlacingCentre + kPlacingSite / 2);
        bool good = true;
        for (int i = 0; i < kPlacingPoints; ++i) {
            // A tenth of the names the filter leaves out, 150 that the
            // whole site's filter passes.
            char name[17];
            std::snprintf(name, sizeof name, "%c%d", i % 6667 == 0 ? 'Z' : i % 10 == 3 ? 'Q' : 'P', i);
            SURVCOORD rec;
            dbfPackStruct(name, across(random), across(random), 0, 1, rec);
            unsigned ref = 0;
            good &= dbfAddCoord(rec, ref) == 1;
        }
        return good;
    }
    void Close() {
        initSurveyAPI(nullptr, nullptr, nullptr);
        dbfCloseDbase();
    }
};

struct tPlacingWalk {
    const char* label;
    double walking;
    const char* include;  // the filter's first include pattern
};

NAMEFILT PlacingFilter(const tPlacingWalk& walk) {
    NAMEFILT filter;
    dbfResetFilter(filter);
    std::snprintf(filter.include[0], sizeof filter.include[0], "%s", walk.include);
    std::snprintf(filter.exclude[0], sizeof filter.exclude[0], "Q*");
    return filter;
}

// The points the reference keeps.
std::size_t PlacingReference(const SURVCOORD& base, double walking, const NAMEFILT& filter) {
    std::vector<std::pair<double, unsigned>> near;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
        const double d = std::hypot(rec.y - base.y, rec.x - base.x);
        if (d > 1 && d < walking && dbfPassesFilter(&rec, &filter))
            near.emplace_back(d, ref);
    }
    const std::size_t kept = std::min<std::size_t>(near.size(), 200);
    std::partial_sort(near.begin(), near.begin() + static_cast<long>(kept), near.end());
    return kept;
}

// The walk's lines in the report: those with a leg in brackets.
std::size_t PlacingListed(const COutputWnd& report) {
    std::size_t lines = 0;
    for (int i = 0; i < report.GetLineCount(); ++i) {
        const std::string line = report.GetLine(i);
        lines += line.find(") ") != std::string::npos && line.find('(') != std::string::npos ? 1 : 0;
    }
    return lines;
}

void BM_PlacingJoinsFromABase(benchmark::State& state) {
    tPlacingSite site;
    if (!BenchSiteBuilt(state, site, [&] { return site.Build(); }))
        return;
    surveyInitCalcCommand();
    SURVCOORD base{};
    dbfPackStruct(const_cast<char*>("BASE"), kPlacingCentre + 123.25, kPlacingCentre - 456.5, 0, 1, base);
    const tPlacingWalk walks[] = {
        {"r50", 50, "ALL"},
        {"r120", 120, "ALL"},
        {"site", 100000, "Z*"},
    };
    for (auto _ : state) {
        for (const tPlacingWalk& walk : walks) {
            const NAMEFILT filter = PlacingFilter(walk);
            std::vector<double> ours, theirs;
            std::size_t listed = 0, kept = 0;
            AlternateRounds(
                kPlacingRounds,
                [&] {
                    SurveyCalcState& calc = surveyCalcState();
                    calc.walkingDistance = walk.walking;
                    calc.escape = 0;
                    surveyWork().filter = filter;
                    site.report.Clear();
                    ours.push_back(Seconds([&] { surveyPlaceJoinsFrom(base, {}); }));
                    listed = PlacingListed(site.report);
                },
                [&] { theirs.push_back(Seconds([&] { kept = PlacingReference(base, walk.walking, filter); })); });
            const std::string label = walk.label;
            state.counters[label + "_ours_ms"] = Median(ours) * 1000;
            state.counters[label + "_reference_ms"] = Median(theirs) * 1000;
            state.counters[label + "_ratio"] = Median(ours) / Median(theirs);
            state.counters[label + "_listed"] = static_cast<double>(listed);
            state.counters[label + "_reference_kept"] = static_cast<double>(kept);
        }
    }
    site.Close();
    site.TearDown();
}
BENCHMARK(BM_PlacingJoinsFromABase)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
