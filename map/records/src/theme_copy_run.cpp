/*
 * Prepares a new theme for a copy and takes it back if the preparation fails. MakeTables, Register
 * and OpenTables must run in that order, stopping at the first false, since each relies on what
 * the one before made. Success in OpenTables makes the result permanent; until then the destructor
 * undoes it.
 */
#include "theme_copy_run.h"

#include "core/messages.h"
#include "map/database/recordset_coords.h"
#include "map/database/recordset_generic.h"
#include "map/database/sql_literal.h"
#include "map/database/vl_database.h"
#include "map/themes/theme.h"

namespace {

// A set that throws a database error on opening counts as refused, just like one that opens but
// takes no new records.
bool OpensForAppending(CRecordset& set) {
    try {
        return set.Open() != 0 && set.CanAppend() != 0;
    } catch (const CDBException&) {
        return false;
    }
}

}  // namespace

ThemeCopyRun::ThemeCopyRun(CVLDatabase& database, const ThemeCopyRequest& request)
    : m_database(database), m_request(request), m_made(database) {}

// The body runs before the members are destroyed, so the THEMES row goes before m_made lets go of
// the tables.
ThemeCopyRun::~ThemeCopyRun() {
    if (m_registered && !m_kept)
        m_database.ExecSQL(("DELETE FROM Themes WHERE Name = " + mapSqlLiteral(m_request.theme)).c_str());
}

bool ThemeCopyRun::MakeTables(const CVLTableGeneric& records) {
    if (m_database.CreateNewCoordTable(m_request.coordinateTable.c_str()) == 0)
        return false;
    // Noted only after the creation succeeded, so a table this run did not make is not put down
    // for dropping.
    m_made.Table(m_request.coordinateTable);
    m_columns = mapCopiedColumns(m_database.Connection(), records.m_strTableName, m_request.attributeTable,
                                 m_request.fieldFlags);
    if (m_columns.create.empty() || m_database.ExecSQL(m_columns.create.c_str()) == 0)
        return false;
    // Listed, so that it is dropped by name like the coordinate table.
    m_database.FillTablesArray(0);
    m_made.Table(m_request.attributeTable);
    return true;
}

// Tables written without their row would hold a theme nobody can load.
bool ThemeCopyRun::Register(const CTheme& source) {
    m_database.UpdateThemeTable(m_request.theme.c_str(), source.Type, m_request.coordinateTable.c_str(),
                                m_request.attributeTable.c_str(), source.KeyName.c_str());
    // Set before the check below, so a failed check still has the destructor delete the row.
    m_registered = true;
    return m_database.CheckIfNewThemeNamesAllowable(m_request.theme.c_str(), "", "", 0) == 1;
}

bool ThemeCopyRun::OpenTables(HWND owner) {
    CVLTableGeneric attributes(m_request.attributeTable, &m_database.Connection(), CRecordset::forwardOnly);
    if (!OpensForAppending(attributes))
        return Refused(m_request.attributeTable, owner);
    CVLTableCoords coords(m_request.coordinateTable, &m_database.Connection(), CRecordset::forwardOnly);
    if (!OpensForAppending(coords))
        return Refused(m_request.coordinateTable, owner);
    // Reached only when both sets opened; they close on return, having served just as a test.
    m_kept = true;
    m_made.Keep();
    return true;
}

bool ThemeCopyRun::Refused(const std::string& table, HWND owner) const {
    ErrorMessage(("Unable to open table " + table + " for theme " + m_request.theme).c_str(), owner);
    return false;
}
