#pragma once
// The ODBC statement handle of one operation on the project's connection,
// freed on every path out of it.

#include "platform/odbc/odbc_api.h"

class MapStatement {
public:
    explicit MapStatement(SQLHDBC connection) {
        if (connection == SQL_NULL_HDBC || !SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, connection, &m_handle)))
            m_handle = SQL_NULL_HSTMT;
    }
    ~MapStatement() {
        if (m_handle != SQL_NULL_HSTMT)
            SQLFreeHandle(SQL_HANDLE_STMT, m_handle);
    }
    MapStatement(const MapStatement&) = delete;
    MapStatement& operator=(const MapStatement&) = delete;

    SQLHSTMT Handle() const { return m_handle; }

private:
    SQLHSTMT m_handle = SQL_NULL_HSTMT;
};
