/*
 * Pairs an ODBC SQL type code with the C type and byte count used to bind it, so that sizing a
 * buffer and binding it rest on one table.
 */
#include "map/database/vl_field_binding.h"

#include "platform/odbc/odbc_api.h"

static_assert(sizeof(SQL_TIMESTAMP_STRUCT) == 16 && sizeof(SQL_DATE_STRUCT) == 6 &&
              sizeof(SQL_TIME_STRUCT) == 6);

// A byte count of 0 marks text, whose length the caller takes from the field itself. SQL_NUMERIC
// and SQL_DECIMAL end there too, so their digits arrive as characters.
FieldBinding BindingOf(int sqlType) {
    switch (sqlType) {
        case SQL_INTEGER:
            return {SQL_C_LONG, 4};
        case SQL_BIGINT:
            return {SQL_C_SBIGINT, 8};
        case SQL_SMALLINT:
            return {SQL_C_SHORT, 2};
        case SQL_FLOAT:
        case SQL_DOUBLE:
            return {SQL_C_DOUBLE, 8};
        case SQL_REAL:
            return {SQL_C_FLOAT, 4};
        case SQL_DATE:
            return {SQL_C_DATE, sizeof(SQL_DATE_STRUCT)};
        case SQL_TIME:
            return {SQL_C_TIME, sizeof(SQL_TIME_STRUCT)};
        case SQL_TIMESTAMP:
            return {SQL_C_TIMESTAMP, sizeof(SQL_TIMESTAMP_STRUCT)};
        case SQL_BIT:
            return {SQL_C_BIT, 1};
        case SQL_TINYINT:
            return {SQL_C_TINYINT, 1};
        default:
            return {SQL_C_CHAR, 0};
    }
}
