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
    EXPECT_EQ(lots.GetODBCFieldCount(), 5);
    EXPECT_FALSE(lots.CanScroll());
    std::string read;
    for (; !lots.IsEOF(); lots.MoveNext()) {
        read += std::to_string(lots.m_id) + "|" + (lots.IsFieldNull(&lots.m_owner) ? "NULL" : lots.m_owner) +
                "|" + (lots.IsFieldNull(&lots.m_area) ? "NULL" : Ieee754(lots.m_area)) + "|" +
                (lots.IsFieldNull(&lots.m_zone) ? "NULL" : std::to_string(lots.m_zone)) + "|" +
                (lots.IsFieldNull(&lots.m_notes) ? "NULL" : lots.m_notes) + "\n";
    }
    EXPECT_EQ(read, Sqlite("parcels.db",
                           "SELECT ID, Owner, CASE WHEN Area IS NULL THEN NULL ELSE "
                           "ieee754(Area) END, Zone, Notes FROM Lots;"));
    EXPECT_EQ(lots.GetRecordCount(), 3);
    EXPECT_TRUE(lots.IsEOF());
    EXPECT_THROW(lots.MoveNext(), CDBException);
    EXPECT_THROW(lots.MovePrev(), CDBException);
}

TEST_F(RecordsetReadTest, ANullReadsAsEmptyTextAndZero) {
    LotSet lots(&m_database);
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
    lots.Open(CRecordset::forwardOnly, "", CRecordset::readOnly);
    EXPECT_EQ(lots.GetSQL(),
              "SELECT [ID], [Owner], [Area], [Zone], [Notes] FROM [Lots] WHERE [Zone] IS NOT NULL ORDER BY "
              "[Owner] DESC");
    EXPECT_FALSE(lots.CanUpdate());
    std::vector<LONG> ids;
    for (; !lots.IsEOF(); lots.MoveNext())
        ids.push_back(lots.m_id);
    EXPECT_EQ(ids, (std::vector<LONG>{3, 1}));
}

TEST_F(RecordsetReadTest, AWholeStatementRunsAsWritten) {
    LotSet lots(&m_database);
    lots.Open(CRecordset::forwardOnly, "SELECT ID, Owner, Area, Zone, Notes FROM Lots WHERE ID > 1");
    EXPECT_EQ(lots.GetSQL(), "SELECT ID, Owner, Area, Zone, Notes FROM Lots WHERE ID > 1");
    EXPECT_EQ(lots.GetTableName(), "");
    EXPECT_EQ(lots.GetODBCFieldCount(), 5);
    CODBCFieldInfo info;
    lots.GetODBCFieldInfo(1, info);
    EXPECT_EQ(info.m_strName, "Owner");
    EXPECT_FALSE(lots.CanUpdate());
}

TEST_F(RecordsetReadTest, TextIsCutAtTheFieldsLengthAndLongTextArrivesWhole) {
    const std::string notes(70000, 'n');
    Sqlite("parcels.db", "UPDATE Lots SET Notes = printf('%.*c', 70000, 'n') WHERE ID = 3;");
    LotSet lots(&m_database);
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
    EXPECT_TRUE(lots.IsEOF());
    EXPECT_EQ(lots.GetRecordCount(), 0);
    EXPECT_THROW(lots.MoveNext(), CDBException);
}

TEST_F(RecordsetReadTest, AFailingStatementThrowsAndLeavesTheSetClosed) {
    LotSet lots(&m_database);
    try {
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

TEST_F(RecordsetReadTest, ASetWithoutADatabaseConnectsItself) {
    struct OwnSet : LotSet {
        OwnSet() : LotSet(nullptr) {}
        std::string GetDefaultConnect() override { return "ODBC;DSN=Parcels"; }
    } lots;
    lots.m_strFilter = "[ID] = 1";
    ASSERT_TRUE(lots.Open(CRecordset::forwardOnly));
    EXPECT_EQ(lots.m_owner, "O'Brien");
    lots.Close();
    EXPECT_EQ(lots.m_pDatabase, nullptr);
}

TEST_F(RecordsetReadTest, ReopensAndCloses) {
    LotSet lots(&m_database);
    lots.Open(CRecordset::forwardOnly);
    lots.MoveNext();
    lots.Open(CRecordset::forwardOnly);
    EXPECT_EQ(lots.m_id, 3);
    lots.Close();
    EXPECT_FALSE(lots.IsOpen());
    EXPECT_THROW(lots.MoveNext(), CDBException);
}

}  // namespace
