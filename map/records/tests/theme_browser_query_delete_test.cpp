// The browser's "Select by SQL" and "Delete selected records" from its tool
// bar: a clause built with the builder's buttons selects what sqlite3 finds
// for it, the page then starting at the first selected record; a failing
// clause changes nothing; the selected objects are deleted from both tables
// as sqlite3 reads them, after the question, and only from a table theme.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "browser_fixture.h"
#include "cad/base/cad_library.h"
#include "map/database/recordset_generic.h"
#include "map/records/process_selection_dlg.h"
#include "map/records/sql_value_dlgs.h"
#include "map/records/where_builder.h"
#include "map/themes/legend.h"
#include "progress_frame.h"
#include "selected_ids.h"

namespace {

using B = CWhereBuilderDlg;

// The number 3 is part of the text and the whole text is compared, so a case that expects this
// question must have exactly three records selected: 2, 5 and 9 of the hydrants, or 1, 2 and 3 of
// the wells.
const char* const kQuestion =
    "Warning: You are about to delete 3 selected records.\nThis operation cannot be undone.\nDo you wish to "
    "proceed?";

class BrowserQueryDelete : public BrowserTest {
protected:
    // SendMessage returns only when the command has been handled, dialogs included. Answers must
    // therefore be queued before this call, and the result can be checked right after it.
    void Command(CThemeGridDlg& browser, UINT id) { browser.SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0); }
    // Reading stops at the first word that is no number, so empty output gives an empty set.
    // Repeated IDs fold into one, which is why row counts are checked separately.
    std::set<int> SqliteIds(const std::string& sql) const {
        std::istringstream lines(Sqlite(sql));
        std::set<int> ids;
        for (int id; lines >> id;)
            ids.insert(id);
        return ids;
    }
};

