/*
 * Finds shortest routes from one origin through a directed graph, by Dijkstra's method over a
 * binary heap. Nodes go in first, then arcs, whose start must already be a node; BuildTree then
 * packs the arcs by start node and settles the nodes in order of distance. The per-node vectors
 * share the index that m_index gives for an ID. A finished tree stays in m_distance and
 * m_predecessor, where Distance and Predecessor read it until the next BuildTree or Reset.
 */
#include "theme_route_graph.h"

#include <algorithm>
#include <cmath>
#include <queue>
#include <utility>

namespace {

// Two distances closer than this count as equal.
double Slack(double distance) {
    // The relative part covers rounding in long sums, the absolute part keeps the slack above zero
    // at distance 0. Slack(1000) is about 1.001e-9.
    return std::fabs(distance) * 1e-12 + 1e-12;
}

struct tQueued {
    double distance;
    int id;
    int node;
    // The heap's top is the smallest distance, of equal ones the lowest ID.
    bool operator>(const tQueued& other) const {
        return distance != other.distance ? distance > other.distance : id > other.id;
    }
};

using tQueue = std::priority_queue<tQueued, std::vector<tQueued>, std::greater<>>;

}  // namespace

void tRouteGraph::AddNode(int id) {
    // NodeCount() is taken before the push, so the index stored is the position the new node gets
    // in each vector.
    if (!m_index.try_emplace(id, NodeCount()).second)
        return;
    m_ids.push_back(id);
    m_distance.push_back(kUnreached);
    m_predecessor.push_back(-1);
    m_settled.push_back(0);
    m_gathered = false;
}

void tRouteGraph::AddArc(int from, int to, double length) {
    const auto start = m_index.find(from);
    if (start == m_index.end())
        return;
    m_read.push_back({start->second, {to, length}});
    m_gathered = false;
}

// A counting sort by start index: among three nodes, arcs starting at 0, 2 and 0 give the counts
// {0, 2, 0, 1} and, summed, m_first {0, 2, 2, 3}, so node 1 has the empty run 2..2.
void tRouteGraph::GatherArcs() {
    m_first.assign(m_ids.size() + 1, 0);
    for (const auto& arc : m_read)
        ++m_first[arc.first + 1];
    for (std::size_t i = 1; i < m_first.size(); ++i)
        m_first[i] += m_first[i - 1];
    m_arcs.assign(m_read.size(), {});
    std::vector<std::int32_t> next(m_first.begin(), m_first.end() - 1);
    for (const auto& [start, end] : m_read) {
        // Ends are looked up only here, so an arc may be read before its end node is added.
        const auto to = m_index.find(end.first);
        m_arcs[next[start]++] = {to != m_index.end() ? to->second : -1, end.second};
    }
    m_gathered = true;
}

void tRouteGraph::Reset() {
    std::fill(m_distance.begin(), m_distance.end(), kUnreached);
    std::fill(m_predecessor.begin(), m_predecessor.end(), -1);
    std::fill(m_settled.begin(), m_settled.end(), 0);
}

bool tRouteGraph::BuildTree(int origin, const std::function<void(int, int)>& progress) {
    Reset();
    const auto found = m_index.find(origin);
    if (found == m_index.end())
        return false;
    if (!m_gathered)
        GatherArcs();
    tQueue queue;
    m_distance[found->second] = 0;
    queue.push({0, origin, found->second});
    int settled = 0;
    std::vector<tQueued> near;
    while (!queue.empty()) {
        tQueued next = queue.top();
        queue.pop();
        if (m_settled[next.node] || next.distance != m_distance[next.node])
            continue;  // settled already, or queued again nearer since
        // Of distances within the slack of the nearest, the lowest ID goes first.
        while (!queue.empty() && queue.top().distance - next.distance <= Slack(next.distance)) {
            const tQueued other = queue.top();
            queue.pop();
            if (m_settled[other.node] || other.distance != m_distance[other.node])
                continue;
            near.push_back(other.id < next.id ? std::exchange(next, other) : other);
        }
        // These were only set aside, not settled; if they did not go back, their nodes could be
        // missed.
        for (const tQueued& back : near)
            queue.push(back);
        near.clear();
        if (progress)
            progress(settled, NodeCount());
        // The distance is final from here on, which holds as long as no arc length is negative.
        m_settled[next.node] = 1;
        ++settled;
        const double base = m_distance[next.node];
        for (std::int32_t a = m_first[next.node]; a < m_first[next.node + 1]; ++a) {
            const tArc& arc = m_arcs[a];
            if (arc.to < 0 || m_settled[arc.to])
                continue;
            const double candidate = arc.length + base;
            if (m_distance[arc.to] - candidate > Slack(m_distance[arc.to])) {
                m_distance[arc.to] = candidate;
                m_predecessor[arc.to] = next.node;
                queue.push({candidate, m_ids[arc.to], arc.to});
            }
        }
    }
    if (settled == NodeCount())
        return true;
    Reset();
    return false;
}

double tRouteGraph::Distance(int id) const {
    const auto found = m_index.find(id);
    return found != m_index.end() ? m_distance[found->second] : kUnreached;
}

int tRouteGraph::Predecessor(int id) const {
    const auto found = m_index.find(id);
    if (found == m_index.end() || m_predecessor[found->second] < 0)
        return 0;
    return m_ids[m_predecessor[found->second]];
}
