/*
 * Reads a statement's result for a record set: Describe lists its columns, and each Fetch turns
 * the next row into cells and, for a keyed set, a rowid. The keyed flag must be set before
 * Describe, and Describe must run before Fetch, which finds the rowid by the number of columns
 * listed. IsSqliteTable supplies the test that the flag rests on.
 */
#include "recordset_cursor.h"

#include <strings.h>

#include "odbc_environment.h"

namespace tvodbc {

void RecordsetCursor::Describe(SQLHSTMT statement) {
    columns.clear();
    SQLSMALLINT count = 0;
    if (!Succeeded(SQLNumResultCols(statement, &count)))
        throw CDBException::FromHandle(SQL_ERROR, SQL_HANDLE_STMT, statement);
    // The rowid is the last column and is no field of the caller's.
    if (keyed)
        --count;
    for (SQLSMALLINT column = 1; column <= count; ++column) {
        SQLCHAR name[256] = "";
        SQLSMALLINT nameLength = 0;
        CODBCFieldInfo info;
        const SQLRETURN code =
            SQLDescribeCol(statement, static_cast<SQLUSMALLINT>(column), name, sizeof name, &nameLength,
                           &info.m_nSQLType, &info.m_nPrecision, &info.m_nScale, &info.m_nNullability);
        if (!Succeeded(code))
            throw CDBException::FromHandle(code, SQL_HANDLE_STMT, statement);
        info.m_strName = reinterpret_cast<const char*>(name);
        columns.push_back(std::move(info));
    }
}

bool RecordsetCursor::Fetch(SQLHSTMT statement, const std::vector<ExchangedField>& fields,
                            CachedRow& row) const {
    const SQLRETURN code = SQLFetch(statement);
    if (code == SQL_NO_DATA)
        return false;
    if (!Succeeded(code))
        throw CDBException::FromHandle(code, SQL_HANDLE_STMT, statement);
    row.cells.clear();
    // Columns are read in rising order with the rowid last, since many drivers cannot go back to
    // an earlier column. With 3 columns listed, the rowid is column 4.
    for (std::size_t i = 0; i < fields.size(); ++i)
        row.cells.push_back(ReadCell(statement, static_cast<SQLUSMALLINT>(i + 1), fields[i]));
    row.rowid = keyed ? ReadInteger(statement, static_cast<SQLUSMALLINT>(columns.size() + 1)) : 0;
    return true;
}

bool IsSqliteTable(CDatabase& database, const std::string& name) {
    std::string dbms;
    // strcasecmp gives 0 on a match, which "!" turns into 1, so the comparison with 0 holds for
    // any other database.
    if (!database.GetInfo(SQL_DBMS_NAME, dbms) || !strcasecmp(dbms.c_str(), "SQLite") == 0 || name.empty())
        return false;
    SQLHSTMT statement = SQL_NULL_HSTMT;
    if (!Succeeded(SQLAllocHandle(SQL_HANDLE_STMT, database.m_hdbc, &statement)))
        return false;
    std::string pattern = name;
    bool found = false;
    if (Succeeded(SQLTables(statement, nullptr, 0, nullptr, 0, reinterpret_cast<SQLCHAR*>(pattern.data()),
                            SQL_NTS, nullptr, 0))) {
        // The name is a pattern ("_" matches any character): rows are compared whole.
        while (!found && Succeeded(SQLFetch(statement))) {
            char table[512] = "";
            char type[64] = "";
            SQLLEN length = 0;
            // Columns 3 and 4 of SQLTables are the table's name and its type; a view has another
            // type and is passed over.
            SQLGetData(statement, 3, SQL_C_CHAR, table, sizeof table, &length);
            SQLGetData(statement, 4, SQL_C_CHAR, type, sizeof type, &length);
            found = strcasecmp(table, name.c_str()) == 0 && strcasecmp(type, "TABLE") == 0;
        }
    }
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    return found;
}

}  // namespace tvodbc
