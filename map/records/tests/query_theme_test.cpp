// GISQUERY over a real project: the dialog answered as a user would, the
// views, SQLList and THEMES rows read back by the sqlite3 program against
// their expected text, the derived theme's rows read through ODBC against
// the same selection written for sqlite3 without the views, and every
// failure leaving the project as sqlite3 saw it before.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "derived_theme_fixture.h"
#include "kept_picture.h"
#include "map/database/map_field_names.h"
#include "map/records/query_theme_dlg.h"
#include "map/records/map_query_commands.h"
#include "map/themes/theme.h"

namespace {

// Queries are answered in advance and run to their end, so a test reads only what is left behind:
// the views' stored text, the SQLList and Themes rows, the theme list in memory and the messages
// shown.
class QueryTheme : public DerivedThemeTest {
protected:
    // The query dialog answered: Parcels, the new name, the condition typed.
    static void Query(const std::string& name, const std::string& condition) {
        // The answer has to be queued before mapQuery runs, because the dialog is modal and takes
        // it while the call is under way. Only one OK is queued, so a test whose input is refused
        // must queue a cancel as well and cannot use this helper.
        uiQueueAnswer(IDOK, "select 3042 Parcels; type 3043 " + name + "; paste 3050 " + condition);
        mapQuery();
    }
    // Looks for a part of a message, since the full text may carry a whole SQL statement or the
    // database's own wording around it.
    bool Told(const std::string& part) const {
        for (const std::string& text : Messages())
            if (text.find(part) != std::string::npos)
                return true;
        return false;
    }
};

constexpr const char* kHighAt = "CREATE VIEW `HighAt` AS SELECT * FROM [Parcels_Atr] WHERE [ROAD NAME] = 'High Street'";
// The key of the attribute view is selected after the coordinate table's own columns, so each row
// of this view has one column more than Parcels_Crd.
constexpr const char* kHighCd =
    "CREATE VIEW `HighCd` AS SELECT [Parcels_Crd].*, [HighAt].[GG_ID] FROM [Parcels_Crd], [HighAt] WHERE "
    "[Parcels_Crd].ID = [HighAt].[GG_ID] ORDER BY [Parcels_Crd].ID, [Parcels_Crd].SEQUENCE";

TEST_F(QueryTheme, TheFirstQueryMakesSqlListAndATheme) {
    OpenQueryProject();
    // The blanks around the condition are deliberate: the view text expected below has none before
    // or after it.
    Query("High", "  [ROAD NAME] = 'High Street' ");
    EXPECT_EQ(ViewSql("HighAt"), std::string(kHighAt) + "\n");
    EXPECT_EQ(ViewSql("HighCd"), std::string(kHighCd) + "\n");
    EXPECT_EQ(ProjectSqlite("SELECT name FROM pragma_table_info('SQLList');"), "ID\nCoordsSQL\nAttribSQL\n");
    EXPECT_EQ(SqlListRows(), std::string("1|") + kHighCd + "|" + kHighAt + "\n");
    EXPECT_EQ(DerivedRow("High"), "High|2|HighCd|HighAt||1|GG_ID|2|10\n");

    EXPECT_EQ(OdbcRows("SELECT * FROM [HighAt]"),
              ProjectSqlite("SELECT * FROM Parcels_Atr WHERE [ROAD NAME] = 'High Street';"));
    // The second c.ID stands for the view's added GG_ID, which equals the ID in every joined row;
    // without it the two outputs would differ by a column.
    EXPECT_EQ(OdbcRows("SELECT * FROM [HighCd]"),
              ProjectSqlite("SELECT c.*, c.ID FROM Parcels_Crd c WHERE c.ID IN "
                            "(SELECT GG_ID FROM Parcels_Atr WHERE [ROAD NAME] = 'High Street') ORDER BY c.ID, c.SEQUENCE;"));
    // The extent must come from the kept objects 1 and 3 alone, not be copied from the whole of
    // Parcels.
    EXPECT_EQ(ProjectSqlite("SELECT MinLon, MinLat, MaxLon, MaxLat FROM Themes WHERE Name = 'High';"),
              ProjectSqlite("SELECT min(LONGITUDE), min(LATITUDE), max(LONGITUDE), max(LATITUDE) FROM Parcels_Crd "
                            "WHERE ID IN (1, 3);"));
    // The theme must also be in the open database's list, with the same counts as its stored row:
    // 2 objects of 5 coordinate rows each make 10.
    const CTheme* theme = mapGetDatabase()->GetThemeByName("High");
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->Type, kRegionTheme);
    EXPECT_EQ(theme->SQLTableIndex, 1);
    EXPECT_EQ(theme->NumAttribRows, 2);
    EXPECT_EQ(theme->NumCoordRows, 10);
}

