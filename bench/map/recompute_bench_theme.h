#pragma once
// The theme the recompute benchmark works on: 100,000 parcels of a region
// theme in a project database reached through unixODBC and the SQLite
// driver, one to a cell of a 400 by 250 grid, each a ring of four to eight
// corners at radii drawn from its ID, every other one run clockwise, its
// reference point the cell's middle. The attribute table keeps AREA and
// PERIM beside an owner, keyed by an indexed GG_ID, as the imports make it.
// The sqlite3 program writes the rows; the library builds the theme's grid
// index and extents, and a first walk writes its coordinate cache, before
// anything is timed.

#include <string>

#include "bench_project.h"
#include "map/database/vl_database.h"
#include "map/themes/theme.h"

inline constexpr int kParcelsColumns = 400, kParcelsRows = 250;
inline constexpr int kRecomputeParcels = kParcelsColumns * kParcelsRows;
inline constexpr double kRecomputeWest = 27.9, kRecomputeSouth = -26.3, kRecomputeCell = 0.001;  // degrees
inline constexpr const char* kRecomputeTheme = "Parcels";
inline constexpr const char* kRecomputeCoords = "Parcels_Crd";
inline constexpr const char* kRecomputeAttributes = "Parcels_Atr";

struct tParcelsProject : tBenchProject {
    // Made and opened with the theme indexed and its cache written; empty
    // when that worked, else what failed.
    std::string Make() {
        const std::string parcels = std::to_string(kRecomputeParcels),
                          columns = std::to_string(kParcelsColumns);
        const std::string cell = std::to_string(kRecomputeCell);
        // A parcel's corners: 4 + ID mod 5; its j-th radius from Knuth's
        // multiplicative hash of ID and j, over 0.30 to 0.45 of the cell.
        const std::string corners = "(4 + i % 5)";
        const std::string radius =
            "((0.30 + 0.15 * (((i * 8 + j) * 2654435761) % 4294967296 / 4294967296.0)) * " + cell + ")";
        const std::string angle =
            "(CASE i % 2 WHEN 0 THEN 1 ELSE -1 END * 2 * pi() * j / " + corners + " + 0.3)";
        const std::string cx =
            "(" + std::to_string(kRecomputeWest) + " + ((i - 1) % " + columns + " + 0.5) * " + cell + ")";
        const std::string cy =
            "(" + std::to_string(kRecomputeSouth) + " + ((i - 1) / " + columns + " + 0.5) * " + cell + ")";
        const std::string ids =
            "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < " + parcels + ") ";
        Open(CoordTable(kRecomputeCoords) +
             ThemeRow(kRecomputeTheme, kRegionTheme, kRecomputeCoords, kRecomputeAttributes) +
             "CREATE TABLE Parcels_Atr (GG_ID LONG, OWNER CHAR(20), AREA DOUBLE, PERIM DOUBLE);"
             "BEGIN;" +
             ids + "INSERT INTO Parcels_Atr SELECT i, 'Owner ' || (i % 997), 0, 0 FROM k;" + ids +
             ", c(j) AS (SELECT 0 UNION ALL SELECT j + 1 FROM c WHERE j < 7) "
             "INSERT INTO Parcels_Crd SELECT i, s, lon, lat, 0, 0 FROM ("
             "SELECT i, 0 AS s, " +
             cx + " AS lon, " + cy + " AS lat FROM k UNION ALL SELECT i, j + 1, " + cx + " + " + radius +
             " * cos(" + angle + "), " + cy + " + " + radius + " * sin(" + angle + ") FROM k, c WHERE j < " +
             corners +
             ") ORDER BY i, s;"
             "CREATE INDEX Parcels_Atr_GGID_IDX ON Parcels_Atr (GG_ID);"
             "COMMIT;");
        CTheme* theme = Theme();
        if (theme == nullptr)
            return "the project did not open with its theme";
        const CadRect square{kRecomputeWest, kRecomputeSouth,
                             kRecomputeWest + kParcelsColumns * kRecomputeCell,
                             kRecomputeSouth + kParcelsRows * kRecomputeCell};
        if (const int objects = IndexAndCache(*theme, square); objects != kRecomputeParcels)
            return "the first walk read " + std::to_string(objects) + " parcels";
        return {};
    }
    CTheme* Theme() const { return mapGetDatabase()->GetThemeByName(kRecomputeTheme); }
};
