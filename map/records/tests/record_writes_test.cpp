// A browser cell written to its record, and blank records appended, as the
// sqlite3 program then reads the project file.

#include <gtest/gtest.h>

#include "map/records/record_writes.h"
#include "selection_fixture.h"

namespace {

using RecordWrites = SelectionTest;

// Writes cells and appends blank records through a record set, then reads the project file back
// with the sqlite3 program, so the outcomes are checked in the stored table and not only in the
// set. The tests that use the fixture open their own project with OpenParcels first, since it
// creates both the table and m_records. The cell tests share one table and its three rows, and the
// two that loop over cases put those rows back before each case. The last test needs no project:
// it checks the arithmetic that picks the first record shown after an append.
const char* const kEditedParcels = "GG_ID INTEGER, NAME VARCHAR(40), AREA DOUBLE CHECK (AREA >= 0), Zone CHAR(8), "
                             "PARCEL_NO INTEGER";
// PARCEL_NO differs from GG_ID on purpose: PARCEL_NO 2 belongs to the record with GG_ID 3, which
// the otherRecord case relies on. The areas 20 and 30 go into a DOUBLE column, so sqlite3 gives
// them back as 20.0 and 30.0.
const char* const kEditedRows =
    "INSERT INTO Parcels_Atr VALUES (1, 'Elm', 10.5, 'A', 1);"
    "INSERT INTO Parcels_Atr VALUES (2, 'Birch', 20, 'B', 5);"
    "INSERT INTO Parcels_Atr VALUES (3, 'Ash', 30, 'C', 2);";

TEST_F(RecordWrites, AFieldOfTheRecordOfTheIdTakesTheTextAsItStands) {
    struct Case {
        const char* key;
        int id;
        const char* heading;
        const char* text;
        FieldWrite outcome;
        const char* rows;  // as sqlite3 reads them afterwards
    };
    // The rows expected are the whole table, so a write that hits a neighbouring record shows too.
    // The heading "area" reaches the column AREA: letter case does not matter in the match.
    const Case cases[] = {
        // Quotes and SQL in the text are a value, not statement text.
        {"GG_ID", 2, "NAME", "O'Brien'); DROP TABLE Parcels_Atr; --", FieldWrite::written,
         "1|Elm|10.5|A\n2|O'Brien'); DROP TABLE Parcels_Atr; --|20.0|B\n3|Ash|30.0|C\n"},
        {"GG_ID", 3, "area", "31.25", FieldWrite::written, "1|Elm|10.5|A\n2|Birch|20.0|B\n3|Ash|31.25|C\n"},
        // A field kept between back quotes is headed by its bare name.
        {"GG_ID", 1, "Zone", "", FieldWrite::written, "1|Elm|10.5|\n2|Birch|20.0|B\n3|Ash|30.0|C\n"},
        {"GG_ID", 2, "Owner", "x", FieldWrite::noField, "1|Elm|10.5|A\n2|Birch|20.0|B\n3|Ash|30.0|C\n"},
        {"GG_ID", 9, "NAME", "x", FieldWrite::notFound, "1|Elm|10.5|A\n2|Birch|20.0|B\n3|Ash|30.0|C\n"},
        // The key names the record whose first column holds 3: another object's.
        {"PARCEL_NO", 2, "NAME", "x", FieldWrite::otherRecord, "1|Elm|10.5|A\n2|Birch|20.0|B\n3|Ash|30.0|C\n"},
    };
    OpenParcels(kEditedParcels, kEditedRows);
    for (const Case& c : cases) {
        // The sqlite3 program changes the file behind the open set, so Requery has to follow
        // before the set is used again.
        ProjectSqlite(std::string("DELETE FROM Parcels_Atr;") + kEditedRows);
        m_records->Requery();
        const FieldWriteResult result = mapWriteRecordField(*m_records, c.key, c.id, c.heading, c.text);
        EXPECT_EQ(result.outcome, c.outcome) << c.heading << " " << c.text;
        // Outcomes such as noField, notFound and otherRecord come without a message; the outcome
        // alone tells them apart.
        EXPECT_EQ(result.message, "") << c.heading;
        EXPECT_EQ(ProjectSqlite("SELECT GG_ID, NAME, AREA, Zone FROM Parcels_Atr ORDER BY GG_ID;"), c.rows)
            << c.heading << " " << c.text;
        EXPECT_EQ(m_records->m_strFilter, "") << c.heading;
        // As in MFC, the count covers only the records reached so far, hence MoveLast first. A set
        // still narrowed to the edited record would give 1 here.
        m_records->MoveLast();
        EXPECT_EQ(m_records->GetRecordCount(), 3) << "every record read again";
    }
}

TEST_F(RecordWrites, ARefusedValueLeavesTheOldOneAndBringsTheDatabasesReport) {
    OpenParcels(kEditedParcels, kEditedRows);
    const FieldWriteResult result = mapWriteRecordField(*m_records, "GG_ID", 2, "AREA", "-4");
    EXPECT_EQ(result.outcome, FieldWrite::refused);
    // Only SQLite's own words are looked for, so text put around them does not matter.
    EXPECT_NE(result.message.find("CHECK constraint failed"), std::string::npos) << result.message;
    EXPECT_EQ(ProjectSqlite("SELECT AREA FROM Parcels_Atr WHERE GG_ID = 2;"), "20.0\n");
    EXPECT_EQ(m_records->m_strFilter, "");
    // The set is still good for the next write.
    EXPECT_EQ(mapWriteRecordField(*m_records, "GG_ID", 2, "AREA", "4").outcome, FieldWrite::written);
    EXPECT_EQ(ProjectSqlite("SELECT AREA FROM Parcels_Atr WHERE GG_ID = 2;"), "4.0\n");
}

TEST_F(RecordWrites, ANumericFieldTakesOnlyANumberAndABlankIsNoValue) {
    struct Case {
        const char* heading;
        const char* text;
        FieldWrite outcome;
        const char* stored;  // value and type as sqlite3 reads them afterwards
    };
    // The CHECK on AREA cannot catch these words: SQLite ranks a text above every number, so 'abc'
    // >= 0 holds. The refusal therefore has to come from a test of the text itself, and one
    // stricter than strtod, which would take "0x10", "inf" and the 12 of "12abc". A blank becomes
    // NULL, which a CHECK lets pass.
    const Case cases[] = {
        {"AREA", "abc", FieldWrite::refused, "20.0|real\n"},
        {"AREA", "12abc", FieldWrite::refused, "20.0|real\n"},
        {"AREA", "0x10", FieldWrite::refused, "20.0|real\n"},
        {"AREA", "inf", FieldWrite::refused, "20.0|real\n"},
        {"AREA", "", FieldWrite::written, "NULL|null\n"},
        {"AREA", " 1e2 ", FieldWrite::written, "100.0|real\n"},
        {"PARCEL_NO", "-7", FieldWrite::written, "-7|integer\n"},
        {"PARCEL_NO", " ", FieldWrite::written, "NULL|null\n"},
        {"PARCEL_NO", "seven", FieldWrite::refused, "5|integer\n"},
        // A text field keeps what was typed, blanks too.
        {"NAME", " ", FieldWrite::written, "' '|text\n"},
    };
    OpenParcels(kEditedParcels, kEditedRows);
    for (const Case& c : cases) {
        ProjectSqlite(std::string("DELETE FROM Parcels_Atr;") + kEditedRows);
        m_records->Requery();
        const FieldWriteResult result = mapWriteRecordField(*m_records, "GG_ID", 2, c.heading, c.text);
        EXPECT_EQ(result.outcome, c.outcome) << c.heading << " '" << c.text << "'";
        EXPECT_EQ(result.message.empty(), c.outcome == FieldWrite::written) << result.message;
        const std::string column = c.heading;
        // quote() tells NULL from an empty text, and typeof() tells a number from a text that
        // looks like one.
        EXPECT_EQ(ProjectSqlite("SELECT quote(" + column + "), typeof(" + column +
                                ") FROM Parcels_Atr WHERE GG_ID = 2;"),
                  c.stored)
            << c.heading << " '" << c.text << "'";
        EXPECT_EQ(m_records->m_strFilter, "");
    }
}

TEST_F(RecordWrites, ASetThatCannotBeRequeriedWritesNothingAndKeepsItsFilter) {
    OpenParcels(kEditedParcels, kEditedRows);
    // A set opened with executeDirect has no prepared statement to run again, so the search for
    // the record by a new filter cannot take place. It is a second set on the connection m_records
    // uses.
    CVLTableGeneric direct("Parcels_Atr", &mapGetDatabase()->Connection(), CRecordset::dynaset);
    direct.Open(AFX_DB_USE_DEFAULT_TYPE, std::string(), CRecordset::executeDirect);
    const FieldWriteResult result = mapWriteRecordField(direct, "GG_ID", 2, "NAME", "x");
    EXPECT_EQ(result.outcome, FieldWrite::cannotRequery);
    // The call built this filter from the key and the ID. It stays on the set here, while the
    // tests above find the filter empty after the call.
    EXPECT_EQ(direct.m_strFilter, "GG_ID = 2");
    EXPECT_EQ(ProjectSqlite("SELECT NAME FROM Parcels_Atr WHERE GG_ID = 2;"), "Birch\n");
}

TEST_F(RecordWrites, BlankRecordsTakeTheNextIdsAndNothingElse) {
    OpenParcels(kEditedParcels, kEditedRows);
    // The caller gives the first new ID and the number of records: 121 and 5 make 121 to 125,
    // although the highest ID in the table is 3.
    const AppendResult result = mapAppendBlankRecords(*m_records, 121, 5);
    EXPECT_EQ(result.added, 5);
    EXPECT_EQ(result.message, "");
    EXPECT_EQ(ProjectSqlite("SELECT GG_ID, quote(NAME), quote(AREA), quote(Zone) FROM Parcels_Atr WHERE GG_ID > 3 "
                            "ORDER BY GG_ID;"),
              "121|NULL|NULL|NULL\n122|NULL|NULL|NULL\n123|NULL|NULL|NULL\n124|NULL|NULL|NULL\n"
              "125|NULL|NULL|NULL\n");
    EXPECT_EQ(m_records->GetRecordCountUsingCount(), 8);
}

TEST_F(RecordWrites, AppendingStopsAtTheFirstRecordTheDatabaseRefuses) {
    OpenParcels("GG_ID INTEGER, NAME VARCHAR(40) NOT NULL", "INSERT INTO Parcels_Atr VALUES (1, 'Elm');");
    // NAME may not be NULL and has no default, so the first blank record, ID 2, is already refused
    // and IDs 3 and 4 do not get in either.
    const AppendResult result = mapAppendBlankRecords(*m_records, 2, 3);
    EXPECT_EQ(result.added, 0);
    EXPECT_NE(result.message.find("NOT NULL"), std::string::npos) << result.message;
    EXPECT_EQ(ProjectSqlite("SELECT count(*) FROM Parcels_Atr;"), "1\n");
}

TEST(FirstShownAfterAdding, ThePageEndsWithTheNewRecordsUnderTheLastOldOnes) {
    struct Case {
        long before, after;
        int rows;
        int first;
    };
    // In the first case 62 to 105 fill 44 of the 45 rows. In the second, 47 is 50 - 3, so a page
    // of 10 shows 47 to 56: four old records and the first six new ones. A result below 1 is
    // raised to 1, the first record.
    const Case cases[] = {
        {100, 105, 45, 62},  // the last page
        {50, 60, 10, 47},    // more added than a page holds: from 3 records before the first new one
        {10, 15, 45, 1},     // one page holds them all
        {2, 3, 45, 1},       // before - 3 below 1
        {0, 1, 3, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mapFirstShownAfterAdding(c.before, c.after, c.rows), c.first) << c.before << " " << c.after;
}

}  // namespace
