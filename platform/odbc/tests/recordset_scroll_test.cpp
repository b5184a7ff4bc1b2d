/*
 * Moves through recordsets and checks where each move ends: the row in the members, its index from
 * zero, the ends before the first and past the last row, and the count. In a scrolling set the
 * count grows with the rows reached and is final once the last has been reached; Requery starts it
 * over. Later tests cover when Requery builds a new statement, sets that take their fields from
 * the result, and bookmarks that find a row again after others were added or deleted. An unsorted
 * set gives the rows as 3, 1, 2.
 */
#include "platform/odbc/recordset.h"

#include <gtest/gtest.h>

#include "recordset_sets.h"

namespace {

class RecordsetScrollTest : public LotsTest {
protected:
    // The IDs from the current row to the end.
    static std::vector<LONG> Rest(LotSet& lots) {
        // Reading starts at the current row and leaves the set past the last one, so a caller has
        // to move back or requery before it reads again.
        std::vector<LONG> ids;
        for (; !lots.IsEOF(); lots.MoveNext())
            ids.push_back(lots.m_id);
        return ids;
    }
};

TEST_F(RecordsetScrollTest, MovesBothWaysOverADynasetAndASnapshot) {
    // The same steps must give the same results for both scrolling types.
    for (const UINT type : {UINT{CRecordset::dynaset}, UINT{CRecordset::snapshot}}) {
        LotSet lots(&m_database);
        lots.m_strSort = "[ID]";
        ASSERT_TRUE(lots.Open(type));
        EXPECT_TRUE(lots.CanScroll());
        EXPECT_EQ(lots.m_id, 1);
        EXPECT_EQ(lots.CurrentRecord(), 0);
        // The count tells how many rows have been reached, not how many there are: 1 after Open, 2
        // after one step, 3 after MoveLast.
        EXPECT_EQ(lots.GetRecordCount(), 1);
        lots.MoveNext();
        EXPECT_EQ(lots.m_id, 2);
        EXPECT_EQ(lots.GetRecordCount(), 2);
        lots.MovePrev();
        EXPECT_EQ(lots.m_id, 1);
        // One step before the first row is allowed and sets IsBOF; a second one throws. The end
        // works the same way, and MovePrev from there returns to the last row.
        lots.MovePrev();
        EXPECT_TRUE(lots.IsBOF());
        EXPECT_FALSE(lots.IsEOF());
        EXPECT_THROW(lots.MovePrev(), CDBException);
        // From before the first row the next is the first.
        lots.MoveNext();
        EXPECT_EQ(lots.m_id, 1);
        lots.MoveLast();
        EXPECT_EQ(lots.m_id, 3);
        EXPECT_EQ(lots.CurrentRecord(), 2);
        EXPECT_EQ(lots.GetRecordCount(), 3);
        lots.MoveNext();
        EXPECT_TRUE(lots.IsEOF());
        EXPECT_THROW(lots.MoveNext(), CDBException);
        lots.MovePrev();
        EXPECT_EQ(lots.m_id, 3);
        lots.MoveFirst();
        // Moves are counted from the current row: from index 0 by 2 to ID 3, then back by 1 to ID
        // 2.
        lots.Move(2);
        EXPECT_EQ(lots.m_id, 3);
        lots.Move(-1);
        EXPECT_EQ(lots.m_id, 2);
        lots.SetAbsolutePosition(0);
        EXPECT_EQ(lots.m_id, 1);
        // A jump beyond the last row stops past the end without throwing.
        lots.Move(5);
        EXPECT_TRUE(lots.IsEOF());
        // A negative absolute position counts from the end, so -1 is the last row.
        lots.Move(-1, SQL_FETCH_ABSOLUTE);
        EXPECT_EQ(lots.m_id, 3);
        lots.MoveFirst();
        EXPECT_EQ(Rest(lots), (std::vector<LONG>{1, 2, 3}));
    }
}

// The count is final once a move has reached the last row, whichever way.
TEST_F(RecordsetScrollTest, TheStatusTellsTheCurrentRowAndWhetherTheEndWasReached) {
    // Puts index and finality into one pair to compare; the comparison with FALSE turns the BOOL
    // into the bool that the expected pairs hold.
    const auto status = [](const CRecordset& set) {
        CRecordsetStatus s;
        set.GetStatus(s);
        return std::pair{s.m_lCurrentRecord, s.m_bRecordCountFinal != FALSE};
    };
    LotSet lots(&m_database);
    lots.m_strSort = "[ID]";
    ASSERT_TRUE(lots.Open(CRecordset::snapshot));
    EXPECT_EQ(status(lots), (std::pair{0L, false}));
    lots.MoveNext();
    EXPECT_EQ(status(lots), (std::pair{1L, false}));
    lots.MoveNext();
    // A scrolling set knows the count as soon as it stands on the last row, without stepping past
    // it, and going back to the first row does not lose that.
    EXPECT_EQ(status(lots), (std::pair{2L, true}));
    lots.MoveFirst();
    EXPECT_EQ(status(lots), (std::pair{0L, true}));
    lots.Requery();
    EXPECT_EQ(status(lots), (std::pair{0L, false}));
    lots.MoveLast();
    EXPECT_EQ(status(lots), (std::pair{2L, true}));
    lots.m_strFilter = "[ID] > 5";
    lots.Requery();
    // With no rows there is no current record, which is told as -1, and the count is final at
    // once.
    EXPECT_EQ(status(lots), (std::pair{-1L, true}));

    LotSet forward(&m_database);
    ASSERT_TRUE(forward.Open(CRecordset::forwardOnly));
    forward.Move(2);
    // A forward-only set standing on the last of three rows does not yet know that it is the last.
    // One more move finds the end, and the index is then 3, one past the last row's.
    EXPECT_EQ(status(forward), (std::pair{2L, false}));
    forward.MoveNext();
    EXPECT_EQ(status(forward), (std::pair{3L, true}));
}

TEST_F(RecordsetScrollTest, AForwardOnlySetRefusesToGoBack) {
    LotSet lots(&m_database);
    lots.Open(CRecordset::forwardOnly);
    // These three moves may lead backwards or need the end in advance. The refusals leave the set
    // on its first row, which the next move starts from.
    for (auto move : {&CRecordset::MovePrev, &CRecordset::MoveFirst, &CRecordset::MoveLast})
        EXPECT_THROW((lots.*move)(), CDBException);
    // The third row of the table's order: 3, 1, 2.
    lots.Move(2);
    EXPECT_EQ(lots.m_id, 2);
    EXPECT_EQ(lots.CurrentRecord(), 2);
}

TEST_F(RecordsetScrollTest, TheDefaultTypeIsTheSetsOwn) {
    LotSet lots(&m_database);
    lots.m_nDefaultType = CRecordset::forwardOnly;
    // Open without a type takes m_nDefaultType as it is at that moment, so changing it between two
    // calls changes the kind of set.
    lots.Open();
    EXPECT_FALSE(lots.CanScroll());
    lots.m_nDefaultType = CRecordset::dynaset;
    lots.Open();
    EXPECT_TRUE(lots.CanScroll());
    EXPECT_TRUE(lots.CanRestart());
    lots.Close();
    EXPECT_FALSE(lots.CanRestart());
    // A number that is not one of the set types is refused.
    EXPECT_THROW(lots.Open(7), CDBException);
}

TEST_F(RecordsetScrollTest, RequeryRunsTheChangedFilterAndSeesNewRows) {
    LotSet lots(&m_database);
    lots.m_strFilter = "[ID] < 3";
    lots.m_strSort = "[ID] DESC";
    lots.Open(CRecordset::dynaset);
    EXPECT_EQ(Rest(lots), (std::vector<LONG>{2, 1}));
    Sqlite("parcels.db", "INSERT INTO Lots (ID) VALUES (0);");
    // Rest left the set past its end. Requery puts it on the first row again and picks up ID 0,
    // which another program added and the filter lets through.
    ASSERT_TRUE(lots.Requery());
    EXPECT_EQ(Rest(lots), (std::vector<LONG>{2, 1, 0}));
    // Without the filter the statement is built anew: the WHERE part goes, the sort stays, and ID
    // 3 appears.
    lots.m_strFilter.clear();
    lots.Requery();
    EXPECT_EQ(lots.GetSQL(),
              "SELECT [ID], [Owner], [Area], [Zone], [Notes], _ROWID_ FROM [Lots] ORDER BY [ID] DESC");
    EXPECT_EQ(Rest(lots), (std::vector<LONG>{3, 2, 1, 0}));
}

TEST_F(RecordsetScrollTest, RequeryKeepsTheStatementUntilTheFilterOrSortChanges) {
    LotSet lots(&m_database);
    lots.Open(CRecordset::snapshot);
    // A new default statement is not run by a plain requery ...
    lots.m_defaultSql = "SELECT ID, Owner, Area, Zone, Notes FROM Lots WHERE ID = 2";
    lots.Requery();
    // The new default would give one row in all, so the 3 after MoveLast is what proves that the
    // old statement ran.
    EXPECT_EQ(lots.GetRecordCount(), 1);
    lots.MoveLast();
    EXPECT_EQ(lots.GetRecordCount(), 3);
    // ... but is once the remembered filter and sort differ.
    lots.ForgetLastRun();
    lots.Requery();
    EXPECT_EQ(lots.GetSQL(), "SELECT ID, Owner, Area, Zone, Notes FROM Lots WHERE ID = 2");
    lots.MoveLast();
    EXPECT_EQ(lots.GetRecordCount(), 1);
    EXPECT_EQ(lots.m_id, 2);
}

TEST_F(RecordsetScrollTest, FieldsMadeFromTheResultReadEveryColumnAsText) {
    TextSet table(&m_database);
    table.m_strSort = "[ID]";
    table.Open(CRecordset::snapshot);
    EXPECT_EQ(table.GetSQL(), "SELECT *, _ROWID_ FROM [Lots] ORDER BY [ID]");
    // The names come from the result's own columns, without the rowid that the statement adds.
    EXPECT_EQ(table.m_names, (std::vector<std::string>{"ID", "Owner", "Area", "Zone", "Notes"}));
    std::string read;
    for (; !table.IsEOF(); table.MoveNext())
        for (std::size_t i = 0; i < table.m_values.size(); ++i)
            read += (table.IsFieldNull(&table.m_values[i]) ? "NULL" : table.m_values[i]) +
                    (i + 1 < table.m_values.size() ? "|" : "\n");
    EXPECT_EQ(read, Sqlite("parcels.db", "SELECT * FROM Lots ORDER BY ID;"));

    // A whole statement, its filter and sort added.
    TextSet query(&m_database);
    query.m_defaultSql = "SELECT Owner AS Who, ID * 2 AS Twice FROM Lots";
    query.m_strFilter = "ID > 1";
    query.m_strSort = "Twice DESC";
    query.Open(CRecordset::snapshot);
    // The names follow the aliases in the statement. Filter and sort are applied to it too: IDs 2
    // and 3 remain, and 3, with Twice = 6, comes first.
    EXPECT_EQ(query.m_names, (std::vector<std::string>{"Who", "Twice"}));
    EXPECT_EQ(query.m_values, (std::vector<std::string>{"Smith", "6"}));
    EXPECT_FALSE(query.CanUpdate());
}

}  // namespace

