// Editing from the browser: the edit switch and the cells it leaves shut,
// an edited cell written to its record, blank records added, the sort field
// and the shown fields; what the project file holds is read with sqlite3.

#include <gtest/gtest.h>

#include <algorithm>

#include "browser_fixture.h"
#include "platform/ui/toolbar.h"

namespace {

class BrowserEditing : public BrowserTest {
protected:
    static void Command(CThemeGridDlg& browser, UINT id) { browser.SendMessage(WM_COMMAND, id, 0); }
    // The end of an in-place edit of the cell, as the grid's editor ends it.
    static void Type(CThemeGridDlg& browser, int row, int col, const std::string& text) {
        browser.Grid().OnEndEditCell(row, col, text);
    }
    std::string Owners() const { return Sqlite("SELECT GG_ID, PREV_PART, OWNER FROM Parcels_Atr ORDER BY GG_ID;"); }
};

TEST_F(BrowserEditing, TheSwitchOpensEveryCellButTheSelAndKeyColumns) {
    CThemeGridDlg& browser = Browse("Parcels");  // Sel, GG_ID, PREV_PART, OWNER
    Command(browser, CThemeGridDlg::kEditRecord);
    ASSERT_TRUE(browser.Editable());
    EXPECT_TRUE(browser.Grid().IsEditable());
    for (int row = 1; row < browser.Grid().GetRowCount(); ++row)
        for (int col = 0; col < browser.Grid().GetColumnCount(); ++col)
            EXPECT_EQ((browser.Grid().GetItemState(row, col) & GVIS_READONLY) != 0, col <= 1) << row << " " << col;
    EXPECT_FALSE(browser.Grid().EditCell(1, 1));
    EXPECT_TRUE(browser.Grid().EditCell(1, 3));
    browser.Grid().SetFocus();
    ASSERT_TRUE(browser.ToolBarMade());
    EXPECT_TRUE(browser.ToolBar().GetToolBarCtrl().IsButtonChecked(CThemeGridDlg::kEditRecord));
    // A refill keeps them shut.
    browser.FillGrid();
    EXPECT_NE(browser.Grid().GetItemState(2, 1) & GVIS_READONLY, 0u);
    Command(browser, CThemeGridDlg::kEditRecord);
    EXPECT_FALSE(browser.Editable());
    EXPECT_FALSE(browser.Grid().IsEditable());
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

TEST_F(BrowserEditing, AnEditedCellIsWrittenToTheRecordOfItsRowAndARefusalKeepsTheOldValue) {
    Sqlite("CREATE TRIGGER owner_needed BEFORE UPDATE OF OWNER ON Parcels_Atr WHEN NEW.OWNER = '' "
           "BEGIN SELECT RAISE(ABORT, 'an owner is needed'); END;");
    CThemeGridDlg& browser = Browse("Parcels");
    Command(browser, CThemeGridDlg::kEditRecord);
    struct Case {
        int row, col;
        const char* text;
        const char* rows;     // as sqlite3 reads them afterwards
        const char* message;  // the database's report, or null
    };
    const Case cases[] = {
        {2, 3, "O'Brien'; DROP TABLE Parcels_Atr; --", "1|0|owner 1\n2|0|O'Brien'; DROP TABLE Parcels_Atr; --\n",
         nullptr},
        {1, 2, "7", "1|7|owner 1\n2|0|O'Brien'; DROP TABLE Parcels_Atr; --\n", nullptr},
        {1, 3, "", "1|7|owner 1\n2|0|O'Brien'; DROP TABLE Parcels_Atr; --\n", "an owner is needed"},
    };
    for (const Case& c : cases) {
        uiClearAnswers();
        if (c.message != nullptr)
            uiQueueAnswer(IDOK);
        Type(browser, c.row, c.col, c.text);
        EXPECT_EQ(Owners(), c.rows) << c.text;
        // The grid keeps the typed text, refused or not, until the next refill.
        EXPECT_EQ(browser.Grid().GetItemText(c.row, c.col), c.text);
        if (c.message == nullptr) {
            EXPECT_TRUE(uiModalRecords().empty()) << c.text;
        } else {
            ASSERT_EQ(Messages().size(), 1u) << c.text;
            EXPECT_NE(Messages()[0].find(c.message), std::string::npos) << Messages()[0];
            EXPECT_EQ(uiModalRecords()[0].owner, browser.GetSafeHwnd());
        }
        EXPECT_EQ(browser.RecordSet()->m_strFilter, "");
    }
    browser.FillGrid();
    EXPECT_EQ(browser.Grid().GetItemText(1, 3), "owner 1");
}

TEST_F(BrowserEditing, AnEditInASortedOrSelectedOnlyPageGoesToTheRecordOfItsRow) {
    CTheme& hydrants = Hydrants(60);
    CThemeGridDlg& browser = Browse("Hydrants");  // Sel, GG_ID, PREV_PART, OWNER, NUM
    Command(browser, CThemeGridDlg::kEditRecord);
    uiQueueAnswer(IDOK, "select 3114 NUM");
    Command(browser, CThemeGridDlg::kSelectSortField);
    for (const int id : {17, 33, 41})
        Select(hydrants, id);
    struct Case {
        const char* what;
        bool selectedOnly;
        int row;
    };
    const Case cases[] = {{"sorted by NUM", false, 2}, {"sorted, the selected only", true, 3}};
    for (const Case& c : cases) {
        if (c.selectedOnly != browser.SelectedOnly())
            Command(browser, CThemeGridDlg::kShowOnlySelected);
        const int id = RowIDs(browser)[static_cast<std::size_t>(c.row - 1)];
        // The row's record as sqlite3 orders the same page.
        const std::string order =
            c.selectedOnly ? "WHERE GG_ID IN (17, 33, 41) ORDER BY NUM" : "ORDER BY NUM";
        ASSERT_EQ(std::to_string(id) + "\n", Sqlite("SELECT GG_ID FROM Hydrants_Atr " + order + " LIMIT 1 OFFSET " +
                                                    std::to_string(c.row - 1) + ";"))
            << c.what;
        const std::string typed = std::string("\"") + c.what + "\" of O'Neil";
        Type(browser, c.row, 3, typed);
        EXPECT_EQ(Sqlite("SELECT GG_ID, OWNER FROM Hydrants_Atr WHERE OWNER LIKE '%O''Neil';"),
                  std::to_string(id) + "|" + typed + "\n")
            << c.what;
        Sqlite("UPDATE Hydrants_Atr SET OWNER = 'owner ' || GG_ID;");
    }
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

TEST_F(BrowserEditing, AViewThemeRefusesTheSwitchAndAdding) {
    CThemeGridDlg& browser = Browse(kView);
    const std::string before = Sqlite("SELECT count(*) FROM Parcels_Atr;");
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK);
    Command(browser, CThemeGridDlg::kEditRecord);
    Command(browser, CThemeGridDlg::kAddRecords);
    // Its record set cannot be updated, which is said first.
    EXPECT_EQ(Messages(), (std::vector<std::string>{"This table cannot be modified", "Cannot edit non-table themes"}));
    EXPECT_FALSE(browser.Editable());
    EXPECT_EQ(Sqlite("SELECT count(*) FROM Parcels_Atr;"), before);
}

TEST_F(BrowserEditing, AddedRecordsTakeTheIdsAboveTheLargestAndShowAtThePagesFoot) {
    Hydrants(120);
    CThemeGridDlg& browser = Browse("Hydrants");
    uiQueueAnswer(IDOK, "type 3135 5");
    Command(browser, CThemeGridDlg::kAddRecords);
    EXPECT_EQ(Sqlite("SELECT GG_ID, PREV_PART, OWNER, NUM FROM Hydrants_Atr WHERE GG_ID > 119 ORDER BY GG_ID;"),
              "120|0|owner 120|0\n121|NULL|NULL|NULL\n122|NULL|NULL|NULL\n123|NULL|NULL|NULL\n"
              "124|NULL|NULL|NULL\n125|NULL|NULL|NULL\n");
    // The page from three records before the first new one, or the last page.
    const int first = std::min(117, 125 - browser.RowCount() + 2);
    EXPECT_EQ(browser.FirstShownRecord(), first);
    std::vector<int> page;
    for (int id = first; id < first + browser.RowCount() - 1; ++id)
        page.push_back(id <= 125 ? id : 0);
    EXPECT_EQ(RowIDs(browser), page);
    EXPECT_EQ(browser.StatusText().substr(browser.StatusText().find(" of ")), " of 125,  0 selected: ");
    // Cancel adds nothing.
    uiQueueAnswer(IDCANCEL, "type 3135 9");
    Command(browser, CThemeGridDlg::kAddRecords);
    EXPECT_EQ(Sqlite("SELECT count(*) FROM Hydrants_Atr;"), "125\n");
}

TEST_F(BrowserEditing, TheChosenSortFieldOrdersThePageAndANewBrowserStartsByTheKey) {
    Hydrants(60);
    CThemeGridDlg& browser = Browse("Hydrants");
    uiQueueAnswer(IDOK, "select 3114 NUM");
    Command(browser, CThemeGridDlg::kSelectSortField);
    // A reserved word, kept between back quotes.
    EXPECT_EQ(browser.SortField(), "`NUM`");
    const int shown = static_cast<int>(RowIDs(browser).size());
    std::string ids;
    for (const int id : RowIDs(browser))
        ids += std::to_string(id) + "\n";
    EXPECT_EQ(ids, Sqlite("SELECT GG_ID FROM Hydrants_Atr ORDER BY NUM LIMIT " + std::to_string(shown) + ";"));
    mapCloseThemeGridDlg();
    EXPECT_EQ(Browse("Hydrants").SortField(), "GG_ID");
}

TEST_F(BrowserEditing, TheChosenFieldsAreTheColumnsAndTheEditedCellsStayShut) {
    CThemeGridDlg& browser = Browse("Parcels");
    Command(browser, CThemeGridDlg::kEditRecord);
    uiQueueAnswer(IDOK, "uncheck 3116 PREV_PART");
    Command(browser, CThemeGridDlg::kSelectFields);
    std::vector<std::string> heading;
    for (int col = 0; col < browser.Grid().GetColumnCount(); ++col)
        heading.push_back(browser.Grid().GetItemText(0, col));
    EXPECT_EQ(heading, (std::vector<std::string>{"Sel", "GG_ID", "OWNER"}));
    EXPECT_EQ(m_parcels->Wanted, (std::vector<std::uint32_t>{1, 0, 1}));
    EXPECT_EQ(browser.FirstShownRecord(), 1);
    EXPECT_NE(browser.Grid().GetItemState(1, 1) & GVIS_READONLY, 0u);
    EXPECT_EQ(browser.Grid().GetItemState(1, 2) & GVIS_READONLY, 0u);
    // The edit of the column now second still goes to OWNER.
    Type(browser, 2, 2, "Vos");
    EXPECT_EQ(Sqlite("SELECT OWNER FROM Parcels_Atr WHERE GG_ID = 2;"), "Vos\n");
}

// A theme keyed by a field of another name than GG_ID: its largest ID cannot
// be read (the database says why), and numbered from 1 the blank records
// would take the IDs of objects the theme holds.
TEST_F(BrowserEditing, NoRecordsAreAddedWhenTheLargestIdCannotBeRead) {
    Sqlite("CREATE TABLE Posts_Crd ([ID] LONG, SEQUENCE LONG, LONGITUDE DOUBLE, LATITUDE DOUBLE, STARTMASK SHORT, "
           "ENDMASK SHORT);"
           "CREATE TABLE Posts_Atr (ID LONG, NAME TEXT(20));"
           "INSERT INTO Posts_Crd VALUES (1, 0, 0, 0, 0, 0), (1, 1, 0, 0, 0, 0), (2, 0, 0, 0, 0, 0), "
           "(2, 1, 0, 0, 0, 0);"
           "INSERT INTO Posts_Atr VALUES (1, 'north'), (2, 'south');");
    mapGetDatabase()->FillTablesArray(0);
    Listed(new CPointTheme("Posts", "Posts_Crd", "Posts_Atr"), 2)->KeyName = "ID";
    CThemeGridDlg& browser = Browse("Posts");
    uiClearAnswers();
    uiQueueAnswer(IDOK, "type 3135 2");
    Command(browser, CThemeGridDlg::kAddRecords);
    EXPECT_EQ(Sqlite("SELECT ID, quote(NAME) FROM Posts_Atr ORDER BY rowid;"), "1|'north'\n2|'south'\n");
    const std::vector<std::string> told = Messages();
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), "The largest ID of theme Posts cannot be read\nNo records were added");
}

