// The Themes and SQLList record sets over rows sqlite3 wrote, compared field
// by field with what sqlite3 reads, and the theme's tables looked up by name.

#include <gtest/gtest.h>

#include <cstdlib>

#include "map/database/recordset_sql_list.h"
#include "map/database/recordset_theme_list.h"
#include "recordset_fixture.h"

namespace {

// The standard Themes table, its rows differing in case, trailing blanks,
// signs and NULLs.
const char* const kThemes =
    "CREATE TABLE `Themes` (Name CHAR(254), Type LONG, GeographicDataTable CHAR(254), AttributeDataTable "
    "CHAR(254), "
    "TableOfRangeTables CHAR(254), SQLTableIndex LONG, AttribKeyName CHAR(32), MinLon DOUBLE, MinLat DOUBLE, "
    "MaxLon DOUBLE, MaxLat DOUBLE, NumAttribRows LONG, NumCoordRows LONG);"
    "INSERT INTO Themes VALUES ('Roads  ', 1, 'Roads_Crd  ', 'Roads_Atr ', '', 0, 'ID', -122.5, 37.25, "
    "-121.125, "
    "38.0625, 120, 4400);"
    "INSERT INTO Themes VALUES ('wells', 0, 'wells_Crd', 'wells_Atr', 'wellsTORT', 0, 'WELL_NO', 9.9e100, "
    "9.9e100, "
    "-9.9e100, -9.9e100, 0, 0);"
    "INSERT INTO Themes VALUES ('Parcels', 2, 'Parcels_Crd', 'Parcels_Atr', NULL, 3, 'GG_ID', 151.2093, "
    "-33.8688, "
    "151.3, -33.7, -1, 2147483647);";

// What sqlite3 reads of the Themes rows: numbers exact to the last bit.
const char* const kThemeColumns =
    "SELECT Name, Type, GeographicDataTable, AttributeDataTable, TableOfRangeTables, SQLTableIndex, "
    "AttribKeyName, "
    "printf('%!.17g', MinLon), printf('%!.17g', MinLat), printf('%!.17g', MaxLon), printf('%!.17g', MaxLat), "
    "NumAttribRows, NumCoordRows FROM Themes;";

class ThemeListTest : public RecordsetFixture {
protected:
    // The expected row must have the thirteen columns in the order of kThemeColumns, because the
    // fields below are matched to them by position.
    static void ExpectRow(CVLTableThemeList& set, const std::vector<std::string>& expected) {
        ASSERT_EQ(expected.size(), 13u);
        const std::string* texts[] = {&set.m_Name, &set.m_GeographicDataTable, &set.m_AttributeDataTable,
                                      &set.m_TableOfRangeTables, &set.m_AttribKeyName};
        // Position in the row for each entry of texts: m_Name is column 0 and m_AttribKeyName is
        // column 6. The two arrays must be changed together.
        const int textColumns[] = {0, 2, 3, 4, 6};
        for (int i = 0; i < 5; ++i) {
            const std::string& want = expected[textColumns[i]];
            // IsFieldNull takes a pointer that is not const and uses it to tell which field is
            // meant; the cast only fits the type. The null state must agree both ways, so a blank
            // text reported as NULL fails as well.
            EXPECT_EQ(want == "NULL", set.IsFieldNull(const_cast<std::string*>(texts[i]))) << textColumns[i];
            // A NULL text leaves its member empty, not holding the text of the row before.
            EXPECT_EQ(*texts[i], want == "NULL" ? "" : want) << textColumns[i];
        }
        const LONG longs[] = {set.m_Type, set.m_SQLTableIndex, set.m_NumAttribRows, set.m_NumCoordRows};
        const int longColumns[] = {1, 5, 11, 12};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(longs[i], std::atol(expected[longColumns[i]].c_str())) << longColumns[i];
        }
        // The doubles are compared for equality, with no tolerance. kThemeColumns prints 17
        // significant digits, which is enough for strtod to give back the same double.
        const double doubles[] = {set.m_MinLon, set.m_MinLat, set.m_MaxLon, set.m_MaxLat};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(doubles[i], std::strtod(expected[7 + i].c_str(), nullptr)) << 7 + i;
        }
    }
};

