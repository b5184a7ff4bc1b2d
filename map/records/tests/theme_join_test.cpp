// GISTHEMEJOIN over a real project: the tables offered, fields inserted
// qualified by their table through the builder's pop-ups, the join theme's
// views and rows against the same join written for sqlite3, and the
// refusals and failures leaving the project as sqlite3 saw it before.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "derived_theme_fixture.h"
#include "map/records/map_query_commands.h"
#include "map/records/sql_join_dlg.h"
#include "map/themes/theme.h"
#include "platform/ui/controls.h"

namespace {

using B = CWhereBuilderDlg;

// Each test queues the answers to the dialogs, runs the join command or dialog, and then reads the
// results. Since the dialogs are modal, every answer has to be queued beforehand and in the order
// it will be used. A join that succeeds makes an attribute view and a coordinate view, named after
// the theme with At and Cd added, and a row in both SQLList and Themes. The tests compare these
// with queries written separately for sqlite3, and after a refusal or failure they compare the
// project with a snapshot taken before.
class ThemeJoin : public DerivedThemeTest {
protected:
    // The join dialog answered: Parcels joined with the table under the
    // condition typed, then the answers its steps need.
    // refused: OK is expected to leave the dialog open, which is then cancelled.
    static void Join(const std::string& name, const std::string& table, const std::string& steps,
                     const std::vector<std::string>& picks = {}, bool refused = false) {
        // For the Plots join the script becomes "select 3042 Parcels; select 3059 Plots; type 3043
        // Zoned; paste 3050 ...", all played into one showing of the dialog.
        uiQueueAnswer(IDOK, "select 3042 Parcels; select 3059 " + table + "; type 3043 " + name + "; " + steps);
        // Picks answer the pop-ups opened by the press steps, so they must stand in the order of
        // the presses.
        for (const std::string& pick : picks)
            uiQueueAnswer(IDOK, pick);
        if (refused)
            uiQueueAnswer(IDCANCEL);
        mapThemeJoin();
    }
    // Looks for a part of any message, for failures whose report may hold more text or come with
    // other messages.
    bool Told(const std::string& part) const {
        for (const std::string& text : Messages())
            if (text.find(part) != std::string::npos)
                return true;
        return false;
    }
};

// The dialog's table list as it opens.
class ListedJoinDlg : public CSQLJoinDlg {
public:
    ListedJoinDlg() : CSQLJoinDlg(nullptr) {}
    BOOL OnInitDialog() override {
        // The base class fills the combo box, so it has to run before the names are read.
        CSQLJoinDlg::OnInitDialog();
        auto* tables = static_cast<CComboBox*>(GetDlgItem(kTables));
        for (int i = 0; i < tables->GetCount(); ++i) {
            std::string name;
            tables->GetLBText(i, name);
            listed.push_back(name);
        }
        // Byte order, the same as sqlite3's ORDER BY name, which lets the two lists be compared
        // directly.
        std::sort(listed.begin(), listed.end());
        return TRUE;
    }
    std::vector<std::string> listed;
};

TEST_F(ThemeJoin, EveryTableIsOfferedButTheProjectsOwnInAnyCase) {
    // The lower-case sqllist shows that letter case does not matter when the project's own tables
    // are left out, and OldAt that views are offered too.
    OpenQueryProject("CREATE TABLE sqllist (ID LONG, CoordsSQL LONGTEXT, AttribSQL LONGTEXT);"
                     "CREATE VIEW OldAt AS SELECT * FROM Owners;");
    ListedJoinDlg dialog;
    uiQueueAnswer(IDCANCEL);
    dialog.DoModal();
    std::vector<std::string> expected;
    std::istringstream names(ProjectSqlite("SELECT name FROM sqlite_master WHERE type IN ('table', 'view') AND "
                                           "upper(name) NOT IN ('GGDATA', 'THEMES', 'SQLLIST') ORDER BY name;"));
    for (std::string name; std::getline(names, name);)
        expected.push_back(name);
    EXPECT_EQ(dialog.listed, expected);
    // Equal lists alone would also pass if both lacked these names, so a view and a coordinate
    // table are looked for by name.
    EXPECT_NE(std::find(expected.begin(), expected.end(), "OldAt"), expected.end());
    EXPECT_NE(std::find(expected.begin(), expected.end(), "Parcels_Crd"), expected.end());
}

// Compared character by character with the stored view and again inside the SQLList row, so a
// change of spacing or quoting in the generated SQL fails the test.
constexpr const char* kPhonesAt = "CREATE VIEW `PhonesAt` AS SELECT * FROM [Parcels_Atr], [Owners] WHERE "
                                  "[Parcels_Atr].[ROAD NAME] <> '' AND [Parcels_Atr].[OWNER] = [Owners].[NAME]";
// This view reads PhonesAt, so a parcel's coordinate rows come once for each owner row it is
// paired with.
constexpr const char* kPhonesCd =
    "CREATE VIEW `PhonesCd` AS SELECT [Parcels_Crd].*, [PhonesAt].[GG_ID] FROM [Parcels_Crd], [PhonesAt] WHERE "
    "[Parcels_Crd].ID = [PhonesAt].[GG_ID] ORDER BY [Parcels_Crd].ID, [Parcels_Crd].SEQUENCE";

// The condition built with both field buttons: fields qualified by their
// table, a bracketed name not bracketed twice.
TEST_F(ThemeJoin, AJoinThemeHoldsEveryPairTheConditionKeeps) {
    OpenQueryProject();
    // Seven presses take eight answers, because choosing a string value opens one more dialog for
    // its text. The text typed there is empty, which gives the '' in the condition.
    Join("Phones", "Owners", "press 3045; press 3046; press 3047; press 3049; press 3045; press 3046; press 3060",
         {std::to_string(B::kFirstFieldCommand + 2), "12975", std::to_string(B::kStringValue), "type 3052 ",
          std::to_string(B::kAnd), std::to_string(B::kFirstFieldCommand + 1), std::to_string(B::kEquals),
          std::to_string(B::kFirstTableFieldCommand)});
    EXPECT_EQ(ViewSql("PhonesAt"), std::string(kPhonesAt) + "\n");
    EXPECT_EQ(ViewSql("PhonesCd"), std::string(kPhonesCd) + "\n");
    // The coordinate SQL comes before the attribute SQL, following the table's columns.
    EXPECT_EQ(SqlListRows(), std::string("1|") + kPhonesCd + "|" + kPhonesAt + "\n");
    EXPECT_EQ(DerivedRow("Phones"), "Phones|2|PhonesCd|PhonesAt||1|GG_ID|5|25\n");

    // The same condition written as JOIN ... ON rather than a comma list with WHERE. Both queries
    // below use it, so each has to name Parcels_Atr as a.
    const std::string owners = " JOIN Owners o ON a.OWNER = o.NAME AND a.[ROAD NAME] <> ''";
    // PHONE is in the order because a parcel paired with several owners would otherwise have its
    // rows in no fixed order.
    EXPECT_EQ(OdbcRows("SELECT * FROM PhonesAt ORDER BY GG_ID, PHONE"),
              ProjectSqlite("SELECT a.*, o.* FROM Parcels_Atr a" + owners + " ORDER BY a.GG_ID, o.PHONE;"));
    EXPECT_EQ(OdbcRows("SELECT * FROM PhonesCd ORDER BY ID, SEQUENCE"),
              ProjectSqlite("SELECT c.*, a.GG_ID FROM Parcels_Crd c JOIN Parcels_Atr a ON c.ID = a.GG_ID" + owners +
                            " ORDER BY c.ID, c.SEQUENCE;"));
    const CTheme* theme = mapGetDatabase()->GetThemeByName("Phones");
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->NumCoordRows, 25);
}

