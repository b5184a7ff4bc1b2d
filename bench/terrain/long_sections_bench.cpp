// A ground long section (TERRAINLONGSTRING, its dialog answered OK with the
// bend heights off, stored into road 1 written over) 10 km long with a bend
// point every 100 m, along a serpentine over a model of 1,000,000 random
// points one a square metre triangulated by the triangulation command,
// beside CGAL's line walk of the same 100 segments through CGAL's Delaunay
// triangulation of the same points (each walk located afresh, as CGAL
// finds the segment's start itself), every edge crossed interpolated at the
// crossing and each segment's crossings put in chainage order. The rounds
// alternate in the same process. Counters: the medians (long_section_s,
// cgal_s) and their ratio (target at most 1.0), the points stored in the
// road, the crossings CGAL found, and the seconds the model took to make.

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "bend_points.h"
#include "core/defaults.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/road/road_opening.h"
#include "database/road/section_file.h"
#include "measured_side.h"
#include "platform/ui/modal_answers.h"
#include "survey_points.h"
#include "terrain/long_sections.h"
#include "terrain_site.h"
#include "terrain_state.h"

namespace {

using LongKernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using LongVertex = CGAL::Triangulation_vertex_base_with_info_2<int, LongKernel>;
using LongData = CGAL::Triangulation_data_structure_2<LongVertex>;
using LongDelaunay = CGAL::Delaunay_triangulation_2<LongKernel, LongData>;
using LongPoint = LongKernel::Point_2;  // (east, north): the database's (y, x)

constexpr int kRounds = 3;
constexpr int kPoints = 1000000;
constexpr int kSegments = 100;
constexpr double kBendSpacing = 100;
constexpr unsigned kSeed = 17230;

// The bend points: east along a row, north a step at its end, back west.
std::vector<LongPoint> Serpentine(const tSurvey& survey) {
    std::vector<LongPoint> bends{LongPoint(survey.west + 50, survey.south + 50)};
    double east = survey.west + 50, north = survey.south + 50, heading = 1;
    for (int k = 0; k < kSegments; ++k) {
        const double next = east + heading * kBendSpacing;
        if (next < survey.west + 50 || next > survey.west + survey.side - 50) {
            north += kBendSpacing;
            heading = -heading;
        } else {
            east = next;
        }
        bends.emplace_back(east, north);
    }
    return bends;
}

// The bend points as a chain of lines on surface 2, out of the model.
void AddChain(const std::vector<LongPoint>& bends) {
    unsigned previous = 0;
    for (std::size_t i = 0; i < bends.size(); ++i) {
        SURVCOORD rec{};
        const std::string name = "BEND" + std::to_string(i + 1);
        dbfPackStruct(const_cast<char*>(name.c_str()), bends[i].x(), bends[i].y(), 0, 2, rec);
        unsigned ref = 0;
        dbfAddCoord(rec, ref);
        if (previous != 0)
            dbfAddLine(previous, ref, 0, 0);
        previous = ref;
    }
}

// The command as the user runs it: the chain's start picked.
void RunLongSection(CCadWindow& cad, const LongPoint& start) {
    uiClearAnswers();
    uiQueueAnswer(IDOK, "uncheck 1013");  // no bend heights
    uiQueueAnswer(IDNO);                  // not added to road 1 ...
    uiQueueAnswer(IDYES);                 // ... but written over it
    terrainLongSectionString();
    terrainStringLongHook(&cad, kCodePoint, start.x(), start.y());
}

struct tWalkTotals {
    long crossings = 0;
    double heights = 0;  // kept so that the walk's work is used
};

// CGAL's walk along each segment, its crossings' chainages and heights from
// the edges the segment cuts, in chainage order.
void WalkSegments(const LongDelaunay& dt, const std::vector<double>& heights, const std::vector<LongPoint>& bends,
                  tWalkTotals& totals) {
    std::vector<std::pair<int, int>> seen;
    std::vector<std::pair<double, double>> profile;
    for (std::size_t k = 0; k + 1 < bends.size(); ++k) {
        const LongPoint& a = bends[k];
        const LongPoint& b = bends[k + 1];
        const double rx = b.x() - a.x(), ry = b.y() - a.y();
        LongDelaunay::Line_face_circulator face = dt.line_walk(a, b), done = face;
        seen.clear();
        profile.clear();
        do {
            if (dt.is_infinite(face))
                continue;
            // The walk goes on along the line past b: a face all of whose
            // crossings lie beyond it ends the segment.
            bool within = false;
            for (int i = 0; i < 3; ++i) {
                const auto u = face->vertex(LongDelaunay::cw(i)), v = face->vertex(LongDelaunay::ccw(i));
                const LongPoint& p = u->point();
                const LongPoint& q = v->point();
                const double sx = q.x() - p.x(), sy = q.y() - p.y();
                const double denominator = rx * sy - ry * sx;
                if (denominator == 0)
                    continue;
                const double t = ((p.x() - a.x()) * sy - (p.y() - a.y()) * sx) / denominator;
                const double s = ((p.x() - a.x()) * ry - (p.y() - a.y()) * rx) / denominator;
                if (t < 0 || t > 1 || s < 0 || s > 1)
                    continue;
                within = true;
                const std::pair<int, int> edge = std::minmax(u->info(), v->info());
                if (std::find(seen.begin(), seen.end(), edge) != seen.end())
                    continue;
                seen.push_back(edge);
                const double zp = heights[u->info()], zq = heights[v->info()];
                profile.emplace_back(t * kBendSpacing, zp + s * (zq - zp));
            }
            if (!within && !profile.empty())
                break;
        } while (++face != done);
        std::sort(profile.begin(), profile.end());
        for (const auto& [chainage, height] : profile)
            totals.heights += height + chainage;
        totals.crossings += static_cast<long>(profile.size());
    }
}

long StoredPoints() {
    dbfRoadOpen();
    long points = 0;
    double chainage = kFirstChainage;
    for (unsigned record = dbfFindChainage(chainage, 1); record != 0 && chainage != kNoChainage;
         record = dbfNextChainage(chainage, 1))
        ++points;
    dbfRoadClose();
    return points;
}

void BM_LongSectionBesideCgalLineWalk(benchmark::State& state) {
    tTerrainSite site;
    site.SetUp();
    const tSurvey survey = MakeSurvey(kPoints, 0, kSeed);
    double modelSeconds = 0;
    bool made = false;
    modelSeconds += Seconds([&] {
        made = site.OpenSurvey(survey);
        if (made)
            tTerrainSite::Triangulate();
    });
    if (!site.MadeOrSkip(state, made))
        return;
    site.ViewWholeSurvey(survey);
    const std::vector<LongPoint> bends = Serpentine(survey);
    AddChain(bends);

    // The same points and heights as the database holds them.
    std::vector<std::pair<LongPoint, int>> input;
    std::vector<double> heights;
    for (std::size_t i = 0; i < survey.points.size(); ++i) {
        input.emplace_back(LongPoint(survey.points[i].east, survey.points[i].north), static_cast<int>(i));
        heights.push_back(100.0 + 0.01 * (survey.points[i].east - survey.west));
    }
    LongDelaunay dt;
    modelSeconds += Seconds([&] { dt.insert(input.begin(), input.end()); });

    coreSetJobDefaultInt("Terrain", "BaseSurf", 1);
    coreSetJobDefaultInt("Section", "Search", 100);
    tMeasuredSide ours, theirs;
    tWalkTotals walked;
    for (auto _ : state)
        AlternateRounds(
            kRounds, [&] { ours.Run([&] { RunLongSection(site.Cad(), bends.front()); }); },
            [&] { theirs.Run([&] { WalkSegments(dt, heights, bends, walked); }); });
    const long stored = StoredPoints();
    uiQueueAnswer(IDNO);
    dbfRoadInit(0, 1);
    site.TearDown();
    ReportSides(state, "long_section", Median(ours.seconds), "cgal", Median(theirs.seconds));
    state.counters["stored_points"] = static_cast<double>(stored);
    state.counters["cgal_crossings"] = static_cast<double>(walked.crossings) / kRounds;
    state.counters["model_s"] = modelSeconds;
    benchmark::DoNotOptimize(walked.heights);
}
BENCHMARK(BM_LongSectionBesideCgalLineWalk)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
