/*
 * Reads a small table through recordsets and compares the members with what the sqlite3 program
 * prints or with fixed values. Open builds a statement from the table name, filter and sort, or
 * takes a whole SELECT as given, and puts the first row into the members; MoveNext replaces them
 * until IsEOF. Where a test needs other data, it changes the file through Sqlite before it opens
 * the set. Failures are expected as CDBException, with the set left in a known state.
 */
#include "platform/odbc/recordset.h"

#include <gtest/gtest.h>

#include "odbc_fixture.h"
#include "recordset_sets.h"

namespace {

class RecordsetReadTest : public LotsTest {};

TEST_F(RecordsetReadTest, ReadsATableForwardAsTheSqliteProgramDoes) {
    LotSet lots(&m_database);
    ASSERT_TRUE(lots.Open(CRecordset::forwardOnly));
    // The rowid last, so that the row can be changed.
    EXPECT_EQ(lots.GetSQL(), "SELECT [ID], [Owner], [Area], [Zone], [Notes], _ROWID_ FROM [Lots]");
    EXPECT_EQ(lots.GetTableName(), "[Lots]");
    // The statement selects six columns, but the rowid that was added for changes is not counted
    // as a field.
    EXPECT_EQ(lots.GetODBCFieldCount(), 5);
    EXPECT_FALSE(lots.CanScroll());
    std::string read;
    // Open already stands on the first row, so the loop asks for the end before it reads and moves
    // afterwards.
    for (; !lots.IsEOF(); lots.MoveNext()) {
        // A null arrives as "" or 0, so the value alone cannot tell it apart. IsFieldNull finds
        // the field by the address of its member.
        read += std::to_string(lots.m_id) + "|" + (lots.IsFieldNull(&lots.m_owner) ? "NULL" : lots.m_owner) +
                "|" + (lots.IsFieldNull(&lots.m_area) ? "NULL" : Ieee754(lots.m_area)) + "|" +
                (lots.IsFieldNull(&lots.m_zone) ? "NULL" : std::to_string(lots.m_zone)) + "|" +
                (lots.IsFieldNull(&lots.m_notes) ? "NULL" : lots.m_notes) + "\n";
    }
    EXPECT_EQ(read, Sqlite("parcels.db",
                           "SELECT ID, Owner, CASE WHEN Area IS NULL THEN NULL ELSE "
                           "ieee754(Area) END, Zone, Notes FROM Lots;"));
    // The count is complete because the loop went past the last row. A further move from there
    // throws instead of staying put.
    EXPECT_EQ(lots.GetRecordCount(), 3);
    EXPECT_TRUE(lots.IsEOF());
    EXPECT_THROW(lots.MoveNext(), CDBException);
    EXPECT_THROW(lots.MovePrev(), CDBException);
}

TEST_F(RecordsetReadTest, ANullReadsAsEmptyTextAndZero) {
    LotSet lots(&m_database);
    // Row 2 has a null owner, area and zone but empty notes, so both kinds of emptiness can be
    // compared within one row.
    lots.m_strFilter = "[ID] = 2";
    lots.Open(CRecordset::forwardOnly);
    ASSERT_FALSE(lots.IsEOF());
    EXPECT_EQ(lots.m_owner, "");
    EXPECT_EQ(lots.m_area, 0.0);
    EXPECT_EQ(lots.m_zone, 0);
    EXPECT_TRUE(lots.IsFieldNull(&lots.m_owner));
    EXPECT_TRUE(lots.IsFieldNull(&lots.m_zone));
    // An empty text is a value, not a null.
    EXPECT_EQ(lots.m_notes, "");
    EXPECT_FALSE(lots.IsFieldNull(&lots.m_notes));
    EXPECT_FALSE(lots.IsFieldNull(&lots.m_id));
}

TEST_F(RecordsetReadTest, FilterAndSortGoIntoTheStatement) {
    LotSet lots(&m_database);
    lots.m_strFilter = "[Zone] IS NOT NULL";
    lots.m_strSort = "[Owner] DESC";
    // A read-only set needs no way back to its rows, so the expected statement has no _ROWID_ at
    // its end.
    lots.Open(CRecordset::forwardOnly, "", CRecordset::readOnly);
    EXPECT_EQ(lots.GetSQL(),
              "SELECT [ID], [Owner], [Area], [Zone], [Notes] FROM [Lots] WHERE [Zone] IS NOT NULL ORDER BY "
              "[Owner] DESC");
    EXPECT_FALSE(lots.CanUpdate());
    std::vector<LONG> ids;
    for (; !lots.IsEOF(); lots.MoveNext())
        ids.push_back(lots.m_id);
    // Row 2 has a null zone and is filtered out; of the others, Smith sorts before O'Brien in
    // descending order.
    EXPECT_EQ(ids, (std::vector<LONG>{3, 1}));
}

TEST_F(RecordsetReadTest, AWholeStatementRunsAsWritten) {
    LotSet lots(&m_database);
    lots.Open(CRecordset::forwardOnly, "SELECT ID, Owner, Area, Zone, Notes FROM Lots WHERE ID > 1");
    EXPECT_EQ(lots.GetSQL(), "SELECT ID, Owner, Area, Zone, Notes FROM Lots WHERE ID > 1");
    // With a whole statement the set has no table name, and it cannot be updated.
    EXPECT_EQ(lots.GetTableName(), "");
    EXPECT_EQ(lots.GetODBCFieldCount(), 5);
    CODBCFieldInfo info;
    // Columns are numbered from zero, so 1 is the second one.
    lots.GetODBCFieldInfo(1, info);
    EXPECT_EQ(info.m_strName, "Owner");
    EXPECT_FALSE(lots.CanUpdate());
}

TEST_F(RecordsetReadTest, TextIsCutAtTheFieldsLengthAndLongTextArrivesWhole) {
    const std::string notes(70000, 'n');
    // SQLite builds the long text itself: the precision 70000 repeats the character that many
    // times.
    Sqlite("parcels.db", "UPDATE Lots SET Notes = printf('%.*c', 70000, 'n') WHERE ID = 3;");
    LotSet lots(&m_database);
    // The limit holds for Owner alone: "Smith" is cut to "Smi", while the notes keep all their
    // 70000 characters.
    lots.m_ownerLength = 3;
    lots.m_strFilter = "[ID] = 3";
    lots.Open(CRecordset::forwardOnly);
    EXPECT_EQ(lots.m_owner, "Smi");
    EXPECT_EQ(lots.m_notes, notes);
}

TEST_F(RecordsetReadTest, AnEmptyResultIsAtBothEnds) {
    LotSet lots(&m_database);
    lots.m_strFilter = "[ID] > 100";
    lots.Open(CRecordset::forwardOnly);
    EXPECT_TRUE(lots.IsBOF());
    // No row means that the set is before the first and past the last at the same time, so even
    // the first MoveNext throws.
    EXPECT_TRUE(lots.IsEOF());
    EXPECT_EQ(lots.GetRecordCount(), 0);
    EXPECT_THROW(lots.MoveNext(), CDBException);
}

TEST_F(RecordsetReadTest, AFailingStatementThrowsAndLeavesTheSetClosed) {
    LotSet lots(&m_database);
    try {
        // A name in brackets is taken as a table, so the error comes from SQLite when the built
        // statement is prepared or run.
        lots.Open(CRecordset::forwardOnly, "[Missing]");
        FAIL() << "opened";
    } catch (const CDBException& e) {
        EXPECT_NE(e.m_strError.find("no such table"), std::string::npos) << e.m_strError;
    }
    EXPECT_FALSE(lots.IsOpen());
    // More exchanged fields than result columns.
    EXPECT_THROW(lots.Open(CRecordset::forwardOnly, "SELECT ID FROM Lots"), CDBException);
    EXPECT_FALSE(lots.IsOpen());
}

TEST_F(RecordsetReadTest, AFilterTakenBackAfterAFailedRequeryRunsTheStatementBefore) {
    LotSet lots(&m_database);
    lots.Open(CRecordset::snapshot);
    const std::string before = lots.GetSQL();
    lots.m_strFilter = "[Missing] = 1";
    EXPECT_THROW(lots.Requery(), CDBException);
    // The failed text must not replace the last good one. With the filter cleared again, filter
    // and sort are the same as in the last good run, so Requery may repeat the statement it has
    // kept; had it kept the failed one, it would fail again.
    EXPECT_EQ(lots.GetSQL(), before);
    lots.m_strFilter.clear();
    ASSERT_TRUE(lots.Requery());
    EXPECT_EQ(lots.GetSQL(), before);
    long rows = 0;
    for (; !lots.IsEOF(); lots.MoveNext())
        ++rows;
    EXPECT_EQ(rows, 3);
}

TEST_F(RecordsetReadTest, ASetWithoutADatabaseConnectsItself) {
    struct OwnSet : LotSet {
        OwnSet() : LotSet(nullptr) {}
        // With no database passed in, the set asks this method for a connection string and opens a
        // database of its own.
        std::string GetDefaultConnect() override { return "ODBC;DSN=Parcels"; }
    } lots;
    lots.m_strFilter = "[ID] = 1";
    ASSERT_TRUE(lots.Open(CRecordset::forwardOnly));
    EXPECT_EQ(lots.m_owner, "O'Brien");
    lots.Close();
    // The connection the set made ends with Close, and the pointer is null again as it was at the
    // start.
    EXPECT_EQ(lots.m_pDatabase, nullptr);
}

TEST_F(RecordsetReadTest, ReopensAndCloses) {
    LotSet lots(&m_database);
    lots.Open(CRecordset::forwardOnly);
    lots.MoveNext();
    // Opening an open set starts it over: it had moved on to ID 1 and now stands on ID 3, the
    // first row, again.
    lots.Open(CRecordset::forwardOnly);
    EXPECT_EQ(lots.m_id, 3);
    lots.Close();
    EXPECT_FALSE(lots.IsOpen());
    EXPECT_THROW(lots.MoveNext(), CDBException);
}

}  // namespace

