#include "dbase_attribute_table.h"

#include <strings.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "map/database/vl_database.h"
#include "map/database/vl_field.h"
#include "map/database/vl_table.h"
#include "platform/odbc/odbc_api.h"

namespace {

constexpr const char* kKeyField = "GG_ID";

// Text placement of the older version, which the themes place themselves.
bool IsTextPlacement(const char* name) {
    return strcasecmp(name, "TX_WIDTH") == 0 || strcasecmp(name, "TX_XOFF") == 0 ||
           strcasecmp(name, "TX_YOFF") == 0;
}

struct tColumnType {
    int type;
    int size;
};

// The project's column for a dBase field. A date is made SQL_DATE and a
// logical one character of text (its letter): the database makes neither
// SQL_TYPE_DATE nor SQL_BIT but as one character of text, after a message,
// which would cut a date to its first digit.
tColumnType ColumnOf(FIELD4St* field) {
    switch (f4type(field)) {
        case 'C':
            return {SQL_CHAR, static_cast<int>(f4len(field)) + 1};
        case 'D':
            return {SQL_DATE, 11};
        case 'L':
            return {SQL_CHAR, 1};
        case 'M':
            return {SQL_LONGVARCHAR, 65535};
        case 'N':
            return f4decimals(field) > 0 ? tColumnType{SQL_DOUBLE, 8} : tColumnType{SQL_INTEGER, 4};
        default:
            return {SQL_LONGVARCHAR, 0};
    }
}

// A dBase date (text of eight digits, year, month, day) into a date or
// timestamp column, which the project binds as the ODBC structure.
bool PutDate(CVLField& column, const std::string& text) {
    int year = 0, month = 0, day = 0;
    if (std::sscanf(text.c_str(), "%4d%2d%2d", &year, &month, &day) != 3)
        year = month = day = 0;
    if (column.m_type == SQL_DATE || column.m_type == SQL_TYPE_DATE) {
        const SQL_DATE_STRUCT date{static_cast<SQLSMALLINT>(year), static_cast<SQLUSMALLINT>(month),
                                   static_cast<SQLUSMALLINT>(day)};
        std::memcpy(column.m_buffer.get(), &date, std::min(sizeof date, column.BufferBytes()));
        return true;
    }
    if (column.m_type == SQL_TIMESTAMP || column.m_type == SQL_TYPE_TIMESTAMP) {
        SQL_TIMESTAMP_STRUCT stamp{};
        stamp.year = static_cast<SQLSMALLINT>(year);
        stamp.month = static_cast<SQLUSMALLINT>(month);
        stamp.day = static_cast<SQLUSMALLINT>(day);
        std::memcpy(column.m_buffer.get(), &stamp, std::min(sizeof stamp, column.BufferBytes()));
        return true;
    }
    return false;
}

}  // namespace

DBaseAttributeTable::DBaseAttributeTable(const DBaseMapTable& source, DBaseImportType type)
    : m_source(source) {
    const bool geometryRun = type == DBaseImportType::Boundary || type == DBaseImportType::Object ||
                             type == DBaseImportType::Point;
    for (int j = 1; j <= source.FieldCount(); ++j) {
        if (j == source.m_coords || j == source.m_coordKey || IsTextPlacement(f4name(source.Field(j))))
            continue;
        if ((geometryRun && source.m_geometry.Holds(j)) ||
            (type == DBaseImportType::SegmentID && source.m_segments.Holds(j)))
            continue;
        m_copied.push_back(j);
    }
}

DBaseAttributeTable::~DBaseAttributeTable() {
    EndWriting();
}

CVLTable* DBaseAttributeTable::Describe() const {
    auto* table = new CVLTable;
    table->AddField(kKeyField, SQL_INTEGER, 4);
    for (int j : m_copied) {
        FIELD4St* field = m_source.Field(j);
        const tColumnType column = ColumnOf(field);
        table->AddField(f4name(field), column.type, column.size);
    }
    return table;
}

bool DBaseAttributeTable::StartWriting(CVLDatabase& database, const std::string& name) {
    if (database.GetTableByName(name.c_str(), &m_table) < 0)
        return false;
    m_cursor = m_table->InitWriteRow();
    m_longTexts.resize(m_copied.size());
    return m_cursor != nullptr;
}

void DBaseAttributeTable::WriteRow(int id) {
    m_table->ClearFieldBuffers();
    UI_ELEMENT* element = m_table->m_fields->First();
    static_cast<CVLField*>(element)->SetNumber(id);
    element = element->Next();
    for (std::size_t i = 0; i < m_copied.size() && element != nullptr; ++i, element = element->Next())
        PutValue(*static_cast<CVLField*>(element), m_copied[i], m_longTexts[i]);
    m_table->WriteRow(m_cursor);
}

// By the column's type as the project made it.
void DBaseAttributeTable::PutValue(CVLField& column, int position, std::string& longText) const {
    FIELD4St* field = m_source.Field(position);
    switch (column.m_type) {
        case SQL_INTEGER:
        case SQL_SMALLINT:
            column.SetNumber(f4int(field));
            return;
        case SQL_FLOAT:
        case SQL_DOUBLE:
        case SQL_REAL:
            column.SetNumber(f4double(field));
            return;
        case SQL_LONGVARCHAR:
            longText = f4type(field) == 'M' ? std::string(f4memoStr(field)) : m_source.Text(position);
            column.m_longText = longText.c_str();
            return;
        default:
            if (f4type(field) != 'D' || !PutDate(column, m_source.Text(position)))
                column.SetText(m_source.Text(position));
    }
}

void DBaseAttributeTable::EndWriting() {
    if (m_cursor == nullptr)
        return;
    m_table->CloseWriteRow(m_cursor);
    m_cursor = nullptr;
    // The table outlives the texts its columns pointed into.
    for (UI_ELEMENT* e = m_table->m_fields->First(); e != nullptr; e = e->Next())
        static_cast<CVLField*>(e)->m_longText = nullptr;
}
