// The point compare (SURVEYSCREEN) on a point database of 1,000,000 points
// spread over a site 12 km square, one in ten with a twin 0.2 m away, the
// dialogs answered ahead. The reference reads every point in one walk, finds
// each point's first neighbour in walk order through a hash grid of cells a
// radius wide, and stores the marks of the points it would list. Counters:
// the medians in seconds, their ratio (ours over the reference) and the
// pairs each side found.
// The screenings and the duplicate removal on such sites of 100,000 and
// 1,000,000 points, each run once on a site of its own: the automatic
// screening deleting with the lines kept, the automatic screening setting
// the twins onto their points and then the duplicate removal taking the
// twins that now repeat them. Counters: seconds, microseconds a point (flat
// from one size to the next when the pair search scales) and the points
// each removed.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "../ratio_rounds.h"
#include "database/points/bulk_bucket_writes.h"
#include "database/points/point_database.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "output/output_wnd.h"
#include "platform/ui/modal_answers.h"
#include "survey/entry/point_scan.h"
#include "survey/entry/survey_app.h"
#include "survey/points/point_compare.h"
#include "survey/points/point_duplicates.h"
#include "survey/points/point_screen.h"
#include "survey_bench_site.h"

namespace {

constexpr int kComparePoints = 1000000;
constexpr int kCompareRounds = 3;
constexpr double kCompareCentre = 50000, kCompareSite = 12000, kCompareRadius = 0.5;

struct tCompareSite : tSurveyBenchSite {
    COutputWnd report{"Report", 0};