TEST_F(QueryTheme, LaterQueriesTakeTheLargestIdPlusOne) {
    // The larger ID is inserted first, to tell the rule from similar ones: the largest plus one
    // gives 8, the last row plus one would give 4 and the row count plus one 3.
    OpenQueryProject("CREATE TABLE SQLList (ID LONG, CoordsSQL LONGTEXT, AttribSQL LONGTEXT);"
                     "INSERT INTO SQLList VALUES (7, 'c', 'a'), (3, 'c', 'a');");
    Query("High", "[ROAD NAME] = 'High Street'");
    Query("Mill", "[ROAD NAME] = 'Mill Lane'");
    EXPECT_EQ(ProjectSqlite("SELECT ID FROM SQLList ORDER BY ID;"), "3\n7\n8\n9\n");
    // Each theme's SQLTableIndex must hold the ID of its own SQLList row, so the second query has
    // to count the row the first one added and take 9.
    EXPECT_EQ(ProjectSqlite("SELECT Name, SQLTableIndex FROM Themes WHERE SQLTableIndex > 0 ORDER BY Name;"),
              "High|8\nMill|9\n");
}

TEST_F(QueryTheme, AnEmptyConditionKeepsEveryObject) {
    OpenQueryProject();
    Query("All", "");
    EXPECT_EQ(ViewSql("AllAt"), "CREATE VIEW `AllAt` AS SELECT * FROM [Parcels_Atr]\n");
    EXPECT_EQ(OdbcRows("SELECT * FROM [AllAt]"), ProjectSqlite("SELECT * FROM Parcels_Atr;"));
    // The columns are named here because the view's extra GG_ID would make a SELECT * differ from
    // the coordinate table.
    EXPECT_EQ(OdbcRows("SELECT ID, SEQUENCE, LONGITUDE, LATITUDE FROM [AllCd]"),
              ProjectSqlite("SELECT ID, SEQUENCE, LONGITUDE, LATITUDE FROM Parcels_Crd ORDER BY ID, SEQUENCE;"));
    EXPECT_EQ(DerivedRow("All"), "All|2|AllCd|AllAt||1|GG_ID|5|25\n");
}

// Quotes of every kind in the name and the condition: the views are named as
// typed and the statements still read as meant.
TEST_F(QueryTheme, ANameAndValueWithQuotesMakeTheirTheme) {
    OpenQueryProject();
    Query("O'Brien`s [lot]", "OWNER = 'O''Brien'");
    // A name holding a back quote is put in double quotes in the view's statement, where a plain
    // name such as HighAt gets back quotes.
    EXPECT_EQ(ViewSql("O'Brien`s [lot]At"),
              "CREATE VIEW \"O'Brien`s [lot]At\" AS SELECT * FROM [Parcels_Atr] WHERE OWNER = 'O''Brien'\n");
    // Inside back quotes a back quote of the name is written twice, so this reaches the same view
    // as the double-quoted form above.
    EXPECT_EQ(OdbcRows("SELECT GG_ID FROM `O'Brien``s [lot]At`"), "4\n");
    EXPECT_EQ(OdbcRows("SELECT count(*) FROM `O'Brien``s [lot]Cd`"), "5\n");
    EXPECT_EQ(DerivedRow("O'Brien`s [lot]"), "O'Brien`s [lot]|2|O'Brien`s [lot]Cd|O'Brien`s [lot]At||1|GG_ID|1|5\n");
    EXPECT_NE(mapGetDatabase()->GetThemeByName("O'Brien`s [lot]"), nullptr);
}

// A derived theme queried again: its coordinate view already carries the key
// beside its own columns, and the new theme still has the objects both
// conditions keep.
TEST_F(QueryTheme, ADerivedThemeCanBeQueriedAgain) {
    OpenQueryProject();
    Query("High", "[ROAD NAME] = 'High Street'");
    // Answered directly, since Query always selects Parcels and this query must start from the
    // derived theme.
    uiQueueAnswer(IDOK, "select 3042 High; type 3043 HighAbbot; paste 3050 OWNER = 'abbot'");
    mapQuery();
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    EXPECT_EQ(OdbcRows("SELECT ID, SEQUENCE, LONGITUDE, LATITUDE FROM HighAbbotCd"),
              ProjectSqlite("SELECT c.ID, c.SEQUENCE, c.LONGITUDE, c.LATITUDE FROM Parcels_Crd c JOIN Parcels_Atr a "
                            "ON c.ID = a.GG_ID WHERE a.[ROAD NAME] = 'High Street' AND a.OWNER = 'abbot' "
                            "ORDER BY c.ID, c.SEQUENCE;"));
    // High took SQLList ID 1, so this theme has 2. One object meets both conditions, with its 5
    // coordinate rows.
    EXPECT_EQ(DerivedRow("HighAbbot"), "HighAbbot|2|HighAbbotCd|HighAbbotAt||2|GG_ID|1|5\n");
    EXPECT_NE(mapGetDatabase()->GetThemeByName("HighAbbot"), nullptr);
}

