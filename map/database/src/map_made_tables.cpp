#include "map/database/map_made_tables.h"

#include "map/database/map_field_names.h"
#include "map/database/vl_database.h"

MapMadeTables::~MapMadeTables() {
    if (m_kept)
        return;
    for (auto view = m_views.rbegin(); view != m_views.rend(); ++view)
        m_database.ExecSQL(("DROP VIEW " + mapViewName(*view)).c_str());
    for (auto table = m_tables.rbegin(); table != m_tables.rend(); ++table)
        m_database.DropTableByName(table->c_str());
}
