// GISREMOVETHEME, GISMODIFYTHEME, GISRENAMETHEME and showing and hiding
// every theme over a real project of three themes, one named with a quote,
// one with saved range tables listed in a project table and one listed in a
// CSV file; the project file read by the sqlite3 program afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/ui_list.h"
#include "map/database/map_modeless_windows.h"
#include "map/project/theme_view_file.h"
#include "map/shell/map_services.h"
#include "map/shell/map_theme_commands.h"
#include "map/shell/theme_modify_dlg.h"
#include "map/shell/theme_rename_dlg.h"
#include "map/themes/legend.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "map/ui/legend_list_commands.h"
#include "theme_commands_fixture.h"

namespace {

using Texts = std::vector<std::string>;

// Runs the theme commands on a fresh project and reads the outcome back from the project file, the
// user's files, the loaded theme list and the recorded messages. A command test queues its answers
// first, in the order the command will ask for them, and only then calls the command. The first
// answer goes to the question about other users, the next to the theme chooser, and the later ones
// to a confirmation per theme or to a second dialog. An answer left out or out of order would go
// to the wrong window.
class ThemeManage : public ThemeCommandsTest {
protected:
    void SetUp() override {
        ThemeCommandsTest::SetUp();
        // Roads lists its two range tables in the project table Roads_Ranges, while O'Neil names
        // ONeil_List, for which the project has no table. O'Neil also points to row 7 of SQLList;
        // row 8 belongs to no theme here and shows whether a removal takes too much. The quote is
        // doubled where a name goes into an SQL literal and left single inside the square
        // brackets.
        Open(CoordTable("Roads_Crd") +
             "CREATE TABLE Roads_Atr (GG_ID LONG, Name CHAR(30), Width DOUBLE, Lanes LONG);" +
             ThemeRow("Roads", 1, "Roads_Crd", "Roads_Atr") +
             "UPDATE Themes SET TableOfRangeTables = 'Roads_Ranges' WHERE Name = 'Roads';"
             "CREATE TABLE Roads_Ranges (RangeTable CHAR(64), Field CHAR(64));"
             "INSERT INTO Roads_Ranges VALUES ('Roads_ByWidth', 'Width'), ('Roads_ByLanes', 'Lanes');"
             "CREATE TABLE Roads_ByWidth (Low DOUBLE); CREATE TABLE Roads_ByLanes (Low DOUBLE);" +
             CoordTable("O'Neil_Crd") + "CREATE TABLE [O'Neil_Atr] (GG_ID LONG, Depth DOUBLE);" +
             ThemeRow("O''Neil", 0, "O''Neil_Crd", "O''Neil_Atr") +
             "UPDATE Themes SET TableOfRangeTables = 'ONeil_List', SQLTableIndex = 7 WHERE Name = 'O''Neil';"
             "CREATE TABLE SQLList (ID LONG, Name CHAR(64)); INSERT INTO SQLList VALUES (7, 'x'), (8, 'y');" +
             CoordTable("Wells_Crd") + "CREATE TABLE Wells_Atr (GG_ID LONG);" +
             ThemeRow("Wells", 0, "Wells_Crd", "Wells_Atr"));
        // The row in the first file names the second, so a removal that deleted only the list
        // would leave ONeil_ByDepth.csv behind.
        PutUserText("ONeil_List.csv", "RangeTable,Field\nONeil_ByDepth,Depth\n");
        PutUserText("ONeil_ByDepth.csv", "Low,High\n0,1\n");
    }
    // Views are not listed, since only entries of type table are asked for.
    std::string Tables() const {
        return ProjectSqlite("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name;");
    }
    // Names come one to a line in byte order, capitals before small letters, so the expected
    // strings run O'Neil, Roads, Wells, roads.
    std::string ThemeNames() const { return ProjectSqlite("SELECT Name FROM Themes ORDER BY Name;"); }
    static void Yes() { uiQueueAnswer(IDYES); }
};

TEST_F(ThemeManage, RemovalTakesEachConfirmedThemeWithItsTablesAndRangeTables) {
    Yes();  // other users
    uiQueueAnswer(IDOK, "check 3031 Roads; check 3031 O'Neil; check 3031 Wells; press 1");
    uiQueueAnswer(IDYES);  // Roads
    uiQueueAnswer(IDYES);  // O'Neil
    uiQueueAnswer(IDNO);   // Wells
    mapRemoveTheme();
    EXPECT_EQ(ThemeNames(), "Wells\n");
    // Roads loses five tables: its coordinates, its attributes, Roads_Ranges and the two tables
    // listed there. O'Neil loses its two project tables, and Wells, answered with No, keeps both
    // of its own.
    EXPECT_EQ(Tables(), "GGData\nSQLList\nThemes\nWells_Atr\nWells_Crd\n");
    // Row 7 went with O'Neil and row 8 stayed.
    EXPECT_EQ(ProjectSqlite("SELECT ID FROM SQLList;"), "8\n");
    EXPECT_FALSE(std::filesystem::exists(UserFile("ONeil_List.csv")));
    EXPECT_FALSE(std::filesystem::exists(UserFile("ONeil_ByDepth.csv")));
    EXPECT_FALSE(Loaded("Roads"));
    EXPECT_FALSE(Loaded("O'Neil"));
    EXPECT_TRUE(Loaded("Wells"));
    // The whole list is compared, so a failure message or an extra question would show up here as
    // well.
    EXPECT_EQ(Messages(), (Texts{"This can potentially affect all other users\ncurrently logged-in in a multi-user "
                                 "scenario.\nContinue ?",
                                 "Delete theme Roads?", "Delete theme O'Neil?", "Delete theme Wells?"}));
    EXPECT_EQ(uiModalRecords()[0].caption, "Remove Theme");
    EXPECT_EQ(uiModalRecords()[0].type, UINT(MB_YESNO | MB_ICONQUESTION));
}

// The settings file is tied to the theme by name alone, as the theme's name followed by _Marked.
TEST_F(ThemeManage, ARemovedThemesMarkedFieldsFileGoesWithIt) {
    PutUserText("Wells_Marked.csv", "FieldName,Wanted,WantedDraw,WidthGridPix\nGG_ID,0,1,50\n");
    Yes();
    uiQueueAnswer(IDOK, "check 3031 Wells; press 1");
    Yes();
    mapRemoveTheme();
    EXPECT_FALSE(std::filesystem::exists(UserFile("Wells_Marked.csv")));
}

TEST_F(ThemeManage, NoToTheFirstThemeRemovesOnlyTheSecond) {
    Yes();
    uiQueueAnswer(IDOK, "check 3031 Roads; check 3031 Wells; press 1");
    // No skips Roads without ending the command, so the next answer goes to Wells.
    uiQueueAnswer(IDNO);
    uiQueueAnswer(IDYES);
    mapRemoveTheme();
    EXPECT_EQ(ThemeNames(), "O'Neil\nRoads\n");
    EXPECT_TRUE(TableExists("Roads_Atr"));
    EXPECT_FALSE(TableExists("Wells_Atr"));
    EXPECT_FALSE(TableExists("Wells_Crd"));
}

// Without SQLList the row of O'Neil cannot be deleted, and that failure stops the removal before
// anything in the project file changes.
TEST_F(ThemeManage, AThemeWhoseSqlListRowStaysIsLeftWhole) {
    ProjectSqlite("DROP TABLE SQLList;");
    // Taken after the table is dropped, so that a difference could come only from the command.
    const std::string before = ProjectSqlite(".dump");
    Yes();
    uiQueueAnswer(IDOK, "check 3031 O'Neil; press 1");
    Yes();
    mapRemoveTheme();
    EXPECT_EQ(ProjectSqlite(".dump"), before);
    EXPECT_TRUE(Loaded("O'Neil"));
    EXPECT_EQ(Messages().back(), "Unable to remove view from SQLList");
}

// Unlike a failure at SQLList, a failed drop of the attribute table does not keep the theme: its
// row and its loaded entry go, while the coordinate and range tables stay.
TEST_F(ThemeManage, AFailedAttributeDropStillTakesTheThemeOutLeavingItsOtherTables) {
    ProjectSqlite("DROP TABLE Roads_Atr;");
    Yes();
    uiQueueAnswer(IDOK, "check 3031 Roads; press 1");
    Yes();
    mapRemoveTheme();
    EXPECT_EQ(ThemeNames(), "O'Neil\nWells\n");
    EXPECT_FALSE(Loaded("Roads"));
    EXPECT_TRUE(TableExists("Roads_Crd"));  // for the theme check to find
    EXPECT_TRUE(TableExists("Roads_ByWidth"));
    EXPECT_EQ(Messages().back(), "Failed to remove the Attributes table!");
}

TEST_F(ThemeManage, AThemeOverViewsTakesItsViewsAndLeavesTheTablesUnderThem) {
    // As a buffer of no distance is made: views over another theme's tables.
    ProjectSqlite("CREATE VIEW Near_Crd AS SELECT * FROM Wells_Crd; CREATE VIEW Near_Atr AS SELECT * FROM Wells_Atr;" +
                  ThemeRow("Near", 0, "Near_Crd", "Near_Atr"));
    // The theme and its views were added from outside the program, so the loaded themes are
    // discarded and the tables array is filled again before the themes are loaded.
    mapGetDatabase()->m_ThemeList->Destroy();
    mapGetDatabase()->FillTablesArray(0);
    mapGetDatabase()->LoadThemes();
    ASSERT_TRUE(Loaded("Near"));
    Yes();
    uiQueueAnswer(IDOK, "check 3031 Near; press 1");
    Yes();
    mapRemoveTheme();
    EXPECT_EQ(ThemeNames(), "O'Neil\nRoads\nWells\n");
    // Both views are gone, while the two checks below show that the tables they read from were not
    // dropped with them.
    EXPECT_EQ(ProjectSqlite("SELECT count(*) FROM sqlite_master WHERE type = 'view';"), "0\n");
    EXPECT_TRUE(TableExists("Wells_Atr"));
    EXPECT_TRUE(TableExists("Wells_Crd"));
    EXPECT_EQ(Messages().size(), 2u) << Messages().back();  // the question and the confirmation
}

TEST_F(ThemeManage, NoToOtherUsersOrCancelChangesNothing) {
    const std::string before = ProjectSqlite(".dump");
    uiQueueAnswer(IDNO);
    mapRemoveTheme();
    uiQueueAnswer(IDNO);
    mapModifyTheme();
    uiQueueAnswer(IDNO);
    mapRenameTheme();
    Yes();
    // Roads is ticked before the cancel, so this shows that a tick alone removes nothing.
    uiQueueAnswer(IDCANCEL, "check 3031 Roads");
    mapRemoveTheme();
    EXPECT_EQ(ProjectSqlite(".dump"), before);
    // After each of the first three questions no dialog follows, because No ends the command
    // before the chooser opens.
    EXPECT_EQ(Shown(), (Texts{"MessageBox Remove Theme", "MessageBox Modify Theme", "MessageBox Rename Theme",
                              "MessageBox Remove Theme", "Dialog Select Theme"}));
}

TEST_F(ThemeManage, ModifyingDropsTheListedFieldsAndAddsTheGridsOnes) {
    Yes();
    uiQueueAnswer(IDOK, "select 3031 Roads; press 1");
    // The second listed field is the table's third: the key is not listed.
    uiQueueAnswer(IDOK, "check 3069 Width; click 3008 5 5; key 3008 O; type 8 Owner; key 3008 Tab; key 3008 T; "
                        "key 8 Enter; press 3009; press 1");
    mapModifyTheme();
    // Width is dropped from the middle, and the new columns go to the end in the order they were
    // entered. Owner becomes CHAR(30) from the T typed in its type cell.
    EXPECT_EQ(Columns("Roads_Atr"), "GG_ID LONG\nName CHAR(30)\nLanes LONG\nOwner CHAR(30)\nLENGTH DOUBLE\n");
    EXPECT_EQ(Messages().size(), 1u);  // only the question
    CTheme* roads = mapGetDatabase()->GetThemeByName("Roads");
    ASSERT_NE(roads, nullptr);
    // Counted from zero: GG_ID 0, Name 1, Lanes 2, Owner 3, LENGTH 4.
    EXPECT_EQ(roads->LengthField, 4);  // found again in the changed table
}

TEST_F(ThemeManage, TheMarkedFieldsFollowTheirFieldsWhenOneBeforeThemIsDropped) {
    PutUserText("Roads_Marked.csv", "FieldName,Wanted,WantedDraw,WidthGridPix\nGG_ID,1,0,0\nName,1,0,0\n"
                                    "Width,1,1,0\nLanes,0,0,0\n");
    // The themes are loaded again so that Roads picks up the marks just written.
    mapGetDatabase()->m_ThemeList->Destroy();
    mapGetDatabase()->LoadThemes();
    Yes();
    uiQueueAnswer(IDOK, "select 3031 Roads; press 1");
    uiQueueAnswer(IDOK, "check 3069 Name; press 1");
    mapModifyTheme();
    ASSERT_EQ(Columns("Roads_Atr"), "GG_ID LONG\nWidth DOUBLE\nLanes LONG\n");
    const CTheme* roads = mapGetDatabase()->GetThemeByName("Roads");
    ASSERT_NE(roads, nullptr);
    // Dropping Name moves Width from 2 to 1 and Lanes from 3 to 2. Marks kept by position would
    // give field 1 the 0 of Name and field 2 the two 1s of Width, and all three checks would fail.
    EXPECT_EQ(roads->IsFieldWantedForDraw(1), 1);  // Width, still written as annotation
    EXPECT_EQ(roads->IsFieldWantedForDraw(2), 0);  // Lanes
    EXPECT_EQ(roads->IsFieldWanted(2), 0);
}

TEST_F(ThemeManage, AFailedColumnStatementIsReportedAndTheRestGoesOn) {
    Yes();
    uiQueueAnswer(IDOK, "select 3031 Roads; press 1");
    // Typed names are the database's to refuse: Name is a column already.
    uiQueueAnswer(IDOK, "click 3008 5 5; key 3008 N; type 8 Name; key 3008 Tab; key 3008 T; key 8 Enter; "
                        "check 3069 Lanes; press 1");
    mapModifyTheme();
    // The refused Name leaves the existing column as it was, and Lanes is still dropped.
    EXPECT_EQ(Columns("Roads_Atr"), "GG_ID LONG\nName CHAR(30)\nWidth DOUBLE\n");
    EXPECT_EQ(Messages().back(), "Error adding field Name");
}

TEST_F(ThemeManage, TheModifyDialogListsTheFieldsAfterTheKeyAndOffersNoneOfThemAgain) {
    CThemeModifyDlg dialog(&m_frame, "Roads");
    ASSERT_TRUE(dialog.Create(&m_frame));
    auto* list = static_cast<CListBox*>(dialog.GetDlgItem(CThemeModifyDlg::kFields));
    // Sized before the loop because GetText writes into an element that must already exist.
    Texts listed(list->GetCount());
    for (int i = 0; i < list->GetCount(); ++i)
        list->GetText(i, listed[i]);
    EXPECT_EQ(listed, (Texts{"Name", "Width", "Lanes"}));
    // Field names are compared without regard to case, so width is refused because of the column
    // Width. LENGTH is not yet a column and is accepted.
    EXPECT_EQ(dialog.AddFieldRow("width", "Double", "8"), 0);
    EXPECT_EQ(dialog.AddFieldRow("LENGTH", "Double", "8"), 1);
    EXPECT_TRUE(dialog.GetDlgItem(CThemeFieldsDlg::kAddCalculated)->IsWindowEnabled());
    dialog.DestroyWindow();
}

// Rivers is no theme at all, while Wells is a theme whose attribute table is gone, so each name
// reaches a different message.
TEST_F(ThemeManage, TheModifyDialogEndsWhenTheThemeOrItsTableIsMissing) {
    ProjectSqlite("DROP TABLE Wells_Atr;");
    mapGetDatabase()->FillTablesArray(0);
    for (const char* theme : {"Rivers", "Wells"}) {
        CThemeModifyDlg dialog(&m_frame, theme);
        // The queued OK makes the result telling: a dialog that stayed open would return IDOK
        // instead of IDCANCEL.
        uiQueueAnswer(IDOK, "press 1");
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    }
    EXPECT_EQ(Messages(), (Texts{"Unable to open selected theme", "Unable to open attribute table"}));
}

TEST_F(ThemeManage, RenamingChangesTheDisplayedNameOnlyAndItsSavedFieldSettings) {
    PutUserText("O'Neil_Marked.csv", "Field,Wanted,WantedDraw,Width\nDepth,1,0,40\n");
    Yes();
    uiQueueAnswer(IDOK, "select 3031 O'Neil; press 1");
    uiQueueAnswer(IDOK, "type 3166 Wells O'Neil; press 1");
    mapRenameTheme();
    EXPECT_EQ(ThemeNames(), "Roads\nWells\nWells O'Neil\n");
    // The tables keep the old name, so after a rename a theme's name no longer tells what its
    // tables are called.
    EXPECT_EQ(ProjectSqlite("SELECT GeographicDataTable, AttributeDataTable FROM Themes WHERE Name = 'Wells O''Neil';"),
              "O'Neil_Crd|O'Neil_Atr\n");
    EXPECT_TRUE(Loaded("Wells O'Neil"));
    EXPECT_FALSE(Loaded("O'Neil"));
    EXPECT_FALSE(std::filesystem::exists(UserFile("O'Neil_Marked.csv")));
    EXPECT_TRUE(std::filesystem::exists(UserFile("Wells O'Neil_Marked.csv")));
    // The user's view of the themes follows the name.
    const std::string view = UserText(mapThemeViewName(m_dsn.c_str()) + ".csv");
    // The commas make the search match a whole field. Without them, O'Neil would also be found
    // inside Wells O'Neil and the next check would fail.
    EXPECT_NE(view.find(",Wells O'Neil,"), std::string::npos) << view;
    EXPECT_EQ(view.find(",O'Neil,"), std::string::npos) << view;
}

// The slash makes the part before it a folder in the file's path, so the settings cannot be saved
// under the new name. The rename in the project still stands, and the old settings file stays
// unchanged.
TEST_F(ThemeManage, ANewNameNoFileCanBearKeepsTheSavedFieldSettings) {
    const std::string settings = "Field,Wanted,WantedDraw,Width\nDepth,1,0,40\n";
    PutUserText("O'Neil_Marked.csv", settings);
    Yes();
    uiQueueAnswer(IDOK, "select 3031 O'Neil; press 1");
    uiQueueAnswer(IDOK, "type 3166 2020/21 O'Neil; press 1");
    mapRenameTheme();
    EXPECT_EQ(ThemeNames(), "2020/21 O'Neil\nRoads\nWells\n");
    EXPECT_EQ(UserText("O'Neil_Marked.csv"), settings);
    EXPECT_EQ(Messages().back(), "Unable to save marked fields for theme 2020/21 O'Neil to file 2020/21 O'Neil_Marked");
}

struct RenameCase {
    const char* script;
    const char* themes;  // the Themes names afterwards
    Texts messages;      // after the question
};

TEST_F(ThemeManage, RenamingIsRefusedOrCancelledAsTheNewNameSays) {
    // The cases share one project, so their order matters. The last one really renames Roads, and
    // after it the chooser would have no Roads to select.
    const RenameCase cases[] = {
        {"type 3166 Wells; press 1", "O'Neil\nRoads\nWells\n", {"A theme named Wells already exists\nRenaming aborted"}},
        {"type 3166 Roads; press 1", "O'Neil\nRoads\nWells\n", {}},  // the same name: a cancel
        {"type 3166 ; press 1; press 2", "O'Neil\nRoads\nWells\n", {"You must supply a name for the theme"}},
        {"type 3166 roads; press 1", "O'Neil\nWells\nroads\n", {}},  // case makes another name
    };
    for (const RenameCase& c : cases) {
        // Clears the recorded messages too; otherwise those of the case before would be compared
        // again.
        uiClearAnswers();
        Yes();
        uiQueueAnswer(IDOK, "select 3031 Roads; press 1");
        // With an empty name, press 1 only brings the message and leaves the dialog open, so that
        // script needs press 2 to end it.
        uiQueueAnswer(0, c.script);
        mapRenameTheme();
        EXPECT_EQ(ThemeNames(), c.themes) << c.script;
        Texts after = Messages();
        // Drops the question about other users, which comes first in every case.
        after.erase(after.begin());
        EXPECT_EQ(after, c.messages) << c.script;
    }
}

TEST_F(ThemeManage, AThemeRenamedAsAnotherInOtherCaseLoadsAgainBesideIt) {
    Yes();
    uiQueueAnswer(IDOK, "select 3031 Wells; press 1");
    uiQueueAnswer(IDOK, "type 3166 roads; press 1");
    mapRenameTheme();
    ASSERT_EQ(ThemeNames(), "O'Neil\nRoads\nroads\n");
    mapGetDatabase()->m_ThemeList->Destroy();
    mapGetDatabase()->LoadThemes();
    CTheme* roads = mapGetDatabase()->GetThemeByName("Roads");
    CTheme* renamed = mapGetDatabase()->GetThemeByName("roads");
    ASSERT_NE(roads, nullptr);
    ASSERT_NE(renamed, nullptr);
    // The attribute tables tell the two apart: a lookup that ignored case would return the same
    // theme for both names.
    EXPECT_EQ(roads->AttribTable, "Roads_Atr");
    EXPECT_EQ(renamed->AttribTable, "Wells_Atr");
    EXPECT_EQ(mapGetDatabase()->m_ThemeList->Count(), 3);
}

TEST_F(ThemeManage, TheNewNameIsTakenWithoutTheBlanksAroundIt) {
    CThemeRenameDlg dialog(&m_frame, "Roads");
    ASSERT_TRUE(dialog.Create(&m_frame));
    dialog.SetDlgItemText(CThemeRenameDlg::kNewName, " Wells ");
    dialog.OnOK();
    EXPECT_EQ(dialog.NewName(), "Wells");  // which the command then refuses as taken
    // Blanks alone count as no name once they are trimmed.
    dialog.SetDlgItemText(CThemeRenameDlg::kNewName, "   ");
    dialog.OnOK();
    EXPECT_EQ(Messages().back(), "You must supply a name for the theme");
    dialog.DestroyWindow();
}

// Kept outside the test so that a lambda without captures can count in it.
int g_closed = 0;

TEST_F(ThemeManage, HidingAndShowingEveryThemeLeavesTheProjectFileAlone) {
    const std::string before = ProjectSqlite(".dump");
    mapHideAllThemes();
    for (UI_ELEMENT* e = mapGetDatabase()->m_ThemeList->First(); e != nullptr; e = e->Next())
        EXPECT_FALSE(static_cast<CTheme*>(e)->IsVisible()) << static_cast<CTheme*>(e)->Name;
    mapShowAllThemes();
    for (UI_ELEMENT* e = mapGetDatabase()->m_ThemeList->First(); e != nullptr; e = e->Next())
        EXPECT_TRUE(static_cast<CTheme*>(e)->IsVisible()) << static_cast<CTheme*>(e)->Name;
    // Visibility is changed only outside the project file, so the dump is the same after both
    // commands.
    EXPECT_EQ(ProjectSqlite(".dump"), before);
}

TEST_F(ThemeManage, HidingWithoutAProjectOnlyClosesTheRecordWindows) {
    g_closed = 0;
    mapSetModelessWindows({[] { ++g_closed; }, nullptr, nullptr});
    // Only the flag is cleared; the themes stay in the list, so the loop at the end can see that
    // they were not hidden.
    mapState().projectOpen = 0;
    mapHideAllThemes();
    mapShowAllThemes();
    // The program's own closers back for the tests after this one.
    mapSetModelessWindows({&mapCloseObjectPropertyDlg, &mapCloseQBEDlg, &mapCloseThemeGridDlg});
    // One call for the hide and the show together.
    EXPECT_EQ(g_closed, 1);
    mapState().projectOpen = 1;
    for (UI_ELEMENT* e = mapGetDatabase()->m_ThemeList->First(); e != nullptr; e = e->Next())
        EXPECT_TRUE(static_cast<CTheme*>(e)->IsVisible());
}

}  // namespace
