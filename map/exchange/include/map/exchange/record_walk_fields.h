#pragma once
// The attribute columns a file writer exports (every column but the key in
// column 0), each typed for a DBF table and for a MapInfo table from its
// ODBC SQL type, precision and scale. The type is the one the project's
// column type word stands for (as the table's catalogue gives it): the
// SQLite driver reports LONG and SHORT columns as 255 characters of text.
// A type of fixed size has the digits ODBC gives it (10 for an integer, 15
// for a double), whatever the driver says; the others keep the record
// set's precision and scale.

#include <string>
#include <vector>

class CRecordset;
class CVLDatabase;

struct MapExportField {
    // How a value's text is written: as it stands, as a floating-point
    // number or as a whole number.
    enum class Value { Text, Decimal, Whole };

    int column = 0;  // in the record set
    std::string name;
    Value value = Value::Text;
    int dbfType = 0;  // shapelib's DBFFieldType
    int dbfWidth = 0, dbfDecimals = 0;
    int mapInfoType = 0;  // TABFT_*
    int mapInfoWidth = 0, mapInfoDecimals = 0;
};

// The field of a column of that SQL type; decimals: those a decimal DBF
// field takes when the column has no scale.
MapExportField mapExportField(int sqlType, int precision, int scale, int decimals);
// Columns 1 on of the open record set over the project's table, in order.
std::vector<MapExportField> mapExportFields(const CRecordset& records, CVLDatabase& database,
                                            const std::string& table, int decimals);
