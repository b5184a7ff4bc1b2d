#pragma once
// The route benchmark's reference: the same search with nothing around it.
// The theme's keys and its topology table's rows read once through the ODBC
// layer's record sets, the rows made a Boost Graph of the same weights, and
// Boost's dijkstra_shortest_paths run from the origin; the route is the
// chain of predecessors from the destination back.

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "../ratio_rounds.h"
#include "platform/odbc/recordset.h"

class tRouteKeys : public CRecordset {
public:
    explicit tRouteKeys(CDatabase* database) : CRecordset(database) { m_nFields = 1; }
    void DoFieldExchange(CFieldExchange* pFX) override { RFX_Long(pFX, "GG_ID", m_id); }
    LONG m_id = 0;
};

class tRouteTopologyRows : public CRecordset {
public:
    explicit tRouteTopologyRows(CDatabase* database) : CRecordset(database) { m_nFields = 3; }
    void DoFieldExchange(CFieldExchange* pFX) override {
        RFX_Long(pFX, "GG_ID", m_from);
        RFX_Long(pFX, "ARC_ID", m_to);
        RFX_Double(pFX, "ARC_LENGTH", m_length);
    }
    LONG m_from = 0, m_to = 0;
    double m_length = 0;
};

// A route: the objects from the origin to the destination and the sum of
// the topology's weights along it; empty when the destination is not
// reached.
struct tRoute {
    std::vector<int> ids;
    double weight = 0;
};

struct tRouteReferenceTimes {
    double read = 0, search = 0;
};

using tRouteGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                          boost::property<boost::edge_weight_t, double>>;

inline tRoute BoostRoute(CDatabase& connection, const std::string& attributes, const std::string& topology,
                         int origin, int destination, tRouteReferenceTimes& times) {
    std::vector<int> ids;
    std::unordered_map<int, int> vertex;
    std::vector<std::pair<int, int>> arcs;
    std::vector<double> weights;
    times.read = Seconds([&] {
        tRouteKeys keys(&connection);
        keys.Open(CRecordset::forwardOnly, "SELECT GG_ID FROM [" + attributes + "]", CRecordset::readOnly);
        for (; !keys.IsEOF(); keys.MoveNext())
            if (vertex.emplace(keys.m_id, static_cast<int>(ids.size())).second)
                ids.push_back(keys.m_id);
        tRouteTopologyRows rows(&connection);
        rows.Open(CRecordset::forwardOnly, "SELECT GG_ID, ARC_ID, ARC_LENGTH FROM [" + topology + "]",
                  CRecordset::readOnly);
        for (; !rows.IsEOF(); rows.MoveNext()) {
            const auto from = vertex.find(rows.m_from), to = vertex.find(rows.m_to);
            if (from == vertex.end() || to == vertex.end())
                continue;
            arcs.emplace_back(from->second, to->second);
            weights.push_back(rows.m_length);
        }
    });
    tRoute route;
    times.search = Seconds([&] {
        const auto from = vertex.find(origin), to = vertex.find(destination);
        if (from == vertex.end() || to == vertex.end())
            return;
        const tRouteGraph graph(arcs.begin(), arcs.end(), weights.begin(), ids.size());
        std::vector<tRouteGraph::vertex_descriptor> predecessor(ids.size());
        std::vector<double> distance(ids.size());
        boost::dijkstra_shortest_paths(graph, from->second,
                                       boost::predecessor_map(predecessor.data()).distance_map(distance.data()));
        int at = to->second;
        if (at != from->second && predecessor[at] == static_cast<std::size_t>(at))
            return;
        for (; at != from->second; at = static_cast<int>(predecessor[at]))
            route.ids.push_back(ids[at]);
        route.ids.push_back(ids[at]);
        std::reverse(route.ids.begin(), route.ids.end());
        route.weight = distance[to->second];
    });
    return route;
}