TEST_F(ThemeJoin, AOneToOneJoinHasTheSourcesObjects) {
    // Plots has exactly one row for each parcel from 1 to 5, so the join may neither repeat nor
    // drop a coordinate row.
    OpenQueryProject("CREATE TABLE Plots (PID LONG, ZONE TEXT(4));"
                     "INSERT INTO Plots VALUES (1, 'R1'), (2, 'R2'), (3, 'C1'), (4, 'C2'), (5, 'I1');");
    Join("Zoned", "Plots", "paste 3050 [Parcels_Atr].GG_ID = [Plots].PID");
    // The first query has no ORDER BY of its own and relies on the order built into the coordinate
    // view.
    EXPECT_EQ(OdbcRows("SELECT ID, SEQUENCE, LONGITUDE, LATITUDE FROM ZonedCd"),
              ProjectSqlite("SELECT ID, SEQUENCE, LONGITUDE, LATITUDE FROM Parcels_Crd ORDER BY ID, SEQUENCE;"));
    EXPECT_EQ(OdbcRows("SELECT GG_ID, ZONE FROM ZonedAt ORDER BY GG_ID"), "1|R1\n2|R2\n3|C1\n4|C2\n5|I1\n");
}

// Here told is the whole text of the one message expected, not a part of it.
struct JoinRefusal {
    const char* what;
    const char* name;
    const char* condition;
    const char* told;
};

