#include "map/database/map_made_tables.h"

#include "map/database/map_field_names.h"
#include "map/database/sql_literal.h"
#include "map/database/vl_database.h"

MapMadeTables::~MapMadeTables() {
    if (m_kept)
        return;
    // A row left behind would list a theme with no tables.
    for (auto theme = m_themes.rbegin(); theme != m_themes.rend(); ++theme) {
        m_database.ExecSQL(("DELETE FROM Themes WHERE Name = " + mapSqlLiteral(*theme)).c_str());
        m_database.RemoveThemeByName(theme->c_str());
    }
    for (auto view = m_views.rbegin(); view != m_views.rend(); ++view)
        m_database.ExecSQL(("DROP VIEW " + mapBackQuotedName(*view)).c_str());
    for (auto table = m_tables.rbegin(); table != m_tables.rend(); ++table)
        m_database.DropTableByName(table->c_str());
}
