// Selection by a WHERE clause: the object IDs the record set's filter lets
// through are those the sqlite3 program finds for the same condition, and
// the object table takes them by mode; a failing clause is reported and
// leaves the set unfiltered and open.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <unordered_set>

#include "map/records/process_selection_dlg.h"
#include "query_selection.h"
#include "selection_fixture.h"
#include "selected_ids.h"

namespace {

using P = CProcessSelectionDlg;

class QuerySelection : public SelectionTest {
protected:
    void SetUp() override {
        SelectionTest::SetUp();
        OpenParcels("GG_ID INTEGER, NAME VARCHAR(20), ROOMS SMALLINT, AREA DOUBLE",
                    "INSERT INTO Parcels_Atr VALUES (1, 'Elm Court', 3, 125.5);"
                    "INSERT INTO Parcels_Atr VALUES (2, 'Birch', 12, -80.25);"
                    "INSERT INTO Parcels_Atr VALUES (3, 'O''Brien''s', 1, 300);"
                    "INSERT INTO Parcels_Atr VALUES (4, 'Oak', 5, NULL);"
                    "INSERT INTO Parcels_Atr VALUES (6, 'birch hill', 7, 0);");
    }
    std::set<int> Sqlite(const std::string& clause) const {
        std::istringstream lines(ProjectSqlite("SELECT GG_ID FROM Parcels_Atr WHERE " + clause + ";"));
        std::set<int> ids;
        for (int id; lines >> id;)
            ids.insert(id);
        return ids;
    }
};

TEST_F(QuerySelection, TheClauseFindsWhatSqliteFindsAndEachModeCombinesIt) {
    struct Case {
        const char* clause;
        int mode;
        std::set<int> before;
        std::set<int> after;
    };
    const Case cases[] = {
        {"ROOMS > 4", P::kAddMode, {}, {2, 4, 6}},
        {"ROOMS > 4", P::kAddMode, {1}, {1, 2, 4, 6}},
        {"NAME LIKE 'b%'", P::kIntersectMode, {1, 2}, {2}},
        {"NAME = 'O''Brien''s'", P::kReplaceMode, {1, 2}, {3}},
        {"AREA < 0 OR AREA IS NULL", P::kReplaceMode, {6}, {2, 4}},
        {"(ROOMS >= 3 AND ROOMS <= 7) AND NOT NAME = 'Oak'", P::kIntersectMode, {1, 3, 4, 6}, {1, 6}},
        // Nothing matching: replacing leaves nothing, adding the selection as it was.
        {"ROOMS > 100", P::kReplaceMode, {1, 2}, {}},
        {"ROOMS > 100", P::kAddMode, {1, 2}, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clause);
        Parcels().Legend->ObjectEntries.clear();
        // Entries for some objects only, as a page shows them.
        for (const int id : {1, 2, 3})
            Parcels().Legend->ObjectEntries[id];
        Select({c.before.begin(), c.before.end()});
        std::unordered_set<int> ids;
        ASSERT_TRUE(mapMatchingObjectIds(*m_records, c.clause, ids));
        EXPECT_EQ(std::set<int>(ids.begin(), ids.end()), Sqlite(c.clause));
        mapSelectObjectIds(Parcels(), ids, c.mode);
        EXPECT_EQ(SelectedIds(Parcels()), c.after);
        // The set is left unfiltered on its first record.
        EXPECT_EQ(m_records->m_strFilter, "");
        EXPECT_EQ(m_records->GetFieldValue(0), "1");
    }
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

TEST_F(QuerySelection, AFailingClauseIsReportedAndLeavesTheSetUnfilteredAndOpen) {
    for (const char* clause : {"NO_SUCH_FIELD = 1", "ROOMS >", "1; DROP TABLE Parcels_Atr"}) {
        SCOPED_TRACE(clause);
        uiClearAnswers();
        std::unordered_set<int> ids;
        EXPECT_FALSE(mapMatchingObjectIds(*m_records, clause, ids));
        EXPECT_EQ(Messages().size(), 1u) << ::testing::PrintToString(Messages());
        EXPECT_EQ(m_records->m_strFilter, "");
        ASSERT_TRUE(m_records->IsOpen());
        EXPECT_EQ(m_records->GetFieldValue(0), "1");
    }
    EXPECT_EQ(ProjectSqlite("SELECT count(*) FROM Parcels_Atr;"), "5\n");
}

}  // namespace
