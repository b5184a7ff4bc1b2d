// The coordinate record set: a coordinate table made through it as sqlite3
// sees it, and vertex rows both ways.

#include <gtest/gtest.h>

#include <cstdlib>

#include "map/database/recordset_coords.h"
#include "recordset_fixture.h"

namespace {

using CoordsTest = RecordsetFixture;

TEST_F(CoordsTest, ACoordinateTableMadeThroughTheSetHasTheSixColumnsSqliteLists) {
    CVLTableCoords set(Connection());
    // Without a type given, the set is a dynaset, which the tests below use to add and edit rows.
    EXPECT_EQ(set.m_nDefaultType, static_cast<UINT>(CRecordset::dynaset));
    ASSERT_EQ(set.CreateTable("Roads_Crd"), 1);
    EXPECT_EQ(set.m_strTableName, "Roads_Crd");
    // The name is put in square brackets, so that names with spaces or quote characters still work
    // in a query.
    EXPECT_EQ(set.GetDefaultSQL(), "[Roads_Crd]");
    EXPECT_EQ(Sqlite3("SELECT name, type FROM pragma_table_info('Roads_Crd');"),
              "ID|LONG\nSEQUENCE|LONG\nLONGITUDE|DOUBLE\nLATITUDE|DOUBLE\nSTARTMASK|SHORT\nENDMASK|SHORT\n");

    // The name holds a backquote and both square brackets, so simply wrapping it in either kind of
    // quote would break the statement.
    EXPECT_EQ(set.CreateTable("Quay`s [Crd]"), 1);  // quotes of either kind in the name
    EXPECT_EQ(Sqlite3("SELECT count(*) FROM pragma_table_info('Quay`s [Crd]');"), "6\n");

    // Refusals are told by the result 0 alone; no message box may appear.
    EXPECT_EQ(set.CreateTable("Roads_Crd"), 0);  // exists already
    EXPECT_EQ(set.CreateTable(""), 0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(CoordsTest, VertexRowsWrittenBySqliteReadFieldByFieldInTheOrderAsked) {
    CVLTableCoords maker(Connection());
    ASSERT_EQ(maker.CreateTable("Lots_Crd"), 1);
    // Inserted out of order, so the ORDER BY has to do the sorting. The values sit at the limits:
    // the smallest and largest 32-bit numbers for ID and SEQUENCE, and masks from -32768 to 65535,
    // which together do not fit in 16 bits.
    Sqlite3(
        "INSERT INTO Lots_Crd VALUES (2, 1, 151.25, -33.875, 65535, -1);"
        "INSERT INTO Lots_Crd VALUES (1, 0, -0.000001, 89.999999, 0, 0);"
        "INSERT INTO Lots_Crd VALUES (2, 0, 179.5, -90, 1, 2);"
        "INSERT INTO Lots_Crd VALUES (-2147483648, 2147483647, -180, 0.1, -32768, 32767);");
    // Seventeen significant digits bring a double back exactly, which is why the coordinates below
    // can be compared with plain equality.
    const auto expected = SqlRows(
        "SELECT ID, SEQUENCE, printf('%!.17g', LONGITUDE), printf('%!.17g', LATITUDE), "
        "STARTMASK, ENDMASK FROM Lots_Crd ORDER BY ID, SEQUENCE;");
    ASSERT_EQ(expected.size(), 4u);

    CVLTableCoords set("Lots_Crd", Connection(), CRecordset::forwardOnly);
    EXPECT_EQ(set.m_nDefaultType, static_cast<UINT>(CRecordset::forwardOnly));
    // The default type means the one given to the constructor, here forwardOnly: the rows are read
    // once from first to last.
    ASSERT_TRUE(set.Open(AFX_DB_USE_DEFAULT_TYPE, "SELECT * FROM [Lots_Crd] ORDER BY ID, SEQUENCE"));
    std::size_t row = 0;
    for (; !set.IsEOF(); set.MoveNext(), ++row) {
        // Stops before reading past the expected rows, should the set return too many.
        ASSERT_LT(row, expected.size());
        const auto& want = expected[row];
        EXPECT_EQ(set.m_ID, std::atol(want[0].c_str()));
        EXPECT_EQ(set.m_SEQUENCE, std::atol(want[1].c_str()));
        EXPECT_EQ(set.m_LONGITUDE, std::strtod(want[2].c_str(), nullptr));
        EXPECT_EQ(set.m_LATITUDE, std::strtod(want[3].c_str(), nullptr));
        EXPECT_EQ(set.m_STARTMASK, std::atoi(want[4].c_str()));
        EXPECT_EQ(set.m_ENDMASK, std::atoi(want[5].c_str()));
    }
    EXPECT_EQ(row, expected.size());
}

TEST_F(CoordsTest, VertexRowsAddedAndEditedThroughTheSetAreThoseSqliteReads) {
    CVLTableCoords set(Connection());
    ASSERT_EQ(set.CreateTable("Pipes_Crd"), 1);
    ASSERT_TRUE(set.Open());
    const double vertices[][2] = {{-122.4194, 37.7749}, {-122.41, 37.78}, {1e-9, -1e-9}};
    for (int i = 0; i < 3; ++i) {
        // The fields are filled between AddNew and Update: AddNew starts a blank row, and Update
        // writes what the members hold by then.
        set.AddNew();
        set.m_ID = 5;
        set.m_SEQUENCE = i;
        set.m_LONGITUDE = vertices[i][0];
        set.m_LATITUDE = vertices[i][1];
        set.m_STARTMASK = 0;
        set.m_ENDMASK = 0;
        ASSERT_TRUE(set.Update());
    }
    // Read again so that the set includes the new rows; the last one is then SEQUENCE 2. Only its
    // masks are changed, and the expected text shows its coordinates kept to the last digit.
    set.Requery();
    set.MoveLast();
    set.Edit();
    set.m_STARTMASK = 3;
    set.m_ENDMASK = -4;
    ASSERT_TRUE(set.Update());
    EXPECT_EQ(Sqlite3("SELECT ID, SEQUENCE, printf('%!.17g|%!.17g', LONGITUDE, LATITUDE), STARTMASK, ENDMASK "
                      "FROM Pipes_Crd ORDER BY SEQUENCE;"),
              "5|0|-122.4194|37.774900000000002|0|0\n"
              "5|1|-122.41|37.780000000000001|0|0\n"
              "5|2|1.0000000000000001e-09|-1.0000000000000001e-09|3|-4\n");
}

// The mask's halves go to their own columns, the upper one first.
TEST_F(CoordsTest, ARowAddedWithAMaskStoresItsUpperAndLowerHalves) {
    CVLTableCoords set(Connection());
    ASSERT_EQ(set.CreateTable("Wells_Crd"), 1);
    ASSERT_TRUE(set.Open());
    // 0x0003FFFE splits into 0x0003 and 0xFFFE, stored as 3 and 65534. The lower half must stay
    // unsigned; as a signed 16-bit number it would be -2.
    set.AddRow(7, 0, 19.25, -0.5, 0x0003FFFEu);
    // The opposite case: only the lowest bit of the upper half is set, giving 1 and 0.
    set.AddRow(7, 1, -19.25, 0.5, 0x00010000u);
    EXPECT_EQ(
        Sqlite3(
            "SELECT ID, SEQUENCE, LONGITUDE, LATITUDE, STARTMASK, ENDMASK FROM Wells_Crd ORDER BY SEQUENCE;"),
        "7|0|19.25|-0.5|3|65534\n7|1|-19.25|0.5|1|0\n");
}

}  // namespace
