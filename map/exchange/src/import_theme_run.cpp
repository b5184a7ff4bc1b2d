/*
 * Takes one theme from new tables to a committed import. The steps build on each other:
 * MakeTables, then Register with those tables' names, then the row sets, and last Commit and
 * Reindex. m_registered is the state they share: set by Register and cleared by Commit, it tells
 * the destructor whether a half-made theme has to be taken out again.
 */
#include "map/exchange/import_theme_run.h"

#include <cstdint>

#include "map/database/map_messages.h"
#include "map/database/sql_literal.h"
#include "map/database/vl_database.h"
#include "map/database/vl_table.h"
#include "map/themes/gindex.h"

MapImportThemeRun::MapImportThemeRun(CVLDatabase& database, std::string theme, std::string coords,
                                     std::string attributes)
    : m_database(database),
      m_theme(std::move(theme)),
      m_coordTable(std::move(coords)),
      m_attributeTable(std::move(attributes)),
      m_transaction(database.Connection()),
      m_made(database) {}

// A theme listed without its tables could neither draw nor be imported
// again: its row and loaded theme go with them.
MapImportThemeRun::~MapImportThemeRun() {
    // The row sets work on the same connection, so they are let go before the delete is run on it.
    m_coords.reset();
    m_attributes.reset();
    if (m_registered) {
        m_database.ExecSQL(("DELETE FROM Themes WHERE Name = " + mapSqlLiteral(m_theme)).c_str());
        m_database.RemoveThemeByName(m_theme.c_str());
    }
}

// Takes over attributes, which must come from new, whatever the result. It is deleted here if the
// coordinate table fails and in MakeAttributeTable if its own table does; otherwise the database
// has it. The caller must not delete it, even after false.
bool MapImportThemeRun::MakeTables(CVLTable* attributes) {
    if (!MakeCoordTable()) {
        delete attributes;
        return false;
    }
    if (!MakeAttributeTable(attributes))
        return false;
    if (!AttributeTableOpens()) {
        mapError("Timed out waiting for table creation");
        return false;
    }
    return true;
}

bool MapImportThemeRun::MakeCoordTable() {
    if (!m_database.CreateNewCoordTable(m_coordTable.c_str()))
        return false;
    // Noted only once the table is made, so that a table of this name which was there before is
    // not counted as the run's own.
    m_made.Table(m_coordTable);
    return true;
}

bool MapImportThemeRun::MakeAttributeTable(CVLTable* attributes) {
    attributes->m_name = m_attributeTable;
    const std::int16_t created = m_database.CreateTable(attributes);
    // Both 0 and 1 count as made.
    if (created != 0 && created != 1) {
        delete attributes;  // still ours; the database has said why
        return false;
    }
    m_made.Table(m_attributeTable);
    return true;
}

bool MapImportThemeRun::AttributeTableOpens() {
    return m_database.WaitForCreatedTableToOpen(m_attributeTable.c_str()) != 0;
}

bool MapImportThemeRun::Register(int kind, const std::string& keyName) {
    m_database.UpdateThemeTable(m_theme.c_str(), kind, m_coordTable.c_str(), m_attributeTable.c_str(),
                                keyName.c_str());
    m_database.AppendThemeByName(m_theme.c_str());
    // Set before the theme is looked up: if the lookup fails, the row is already in Themes and the
    // destructor has to remove it.
    m_registered = true;
    return m_database.GetThemeByName(m_theme.c_str()) != nullptr;  // else the theme table has said why
}

// Rows are only added: forward-only sets keep none of them in memory.
bool MapImportThemeRun::OpenRows() {
    try {
        OpenCoordSet();
        OpenAttributeSet();
        return true;
    } catch (const CDBException& failure) {
        failure.ReportError();
        return false;
    }
}

// Opens one set alone and, unlike OpenRows, reports nothing: the false result is all the caller
// gets to act on.
bool MapImportThemeRun::OpenCoordRows() {
    try {
        OpenCoordSet();
        return true;
    } catch (const CDBException&) {
        return false;
    }
}

bool MapImportThemeRun::OpenAttributeRows() {
    try {
        OpenAttributeSet();
        return true;
    } catch (const CDBException&) {
        return false;
    }
}

void MapImportThemeRun::OpenCoordSet() {
    m_coords =
        std::make_unique<CVLTableCoords>(m_coordTable, &m_database.Connection(), CRecordset::forwardOnly);
    m_coords->Open();
}

void MapImportThemeRun::OpenAttributeSet() {
    m_attributes = std::make_unique<CVLTableGeneric>(m_attributeTable, &m_database.Connection(),
                                                     CRecordset::forwardOnly);
    m_attributes->Open();
}

// Needs both sets opened before. After OpenCoordRows or OpenAttributeRows alone, the other pointer
// is still null.
void MapImportThemeRun::CloseRows() {
    m_coords->Close();
    m_attributes->Close();
}

bool MapImportThemeRun::Commit() {
    m_made.Keep();
    if (m_transaction.Commit()) {
        // From here on the destructor leaves the theme in place.
        m_registered = false;
        return true;
    }
    // The database holds nothing of the run: nor may the lists.
    m_database.RemoveThemeByName(m_theme.c_str());
    m_database.FillTablesArray(0);
    m_registered = false;
    mapError(("Unable to save theme " + m_theme).c_str());
    return false;
}

void MapImportThemeRun::Reindex() {
    // The new theme is already in the list, so a count of 1 means it is the only one and the whole
    // index is built; otherwise only its own part is.
    if (m_database.m_ThemeList->Count() == 1)
        m_database.m_pIndex->Reindex();
    else
        m_database.m_pIndex->ReindexThemeByName(m_theme.c_str());
}