// The limit counts characters, not bytes. The name typed has 90 characters, and é takes two bytes
// in UTF-8, so a cut at 80 bytes would keep only 53 characters. The attribute view's name is 82
// long because At is added after the cut.
TEST_F(QueryTheme, ANewNameKeepsItsFirstEightyCharacters) {
    OpenQueryProject();
    std::string name;
    for (int i = 0; i < 45; ++i)
        name += "é.";
    Query(name, "GG_ID = 2");
    EXPECT_EQ(ProjectSqlite("SELECT length(Name), length(AttributeDataTable), Name = substr(" + Quoted(name) +
                            ", 1, 80) FROM Themes WHERE SQLTableIndex = 1;"),
              "80|82|1\n");
}

TEST_F(QueryTheme, ANameIsNeededAndAThemeToQuery) {
    OpenQueryProject();
    const std::string before = Registry();
    uiQueueAnswer(IDOK, "type 3043  ");
    // A refused OK leaves the dialog open, so it needs this second answer to close.
    uiQueueAnswer(IDCANCEL);
    mapQuery();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Must enter a theme name"});
    EXPECT_EQ(Registry(), before);

    // Empties only the list in memory, leaving the dialog no theme to offer while the stored
    // project stays the same for the comparison below.
    mapGetDatabase()->m_ThemeList->Destroy();
    // Drops the message of the first half too, so the next check sees only its own.
    uiClearAnswers();
    uiQueueAnswer(IDOK, "type 3043 Lone");
    uiQueueAnswer(IDCANCEL);
    mapQuery();
    EXPECT_EQ(Messages(), std::vector<std::string>{"You must select an existing theme"});
    EXPECT_EQ(Registry(), before);
}

TEST_F(QueryTheme, NothingIsAskedWithoutAProject) {
    OpenQueryProject();
    // The project's database is still open at this point; the flag alone must keep both commands
    // from showing a dialog.
    mapState().projectOpen = 0;
    mapQuery();
    mapThemeJoin();
    EXPECT_TRUE(uiModalRecords().empty());
}

// One way for a query to fail: what the project holds beforehand, what is typed, and how the
// refusal shows.
struct QueryFailure {
    const char* what;
    const char* extra;      // the project's own statements
    const char* name;
    const char* condition;
    const char* told;       // part of a message shown
    bool staysOpen;         // refused on OK, the dialog then cancelled
};

TEST_F(QueryTheme, AFailureLeavesThemesSqlListAndTheViewsAsTheyWere) {
    // The cases fail at different stages. OLD would need a view OLDAt, which clashes with the
    // table oldat because SQLite ignores case in names. SQLite accepts a view over an unknown
    // column and complains only when it is read, so NOSUCH fails later than the broken syntax of
    // GG_ID >. The indexes named XCd and SQLList occupy names the query needs.
    const std::vector<QueryFailure> cases = {
        {"the name of a theme", "", "Parcels", "", "A theme of the same name already exists", true},
        {"a name another theme's tables use in other case", "CREATE TABLE oldat (X LONG);", "OLD", "",
         "A theme of the same name already exists", true},
        {"a condition the database refuses", "", "Bad", "GG_ID >", "Error in executing SQL statement", false},
        {"a field no table has", "", "Lost", "NOSUCH = 1", "no such column: NOSUCH", false},
        {"a coordinate view refused", "CREATE INDEX XCd ON T (F);", "X", "", "already an index named XCd", false},
        {"SQLList refusing the row",
         "CREATE TABLE SQLList (ID LONG, CoordsSQL LONGTEXT, AttribSQL LONGTEXT);"
         "CREATE TRIGGER NoRows BEFORE INSERT ON SQLList BEGIN SELECT RAISE(ABORT, 'refused'); END;",
         "High", "", "Error writing to SQL table", false},
        {"SQLList that cannot be made", "CREATE INDEX SQLList ON T (F);", "High", "", "Error writing to SQL table",
         false},
        {"THEMES refusing the row",
         "CREATE TRIGGER NoThemes BEFORE INSERT ON Themes BEGIN SELECT RAISE(ABORT, 'no themes'); END;", "High", "",
         "no themes", false},
    };
    for (const QueryFailure& c : cases) {
        SCOPED_TRACE(c.what);
        OpenQueryProject(c.extra);
        // Taken after the case's own statements have run, so its tables, indexes and triggers
        // belong to the state that must come back.
        const std::string before = Registry();
        uiQueueAnswer(IDOK, std::string("select 3042 Parcels; type 3043 ") + c.name + "; paste 3050 " + c.condition);
        if (c.staysOpen)
            uiQueueAnswer(IDCANCEL);
        mapQuery();
        EXPECT_TRUE(Told(c.told)) << ::testing::PrintToString(Messages());
        EXPECT_EQ(Registry(), before);
        // Parcels is the one name here that belonged to a theme before the query, and it must
        // still be found; no other name may have entered the list.
        EXPECT_EQ(mapGetDatabase()->GetThemeByName(c.name) != nullptr, std::string(c.name) == "Parcels");
        EXPECT_EQ(ListedTables(), SqliteTables());
        ReopenLater();
    }
}