TEST_F(ThemeListTest, ThemesRowsWrittenBySqliteReadFieldByField) {
    Sqlite3(kThemes);
    const auto expected = SqlRows(kThemeColumns);
    ASSERT_EQ(expected.size(), 3u);
    CVLTableThemeList set(Connection());
    EXPECT_EQ(set.m_nDefaultType, static_cast<UINT>(CRecordset::dynaset));
    // The constructor presets the key name to "ID", before any row is read.
    EXPECT_EQ(set.m_AttribKeyName, "ID");
    ASSERT_TRUE(set.Open());
    std::size_t row = 0;
    for (; !set.IsEOF(); set.MoveNext(), ++row) {
        // Stops the test if the set returns more rows than sqlite3 did, before the index runs past
        // the end of expected. The check after the loop catches too few rows.
        ASSERT_LT(row, expected.size());
        // Failures inside ExpectRow report only column numbers, so the theme's name is added to
        // them here.
        SCOPED_TRACE(expected[row][0]);
        ExpectRow(set, expected[row]);
    }
    EXPECT_EQ(row, expected.size());
}

TEST_F(ThemeListTest, AThemeRowAddedThroughTheSetIsTheRowSqliteReads) {
    Sqlite3(kThemes);
    CVLTableThemeList set(Connection());
    ASSERT_TRUE(set.Open());
    set.AddNew();
    set.m_Name = "Rivers";
    set.m_Type = 1;
    set.m_GeographicDataTable = "Rivers_Crd";
    set.m_AttributeDataTable = "Rivers_Atr";
    // The quote in the name has to reach the table as one character, though it would end a text in
    // SQL.
    set.m_TableOfRangeTables = "O'Neill TORT";
    set.m_SQLTableIndex = 0;
    set.m_AttribKeyName = "ID";
    // -0.1 has no exact binary form and 1e-300 is far below what a fixed number of decimals could
    // show. Both would change if the values were written with too few digits.
    set.m_MinLon = -0.1;
    set.m_MinLat = 51.4;
    set.m_MaxLon = 1e-300;
    set.m_MaxLat = 51.6;
    set.m_NumAttribRows = 7;
    set.m_NumCoordRows = -7;
    ASSERT_TRUE(set.Update());
    // The format prints the four corners with bars between them, so they look like separate
    // columns of the output. The expected 17 digits, such as -0.10000000000000001, show that the
    // stored double is the one assigned.
    EXPECT_EQ(
        Sqlite3(
            "SELECT Name, Type, GeographicDataTable, AttributeDataTable, TableOfRangeTables, SQLTableIndex, "
            "AttribKeyName, printf('%!.17g|%!.17g|%!.17g|%!.17g', MinLon, MinLat, MaxLon, MaxLat), "
            "NumAttribRows, "
            "NumCoordRows FROM Themes WHERE Name = 'Rivers';"),
        "Rivers|1|Rivers_Crd|Rivers_Atr|O'Neill TORT|0|ID|-0.10000000000000001|51.399999999999999|"
        "1.0e-300|51.600000000000001|7|-7\n");
}

