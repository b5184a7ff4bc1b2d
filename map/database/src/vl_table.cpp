/*
 * Keeps a table's name, type, statement and database pointer beside its own list of fields, and
 * answers lookups in that list. A field's position, counted from 0, is what the name lookups
 * return, and the reading code binds result columns in the same order. Copying a table duplicates
 * its fields but shares the database pointer. Name lookups ignore case and take the first match.
 */
#include "map/database/vl_table.h"

#include <strings.h>

#include <cstring>

#include "map/database/map_field_names.h"
#include "map/database/vl_field.h"

CVLTable::CVLTable() : m_fields(std::make_unique<UI_LIST>()) {}

CVLTable::~CVLTable() = default;

// Assignment works on an existing list, so an empty one is made first.
CVLTable::CVLTable(const CVLTable& other) : UI_ELEMENT(), m_fields(std::make_unique<UI_LIST>()) {
    *this = other;
}

CVLTable& CVLTable::operator=(const CVLTable& other) {
    // Without this test, a self-assignment would destroy the very fields it is about to copy.
    if (this == &other) {
        return *this;
    }
    m_name = other.m_name;
    m_type = other.m_type;
    m_primaryKey = other.m_primaryKey;
    m_statement = other.m_statement;
    m_fieldCount = other.m_fieldCount;
    m_database = other.m_database;
    m_fieldNames = other.m_fieldNames;
    m_indexNames = other.m_indexNames;
    m_fields->Destroy();
    for (UI_ELEMENT* element = other.m_fields->First(); element != nullptr; element = element->Next()) {
        m_fields->Add(new CVLField(*static_cast<CVLField*>(element)));
    }
    return *this;
}

void CVLTable::SetDB(CVLDatabase* database) {
    m_database = database;
}

void CVLTable::AddField(const std::string& name, int type, int size) {
    auto* field = new CVLField;
    field->m_name = name;
    field->m_type = type;
    field->m_size = size;
    m_fields->Add(field);
}

CVLField* CVLTable::GetField(int position) const {
    if (position < 0) {
        return nullptr;
    }
    return static_cast<CVLField*>(m_fields->Get(position));
}

int CVLTable::GetFieldByName(const char* name, CVLField** field) {
    int position = 0;
    for (UI_ELEMENT* element = m_fields->First(); element != nullptr; element = element->Next(), ++position) {
        auto* candidate = static_cast<CVLField*>(element);
        if (strcasecmp(candidate->m_name.c_str(), name) == 0) {
            *field = candidate;
            return position;
        }
    }
    *field = nullptr;
    return -1;
}

// The name as given is tried first, so a direct match wins over an earlier field that matches only
// in its display form. When both searches fail, *field is already null from GetFieldByName.
int CVLTable::GetFieldByShownName(const char* name, CVLField** field) {
    const int position = GetFieldByName(name, field);
    if (position >= 0) {
        return position;
    }
    const std::string shown = mapDisplayFieldName(name);
    int candidatePosition = 0;
    for (UI_ELEMENT* element = m_fields->First(); element != nullptr;
         element = element->Next(), ++candidatePosition) {
        auto* candidate = static_cast<CVLField*>(element);
        if (strcasecmp(mapDisplayFieldName(candidate->m_name).c_str(), shown.c_str()) == 0) {
            *field = candidate;
            return candidatePosition;
        }
    }
    return -1;
}

// The range runs from SQL_NUMERIC (2) to SQL_DOUBLE (8). SQL_BIGINT, SQL_TINYINT and SQL_BIT have
// negative codes and so count as not numeric, as does a null field.
static int IsNumericField(const CVLField* field) {
    return field != nullptr && field->m_type >= 2 && field->m_type <= 8 ? 1 : 0;
}

int CVLTable::IsFieldNumeric(const char* name) {
    CVLField* field = nullptr;
    GetFieldByName(name, &field);
    return IsNumericField(field);
}

int CVLTable::IsFieldNumeric(int position) {
    return IsNumericField(GetField(position));
}

void CVLTable::ClearFieldBuffers() {
    for (UI_ELEMENT* element = m_fields->First(); element != nullptr; element = element->Next()) {
        auto* field = static_cast<CVLField*>(element);
        if (field->m_buffer) {
            std::memset(field->m_buffer.get(), 0, field->BufferBytes());
        }
    }
}
