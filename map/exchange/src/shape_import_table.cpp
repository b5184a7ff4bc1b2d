/*
 * Maps the fields of an open dBASE table onto the table an import creates, and turns its records
 * into value texts for that table. The constructor fixes two parallel lists, names and columns,
 * which the other methods read, so a column has the same position in the created table and in a
 * row of values. The key column leads, then the previous-part column unless the file brings its
 * own, then the file's fields. The handle is read again for each record, so it must stay open
 * while values are asked for.
 */
#include "map/exchange/shape_import_table.h"

#include <strings.h>

#include "map/database/map_field_names.h"
#include "map/database/vl_database.h"
#include "map/database/vl_table.h"
#include "map/exchange/import_field_name.h"

namespace {

constexpr const char* kKeyField = "GG_ID";
constexpr const char* kPreviousPart = "PREV_PART";
constexpr int kSqlChar = 1, kSqlInteger = 4, kSqlDouble = 8;

bool SameName(const std::string& a, const std::string& b) {
    return strcasecmp(a.c_str(), b.c_str()) == 0;
}

// Text up to its first byte outside 32-127: the project keeps plain text.
std::string PlainText(const char* text) {
    std::string plain;
    for (const char* c = text; *c != '\0'; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        // The rest is dropped, not just the byte: "Main St", a tab and "North" give "Main St".
        if (byte < 32 || byte > 127)
            break;
        plain += *c;
    }
    return plain;
}

}  // namespace

ShapeImportTable::ShapeImportTable(DBFHandle dbf) : m_dbf(dbf) {
    std::vector<std::string> fields;
    std::vector<Column> columns;
    const int count = DBFGetFieldCount(dbf);
    for (int field = 0; field < count; ++field) {
        char name[XBASE_FLDNAME_LEN_READ + 1] = {};
        int width = 0, decimals = 0;
        const DBFFieldType kind = DBFGetFieldInfo(dbf, field, name, &width, &decimals);
        // An empty name ends the list, so fields behind it are left out too.
        if (name[0] == '\0')
            break;
        fields.push_back(mapImportFieldName(name));
        const int type = kind == FTInteger ? kSqlInteger : kind == FTDouble ? kSqlDouble : kSqlChar;
        // The file's field number is kept because the columns added in front shift the position.
        columns.push_back({type, type == kSqlChar ? width : type == kSqlInteger ? 4 : 8, field, kind});
        m_ownPreviousPart = m_ownPreviousPart || SameName(fields.back(), kPreviousPart);
    }
    m_names.push_back(kKeyField);
    // Field -1 marks a column the file does not hold; Values fills it itself and must not pass it
    // to Value.
    m_columns.push_back({kSqlInteger, 4, -1, FTInteger});
    if (!m_ownPreviousPart) {
        m_names.push_back(kPreviousPart);
        m_columns.push_back({kSqlInteger, 4, -1, FTInteger});
    }
    for (std::size_t i = 0; i < fields.size(); ++i) {
        m_names.push_back(mapImportFreeName(fields[i], m_names));
        m_columns.push_back(columns[i]);
    }
}

CVLTable* ShapeImportTable::Description() const {
    auto* table = new CVLTable;
    for (std::size_t i = 0; i < m_names.size(); ++i)
        table->AddField(m_names[i], m_columns[i].type, m_columns[i].size);
    return table;
}

void ShapeImportTable::CreateIndexes(CVLDatabase& database, const std::string& table) const {
    // Named after the table: an index name is one of the whole database's.
    const std::string quoted = mapQuotedName(table);
    database.ExecSQL(
        ("CREATE INDEX " + mapQuotedName(table + "_GGID_IDX") + " ON " + quoted + " (" + kKeyField + ")").c_str());
    if (!m_ownPreviousPart)
        database.ExecSQL(
            ("CREATE INDEX " + mapQuotedName(table + "_PPART_IDX") + " ON " + quoted + " (" + kPreviousPart + ")")
                .c_str());
}

void ShapeImportTable::Values(int record, int id, int previousPart, std::vector<std::string>& values) const {
    values.resize(m_columns.size());
    values[0] = std::to_string(id);
    // The file's columns start at 2, or at 1 when the file has its own PREV_PART.
    std::size_t first = 1;
    if (!m_ownPreviousPart)
        values[first++] = std::to_string(previousPart);
    // A shape without a record still gets its ids; its other columns are empty texts, unlike a
    // null number, which becomes 0.
    const bool none = record < 0 || record >= DBFGetRecordCount(m_dbf);
    for (std::size_t i = first; i < m_columns.size(); ++i)
        values[i] = none ? std::string() : Value(record, m_columns[i]);
}

std::string ShapeImportTable::Value(int record, const Column& column) const {
    if (DBFIsAttributeNULL(m_dbf, record, column.field)) {
        if (column.kind == FTInteger)
            return "0";
        if (column.kind == FTDouble)
            return "0.0";
        return {};
    }
    const char* text = DBFReadStringAttribute(m_dbf, record, column.field);
    return text != nullptr ? PlainText(text) : std::string();
}
