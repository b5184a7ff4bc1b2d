/*
 * Runs a query and copies its first row into optional values, integers first and doubles after.
 * ReadColumn fetches one column at a time, and the running column number carries on from the
 * integers to the doubles, so the query must select them in that order.
 */
#include "theme_query.h"

#include "map/database/odbc_statement.h"
#include "map/database/vl_database.h"
#include "platform/odbc/odbc_database.h"

namespace {

template <class Value>
bool ReadColumn(SQLHSTMT statement, SQLUSMALLINT column, SQLSMALLINT cType, std::optional<Value>& out) {
    Value value{};
    SQLLEN indicator = 0;
    const SQLRETURN code = SQLGetData(statement, column, cType, &value, sizeof value, &indicator);
    if (!Succeeded(code)) {
        return false;
    }
    // The driver reports NULL through the indicator and not through the value, which would
    // otherwise pass for a real 0.
    out = indicator == SQL_NULL_DATA ? std::nullopt : std::optional<Value>(value);
    return true;
}

}  // namespace

bool mapThemeQueryRow(CVLDatabase& database, const std::string& sql, int longColumns, int doubleColumns,
                      ThemeQueryRow& row) {
    // Sizing and emptying the row first makes a query without rows read as NULLs.
    row.longs.assign(static_cast<std::size_t>(longColumns), std::nullopt);
    row.doubles.assign(static_cast<std::size_t>(doubleColumns), std::nullopt);
    TableStatement statement(database.Connection());
    if (!statement.IsAllocated()) {
        return false;
    }
    const SQLHSTMT handle = statement.Handle();
    if (!Succeeded(ExecDirect(handle, sql))) {
        database.DispErr(handle);
        return false;
    }
    const SQLRETURN fetched = SQLFetch(handle);
    if (fetched == SQL_NO_DATA) {
        return true;
    }
    bool read = Succeeded(fetched);
    SQLUSMALLINT column = 1;
    for (auto& value : row.longs) {
        // After one failure the && skips the remaining reads, so no later ODBC call replaces the
        // error shown below.
        read = read && ReadColumn(handle, column++, SQL_C_SLONG, value);
    }
    for (auto& value : row.doubles) {
        read = read && ReadColumn(handle, column++, SQL_C_DOUBLE, value);
    }
    if (!read) {
        database.DispErr(handle);
    }
    return read;
}
