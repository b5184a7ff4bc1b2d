// The catalogue of columns against sqlite3's own list of a table's columns.

#include <gtest/gtest.h>

#include <cstdlib>

#include "map/database/recordset_columns.h"
#include "recordset_fixture.h"

namespace {

using ColumnsTest = RecordsetFixture;

// The catalogue rows of one table: name, declared type, nullable.
std::vector<std::vector<std::string>> CatalogueRows(CDatabase& database, const std::string& table) {
    CColumns columns(&database);
    // The table to list is a parameter of the query and has to be set before Open.
    columns.m_strTableNameParam = table;
    // The SQL text passed has no effect on the result: the rows come from the ODBC catalogue for
    // the table named above.
    EXPECT_TRUE(columns.Open(CRecordset::forwardOnly, "ignored", CRecordset::readOnly));
    std::vector<std::vector<std::string>> rows;
    for (; !columns.IsEOF(); columns.MoveNext()) {
        EXPECT_EQ(columns.m_strTableName, table);
        rows.push_back({columns.m_strColumnName, columns.m_strTypeName, std::to_string(columns.m_nNullable)});
    }
    return rows;
}

TEST_F(ColumnsTest, TheCatalogueListsATablesColumnsAsSqliteDoes) {
    // The declared types must come back as written, including names SQLite has no type for, such
    // as CURRENCY, and the column Extra with no type at all.
    Sqlite3(
        "CREATE TABLE Assets (ID LONG NOT NULL, [Asset Name] CHAR(254), Cost CURRENCY, Laid DATETIME, "
        "Depth DOUBLE NOT NULL, Notes LONGTEXT, flag LOGICAL, Seq SHORT, Extra);");
    // sqlite3 tells "not null" and the catalogue "nullable", so the flag is turned round: ID LONG
    // NOT NULL has notnull 1 and is expected as 0.
    const auto expected = SqlRows(
        "SELECT name, type, CASE \"notnull\" WHEN 0 THEN 1 ELSE 0 END FROM pragma_table_info('Assets');");
    // Makes sure the reference itself was read; two empty lists would compare equal.
    ASSERT_EQ(expected.size(), 9u);
    EXPECT_EQ(CatalogueRows(*Connection(), "Assets"), expected);
}

TEST_F(ColumnsTest, ATableNameIsMatchedAsItStandsNotAsAPattern) {
    // "_" and "%" are wildcards to the catalogue: Roads_Crd would also list
    // the columns of RoadsXCrd and Roads%Crd.
    Sqlite3(
        "CREATE TABLE Roads_Crd (ID LONG, SEQUENCE LONG);"
        "CREATE TABLE RoadsXCrd (Other TEXT(5));"
        "CREATE TABLE [Roads%Crd] (Third TEXT(5));");
    const std::vector<std::vector<std::string>> roads = {{"ID", "LONG", "1"}, {"SEQUENCE", "LONG", "1"}};
    EXPECT_EQ(CatalogueRows(*Connection(), "Roads_Crd"), roads);
    EXPECT_EQ(CatalogueRows(*Connection(), "Roads%Crd"),
              (std::vector<std::vector<std::string>>{{"Third", "TEXT(5)", "1"}}));
    // An unknown table opens as an empty set and not as a failure; the helper checks the result of
    // Open as well.
    EXPECT_TRUE(CatalogueRows(*Connection(), "Nowhere").empty());
}

TEST_F(ColumnsTest, TheCatalogueSetReportsTheCataloguesNumbers) {
    Sqlite3("CREATE TABLE Sizes (A VARCHAR(30), B INTEGER, C DOUBLE);");
    CColumns columns(Connection());
    EXPECT_EQ(columns.m_nNullable, 1);
    columns.m_strTableNameParam = "Sizes";
    ASSERT_TRUE(columns.Open());
    ASSERT_FALSE(columns.IsEOF());
    // The rows arrive in the order the columns were declared, A, B, C. For VARCHAR(30) the length
    // in brackets is reported as the precision, 30.
    EXPECT_EQ(columns.m_nDataType, SQL_VARCHAR);
    EXPECT_EQ(columns.m_lPrecision, 30);
    columns.MoveNext();
    EXPECT_EQ(columns.m_nDataType, SQL_INTEGER);
    columns.MoveNext();
    EXPECT_EQ(columns.m_nDataType, SQL_DOUBLE);
    columns.MoveNext();
    EXPECT_TRUE(columns.IsEOF());
}

}  // namespace
