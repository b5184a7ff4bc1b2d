// GISTHEMEROUTE end to end over a network of about a thousand arcs: the
// topology made by GISTHEMETOPO, each route picked by clicks and listed,
// against Boost Graph's Dijkstra over the "_Top" rows sqlite3 reads.

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>
#include <fstream>
#include <map>
#include <numeric>
#include <random>
#include <sstream>

#include "line_network_fixture.h"

namespace {

// The arcs of a square grid of side by side points, numbered row by row:
// each point joined to the next east and the next north.
std::vector<std::pair<int, int>> GridArcs(int side) {
    std::vector<std::pair<int, int>> ends;
    for (int j = 0; j < side; ++j)
        for (int i = 0; i < side; ++i) {
            if (i + 1 < side)
                ends.emplace_back(j * side + i, j * side + i + 1);
            if (j + 1 < side)
                ends.emplace_back(j * side + i, (j + 1) * side + i);
        }
    return ends;
}

// A grid of 23 by 23 nodes over the view, each moved a little, joined east
// and north by straight arcs numbered in a shuffled order: 1,012 arcs.
struct tStreetGrid {
    static constexpr int kSide = 23;
    std::vector<tNetLine> arcs;

    tStreetGrid() {
        std::mt19937 random(146);
        std::uniform_real_distribution<double> jitter(-2, 2);
        std::vector<std::pair<double, double>> nodes;
        for (int j = 0; j < kSide; ++j)
            for (int i = 0; i < kSide; ++i)
                nodes.emplace_back(-140 + i * 12.7 + jitter(random), -100 + j * 9.1 + jitter(random));
        const std::vector<std::pair<int, int>> ends = GridArcs(kSide);
        std::vector<int> ids(ends.size());
        std::iota(ids.begin(), ids.end(), 1);
        std::shuffle(ids.begin(), ids.end(), random);
        for (std::size_t k = 0; k < ends.size(); ++k) {
            const auto [a, b] = ends[k];
            // Drawn from either end, so that some arcs meet by their last vertices.
            const bool reversed = ids[k] % 3 == 0;
            const auto from = nodes[reversed ? b : a], to = nodes[reversed ? a : b];
            arcs.push_back({ids[k],
                            {from.first, from.second, to.first, to.second},
                            "Arc " + std::to_string(ids[k]),
                            static_cast<double>(ids[k] % 50) + 0.75});
        }
    }
    std::pair<double, double> Middle(int id) const {
        const tNetLine& arc =
            *std::find_if(arcs.begin(), arcs.end(), [id](const tNetLine& a) { return a.id == id; });
        return {(arc.xy[0] + arc.xy[2]) / 2, (arc.xy[1] + arc.xy[3]) / 2};
    }
};

class ThemeRouteNetwork : public LineNetworkTest {
protected:
    // Boost's route over the table's rows: the legs' lines as the command lists them.
    std::vector<std::string> BoostLegs(int origin, int destination) const {
        using tBoost = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                             boost::property<boost::edge_weight_t, double>>;
        tBoost graph(m_grid.arcs.size() + 1);
        std::istringstream rows(Sqlite("SELECT GG_ID, ARC_ID, ARC_LENGTH FROM Net_Top;"));
        for (std::string row; std::getline(rows, row);) {
            int from = 0, to = 0;
            double length = 0;
            char bar = 0;
            std::istringstream(row) >> from >> bar >> to >> bar >> length;
            boost::add_edge(from, to, length, graph);
        }
        std::vector<std::size_t> predecessor(boost::num_vertices(graph));
        boost::dijkstra_shortest_paths(graph, origin, boost::predecessor_map(predecessor.data()));
        std::vector<std::string> legs;
        int total = 0;
        for (std::size_t at = destination; at != static_cast<std::size_t>(origin); at = predecessor[at]) {
            const int length = static_cast<int>(at % 50);
            total += length;
            char line[128];
            std::snprintf(line, sizeof line, "  Arc %zu to Arc %zu (Distance = %d.000)", predecessor[at], at,
                          length);
            legs.push_back(line);
        }
        legs.push_back("  Total distance = " + std::to_string(total) + ".000");
        return legs;
    }
    void PickArc(int id) {
        const auto [x, y] = m_grid.Middle(id);
        Click(x, y);
    }

