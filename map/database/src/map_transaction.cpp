#include "map/database/map_transaction.h"

#include "platform/odbc/odbc_database.h"

namespace {

bool Ran(SQLHDBC connection, const char* sql) {
    SQLHSTMT statement = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, connection, &statement)))
        return false;
    const bool ran =
        SQL_SUCCEEDED(SQLExecDirect(statement, reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql)), SQL_NTS));
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    return ran;
}

}  // namespace

MapTransaction::MapTransaction(const CDatabase& database) : m_connection(database.m_hdbc) {
    SQLULEN autocommit = SQL_AUTOCOMMIT_ON;
    const bool inside =
        SQL_SUCCEEDED(SQLGetConnectAttr(m_connection, SQL_ATTR_AUTOCOMMIT, &autocommit, 0, nullptr)) &&
        autocommit == SQL_AUTOCOMMIT_OFF;
    m_manual = !inside && database.CanTransact() &&
               SQL_SUCCEEDED(SQLSetConnectAttr(m_connection, SQL_ATTR_AUTOCOMMIT,
                                               reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0));
    // Inside another, a savepoint: what this one ran is undone with it, not
    // left for the outer one to commit after this one reported failure.
    m_nested = inside && Ran(m_connection, "SAVEPOINT map_inner");
}

MapTransaction::~MapTransaction() {
    if (m_nested && !m_committed) {
        Ran(m_connection, "ROLLBACK TO map_inner");
        Ran(m_connection, "RELEASE map_inner");
    }
    if (!m_manual)
        return;
    if (!m_committed && !SQL_SUCCEEDED(SQLEndTran(SQL_HANDLE_DBC, m_connection, SQL_ROLLBACK))) {
        // SQLite ends a transaction itself on some failures (a full disk);
        // the SQLite driver, its rollback refused, goes on believing it open
        // and never begins another. One begun for it to end sets it right.
        Ran(m_connection, "BEGIN");
        SQLEndTran(SQL_HANDLE_DBC, m_connection, SQL_ROLLBACK);
    }
    SQLSetConnectAttr(m_connection, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
}

bool MapTransaction::Commit() {
    if (m_nested)
        m_committed = Ran(m_connection, "RELEASE map_inner");
    else
        m_committed = !m_manual || SQL_SUCCEEDED(SQLEndTran(SQL_HANDLE_DBC, m_connection, SQL_COMMIT));
    return m_committed;
}

// The driver still believes the ended transaction open and begins none
// itself, so a BEGIN of our own is refused exactly while it lasts.
bool MapTransaction::Restarted() {
    return m_manual && !m_committed && Ran(m_connection, "BEGIN");
}
