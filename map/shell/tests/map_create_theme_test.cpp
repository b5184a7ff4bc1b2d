// GISCREATETHEME over a real project: the dialog answered by a script that
// types fields into the grid and presses its buttons, the project's tables
// then read by the sqlite3 program.

#include <gtest/gtest.h>

#include <string>

#include "map/shell/map_theme_commands.h"
#include "theme_commands_fixture.h"

namespace {

using CreateTheme = ThemeCommandsTest;

// A field typed into row 1 of the grid (the first data row lies at the top
// of the cell area): its name, then its type, chosen in the type list by its
// first letter.
std::string FirstRowTyped(const std::string& name, const std::string& type) {
    return "click 3008 5 5; key 3008 " + name.substr(0, 1) + "; type 8 " + name + "; key 3008 Tab; key 3008 " +
           type.substr(0, 1) + "; key 8 Enter; ";
}

TEST_F(CreateTheme, TheGridsFieldsFollowTheKeyInTheNewAttributeTable) {
    Open();
    uiQueueAnswer(IDOK, "type 3057 Vazuv; select 3007 Line; " + FirstRowTyped("Depth", "Integer") +
                            "press 3009; press 3011; press 1");
    mapCreateTheme();
    EXPECT_EQ(Columns("Vazuv_Atr"), "GG_ID LONG\nDepth LONG\nLENGTH DOUBLE\nMM_MEDIA CHAR(254)\n");
    EXPECT_TRUE(TableExists("Vazuv_Crd"));
    EXPECT_EQ(ThemesRows(), "Vazuv|1|Vazuv_Crd|Vazuv_Atr|GG_ID\n");
    ASSERT_TRUE(Loaded("Vazuv"));
    EXPECT_EQ(mapGetDatabase()->GetThemeByName("Vazuv")->Type, 1);
}

TEST_F(CreateTheme, AThemeOfOnlyTheFirstRowHasTheKeyAndThatField) {
    Open();
    uiQueueAnswer(IDOK, "type 3057 O'Brien; " + FirstRowTyped("Owner", "Text") + "press 1");
    mapCreateTheme();
    EXPECT_EQ(Columns("O'Brien_Atr"), "GG_ID LONG\nOwner CHAR(30)\n");
    EXPECT_EQ(ThemesRows(), "O'Brien|0|O'Brien_Crd|O'Brien_Atr|GG_ID\n");
    EXPECT_TRUE(Loaded("O'Brien"));
}

TEST_F(CreateTheme, AnAttributeTableTheDatabaseRefusesTakesTheCoordinateTableWithIt) {
    Open();
    const std::string before = ProjectSqlite(".dump");
    // A field of the key's name (the database ignores case): the table is refused.
    uiQueueAnswer(IDOK, "type 3057 Vazuv; " + FirstRowTyped("gg_id", "Integer") + "press 1");
    mapCreateTheme();
    EXPECT_FALSE(TableExists("Vazuv_Crd"));
    EXPECT_FALSE(TableExists("Vazuv_Atr"));
    EXPECT_EQ(ProjectSqlite(".dump"), before);
    EXPECT_FALSE(Loaded("Vazuv"));
    EXPECT_FALSE(Messages().empty());  // the database said why
}

// Every quoting character a name may hold, through the theme's whole life:
// made, given and rid of a field, renamed and removed, each step read by sqlite3.
TEST_F(CreateTheme, ANameOfQuotingCharactersLivesThroughEveryCommand) {
    Open();
    for (const std::string name : {"O'Brien", "Pipes]old", "Back`tick", "Dq\"uote", "All'\"]`[x"}) {
        SCOPED_TRACE(name);
        uiClearAnswers();
        uiQueueAnswer(IDOK, "type 3057 " + name + "; " + FirstRowTyped("Owner", "Text") + "press 1");
        mapCreateTheme();
        const std::string attributes = name + "_Atr";
        ASSERT_EQ(Columns(attributes), "GG_ID LONG\nOwner CHAR(30)\n");
        EXPECT_TRUE(TableExists(name + "_Crd"));
        EXPECT_EQ(ThemesRows(), name + "|0|" + name + "_Crd|" + attributes + "|GG_ID\n");

        uiQueueAnswer(IDYES);
        uiQueueAnswer(IDOK, "check 3069 Owner; click 3008 5 5; key 3008 D; type 8 Depth; key 3008 Tab; "
                            "key 3008 D; key 8 Enter; press 1");
        mapModifyTheme();
        EXPECT_EQ(Columns(attributes), "GG_ID LONG\nDepth DOUBLE\n");

        const std::string renamed = name + " 2";
        uiQueueAnswer(IDYES);
        uiQueueAnswer(IDOK, "type 3166 " + renamed + "; press 1");
        mapRenameTheme();
        EXPECT_EQ(ThemesRows(), renamed + "|0|" + name + "_Crd|" + attributes + "|GG_ID\n");
        EXPECT_TRUE(Loaded(renamed));

        uiQueueAnswer(IDYES);
        uiQueueAnswer(IDOK, "check 3031 " + renamed + "; press 1");
        uiQueueAnswer(IDYES);
        mapRemoveTheme();
        EXPECT_EQ(ThemesRows(), "");
        EXPECT_EQ(ProjectSqlite("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name;"),
                  "GGData\nThemes\n");
        EXPECT_FALSE(Loaded(renamed));
        EXPECT_EQ(Messages().size(), 4u) << Messages().back();  // the three questions and the confirmation
    }
}

TEST_F(CreateTheme, ARefusedThemesRowTakesBothTablesWithIt) {
    Open("CREATE TRIGGER NoMore BEFORE INSERT ON Themes BEGIN SELECT RAISE(ABORT, 'no more themes'); END;");
    const std::string before = ProjectSqlite(".dump");
    uiQueueAnswer(IDOK, "type 3057 Vazuv; " + FirstRowTyped("Owner", "Text") + "press 1");
    mapCreateTheme();
    EXPECT_EQ(ProjectSqlite(".dump"), before);
    EXPECT_FALSE(Loaded("Vazuv"));
    EXPECT_FALSE(Messages().empty());  // the database said why
}

TEST_F(CreateTheme, CancelOrNoProjectMakesNothing) {
    Open();
    const std::string before = ProjectSqlite(".dump");
    uiQueueAnswer(IDCANCEL, "type 3057 Vazuv; press 3010");
    mapCreateTheme();
    mapState().projectOpen = 0;
    uiQueueAnswer(IDOK, "type 3057 Vazuv; press 3010; press 1");
    mapCreateTheme();
    EXPECT_EQ(ProjectSqlite(".dump"), before);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Dialog Create New Theme"});
}

}  // namespace