    bool Build(int points = kComparePoints) {
        if (!OpenProjectDatabase(&report, kCompareCentre, kCompareSite * 1.2))
            return false;
        dbfSetSurfaceStatus(1, 3, 0);
        const CBulkBucketWrites bulk;
        std::mt19937 random(20270101);
        // The same density at every size.
        const double side = kCompareSite * std::sqrt(static_cast<double>(points) / kComparePoints);
        std::uniform_real_distribution<double> across(kCompareCentre - side / 2, kCompareCentre + side / 2);
        bool good = true;
        double y = 0, x = 0;
        for (int i = 0; i < points; ++i) {
            if (i % 10 == 9) {
                y += 0.12, x -= 0.16;
            } else {
                y = across(random), x = across(random);
            }
            char name[17];
            std::snprintf(name, sizeof name, "P%d", i);
            SURVCOORD rec;
            dbfPackStruct(name, y, x, 0, 1, rec);
            unsigned ref = 0;
            good &= dbfAddCoord(rec, ref) == 1;
        }
        return good;
    }
};

// The points marked as listed (the report window keeps only its last lines).
std::size_t CompareMarked() {
    std::size_t marked = 0;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
        marked += surveyMark(rec) != 0 ? 1 : 0;
    return marked;
}

struct tCompareCell {
    std::int64_t row, column;
    bool operator==(const tCompareCell&) const = default;
};
struct tCompareCellHash {
    std::size_t operator()(const tCompareCell& c) const {
        return std::hash<std::int64_t>()(c.row * 1000003 + c.column);
    }
};

std::size_t CompareReference() {
    struct Point {
        unsigned ref;
        double y, x;
    };
    std::vector<Point> points;
    points.reserve(kComparePoints);
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
        points.push_back({ref, rec.y, rec.x});
    std::unordered_map<tCompareCell, std::vector<std::uint32_t>, tCompareCellHash> cells;
    auto cellOf = [](double y, double x) {
        return tCompareCell{static_cast<std::int64_t>(std::floor(y / kCompareRadius)),
                            static_cast<std::int64_t>(std::floor(x / kCompareRadius))};
    };
    for (std::uint32_t i = 0; i < points.size(); ++i)
        cells[cellOf(points[i].y, points[i].x)].push_back(i);
    std::vector<bool> marked(points.size(), false);
    std::size_t found = 0;
    for (std::uint32_t i = 0; i < points.size(); ++i) {
        const tCompareCell home = cellOf(points[i].y, points[i].x);
        std::uint32_t first = UINT32_MAX;
        for (std::int64_t dr = -1; dr <= 1; ++dr)
            for (std::int64_t dc = -1; dc <= 1; ++dc) {
                const auto at = cells.find({home.row + dr, home.column + dc});
                if (at == cells.end())
                    continue;
                for (const std::uint32_t j : at->second)
                    if (j != i && j < first && !marked[j] &&
                        std::hypot(points[j].y - points[i].y, points[j].x - points[i].x) < kCompareRadius)
                        first = j;
            }
        if (first == UINT32_MAX)
            continue;
        marked[i] = true;
        ++found;
        dbfGrabCoord(rec, points[i].ref);
        surveySetMark(rec, points[i].ref, 1);
    }
    return found;
}

void BM_PointCompare(benchmark::State& state) {
    tCompareSite site;
    if (!BenchSiteBuilt(state, site, [&] { return site.Build(); }))
        return;
    char script[96];
    std::snprintf(script, sizeof script, "type 1069 %.3f; check 1070; select 1005 %s", kCompareRadius,
                  dbfSurfaceName(1));
    for (auto _ : state) {
        std::vector<double> ours, theirs;
        std::size_t listed = 0, found = 0;
        AlternateRounds(
            kCompareRounds,
            [&] {
                site.report.Clear();
                uiClearAnswers();
                uiQueueAnswer(IDOK, script);
                uiQueueAnswer(IDOK);  // the filter sheet
                uiQueueAnswer(IDOK);  // the print manager
                ours.push_back(Seconds([] { surveyPointCompare(); }));
                listed = CompareMarked();
            },
            [&] { theirs.push_back(Seconds([&] { found = CompareReference(); })); });
        state.counters["ours_s"] = Median(ours);
        state.counters["reference_s"] = Median(theirs);
        state.counters["ratio"] = Median(ours) / Median(theirs);
        state.counters["listed"] = static_cast<double>(listed);
        state.counters["reference_found"] = static_cast<double>(found);
    }
    site.Close();
    site.TearDown();
}
BENCHMARK(BM_PointCompare)->Iterations(1)->Unit(benchmark::kSecond);

std::size_t ScreenedPoints() {
    std::size_t points = 0;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
        ++points;
    return points;
}

// A command run with its dialog answered by script: its seconds and the
// points it removed.
struct tScreenRun {
    double seconds = -1;
    std::size_t removed = 0;
};
template <class Command>
tScreenRun ScreenRun(tCompareSite& site, const char* script, Command&& command) {
    const std::size_t before = ScreenedPoints();
    uiClearAnswers();
    uiQueueAnswer(IDOK, script);
    // The filter sheet or the print manager, the print manager, the count's box.
    for (int i = 0; i < 3; ++i)
        uiQueueAnswer(IDOK);
    site.report.Clear();
    tScreenRun run;
    run.seconds = Seconds(command);
    run.removed = before - ScreenedPoints();
    return run;
}

void BM_PointScreening(benchmark::State& state) {
    const int points = static_cast<int>(state.range(0));
    char deleting[64], setting[64];
    std::snprintf(deleting, sizeof deleting, "type 1069 %.3f; check 1387; check 1219", kCompareRadius);
    std::snprintf(setting, sizeof setting, "type 1069 %.3f; check 1388", kCompareRadius);
    for (auto _ : state) {
        tScreenRun deleted, same, duplicates;
        {
            tCompareSite site;
            site.SetUp();
            if (site.Build(points))
                deleted = ScreenRun(site, deleting, [] { surveyPointScreenAuto(); });
            site.Close();
            site.TearDown();
        }
        {
            tCompareSite site;
            site.SetUp();
            if (site.Build(points)) {
                same = ScreenRun(site, setting, [] { surveyPointScreenAuto(); });
                duplicates = ScreenRun(site, "", [] { surveyPointRemoveDuplicates(); });
            }
            site.Close();
            site.TearDown();
        }
        const double each = 1e6 / points;
        state.counters["delete_s"] = deleted.seconds;
        state.counters["delete_us_a_point"] = deleted.seconds * each;
        state.counters["deleted"] = static_cast<double>(deleted.removed);
        state.counters["set_same_s"] = same.seconds;
        state.counters["set_same_us_a_point"] = same.seconds * each;
        state.counters["set_same_removed"] = static_cast<double>(same.removed);
        state.counters["duplicates_s"] = duplicates.seconds;
        state.counters["duplicates_us_a_point"] = duplicates.seconds * each;
        state.counters["duplicates_removed"] = static_cast<double>(duplicates.removed);
    }
}
BENCHMARK(BM_PointScreening)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
