// The route's tree of shortest distances against Boost Graph's Dijkstra on
// the same arcs for every pair of nodes of a random network, and the order
// it settles nearly equal distances in.

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>
#include <cmath>
#include <map>
#include <random>
#include <tuple>
#include <vector>

#include "map/database/map_numbers.h"
#include "theme_route_graph.h"

namespace {

struct tArcRow {
    int from, to;
    double length;
};

// A random network of arcs between nodes of scattered IDs: lengths of 3
// decimals as the topology writes them (so equal sums are common), most
// arcs written both ways with the same length, some one way only, some
// twice, and arcs from and to IDs that are no node.
struct tRandomNetwork {
    std::vector<int> ids;
    std::vector<tArcRow> arcs;

    tRandomNetwork(int nodes, int arcCount, unsigned seed) {
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> gap(1, 9);
        for (int i = 0, id = 0; i < nodes; ++i)
            ids.push_back(id += gap(random));
        std::uniform_int_distribution<int> pick(0, nodes - 1);
        std::uniform_real_distribution<double> length(0.5, 40);
        std::uniform_int_distribution<int> kind(0, 19);
        // A chain first, so every node is reached from every other.
        for (int i = 0; i + 1 < nodes && static_cast<int>(arcs.size()) < arcCount; ++i)
            Both(ids[i], ids[i + 1], mapRoundTo(length(random), 3));
        while (static_cast<int>(arcs.size()) < arcCount) {
            const int a = ids[pick(random)], b = ids[pick(random)];
            if (a == b)
                continue;
            const double w = mapRoundTo(length(random), 3);
            switch (kind(random)) {
                case 0:
                    arcs.push_back({a, b, w});
                    break;
                case 1:
                    arcs.push_back({a, ids.back() + 5, w});
                    break;
                case 2:
                    Both(a, b, w), Both(a, b, w);
                    break;
                default:
                    Both(a, b, w);
                    break;
            }
        }
    }
    void Both(int a, int b, double w) {
        arcs.push_back({a, b, w});
        arcs.push_back({b, a, w});
    }
};

// The tree as the linear search builds it: nodes in ascending ID, the next
// the first whose distance is below the best by more than the slack, the
// arcs of each settled node in (start, end) order. Predecessors by ID.
std::map<int, int> LinearTree(const tRandomNetwork& network, int origin) {
    std::map<int, double> distance;
    std::map<int, int> predecessor;
    std::map<int, bool> settled;
    for (const int id : network.ids)
        distance[id] = tRouteGraph::kUnreached, predecessor[id] = 0, settled[id] = false;
    std::vector<tArcRow> sorted = network.arcs;
    std::stable_sort(sorted.begin(), sorted.end(), [](const tArcRow& a, const tArcRow& b) {
        return std::tie(a.from, a.to) < std::tie(b.from, b.to);
    });
    distance[origin] = 0;
    for (std::size_t n = 0; n < network.ids.size(); ++n) {
        double best = tRouteGraph::kUnreached;
        int picked = -1;
        for (const auto& [id, d] : distance)
            if (!settled[id] && d < best - (std::fabs(best) * 1e-12 + 1e-12))
                best = d, picked = id;
        if (picked < 0)
            break;
        settled[picked] = true;
        for (const tArcRow& arc : sorted) {
            if (arc.from != picked || !distance.contains(arc.to) || settled[arc.to])
                continue;
            const double candidate = arc.length + distance[picked];
            if (distance[arc.to] - candidate > std::fabs(distance[arc.to]) * 1e-12 + 1e-12)
                distance[arc.to] = candidate, predecessor[arc.to] = picked;
        }
    }
    return predecessor;
}

tRouteGraph GraphOf(const tRandomNetwork& network) {
    tRouteGraph graph;
    for (const int id : network.ids)
        graph.AddNode(id);
    for (const tArcRow& arc : network.arcs)
        graph.AddArc(arc.from, arc.to, arc.length);
    return graph;
}

TEST(RouteGraph, DistancesFromEveryOriginEqualBoostsDijkstraOnTheSameArcs) {
    const tRandomNetwork network(400, 1000, 146);
    using tBoost = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                         boost::property<boost::edge_weight_t, double>>;
    std::map<int, int> vertex;
    for (const int id : network.ids)
        vertex.emplace(id, static_cast<int>(vertex.size()));
    tBoost boostGraph(network.ids.size());
    for (const tArcRow& arc : network.arcs)
        if (vertex.contains(arc.to))
            boost::add_edge(vertex[arc.from], vertex[arc.to], arc.length, boostGraph);

    tRouteGraph graph = GraphOf(network);
    std::vector<double> distances(network.ids.size());
    for (const int origin : network.ids) {
        boost::dijkstra_shortest_paths(boostGraph, vertex[origin], boost::distance_map(distances.data()));
        ASSERT_TRUE(graph.BuildTree(origin)) << origin;
        for (const int id : network.ids) {
            ASSERT_NEAR(graph.Distance(id), distances[vertex[id]], 1e-9) << origin << " to " << id;
            // The predecessor lies on a shortest route: its distance and an arc make the node's.
            const int before = graph.Predecessor(id);
            if (id == origin) {
                ASSERT_EQ(before, 0);
                continue;
            }
            double leg = tRouteGraph::kUnreached;
            for (const tArcRow& arc : network.arcs)
                if (arc.from == before && arc.to == id)
                    leg = std::min(leg, arc.length);
            ASSERT_NEAR(graph.Distance(before) + leg, graph.Distance(id), 1e-9) << origin << " to " << id;
        }
        // Of equal routes, the one the linear search takes.
        if (origin % 7 == 0) {
            const std::map<int, int> linear = LinearTree(network, origin);
            for (const int id : network.ids)
                ASSERT_EQ(graph.Predecessor(id), linear.at(id)) << origin << " to " << id;
        }
    }
}

TEST(RouteGraph, OfEqualRoutesTheNodeOfTheLowerIdIsSettledFirstAndKeepsItsPlace) {
    // From 1 to 9 by 7 or by 3, both 10 long: 3 is settled first. By 5 or
    // by 7, 0.1 + 0.2 against 0.3 + 0, equal but for the last bits of the
    // sum: the way found first keeps 9.
    struct Case {
        std::vector<tArcRow> arcs;
        int predecessor;
    };
    const Case cases[] = {
        {{{1, 7, 4}, {7, 9, 6}, {1, 3, 4}, {3, 9, 6}}, 3},
        {{{1, 3, 4}, {3, 9, 6}, {1, 7, 4}, {7, 9, 6}}, 3},
        {{{1, 7, 6}, {7, 9, 4}, {1, 3, 4}, {3, 9, 6}}, 3},
        {{{1, 5, 0.1}, {5, 9, 0.2}, {1, 7, 0.3}, {7, 9, 0}}, 5},
        {{{1, 7, 0.1}, {7, 9, 0.2}, {1, 5, 0.3}, {5, 9, 0}}, 7},
    };
    for (const Case& c : cases) {
        tRouteGraph graph;
        for (const int id : {1, 3, 5, 7, 9})
            graph.AddNode(id);
        for (const int id : {3, 5, 7})  // every node reachable
            graph.AddArc(1, id, 100);
        for (const tArcRow& arc : c.arcs)
            graph.AddArc(arc.from, arc.to, arc.length);
        ASSERT_TRUE(graph.BuildTree(1));
        EXPECT_EQ(graph.Predecessor(9), c.predecessor) << c.arcs.front().to;
    }
}

TEST(RouteGraph, ANodeOutOfReachFailsTheTreeAndLeavesEveryNodeReset) {
    tRouteGraph graph;
    for (const int id : {2, 4, 6, 8})
        graph.AddNode(id);
    graph.AddArc(2, 4, 1);
    graph.AddArc(4, 2, 1);
    graph.AddArc(6, 8, 1);  // another group
    graph.AddArc(8, 6, 1);
    graph.AddArc(4, 99, 1);  // to no node
    std::vector<std::pair<int, int>> progress;
    EXPECT_FALSE(graph.BuildTree(2, [&](int settled, int nodes) { progress.emplace_back(settled, nodes); }));
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{0, 4}, {1, 4}}));
    for (const int id : {2, 4, 6, 8}) {
        EXPECT_EQ(graph.Distance(id), tRouteGraph::kUnreached) << id;
        EXPECT_EQ(graph.Predecessor(id), 0) << id;
    }
    EXPECT_FALSE(graph.BuildTree(5));  // no such node
    graph.AddArc(4, 6, 2.5);
    ASSERT_TRUE(graph.BuildTree(2));
    EXPECT_DOUBLE_EQ(graph.Distance(8), 4.5);
    EXPECT_EQ(graph.Predecessor(8), 6);
    EXPECT_EQ(graph.Predecessor(6), 4);
}

}  // namespace
