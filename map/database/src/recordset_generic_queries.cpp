// The generic record set's queries: SQL statements, queries by example and
// the two ways of counting its records.

#include <algorithm>

#include "map/database/map_field_names.h"
#include "map/database/map_messages.h"
#include "map/database/odbc_statement.h"
#include "map/database/recordset_generic.h"
#include "map/database/sql_literal.h"
#include "map/database/vl_database.h"
#include "map_text.h"
#include "recordset_generic_names.h"

namespace {

// "SELECT Count([a]), Count([b]) " and the statement from its first "FROM ".
std::string CountingStatement(const std::vector<std::string>& names, const std::string& statement) {
    // For the field a, "select a from T" becomes "SELECT Count([a]) from T". The search runs on a
    // capitalised copy, but the tail is cut from the original, so names and literals keep their
    // case. Without a "FROM " the counts stand alone.
    std::string counting = "SELECT ";
    for (std::size_t i = 0; i < names.size(); ++i) {
        counting += "Count(" + mapRecordsetFieldIdentifier(names[i]) + (i + 1 < names.size() ? "), " : ") ");
    }
    const std::size_t from = mapUpperText(statement).find("FROM ");
    return from == std::string::npos ? counting : counting + statement.substr(from);
}

// Runs the count; the execution must succeed without information. A
// failure of the statement is shown through the set's DispErr.
bool CountOnce(CDatabase* database, const std::string& sql, LONG& count, CVLTableGeneric& set) {
    // There is no statement handle to report on here, so this failure returns without calling
    // DispErr.
    if (database == nullptr || !database->IsOpen()) {
        return false;
    }
    TableStatement statement(*database);
    SQLLEN indicator = 0;
    if (statement.IsAllocated() && ExecDirect(statement.Handle(), sql) == SQL_SUCCESS &&
        Succeeded(SQLFetch(statement.Handle())) &&
        Succeeded(SQLGetData(statement.Handle(), 1, SQL_C_SLONG, &count, 0, &indicator))) {
        return true;
    }
    if (statement.IsAllocated()) {
        set.DispErr(statement.Handle());
    }
    return false;
}

}  // namespace

// Replaces whatever the set was reading. The fields are cleared so that PreBindFields takes the
// new result's columns, and the reset is there for the filter and sort, since its default SQL is
// overwritten at once. Returns 0 when the set cannot be requeried.
int CVLTableGeneric::DoSQLQuery(const std::string& statement) {
    ClearAll();
    ResetDefaultSQLStatements();
    m_strDefaultSQL = statement;
    ForgetLastStatement();
    return CanRestart() ? Requery() : 0;
}

// Builds the filter from the example texts, skipping empty ones. With "oak" for NAME and "2" for
// TYPE it becomes ((NAME LIKE '%oak%') AND (TYPE LIKE '%2%')). With no example at all it returns 0
// and leaves the filter and the rows alone.
int CVLTableGeneric::DoQBE() {
    std::string filter = "(";
    bool any = false;
    for (std::size_t i = 0; i < m_FieldNames.size(); ++i) {
        if (i >= m_QBEValues.size() || m_QBEValues[i].empty()) {
            continue;
        }
        filter += "(" + mapRecordsetFieldSql(m_FieldNames[i]) + " LIKE " +
                  mapSqlLiteral("%" + m_QBEValues[i] + "%") + ") AND ";
        any = true;
    }
    if (!any) {
        return 0;
    }
    filter.erase(filter.size() - std::string(" AND ").size());
    m_strFilter = filter + ")";
    return CanRestart() ? Requery() : 0;
}

// Gives the largest of the fields' counts, not a number of distinct values: counts of 7, 10 and 9
// give 10. SQL's Count skips nulls, so a row whose fields are all null adds nothing. A failed
// query gives -1. The set is requeried afterwards, so the caller's current record is lost.
LONG CVLTableGeneric::DetermineFieldUniqueValuesCount() {
    m_nCountMode = 1;
    const bool isStatement = mapUpperText(m_strDefaultSQL).find("SELECT ") != std::string::npos;
    const std::string setAside = m_strDefaultSQL;
    // A plain table name needs no rewriting, as the Count columns then come from DoFieldExchange.
    if (isStatement) {
        m_strDefaultSQL = CountingStatement(m_FieldNames, setAside);
    }
    ForgetLastStatement();
    LONG count = -1;
    try {
        if (CanRestart() && Requery()) {
            count = m_FieldCounts.empty() ? 0 : *std::max_element(m_FieldCounts.begin(), m_FieldCounts.end());
        }
    } catch (const CDBException&) {
        // A counting query the driver refuses counts nothing; the set is
        // brought back to its rows below.
    }
    // Count mode and the default SQL must be restored before the Requery below, or it would fetch
    // counts again instead of rows.
    m_nCountMode = 0;
    m_strDefaultSQL = setAside;
    ForgetLastStatement();
    if (CanRestart()) {
        Requery();
    }
    // Set even when the count is -1, so GetRecordCount does not repeat a failing query until
    // ClearAll resets the flag.
    m_bRecordCountKnown = 1;
    m_nRecordCount = count;
    return count;
}

LONG CVLTableGeneric::GetRecordCount() {
    return m_bRecordCountKnown ? m_nRecordCount : DetermineFieldUniqueValuesCount();
}

// Counts the rows of m_strTableName under the current filter without moving the set. A statement
// given to DoSQLQuery plays no part in it. On failure the count known before is kept.
LONG CVLTableGeneric::GetRecordCountUsingCount() {
    std::string sql = "SELECT (count(*)) AS CountExpression FROM " + mapQuotedName(m_strTableName);
    if (!m_strFilter.empty()) {
        sql += " WHERE " + m_strFilter;
    }
    LONG count = -1;
    if (!CountOnce(m_pDatabase, sql, count, *this)) {
        mapError(
            ("Error in CVLTableGeneric::GetRecordCountUsingCount() with table " + m_strTableName).c_str());
        return -1;
    }
    m_nRecordCount = count;
    m_bRecordCountKnown = 1;
    return count;
}

void CVLTableGeneric::DispErr(SQLHSTMT statement) {
    CVLDatabase::DispErr(statement);
}
