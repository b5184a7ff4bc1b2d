#pragma once
// The theme commands over a real project opened for them, and what the
// sqlite3 program finds in its file afterwards.

#include <string>

#include "map/database/map_state.h"
#include "core/ui_list.h"
#include "map/database/vl_database.h"
#include "map/themes/theme.h"
#include "theme_database_fixture.h"

class ThemeCommandsTest : public ThemeDatabaseTest {
protected:
    void TearDown() override {
        mapState().projectOpen = 0;
        mapGetDatabase()->m_ThemeList->Destroy();
        ThemeDatabaseTest::TearDown();
    }
    // The project of the statements, its themes loaded, open for the commands.
    void Open(const std::string& sql = {}) {
        OpenProject(sql);
        mapGetDatabase()->LoadThemes();
        mapState().projectOpen = 1;
        uiClearAnswers();
    }
    // "name type" of each column of the table, one a line, as sqlite3 reads them.
    std::string Columns(const std::string& table) const {
        return ProjectSqlite("SELECT name || ' ' || type FROM pragma_table_info(" + Quoted(table) + ");");
    }
    std::string ThemesRows() const {
        return ProjectSqlite("SELECT Name, Type, GeographicDataTable, AttributeDataTable, AttribKeyName FROM Themes "
                             "ORDER BY Name;");
    }
    bool TableExists(const std::string& table) const {
        return ProjectSqlite("SELECT count(*) FROM sqlite_master WHERE name = " + Quoted(table) + ";") == "1\n";
    }
    static std::string Quoted(std::string text) {
        for (std::size_t at = text.find('\''); at != std::string::npos; at = text.find('\'', at + 2))
            text.insert(at, 1, '\'');
        return "'" + text + "'";
    }
    bool Loaded(const std::string& theme) const { return mapGetDatabase()->GetThemeByName(theme.c_str()) != nullptr; }
};