namespace {

// A bookmark is a number kept in a CDBVariant. It belongs to the row and not to its place, and it
// holds for one run of the query.
class RecordsetBookmarkTest : public LotsTest {};

TEST_F(RecordsetBookmarkTest, AMarkFindsItsRowAfterMovesAdditionsAndDeletions) {
    LotSet lots(&m_database);
    lots.m_strSort = "[ID]";
    ASSERT_TRUE(lots.Open(CRecordset::dynaset));
    ASSERT_TRUE(lots.CanBookmark());
    lots.MoveNext();
    CDBVariant second;
    lots.GetBookmark(second);
    EXPECT_EQ(second.m_dwType, DBVT_LONG);
    CDBVariant first;
    lots.MoveFirst();
    lots.GetBookmark(first);
    EXPECT_NE(first.m_lVal, second.m_lVal);

    lots.MoveLast();
    lots.SetBookmark(second);
    EXPECT_EQ(lots.m_id, 2);
    // The mark brings back the row together with its index, here 1 as the second of three.
    EXPECT_EQ(lots.CurrentRecord(), 1);

    // An added row gets a mark of its own; the first row's deletion moves
    // the second up a place, and its mark still finds it.
    lots.AddNew();
    lots.m_id = 9;
    ASSERT_TRUE(lots.Update());
    // The added row stands at the end of the dynaset, so MoveLast reaches it to take its mark.
    lots.MoveLast();
    ASSERT_EQ(lots.m_id, 9);
    CDBVariant added;
    lots.GetBookmark(added);
    lots.SetBookmark(first);
    lots.Delete();
    lots.SetBookmark(second);
    EXPECT_EQ(lots.m_id, 2);
    // The index went from 1 to 0 because the row before it was deleted, yet the mark still leads
    // to ID 2.
    EXPECT_EQ(lots.CurrentRecord(), 0);
    lots.SetBookmark(added);
    EXPECT_EQ(lots.m_id, 9);

    // A deleted row's mark, a mark of none and a mark of the last run find nothing.
    EXPECT_THROW(lots.SetBookmark(first), CDBException);
    CDBVariant none;
    EXPECT_THROW(lots.SetBookmark(none), CDBException);
    ASSERT_TRUE(lots.Requery());
    EXPECT_THROW(lots.SetBookmark(second), CDBException);
    // Requery put the set on ID 2, now the first row left, and the refused mark did not move it.
    EXPECT_EQ(lots.m_id, 2);
}

TEST_F(RecordsetBookmarkTest, AForwardOnlySetHasNone) {
    LotSet lots(&m_database);
    ASSERT_TRUE(lots.Open(CRecordset::forwardOnly));
    EXPECT_FALSE(lots.CanBookmark());
    CDBVariant mark;
    EXPECT_THROW(lots.GetBookmark(mark), CDBException);
    EXPECT_THROW(lots.SetBookmark(mark), CDBException);
    // The refused GetBookmark leaves the variant empty, so it cannot be taken for a mark.
    EXPECT_EQ(mark.m_dwType, DBVT_NULL);
}

}  // namespace
