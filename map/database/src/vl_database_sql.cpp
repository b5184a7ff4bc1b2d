// Statements executed directly, and how their failures are shown.

#include <string>

#include "map/database/map_messages.h"
#include "map/database/vl_database.h"
#include "map_statement.h"
#include "platform/odbc/odbc_database.h"

namespace {

// The driver's first error record of the statement.
CDBException FirstError(SQLHSTMT statement) {
    return CDBException::FromHandle(SQL_ERROR, SQL_HANDLE_STMT, statement);
}

}  // namespace

int CVLDatabase::ExecSQL(const char* statement) {
    const MapStatement handle(m_database->m_hdbc);
    const std::string sql = statement != nullptr ? statement : "";
    SQLRETURN rc = SQL_ERROR;
    if (handle.Handle() != SQL_NULL_HSTMT)
        rc = SQLExecDirect(handle.Handle(), reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.c_str())), SQL_NTS);
    // A statement that touches no row answers SQL_NO_DATA: it still ran.
    if (SQL_SUCCEEDED(rc) || rc == SQL_NO_DATA)
        return 1;
    mapError(("Error in executing SQL statement '" + sql + "'").c_str());
    mapError(handle.Handle() != SQL_NULL_HSTMT ? FirstError(handle.Handle()).m_strError.c_str()
                                               : "No statement could be made on the connection.");
    return 0;
}

void CVLDatabase::DispErr(void* statement) {
    const CDBException error = FirstError(static_cast<SQLHSTMT>(statement));
    mapError((error.m_strSqlState + "  " + error.m_strError.substr(0, 511)).c_str());
}
