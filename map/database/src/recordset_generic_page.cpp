// A page of the generic record set: the SQLite driver reads a whole result
// inside SQLExecDirect, so a page of a large table is asked for by LIMIT and
// OFFSET, and a walk for an object reads its ID column only.

#include <cstdlib>

#include "map/database/map_field_names.h"
#include "map/database/odbc_statement.h"
#include "map/database/recordset_generic.h"
#include "map_text.h"
#include "recordset_generic_names.h"

namespace {

// The same order for a page and a walk, whatever ties the sort leaves; a
// sort by the ID leaves none (and a second ID term would sort the rows again
// past the ID's index).
std::string OrderBy(const CVLTableGeneric& set, const std::string& sort) {
    const std::string id = mapRecordsetFieldSql(set.GetFieldName(0));
    const std::string first = sort.substr(0, sort.find_first_of(" \t,"));
    if (sort.empty() || mapUpperText(first) == mapUpperText(id))
        return sort.empty() ? id : sort;
    return sort + ", " + id;
}

std::string Window(LONG first, LONG count) {
    return " LIMIT " + std::to_string(count < 0 ? -1L : static_cast<long>(count)) + " OFFSET " +
           std::to_string(first > 1 ? static_cast<long>(first) - 1 : 0L);
}

}  // namespace

std::string CVLTableGeneric::PageSort(const std::string& sort, LONG first, LONG count) const {
    return OrderBy(*this, sort) + Window(first, count);
}

BOOL CVLTableGeneric::RequeryPage(const std::string& sort, LONG first, LONG count) {
    m_strFilter.clear();
    m_strSort = PageSort(sort, first, count);
    const BOOL done = Requery();
    m_strSort = sort;
    return done;
}

LONG CVLTableGeneric::FindObjectId(const std::string& sort, LONG first, const std::function<bool(int)>& stop) {
    const std::string sql = "SELECT " + mapRecordsetFieldSql(GetFieldName(0)) + " FROM " +
                            mapQuotedName(m_strTableName) + " ORDER BY " + OrderBy(*this, sort) + Window(first, -1);
    if (m_pDatabase == nullptr)
        return -1;
    TableStatement statement(*m_pDatabase);
    if (!statement.IsAllocated() || !Succeeded(ExecDirect(statement.Handle(), sql))) {
        if (statement.IsAllocated())
            DispErr(statement.Handle());
        return -1;
    }
    char text[64];
    SQLLEN indicator = 0;
    for (LONG passed = 0; Succeeded(SQLFetch(statement.Handle())); ++passed) {
        text[0] = '\0';
        if (!Succeeded(SQLGetData(statement.Handle(), 1, SQL_C_CHAR, text, sizeof text, &indicator)) ||
            indicator == SQL_NULL_DATA)
            text[0] = '\0';
        // As the record's ID is read from its text.
        if (stop(std::atoi(text)))
            return passed;
    }
    return -1;
}
