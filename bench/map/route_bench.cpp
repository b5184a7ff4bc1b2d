// A shortest route across a line theme of 100,800 arcs (route_bench_network.h):
// Boost Graph's dijkstra_shortest_paths over the theme's topology table read
// through the ODBC layer (route_bench_reference.h), the route checked to run
// from the origin to the destination over the table's rows with the weight
// the search found.

#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../ratio_rounds.h"
#include "map/database/vl_database.h"
#include "route_bench_network.h"
#include "route_bench_reference.h"
#include "route_bench_topology.h"

namespace {

constexpr int kRouteRounds = 3;

// Empty when the route runs from the origin to the destination over the
// topology's rows and weighs what it says, else what is wrong.
std::string RouteDiffers(const tRoute& route, const std::vector<tTopologyRow>& topology) {
    if (route.ids.empty() || route.ids.front() != kRouteOrigin || route.ids.back() != kRouteDestination)
        return "the route does not run from arc " + std::to_string(kRouteOrigin) + " to arc " +
               std::to_string(kRouteDestination);
    std::map<std::pair<int, int>, double> lightest;
    for (const tTopologyRow& row : topology) {
        auto [at, added] = lightest.emplace(std::make_pair(row.from, row.to), row.length);
        if (!added)
            at->second = std::min(at->second, row.length);
    }
    double weight = 0;
    for (std::size_t k = 1; k < route.ids.size(); ++k) {
        const auto leg = lightest.find({route.ids[k - 1], route.ids[k]});
        if (leg == lightest.end())
            return "no topology row from arc " + std::to_string(route.ids[k - 1]) + " to arc " +
                   std::to_string(route.ids[k]);
        weight += leg->second;
    }
    if (std::fabs(weight - route.weight) > 1e-6)
        return "the legs weigh " + std::to_string(weight) + ", not " + std::to_string(route.weight);
    return {};
}

void BM_RouteAcrossStreetsBoostDijkstra(benchmark::State& state) {
    tRouteNetworkProject project;
    std::string error;
    const double madeSeconds = Seconds([&] { error = project.Make(); });
    std::vector<tTopologyRow> topology;
    if (error.empty()) {
        topology = NetworkTopology(project.ProjectFile(), "Streets_Crd");
        error = WriteTopology(project.ProjectFile(), kRouteTopology, topology);
    }
    CDatabase& connection = mapGetDatabase()->Connection();
    for (auto _ : state) {
        if (!error.empty())
            break;
        std::vector<double> readSeconds, searchSeconds;
        tRoute route;
        for (int round = 0; round < kRouteRounds && error.empty(); ++round) {
            tRouteReferenceTimes times;
            route = BoostRoute(connection, kRouteAttributes, kRouteTopology, kRouteOrigin, kRouteDestination, times);
            readSeconds.push_back(times.read);
            searchSeconds.push_back(times.search);
            error = RouteDiffers(route, topology);
        }
        if (!error.empty())
            break;
        state.counters["arcs"] = kRouteArcs;
        state.counters["topology_rows"] = static_cast<double>(topology.size());
        state.counters["route_arcs"] = static_cast<double>(route.ids.size());
        state.counters["route_weight"] = route.weight;
        state.counters["read_ms"] = Median(readSeconds) * 1e3;
        state.counters["boost_ms"] = Median(searchSeconds) * 1e3;
    }
    state.counters["theme_made_s"] = madeSeconds;
    if (!error.empty())
        state.SkipWithError(error.c_str());
    project.TearDown();
}

}  // namespace

BENCHMARK(BM_RouteAcrossStreetsBoostDijkstra)->Iterations(1)->Unit(benchmark::kMillisecond);
