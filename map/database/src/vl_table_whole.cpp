// Operations on a whole table: clearing it, counting its rows, removing it.

#include <string>

#include "map/database/map_field_names.h"
#include "map/database/map_messages.h"
#include "map/database/odbc_statement.h"
#include "map/database/vl_database.h"
#include "map/database/vl_table.h"
#include "vl_table_messages.h"

// The value returned on success is the code from freeing the statement, not from the DELETE; -1
// stands for each failure before that.
std::int16_t CVLTable::ClearTable() {
    if (m_database == nullptr) {
        return -1;
    }
    TableStatement statement(m_database->Connection());
    if (!statement.IsAllocated()) {
        mapError("Error allocating statement.");
        return -1;
    }
    if (!Succeeded(ExecDirect(statement.Handle(), "DELETE FROM " + mapQuotedName(m_name)))) {
        TableStatementError(m_database, statement.Handle());
        mapError("Error clearing table.");
        return -1;
    }
    const SQLRETURN freed = statement.Free();
    FindIndexes();
    return freed;
}

// A failure gives -1, so 0 can only mean a table without rows. The column is bound before the
// fetch because the fetch is what fills count.
int CVLTable::GetNumberOfRecords() {
    if (m_database == nullptr) {
        return -1;
    }
    TableStatement statement(m_database->Connection());
    SQLUINTEGER count = 0;
    SQLLEN indicator = 0;
    if (!statement.IsAllocated() ||
        !Succeeded(ExecDirect(statement.Handle(),
                              "SELECT (count(*)) AS CountExpression FROM " + mapQuotedName(m_name))) ||
        !Succeeded(SQLBindCol(statement.Handle(), 1, SQL_C_ULONG, &count, 0, &indicator)) ||
        !Succeeded(SQLFetch(statement.Handle()))) {
        return -1;
    }
    return static_cast<int>(count);
}

// Only builds the text. An m_type of exactly "VIEW" gives DROP VIEW, any other value DROP TABLE.
// Without the brackets the + would join the name to the second text alone.
std::string CVLTable::DropSQL() const {
    return (m_type == "VIEW" ? "DROP VIEW " : "DROP TABLE ") + mapQuotedName(m_name);
}
