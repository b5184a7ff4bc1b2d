#pragma once
// The GIS project a benchmark works in: a real SQLite project through the
// ODBC driver, empty or made by statements of the sqlite3 program, opened
// with its themes loaded.

#include <string>

#include "map/database/map_state.h"
#include "map/database/vl_database.h"
#include "theme_database_fixture.h"

struct tBenchProject : ThemeDatabaseTest {
    void TestBody() override {}
    using ThemeDatabaseTest::TearDown;
    // Set up and open, as the program has it once a project is open.
    void OpenEmpty() { Open(""); }
    void Open(const std::string& sql) {
        SetUp();
        OpenProject(sql);
        mapGetDatabase()->LoadThemes();
        mapState().projectOpen = 1;
    }
    std::string ProjectFile() const { return File(std::string(kProject) + ".sqlite"); }
    std::string Path(const std::string& name) const { return File(name); }
    CFrameWnd& Frame() { return m_frame; }
};