// The dialog with a condition built through its buttons, for the
// documentation.
TEST_F(QueryTheme, ThePictureOfTheBuilder) {
    OpenQueryProject();
    // Created modeless instead of through mapQuery, so that the test can press buttons and read
    // the controls between steps.
    CQueryThemeDlg dialog(&m_frame);
    ASSERT_TRUE(dialog.Create(&m_frame));
    dialog.SetDlgItemText(CQueryThemeDlg::kNewName, "High Street parcels");
    // SendMessage returns only after the click is handled, including any menu or dialog it opens,
    // so the answers must be queued before the press.
    const auto press = [&dialog](int id) { dialog.SendMessage(WM_COMMAND, MAKELONG(id, BN_CLICKED), 0); };
    // The buttons are pressed in the order the condition reads: field, comparison, value. Field
    // commands count from zero, so + 2 picks the third field, ROAD NAME.
    for (const auto& [button, command] : {std::pair{CQueryThemeDlg::kField, CQueryThemeDlg::kFirstFieldCommand + 2},
                                          std::pair{CQueryThemeDlg::kComparison, CQueryThemeDlg::kEquals},
                                          std::pair{CQueryThemeDlg::kValue, CQueryThemeDlg::kStringValue}}) {
        uiQueueAnswer(IDOK, std::to_string(command));
        // A string value takes two answers: the menu command first, then the dialog where its text
        // is typed.
        if (command == CQueryThemeDlg::kStringValue)
            uiQueueAnswer(IDOK, "type 3052 High Street");
        press(button);
    }
    std::string where;
    dialog.GetDlgItemText(CQueryThemeDlg::kWhere, where);
    EXPECT_EQ(where, " [ROAD NAME] = 'High Street'");
    tKeepShownPicture(dialog, "map_query_theme.png");
    dialog.DestroyWindow();
}

}  // namespace

namespace {

// A name holding a quote or a question mark, which the driver would read in
// a statement as a literal's start or a parameter: its views are made and
// hold the rows the condition keeps.
TEST_F(QueryTheme, ANameWithAQuoteOrAQuestionMarkBesideAValueWithOne) {
    // The rows are the kept object IDs in order, one to a line, exactly as the ODBC query prints
    // them.
    struct Case {
        const char* name;
        const char* condition;
        const char* rows;
    };
    for (const Case c : {Case{"Why?", "", "1\n2\n3\n4\n5\n"}, Case{"O'Brien", "OWNER <> 'why?' AND GG_ID = 1", "1\n"},
                         Case{"it's? 'x'", "OWNER = 'O''Brien' OR OWNER = '?'", "4\n"}}) {
        SCOPED_TRACE(c.name);
        OpenQueryProject();
        Query(c.name, c.condition);
        EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
        const std::string at = std::string(c.name) + "At", cd = std::string(c.name) + "Cd";
        EXPECT_EQ(OdbcRows("SELECT GG_ID FROM " + mapQuotedName(at) + " ORDER BY GG_ID"), c.rows);
        EXPECT_EQ(OdbcRows("SELECT DISTINCT ID FROM " + mapQuotedName(cd) + " ORDER BY ID"), c.rows);
        // ViewSql ends its text with a newline. It is cut from the coordinate view's statement,
        // which a bar follows in the row, and kept on the attribute view's, where it ends the row.
        EXPECT_EQ(SqlListRows(), "1|" + ViewSql(cd).substr(0, ViewSql(cd).size() - 1) + "|" + ViewSql(at));
        const CTheme* theme = mapGetDatabase()->GetThemeByName(c.name);
        ASSERT_NE(theme, nullptr);
        // Each line of rows is one object with 5 coordinate rows, so five lines give 25 and a
        // single one gives 5.
        EXPECT_EQ(theme->NumCoordRows, 5 * static_cast<int>(std::count(c.rows, c.rows + std::strlen(c.rows), '\n')));
        ReopenLater();
    }
}

}  // namespace