// Fields named with the characters SQL and the driver read as quotes or
// markers: each edited cell reaches its own record's field, and each column
// shows under its own name.
TEST_F(BrowserEditing, FieldsNamedWithQuotesAreWrittenToTheirRecords) {
    Sqlite("CREATE TABLE Pipes_Crd ([ID] LONG, SEQUENCE LONG, LONGITUDE DOUBLE, LATITUDE DOUBLE, STARTMASK SHORT, "
           "ENDMASK SHORT);"
           "CREATE TABLE Pipes_Atr (GG_ID LONG, [DIA\"] TEXT(10), [it's] TEXT(10), [a?b] TEXT(10), [x`y] TEXT(10));"
           "INSERT INTO Pipes_Crd VALUES (1, 0, 0, 0, 0, 0), (1, 1, 0, 0, 0, 0), (2, 0, 0, 0, 0, 0), "
           "(2, 1, 0, 0, 0, 0);"
           "INSERT INTO Pipes_Atr VALUES (1, 'd1', 'i1', 'q1', 'b1'), (2, 'd2', 'i2', 'q2', 'b2');");
    mapGetDatabase()->FillTablesArray(0);
    Listed(new CPointTheme("Pipes", "Pipes_Crd", "Pipes_Atr"), 2);
    CThemeGridDlg& browser = Browse("Pipes");  // Sel, GG_ID, DIA", it's, a?b, x`y
    std::vector<std::string> heading;
    for (int col = 1; col < browser.Grid().GetColumnCount(); ++col)
        heading.push_back(browser.Grid().GetItemText(0, col));
    // A back quote is one of the quoting characters the shown names leave out.
    EXPECT_EQ(heading, (std::vector<std::string>{"GG_ID", "DIA\"", "it's", "a?b", "xy"}));
    Command(browser, CThemeGridDlg::kEditRecord);
    uiClearAnswers();
    Type(browser, 2, 2, "150\"");
    Type(browser, 1, 3, "new it's");
    Type(browser, 2, 4, "new ?");
    Type(browser, 1, 5, "new `");
    EXPECT_EQ(Sqlite("SELECT * FROM Pipes_Atr ORDER BY GG_ID;"),
              "1|d1|new it's|q1|new `\n2|150\"|i2|new ?|b2\n");
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

}  // namespace
