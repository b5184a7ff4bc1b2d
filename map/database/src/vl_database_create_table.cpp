// Tables made from their descriptions: the caller's, the two standard
// tables of every project and a theme's coordinate table.

#include <span>
#include <string>

#include "core/ui_list.h"
#include "map/database/map_field_names.h"
#include "map/database/map_messages.h"
#include "map/database/odbc_statement.h"
#include "map/database/vl_database.h"
#include "map/database/vl_field.h"
#include "map/database/vl_field_type.h"
#include "map/database/vl_table.h"
#include "platform/odbc/odbc_database.h"

namespace {

struct Column {
    const char* name;
    int type;
    int size;
};

constexpr Column kGGData[] = {
    {"Description", 1, 254}, {"DBVersion", 8, 0},     {"HCoord", 8, 0},        {"VCoord", 8, 0},
    {"Drawing", 1, 254},     {"Datum", 4, 0},         {"Projection", 4, 0},    {"SouthHemi", 4, 0},
    {"LO", 4, 0},            {"LatOrigin", 4, 0},     {"ScaleFactor", 8, 0},   {"FalseEasting", 8, 0},
    {"FalseNorthing", 8, 0}, {"MinLon", 8, 0},        {"MinLat", 8, 0},        {"MaxLon", 8, 0},
    {"MaxLat", 8, 0},
};

constexpr Column kThemes[] = {
    {"Name", 1, 254},          {"Type", 4, 0},         {"GeographicDataTable", 1, 254},
    {"AttributeDataTable", 1, 254}, {"TableOfRangeTables", 1, 254}, {"SQLTableIndex", 4, 0},
    {"AttribKeyName", 1, 32},  {"MinLon", 8, 0},       {"MinLat", 8, 0},
    {"MaxLon", 8, 0},          {"MaxLat", 8, 0},       {"NumAttribRows", 4, 0},
    {"NumCoordRows", 4, 0},
};

// ID, the object; SEQUENCE, the vertex within it (0 the reference point);
// the two masks, the grid cells of the object's extents.
constexpr Column kCoordinates[] = {
    {"ID", 4, 0}, {"SEQUENCE", 4, 0}, {"LONGITUDE", 8, 0}, {"LATITUDE", 8, 0}, {"STARTMASK", 5, 0}, {"ENDMASK", 5, 0},
};

const char* TypeWord(const UI_LIST& types, int code) {
    for (UI_ELEMENT* e = types.First(); e != nullptr; e = e->Next()) {
        const auto* type = static_cast<const CVLFieldType*>(e);
        if (type->m_sqlType == code)
            return type->m_typeWord;
    }
    return "CHAR";
}

// An unknown type code is reported and made CHAR in the description too.
std::string ColumnDefinition(const UI_LIST& types, CVLField& field, const std::string& primaryKey) {
    if (field.m_type > 12 || field.m_type < -1) {
        mapError(("Unknown field type: (" + std::to_string(field.m_type) + ").\nSetting to CHAR (1).").c_str());
        field.m_type = 1;
    }
    std::string name = field.m_name;
    mapCheckFieldName(name);
    std::string column = name + " " + TypeWord(types, field.m_type);
    if (field.m_type == 1 || field.m_type == 12)
        column += "(" + std::to_string(field.m_size) + ")";
    if (!primaryKey.empty() && field.m_name == primaryKey)  // no key named: none, not a column named ""
        column += " CONSTRAINT Prim_Key PRIMARY KEY";
    return column;
}

// The caller's description is deleted when the table cannot be made.
int CreateFromColumns(CVLDatabase& database, const char* name, std::span<const Column> columns) {
    auto* table = new CVLTable;
    table->m_name = name != nullptr ? name : "";
    for (const Column& column : columns)
        table->AddField(column.name, column.type, column.size);
    if (!SQL_SUCCEEDED(database.CreateTable(table))) {
        delete table;
        return 0;
    }
    return 1;
}

}  // namespace

std::int16_t CVLDatabase::CreateTable(CVLTable* table) {
    table->m_fieldCount = table->m_fields->Count();
    table->SetDB(this);
    std::string sql = "CREATE TABLE " + mapBackQuotedName(table->m_name) + " (";
    for (UI_ELEMENT* e = table->m_fields->First(); e != nullptr; e = e->Next()) {
        sql += ColumnDefinition(*m_TypeList, *static_cast<CVLField*>(e), table->m_primaryKey);
        sql += ", ";
    }
    if (sql.ends_with(", "))
        sql.resize(sql.size() - 2);
    sql += ")";
    const TableStatement statement(*m_database);
    if (!statement.IsAllocated())
        return SQL_ERROR;
    const SQLRETURN rc = ExecDirect(statement.Handle(), sql);
    if (!SQL_SUCCEEDED(rc)) {
        DispErr(statement.Handle());
        return rc;
    }
    table->m_type = "TABLE";
    m_TableList->Add(table);
    m_TableNames.push_back(table->m_name);
    m_nTables = m_TableList->Count();
    // The fields as the driver reports them replace the caller's.
    try {
        table->FindFields();
    } catch (const CDBException& e) {
        e.ReportError();
    }
    return rc;
}

int CVLDatabase::CreateNewCoordTable(const char* name) {
    return CreateFromColumns(*this, name, kCoordinates);
}

int CVLDatabase::CreateStandardGGDataTable() {
    return CreateFromColumns(*this, "GGData", kGGData);
}

int CVLDatabase::CreateStandardThemesTable() {
    return CreateFromColumns(*this, "Themes", kThemes);
}

// Access kept no constraint between a theme's two tables either.
int CVLDatabase::AddAttribCoordConstraints(const char* /*theme*/, const char* /*attributeTable*/,
                                           const char* /*coordTable*/) {
    return 0;
}
