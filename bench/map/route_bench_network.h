#pragma once
// The line theme the route benchmark works on: a street network of 100,800
// arcs in a project database reached through unixODBC and the SQLite
// driver. The arcs join the nodes of a 225 by 225 grid about 100 m apart,
// each node moved up to 30 m from its grid place and each arc bent at its
// middle by up to 15 % of its length, so that the arcs' lengths differ and
// two routes between the same arcs seldom weigh the same. Both ends of
// every arc are its nodes' exact coordinates, so arcs meeting at a node
// touch at any separation. The attribute table keys each arc by an indexed
// GG_ID and names it "Arc <ID>". The sqlite3 program writes the rows; the
// library builds the theme's grid index and extents, and a first walk
// writes its coordinate cache, before anything is timed.

#include <string>

#include "bench_project.h"
#include "map/database/vl_database.h"
#include "map/themes/theme.h"

inline constexpr int kRouteSide = 225;  // nodes a row and a column
inline constexpr int kRouteAcross = kRouteSide * (kRouteSide - 1);  // arcs running east, as many north
inline constexpr int kRouteArcs = 2 * kRouteAcross;
inline constexpr double kRouteWest = 19.2, kRouteSouth = -26.1;
inline constexpr double kRouteCellLon = 0.001, kRouteCellLat = 0.0009;  // about 100 m
inline constexpr const char* kRouteTheme = "Streets";
inline constexpr const char* kRouteAttributes = "Streets_Atr";
inline constexpr const char* kRouteTopology = "Streets_Top";

// The arc from the south-west corner's node east, and the one into the
// north-east corner's node from the west: a route across the whole network.
inline constexpr int kRouteOrigin = 1;
inline constexpr int kRouteDestination = kRouteAcross;

struct tRouteNetworkProject : tBenchProject {
    // Made and opened with the theme indexed and its cache written; empty
    // when that worked, else what failed.
    std::string Make() {
        const std::string side = std::to_string(kRouteSide), across = std::to_string(kRouteAcross);
        // A node n's offsets: Knuth's multiplicative hashes, over [-0.3, 0.3) of a cell.
        const std::string jx = "(0.6 * ((n * 2654435761) % 4294967296 / 4294967296.0) - 0.3)";
        const std::string jy = "(0.6 * ((n * 2246822519) % 4294967296 / 4294967296.0) - 0.3)";
        const std::string bend = "(0.3 * ((id * 3266489917) % 4294967296 / 4294967296.0) - 0.15)";
        const std::string nodes = "WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM k WHERE n < " +
                                  std::to_string(kRouteSide * kRouteSide - 1) + ") ";
        const std::string arcs =
            "SELECT id, a.lon AS lon0, a.lat AS lat0, b.lon AS lon1, b.lat AS lat1 FROM RouteArcs "
            "JOIN RouteNodes a ON a.n = RouteArcs.a JOIN RouteNodes b ON b.n = RouteArcs.b";
        Open(CoordTable("Streets_Crd") + ThemeRow(kRouteTheme, kLineTheme, "Streets_Crd", kRouteAttributes) +
             "CREATE TABLE Streets_Atr (GG_ID LONG, NAME CHAR(20));"
             "CREATE TABLE RouteNodes (n INTEGER PRIMARY KEY, lon DOUBLE, lat DOUBLE);"
             "CREATE TABLE RouteArcs (id INTEGER PRIMARY KEY, a INTEGER, b INTEGER);"
             "BEGIN;" +
             nodes + "INSERT INTO RouteNodes SELECT n, " + std::to_string(kRouteWest) + " + (n % " + side +
             " + " + jx + ") * " + std::to_string(kRouteCellLon) + ", " + std::to_string(kRouteSouth) +
             " + (n / " + side + " + " + jy + ") * " + std::to_string(kRouteCellLat) + " FROM k;" + nodes +
             "INSERT INTO RouteArcs SELECT (n / " + side + ") * (" + side + " - 1) + n % " + side +
             " + 1, n, n + 1 FROM k WHERE n % " + side + " < " + side + " - 1 UNION ALL SELECT " + across +
             " + n + 1, n, n + " + side + " FROM k WHERE n / " + side + " < " + side +
             " - 1;"
             "INSERT INTO Streets_Atr SELECT id, 'Arc ' || id FROM RouteArcs;"
             "INSERT INTO Streets_Crd SELECT id, s, lon, lat, 0, 0 FROM ("
             "SELECT id, 0 AS s, (lon0 + lon1) / 2 AS lon, (lat0 + lat1) / 2 AS lat FROM (" +
             arcs + ") UNION ALL SELECT id, 1, lon0, lat0 FROM (" + arcs +
             ") UNION ALL SELECT id, 2, (lon0 + lon1) / 2 - (lat1 - lat0) * " + bend +
             ", (lat0 + lat1) / 2 + (lon1 - lon0) * " + bend + " FROM (" + arcs +
             ") UNION ALL SELECT id, 3, lon1, lat1 FROM (" + arcs +
             ")) ORDER BY id, s;"
             "DROP TABLE RouteArcs; DROP TABLE RouteNodes;"
             "CREATE INDEX Streets_Atr_GGID_IDX ON Streets_Atr (GG_ID);"
             "COMMIT;");
        CTheme* theme = Theme();
        if (theme == nullptr)
            return "the project did not open with its theme";
        const CadRect square{kRouteWest - kRouteCellLon, kRouteSouth - kRouteCellLat,
                             kRouteWest + kRouteSide * kRouteCellLon, kRouteSouth + kRouteSide * kRouteCellLat};
        if (const int objects = IndexAndCache(*theme, square); objects != kRouteArcs)
            return "the first walk read " + std::to_string(objects) + " arcs";
        return {};
    }
    CTheme* Theme() const { return mapGetDatabase()->GetThemeByName(kRouteTheme); }

    // Where a user picks an arc: its bend, on the arc and on no other, in
    // map units.
    static _CadPt PickOn(CTheme& theme, int id) {
        int count = 0;
        if (theme.GetPolygonByID(id, count) == 0 || count < 2)
            return {0, 0};
        const double* xy = theme.GetpPolyHold();
        return {xy[2], xy[3]};
    }
};
