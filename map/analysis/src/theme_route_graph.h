#pragma once
// The graph of a line theme's shortest routes: a node per object of its
// attribute table, a directed arc per row of its topology table, and the
// tree of shortest distances from one origin. The next node to settle is the
// nearest unsettled one, of nearly equal ones the lowest ID; a nearly equal
// distance found later keeps the earlier predecessor.

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

class tRouteGraph {
public:
    // Stands for a node not reached.
    static constexpr double kUnreached = 2147483647.0;

    // A node of each ID; a repeated ID is one node.
    void AddNode(int id);
    // An arc of the topology, ignored when its start is no node; one to a
    // missing node is never followed.
    void AddArc(int from, int to, double length);

    int NodeCount() const { return static_cast<int>(m_ids.size()); }
    bool HasNode(int id) const { return m_index.contains(id); }

    // The tree from the origin, a node: false, every node reset, when some
    // node cannot be reached. progress(settled, nodes) follows it.
    bool BuildTree(int origin, const std::function<void(int, int)>& progress = {});
    // Every node unreached, without a predecessor.
    void Reset();

    // Of a node: its distance from the origin and the ID it is reached
    // from, 0 for none (the origin, a node of no tree).
    double Distance(int id) const;
    int Predecessor(int id) const;

private:
    struct tArc {
        int to;  // node index, -1 when the topology names no node of the ID
        double length;
    };
    // The arcs by their start: each node's arcs as one run, once they are all in.
    void GatherArcs();

    std::vector<int> m_ids;
    std::unordered_map<int, int> m_index;  // ID to node index
    std::vector<double> m_distance;
    std::vector<int> m_predecessor;  // node index, -1 for none
    std::vector<std::uint8_t> m_settled;
    // Arcs as read, then gathered: node i's arcs are m_arcs[m_first[i] .. m_first[i + 1]).
    std::vector<std::pair<int, std::pair<int, double>>> m_read;  // start index, end ID, length
    std::vector<std::int32_t> m_first;
    std::vector<tArc> m_arcs;
    bool m_gathered = false;
};
