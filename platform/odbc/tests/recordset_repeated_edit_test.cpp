// A set's changes run one after another through the statement it keeps:
// each row must reach the file as written whatever the row before it was.

#include "platform/odbc/recordset.h"

#include <gtest/gtest.h>

#include "recordset_sets.h"

namespace {

// Makes several changes through one set and checks each stored row. Row lengths, nulls and kinds
// of change vary from one step to the next, so anything left over from the step before would show
// in the text Row gives.
class RecordsetRepeatedEditTest : public LotsTest {
protected:
    // The notes appear as length, first four and last three characters, so that a wrong tail shows
    // as well as a wrong beginning. For a short text the pieces overlap: "ab" gives 2:ab:ab.
    std::string Row(int id) const {
        return Sqlite("parcels.db",
                      "SELECT ID, Owner, Area, Zone, CASE WHEN Notes IS NULL THEN NULL ELSE length(Notes) || "
                      "':' || substr(Notes, 1, 4) || ':' || substr(Notes, -3) END FROM Lots WHERE ID = " +
                          std::to_string(id) + ";");
    }
    // Adds one complete row whose area and zone follow from the ID, so the expected text can be
    // worked out: ID 11 gives 5.5 and 11. Halves are exact in binary and print without rounding. A
    // null owner pointer stores NULL. The function returns void because ASSERT_TRUE needs that; a
    // failure there leaves Add but not the calling test.
    static void Add(LotSet& lots, LONG id, const char* owner, const std::string& notes) {
        lots.AddNew();
        lots.m_id = id;
        if (owner != nullptr)
            lots.m_owner = owner;
        else
            lots.SetFieldNull(&lots.m_owner);
        lots.m_area = id * 0.5;
        lots.m_zone = static_cast<int>(id);
        lots.m_notes = notes;
        ASSERT_TRUE(lots.Update());
    }
};

TEST_F(RecordsetRepeatedEditTest, RowsOfOneTextWithNullsAndChangingLengths) {
    const std::string longNotes = std::string(70000, 'x') + "end";
    struct Case {
        LONG id;
        const char* owner;
        std::string notes;
        std::string expected;
    };
    // The order matters: a long text, a null owner with short notes, empty notes, and then long
    // ones again. A length or null mark kept from the row before would spoil the next row.
    const std::vector<Case> cases = {
        {10, "Longer owner name", longNotes, "10|Longer owner name|5.0|10|70003:xxxx:end\n"},
        {11, nullptr, "ab", "11|NULL|5.5|11|2:ab:ab\n"},
        // An empty text is the field's null: the row's insert names no notes.
        {12, "Z", "", "12|Z|6.0|12|NULL\n"},
        {13, "Back to a long one", "short", "13|Back to a long one|6.5|13|5:shor:ort\n"},
        {14, nullptr, longNotes, "14|NULL|7.0|14|70003:xxxx:end\n"},
    };
    LotSet lots(&m_database);
    lots.Open(CRecordset::dynaset);
    for (const Case& lot : cases)
        Add(lots, lot.id, lot.owner, lot.notes);
    // Read after all the additions, so a later insert that harmed an earlier row would show too.
    for (const Case& lot : cases)
        EXPECT_EQ(Row(lot.id), lot.expected) << lot.id;
}

TEST_F(RecordsetRepeatedEditTest, ARefusedRowLeavesTheNextOneWhole) {
    // The index makes the engine refuse a second row with the same ID, here 40.
    Sqlite("parcels.db", "CREATE UNIQUE INDEX LotsID ON Lots (ID);");
    LotSet lots(&m_database);
    lots.Open(CRecordset::dynaset);
    Add(lots, 40, "first", "one");
    lots.AddNew();
    lots.m_id = 40;
    lots.m_owner = "clash";
    lots.m_area = 1;
    lots.m_zone = 1;
    lots.m_notes = "two";
    EXPECT_THROW(lots.Update(), CDBException);
    // Gives up the refused row, so that the next AddNew starts afresh.
    lots.CancelUpdate();
    Add(lots, 41, "after", "three");
    EXPECT_EQ(Row(40), "40|first|20.0|40|3:one:one\n");
    EXPECT_EQ(Row(41), "41|after|20.5|41|5:thre:ree\n");
    // Three rows at the start plus 40 and 41; the refused row left nothing behind.
    EXPECT_EQ(Sqlite("parcels.db", "SELECT count(*) FROM Lots;"), "5\n");
    // An edit refused the same way leaves the next edit whole.
    lots.MoveFirst();
    // The loop has no test for the end: if the dynaset did not reach its added row 41, MoveNext
    // past the end would throw and fail the test.
    while (lots.m_id != 41)
        lots.MoveNext();
    lots.Edit();
    lots.m_id = 40;
    EXPECT_THROW(lots.Update(), CDBException);
    lots.CancelUpdate();
    // This edit must begin with the row's own ID, 41. If the refused 40 were still taken as a
    // change, the update would clash again.
    lots.Edit();
    lots.m_owner = "edited";
    ASSERT_TRUE(lots.Update());
    EXPECT_EQ(Row(41), "41|edited|20.5|41|5:thre:ree\n");
}

TEST_F(RecordsetRepeatedEditTest, TwoSetsOnOneTableAndEditsBetweenAdditions) {
    // Both sets work over one connection, each with changes of its own, and neither may disturb
    // the other's.
    LotSet first(&m_database);
    LotSet second(&m_database);
    first.Open(CRecordset::dynaset);
    second.Open(CRecordset::dynaset);
    Add(first, 50, "a", "from first");
    Add(second, 51, "b", "from second");
    // Edit, then AddNew, then Edit again through one set: update and insert texts alternate.
    first.MoveFirst();
    first.Edit();
    first.m_owner = "edited three";
    ASSERT_TRUE(first.Update());
    Add(first, 52, nullptr, "after the edit");
    // After an addition the row that was current before it is current again, so this edits ID 3
    // and not the new 52.
    first.Edit();
    first.m_notes = "edited again";
    ASSERT_TRUE(first.Update());
    Add(second, 53, "c", "second again");
    // Both edits are in the row, the owner from the first and the notes from the second, while
    // area and zone stay as they were.
    EXPECT_EQ(Row(3), "3|edited three|-0.1|2|12:edit:ain\n");
    EXPECT_EQ(Row(50), "50|a|25.0|50|10:from:rst\n");
    EXPECT_EQ(Row(51), "51|b|25.5|51|11:from:ond\n");
    EXPECT_EQ(Row(52), "52|NULL|26.0|52|14:afte:dit\n");
    EXPECT_EQ(Row(53), "53|c|26.5|53|12:seco:ain\n");
    // Three rows at the start and four added, two through each set.
    EXPECT_EQ(Sqlite("parcels.db", "SELECT count(*) FROM Lots;"), "7\n");
}

TEST_F(RecordsetRepeatedEditTest, AdditionsAfterRequeryAndTheTableDroppedWithTheSetOpen) {
    LotSet lots(&m_database);
    lots.Open(CRecordset::dynaset);
    Add(lots, 60, "before", "requery");
    // Runs the set's query again between two additions; the second insert must work as the first
    // did.
    lots.Requery();
    Add(lots, 61, "after", "requery");
    EXPECT_EQ(Row(60), "60|before|30.0|60|7:requ:ery\n");
    EXPECT_EQ(Row(61), "61|after|30.5|61|7:requ:ery\n");
    // The statement a set keeps holds nothing open: the table can go, and
    // the set's next row is refused, not written somewhere else.
    m_database.ExecuteSQL("DROP TABLE Lots");
    // SQLite refuses to drop a table while a statement on the same connection is still reading, so
    // an empty answer here shows that the open set had no read pending.
    EXPECT_EQ(Sqlite("parcels.db", "SELECT count(*) FROM sqlite_master WHERE name = 'Lots';"), "0\n");
    m_database.ExecuteSQL("CREATE TABLE Lots (ID LONG, Owner CHAR(254), Area DOUBLE, Zone SHORT, Notes LONGTEXT)");
    // With a table of the same name and columns in place again, the open set adds to it without
    // being reopened.
    Add(lots, 62, "new table", "same text");
    EXPECT_EQ(Row(62), "62|new table|31.0|62|9:same:ext\n");
}

TEST_F(RecordsetRepeatedEditTest, AdditionsInATransactionCommitAndRollBackWithTheSetOpen) {
    LotSet lots(&m_database);
    lots.Open(CRecordset::dynaset);
    // Autocommit is switched off on the connection handle itself, so the following additions stay
    // in one transaction until SQLEndTran.
    ASSERT_TRUE(SQL_SUCCEEDED(SQLSetConnectAttr(m_database.m_hdbc, SQL_ATTR_AUTOCOMMIT,
                                                reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0)));
    Add(lots, 70, "kept", "x");
    Add(lots, 71, "kept", "y");
    ASSERT_TRUE(SQL_SUCCEEDED(SQLEndTran(SQL_HANDLE_DBC, m_database.m_hdbc, SQL_COMMIT)));
    // The commit must leave the set able to add. This row is in a new transaction, and the
    // rollback takes back this row alone.
    Add(lots, 72, "rolled back", "z");
    ASSERT_TRUE(SQL_SUCCEEDED(SQLEndTran(SQL_HANDLE_DBC, m_database.m_hdbc, SQL_ROLLBACK)));
    SQLSetConnectAttr(m_database.m_hdbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
    // The sqlite3 program has its own connection and so sees what was committed: 70 and 71, but
    // not 72.
    EXPECT_EQ(Sqlite("parcels.db", "SELECT group_concat(ID) FROM Lots WHERE ID >= 70;"), "70,71\n");
}

}  // namespace
