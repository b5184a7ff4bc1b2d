// Ground cross sections (terrainCrossExtract, unattended, stored on a road
// layer) every 10 m along a straight alignment of 1 km and of 10 km over a
// triangulated model of 1,000,000 random points in a strip 10 km by 100 m
// (and a point every 2 m round it), beside CGAL's line walk of the same
// section lines through CGAL's Delaunay triangulation of the same points
// (whose edges are the model's lines), each crossing's offset and height
// interpolated along its edge. The rounds alternate in the same process.
// Counters: the medians at 10 km (sections_s, cgal_s) and their ratio
// (target at most 1.0), the microseconds a section at 1 km and at 10 km and
// their ratio (flat within 1.2x), a one-section run and the ratio of the
// cost a section with it taken off both, the points the sections held, the crossings CGAL
// found, the lines the database had no room for and the seconds the model
// took to make.

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <queue>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/defaults.h"
#include "database/points/bulk_bucket_writes.h"
#include "database/points/database_utilities.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "database/road/road_opening.h"
#include "database/road/section_file.h"
#include "measured_side.h"
#include "survey_database.h"
#include "terrain/cross_sections.h"
#include "terrain_site.h"

namespace {

using BenchKernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using BenchVertex = CGAL::Triangulation_vertex_base_with_info_2<int, BenchKernel>;
using BenchData = CGAL::Triangulation_data_structure_2<BenchVertex>;
using BenchDelaunay = CGAL::Delaunay_triangulation_2<BenchKernel, BenchData>;
using BenchPoint = BenchKernel::Point_2;  // (east, north): the database's (y, x)

constexpr int kCrossSectionsRounds = 3;
// The 1 km runs are a tenth as long, so a load's spike weighs ten times as
// much on their median: more of them.
constexpr int kCrossSectionsShortRounds = 9;
constexpr int kCrossSectionsPoints = 1000000;
constexpr double kCrossSectionsLength = 10000, kCrossSectionsWidth = 100, kCrossSectionsSpacing = 10;
constexpr double kStartY = 5;  // the alignment's chainage 0, clear of the strip's end
constexpr double kStripLength = kCrossSectionsLength + 2 * kStartY;
constexpr double kAlongX = kCrossSectionsWidth / 2;  // the alignment's x; it runs along y
constexpr double kHalfSection = 30;
constexpr short kLayer = 2;

double BenchGround(double y, double x) {
    return 100 + 4 * std::sin(y / 170) + 2 * std::cos(x / 13);
}

struct tModel {
    tSurvey survey;
    std::vector<double> heights;
    BenchDelaunay dt;
};

void MakeModel(tModel& model) {
    std::mt19937 random(17250);
    std::uniform_real_distribution<double> along(0, kStripLength), across(0, kCrossSectionsWidth);
    tSurvey& s = model.survey;
    s.west = 0;
    s.south = 0;
    s.side = kStripLength;
    std::vector<std::pair<BenchPoint, int>> input;
    const auto add = [&](double y, double x) {
        input.emplace_back(BenchPoint(y, x), static_cast<int>(s.points.size()));
        s.points.push_back({y, x});
        model.heights.push_back(BenchGround(y, x));
    };
    for (int i = 0; i < kCrossSectionsPoints; ++i) {
        const double y = along(random), x = across(random);
        add(y, x);
    }
    // A point every 2 m round the strip: without them the few random points
    // on its long sides would fan out to thousands of lines each.
    for (double y = 0; y <= kStripLength; y += 2) {
        add(y, 0);
        add(y, kCrossSectionsWidth);
    }
    for (double x = 2; x < kCrossSectionsWidth; x += 2) {
        add(0, x);
        add(kStripLength, x);
    }
    model.dt.insert(input.begin(), input.end());
}

// The Delaunay edges, each owned by the end taken first when the points are
// taken least-connected first, so that no point owns more than five (a
// planar graph always has a point of at most five edges left) and none is
// left owning more than a point holds.
std::vector<std::pair<int, int>> OwnedEdges(const BenchDelaunay& dt, std::size_t points) {
    std::vector<std::vector<int>> neighbours(points);
    for (auto e = dt.finite_edges_begin(); e != dt.finite_edges_end(); ++e) {
        const int a = e->first->vertex(BenchDelaunay::cw(e->second))->info();
        const int b = e->first->vertex(BenchDelaunay::ccw(e->second))->info();
        neighbours[a].push_back(b);
        neighbours[b].push_back(a);
    }
    // CGAL hands the same edges out in an order that is not the same in
    // every run; the points' line slots, and with them the order sections
    // meet the lines, follow the order the lines are added.
    for (std::vector<int>& around : neighbours)
        std::sort(around.begin(), around.end());
    std::vector<int> degree(points);
    std::priority_queue<std::pair<int, int>, std::vector<std::pair<int, int>>, std::greater<>> least;
    for (std::size_t v = 0; v < points; ++v) {
        degree[v] = static_cast<int>(neighbours[v].size());
        least.emplace(degree[v], static_cast<int>(v));
    }
    std::vector<char> taken(points, 0);
    std::vector<std::pair<int, int>> owned;
    while (!least.empty()) {
        const auto [d, v] = least.top();
        least.pop();
        if (taken[v] != 0 || d != degree[v])
            continue;
        taken[v] = 1;
        for (int u : neighbours[v])
            if (taken[u] == 0) {
                owned.emplace_back(v, u);
                least.emplace(--degree[u], u);
            }
    }
    return owned;
}

// The survey's points with their heights, and every Delaunay edge as a line.
// An empty text when it is all there, else what could not be made; refused
// counts the lines a point had no room for.
std::string FillDatabase(tTerrainSite& site, const tModel& model, long& refused) {
    if (!site.OpenDatabaseFor({kStripLength / 2, kCrossSectionsWidth / 2, kStripLength + 20}))
        return "the point database could not be made";
    dbfSetSurfaceStatus(1, 3, 0);
    CBulkBucketWrites bulk;
    std::vector<unsigned> refs(model.survey.points.size());
    for (std::size_t i = 0; i < refs.size(); ++i) {
        SURVCOORD rec;
        const std::string name = "P" + std::to_string(i);
        dbfPackStruct(const_cast<char*>(name.c_str()), model.survey.points[i].east,
                      model.survey.points[i].north, model.heights[i], 1, rec);
        if (dbfAddCoord(rec, refs[i]) != 1)
            return "point " + std::to_string(i) + " was refused";
    }
    for (const auto& [owner, other] : OwnedEdges(model.dt, refs.size()))
        refused += dbfAddLine(refs[owner], refs[other], 0, 0) != 1 ? 1 : 0;
    return "";
}

// Road 1: a chainage every 10 m along y at kAlongX.
void WriteAlignment() {
    char path[1024] = {};
    dbfFileName(path, "1", 256, 0);
    std::filesystem::remove(path);
    dbfRoadOpenFile(path);
    for (double c = 0; c <= kCrossSectionsLength; c += kCrossSectionsSpacing) {
        CHGBASE record{};
        const unsigned number = dbfInsertChainage(c, &record);
        record.y = kStartY + c;
        record.x = kAlongX;
        dbfStoreChg(number, &record);
    }
    dbfRoadSectionsClose();
}

// The range 0..stop set in the design's settings, as the user sets it
// before running the extraction; its save is not the extraction's work.
void SetRangeTo(double stop) {
    char range[64];
    std::snprintf(range, sizeof range, "0.000,%.3lf", stop);
    dbfSetRoadDefault("Vazuv", "Range", range);
    uiClearAnswers();
}

// The extraction as road design runs it, over the range set.
void Extract(bool& whole) {
    whole = terrainCrossExtract() == 1 && whole;
}

struct tCrossSectionWalkTotals {
    long crossings = 0;
    double heights = 0;  // kept so that the walk's work is used
};

// CGAL's walk along each section line of 0..stop, its crossings' offsets
// and heights from the edges the line cuts.
void WalkTo(const tModel& model, double stop, tCrossSectionWalkTotals& totals) {
    BenchDelaunay::Face_handle hint;
    std::vector<std::pair<int, int>> seen;
    for (double c = 0; c <= stop; c += kCrossSectionsSpacing) {
        const double y = kStartY + c;
        const BenchPoint p(y, kAlongX - kHalfSection), q(y, kAlongX + kHalfSection);
        // The walk starts from the face holding p, found from the last one.
        hint = model.dt.locate(p, hint);
        BenchDelaunay::Line_face_circulator face = model.dt.line_walk(p, q, hint), done = face;
        if (face == nullptr)
            continue;
        seen.clear();
        do {
            if (model.dt.is_infinite(face))
                continue;
            for (int i = 0; i < 3; ++i) {
                const auto a = face->vertex(BenchDelaunay::cw(i)), b = face->vertex(BenchDelaunay::ccw(i));
                const double sa = a->point().x() - y, sb = b->point().x() - y;
                if ((sa < 0) == (sb < 0))
                    continue;
                const double t = sa / (sa - sb);
                const double offset = a->point().y() + t * (b->point().y() - a->point().y()) - kAlongX;
                if (std::fabs(offset) > kHalfSection)
                    continue;
                const std::pair<int, int> edge = std::minmax(a->info(), b->info());
                bool again = false;
                for (const auto& s : seen)
                    again = again || s == edge;
                if (again)
                    continue;
                seen.push_back(edge);
                totals.heights +=
                    model.heights[a->info()] + t * (model.heights[b->info()] - model.heights[a->info()]);
                ++totals.crossings;
            }
        } while (++face != done);
    }
}

long StoredCrossSectionPoints(double stop) {
    dbfRoadOpen();
    long points = 0;
    XSECTION section{};
    double chainage = 0;
    for (unsigned r = dbfFindChainage(chainage, 0); r != 0 && chainage <= stop;
         r = dbfNextChainage(chainage, 0))
        if (dbfGrabSect(chainage, kLayer, &section) != 0)
            points += section.count;
    dbfRoadClose();
    return points;
}

void BM_CrossSectionsBesideCgalLineWalk(benchmark::State& state) {
    tTerrainSite site;
    site.SetUp();
    tModel model;
    const double makeSeconds = Seconds([&] { MakeModel(model); });
    std::string failed;
    long refused = 0;
    const double fillSeconds = Seconds([&] { failed = FillDatabase(site, model, refused); });
    if (!failed.empty()) {
        site.TearDown();
        state.SkipWithError(failed.c_str());
        return;
    }
    WriteAlignment();
    coreSetJobDefault("Section", "Offsets", "30.000,30.000");
    coreSetJobDefaultInt("Section", "Search", 40);
    coreSetJobDefaultInt("Terrain", "BaseSurf", 1);
    coreSetJobDefaultInt("Terrain", "StoreSurf", kLayer);
    coreSetJobDefaultInt("Vazuv", "Display", 0);
    bool whole = true;
    tMeasuredSide oursShort, theirsShort, ours, theirs, oneSection;
    tCrossSectionWalkTotals walkedShort, walked;
    for (auto _ : state) {
        AlternateRounds(
            kCrossSectionsShortRounds,
            [&] {
                SetRangeTo(1000);
                oursShort.Run([&] { Extract(whole); });
                SetRangeTo(0);
                oneSection.Run([&] { Extract(whole); });
            },
            [&] { theirsShort.Run([&] { WalkTo(model, 1000, walkedShort); }); });
        AlternateRounds(
            kCrossSectionsRounds,
            [&] {
                SetRangeTo(kCrossSectionsLength);
                ours.Run([&] { Extract(whole); });
            },
            [&] { theirs.Run([&] { WalkTo(model, kCrossSectionsLength, walked); }); });
    }
    const long stored = StoredCrossSectionPoints(kCrossSectionsLength);
    uiQueueAnswer(IDNO);
    dbfRoadInit(0, 1);
    site.TearDown();
    if (!whole) {
        state.SkipWithError("an extraction did not run through");
        return;
    }
    ReportSides(state, "sections", Median(ours.seconds), "cgal", Median(theirs.seconds));
    state.counters["us_per_section_1km"] = Median(oursShort.seconds) / 101 * 1e6;
    state.counters["us_per_section_10km"] = Median(ours.seconds) / 1001 * 1e6;
    state.counters["per_section_1km_over_10km"] =
        state.counters["us_per_section_1km"] / state.counters["us_per_section_10km"];
    // What a run costs beyond its sections (the road window made, shown and
    // closed, the status line) is a one-section run's; less it, the 100
    // sections after the first at 1 km against the 1,000 at 10 km.
    const double run = Median(oneSection.seconds);
    state.counters["one_section_run_s"] = run;
    state.counters["per_section_less_run_1km_over_10km"] =
        (Median(oursShort.seconds) - run) / 100 / ((Median(ours.seconds) - run) / 1000);
    state.counters["sections_over_cgal_1km"] = Median(oursShort.seconds) / Median(theirsShort.seconds);
    state.counters["stored_points"] = static_cast<double>(stored);
    state.counters["cgal_crossings"] = static_cast<double>(walked.crossings) / kCrossSectionsRounds;
    state.counters["model_s"] = makeSeconds + fillSeconds;
    state.counters["points"] = static_cast<double>(model.survey.points.size());
    state.counters["lines_refused"] = static_cast<double>(refused);
    benchmark::DoNotOptimize(walked.heights + walkedShort.heights);
}
BENCHMARK(BM_CrossSectionsBesideCgalLineWalk)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