// Refused on OK: the dialog stays open (and is then cancelled), nothing made.
TEST_F(ThemeJoin, ARefusedJoinKeepsTheDialogOpenAndMakesNothing) {
    // Parcels_ is no theme, but with Cd added it becomes Parcels_Cd, the table created for each
    // case. The last condition is two spaces, which must count as blank.
    const std::vector<JoinRefusal> cases = {
        {"no name", "", "GG_ID = PID", "You must enter a new theme name"},
        {"the name of a theme", "Wells", "GG_ID = PID", "A theme of the same name already exists"},
        {"a name whose coordinate view is a table", "Parcels_", "GG_ID = PID",
         "A theme of the same name already exists"},
        {"no condition", "Fine", "  ", "The join cannot have a blank WHERE statement"},
    };
    for (const JoinRefusal& c : cases) {
        SCOPED_TRACE(c.what);
        OpenQueryProject("CREATE TABLE Parcels_Cd (X LONG);");
        // Taken after the case's own table is created, so that only the join could make a
        // difference.
        const std::string before = Registry();
        Join(c.name, "Owners", std::string("paste 3050 ") + c.condition, {}, true);
        EXPECT_EQ(Messages(), std::vector<std::string>{c.told});
        EXPECT_EQ(Registry(), before);
        ReopenLater();
    }
}

TEST_F(ThemeJoin, WithoutThemesThereIsNothingToJoin) {
    Open();
    // Join is not used here, as it would select Parcels and this project has no themes. The second
    // answer closes the dialog that the refused OK leaves open.
    uiQueueAnswer(IDOK, "type 3043 Lone");
    uiQueueAnswer(IDCANCEL);
    mapThemeJoin();
    EXPECT_EQ(Messages(), std::vector<std::string>{"You must select an existing theme"});
}

// The SQL in extra sets up the obstacle when the project is opened, and told need only be part of
// a message.
struct JoinFailure {
    const char* what;
    const char* extra;
    const char* condition;
    const char* told;
};

