#pragma once
// One import of a file as a new theme: its two tables made in one
// transaction, so that the rows reach the disk once, and everything of the
// run dropped again, tables and theme row, unless it completed.

#include <memory>
#include <string>

#include "map/database/map_made_tables.h"
#include "map/database/map_transaction.h"
#include "map/database/recordset_coords.h"
#include "map/database/recordset_generic.h"

class CVLDatabase;
class CVLTable;

class MapImportThemeRun {
public:
    MapImportThemeRun(CVLDatabase& database, std::string theme, std::string coords, std::string attributes);
    ~MapImportThemeRun();
    MapImportThemeRun(const MapImportThemeRun&) = delete;
    MapImportThemeRun& operator=(const MapImportThemeRun&) = delete;

    // The coordinate table, then the attribute table of the description
    // (which the database then owns, or this call deletes), seen open; false
    // after the message.
    bool MakeTables(CVLTable* attributes);
    // Its steps, for an import that names each failure itself: each table
    // made (false after the database's message, a refused description
    // deleted), then whether the attribute table opens (nothing said).
    bool MakeCoordTable();
    bool MakeAttributeTable(CVLTable* attributes);
    bool AttributeTableOpens();
    // The theme's row and loaded theme; false, the row taken out again,
    // when the theme cannot be loaded.
    bool Register(int kind, const std::string& keyName = "GG_ID");
    // Forward-only sets over both tables; false after the database's message.
    bool OpenRows();
    // One of them; false, nothing said, when it does not open.
    bool OpenCoordRows();
    bool OpenAttributeRows();
    CVLTableCoords& Coords() { return *m_coords; }
    CVLTableGeneric& Attributes() { return *m_attributes; }
    void CloseRows();
    // The run made to last; false, after saying so, when the database kept
    // none of it.
    bool Commit();
    // The theme's spatial index rebuilt: the whole index for a project's
    // only theme.
    void Reindex();

private:
    // Throw the database's error.
    void OpenCoordSet();
    void OpenAttributeSet();

    CVLDatabase& m_database;
    std::string m_theme, m_coordTable, m_attributeTable;
    MapTransaction m_transaction;
    MapMadeTables m_made;
    bool m_registered = false;
    std::unique_ptr<CVLTableCoords> m_coords;
    std::unique_ptr<CVLTableGeneric> m_attributes;
};
