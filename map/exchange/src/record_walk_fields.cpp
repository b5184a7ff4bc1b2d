/*
 * Describes an attribute recordset's columns as DBF and MapInfo fields. The type declared in the
 * project's table wins over the one the driver reports; from it and the column's size the value
 * kind, both file types, widths and decimals are chosen.
 */
#include "map/exchange/record_walk_fields.h"

#include <shapefil.h>

#include "map/database/vl_database.h"
#include "map/database/vl_field.h"
#include "map/database/vl_table.h"
#include "platform/mitab/mitab.h"
#include "platform/odbc/recordset.h"

MapExportField mapExportField(int sqlType, int precision, int scale, int decimals) {
    MapExportField field;
    switch (sqlType) {
    case SQL_NUMERIC:
    case SQL_DECIMAL:
    case SQL_FLOAT:
    case SQL_REAL:
    case SQL_DOUBLE:
        field.value = MapExportField::Value::Decimal;
        field.dbfType = FTDouble;
        // One place more than the digits, for the decimal point: precision 10 with scale 2 gives
        // 11, enough for 12345678.90.
        field.dbfWidth = field.mapInfoWidth = precision + 1;
        // Without a scale the caller's decimals apply, but to the DBF field only.
        field.dbfDecimals = scale != 0 ? scale : decimals;
        // A MapInfo decimal keeps only its decimals: one of none would hold
        // 1234.5678 as 1235, so a column without a scale goes as a float.
        field.mapInfoType = sqlType == SQL_FLOAT || scale == 0 ? TABFT_Float : TABFT_Decimal;
        field.mapInfoDecimals = scale;
        break;
    case SQL_INTEGER:
    case SQL_SMALLINT:
        field.value = MapExportField::Value::Whole;
        field.dbfType = FTInteger;
        field.dbfWidth = field.mapInfoWidth = precision;
        field.mapInfoType = sqlType == SQL_INTEGER ? TABFT_Integer : TABFT_SmallInt;
        break;
    // Every other type goes out as text as wide as the column.
    default:
        field.dbfType = FTString;
        field.dbfWidth = field.mapInfoWidth = precision;
        field.mapInfoType = TABFT_Char;
        break;
    }
    return field;
}

namespace {

// The column size ODBC gives a type of fixed size; 0 for the others.
int FixedDigits(int sqlType) {
    switch (sqlType) {
    case SQL_INTEGER:
        return 10;
    case SQL_SMALLINT:
        return 5;
    case SQL_REAL:
        return 7;
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return 15;
    default:
        return 0;
    }
}

}  // namespace

std::vector<MapExportField> mapExportFields(const CRecordset& records, CVLDatabase& database,
                                            const std::string& tableName, int decimals) {
    CVLTable* table = nullptr;
    database.GetTableByName(tableName.c_str(), &table);
    // No first field means the table's fields are not loaded yet.
    if (table != nullptr && table->GetField(0) == nullptr)
        table->FindFields();
    std::vector<MapExportField> fields;
    // Column 0 is left out: it is the key MapRecordWalk reads.
    for (short column = 1; column < records.GetODBCFieldCount(); ++column) {
        CODBCFieldInfo info;
        records.GetODBCFieldInfo(column, info);
        // Matched by position, so the declared fields must stand in the recordset's column order.
        const CVLField* declared = table != nullptr ? table->GetField(column) : nullptr;
        const int type = declared != nullptr ? declared->m_type : info.m_nSQLType;
        const int fixed = FixedDigits(type);
        // A fixed-size type ignores the driver's size and scale: SQL_DOUBLE passes 15 and 0,
        // giving width 16 and the caller's decimals. NUMERIC(8,2) keeps its own, giving width 9
        // and 2 decimals.
        MapExportField field = mapExportField(type, fixed != 0 ? fixed : static_cast<int>(info.m_nPrecision),
                                              fixed != 0 ? 0 : info.m_nScale, decimals);
        field.column = column;
        field.name = info.m_strName;
        fields.push_back(std::move(field));
    }
    return fields;
}
