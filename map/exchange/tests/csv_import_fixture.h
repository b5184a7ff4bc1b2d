#pragma once
// The CSV import over a real project: files of points written to a folder of
// the test's own, chosen through the queued answer of the open-file dialog,
// and the project's tables as the sqlite3 program reads them.

#include <filesystem>
#include <fstream>
#include <string>

#include "gindex_fixture.h"
#include "map/database/map_state.h"
#include "map/exchange/csv_commands.h"

class CsvImportTest : public GindexTest {
protected:
    void SetUp() override {
        GindexTest::SetUp();
        std::filesystem::create_directories(m_folder.Path() + "/points");
    }
    void TearDown() override {
        mapState().projectOpen = 0;
        GindexTest::TearDown();
    }
    // The project of the statements, open for the commands.
    void Open(const std::string& sql = {}) {
        OpenProject(sql);
        mapGetDatabase()->LoadThemes();
        mapState().projectOpen = 1;
    }
    std::string PointFile(const std::string& name, const std::string& text) const {
        const std::string path = m_folder.Path() + "/points/" + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // GISIMPORTCSV choosing the file.
    void Import(const std::string& path) {
        uiQueueAnswer(IDOK, path);
        mapImportCSV();
    }
    // Every table and index of the project and every row of its tables, as
    // sqlite3 prints them: what a failed import must leave as it was.
    std::string Dump() const { return ProjectSqlite(".dump"); }
    std::string Listed(const std::string& table) const {
        CVLTable* found = nullptr;
        return mapGetDatabase()->GetTableByName(table.c_str(), &found) >= 0 ? table : std::string();
    }
};
