#pragma once
// An import's project: a real one, open for the commands, and its tables
// as the sqlite3 program reads them.

#include <string>

#include "gindex_fixture.h"
#include "map/database/map_state.h"

class ImportProjectTest : public GindexTest {
protected:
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
    // Every table and index of the project and every row of its tables, as
    // sqlite3 prints them: what a failed import must leave as it was.
    std::string Dump() const { return ProjectSqlite(".dump"); }
};
