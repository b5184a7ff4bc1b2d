#pragma once
// The CSV import over a real project: files of points written to a folder of
// the test's own, chosen through the queued answer of the open-file dialog,
// and the project's tables as the sqlite3 program reads them.

#include <filesystem>
#include <fstream>
#include <string>

#include "import_project_fixture.h"
#include "map/exchange/csv_commands.h"

class CsvImportTest : public ImportProjectTest {
protected:
    void SetUp() override {
        ImportProjectTest::SetUp();
        std::filesystem::create_directories(m_folder.Path() + "/points");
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
};
