// The crossing-pipe finder over a road of 10 km (straights, transitions
// and curves of both hands) and over a water route of 5,000 links, against
// 10,000 and 100,000 water pipes near them, beside GEOS: an STRtree of the
// same pipes queried with the same segments and chords (a curve as chords
// 5 m long) and the pipes found intersected with them. The rounds alternate
// in the same process. Counters: microseconds a pipe, ours and GEOS's,
// their ratio, and the crossings each found (GEOS's curves are chords, so
// the counts may differ by a few).
//
// Sorting and grouping 100,000 crossings (SortByOffset, GroupByNode)
// beside std::stable_sort of the same crossings' values by offset, and by
// group and offset.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "../ratio_rounds.h"
#include "core/ini_list.h"
#include "crossings_geos_reference.h"
#include "database/crossings/pipe_crossing.h"
#include "database/network/cross_element.h"
#include "database/network/link_records.h"
#include "database/points/database_app.h"
#include "turning_road.h"

namespace {

namespace fs = std::filesystem;

using Point = tGeosPlan::Point;
using Pieces = std::vector<std::vector<Point>>;

constexpr int kCrossingsRounds = 5;
constexpr int kRouteLinks = 5000;

// The pipes to be crossed and, below, the route's links: BenchWater hands them out, so they must
// be filled before a finder runs.
std::vector<LinkRecord> gPipes;
std::vector<LinkRecord> gRoute;

// Serves as the data source: each call copies out the next record and returns true, or returns
// false at the end and leaves record alone. A non-null text asks for the route's links, a null one
// for the pipes.
bool BenchWater(void*, LinkRecord& record, bool first, char* text, char*) {
    // One position for each source, kept between calls, so a walk over the pipes does not disturb
    // one over the route; first rewinds its own source.
    static std::size_t next[2];
    const bool route = text != nullptr;
    const std::vector<LinkRecord>& records = route ? gRoute : gPipes;
    std::size_t& at = next[route ? 1 : 0];
    if (first)
        at = 0;
    if (at >= records.size())
        return false;
    record = records[at++];
    return true;
}

LinkRecord CrossingsPipe(double x1, double y1, double x2, double y2, const char* node, const char* next) {
    LinkRecord r;
    std::strcpy(r.node, node);
    std::strcpy(r.nextNode, next);
    r.startX = x1, r.startY = y1, r.endX = x2, r.endY = y2;
    r.inletLevel = 100, r.outletLevel = 99;
    r.size1 = r.size3 = 200;
    r.number = 1;
    // Length in plan: the fall from level 100 to 99 is left out.
    r.length = std::hypot(x2 - x1, y2 - y1);
    return r;
}

// About 10 km: bends of 300 and 200 either hand between straights of 400.
tTurningRoad TenKilometres() {
    std::vector<tTurningRoadBend> bends;
    for (int i = 0; i < 20; ++i)
        bends.push_back({400, i % 2 == 0 ? 300.0 : -200.0, 25});
    return MakeTurningRoad(bends, 400, 40);
}

// Pipes 5 to 60 long within 150 of the points given.
void PlacePipes(const std::vector<std::pair<double, double>>& near, int count) {
    // Seeded with the count, so a size gets the same pipes in every run with the same library.
    std::mt19937 random(static_cast<unsigned>(count));
    // near must hold at least one point: on an empty vector size() - 1 would wrap to a huge index.
    std::uniform_int_distribution<std::size_t> which(0, near.size() - 1);
    std::uniform_real_distribution<double> off(-150, 150), length(5, 60), angle(0, 2 * std::numbers::pi);
    gPipes.clear();
    for (int i = 0; i < count; ++i) {
        const auto [x, y] = near[which(random)];
        // x and y are moved independently, each by up to 150, so a start may lie as far as 212
        // from its point. The draws happen left to right, as each declarator is complete before
        // the next.
        const double x1 = x + off(random), y1 = y + off(random), l = length(random), a = angle(random);
        gPipes.push_back(CrossingsPipe(x1, y1, x1 + l * std::cos(a), y1 + l * std::sin(a), "P", "Q"));
    }
}

// The road's pieces for GEOS: straights, the transitions' chords, curves
// as chords of 5.
Pieces RoadPieces(const std::vector<std::string>& lines) {
    Pieces pieces;
    VisitRoadElements(lines, [&](const horele& e, const horele& n) {
        std::vector<Point> piece;
        // A transition's chords come from the finder's own TransitionPoints, so GEOS gets those
        // points and not a second approximation.
        if (e.type == 't') {
            UI_LIST points;
            CPipeCrossing::TransitionPoints(e, n, &points);
            for (const UI_ELEMENT* p = points.First(); p != nullptr; p = p->Next())
                piece.push_back({static_cast<const CoordPnt*>(p)->x, static_cast<const CoordPnt*>(p)->y});
        } else if (e.type == 'c') {
            const double r = std::fabs(e.radius);
            const double from = std::atan2(e.y - e.centreY, e.x - e.centreX);
            double sweep = std::atan2(n.y - e.centreY, n.x - e.centreX) - from;
            // The difference of two angles can come out a full turn off; remainder brings it into
            // -pi to pi. From 3.0 to -3.0 gives -6.0, which becomes 0.28, the short way round.
            // This holds for curves that turn less than half a circle.
            sweep = std::remainder(sweep, 2 * std::numbers::pi);
            // Rounded down, so chords are 5 long or a little over: an arc of 118 gets 23 of 5.13.
            // A very short curve still gets one.
            const int chords = std::max(1, static_cast<int>(std::fabs(sweep) * r / 5));
            // Runs to chords inclusive, so that the last point is the curve's end and the next
            // piece joins on.
            for (int k = 0; k <= chords; ++k) {
                const double a = from + sweep * k / chords;
                piece.push_back({e.centreX + r * std::cos(a), e.centreY + r * std::sin(a)});
            }
        } else {
            piece = {{e.x, e.y}, {n.x, n.y}};
        }
        pieces.push_back(piece);
    });
    return pieces;
}

// A meandering water route of 5,000 links of 2 m, and its points.
std::vector<std::pair<double, double>> MakeRoute() {
    gRoute.clear();
    std::vector<std::pair<double, double>> points{{0, 0}};
    double x = 0, y = 0;
    for (int i = 0; i < kRouteLinks; ++i) {
        // The heading swings between 0.1 and 1.1 radians, so x and y both grow at every step and
        // the route never crosses itself.
        const double a = 0.6 + 0.5 * std::sin(i / 200.0);
        const double nx = x + 2 * std::cos(a), ny = y + 2 * std::sin(a);
        char node[16], next[16];
        // Each link's next node is the name of the following link's node, W0 to W5000, which
        // chains them into one route.
        std::snprintf(node, sizeof node, "W%d", i);
        std::snprintf(next, sizeof next, "W%d", i + 1);
        gRoute.push_back(CrossingsPipe(x, y, nx, ny, node, next));
        x = nx, y = ny;
        points.emplace_back(x, y);
    }
    return points;
}

// Rounds of a collection (its crossings counted) beside GEOS over the
// same pipes and pieces.
template <typename Collect>
void RunBesideGeos(benchmark::State& state, const Pieces& pieces, Collect collect) {
    // Until it is set back to null below, a finder reads its pipes and links from BenchWater.
    dbfFlowmereSetDataHook(&BenchWater);
    std::vector<tGeosPlan::Segment> segments;
    for (const LinkRecord& p : gPipes)
        segments.push_back({{p.startX, p.startY}, {p.endX, p.endY}});
    // Made without the pipes, which reach GEOS in the timed call, so indexing them counts as well
    // as querying.
    const tGeosPlan geos;
    std::vector<double> ours, theirs;
    long found = 0, geosFound = 0;
    for (auto _ : state) {
        AlternateRounds(
            kCrossingsRounds, [&] { ours.push_back(Seconds([&] { found = collect(); })); },
            [&] { theirs.push_back(Seconds([&] { geosFound = geos.CountCrossings(segments, pieces); })); });
    }
    dbfFlowmereSetDataHook(nullptr);
    const double pipes = static_cast<double>(gPipes.size());
    state.counters["ours_us_per_pipe"] = Median(ours) * 1e6 / pipes;
    state.counters["geos_us_per_pipe"] = Median(theirs) * 1e6 / pipes;
    state.counters["ratio"] = Median(ours) / Median(theirs);
    state.counters["crossings"] = static_cast<double>(found);
    state.counters["geos_crossings"] = static_cast<double>(geosFound);
}

long Collect(INI_LIST* lines, const char* path, int mode) {
    UI_LIST list;
    // A new finder for every call, so what its constructor does is part of the time measured.
    CPipeCrossing finder(lines, path, nullptr, mode);
    finder.CollectAlignment(&list, mode, CPipeCrossing::kWater, 1, 0);
    return list.Count();
}

void BM_FinderOverARoadBesideGeos(benchmark::State& state) {
    const tTurningRoad road = TenKilometres();
    PlacePipes(road.points, static_cast<int>(state.range(0)));
    // The process id keeps two runs at the same time from writing one file.
    const fs::path file =
        fs::temp_directory_path() / ("crossings_bench_" + std::to_string(::getpid()) + ".des");
    {
        // The inner block closes the stream, and so flushes it, before INI_LIST is given the file.
        std::ofstream out(file);
        out << "[HorizontalElements]\n";
        for (const std::string& line : road.lines)
            out << line << "\n";
    }
    INI_LIST lines(file.c_str());
    RunBesideGeos(state, RoadPieces(road.lines),
                  [&] { return Collect(&lines, file.c_str(), CPipeCrossing::kRoad); });
    fs::remove(file);
    state.counters["road_km"] = road.length / 1000;
}
BENCHMARK(BM_FinderOverARoadBesideGeos)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_FinderOverAWaterRouteBesideGeos(benchmark::State& state) {
    // MakeRoute also fills gRoute, so this has to come before the loop over its links.
    PlacePipes(MakeRoute(), static_cast<int>(state.range(0)));
    Pieces pieces;
    for (const LinkRecord& link : gRoute)
        pieces.push_back({{link.startX, link.startY}, {link.endX, link.endY}});
    RunBesideGeos(state, pieces, [] { return Collect(nullptr, "", CPipeCrossing::kWaterRoute); });
}
BENCHMARK(BM_FinderOverAWaterRouteBesideGeos)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// 100,000 crossings of 5,000 route nodes at random offsets.
void FillCrossings(UI_LIST& list, std::vector<CrossEleValues>& values) {
    // A fixed seed, so every call makes the same crossings in the same order.
    std::mt19937 random(100000);
    std::uniform_real_distribution<double> offset(0, 10000);
    std::uniform_int_distribution<int> node(0, 4999);
    list.Destroy();
    values.clear();
    for (int i = 0; i < 100000; ++i) {
        auto* c = new CrossEle;
        c->offset = offset(random);
        std::snprintf(c->reference, sizeof c->reference, "N%d", node(random));
        list.Add(c);
        values.push_back(*c);
    }
}

void BM_SortAndGroupBesideStableSort(benchmark::State& state) {
    // 0 sorts by offset, 1 groups by node.
    const bool group = state.range(0) == 1;
    UI_LIST list;
    std::vector<CrossEleValues> values;
    std::vector<double> ourTimes, theirTimes;
    for (auto _ : state) {
        AlternateRounds(
            kCrossingsRounds,
            [&] {
                // Refilled before each timing, outside the timer: a second round would otherwise
                // sort a list already in order.
                FillCrossings(list, values);
                ourTimes.push_back(Seconds([&] {
                    if (group)
                        CPipeCrossing::GroupByNode(&list);
                    else
                        CPipeCrossing::SortByOffset(&list, 0, 0);
                }));
            },
            [&] {
                FillCrossings(list, values);
                theirTimes.push_back(Seconds([&] {
                    if (!group) {
                        std::stable_sort(values.begin(), values.end(),
                                         [](const CrossEleValues& a, const CrossEleValues& b) {
                                             return a.offset < b.offset;
                                         });
                        return;
                    }
                    // Groups in order of first appearance, each by offset.
                    std::unordered_map<std::string, int> rank;
                    // The size is taken before the insertion, and a name already there keeps its
                    // rank: N7, N3, N7 gives N7 rank 0 and N3 rank 1.
                    for (const CrossEleValues& v : values)
                        rank.try_emplace(v.reference, static_cast<int>(rank.size()));
                    std::stable_sort(values.begin(), values.end(),
                                     [&](const CrossEleValues& a, const CrossEleValues& b) {
                                         // All names were ranked above, so [] finds each and adds
                                         // none.
                                         const int ra = rank[a.reference], rb = rank[b.reference];
                                         return ra != rb ? ra < rb : a.offset < b.offset;
                                     });
                }));
            });
    }
    state.counters["ours_ms"] = Median(ourTimes) * 1e3;
    state.counters["stable_sort_ms"] = Median(theirTimes) * 1e3;
    state.counters["ratio"] = Median(ourTimes) / Median(theirTimes);
}
BENCHMARK(BM_SortAndGroupBesideStableSort)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