// Failing after OK: the dialog closes, told why, and the project is as it was.
TEST_F(ThemeJoin, AFailedJoinLeavesThemesSqlListAndTheViewsAsTheyWere) {
    // The cases fail at different steps, so what earlier steps made has to be undone. SQLite
    // accepts a view over an unknown field and complains only when the view is read, so NOSUCH is
    // a different failure from the bad syntax above it. An index shares its namespace with tables
    // and views, which is how one named PhonesCd blocks the coordinate view.
    const std::vector<JoinFailure> cases = {
        {"an attribute view refused", "", "OWNER = = NAME", "Error in executing SQL statement"},
        {"a field neither table has", "", "OWNER = NOSUCH", "no such column: NOSUCH"},
        {"a coordinate view refused", "CREATE INDEX PhonesCd ON T (F);", "OWNER = NAME",
         "already an index named PhonesCd"},
        {"SQLList refusing the row",
         "CREATE TABLE SQLList (ID LONG, CoordsSQL LONGTEXT, AttribSQL LONGTEXT);"
         "CREATE TRIGGER NoRows BEFORE INSERT ON SQLList BEGIN SELECT RAISE(ABORT, 'refused'); END;",
         "OWNER = NAME", "Error writing to SQL table"},
        {"THEMES refusing the row",
         "CREATE TRIGGER NoThemes BEFORE INSERT ON Themes BEGIN SELECT RAISE(ABORT, 'no themes'); END;",
         "OWNER = NAME", "no themes"},
    };
    for (const JoinFailure& c : cases) {
        SCOPED_TRACE(c.what);
        OpenQueryProject(c.extra);
        const std::string before = Registry();
        Join("Phones", "Owners", std::string("paste 3050 ") + c.condition);
        EXPECT_TRUE(Told(c.told)) << ::testing::PrintToString(Messages());
        EXPECT_EQ(uiModalRecords().back().result, IDOK);  // the dialog closed
        EXPECT_EQ(Registry(), before);
        // A view dropped from the file but still in the program's table list, or the reverse,
        // would show here.
        EXPECT_EQ(ListedTables(), SqliteTables());
        EXPECT_EQ(mapGetDatabase()->GetThemeByName("Phones"), nullptr);
        ReopenLater();
    }
}

// Names that brackets cannot hold (a quote, a "]"), of the joined table and
// its fields, go in quoted whole, and the join keeps the rows sqlite3 keeps.
TEST_F(ThemeJoin, NamesWithAQuoteOrABracketAreQualifiedAsTheyAreQuoted) {
    // SQLite has no escape for "]" inside brackets, so a name such as CODE] needs another kind of
    // quote.
    OpenQueryProject("CREATE TABLE \"Agent's List\" (\"AGENT'S\" TEXT(30), `CODE]` TEXT(5), `A]]B` TEXT(5));"
                     "INSERT INTO \"Agent's List\" VALUES ('abbot', 'a]1', 'x'), ('delta', 'zz', 'y'), ('Bravo', 'b1', 'y');");
    // Eleven presses take thirteen answers, one extra for the text of each of the two string
    // values.
    Join("Agented", "Agent's List",
         "press 3045; press 3046; press 3060; press 3049; press 3060; press 3046; press 3047; press 3049; press 3060; "
         "press 3046; press 3047",
         {std::to_string(B::kFirstFieldCommand + 1), std::to_string(B::kEquals),
          std::to_string(B::kFirstTableFieldCommand), std::to_string(B::kAnd),
          std::to_string(B::kFirstTableFieldCommand + 1), "12975", std::to_string(B::kStringValue), "type 3052 zz",
          std::to_string(B::kAnd), std::to_string(B::kFirstTableFieldCommand + 2), std::to_string(B::kEquals),
          std::to_string(B::kStringValue), "type 3052 y"});
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    // Each condition drops one row of the list: 'zz' removes delta, and the test for 'y' removes
    // abbot. Only parcels owned by Bravo can remain.
    EXPECT_EQ(OdbcRows("SELECT GG_ID FROM AgentedAt ORDER BY GG_ID"),
              ProjectSqlite("SELECT a.GG_ID FROM Parcels_Atr a JOIN \"Agent's List\" g ON a.OWNER = g.\"AGENT'S\" AND "
                            "g.`CODE]` <> 'zz' AND g.`A]]B` = 'y' ORDER BY a.GG_ID;"));
    EXPECT_NE(mapGetDatabase()->GetThemeByName("Agented"), nullptr);
}

}  // namespace
