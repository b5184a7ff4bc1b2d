// Queries on the form: example values typed into the cleared form against
// the rows sqlite3 keeps for the same meaning (a text contained, case
// blind), quotes and a text key among them; no value typed; the way back to
// the whole table; a condition written by hand and one the database
// refuses; every record of a query highlighted on the map.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "qbe_fixture.h"

namespace {

class QBEQuery : public QBETest {
protected:
    // Rows of Streets' form: 1 GG_ID, 2 NAME, 3 CLASS, 4 OWNER.
    static void Query(CQBEDlg& form, const std::vector<std::pair<int, std::string>>& examples) {
        Command(form, CQBEDlg::kClearForm);
        for (const auto& [row, text] : examples)
            Type(form, row, text);
        Command(form, CQBEDlg::kQueryByExample);
    }
};

// NAME and CODE are reserved words: the record set holds them between back
// quotes, and so do the terms.
TEST_F(QBEQuery, ExamplesBecomeOneContainingTermAFieldAndKeepTheRecordsThatHoldThem) {
    struct Case {
        std::vector<std::pair<int, std::string>> examples;
        const char* filter;
        const char* meaning;  // the same rows in sqlite3's own terms
    };
    const Case cases[] = {
        {{{2, "Main"}}, "((`NAME` LIKE '%Main%'))", "instr(lower(NAME), 'main') > 0"},
        {{{2, "mAIN"}, {3, "2"}}, "((`NAME` LIKE '%mAIN%') AND (CLASS LIKE '%2%'))",
         "instr(lower(NAME), 'main') > 0 AND CLASS = 2"},
        {{{4, "O'B"}}, "((OWNER LIKE '%O''B%'))", "instr(OWNER, 'O''B') > 0"},
        {{{4, "'"}, {1, "4"}}, "((GG_ID LIKE '%4%') AND (OWNER LIKE '%''%'))", "GG_ID = 4"},
        {{{4, "main & "}}, "((OWNER LIKE '%main & %'))", "GG_ID = 6"},
        {{{2, "zzz"}}, "((`NAME` LIKE '%zzz%'))", "0"},
    };
    CQBEDlg& form = Form("Streets");
    for (const Case& c : cases) {
        Query(form, c.examples);
        EXPECT_EQ(form.RecordSet()->m_strFilter, c.filter);
        const std::string expected = Sqlite(std::string("SELECT GG_ID FROM Streets_Atr WHERE ") + c.meaning +
                                            " ORDER BY rowid;");
        EXPECT_EQ(SetIds(form), expected) << c.filter;
        const long count = static_cast<long>(std::count(expected.begin(), expected.end(), '\n'));
        EXPECT_EQ(form.StatusText(), "Record " + std::to_string(count > 0 ? 1 : 0) + " of " +
                                         std::to_string(count) + ": " + c.filter);
        EXPECT_TRUE(form.SubsetCurrent()) << c.filter;
        EXPECT_FALSE(form.EntryMode());
        EXPECT_EQ(Off(form, CQBEDlg::kCopyToNewTheme), false) << c.filter;
        // The first record of the query, or none.
        EXPECT_EQ(form.Grid().GetItemText(1, 1) + (count > 0 ? "\n" : ""), expected.substr(0, expected.find('\n') + 1));
    }
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

TEST_F(QBEQuery, AnExampleOnATextKeyIsQueriedAsText) {
    CQBEDlg& form = Form("Plots");
    Query(form, {{1, "17"}});
    EXPECT_EQ(form.RecordSet()->m_strFilter, "((`CODE` LIKE '%17%'))");
    EXPECT_EQ(SetIds(form), Sqlite("SELECT CODE FROM Plots_Atr WHERE instr(CODE, '17') > 0 ORDER BY rowid;"));
    EXPECT_EQ(form.StatusText(), "Record 1 of 2: ((`CODE` LIKE '%17%'))");
    EXPECT_EQ(form.FlashedObject(), 17);
}

TEST_F(QBEQuery, NoExampleKeepsTheQueryAndIsNoSubsetToCopy) {
    CQBEDlg& form = Form("Streets");
    Query(form, {{2, "Main"}});
    Command(form, CQBEDlg::kRecordNext);
    const std::string status = form.StatusText();
    EXPECT_EQ(status, "Record 2 of 3: ((`NAME` LIKE '%Main%'))");
    Query(form, {});
    EXPECT_EQ(form.StatusText(), status);
    EXPECT_EQ(form.RecordSet()->m_strFilter, "((`NAME` LIKE '%Main%'))");
    EXPECT_EQ(form.Grid().GetItemText(1, 1), "3");
    EXPECT_FALSE(form.SubsetCurrent());
    EXPECT_TRUE(Off(form, CQBEDlg::kCopyToNewTheme));
    uiClearAnswers();
    Command(form, CQBEDlg::kCopyToNewTheme);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Function only valid when a record subset is current"}));
}

TEST_F(QBEQuery, RevertShowsTheWholeTableFromItsFirstRecord) {
    CQBEDlg& form = Form("Streets");
    Query(form, {{3, "1"}});
    Command(form, CQBEDlg::kRecordLast);
    EXPECT_EQ(form.Grid().GetItemText(1, 1), "5");
    Command(form, CQBEDlg::kRevert);
    EXPECT_EQ(form.StatusText(), "Record 1 of 6: ");
    EXPECT_EQ(form.Grid().GetItemText(1, 1), "1");
    EXPECT_EQ(SetIds(form), "1\n2\n3\n4\n5\n6\n");
    EXPECT_FALSE(form.SubsetCurrent());
    EXPECT_EQ(form.FlashedObject(), 1);
}

TEST_F(QBEQuery, AConditionByHandAndOneTheDatabaseRefuses) {
    CQBEDlg& form = Form("Streets");
    uiClearAnswers();
    uiQueueAnswer(IDOK, "type 3050 CLASS = 2 AND OWNER <> 'Jones'");
    Command(form, CQBEDlg::kEditSQL);
    EXPECT_EQ(form.StatusText(), "Record 1 of 2: CLASS = 2 AND OWNER <> 'Jones'");
    EXPECT_EQ(SetIds(form), Sqlite("SELECT GG_ID FROM Streets_Atr WHERE CLASS = 2 AND OWNER <> 'Jones' ORDER BY rowid;"));
    EXPECT_TRUE(form.SubsetCurrent());

    // The refusal is told and the whole table comes back.
    uiClearAnswers();
    uiQueueAnswer(IDOK, "type 3050 CLASS = 2 AND NO_SUCH_FIELD = 1");
    uiQueueAnswer(IDOK);  // the database's report
    Command(form, CQBEDlg::kEditSQL);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_THAT(Messages()[0], ::testing::HasSubstr("no such column: NO_SUCH_FIELD"));
    EXPECT_EQ(form.RecordSet()->m_strFilter, "");
    EXPECT_EQ(SetIds(form), "1\n2\n3\n4\n5\n6\n");
    EXPECT_FALSE(form.SubsetCurrent());
    EXPECT_EQ(form.StatusText(), "Record 1 of 2: CLASS = 2 AND OWNER <> 'Jones'");
    Command(form, CQBEDlg::kRecordNext);
    EXPECT_EQ(form.StatusText(), "Record 2 of 6: ");

    // Cancelled: nothing changes.
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL, "type 3050 GG_ID = 1");
    Command(form, CQBEDlg::kEditSQL);
    EXPECT_EQ(form.RecordSet()->m_strFilter, "");
    EXPECT_EQ(form.Grid().GetItemText(1, 1), "2");
}

TEST_F(QBEQuery, HighlightAllSelectsExactlyTheQuerysObjects) {
    Select(*m_streets, 4);
    CQBEDlg& form = Form("Streets");
    Query(form, {{2, "a"}});
    ASSERT_EQ(form.StatusText(), "Record 1 of 5: ((`NAME` LIKE '%a%'))");
    Command(form, CQBEDlg::kRecordNext);
    ASSERT_TRUE(form.ObjectFlashed());
    Command(form, CQBEDlg::kHighlightAll);
    EXPECT_TRUE(form.HighlightAllOn());
    // The map refreshed shows the selection alone: no record's object flashed.
    EXPECT_FALSE(form.ObjectFlashed());
    EXPECT_TRUE(form.ToolBar().GetToolBarCtrl().IsButtonChecked(CQBEDlg::kHighlightAll));
    EXPECT_EQ(SelectedIds(*m_streets), (std::set<int>{1, 2, 3, 5, 6}));
    // The set is back on its first record, and the form shows it.
    EXPECT_EQ(form.Grid().GetItemText(1, 1), "1");
    EXPECT_EQ(form.StatusText(), "Record 1 of 5: ((`NAME` LIKE '%a%'))");

    Command(form, CQBEDlg::kHighlightAll);
    EXPECT_FALSE(form.ToolBar().GetToolBarCtrl().IsButtonChecked(CQBEDlg::kHighlightAll));
    EXPECT_TRUE(SelectedIds(*m_streets).empty());
    EXPECT_FALSE(form.ObjectFlashed());

    // A new query switches it off.
    Command(form, CQBEDlg::kHighlightAll);
    Query(form, {{2, "Main"}});
    EXPECT_FALSE(form.HighlightAllOn());
    EXPECT_TRUE(SelectedIds(*m_streets).empty());
}

}  // namespace
