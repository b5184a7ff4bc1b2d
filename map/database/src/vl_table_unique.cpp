// The distinct values of a field, asked of the table directly: a view of a
// fixed name in the shared database would collide between users, and no row
// passes "<> NULL" under SQL's null rules.

#include <cfloat>
#include <string>

#include "map/database/map_field_names.h"
#include "map/database/map_messages.h"
#include "map/database/map_numbers.h"
#include "map/database/odbc_statement.h"
#include "map/database/vl_database.h"
#include "map/database/vl_field.h"
#include "map/database/vl_table.h"

namespace {

// The longest text kept of one distinct value; the array that receives it has one more byte for
// the terminating zero.
constexpr SQLLEN kUniqueTextLength = 254;

// Case counts here, unlike in GetFieldByName, so the name must be spelt as the field stores it,
// including the backquotes FindFields puts around a reserved word.
CVLField* FieldOfExactName(UI_LIST& fields, const char* name) {
    for (UI_ELEMENT* element = fields.First(); element != nullptr; element = element->Next()) {
        auto* field = static_cast<CVLField*>(element);
        if (field->m_name == name) {
            return field;
        }
    }
    return nullptr;
}

// One query yields all three figures, but the smallest and largest are bound only for a numeric
// column, as they are fetched into doubles. The field is written only after a successful fetch.
bool CountDistinct(CVLDatabase& database, const std::string& column, const std::string& table, bool numeric,
                   CVLField& field) {
    TableStatement statement(database.Connection());
    double minimum = 0;
    double maximum = 0;
    SQLUINTEGER count = 0;
    SQLLEN indicators[3] = {};
    const std::string sql = "SELECT (min(" + column + ")) AS Expr1,(max(" + column +
                            ")) AS Expr2,(count(DISTINCT " + column + ")) AS Expr3 FROM " + table;
    if (!statement.IsAllocated() || !Succeeded(ExecDirect(statement.Handle(), sql)) ||
        !Succeeded(SQLBindCol(statement.Handle(), 3, SQL_C_ULONG, &count, 0, &indicators[2]))) {
        return false;
    }
    if (numeric &&
        (!Succeeded(SQLBindCol(statement.Handle(), 1, SQL_C_DOUBLE, &minimum, 0, &indicators[0])) ||
         !Succeeded(SQLBindCol(statement.Handle(), 2, SQL_C_DOUBLE, &maximum, 0, &indicators[1])))) {
        return false;
    }
    if (!Succeeded(SQLFetch(statement.Handle()))) {
        return false;
    }
    // A column of NULLs only has no smallest or largest value.
    if (numeric && indicators[0] != SQL_NULL_DATA) {
        field.m_minimum = minimum;
        field.m_maximum = maximum;
    }
    // count(DISTINCT) passes over NULLs, as ListDistinct does, so the count fits the list: 3, 3,
    // NULL, 7 gives a minimum of 3, a maximum of 7 and a count of 2.
    field.m_uniqueCount = static_cast<int>(count);
    return true;
}

// For a numeric column both lists grow together, so entry i of each is the same value as text and
// as number. Without an ORDER BY, the order is the database's own.
bool ListDistinct(CVLDatabase& database, const std::string& column, const std::string& table, bool numeric,
                  CVLField& field) {
    TableStatement statement(database.Connection());
    double number = 0;
    char text[kUniqueTextLength + 1] = {};
    SQLLEN indicator = 0;
    const std::string sql =
        "SELECT DISTINCT " + column + " FROM " + table + " WHERE " + column + " IS NOT NULL";
    if (!statement.IsAllocated() || !Succeeded(ExecDirect(statement.Handle(), sql))) {
        return false;
    }
    const bool bound =
        numeric ? Succeeded(SQLBindCol(statement.Handle(), 1, SQL_C_DOUBLE, &number, 0, &indicator))
                : Succeeded(SQLBindCol(statement.Handle(), 1, SQL_C_CHAR, text, sizeof text, &indicator));
    if (!bound) {
        return false;
    }
    SQLRETURN fetched;
    while (Succeeded(fetched = SQLFetch(statement.Handle()))) {
        std::string value;
        if (numeric) {
            mapFormatNumber(value, number);
            field.m_uniqueNumbers.push_back(number);
        } else {
            value = text;
            // Strips blank padding. For a text of blanks only, the search gives npos, and npos + 1
            // wraps to 0, which erases everything.
            value.erase(value.find_last_not_of(' ') + 1);
        }
        field.m_uniqueValues.push_back(std::move(value));
    }
    // The loop also ends on a fetch error; only SQL_NO_DATA means that the list is complete.
    return fetched == SQL_NO_DATA;
}

}  // namespace

// With maxValues at 100, a field of 40 distinct values gets its count and its list; one of 250
// gets the count 250 and empty lists. After a failure the count is -1 and the lists are empty.
void CVLTable::FindUniqueFieldStuff(const char* name, int maxValues) {
    CVLField* field = FieldOfExactName(*m_fields, name);
    if (field == nullptr || m_database == nullptr) {
        return;
    }
    field->m_uniqueCount = 0;
    field->m_uniqueValues.clear();
    field->m_uniqueNumbers.clear();
    // A minimum above the maximum means that no range was found, as for a text field or a column
    // of NULLs only.
    field->m_minimum = DBL_MAX;
    field->m_maximum = -DBL_MAX;
    // The check is given a copy, so the field keeps the name by which it is looked up.
    std::string column = field->m_name;
    mapCheckFieldName(column);
    const std::string table = mapQuotedName(m_name);
    const bool numeric = IsFieldNumeric(name) != 0;

    bool found = CountDistinct(*m_database, column, table, numeric, *field);
    if (found && field->m_uniqueCount <= maxValues) {
        found = ListDistinct(*m_database, column, table, numeric, *field);
    }
    if (!found) {
        field->m_uniqueCount = -1;
        field->m_uniqueValues.clear();
        field->m_uniqueNumbers.clear();
        mapError("Error in finding the unique field values!");
    }
}

// A count of 0, from an empty table or from NULLs only, is still valid, and so is a count too
// large to be listed.
int CVLTable::UniqueDataIsOK(const char* name) {
    CVLField* field = nullptr;
    GetFieldByName(name, &field);
    return field != nullptr && field->m_uniqueCount >= 0 ? 1 : 0;
}

// Only the count is marked; the lists stay until FindUniqueFieldStuff runs again.
void CVLTable::SetUniqueDataNOT_OK(const char* name) {
    CVLField* field = nullptr;
    GetFieldByName(name, &field);
    if (field != nullptr) {
        field->m_uniqueCount = -1;
    }
}
