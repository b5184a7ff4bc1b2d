#pragma once
// Themes copied from another project database: the open project and the
// other one are SQLite files made by the sqlite3 program, the other reached
// by its file name alone; the open project's [Global] settings in a project
// file of the test's own; the theme chooser answered from the queue.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "import_project_fixture.h"
#include "map/database/map_state.h"
#include "map/exchange/project_import.h"
#include "map_project_fixture.h"

// A Themes row of the other project: its range table named, its extents
// and counts set, none of which the copy takes.
inline std::string ThemeRowOf(const std::string& name, int type, const std::string& coords,
                              const std::string& attributes, const std::string& key, int sqlIndex = 0) {
    return "INSERT INTO Themes VALUES ('" + name + "', " + std::to_string(type) + ", '" + coords + "', '" +
           attributes + "', 'Ranges', " + std::to_string(sqlIndex) + ", '" + key + "', 1, 2, 3, 4, 5, 6);";
}

class ProjectImportTest : public ImportProjectTest {
protected:
    void SetUp() override {
        ImportProjectTest::SetUp();
        // Earlier projects' Access files have a driver of their own.
        std::ofstream(std::string(std::getenv("ODBCSYSINI")) + "/odbcinst.ini", std::ios::app)
            << "[MDBTools]\nDriver=" TV_MDB_ODBC_DRIVER "\n";
    }
    // The open project of the statements, its [Global] settings the keys.
    void Open(const std::string& sql = {}, const MapProjectFiles::Keys& keys = {}) {
        m_settings.Open(keys);
        ImportProjectTest::Open(sql);
    }
    // The open project closed and its file gone, for the next case of a table.
    void Fresh() {
        mapState().projectOpen = 0;
        mapGetDatabase()->m_ThemeList->Destroy();
        mapGetDatabase()->Close();
        std::filesystem::remove(File(std::string(kProject) + ".sqlite"));
        uiClearAnswers();
    }
    // The other project's file: the standard tables with a GGData row of
    // these settings (datum to false northing, as SQL values), then the
    // statements.
    std::string Other(const std::string& sql, const std::string& settings = kDefaultSettings) const {
        std::filesystem::remove(File(kOther));
        Sqlite(kOther, GGDataTable() + ThemesTable() +
                           "INSERT INTO GGData VALUES ('Other', 3.2, 0, 0, 'x.drg', " + settings +
                           ", 0, 0, 0, 0);" + sql);
        return File(kOther);
    }
    std::string OtherSqlite(const std::string& sql) const { return Sqlite(kOther, sql); }
    std::string FileBytes(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The import of the file, the chooser given the script ("check 3031
    // Roads") and the answer.
    void Import(const std::string& path, const std::string& script, int answer = IDOK) {
        uiQueueAnswer(answer, script);
        mapImportFromProject(path);
    }

    // A theme of the open project over tables of one point.
    static std::string Kept(const std::string& name, const std::string& coords,
                            const std::string& attributes) {
        return CoordTable(coords) + "CREATE TABLE " + attributes + " (GG_ID LONG);" +
               ThemeRow(name, 0, coords, attributes) + "INSERT INTO " + coords +
               " VALUES (1, 0, 18, -33, 0, 0), (1, 1, 18, -33, 0, 0);" + "INSERT INTO " + attributes +
               " VALUES (1);";
    }

    // Datum, projection, hemisphere flag (the inverse of the key), prime
    // meridian, latitude of origin, meridian scale, false easting and
    // northing: those of a project file without keys.
    static constexpr const char* kDefaultSettings = "45, 0, 1, 19, 0, 0, 0, 0";
    static constexpr const char* kOther = "Other.sqlite";

private:
    MapProjectFiles m_settings;
};
