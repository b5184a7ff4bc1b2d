#pragma once
// The theme the browser benchmark works on: 1,000,000 wells of a point theme
// in a project database reached through unixODBC and the SQLite driver, one
// to a cell of a 1,000 by 1,000 grid over half a degree square, with an
// attribute table of two numbers and two texts keyed by an indexed GG_ID, as
// the imports make it. The sqlite3 program writes the rows; the library
// builds the theme's grid index and extents, and a first walk writes its
// coordinate cache, before anything is timed.
//
// The values follow from the ID alone, so the references' answers can be
// worked out beside them: Depth holds whole metres (sums and squares stay
// exact in a double on both sides), Yield two decimals.

#include <string>

#include "bench_project.h"
#include "map/database/vl_database.h"
#include "map/themes/theme.h"

inline constexpr int kWells = 1000000;
inline constexpr int kWellsSide = 1000;
inline constexpr double kWellsWest = 18.3, kWellsSouth = -34.2, kWellsCell = 0.0005;  // degrees
inline constexpr const char* kWellsTheme = "Wells";
inline constexpr const char* kWellsAttributes = "Wells_Atr";

inline int WellDepth(int id) {
    return 10 + static_cast<int>((static_cast<long long>(id) * 7919) % 490);
}

struct tWellsProject : tBenchProject {
    // Made and opened with the theme indexed and its cache written; empty
    // when that worked, else what failed.
    std::string Make() {
        const std::string wells = std::to_string(kWells), side = std::to_string(kWellsSide);
        // u and v: Knuth's multiplicative hashes of the ID, over [0, 1).
        const std::string u = "((i * 2654435761) % 4294967296 / 4294967296.0)";
        const std::string v = "((i * 2246822519) % 4294967296 / 4294967296.0)";
        const std::string ids =
            "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < " + wells + ") ";
        Open(CoordTable("Wells_Crd") + ThemeRow(kWellsTheme, kPointTheme, "Wells_Crd", kWellsAttributes) +
             "CREATE TABLE Wells_Atr (GG_ID LONG, Depth DOUBLE, Yield DOUBLE, Owner CHAR(20), Status "
             "CHAR(10));"
             "BEGIN;" +
             ids + "INSERT INTO Wells_Atr SELECT i, 10 + (i * 7919) % 490, round(50 * " + u +
             ", 2), 'Owner ' || (i % 997), CASE i % 3 WHEN 0 THEN 'active' WHEN 1 THEN 'capped' ELSE 'dry' "
             "END FROM k;" +
             ids + ", p(i, lon, lat) AS (SELECT i, " + std::to_string(kWellsWest) + " + ((i - 1) % " + side +
             " + 0.1 + 0.8 * " + u + ") * " + std::to_string(kWellsCell) + ", " +
             std::to_string(kWellsSouth) + " + ((i - 1) / " + side + " + 0.1 + 0.8 * " + v + ") * " +
             std::to_string(kWellsCell) +
             " FROM k) INSERT INTO Wells_Crd SELECT i, s, lon, lat, 0, 0 FROM p, (SELECT 0 AS s UNION ALL "
             "SELECT 1) ORDER BY i, s;"
             "CREATE INDEX Wells_Atr_GGID_IDX ON Wells_Atr (GG_ID);"
             "COMMIT;");
        CTheme* theme = Theme();
        if (theme == nullptr)
            return "the project did not open with its theme";
        const double size = kWellsSide * kWellsCell;
        if (const int objects =
                IndexAndCache(*theme, {kWellsWest, kWellsSouth, kWellsWest + size, kWellsSouth + size});
            objects != kWells)
            return "the first walk read " + std::to_string(objects) + " wells";
        return {};
    }
    CTheme* Theme() const { return mapGetDatabase()->GetThemeByName(kWellsTheme); }
};
