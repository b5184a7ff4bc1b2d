/*
 * Fills a tRouteGraph from two project tables through SQL statements on the given connection.
 * mapReadRouteNodes must run before mapReadRouteArcs, because the graph ignores an arc whose start
 * is not yet a node. Both check the column names before putting them into the SQL text, and two
 * small recordset classes bind the selected columns to members that each MoveNext refills.
 */
#include "theme_route_read.h"

#include <cstdlib>

#include "map/database/map_app.h"
#include "map/database/map_field_names.h"
#include "map/database/vl_database.h"
#include "map/database/vl_table.h"
#include "platform/odbc/recordset.h"
#include "theme_route_graph.h"

namespace {

// Keys as text: a text key counts by its leading digits.
class tRouteKeys : public CRecordset {
public:
    tRouteKeys(CDatabase* database, std::string key) : CRecordset(database), m_key(std::move(key)) {
        m_nFields = 1;
    }
    void DoFieldExchange(CFieldExchange* pFX) override { RFX_Text(pFX, m_key, m_value); }
    std::string m_key, m_value;
};

// Bound as numbers: no text a cell for the many rows.
class tRouteArcs : public CRecordset {
public:
    tRouteArcs(CDatabase* database, const std::vector<std::string>& names)
        : CRecordset(database), m_names(names) {
        // Must match the number of RFX calls in DoFieldExchange, whose order follows the SELECT
        // list.
        m_nFields = 3;
    }
    void DoFieldExchange(CFieldExchange* pFX) override {
        RFX_Long(pFX, m_names[0], m_from);
        RFX_Long(pFX, m_names[1], m_to);
        RFX_Double(pFX, m_names[2], m_length);
    }
    std::vector<std::string> m_names;
    LONG m_from = 0, m_to = 0;
    double m_length = 0;
};

// Works on a copy, so the caller's name stays as it is whatever the check does to it.
std::string SqlField(std::string name) {
    mapCheckFieldName(name);
    return name;
}

}  // namespace

void mapReadRouteNodes(CDatabase& connection, const std::string& attributeTable, const std::string& keyName,
                       tRouteGraph& graph, const std::function<void(int)>& progress) {
    const std::string key = SqlField(keyName);
    tRouteKeys keys(&connection, key);
    keys.Open(CRecordset::forwardOnly,
              "SELECT " + key + " FROM " + mapQuotedName(attributeTable) + " ORDER BY " + key,
              CRecordset::readOnly);
    int read = 0;
    for (; !keys.IsEOF(); keys.MoveNext()) {
        // Called without a test, so progress must hold a function; an empty one would throw
        // std::bad_function_call.
        progress(++read);
        // Keys "12A" and "12B" both become node 12; a key without leading digits becomes 0.
        graph.AddNode(std::atoi(keys.m_value.c_str()));
    }
}

bool mapReadRouteArcs(CDatabase& connection, const std::string& topologyTable, tRouteGraph& graph) {
    CVLTable* table = nullptr;
    // The size test is reached only when the lookup succeeded, so table is not followed after a
    // failed one.
    if (mapGetDatabase()->GetTableByName(topologyTable.c_str(), &table) < 0 || table->m_fieldNames.size() < 3)
        return false;
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i)
        names.push_back(SqlField(table->m_fieldNames[i]));
    tRouteArcs arcs(&connection, names);
    arcs.Open(
        CRecordset::forwardOnly,
        "SELECT " + names[0] + ", " + names[1] + ", " + names[2] + " FROM " + mapQuotedName(topologyTable),
        CRecordset::readOnly);
    for (; !arcs.IsEOF(); arcs.MoveNext())
        graph.AddArc(arcs.m_from, arcs.m_to, arcs.m_length);
    return true;
}