    tStreetGrid m_grid;
};

TEST_F(ThemeRouteNetwork, RoutesPickedByClicksAreBoostsShortestPathsOverTheTopology) {
    Net(m_grid.arcs);
    // Clicks land where they are, not on the window's snap grid of 10 units.
    Window().gsSetSnapMode(0);
    Topo(0);
    ASSERT_EQ(Messages(), std::vector<std::string>{});
    uiClearAnswers();
    Route();
    // Origins and destinations on all sides of the grid.
    const std::vector<std::pair<int, std::vector<int>>> picks = {{1, {2, 500, 1012, 77}},
                                                                 {731, {12, 999, 403}}};
    for (const auto& [origin, destinations] : picks) {
        PickArc(origin);
        for (const int destination : destinations) {
            const std::size_t before = Report().size();
            PickArc(destination);
            const std::vector<std::string> lines = Report();
            ASSERT_GE(lines.size(), before + 3) << origin << " to " << destination;
            EXPECT_EQ(lines[before], "  Shortest path from Arc " + std::to_string(origin) + " to Arc " +
                                         std::to_string(destination));
            EXPECT_EQ(std::vector<std::string>(lines.begin() + before + 2, lines.end() - 1),
                      BoostLegs(origin, destination))
                << origin << " to " << destination;
        }
        RightClick(0, 0);
    }
    EXPECT_EQ(Messages(), std::vector<std::string>{});
}

// A square grid of arcs all 10 long, so that most destinations have many
// routes of one length: the legs listed are those of a search that takes
// the nearest node of the lowest ID each time and keeps the first of equal
// predecessors, as python works it out over the "_Top" rows sqlite3 reads.
TEST_F(ThemeRouteNetwork, OfEqualRoutesTheListedOneIsTheLinearSearchsOverTheTopology) {
    constexpr int kSide = 6;
    const std::vector<std::pair<int, int>> ends = GridArcs(kSide);
    std::vector<int> ids(ends.size());
    std::iota(ids.begin(), ids.end(), 1);
    std::shuffle(ids.begin(), ids.end(), std::mt19937(29));
    std::vector<tNetLine> arcs;
    auto at = [](int point) {
        return std::pair<double, double>(-100 + point % kSide * 10, -60 + point / kSide * 10);
    };
    for (std::size_t k = 0; k < ends.size(); ++k) {
        const auto [a, b] = at(ends[k].first);
        const auto [c, d] = at(ends[k].second);
        arcs.push_back({ids[k],
                        ids[k] % 2 ? std::vector<double>{a, b, c, d} : std::vector<double>{c, d, a, b},
                        "Arc " + std::to_string(ids[k])});
    }
    Net(arcs, false);
    Window().gsSetSnapMode(0);
    Topo(0);
    ASSERT_EQ(Messages(), std::vector<std::string>{});

    const std::string rows = (m_folder / "top.txt").string(), script = (m_folder / "linear.py").string();
    std::ofstream(rows) << Sqlite(
        "SELECT GG_ID, ARC_ID, ARC_LENGTH FROM Net_Top ORDER BY GG_ID, ARC_ID, rowid;");
    std::ofstream(script) << R"(import sys
arcs = [tuple(r.split('|')) for r in open(sys.argv[1]).read().split()]
arcs = [(int(a), int(b), float(w)) for a, b, w in arcs]
nodes = sorted(set(int(x) for x in sys.argv[4].split(',')))
origin = int(sys.argv[2])
slack = lambda d: abs(d) * 1e-12 + 1e-12
unreached = 2147483647.0
dist = {n: unreached for n in nodes}
pred = {n: 0 for n in nodes}
settled = set()
dist[origin] = 0
while len(settled) < len(nodes):
    best, picked = unreached, None
    for n in nodes:
        if n not in settled and dist[n] < best - slack(best):
            best, picked = dist[n], n
    settled.add(picked)
    for a, b, w in arcs:
        if a == picked and b in dist and b not in settled and dist[b] - (w + dist[picked]) > slack(dist[b]):
            dist[b], pred[b] = w + dist[picked], picked
for destination in sys.argv[3].split(','):
    n = int(destination)
    while pred[n]:
        print('  Arc %d to Arc %d' % (pred[n], n))
        n = pred[n]
    print('.')
)";
    std::string nodes;
    for (const int id : ids)
        nodes += (nodes.empty() ? "" : ",") + std::to_string(id);
    uiClearAnswers();
    Route();
    auto middle = [&](int id) {
        const tNetLine& arc =
            *std::find_if(arcs.begin(), arcs.end(), [id](const tNetLine& a) { return a.id == id; });
        Click((arc.xy[0] + arc.xy[2]) / 2, (arc.xy[1] + arc.xy[3]) / 2);
    };
    const std::vector<std::pair<int, std::vector<int>>> picks = {{ids[0], {ids[59], ids[30], ids[45]}},
                                                                 {ids[33], {ids[1], ids[58], ids[12]}}};
    for (const auto& [origin, destinations] : picks) {
        std::string listed;
        middle(origin);
        for (const int destination : destinations) {
            const std::size_t before = Report().size();
            middle(destination);
            const std::vector<std::string> lines = Report();
            ASSERT_GE(lines.size(), before + 3) << origin << " to " << destination;
            for (std::size_t i = before + 2; i + 1 < lines.size(); ++i)
                listed += lines[i] + "\n";
            listed += ".\n";
        }
        std::string wanted;
        for (const int destination : destinations)
            wanted += (wanted.empty() ? "" : ",") + std::to_string(destination);
        EXPECT_EQ(listed, CommandOutput("/usr/bin/python3 '" + script + "' '" + rows + "' " +
                                        std::to_string(origin) + " " + wanted + " " + nodes))
            << origin;
        RightClick(0, 0);
    }
    EXPECT_EQ(Messages(), std::vector<std::string>{});
}

}  // namespace