TEST_F(BrowserQueryDelete, ABuiltClauseSelectsWhatSqliteFindsAndThePageStartsAtTheFirstSelected) {
    CTheme& hydrants = Hydrants(60);
    CThemeGridDlg& browser = Browse("Hydrants");
    // With a record already selected the browser asks how to combine the results; with none
    // selected that dialog would take no answer and the queue below would be off by one.
    Select(hydrants, 50);
    uiClearAnswers();
    // Replacing: OWNER = 'owner 41' OR NUM < 3, through the builder's buttons.
    uiQueueAnswer(IDOK, "press 3122");
    // Seven presses use up the nine answers queued below in order: 3045 takes a field, 3046 an
    // operator, 3049 the OR, and 3047 two answers, the kind of value and then the value typed.
    // Fields count from zero, so + 2 is OWNER and + 3 is NUM.
    uiQueueAnswer(IDOK, "press 3045; press 3046; press 3047; press 3049; press 3045; press 3046; press 3047");
    for (const ModalAnswer& answer : std::vector<ModalAnswer>{
             {IDOK, std::to_string(B::kFirstFieldCommand + 2)},
             {IDOK, std::to_string(B::kEquals)},
             {IDOK, std::to_string(B::kStringValue)},
             {IDOK, "type " + std::to_string(CSQLStringEntryDlg::kValue) + " owner 41"},
             {IDOK, "12980"},  // OR
             {IDOK, std::to_string(B::kFirstFieldCommand + 3)},
             {IDOK, "12971"},  // <
             {IDOK, std::to_string(B::kNumericValue)},
             {IDOK, "type " + std::to_string(CSQLNumericEntryDlg::kValue) + " 3"},
         })
        uiQueueAnswer(answer.result, answer.text);
    Command(browser, CThemeGridDlg::kSelectBySQL);
    const std::set<int> expected = SqliteIds("SELECT GG_ID FROM Hydrants_Atr WHERE OWNER = 'owner 41' OR NUM < 3;");
    // Stops here if the count is off: an empty set would make the comparison below prove little,
    // and *expected.begin() needs an element.
    ASSERT_EQ(expected.size(), 4u);
    EXPECT_EQ(SelectedIds(hydrants), expected);
    EXPECT_EQ(browser.RecordSet()->m_strFilter, "");
    // The page starts at the first selected record in the sort order.
    EXPECT_EQ(browser.FirstShownRecord(), *expected.begin());
    // The IDs run from 1 without gaps and the page is sorted by GG_ID, so the lowest ID in the
    // ordered set is both a record's position and its ID.
    EXPECT_EQ(RowIDs(browser).front(), *expected.begin());
    // The blank before the 4 keeps a count such as 14 from matching.
    EXPECT_NE(browser.StatusText().find(" 4 selected"), std::string::npos) << browser.StatusText();
    // The map draws the selection.
    PaintMap();
    EXPECT_GT(HighlightCalls(), 0);
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

TEST_F(BrowserQueryDelete, TheClauseStartsAsTheFilterAndEachModeCombines) {
    struct Case {
        const char* what;
        std::set<int> before;
        const char* modeScript;  // null: nothing selected, no question
        const char* clause;
        std::set<int> after;
    };
    // The wells are 1, 2 and 3, so GG_ID >= 2 finds {2, 3}: intersected with {1, 2} that leaves
    // {2}. An empty script presses no button and so keeps the mode the dialog starts with, which
    // adds: {1} and {3} give {1, 3}.
    const Case cases[] = {
        {"nothing selected: added without asking", {}, nullptr, "GG_ID >= 2", {2, 3}},
        {"added", {1}, "", "GG_ID = 3", {1, 3}},
        {"intersected", {1, 2}, "press 3121", "GG_ID >= 2", {2}},
        {"replaced by nothing", {1, 2}, "press 3122", "GG_ID > 100", {}},
        {"nothing added", {1, 2}, "", "GG_ID > 100", {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CThemeGridDlg& browser = Browse("Wells");
        for (const int id : c.before)
            Select(*m_wells, id);
        uiClearAnswers();
        // Null and "" differ: "" still queues an OK for the mode dialog. An answer queued with
        // nothing selected would go to the clause dialog instead.
        if (c.modeScript != nullptr)
            uiQueueAnswer(IDOK, c.modeScript);
        uiQueueAnswer(IDOK, std::string("type 3050 ") + c.clause);
        browser.OnSelectBySQL();
        EXPECT_EQ(SelectedIds(*m_wells), c.after);
        std::vector<std::string> dialogs;
        for (const ModalRecord& record : uiModalRecords())
            dialogs.push_back(record.caption);
        // Nothing selected: the mode dialog ends unseen, taking no answer.
        EXPECT_EQ(dialogs, (std::vector<std::string>{"Process Current Selection", "SQL Where Clause"}));
        // Closing clears the selection, so the next case starts from none; otherwise the 2 found
        // by the first case would turn up in the second one's {1, 3}.
        mapCloseThemeGridDlg();
    }
}

TEST_F(BrowserQueryDelete, AFailingOrCancelledQueryLeavesTheSelection) {
    CThemeGridDlg& browser = Browse("Wells");
    Select(*m_wells, 2);
    uiClearAnswers();
    uiQueueAnswer(IDOK, "");
    uiQueueAnswer(IDOK, "type 3050 NO_SUCH_FIELD = 1");
    uiQueueAnswer(IDOK);  // the database's report
    browser.OnSelectBySQL();
    EXPECT_EQ(SelectedIds(*m_wells), (std::set<int>{2}));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("no such column: NO_SUCH_FIELD"), std::string::npos) << Messages()[0];
    EXPECT_EQ(browser.RecordSet()->m_strFilter, "");
    // The failed clause must not stay behind in the record set, which is open again on all its
    // records.
    EXPECT_TRUE(browser.RecordSet()->IsOpen());

    // Round 0 cancels the mode dialog, round 1 accepts "replace" and cancels the clause. Had the
    // clause run, the selection would be {1}; that it stays {2} also shows that choosing to
    // replace clears nothing by itself.
    for (const int cancelledAt : {0, 1}) {
        uiClearAnswers();
        uiQueueAnswer(cancelledAt == 0 ? IDCANCEL : IDOK, "press 3122");
        uiQueueAnswer(IDCANCEL, "type 3050 GG_ID = 1");
        browser.OnSelectBySQL();
        EXPECT_EQ(SelectedIds(*m_wells), (std::set<int>{2})) << cancelledAt;
    }
}

TEST_F(BrowserQueryDelete, DeletingThreeOfTenRemovesTheirRowsAndEntriesAfterTheQuestion) {
    CTheme& hydrants = Hydrants(10);
    CThemeGridDlg& browser = Browse("Hydrants");
    for (const int id : {2, 5, 9})
        Select(hydrants, id);
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    ProgressFrame frame;
    // The library's frame is swapped for one that records progress. It is a local object, so the
    // old pointer goes back before the first ASSERT, which could leave the test early.
    CWnd* host = std::exchange(cadLibrary().frame, &frame);
    Command(browser, CThemeGridDlg::kDeleteRecords);
    cadLibrary().frame = host;
    EXPECT_EQ(frame.titles, (std::vector<std::string>{"Deleting 3 records in theme Hydrants", "(off)"}));
    ASSERT_FALSE(frame.positions.empty());
    EXPECT_EQ(frame.positions.back(), 100);
    ASSERT_FALSE(uiModalRecords().empty());
    const ModalRecord& question = uiModalRecords().front();
    EXPECT_EQ(question.caption, "Delete Records");
    EXPECT_EQ(question.text, kQuestion);
    EXPECT_EQ(question.type, static_cast<UINT>(MB_YESNO | MB_ICONSTOP | MB_DEFBUTTON2));
    EXPECT_EQ(question.owner, browser.m_hWnd);
    const std::set<int> kept = {1, 3, 4, 6, 7, 8, 10};
    EXPECT_EQ(SqliteIds("SELECT GG_ID FROM Hydrants_Atr;"), kept);
    EXPECT_EQ(SqliteIds("SELECT ID FROM Hydrants_Crd;"), kept);
    // Two rows for each of the seven kept objects. The ID sets above fold repeated IDs and would
    // not show a lost row.
    EXPECT_EQ(Sqlite("SELECT count(*) FROM Hydrants_Crd;"), "14\n");
    // The entries are gone from the legend, not just marked as unselected.
    for (const int id : {2, 5, 9})
        EXPECT_FALSE(hydrants.Legend->ObjectEntries.contains(id)) << id;
    EXPECT_TRUE(SelectedIds(hydrants).empty());
    EXPECT_NE(browser.StatusText().find("of 7,  0 selected"), std::string::npos) << browser.StatusText();
    EXPECT_EQ(RowIDs(browser).front(), 1);
    EXPECT_TRUE(browser.RecordSet()->IsOpen());
    EXPECT_EQ(Messages().size(), 1u) << ::testing::PrintToString(Messages());
}

TEST_F(BrowserQueryDelete, DeletionRefusedOrDeclinedDeletesNothing) {
    struct Case {
        const char* what;
        const char* theme;
        std::vector<int> selected;
        int answer;  // 0: no question
        const char* message;
    };
    // The declined question is itself the one message of its case; the other two cases are refused
    // before any question is asked.
    const Case cases[] = {
        {"answered no", "Wells", {1, 2, 3}, IDNO, kQuestion},
        {"nothing selected", "Wells", {}, 0, "No selected records to delete!"},
        {"a view's theme", kView, {1}, 0, "Cannot edit non-table themes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CThemeGridDlg& browser = Browse(c.theme);
        CTheme& theme = *mapGetDatabase()->GetThemeByName(c.theme);
        for (const int id : c.selected)
            Select(theme, id);
        uiClearAnswers();
        if (c.answer != 0)
            uiQueueAnswer(c.answer);
        browser.OnDeleteRecords();
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(Sqlite("SELECT count(*) FROM Wells_Atr; SELECT count(*) FROM Parcels_Atr;"), "3\n2\n");
        EXPECT_EQ(SelectedIds(theme), std::set<int>(c.selected.begin(), c.selected.end()));
        // Also drops the selection: the first case leaves three wells selected and the second
        // needs none.
        mapCloseThemeGridDlg();
    }
    // A theme whose table did not open has no records to delete.
    const std::string rows = Sqlite("SELECT count(*) FROM Roads_Crd WHERE ID = 1;");
    // The table goes before the browser opens, so there is no record set to delete from, yet
    // object 1 can still be selected on the map. Its coordinate rows must survive.
    Sqlite("DROP TABLE Roads_Atr;");
    CThemeGridDlg& browser = Browse("Roads");
    Select(*m_roads, 1);
    uiClearAnswers();
    browser.OnDeleteRecords();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Table is not open"});
    EXPECT_EQ(Sqlite("SELECT count(*) FROM Roads_Crd WHERE ID = 1;"), rows);
}

}  // namespace