TEST_F(ThemeListTest, AThemesTablesAreFoundByItsNameInAnyCaseWithoutTrailingBlanks) {
    Sqlite3(kThemes);
    struct Case {
        std::string theme;
        int found;
        std::string coords, attributes;
    };
    // The table names come back without the blanks they are stored with: 'Roads_Crd  ' is returned
    // as "Roads_Crd". Blanks are ignored only at the end of the stored name, so "Roads  x" does
    // not match 'Roads  '.
    const Case cases[] = {
        {"roads", 1, "Roads_Crd", "Roads_Atr"},
        {"WELLS", 1, "wells_Crd", "wells_Atr"},
        {"Parcels", 1, "Parcels_Crd", "Parcels_Atr"},
        {"Rivers", 0, "", ""},
        {"Roads  x", 0, "", ""},
    };
    for (const Case& c : cases) {
        CVLTableThemeList set(Connection());
        // The outputs start with a text so the test can see them cleared when no theme is found.
        std::string coords = "old", attributes = "old";
        EXPECT_EQ(set.GetCoordAndAttribTableNames(c.theme, coords, attributes), c.found) << c.theme;
        EXPECT_EQ(coords, c.coords);
        EXPECT_EQ(attributes, c.attributes);
        // On success the set stays open on the theme's row, so a caller can read its other fields.
        // When nothing is found it is closed again.
        EXPECT_EQ(set.IsOpen(), c.found == 1) << c.theme;
        if (c.found) {
            // The stored name may still have its trailing blanks, so only as many characters as
            // the given name has are compared: the first five of "Roads  " against "roads".
            EXPECT_EQ(strcasecmp(set.m_Name.substr(0, c.theme.size()).c_str(), c.theme.c_str()), 0);
        }
    }
    // An unknown theme is an ordinary answer and gives no message, unlike a Themes table that
    // cannot be opened.
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ThemeListTest, WithoutAThemesTableTheLookUpSaysItCannotOpen) {
    CVLTableThemeList set(Connection());
    std::string coords = "old", attributes = "old";
    // The result is 0 here just as for an unknown theme, and the outputs are cleared too. Only the
    // message tells the two apart.
    EXPECT_EQ(set.GetCoordAndAttribTableNames("Roads", coords, attributes), 0);
    EXPECT_EQ(coords, "");
    EXPECT_EQ(attributes, "");
    EXPECT_EQ(Messages(), "GetCoordTableName: Unable to open theme recordset\n");
}

TEST_F(ThemeListTest, SqlListRowsWrittenBySqliteReadFieldByField) {
    // The statement around the letters takes 28 characters: 27 up to and including the opening
    // quote, and one for the closing quote. With 996 letters the stored text is 1024 long, which
    // is checked below. The doubled quotes in the INSERT are stored as one each.
    const std::string longest(1024 - 28, 'x');
    Sqlite3(
        "CREATE TABLE SQLList (ID LONG, CoordsSQL LONGTEXT, AttribSQL LONGTEXT);"
        "INSERT INTO SQLList VALUES (3, 'SELECT * FROM [Roads_Crd] WHERE ID > 10', "
        "'SELECT * FROM Roads_Atr WHERE KIND = ''Main''');"
        "INSERT INTO SQLList VALUES (-1, '', NULL);"
        "INSERT INTO SQLList VALUES (7, 'SELECT * FROM T WHERE A = ''" +
        longest + "''', '  blank  ');");
    const auto expected = SqlRows("SELECT ID, CoordsSQL, AttribSQL FROM SQLList;");
    ASSERT_EQ(expected.size(), 3u);
    ASSERT_EQ(expected[2][1].size(), 1024u);

    CVLTableSQLList set(Connection());
    EXPECT_EQ(set.m_nDefaultType, static_cast<UINT>(CRecordset::dynaset));
    ASSERT_TRUE(set.Open());
    std::size_t row = 0;
    for (; !set.IsEOF(); set.MoveNext(), ++row) {
        ASSERT_LT(row, expected.size());
        EXPECT_EQ(set.m_ID, std::atol(expected[row][0].c_str()));
        EXPECT_EQ(set.m_CoordsSQL, expected[row][1]);
        // The second row has a blank CoordsSQL and a NULL AttribSQL. Both read as empty strings,
        // so the null state is the only difference between them.
        EXPECT_EQ(set.IsFieldNull(&set.m_AttribSQL), expected[row][2] == "NULL");
        EXPECT_EQ(set.m_AttribSQL, expected[row][2] == "NULL" ? "" : expected[row][2]);
    }
    EXPECT_EQ(row, expected.size());
}

}  // namespace
