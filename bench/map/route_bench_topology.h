#pragma once
// The topology the route network gives, worked out beside the topology
// command: the coordinate rows read with SQLite itself, the arcs' ends
// matched by their exact longitudes and latitudes (the network's arcs meet
// on shared nodes), each arc's length summed in map units, and a row for
// each end of an arc and each other arc ending there, weighing half of
// both lengths rounded to 3 decimals.

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "map/database/vl_database.h"

struct tTopologyRow {
    int from = 0, to = 0;
    double length = 0;
    bool operator<(const tTopologyRow& other) const {
        return std::tie(from, to, length) < std::tie(other.from, other.to, other.length);
    }
};

// In GG_ID, ARC_ID and length order.
inline std::vector<tTopologyRow> NetworkTopology(const std::string& file, const std::string& coords) {
    struct Arc {
        int id = 0;
        double length = 0;
        std::pair<double, double> ends[2];
        double x = 0, y = 0;  // the last vertex, in map units
        int vertices = 0;
    };
    std::vector<Arc> arcs;
    sqlite3* db = nullptr;
    sqlite3_stmt* rows = nullptr;
    const std::string sql =
        "SELECT ID, LONGITUDE, LATITUDE FROM [" + coords + "] WHERE SEQUENCE > 0 ORDER BY ID, SEQUENCE";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql.c_str(), -1, &rows, nullptr) == SQLITE_OK)
        while (sqlite3_step(rows) == SQLITE_ROW) {
            const int id = sqlite3_column_int(rows, 0);
            const double lon = sqlite3_column_double(rows, 1), lat = sqlite3_column_double(rows, 2);
            if (arcs.empty() || arcs.back().id != id)
                arcs.push_back({id, 0, {{lon, lat}, {lon, lat}}, 0, 0, 0});
            Arc& arc = arcs.back();
            double x = 0, y = 0;
            mapGetDatabase()->MapFromLonLat(lon, lat, x, y);
            if (arc.vertices++ > 0)
                arc.length += std::sqrt((x - arc.x) * (x - arc.x) + (y - arc.y) * (y - arc.y));
            arc.x = x;
            arc.y = y;
            arc.ends[1] = {lon, lat};
        }
    sqlite3_finalize(rows);
    sqlite3_close(db);
    std::map<std::pair<double, double>, std::vector<std::size_t>> atNode;
    for (std::size_t k = 0; k < arcs.size(); ++k)
        for (const auto& end : arcs[k].ends)
            atNode[end].push_back(k);
    std::vector<tTopologyRow> topology;
    for (const Arc& arc : arcs)
        for (const auto& end : arc.ends) {
            std::vector<std::size_t> others = atNode[end];
            std::sort(others.begin(), others.end());
            others.erase(std::unique(others.begin(), others.end()), others.end());
            for (std::size_t other : others)
                if (arcs[other].id != arc.id)
                    topology.push_back(
                        {arc.id, arcs[other].id, std::round((arc.length + arcs[other].length) / 2 * 1000) / 1000});
        }
    std::sort(topology.begin(), topology.end());
    return topology;
}

// The rows of a topology table, as SQLite reads them, in the same order.
inline std::vector<tTopologyRow> StoredTopology(const std::string& file, const std::string& table) {
    std::vector<tTopologyRow> topology;
    sqlite3* db = nullptr;
    sqlite3_stmt* rows = nullptr;
    const std::string sql = "SELECT GG_ID, ARC_ID, ARC_LENGTH FROM [" + table + "]";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql.c_str(), -1, &rows, nullptr) == SQLITE_OK)
        while (sqlite3_step(rows) == SQLITE_ROW)
            topology.push_back(
                {sqlite3_column_int(rows, 0), sqlite3_column_int(rows, 1), sqlite3_column_double(rows, 2)});
    sqlite3_finalize(rows);
    sqlite3_close(db);
    std::sort(topology.begin(), topology.end());
    return topology;
}

// Empty when the stored rows are the worked-out ones (a weight a millionth
// from a half may round either way), else the first difference.
inline std::string TopologyDiffers(const std::vector<tTopologyRow>& stored,
                                   const std::vector<tTopologyRow>& expected) {
    if (stored.size() != expected.size())
        return std::to_string(stored.size()) + " topology rows, not " + std::to_string(expected.size());
    for (std::size_t k = 0; k < stored.size(); ++k)
        if (stored[k].from != expected[k].from || stored[k].to != expected[k].to ||
            std::fabs(stored[k].length - expected[k].length) > 0.001 + 1e-9)
            return "the row (" + std::to_string(stored[k].from) + ", " + std::to_string(stored[k].to) + ", " +
                   std::to_string(stored[k].length) + "), not (" + std::to_string(expected[k].from) + ", " +
                   std::to_string(expected[k].to) + ", " + std::to_string(expected[k].length) + ")";
    return {};
}

// The rows written as the topology command would have written its table.
inline std::string WriteTopology(const std::string& file, const std::string& table,
                                 const std::vector<tTopologyRow>& topology) {
    sqlite3* db = nullptr;
    sqlite3_stmt* insert = nullptr;
    bool good = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
                sqlite3_exec(db,
                             ("DROP TABLE IF EXISTS [" + table + "]; CREATE TABLE [" + table +
                              "] (GG_ID INTEGER, ARC_ID INTEGER, ARC_LENGTH DOUBLE); BEGIN;")
                                 .c_str(),
                             nullptr, nullptr, nullptr) == SQLITE_OK &&
                sqlite3_prepare_v2(db, ("INSERT INTO [" + table + "] VALUES (?, ?, ?)").c_str(), -1, &insert,
                                   nullptr) == SQLITE_OK;
    for (std::size_t k = 0; good && k < topology.size(); ++k) {
        sqlite3_bind_int(insert, 1, topology[k].from);
        sqlite3_bind_int(insert, 2, topology[k].to);
        sqlite3_bind_double(insert, 3, topology[k].length);
        good = sqlite3_step(insert) == SQLITE_DONE && sqlite3_reset(insert) == SQLITE_OK;
    }
    sqlite3_finalize(insert);
    good = sqlite3_exec(db, good ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK && good;
    sqlite3_close(db);
    return good ? std::string() : "the topology table was not written";
}
