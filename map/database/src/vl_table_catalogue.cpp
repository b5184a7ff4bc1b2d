// What the catalogue says of a table: its columns and its indexes.

#include <algorithm>
#include <iterator>
#include <string>

#include "map/database/catalogue_pattern.h"
#include "map/database/map_messages.h"
#include "map/database/odbc_statement.h"
#include "map/database/vl_database.h"
#include "map/database/vl_field.h"
#include "map/database/vl_field_binding.h"
#include "map/database/vl_field_type.h"
#include "map/database/vl_table.h"
#include "map_text.h"
#include "vl_table_messages.h"

namespace {

constexpr int kLongTextSize = 1024;
// A text column is buffered up to this many bytes whatever length the
// catalogue claims, so that a damaged or foreign declaration cannot size a
// buffer of gigabytes.
constexpr int kLargestTextSize = 65536;

// A catalogue column bound for a scan, with the step a failure to bind it
// is reported as.
struct CatalogueColumn {
    SQLUSMALLINT column;
    SQLSMALLINT cType;
    void* value;
    SQLLEN bytes;
    int step;
};

// The step of the first column that cannot be bound, 0 when all are.
template <std::size_t N>
int BindCatalogueColumns(SQLHSTMT statement, const CatalogueColumn (&columns)[N], SQLLEN* indicators) {
    for (std::size_t i = 0; i < N; ++i) {
        if (!Succeeded(SQLBindCol(statement, columns[i].column, columns[i].cType, columns[i].value,
                                  columns[i].bytes, &indicators[i]))) {
            return columns[i].step;
        }
    }
    return 0;
}

int BufferedSize(int type, SQLINTEGER length, SQLINTEGER precision) {
    if (type == SQL_LONGVARCHAR) {
        return kLongTextSize;
    }
    const FieldBinding binding = BindingOf(type);
    if (binding.bytes > 0) {
        return binding.bytes;
    }
    // A decimal held as text takes a sign and a point besides its digits;
    // the SQLite driver reports a DECIMAL(p,s)'s p as the length (and s as
    // the precision), which would cut a value of every digit. (CURRENCY, a
    // word the driver does not know, comes as text of 255.)
    if (type == SQL_DECIMAL) {
        length = std::min<SQLINTEGER>(std::max(length, precision), kLargestTextSize) + 2;
    }
    return std::clamp<SQLINTEGER>(length, 0, kLargestTextSize);
}

// The next catalogue row into the bound values; false at the end or on a
// fetch error, which is shown.
bool NextCatalogueRow(SQLHSTMT statement) {
    const SQLRETURN fetched = SQLFetch(statement);
    if (fetched == SQL_ERROR) {
        mapError("Error while filling the field.");
    }
    return Succeeded(fetched);
}

void ReportScanFailure(const char* operation, int step, const std::string& table) {
    const std::string text =
        "Error " + std::to_string(step) + " in CVLTable::" + operation + "() with table " + table;
    mapError(text.c_str());
}

}  // namespace

void CVLTable::FindFields() {
    if (m_database == nullptr) {
        return;
    }
    m_fieldNames.clear();
    m_fields->Destroy();

    TableStatement statement(m_database->Connection());
    char columnName[501] = {};
    char typeName[501] = {};
    SQLSMALLINT dataType = 0;
    SQLINTEGER precision = 0;
    SQLINTEGER length = 0;
    SQLSMALLINT scale = 0;
    const CatalogueColumn columns[] = {
        {4, SQL_C_CHAR, columnName, sizeof columnName, 2},
        {5, SQL_C_SHORT, &dataType, 0, 3},
        {7, SQL_C_LONG, &precision, 0, 4},
        {8, SQL_C_LONG, &length, 0, 5},
        {9, SQL_C_SHORT, &scale, 0, 6},
        {6, SQL_C_CHAR, typeName, sizeof typeName, 7},
    };
    SQLLEN indicators[std::size(columns)] = {};
    // The catalogue reads the name as a search pattern, in which a "_"
    // would match other tables' names too.
    const std::string pattern = mapCataloguePattern(m_database->Connection(), m_name);
    int step = 1;
    if (statement.IsAllocated() &&
        Succeeded(SQLColumns(statement.Handle(), nullptr, 0, nullptr, 0,
                             reinterpret_cast<SQLCHAR*>(const_cast<char*>(pattern.c_str())), SQL_NTS, nullptr,
                             0))) {
        step = BindCatalogueColumns(statement.Handle(), columns, indicators);
    }
    if (step != 0) {
        ReportScanFailure("FindFields", step, m_name);
        m_fieldCount = 0;
        return;
    }
    // A NULL leaves a bound value as it was: each row starts from zero.
    for (precision = length = scale = 0; NextCatalogueRow(statement.Handle());
         precision = length = scale = 0) {
        auto* field = new CVLField;
        field->m_name = columnName;
        if (m_ReservedFieldNames.find(mapUpperText(field->m_name)) != std::string::npos) {
            field->m_name = "`" + field->m_name + "`";
        }
        field->m_type = mapTypeCodeFromDeclared(typeName, dataType);
        field->m_size = BufferedSize(field->m_type, length, precision);
        field->m_precision = precision;
        field->m_scale = scale;
        field->MakeBuffer();
        m_fields->Add(field);
        m_fieldNames.push_back(field->m_name);
    }
    m_fieldCount = static_cast<int>(m_fieldNames.size());
}

void CVLTable::FindIndexes() {
    m_indexNames.clear();
    if (m_database == nullptr || m_type != "TABLE") {
        return;
    }
    TableStatement statement(m_database->Connection());
    char indexName[501] = {};
    char columnName[501] = {};
    SQLSMALLINT indexType = 0;
    const CatalogueColumn columns[] = {
        {6, SQL_C_CHAR, indexName, sizeof indexName, 2},
        {7, SQL_C_SHORT, &indexType, 0, 3},
        {9, SQL_C_CHAR, columnName, sizeof columnName, 4},
    };
    SQLLEN indicators[std::size(columns)] = {};
    int step = 1;
    if (statement.IsAllocated() &&
        Succeeded(SQLStatistics(statement.Handle(), nullptr, 0, nullptr, 0,
                                reinterpret_cast<SQLCHAR*>(const_cast<char*>(m_name.c_str())), SQL_NTS,
                                SQL_INDEX_ALL, SQL_QUICK))) {
        step = BindCatalogueColumns(statement.Handle(), columns, indicators);
    }
    if (step != 0) {
        if (statement.IsAllocated()) {
            TableStatementError(m_database, statement.Handle());
        }
        ReportScanFailure("FindIndexes", step, m_name);
        return;
    }
    while (NextCatalogueRow(statement.Handle())) {
        if (indexType != SQL_TABLE_STAT) {
            m_indexNames.emplace_back(indexName);
        }
    }
}
