#pragma once
// Themes over a real project database: a SQLite file made with the sqlite3
// program, registered as the test's own data source and opened through
// unixODBC as the library's project; the per-user files in a folder of the
// test's own.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/data_folders.h"
#include "map/database/vl_database.h"
#include "map_database_fixture.h"
#include "themes_row.h"

class ThemeDatabaseTest : public MapDatabaseTest {
protected:
    static constexpr const char* kProject = "ThemeProject";

    void SetUp() override {
        MapDatabaseTest::SetUp();
        coreGetDefaultPath(m_savedDefaults);
        coreSetDefaultPath((m_folder.Path() + "/").c_str(), FALSE);
    }
    void TearDown() override {
        mapGetDatabase()->Close();
        coreSetDefaultPath(m_savedDefaults, FALSE);
        MapDatabaseTest::TearDown();
    }

    // The project's file made from the standard tables and the statements,
    // then opened as the map project.
    void OpenProject(const std::string& sql) {
        m_dsn = Project(kProject, GGDataTable() + ThemesTable() + sql);
        ASSERT_EQ(mapGetDatabase()->Open(m_dsn.c_str(), 1), 1) << ::testing::PrintToString(Messages());
        uiClearAnswers();
    }
    std::string ProjectSqlite(const std::string& sql) const {
        return Sqlite(std::string(kProject) + ".sqlite", sql);
    }

    static std::string CoordTable(const std::string& name) {
        return "CREATE TABLE [" + name +
               "] (ID LONG, SEQUENCE LONG, LONGITUDE DOUBLE, LATITUDE DOUBLE, STARTMASK SHORT, ENDMASK "
               "SHORT);";
    }
    static std::string ThemeRow(const std::string& name, int type, const std::string& coords,
                                const std::string& attributes) {
        return ThemesRow(name, type, coords, attributes);
    }

    // The file below the data source's folder of the per-user folder.
    std::string UserFile(const std::string& name) const { return m_folder.Path() + "/" + m_dsn + "/" + name; }
    std::string UserText(const std::string& name) const {
        std::ifstream in(UserFile(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void PutUserText(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(m_folder.Path() + "/" + m_dsn);
        std::ofstream(UserFile(name), std::ios::binary) << text;
    }

    std::string m_dsn;  // the project's data source

private:
    char m_savedDefaults[1024] = {};
};
