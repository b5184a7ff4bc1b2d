#pragma once
// The MAP library started over a frame and a shortcut bar, with the test's
// own ODBC set-up (odbc_fixture.h): project files made with the sqlite3
// program and registered as user data sources; and what the library showed.
// The temporary folder is the test's own: a coordinate cache is named by
// data source and table, the same in every test program running beside it.

#include <string>
#include <vector>

#include "map/database/map_app.h"
#include "map/database/map_state.h"
#include "odbc_fixture.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/shortcut_bar.h"
#include "test_folder.h"

class MapDatabaseTest : public OdbcFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_frame.CreateEx(0, nullptr, "Main", WS_OVERLAPPEDWINDOW, RECT{0, 0, 600, 500}, nullptr, 0));
        ASSERT_TRUE(m_bar.Create(&m_frame, RECT{0, 0, 200, 400}, 0));
        initMapAPI(&m_frame, nullptr, &m_bar, nullptr);
        uiClearAnswers();
    }
    void TearDown() override {
        MapState& s = mapState();
        s.frame = nullptr;
        s.shortcutBar = nullptr;
        uiClearAnswers();
    }

    // A database file (name.sqlite) made by the sqlite3 program from the
    // statements, registered as a user data source; its name, name and a
    // number of its own, since the driver manager keeps what it read of a
    // source for a while and the next test's file is another.
    std::string Project(const std::string& name, const std::string& sql) {
        static int serial = 0;
        const std::string file = name + ".sqlite";
        Sqlite(file, sql);
        return AddSource(name + std::to_string(++serial), file);
    }
    static std::string ThemesTable() {
        return "CREATE TABLE Themes (Name CHAR(254), Type LONG, GeographicDataTable CHAR(254), "
               "AttributeDataTable CHAR(254), TableOfRangeTables CHAR(254), SQLTableIndex LONG, "
               "AttribKeyName CHAR(32), MinLon DOUBLE, MinLat DOUBLE, MaxLon DOUBLE, MaxLat DOUBLE, "
               "NumAttribRows LONG, NumCoordRows LONG);";
    }
    static std::string GGDataTable() {
        return "CREATE TABLE GGData (Description CHAR(254), DBVersion DOUBLE, HCoord DOUBLE, VCoord DOUBLE, "
               "Drawing CHAR(254), Datum LONG, Projection LONG, SouthHemi LONG, [LO] LONG, LatOrigin LONG, "
               "ScaleFactor DOUBLE, FalseEasting DOUBLE, FalseNorthing DOUBLE, MinLon DOUBLE, MinLat DOUBLE, "
               "MaxLon DOUBLE, MaxLat DOUBLE);";
    }

    // The message boxes' texts, oldest first, and every interaction's kind
    // and caption ("MessageBox Missing Tables").
    static std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "MessageBox")
                texts.push_back(record.text);
        return texts;
    }
    static std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        for (const ModalRecord& record : uiModalRecords())
            shown.push_back(record.kind + " " + record.caption);
        return shown;
    }

    CMDIFrameWnd m_frame;
    COXShortcutBar m_bar;

private:
    ScopedEnv m_temp{"TMPDIR", m_folder.Path()};
};
