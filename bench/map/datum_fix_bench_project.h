#pragma once
// The project the datum fix benchmark works on: 1,000,000 coordinate rows
// of two line themes (50,000 lines of nine vertices and a reference point
// each) in a project database reached through unixODBC and the SQLite
// driver, loaded on WGS 84 with Lo 19 and to be fixed to Cape with Lo 21.
// The project file's [Global] settings and the GGData row say WGS 84 and
// Lo 19, and the shipped datums file is the user's. The sqlite3 program
// writes the rows; the library builds each theme's grid index before
// anything is timed.

#include <memory>
#include <string>

#include "bench_project.h"
#include "map/database/vl_database.h"
#include "map/themes/theme.h"
#include "map_project_fixture.h"

inline constexpr int kDatumFixLines = 50000;  // a theme
inline constexpr int kDatumFixRowsALine = 10;
inline constexpr int kDatumFixRows = 2 * kDatumFixLines * kDatumFixRowsALine;
inline constexpr int kDatumFixColumns = 250;
inline constexpr double kDatumFixWest = 19.1, kDatumFixSouth = -26.3, kDatumFixCell = 0.002;  // degrees
inline constexpr int kDatumFixFromDatum = 186, kDatumFixFromMeridian = 19;  // WGS 1984
inline constexpr int kDatumFixToDatum = 49, kDatumFixToMeridian = 21;       // Cape
inline constexpr const char* kDatumFixThemes[] = {"Roads", "Rivers"};
inline constexpr const char* kDatumFixCoords[] = {"Roads_Crd", "Rivers_Crd"};

struct tDatumFixProject : tBenchProject {
    // Made and opened with both themes indexed; empty when that worked,
    // else what failed.
    std::string Make() {
        std::string sql =
            "INSERT INTO GGData VALUES ('Datum fix', 3.2, 0, 0, 'site.drg', " + std::to_string(kDatumFixFromDatum) +
            ", 0, 1, " + std::to_string(kDatumFixFromMeridian) + ", 0, 1, 0, 0, 0, 0, 0, 0);";
        const std::string lines = std::to_string(kDatumFixLines), columns = std::to_string(kDatumFixColumns);
        const std::string cell = std::to_string(kDatumFixCell);
        const std::string ids =
            "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < " + lines +
            "), c(j) AS (SELECT 0 UNION ALL SELECT j + 1 FROM c WHERE j < " +
            std::to_string(kDatumFixRowsALine - 1) + ") ";
        for (int t = 0; t < 2; ++t) {
            // A line across its cell in nine steps, zigzagging by a tenth of
            // a cell; the second theme's lines run north.
            const std::string along = "(0.1 + 0.1 * (CASE WHEN j = 0 THEN 4 ELSE j - 1 END))";
            const std::string aside = "(0.5 + 0.1 * (CASE WHEN j = 0 THEN 0 ELSE (j % 2) * 2 - 1 END))";
            const std::string east = t == 0 ? along : aside, north = t == 0 ? aside : along;
            const std::string attributes = std::string(kDatumFixThemes[t]) + "_Atr";
            sql += CoordTable(kDatumFixCoords[t]) +
                   ThemeRow(kDatumFixThemes[t], kLineTheme, kDatumFixCoords[t], attributes) + "CREATE TABLE " +
                   attributes + " (GG_ID LONG, NAME CHAR(20));BEGIN;" + ids + "INSERT INTO " + attributes +
                   " SELECT i, 'Line ' || i FROM k;" + ids + "INSERT INTO " + kDatumFixCoords[t] +
                   " SELECT i, j, " + std::to_string(kDatumFixWest) + " + ((i - 1) % " + columns + " + " + east +
                   ") * " + cell + ", " + std::to_string(kDatumFixSouth + 0.5 * t) + " + ((i - 1) / " + columns +
                   " + " + north + ") * " + cell + ", 0, 0 FROM k, c ORDER BY i, j;COMMIT;";
        }
        Open(sql);
        // After the set-up, whose defaults folder it replaces with its own.
        m_files = std::make_unique<MapProjectFiles>();
        Settings();
        // Both themes' square: the project's extents cover them both.
        const CadRect square{kDatumFixWest, kDatumFixSouth, kDatumFixWest + kDatumFixColumns * kDatumFixCell,
                             kDatumFixSouth + 0.5 + kDatumFixLines / kDatumFixColumns * kDatumFixCell};
        for (const char* name : kDatumFixThemes) {
            CTheme* theme = mapGetDatabase()->GetThemeByName(name);
            if (theme == nullptr)
                return "the project did not open with its theme " + std::string(name);
            if (const int objects = IndexAndCache(*theme, square); objects != kDatumFixLines)
                return "the first walk of " + std::string(name) + " read " + std::to_string(objects) + " lines";
        }
        return {};
    }

    // The project file's [Global] settings of the data as loaded, read
    // afresh by the projection.
    void Settings() {
        m_files->Open({{"Hemisphere", "0"},
                      {"Projection", "0"},
                      {"Datum", std::to_string(kDatumFixFromDatum)},
                      {"PrimeMeridian", std::to_string(kDatumFixFromMeridian)}});
    }
    std::string ProjectFileText() const { return m_files->Text(); }
    void TearDown() override {
        m_files.reset();
        tBenchProject::TearDown();
    }

private:
    std::unique_ptr<MapProjectFiles> m_files;
};
