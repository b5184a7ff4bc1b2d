#include "map/database/map_transaction.h"

#include "platform/odbc/odbc_database.h"

MapTransaction::MapTransaction(const CDatabase& database) : m_connection(database.m_hdbc) {
    m_manual = database.CanTransact() &&
               SQL_SUCCEEDED(SQLSetConnectAttr(m_connection, SQL_ATTR_AUTOCOMMIT,
                                               reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0));
}

MapTransaction::~MapTransaction() {
    if (!m_manual)
        return;
    if (!m_committed)
        SQLEndTran(SQL_HANDLE_DBC, m_connection, SQL_ROLLBACK);
    SQLSetConnectAttr(m_connection, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
}

bool MapTransaction::Commit() {
    m_committed = !m_manual || SQL_SUCCEEDED(SQLEndTran(SQL_HANDLE_DBC, m_connection, SQL_COMMIT));
    return m_committed;
}