namespace {

// A cut falls between characters: a two- or three-byte character the field's
// length would split is left out whole, as sqlite3 counts them.
TEST_F(RecordsetReadTest, TextIsCutBetweenUtf8Characters) {
    // Nine bytes, six characters: S, m, a two-byte é, t, h and a three-byte euro sign. A length of
    // 3 would split the é and leaves "Sm"; 4 takes it in. Lengths 7 and 8 would split the euro
    // sign and leave five characters; 9 keeps all six.
    Sqlite("parcels.db", "UPDATE Lots SET Owner = 'Sm\xC3\xA9th\xE2\x82\xAC' WHERE ID = 3;");
    const struct {
        int length;
        const char* characters;  // how many characters sqlite3 keeps
    } cases[] = {{2, "2"}, {3, "2"}, {4, "3"}, {6, "5"}, {7, "5"}, {8, "5"}, {9, "6"}};
    for (const auto& c : cases) {
        LotSet lots(&m_database);
        lots.m_ownerLength = c.length;
        lots.m_strFilter = "[ID] = 3";
        lots.Open(CRecordset::snapshot);
        // The program ends its row with a line break, so one is added to the owner before
        // comparing.
        EXPECT_EQ(lots.m_owner + "\n", Sqlite("parcels.db", std::string("SELECT substr(Owner, 1, ") +
                                                                c.characters + ") FROM Lots WHERE ID = 3;"))
            << c.length;
    }
}

// A whole number a 32-bit field cannot hold fails the read instead of
// arriving as another number.
TEST_F(RecordsetReadTest, ANumberBeyondThirtyTwoBitsFailsItsField) {
    // One value is above the largest 32-bit number and one is just below the smallest. Cut to 32
    // bits, 3000000000 would arrive as -1294967296.
    for (const char* id : {"3000000000", "-2147483649"}) {
        Sqlite("parcels.db", std::string("UPDATE Lots SET ID = ") + id + " WHERE Owner = 'Smith';");
        LotSet lots(&m_database);
        // The row is found by its owner because the loop keeps changing its ID.
        lots.m_strFilter = "[Owner] = 'Smith'";
        try {
            lots.Open(CRecordset::snapshot);
            FAIL() << id << " read as " << lots.m_id;
        } catch (const CDBException& e) {
            // 22003 is ODBC's state for a numeric value out of range.
            EXPECT_EQ(e.m_strSqlState, "22003") << id;
        }
    }
    // The two limits themselves still fit and must be read unchanged.
    Sqlite("parcels.db", "UPDATE Lots SET ID = -2147483648, Zone = 2147483647 WHERE Owner = 'Smith';");
    LotSet lots(&m_database);
    lots.m_strFilter = "[Owner] = 'Smith'";
    lots.Open(CRecordset::snapshot);
    // Written as a subtraction because 2147483648 does not fit an int, so its negation would not
    // be an int constant.
    EXPECT_EQ(lots.m_id, -2147483647 - 1);
    EXPECT_EQ(lots.m_zone, 2147483647);
}

}  // namespace
