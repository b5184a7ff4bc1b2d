#include "map/records/report_columns.h"

#include <algorithm>

#include "map/database/recordset_columns.h"
#include "map/database/vl_field_type.h"
#include "platform/odbc/db_exception.h"

std::vector<ReportColumn> mapReportColumns(CDatabase& database, const std::string& table) {
    std::vector<ReportColumn> columns;
    CColumns catalogue(&database);
    catalogue.m_strTableNameParam = table;
    try {
        if (catalogue.Open(CRecordset::forwardOnly, std::string(), CRecordset::readOnly) == 0)
            return columns;
        for (; !catalogue.IsEOF(); catalogue.MoveNext())
            // The SQLite driver reports LONG and DECIMAL as text: the declared
            // word decides. It gives a size as the precision, as the length,
            // or (a DECIMAL's) its digits as the length and its scale as the
            // precision: the larger holds every character.
            columns.push_back({mapTypeCodeFromDeclared(catalogue.m_strTypeName, catalogue.m_nDataType),
                               std::max<long>(catalogue.m_lPrecision, catalogue.m_lLength)});
        catalogue.Close();
    } catch (const CDBException& refused) {
        refused.ReportError();
        columns.clear();
    }
    return columns;
}

int mapListingWidth(const ReportColumn& column) {
    switch (column.type) {
        case SQL_NUMERIC:
        case SQL_DECIMAL:
            return static_cast<int>(column.size) + 2;  // sign and decimal point
        case SQL_INTEGER:
            return 11;
        case SQL_SMALLINT:
            return 6;
        case SQL_FLOAT:
        case SQL_DOUBLE:
            return 24;
        case SQL_REAL:
            return 14;
        case SQL_BIT:
            return 1;
        case SQL_TINYINT:
            return 4;
        case SQL_BIGINT:
            return 20;
        // The ODBC 2 codes, which the SQLite driver reports, mean the same.
        case SQL_TYPE_DATE:
        case SQL_DATE:
            return 10;
        case SQL_TYPE_TIME:
        case SQL_TIME:
            return 8;
        case SQL_TYPE_TIMESTAMP:
        case SQL_TIMESTAMP:
            return 19;
        case SQL_GUID:
            return 36;
        default:
            return column.size > 0 ? static_cast<int>(column.size) : 0;
    }
}

bool mapListingRightAligned(int type) {
    return mapSummarisedType(type) || type == SQL_BIT;
}

bool mapSummarisedType(int type) {
    switch (type) {
        case SQL_TINYINT:
        case SQL_BIGINT:
        case SQL_NUMERIC:
        case SQL_DECIMAL:
        case SQL_INTEGER:
        case SQL_SMALLINT:
        case SQL_FLOAT:
        case SQL_REAL:
        case SQL_DOUBLE:
            return true;
        default:
            return false;
    }
}
