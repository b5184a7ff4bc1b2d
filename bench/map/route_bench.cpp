// A shortest route across a line theme of 100,800 arcs (route_bench_network.h):
// GISTHEMETOPO builds its topology table once (timed, its rows checked
// against those worked out beside it, route_bench_topology.h), then
// GISTHEMEROUTE runs as the user has it: the theme and report field
// answered, a click on the origin arc (the spanning tree) and one on the
// destination arc (the route listed and drawn) in a real CAD window; beside
// Boost Graph's dijkstra_shortest_paths over the same table read through the
// ODBC layer (route_bench_reference.h). Rounds alternate in one process; the
// listed route is checked to run over the table's rows and to weigh what
// Boost found.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../cad/bench_window.h"
#include "../ratio_rounds.h"
#include "bench_cad_settings.h"
#include "cad/base/all_paths.h"
#include "map/analysis/theme_route.h"
#include "map/analysis/theme_topology.h"
#include "map/database/map_state.h"
#include "map/database/vl_database.h"
#include "platform/ui/modal_answers.h"
#include "route_bench_network.h"
#include "route_bench_reference.h"
#include "route_bench_topology.h"
#include "report_window.h"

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

// The first message box shown since the answers were cleared, empty when none.
std::string RouteMessage() {
    for (const ModalRecord& record : uiModalRecords())
        if (record.kind == "MessageBox")
            return record.caption + ": " + record.text;
    return {};
}

// GISTHEMETOPO on the theme, the separation a millimetre.
void BuildTopology() {
    uiClearAnswers();
    uiQueueAnswer(IDOK, std::string("select 3031 ") + kRouteTheme);
    uiQueueAnswer(IDOK, "type 3041 0.001");
    mapThemeTopo();
}

// The route the report window listed: the legs run
// from the destination back, "Arc <predecessor> to Arc <object>"; the
// route from the origin and the weight the reference found, empty when the
// lines do not list a chain from the origin to the destination.
tRoute ListedRoute(const std::vector<std::string>& lines, double weight) {
    const std::string heading = "Shortest path from Arc " + std::to_string(kRouteOrigin) + " to Arc " +
                                std::to_string(kRouteDestination);
    std::size_t from = 0;
    while (from < lines.size() && lines[from].find(heading) == std::string::npos)
        ++from;
    tRoute route;
    route.ids.push_back(kRouteDestination);
    for (std::size_t k = from + 1; k < lines.size(); ++k) {
        int before = 0, after = 0;
        if (std::sscanf(lines[k].c_str(), " Arc %d to Arc %d", &before, &after) != 2)
            continue;
        if (after != route.ids.back())
            return {};
        route.ids.push_back(before);
    }
    std::reverse(route.ids.begin(), route.ids.end());
    route.weight = weight;
    return route;
}

// A click at the map point, as the user clicks in the CAD window.
void RouteClick(CCadWindow& window, const _CadPt& at) {
    long px = 0, py = 0;
    window.gsWorldToScreenPixel(at.x, at.y, &px, &py);
    const LPARAM pixel = MAKELPARAM(static_cast<WORD>(px), static_cast<WORD>(py));
    window.SendMessage(WM_MOUSEMOVE, 0, pixel);
    window.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, pixel);
    window.SendMessage(WM_LBUTTONUP, 0, pixel);
}

// The window zoomed to the theme's extents, in map units.
void RouteZoomToTheme(CCadWindow& window, CTheme& theme) {
    double x[4] = {}, y[4] = {};
    const CadRect& e = theme.Extents;
    mapGetDatabase()->MapFromLonLat(e.left, e.bottom, x[0], y[0]);
    mapGetDatabase()->MapFromLonLat(e.right, e.bottom, x[1], y[1]);
    mapGetDatabase()->MapFromLonLat(e.left, e.top, x[2], y[2]);
    mapGetDatabase()->MapFromLonLat(e.right, e.top, x[3], y[3]);
    window.gsZoomRect(*std::min_element(x, x + 4), *std::min_element(y, y + 4), *std::max_element(x, x + 4),
                      *std::max_element(y, y + 4));
}

