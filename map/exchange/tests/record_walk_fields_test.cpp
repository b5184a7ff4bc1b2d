// The field each ODBC SQL type of an exported column gets in a DBF table
// and in a MapInfo table.

#include <gtest/gtest.h>

#include <shapefil.h>

#include "map/exchange/record_walk_fields.h"
#include "platform/mitab/mitab.h"

namespace {

using V = MapExportField::Value;

struct FieldCase {
    int sqlType, precision, scale;
    V value;
    int dbfType, dbfWidth, dbfDecimals, mapInfoType, mapInfoWidth, mapInfoDecimals;
};

TEST(RecordWalkFields, EachSqlTypeGetsItsDbfAndMapInfoField) {
    // Caller's decimals 4 throughout.
    const FieldCase cases[] = {
        {2, 10, 2, V::Decimal, FTDouble, 11, 2, TABFT_Decimal, 11, 2},   // numeric with a scale
        {3, 12, 0, V::Decimal, FTDouble, 13, 4, TABFT_Float, 13, 0},     // decimal without: caller's / float
        {6, 15, 0, V::Decimal, FTDouble, 16, 4, TABFT_Float, 16, 0},     // float
        {7, 7, 0, V::Decimal, FTDouble, 8, 4, TABFT_Float, 8, 0},        // real
        {8, 15, 3, V::Decimal, FTDouble, 16, 3, TABFT_Decimal, 16, 3},   // double with a scale
        {4, 10, 0, V::Whole, FTInteger, 10, 0, TABFT_Integer, 10, 0},    // integer
        {5, 5, 0, V::Whole, FTInteger, 5, 0, TABFT_SmallInt, 5, 0},      // small integer
        {1, 20, 0, V::Text, FTString, 20, 0, TABFT_Char, 20, 0},         // characters
        {-1, 254, 0, V::Text, FTString, 254, 0, TABFT_Char, 254, 0},     // long text
        {11, 19, 0, V::Text, FTString, 19, 0, TABFT_Char, 19, 0},        // date and time
        {-7, 1, 0, V::Text, FTString, 1, 0, TABFT_Char, 1, 0},           // bit
    };
    for (const FieldCase& c : cases) {
        const MapExportField f = mapExportField(c.sqlType, c.precision, c.scale, 4);
        EXPECT_EQ(f.value, c.value) << c.sqlType;
        EXPECT_EQ(f.dbfType, c.dbfType) << c.sqlType;
        EXPECT_EQ(f.dbfWidth, c.dbfWidth) << c.sqlType;
        EXPECT_EQ(f.dbfDecimals, c.dbfDecimals) << c.sqlType;
        EXPECT_EQ(f.mapInfoType, c.mapInfoType) << c.sqlType;
        EXPECT_EQ(f.mapInfoWidth, c.mapInfoWidth) << c.sqlType;
        EXPECT_EQ(f.mapInfoDecimals, c.mapInfoDecimals) << c.sqlType;
    }
}

}  // namespace
