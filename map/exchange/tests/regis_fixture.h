#pragma once
// Regis feature files over a real project: files written to a folder of the
// test's own and the project's tables as sqlite3 reads them.

#include <filesystem>
#include <fstream>
#include <string>

#include "import_project_fixture.h"
#include "map/exchange/regis_import.h"

class RegisTest : public ImportProjectTest {
protected:
    void SetUp() override {
        ImportProjectTest::SetUp();
        std::filesystem::create_directories(m_folder.Path() + "/regis");
    }
    std::string RegisFile(const std::string& name, const std::string& text) const {
        const std::string path = m_folder.Path() + "/regis/" + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::string Import(const std::string& name, const std::string& text) {
        const std::string path = RegisFile(name, text);
        mapImportRegis(path);
        return path;
    }
    // The object's vertices (SEQUENCE 1 on) as "lon lat" pairs to 9
    // decimals, blank-separated.
    std::string Vertices(const std::string& table, int id) const {
        return ProjectSqlite(
            "SELECT group_concat(printf('%.9f %.9f', LONGITUDE, LATITUDE), ' ') FROM (SELECT * FROM [" +
            table + "] WHERE ID = " + std::to_string(id) + " AND SEQUENCE > 0 ORDER BY SEQUENCE);");
    }
};
