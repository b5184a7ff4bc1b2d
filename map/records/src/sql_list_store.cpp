// The statements of a derived theme kept in the project's SQLList table.

#include "core/messages.h"
#include "map/database/map_made_tables.h"
#include "map/database/odbc_statement.h"
#include "map/database/recordset_sql_list.h"
#include "map/database/vl_database.h"
#include "map/database/vl_table.h"
#include "map/records/derived_theme.h"

namespace {

constexpr const char* kSqlList = "SQLList";
constexpr int kLongestStatement = 1024;

// Finds the table or creates it. A result of 0 or more from GetTableByName means found.
bool SqlListReady(CVLDatabase& database, MapMadeTables& made) {
    CVLTable* listed = nullptr;
    if (database.GetTableByName(kSqlList, &listed) >= 0)
        return true;
    auto* table = new CVLTable;
    table->m_name = kSqlList;
    table->AddField("ID", SQL_INTEGER, 4);
    table->AddField("CoordsSQL", SQL_LONGVARCHAR, kLongestStatement);
    table->AddField("AttribSQL", SQL_LONGVARCHAR, kLongestStatement);
    if (!SQL_SUCCEEDED(database.CreateTable(table))) {
        delete table;  // still ours; the database has said why
        return false;
    }
    // Noted only when this call created the table, so one that was already there never enters
    // made. From here on the table object is no longer deleted here.
    made.Table(kSqlList);
    // Creation counts only once the database can find the table by name.
    return database.GetTableByName(kSqlList, &listed) >= 0;
}

// A null column also reads as a success, so the result alone does not show that value was filled.
bool ReadULong(SQLHSTMT statement, SQLUSMALLINT column, SQLUINTEGER& value) {
    SQLLEN indicator = 0;
    return SQL_SUCCEEDED(SQLGetData(statement, column, SQL_C_ULONG, &value, sizeof value, &indicator));
}

// The largest ID plus 1, or 1 when the table has no row.
bool NextId(CVLDatabase& database, int& id) {
    const TableStatement statement(database.Connection());
    if (!statement.IsAllocated() ||
        ExecDirect(statement.Handle(), "SELECT (max(ID)) AS Expr1,(count(ID)) AS Expr2 FROM [SQLList]") !=
            SQL_SUCCESS ||
        !SQL_SUCCEEDED(SQLFetch(statement.Handle())))
        return false;
    // On an empty table max(ID) is null, so the count decides: no rows give ID 1, and a largest ID
    // of 7 gives 8.
    SQLUINTEGER count = 0, largest = 0;
    if (!ReadULong(statement.Handle(), 2, count) || (count != 0 && !ReadULong(statement.Handle(), 1, largest)))
        return false;
    id = count == 0 ? 1 : static_cast<int>(largest) + 1;
    return true;
}

bool RowWritten(CVLDatabase& database, const DerivedTheme& theme) {
    CVLTableSQLList set(&database.Connection());
    try {
        set.Open();
        // AddNew starts the blank record and Update writes it, so the fields must be set between
        // the two.
        set.AddNew();
        set.m_ID = theme.sqlListId;
        set.m_CoordsSQL = theme.coordSQL;
        set.m_AttribSQL = theme.attribSQL;
        set.Update();
        set.Close();
    } catch (const CDBException&) {
        // The reason is dropped here; mapStoreInSqlList shows one message for whichever step
        // failed.
        return false;
    }
    return true;
}

}  // namespace

// The order matters: the table must exist before its largest ID can be read, and the row needs
// that ID. The first failure skips the later steps, but an ID already given stays in theme even
// when the row is not written.
bool mapStoreInSqlList(CVLDatabase& database, DerivedTheme& theme, HWND owner, MapMadeTables& made) {
    if (SqlListReady(database, made) && NextId(database, theme.sqlListId) && RowWritten(database, theme))
        return true;
    ErrorMessage("Error writing to SQL table", owner);
    return false;
}
