/*
 * Changes a table through recordsets, then asks the separate sqlite3 program what the database
 * file holds, so that a mistake made alike in ODBC writing and reading still shows. The usual path
 * is Open, AddNew or Edit, assignments to the set's members, and Update; Delete acts at once on
 * the current row. Row and Sqlite give the stored state as text to compare. The starting table has
 * three rows in the order 3, 1, 2, so an unsorted set opens on ID 3 and MoveLast lands on ID 2.
 */
#include "platform/odbc/recordset.h"

#include <gtest/gtest.h>

#include "recordset_sets.h"

namespace {

class RecordsetEditTest : public LotsTest {
protected:
    // The lot's row as the sqlite3 program prints it, the area exact.
    std::string Row(int id) const {
        // The notes are shown as their length and first eight characters, which keeps a huge text
        // comparable in one short line: 70001 x's and "end" give 70004:xxxxxxxx. An empty text
        // gives "0:" and so stays apart from NULL.
        return Sqlite("parcels.db",
                      "SELECT ID, Owner, CASE WHEN Area IS NULL THEN NULL ELSE ieee754(Area) END, Zone, "
                      "CASE WHEN Notes IS NULL THEN NULL ELSE length(Notes) || ':' || substr(Notes, 1, 8) "
                      "END FROM Lots WHERE ID = " +
                          std::to_string(id) + ";");
    }
};

TEST_F(RecordsetEditTest, AddedRowsReachTheFileAsWritten) {
    struct Case {
        LONG id;
        std::string owner;
        double area;
        int zone;
        std::string notes;
    };
    const std::string longNotes = std::string(70001, 'x') + "end";
    // The values are ones that break easily on the way: quotes and SQL inside a text, a tiny
    // negative double, characters beyond ASCII, a line break, and notes longer than 65,536
    // characters.
    const std::vector<Case> cases = {
        {10, "Smith & Sons", 0.1, 0, "plain"},
        {-11, "O'Neil'); DROP TABLE Lots; --", -1e-300, -32768, longNotes},
        {12, "Ünïcødé", 1234567.875, 7, "two\nlines"},
    };
    LotSet lots(&m_database);
    lots.Open(CRecordset::dynaset);
    ASSERT_TRUE(lots.CanAppend());
    for (const Case& lot : cases) {
        lots.AddNew();
        lots.m_id = lot.id;
        lots.m_owner = lot.owner;
        lots.m_area = lot.area;
        lots.m_zone = lot.zone;
        lots.m_notes = lot.notes;
        ASSERT_TRUE(lots.Update());
    }
    for (const Case& lot : cases) {
        // size() counts bytes and SQLite's length() counts characters. They agree here because the
        // notes are plain ASCII; the owner beyond ASCII is compared whole.
        const std::string notes = std::to_string(lot.notes.size()) + ":" + lot.notes.substr(0, 8);
        EXPECT_EQ(Row(lot.id), std::to_string(lot.id) + "|" + lot.owner + "|" + Ieee754(lot.area) + "|" +
                                   std::to_string(lot.zone) + "|" + notes + "\n");
    }
    // Three rows to start with and three added. The SQL inside the second owner was stored as
    // text, since the table is still there to count.
    EXPECT_EQ(Sqlite("parcels.db", "SELECT count(*) FROM Lots;"), "6\n");
    // Read back through a new set, field by field.
    LotSet again(&m_database);
    again.m_strFilter = "[ID] = -11";
    again.Open(CRecordset::forwardOnly);
    EXPECT_EQ(again.m_owner, cases[1].owner);
    EXPECT_EQ(again.m_area, cases[1].area);
    EXPECT_EQ(again.m_zone, cases[1].zone);
    // Row shows just the length and the beginning, so this comparison is the one that proves the
    // end of the long text arrived.
    EXPECT_EQ(again.m_notes, longNotes);
}

TEST_F(RecordsetEditTest, AFieldLeftUnsetInANewRowIsNull) {
    LotSet lots(&m_database);
    lots.Open(CRecordset::dynaset);
    // Puts the set on a known row, ID 2, so that the return to it after Update can be checked.
    lots.MoveLast();
    lots.AddNew();
    lots.m_id = 20;
    // Zero is a value like any other.
    lots.m_zone = 0;
    // Assigning the member is enough to make the field count as set, even though 0 is also what a
    // null number reads as.
    EXPECT_FALSE(lots.IsFieldNull(&lots.m_zone));
    EXPECT_TRUE(lots.IsFieldNull(&lots.m_area));
    ASSERT_TRUE(lots.Update());
    EXPECT_EQ(Row(20), "20|NULL|NULL|0|NULL\n");
    // The row that was current is current again; the new one follows the last.
    EXPECT_EQ(lots.m_id, 2);
    lots.MoveNext();
    EXPECT_EQ(lots.m_id, 20);
    EXPECT_TRUE(lots.IsFieldNull(&lots.m_owner));
}

TEST_F(RecordsetEditTest, ASnapshotDoesNotShowTheRowsItAdded) {
    LotSet lots(&m_database);
    lots.Open(CRecordset::snapshot);
    lots.AddNew();
    lots.m_id = 30;
    lots.Update();
    // The last row is still the third of those read at Open; the added row shows after Requery has
    // run the statement again.
    lots.MoveLast();
    EXPECT_EQ(lots.m_id, 2);
    lots.Requery();
    lots.MoveLast();
    EXPECT_EQ(lots.m_id, 30);
}

TEST_F(RecordsetEditTest, EditWritesOnlyTheFieldsThatChanged) {
    LotSet lots(&m_database);
    lots.m_strFilter = "[ID] = 1";
    lots.Open(CRecordset::dynaset);
    ASSERT_TRUE(lots.CanUpdate());
    // Another connection changes the owner meanwhile: an edit of the area leaves it.
    Sqlite("parcels.db", "UPDATE Lots SET Owner = 'Kelly' WHERE ID = 1;");
    lots.Edit();
    lots.m_area = 99.5;
    EXPECT_TRUE(lots.IsFieldDirty(&lots.m_area));
    EXPECT_FALSE(lots.IsFieldDirty(&lots.m_owner));
    ASSERT_TRUE(lots.Update());
    // The set still holds the owner it read at Open. Had Update written every field, that old name
    // would have replaced Kelly.
    EXPECT_EQ(Row(1), "1|Kelly|" + Ieee754(99.5) + "|-4|NULL\n");
    EXPECT_EQ(lots.m_area, 99.5);

    lots.Edit();
    // A null has to be asked for: assigning 0 would store the number 0 in place of -4.
    lots.SetFieldNull(&lots.m_zone);
    lots.m_notes = std::string(65537, 'q');
    ASSERT_TRUE(lots.Update());
    EXPECT_EQ(Row(1), "1|Kelly|" + Ieee754(99.5) + "|NULL|65537:qqqqqqqq\n");
    EXPECT_TRUE(lots.IsFieldNull(&lots.m_zone));

    // Nothing changed: nothing written.
    lots.Edit();
    // An Update with nothing to write returns false but still ends the edit, so the next Update
    // has no Edit or AddNew before it and throws.
    EXPECT_FALSE(lots.Update());
    EXPECT_THROW(lots.Update(), CDBException);
}

TEST_F(RecordsetEditTest, EditAfterMovingAndCancel) {
    LotSet lots(&m_database);
    lots.m_strSort = "[ID]";
    lots.Open(CRecordset::dynaset);
    lots.MoveNext();
    lots.Edit();
    lots.m_owner = "Ngata";
    lots.Update();
    // Leaving the row and coming back shows that the set gives the edited owner on a later visit
    // too, no longer the null it read first.
    lots.MovePrev();
    lots.MoveNext();
    EXPECT_EQ(lots.m_owner, "Ngata");
    EXPECT_FALSE(lots.IsFieldNull(&lots.m_owner));
    EXPECT_EQ(Row(2), "2|Ngata|NULL|NULL|0:\n");

    lots.Edit();
    lots.m_owner = "Nobody";
    // CancelUpdate puts the members back as they were before Edit. After AddNew it does the same,
    // so m_id is 2 again and not 40.
    lots.CancelUpdate();
    EXPECT_EQ(lots.m_owner, "Ngata");
    lots.AddNew();
    lots.m_id = 40;
    lots.CancelUpdate();
    EXPECT_EQ(lots.m_id, 2);
    EXPECT_EQ(Sqlite("parcels.db", "SELECT count(*) FROM Lots WHERE Owner = 'Nobody' OR ID = 40;"), "0\n");
}

TEST_F(RecordsetEditTest, DeleteRemovesTheRowAndTheNextMoveFindsTheFollowingOne) {
    LotSet lots(&m_database);
    lots.m_strSort = "[ID]";
    lots.Open(CRecordset::dynaset);
    lots.MoveNext();
    // Delete leaves the set standing on the gap: there is no row to edit until a move. MoveNext
    // then finds ID 3, without skipping it, and MovePrev finds ID 1.
    lots.Delete();
    EXPECT_TRUE(lots.IsDeleted());
    EXPECT_THROW(lots.Edit(), CDBException);
    EXPECT_EQ(Sqlite("parcels.db", "SELECT ID FROM Lots ORDER BY ID;"), "1\n3\n");
    lots.MoveNext();
    EXPECT_FALSE(lots.IsDeleted());
    EXPECT_EQ(lots.m_id, 3);
    lots.MovePrev();
    EXPECT_EQ(lots.m_id, 1);
    lots.Delete();
    // With ID 1 deleted nothing lies before the gap, so MovePrev ends before the first row; the
    // next MoveNext reaches ID 3, the one row left.
    lots.MovePrev();
    EXPECT_TRUE(lots.IsBOF());
    lots.MoveNext();
    EXPECT_EQ(lots.m_id, 3);
}

TEST_F(RecordsetEditTest, AForwardOnlySetEditsItsCurrentRow) {
    LotSet lots(&m_database);
    lots.Open(CRecordset::forwardOnly);
    // The table's order is 3, 1, 2: this move reaches ID 1, which is edited, and the next reaches
    // ID 2, which is deleted. The edit must not disturb the result still being read.
    lots.MoveNext();
    lots.Edit();
    lots.m_owner = "Forward";
    lots.Update();
    lots.MoveNext();
    lots.Delete();
    EXPECT_EQ(Sqlite("parcels.db", "SELECT ID, Owner FROM Lots;"), "3|Smith\n1|Forward\n");
}

TEST_F(RecordsetEditTest, ReadOnlySetsViewsAndQueriesCannotBeChanged) {
    Sqlite("parcels.db", "CREATE VIEW Big AS SELECT * FROM Lots WHERE Area > 1;");
    LotSet readOnly(&m_database);
    readOnly.Open(CRecordset::dynaset, "", CRecordset::readOnly);
    LotSet view(&m_database);
    view.Open(CRecordset::dynaset, "[Big]");
    LotSet query(&m_database);
    query.Open(CRecordset::dynaset, "SELECT * FROM Lots");
    // Each set is closed to changes for its own reason: the option given to Open, a view in place
    // of a table, and a whole statement in place of a table name.
    for (LotSet* set : {&readOnly, &view, &query}) {
        EXPECT_FALSE(set->CanUpdate());
        EXPECT_FALSE(set->CanAppend());
        EXPECT_THROW(set->AddNew(), CDBException);
        EXPECT_THROW(set->Edit(), CDBException);
        EXPECT_THROW(set->Delete(), CDBException);
    }
    // The refused calls leave the row that was read in place.
    EXPECT_EQ(view.m_id, 1);
    LotSet appendOnly(&m_database);
    appendOnly.Open(CRecordset::dynaset, "", CRecordset::appendOnly);
    EXPECT_TRUE(appendOnly.CanAppend());
    EXPECT_FALSE(appendOnly.CanUpdate());
}

TEST_F(RecordsetEditTest, ARowGoneMeanwhileFailsTheEdit) {
    LotSet lots(&m_database);
    lots.Open(CRecordset::dynaset);
    // ID 3 is the row the set stands on after Open. Edit still works from the values held in
    // memory; it is Update that finds no row to change and throws.
    Sqlite("parcels.db", "DELETE FROM Lots WHERE ID = 3;");
    lots.Edit();
    lots.m_owner = "Late";
    EXPECT_THROW(lots.Update(), CDBException);
    EXPECT_THROW(lots.Delete(), CDBException);
}

TEST_F(RecordsetEditTest, FieldsMadeFromTheResultEditByName) {
    TextSet table(&m_database);
    table.m_strFilter = "[ID] = 3";
    table.Open(CRecordset::dynaset);
    table.Edit();
    // The values are numbered from zero in column order, so 2 is Area and 1 is Owner.
    table.m_values[2] = "12.25";
    table.m_values[1] = "";
    table.Update();
    // Text bound into a DOUBLE column is stored as the number.
    EXPECT_EQ(Sqlite("parcels.db", "SELECT typeof(Area), Area, quote(Owner) FROM Lots WHERE ID = 3;"),
              "real|12.25|''\n");
}

}  // namespace

