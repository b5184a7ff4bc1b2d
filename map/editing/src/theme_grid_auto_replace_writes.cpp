/*
 * Builds one UPDATE for a table's row, prepares it once and runs it for many ids. The constructor
 * also probes the table and columns, and callers look at Prepared before the first Run. Run binds
 * its values by position, then the id, and throws CDBException when the driver refuses.
 */
#include "theme_grid_auto_replace_writes.h"

#include <algorithm>

#include "map/database/map_field_names.h"
#include "platform/odbc/db_exception.h"

namespace {

// ODBC takes a non-const pointer even for text it only reads. The pointer is good only as long as
// the string passed in.
SQLCHAR* Text(const std::string& sql) {
    return reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.c_str()));
}

}  // namespace

// The driver prepares a statement without looking at its table, so the
// columns are read once, no row, before the run writes any.
tObjectRowWrite::tObjectRowWrite(const CDatabase& connection, const std::string& table,
                                 const std::vector<std::string>& fields, const std::string& keyField,
                                 const std::string& condition)
    : m_statement(connection) {
    // For a field AREA and a key ID, names quoted, the probe reads SELECT AREA, ID FROM the table
    // WHERE 0 = 1, and the update SET AREA = ? WHERE ID = ?. The condition is appended as it
    // stands, so it must bring its own leading " AND ".
    std::string columns, assignments;
    for (const std::string& field : fields) {
        const std::string name = mapQuotedName(mapDisplayFieldName(field));
        columns += name + ", ";
        assignments += (assignments.empty() ? "" : ", ") + name + " = ?";
    }
    const std::string key = mapQuotedName(mapDisplayFieldName(keyField));
    const std::string probe = "SELECT " + columns + key + " FROM " + mapQuotedName(table) + " WHERE 0 = 1";
    const std::string update =
        "UPDATE " + mapQuotedName(table) + " SET " + assignments + " WHERE " + key + " = ?" + condition;
    // The steps stop at the first failure. The probe's cursor has to be closed before the same
    // handle can prepare the update.
    m_prepared = m_statement.IsAllocated() && Succeeded(SQLExecDirect(m_statement.Handle(), Text(probe), SQL_NTS)) &&
                 Succeeded(SQLFreeStmt(m_statement.Handle(), SQL_CLOSE)) &&
                 Succeeded(SQLPrepare(m_statement.Handle(), Text(update), SQL_NTS));
}

// Markers count from 1: texts first, then numbers, then the id. Together texts and numbers must
// match the constructor's fields in count and order. Each run binds every marker anew, so no
// pointer from an earlier call is used.
void tObjectRowWrite::Run(const std::vector<std::string>& texts, const std::vector<double>& numbers, int id) {
    SQLHSTMT statement = m_statement.Handle();
    // The lengths and the ID live until the statement has run.
    std::vector<SQLLEN> lengths(texts.size(), 0);
    SQLINTEGER key = id;
    SQLUSMALLINT marker = 1;
    SQLRETURN code = SQL_SUCCESS;
    for (const std::string& text : texts) {
        lengths[marker - 1] = static_cast<SQLLEN>(text.size());
        // The driver keeps the addresses and reads them at execution, so the caller's strings are
        // bound in place. An empty text still declares a column size of 1, since a size of 0 may
        // be refused, while its real length of 0 is passed separately.
        code = SQLBindParameter(statement, marker, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                                std::max<SQLULEN>(text.size(), 1), 0, const_cast<char*>(text.c_str()),
                                static_cast<SQLLEN>(text.size() + 1), &lengths[marker - 1]);
        if (!Succeeded(code))
            throw CDBException::FromHandle(code, SQL_HANDLE_STMT, statement);
        ++marker;
    }
    // By reference, because the address of the caller's element is bound; a loop copy would be
    // gone before the statement runs.
    for (const double& number : numbers) {
        code = SQLBindParameter(statement, marker, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, 0,
                                const_cast<double*>(&number), 0, nullptr);
        if (!Succeeded(code))
            throw CDBException::FromHandle(code, SQL_HANDLE_STMT, statement);
        ++marker;
    }
    code = SQLBindParameter(statement, marker, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0, &key, 0, nullptr);
    if (Succeeded(code))
        code = SQLExecute(statement);
    // SQL_NO_DATA means that no row had this id. An object without a record is therefore passed
    // over, not reported as a refusal.
    if (!Succeeded(code) && code != SQL_NO_DATA)
        throw CDBException::FromHandle(code, SQL_HANDLE_STMT, statement);
}
