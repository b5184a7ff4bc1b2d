#pragma once
// The route graph read from the project: a node per attribute row, an arc
// per topology row. Each table is read once by a forward-only statement:
// the topology table has no index, so reading a settled node's arcs by a
// filter would read all of it at every node.

#include <functional>
#include <string>

class CDatabase;
class tRouteGraph;

// The keys of the attribute table in ascending order, as integers of their
// leading digits; progress(rows read) follows. Throws CDBException.
void mapReadRouteNodes(CDatabase& connection, const std::string& attributeTable, const std::string& keyName,
                       tRouteGraph& graph, const std::function<void(int)>& progress);
// The arcs from the table's first three columns, which are the route's by
// position, whatever their names; false for a table of fewer columns.
// Throws CDBException.
bool mapReadRouteArcs(CDatabase& connection, const std::string& topologyTable, tRouteGraph& graph);
