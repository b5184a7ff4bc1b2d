// Statements executed directly, and how their failures are shown.

#include <string>

#include "map/database/map_messages.h"
#include "map/database/odbc_statement.h"
#include "map/database/vl_database.h"
#include "platform/odbc/odbc_database.h"

namespace {

// The driver's first error record of the statement.
CDBException FirstError(SQLHSTMT statement) {
    return CDBException::FromHandle(SQL_ERROR, SQL_HANDLE_STMT, statement);
}

}  // namespace

int CVLDatabase::ExecSQL(const char* statement) {
    const TableStatement handle(*m_database);
    const std::string sql = statement != nullptr ? statement : "";
    SQLRETURN rc = SQL_ERROR;
    if (handle.IsAllocated())
        rc = ExecDirect(handle.Handle(), sql);
    // A statement that touches no row answers SQL_NO_DATA: it still ran.
    if (SQL_SUCCEEDED(rc) || rc == SQL_NO_DATA)
        return 1;
    mapError(("Error in executing SQL statement '" + sql + "'").c_str());
    mapError(handle.IsAllocated() ? FirstError(handle.Handle()).m_strError.c_str()
                                               : "No statement could be made on the connection.");
    return 0;
}

void CVLDatabase::DispErr(void* statement) {
    const CDBException error = FirstError(static_cast<SQLHSTMT>(statement));
    mapError((error.m_strSqlState + "  " + error.m_strError.substr(0, 511)).c_str());
}
