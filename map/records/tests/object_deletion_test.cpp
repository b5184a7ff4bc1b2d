// Deleting the selected objects of a theme, read back with the sqlite3
// program: every coordinate row and the attribute record of each, nothing of
// the others; a statement the database refuses stops the deletion there.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "object_deletion.h"
#include "selection_fixture.h"

namespace {

class ObjectDeletion : public SelectionTest {
protected:
    void SetUp() override {
        SelectionTest::SetUp();
        std::string rows;
        for (int id = 1; id <= 5; ++id) {
            rows += "INSERT INTO Parcels_Atr VALUES (" + std::to_string(id) + ", 'parcel " + std::to_string(id) +
                    "');";
            for (int sequence = 0; sequence <= id; ++sequence)
                rows += "INSERT INTO Parcels_Crd VALUES (" + std::to_string(id) + ", " + std::to_string(sequence) +
                        ", 18.5, -33.5, 0, 0);";
        }
        // The coordinate table is made after the attribute rows would go in.
        OpenParcels("GG_ID INTEGER, NAME VARCHAR(20)", "");
        ProjectSqlite(rows);
    }
    std::set<int> Ids(const std::string& table, const std::string& key) const {
        std::istringstream lines(ProjectSqlite("SELECT DISTINCT " + key + " FROM " + table + ";"));
        std::set<int> ids;
        for (int id; lines >> id;)
            ids.insert(id);
        return ids;
    }
};

TEST_F(ObjectDeletion, TheSelectedObjectsLeaveBothTablesAndTheObjectTable) {
    Parcels().Legend->ObjectEntries[5].Index = 2;
    Select({1, 3, 4});
    EXPECT_EQ(mapDeleteSelectedObjects(Parcels(), 3), 3);
    EXPECT_EQ(Ids("Parcels_Atr", "GG_ID"), (std::set<int>{2, 5}));
    EXPECT_EQ(Ids("Parcels_Crd", "ID"), (std::set<int>{2, 5}));
    EXPECT_EQ(ProjectSqlite("SELECT count(*) FROM Parcels_Crd;"), "9\n");
    const auto& entries = Parcels().Legend->ObjectEntries;
    EXPECT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.at(5).Index, 2);
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

TEST_F(ObjectDeletion, ARefusedStatementStopsTheDeletionAndEverySelectedEntryGoes) {
    ASSERT_TRUE(mapGetDatabase()->ExecSQL("CREATE TRIGGER kept BEFORE DELETE ON Parcels_Atr WHEN old.GG_ID = 3 "
                                          "BEGIN SELECT RAISE(ABORT, 'parcel 3 is kept'); END"));
    Select({1, 2, 3, 4});
    const int reached = mapDeleteSelectedObjects(Parcels(), 4);
    ASSERT_GE(reached, 1);
    // Parcel 3 lost its coordinate rows before its record was refused; the
    // objects reached before it are gone, the others whole.
    const std::set<int> records = Ids("Parcels_Atr", "GG_ID"), coords = Ids("Parcels_Crd", "ID");
    EXPECT_TRUE(records.contains(3));
    EXPECT_FALSE(coords.contains(3));
    EXPECT_EQ(records.size(), 5u - (reached - 1));
    for (const int id : {1, 2, 4, 5})
        EXPECT_EQ(records.contains(id), coords.contains(id)) << id;
    EXPECT_TRUE(Parcels().Legend->ObjectEntries.empty());
    const std::vector<std::string> messages = Messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "Error in executing SQL statement 'DELETE FROM [Parcels_Atr] WHERE [GG_ID] = 3'");
    EXPECT_NE(messages[1].find("parcel 3 is kept"), std::string::npos) << messages[1];
}

}  // namespace
