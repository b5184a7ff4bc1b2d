#pragma once
// TableStatement: an ODBC statement of one operation of the map library,
// allocated on a connection and freed on every path, unless it is handed to
// a caller as a cursor.

#include <string>

#include "platform/odbc/odbc_api.h"
#include "platform/odbc/odbc_database.h"

class TableStatement {
public:
    // Allocates a statement on the connection; IsAllocated() tells whether
    // that worked.
    explicit TableStatement(const CDatabase& connection) {
        if (SQLAllocHandle(SQL_HANDLE_STMT, connection.m_hdbc, &m_statement) != SQL_SUCCESS) {
            m_statement = SQL_NULL_HSTMT;
        }
    }
    // Takes over a cursor a caller hands back.
    explicit TableStatement(void* cursor) : m_statement(static_cast<SQLHSTMT>(cursor)) {}
    ~TableStatement() { Free(); }
    TableStatement(const TableStatement&) = delete;
    TableStatement& operator=(const TableStatement&) = delete;

    bool IsAllocated() const { return m_statement != SQL_NULL_HSTMT; }
    SQLHSTMT Handle() const { return m_statement; }
    // Frees the statement now; the free's return code.
    SQLRETURN Free() {
        if (!IsAllocated()) {
            return SQL_SUCCESS;
        }
        const SQLRETURN code = SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
        m_statement = SQL_NULL_HSTMT;
        return code;
    }
    // The statement, which the caller frees from now on.
    void* Release() {
        void* cursor = m_statement;
        m_statement = SQL_NULL_HSTMT;
        return cursor;
    }

private:
    SQLHSTMT m_statement = SQL_NULL_HSTMT;
};

inline bool Succeeded(SQLRETURN code) {
    return code == SQL_SUCCESS || code == SQL_SUCCESS_WITH_INFO;
}

inline SQLRETURN ExecDirect(SQLHSTMT statement, const std::string& sql) {
    return SQLExecDirect(statement, reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.c_str())), SQL_NTS);
}