namespace {

// An empty dynaset that gains a row reaches it; the row shows what the table
// holds (the key the engine gave, a column's default), and the count follows
// the rows added and deleted.
TEST_F(RecordsetEditTest, ARowAddedToAnEmptyDynasetIsReachedAsTheTableHoldsIt) {
    Sqlite("parcels.db",
           "CREATE TABLE Empty (ID INTEGER PRIMARY KEY, Owner TEXT DEFAULT 'Crown', Area DOUBLE, Zone SHORT, "
           "Notes LONGTEXT);");
    LotSet lots(&m_database);
    lots.m_defaultSql = "[Empty]";
    lots.Open(CRecordset::dynaset);
    ASSERT_TRUE(lots.IsEOF() && lots.IsBOF());
    lots.AddNew();
    // Just Area is set, so the insert must leave the other columns out: naming Owner with a null
    // would override its default 'Crown'.
    lots.m_area = 2.5;
    ASSERT_TRUE(lots.Update());
    // The row is counted at once, but the set stays past the end until a move. It is no longer at
    // both ends, as there is now a row before it.
    EXPECT_EQ(lots.GetRecordCount(), 1);
    EXPECT_TRUE(lots.IsEOF());
    EXPECT_FALSE(lots.IsBOF());
    lots.MoveLast();
    ASSERT_FALSE(lots.IsEOF());
    EXPECT_EQ(Sqlite("parcels.db", "SELECT ID, Owner, Area FROM Empty;"), "1|Crown|2.5\n");
    EXPECT_EQ(lots.m_id, 1);
    EXPECT_EQ(lots.m_owner, "Crown");
    EXPECT_EQ(lots.m_area, 2.5);
    EXPECT_TRUE(lots.IsFieldNull(&lots.m_zone));
    lots.MovePrev();
    EXPECT_TRUE(lots.IsBOF());
    // The set stands before the first row here, and Delete needs a current one.
    lots.MoveFirst();
    lots.Delete();
    EXPECT_EQ(lots.GetRecordCount(), 0);
    EXPECT_EQ(Sqlite("parcels.db", "SELECT count(*) FROM Empty;"), "0\n");
}

TEST_F(RecordsetEditTest, TheCountGoesDownWithEachRowDeleted) {
    LotSet lots(&m_database);
    lots.Open(CRecordset::dynaset);
    // The count covers the rows reached so far, so the end must be visited before 3 can be
    // expected.
    lots.MoveLast();
    ASSERT_EQ(lots.GetRecordCount(), 3);
    lots.Delete();
    // Delete leaves no current row; this move lands on ID 1, now the last of two.
    lots.MoveLast();
    EXPECT_EQ(lots.GetRecordCount(), 2);
    lots.AddNew();
    lots.m_id = 9;
    lots.Update();
    EXPECT_EQ(lots.GetRecordCount(), 3);
    lots.MoveLast();
    EXPECT_EQ(lots.m_id, 9);
    EXPECT_EQ(lots.GetRecordCount(), 3);
    EXPECT_EQ(Sqlite("parcels.db", "SELECT count(*) FROM Lots;"), "3\n");
}

}  // namespace
