#include "text_field_width.h"

#include <algorithm>

namespace {

constexpr int kLargestWidth = 1024;
constexpr int kLongVarChar = -1;

// The width of a type whose values have a fixed longest text, 0 for a type
// whose width is its size.
int FixedWidth(int sqlType) {
    switch (sqlType) {
        case 4:
            return 11;  // INTEGER
        case 5:
            return 6;  // SMALLINT
        case 6:
        case 8:
            return 24;  // FLOAT, DOUBLE
        case 7:
            return 14;  // REAL
        case 9:
        case 91:
            return 10;  // date (ODBC 2 and 3 codes)
        case 10:
        case 92:
            return 8;  // time
        case 11:
        case 93:
            return 19;  // timestamp
        case -11:
            return 36;  // GUID
        case -7:
            return 1;  // BIT
        case -6:
            return 4;  // TINYINT
        case -5:
            return 20;  // BIGINT
        default:
            return 0;
    }
}

}  // namespace

int mapTextFieldWidth(int sqlType, long precision, long length) {
    int width = FixedWidth(sqlType);
    if (width == 0) {
        const bool decimal = sqlType == 2 || sqlType == 3;  // NUMERIC, DECIMAL
        // The SQLite driver reports a DECIMAL(p,s)'s p as the length and s
        // as the precision.
        long size = decimal ? std::max(precision, length) : precision;
        if (size <= 0) {
            size = sqlType != kLongVarChar && length > 0 ? length : kLargestWidth;
        }
        if (decimal) {  // a sign and a point besides the digits
            size += 2;
        }
        width = static_cast<int>(std::min<long>(size, kLargestWidth));
    }
    return std::min(width, kLargestWidth);
}