void Route(benchmark::State& state, tRouteNetworkProject& project, CCadWindow& window,
           TestReportWindow& report, std::string& error) {
    const std::vector<tTopologyRow> topology = NetworkTopology(project.ProjectFile(), "Streets_Crd");
    const double topologySeconds = Seconds(BuildTopology);
    if (const std::string shown = RouteMessage(); !shown.empty())
        error = "the topology command showed " + shown;
    else
        error = TopologyDiffers(StoredTopology(project.ProjectFile(), kRouteTopology), topology);
    if (!error.empty())
        return;
    CTheme& theme = *project.Theme();
    RouteZoomToTheme(window, theme);
    const _CadPt origin = tRouteNetworkProject::PickOn(theme, kRouteOrigin),
                 destination = tRouteNetworkProject::PickOn(theme, kRouteDestination);
    CDatabase& connection = mapGetDatabase()->Connection();
    std::vector<double> startSeconds, treeSeconds, reportSeconds, oursSeconds;
    std::vector<double> readSeconds, searchSeconds, theirSeconds;
    tRoute boost;
    auto ours = [&] {
        if (!error.empty())
            return;
        // The window keeps its last thousand lines: each route is read from an empty one.
        report.Window().Clear();
        uiClearAnswers();
        uiQueueAnswer(IDOK, std::string("select 3031 ") + kRouteTheme);
        uiQueueAnswer(IDOK, "select 3114 NAME");
        const double start = Seconds(mapThemeRoute);
        const double tree = Seconds([&] { RouteClick(window, origin); });
        const double drawn = Seconds([&] { RouteClick(window, destination); });
        window.EndFunc();
        startSeconds.push_back(start);
        treeSeconds.push_back(tree);
        reportSeconds.push_back(drawn);
        oursSeconds.push_back(start + tree + drawn);
        if (const std::string shown = RouteMessage(); !shown.empty())
            error = "the route command showed " + shown;
        else if (!boost.ids.empty())
            error = RouteDiffers(ListedRoute(report.Lines(), boost.weight), topology);
        if (!error.empty())
            error = "the route command: " + error;
    };
    auto theirs = [&] {
        if (!error.empty())
            return;
        tRouteReferenceTimes times;
        boost = BoostRoute(connection, kRouteAttributes, kRouteTopology, kRouteOrigin, kRouteDestination, times);
        readSeconds.push_back(times.read);
        searchSeconds.push_back(times.search);
        theirSeconds.push_back(times.read + times.search);
        error = RouteDiffers(boost, topology);
        if (!error.empty())
            error = "the reference: " + error;
    };
    // The reference's route checks the command's from the first round on.
    theirs();
    AlternateRounds(kRouteRounds, ours, theirs);
    if (!error.empty())
        return;
    const double a = Median(oursSeconds), b = Median(theirSeconds);
    state.counters["arcs"] = kRouteArcs;
    state.counters["topology_s"] = topologySeconds;
    state.counters["topology_rows"] = static_cast<double>(topology.size());
    state.counters["route_arcs"] = static_cast<double>(boost.ids.size());
    state.counters["route_ms"] = a * 1e3;
    state.counters["start_ms"] = Median(startSeconds) * 1e3;
    state.counters["tree_ms"] = Median(treeSeconds) * 1e3;
    state.counters["report_ms"] = Median(reportSeconds) * 1e3;
    state.counters["read_boost_ms"] = b * 1e3;
    state.counters["read_ms"] = Median(readSeconds) * 1e3;
    state.counters["boost_ms"] = Median(searchSeconds) * 1e3;
    state.counters["ratio"] = a / b;
}

void BM_ThemeRouteBesideBoostDijkstra(benchmark::State& state) {
    tRouteNetworkProject project;
    BenchWindow bench("map_route_bench_");
    UseBenchCadSettings(bench.folder);
    CCadWindow& window = bench.Open(1280, 800);
    std::string error;
    const double madeSeconds = Seconds([&] { error = project.Make(); });
    // After the set-up, which starts the library without a CAD window.
    mapState().cad = &window;
    {
        TestReportWindow report;
        for (auto _ : state)
            if (error.empty())
                Route(state, project, window, report, error);
    }
    state.counters["theme_made_s"] = madeSeconds;
    if (!error.empty())
        state.SkipWithError(error.c_str());
    mapState().cad = nullptr;
    cadForgetAllPaths();
    project.TearDown();
}

}  // namespace

BENCHMARK(BM_ThemeRouteBesideBoostDijkstra)->Iterations(1)->Unit(benchmark::kMillisecond);
