#pragma once
// Themes of a real project database drawn into the real CAD window: the
// project file made with the sqlite3 program and opened through unixODBC
// and the SQLite driver (the database layer's project fixture), its coordinate rows
// indexed by the theme's own reindexing; objects are given in map units and
// stored as the longitude and latitude the project converts them to.

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "cad/base/all_paths.h"
#include "map/database/map_app.h"
#include "map/database/vl_database.h"
#include "map/themes/gindex.h"
#include "map_database_fixture.h"
#include "platform/ui/modal_answers.h"
#include "theme_draw_fixture.h"

class ThemeWalkTest : public ThemeDrawTest {
    // The database layer's project fixture, held beside the CAD window's.
    struct tProject : MapDatabaseTest {
        void TestBody() override {}
        using MapDatabaseTest::GGDataTable;
        using MapDatabaseTest::Messages;
        using MapDatabaseTest::Project;
        using MapDatabaseTest::SetUp;
        using MapDatabaseTest::TearDown;
        using MapDatabaseTest::ThemesTable;
        using OdbcFixture::Sqlite;
    };

public:
    static constexpr const char* kProjectName = "MapDraw";

    void SetUp() override {
        ThemeDrawTest::SetUp();
        // The user's CAD settings, which the cache cleaning notes itself in.
        std::ofstream(m_folder / "Users" / "Guest" / "CAD.INI") << "[MAPClean]\n";
        m_project = std::make_unique<tProject>();
        m_project->SetUp();
        // The library draws into this window.
        initMapAPI(mapState().frame, &Window(), mapState().shortcutBar, nullptr);
    }
    void TearDown() override {
        mapGetDatabase()->Close();
        m_project->TearDown();
        m_project.reset();
        // The walk noted itself in this test's CAD.INI, which goes with its folder.
        cadForgetAllPaths();
        ThemeDrawTest::TearDown();
    }

    // The project of the standard tables and the statements, opened.
    void OpenProject(const std::string& sql) {
        const std::string dsn =
            m_project->Project(kProjectName, tProject::GGDataTable() + tProject::ThemesTable() + sql);
        ASSERT_EQ(1, mapGetDatabase()->Open(dsn.c_str(), 1));
    }
    // The message boxes' texts, oldest first.
    static std::vector<std::string> Messages() { return tProject::Messages(); }
    // What the sqlite3 program prints for the statements over the project's file.
    std::string ProjectSqlite(const std::string& sql) const {
        return m_project->Sqlite(kProjectName + std::string(".sqlite"), sql);
    }
    // A theme's two tables: the coordinate table and an attribute table with PREV_PART.
    static std::string ThemeTables(const std::string& name) {
        return "CREATE TABLE " + name +
               "_Crd ([ID] LONG, SEQUENCE LONG, LONGITUDE DOUBLE, LATITUDE DOUBLE, STARTMASK SHORT, ENDMASK "
               "SHORT);"
               "CREATE TABLE " +
               name + "_Atr (GG_ID LONG, PREV_PART LONG, OWNER TEXT(20));";
    }
    // The rows of one object: SEQUENCE 0 its reference point, then its
    // vertices; its attribute row with PREV_PART.
    std::string Object(const std::string& name, int id, double rx, double ry, const std::vector<double>& xy,
                       int prevPart = 0) {
        std::string sql = Row(name, id, 0, rx, ry);
        for (std::size_t i = 0; i + 1 < xy.size(); i += 2)
            sql += Row(name, id, static_cast<int>(i / 2) + 1, xy[i], xy[i + 1]);
        return sql + "INSERT INTO " + name + "_Atr VALUES (" + std::to_string(id) + ", " +
               std::to_string(prevPart) + ", 'owner " + std::to_string(id) + "');";
    }
    // The vertices of a rectangle from its corner (x, y), w wide and h high.
    static std::vector<double> Box(double x, double y, double w, double h) {
        return {x, y, x + w, y, x + w, y + h, x, y + h};
    }
    // The index three times the area (map units) about its centre, and the theme's masks.
    static void Index(CTheme& theme, const CadRect& area) {
        CVLDatabase& database = *mapGetDatabase();
        CadRect lonLat;
        database.MapRectToLonLat(area, lonLat);
        const CadRect r{std::min(lonLat.left, lonLat.right), std::min(lonLat.bottom, lonLat.top),
                        std::max(lonLat.left, lonLat.right), std::max(lonLat.bottom, lonLat.top)};
        const CadRect extents{r.left - r.Width(), r.bottom - r.Height(), r.right + r.Width(),
                              r.top + r.Height()};
        database.m_pIndex->SetExtents(&extents);
        theme.KeyName = "GG_ID";
        theme.ReGraphicIndex();
        theme.GetReservedFields();
        // No cache of an earlier test's table of the same name and size.
        theme.KillCacheFile();
    }

private:
    static std::string Row(const std::string& name, int id, int sequence, double x, double y) {
        double lon = 0, lat = 0;
        mapGetDatabase()->MapToLonLat(x, y, lon, lat);
        char text[200];
        std::snprintf(text, sizeof text, "INSERT INTO %s_Crd VALUES (%d, %d, %.17g, %.17g, 0, 0);",
                      name.c_str(), id, sequence, lon, lat);
        return text;
    }
    std::unique_ptr<tProject> m_project;
};
