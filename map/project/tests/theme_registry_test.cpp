// The theme registry over a real project: themes loaded from the Themes rows
// in their order, registered, found, checked and removed.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "platform/ui/modal_answers.h"
#include "registry_fixture.h"

namespace {

// Builds small projects from SQL text, loads them through the database object and compares the
// resulting theme list, its draw orders and the reported messages with what is expected. A row in
// Themes and a loaded theme are separate things: UpdateThemeTable writes the row, LoadThemes,
// LoadThemeByName and AppendThemeByName turn rows into list entries, and RemoveThemeByName takes
// an entry out but leaves the row. Two kinds of state outlive a call and must be reset inside a
// test that repeats steps: the messages, which gather until uiClearAnswers, and the view file,
// which a closing project writes.
class ThemeRegistry : public RegistryTest {
protected:
    // Vazuv (line), Parcels (region), Bores (point) and Areas (region).
    static std::string FourThemes() {
        // The rows stand in neither type nor name order, so a loader that simply kept the row
        // order would be caught.
        return Registered("Vazuv", 1) + Registered("Parcels", 2) + Registered("Bores", 0) + Registered("Areas", 2);
    }
};

// The type decides first, running down from 2 (region) over 1 (line) to 0 (point), and the name
// decides within a type. Areas and Parcels are both type 2, so they lead in name order although
// their rows come fourth and second.
TEST_F(ThemeRegistry, RegionThemesLoadFirstThenLinesThenPointsEachByNameAndTakeDrawOrdersByLoadOrder) {
    OpenProject(FourThemes());
    Database().LoadThemes();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Areas", "Parcels", "Vazuv", "Bores"}));
    // No view file exists here, so the draw order is just the position in the load order, counted
    // from 0.
    EXPECT_EQ(DrawOrders(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Theme("Bores").Type, kPointTheme);
    EXPECT_EQ(Theme("Vazuv").Type, kLineTheme);
    EXPECT_EQ(Theme("Areas").Type, kRegionTheme);
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

TEST_F(ThemeRegistry, TheLoadOrderDoesNotDependOnTheOrderOfTheRows) {
    // The pairs start in ascending order because std::next_permutation stops once it wraps round
    // to the sorted sequence. Starting sorted makes the loop run through all 24 orders of the four
    // rows; another start would skip some.
    std::vector<std::pair<std::string, int>> rows = {{"Areas", 2}, {"Bores", 0}, {"Parcels", 2}, {"Vazuv", 1}};
    do {
        std::string sql;
        for (const auto& [name, type] : rows)
            sql += Registered(name, type);
        SCOPED_TRACE(sql);
        // Closing comes before the removal because a closing project writes its view file. Left in
        // place, that file would give the next pass its draw order, and the loop would no longer
        // test the load order.
        Database().Close();
        std::filesystem::remove(UserFile(ViewFile()));
        OpenProject(sql);
        Database().LoadThemes();
        EXPECT_EQ(Names(), (std::vector<std::string>{"Areas", "Parcels", "Vazuv", "Bores"}));
        EXPECT_EQ(DrawOrders(), (std::vector<int>{0, 1, 2, 3}));
    } while (std::next_permutation(rows.begin(), rows.end()));
}

// The stored name, table names and key carry blanks in front or behind, and the members must come
// out without them. The numbers all differ, so two swapped columns would show.
TEST_F(ThemeRegistry, ARowsValuesBecomeTheThemesMembersTrimmed) {
    OpenProject(Tables("Rivers") +
                "INSERT INTO Themes VALUES ('Rivers  ', 1, ' Rivers Coords ', 'Rivers Attributes  ', "
                "' Rivers TORT ', 4, ' RIVER_ID ', -0.5, 51.25, 1.75, 52.5, 7, 19);");
    // The lookup matches although case and trailing blanks differ on both sides: 'Rivers  ' is
    // stored and "rivers " is asked for.
    ASSERT_EQ(Database().LoadThemeByName("rivers "), 0);
    CTheme& rivers = Theme("Rivers");
    EXPECT_EQ(rivers.CoordTable, "Rivers Coords");
    EXPECT_EQ(rivers.AttribTable, "Rivers Attributes");
    EXPECT_EQ(rivers.RangeTables, "Rivers TORT");
    EXPECT_EQ(rivers.SQLTableIndex, 4);
    EXPECT_EQ(rivers.KeyName, "RIVER_ID");
    // The row gives its extents as MinLon, MinLat, MaxLon, MaxLat, which land in left, bottom,
    // right and top: -0.5, 51.25, 1.75, 52.5.
    EXPECT_EQ(rivers.Extents.left, -0.5);
    EXPECT_EQ(rivers.Extents.bottom, 51.25);
    EXPECT_EQ(rivers.Extents.right, 1.75);
    EXPECT_EQ(rivers.Extents.top, 52.5);
    EXPECT_EQ(rivers.NumAttribRows, 7);
    EXPECT_EQ(rivers.NumCoordRows, 19);
    // Loading a single theme by name does not place it in the draw order. LoadThemes and
    // AppendThemeByName are the calls that give out a place.
    EXPECT_EQ(rivers.DrawOrder, kUnplacedDrawOrder);  // the view file places it
}

// The layer name is made from the theme's name when no view file supplies one, so "Main Vazuv"
// becomes Theme_Main_Vazuv.
TEST_F(ThemeRegistry, ThemesCadLayerIsThemeAndItsNameWithBlanksAsUnderscores) {
    OpenProject(Registered("Main Vazuv", 1) + Registered("Bores", 0));
    Database().LoadThemes();
    EXPECT_EQ(Entry("Main Vazuv").CadLayer, "Theme_Main_Vazuv");
    EXPECT_EQ(Entry("Bores").CadLayer, "Theme_Bores");
}

// The result is 0 when a theme was loaded and -2 when none was, whatever the cause. Of the three
// failures here just the unknown type leaves a message, so a caller cannot tell a missing row from
// missing tables by the result.
TEST_F(ThemeRegistry, LoadingOneThemeMatchesItsNameIgnoringCaseAndSaysWhyItCannot) {
    OpenProject(Registered("Parcels", 2) + CoordTable("Odd Coords") +
                "CREATE TABLE [Odd Attributes] (GG_ID LONG);" +
                ThemeRow("Odd", 7, "Odd Coords", "Odd Attributes") +
                ThemeRow("Gone", 2, "Gone Coords", "Gone Attributes"));
    EXPECT_EQ(Database().LoadThemeByName("PARCELS"), 0);
    EXPECT_EQ(Names(), std::vector<std::string>{"Parcels"});
    EXPECT_TRUE(Messages().empty());

    EXPECT_EQ(Database().LoadThemeByName("Odd"), -2);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Unknown Theme Type 7 for theme 'Odd'"});
    // Clears the message about type 7, so that the check for silence below covers just the two
    // calls after it.
    uiClearAnswers();
    // A row whose tables are missing is passed over without a word.
    EXPECT_EQ(Database().LoadThemeByName("Gone"), -2);
    EXPECT_EQ(Database().LoadThemeByName("Nowhere"), -2);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Names(), std::vector<std::string>{"Parcels"});
}

// Two rows may share a name. The first one points at tables that do not exist, and the search goes
// on to the second instead of giving up with -2.
TEST_F(ThemeRegistry, ARowWhoseTablesAreGoneGivesWayToTheNextRowOfTheName) {
    OpenProject(Tables("Parcels") + ThemeRow("Parcels", 2, "Old Coords", "Old Attributes") +
                ThemeRow("Parcels", 2, "Parcels Coords", "Parcels Attributes"));
    ASSERT_EQ(Database().LoadThemeByName("Parcels"), 0);
    // The coordinate table tells which row was used, since both rows have the same name and type.
    EXPECT_EQ(Theme("Parcels").CoordTable, "Parcels Coords");
}

TEST_F(ThemeRegistry, AViewThemeWhoseViewsNoLongerResolveIsReportedAtOpenAndLeftOutAndTheOthersLoad) {
    // A query theme's views over the wells, as the records layer makes them.
    const std::string deep =
        "CREATE VIEW [Deep Attributes] AS SELECT * FROM [Wells Attributes] WHERE LABEL = 'deep';"
        "CREATE VIEW [Deep Coords] AS SELECT [Wells Coords].*, [Deep Attributes].[GG_ID] FROM [Wells Coords], "
        "[Deep Attributes] WHERE [Wells Coords].ID = [Deep Attributes].[GG_ID];" +
        ThemeRow("Deep", 0, "Deep Coords", "Deep Attributes");
    const struct {
        const char* broken;
        const char* sql;
        std::vector<std::string> loaded;
    } cases[] = {
        {"the column the view names dropped",
         "PRAGMA legacy_alter_table = ON; ALTER TABLE [Wells Attributes] DROP COLUMN LABEL;", {"Parcels", "Wells"}},
        {"the source table dropped", "DROP TABLE [Wells Attributes];", {"Parcels"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.broken);
        // Each case needs an undamaged project: the connection is closed first, then the view file
        // and the database file are removed, and OpenProject builds both views anew.
        Database().Close();
        std::filesystem::remove(UserFile(ViewFile()));
        std::filesystem::remove(File(std::string(kProject) + ".sqlite"));
        OpenProject(Registered("Parcels", 2) + Registered("Wells", 0) + deep);
        Database().LoadThemes();
        // Proves that the views work before the damage, so the later absence of Deep comes from
        // the damage alone. Deep and Wells are both points and follow the region in name order.
        ASSERT_EQ(Names(), (std::vector<std::string>{"Parcels", "Deep", "Wells"}));
        ProjectSqlite(c.sql);
        uiClearAnswers();
        // Reopening loads the themes by itself; no LoadThemes call is needed before the names are
        // read.
        Reopen();
        EXPECT_EQ(Names(), c.loaded);
        const std::vector<std::string> messages = Messages();
        // Comparing as sets ignores the order of the messages and repeats of the same one. Wells
        // losing its table in the second case adds no message, as a missing table is passed over
        // silently.
        EXPECT_EQ(std::set<std::string>(messages.begin(), messages.end()), (std::set<std::string>{"Error 1 in CVLTable::FindFields() with table Deep Attributes",
                                               "Error 1 in CVLTable::FindFields() with table Deep Coords"}));
        EXPECT_EQ(Database().LoadThemeByName("deep"), -2);
        EXPECT_EQ(Database().GetThemeByName("Deep"), nullptr);
    }
}

TEST_F(ThemeRegistry, WithoutAThemesTableNothingLoadsAndEachCallSaysSo) {
    OpenProject(Registered("Parcels", 2));
    ASSERT_EQ(Database().ExecSQL("DROP TABLE Themes"), 1);
    Database().LoadThemes();
    // A missing Themes table gives -1, apart from the -2 for a theme that could not be found or
    // loaded.
    EXPECT_EQ(Database().LoadThemeByName("Parcels"), -1);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"LoadTheme: Unable to open Themes recordset",
                                                    "LoadThemeByName: Unable to open theme recordset"}));
    EXPECT_TRUE(Names().empty());
    // Registering reports the driver's error and makes no table.
    uiClearAnswers();
    Database().UpdateThemeTable("Wells", 0, "Wells Coords", "Wells Attributes", "GG_ID");
    // Exactly one message is expected, but its wording belongs to the driver, so the check looks
    // just for the table's name in it.
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("Themes"), std::string::npos) << Messages()[0];
    // Asks the schema itself whether the failed registration created the table as a side effect.
    EXPECT_EQ(ProjectSqlite(".mode list\nSELECT count(*) FROM sqlite_master WHERE name = 'Themes';"), "0\n");
}

// UpdateThemeTable inserts and does not replace: registering Parcels again leaves two rows of that
// name, the old one unchanged. The new extents are inverted, minimum 9.9e+100 and maximum
// -9.9e+100, so they enclose nothing and the first point they are widened by sets both ends.
TEST_F(ThemeRegistry, ANewRowIsAppendedWithEmptyExtentsAndNoRowsAndTheOldOnesStay) {
    OpenProject(Registered("Parcels", 2));
    Database().UpdateThemeTable("Parcels", 1, "Other Coords", "Other Attributes", "PID");
    Database().UpdateThemeTable("Wells", 0, "Wells Coords", "Wells Attributes", "WELL_ID");
    // The order by rowid shows the rows as they were inserted, and quote() tells an empty text,
    // printed as '', from NULL.
    EXPECT_EQ(ProjectSqlite(".mode list\nSELECT Name, Type, GeographicDataTable, AttributeDataTable, "
                            "quote(TableOfRangeTables), SQLTableIndex, AttribKeyName, MinLon, MinLat, MaxLon, "
                            "MaxLat, NumAttribRows, NumCoordRows FROM Themes ORDER BY rowid;"),
              "Parcels|2|Parcels Coords|Parcels Attributes|''|0|GG_ID|0.0|0.0|0.0|0.0|0|0\n"
              "Parcels|1|Other Coords|Other Attributes|''|0|PID|9.9e+100|9.9e+100|-9.9e+100|-9.9e+100|0|0\n"
              "Wells|0|Wells Coords|Wells Attributes|''|0|WELL_ID|9.9e+100|9.9e+100|-9.9e+100|-9.9e+100|0|0\n");
}

TEST_F(ThemeRegistry, ANewThemeGoesOnTopOfTheDrawOrderAndTheListWindowFollows) {
    OpenProject(Registered("Parcels", 2) + Registered("Vazuv", 1) + Tables("Wells"));
    Database().LoadThemes();
    // Leaves a gap on purpose. The orders become Vazuv 1 and Parcels 5, and the list has to be
    // sorted again because changing DrawOrder does not move a theme in it.
    Theme("Parcels").DrawOrder = 5;
    Database().m_ThemeList->Sort();
    // The row must exist before AppendThemeByName, which finds the theme through it. The tables of
    // Wells were made at opening, without a row.
    Database().UpdateThemeTable("Wells", 0, "Wells Coords", "Wells Attributes", "GG_ID");
    EXPECT_EQ(Database().AppendThemeByName("Wells"), 0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Vazuv", "Parcels", "Wells"}));
    // The new theme takes the highest order plus one, 5 + 1 = 6. The gap between 1 and 5 stays, as
    // appending does not renumber.
    EXPECT_EQ(DrawOrders(), (std::vector<int>{1, 5, 6}));
}

TEST_F(ThemeRegistry, TheAppendedThemeIsTheOneLoadedWhateverTheNamesCaseOrBlanks) {
    OpenProject(Registered("Parcels", 2) + Registered("Vazuv", 1) + Tables("Wells"));
    Database().LoadThemes();
    // Nothing loads for a name whose tables are missing: no theme moves.
    Database().UpdateThemeTable("Pumps", 0, "Pumps Coords", "Pumps Attributes", "GG_ID");
    Database().AppendThemeByName("Pumps");
    // Appending a theme that is already loaded adds a second entry from the same row. It is the
    // new entry that goes on top with order 2, while the first Parcels keeps 0.
    Database().AppendThemeByName("Parcels ");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Parcels", "Vazuv", "Parcels"}));
    EXPECT_EQ(DrawOrders(), (std::vector<int>{0, 1, 2}));
    Database().RemoveThemeByName("Parcels");
    Database().UpdateThemeTable("Wells", 0, "Wells Coords", "Wells Attributes", "GG_ID");
    // Negative orders show that the top is taken from the themes present and not from zero: the
    // highest is -4, so Wells gets -3.
    Theme("Vazuv").DrawOrder = -4;
    Theme("Parcels").DrawOrder = -9;
    Database().m_ThemeList->Sort();
    Database().AppendThemeByName("WELLS ");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Parcels", "Vazuv", "Wells"}));
    EXPECT_EQ(DrawOrders(), (std::vector<int>{-9, -4, -3}));
}

TEST_F(ThemeRegistry, ATableMadeAfterOpeningIsFoundWhenTheThemeIsAppended) {
    OpenProject("");
    Database().LoadThemes();
    // The tables are created through the open connection, after the project was opened without
    // them. Appending must therefore look at the database as it is now, not at a table list taken
    // at opening.
    ASSERT_EQ(Database().ExecSQL("CREATE TABLE [Wells Coords] (ID LONG, SEQUENCE LONG, LONGITUDE DOUBLE, "
                                 "LATITUDE DOUBLE, STARTMASK SHORT, ENDMASK SHORT)"),
              1);
    ASSERT_EQ(Database().ExecSQL("CREATE TABLE [Wells Attributes] (GG_ID LONG)"), 1);
    Database().UpdateThemeTable("Wells", 0, "Wells Coords", "Wells Attributes", "GG_ID");
    EXPECT_EQ(Database().AppendThemeByName("Wells"), 0);
    EXPECT_EQ(Names(), std::vector<std::string>{"Wells"});
    EXPECT_EQ(DrawOrders(), std::vector<int>{0});  // alone
}

// The two lookups differ on case: the theme name must match exactly, the attribute table name need
// not. A coordinate table's name finds nothing, and a null name gives a null result.
TEST_F(ThemeRegistry, ThemesAreFoundByExactNameOrByTheirAttributeTableIgnoringCase) {
    OpenProject(Registered("Parcels", 2) + Registered("Vazuv", 1));
    Database().LoadThemes();
    EXPECT_EQ(Database().GetThemeByName("Vazuv"), &Theme("Vazuv"));
    EXPECT_EQ(Database().GetThemeByName("vazuv"), nullptr);
    EXPECT_EQ(Database().GetThemeByAttribTableName("PARCELS attributes"), &Theme("Parcels"));
    EXPECT_EQ(Database().GetThemeByAttribTableName("Parcels Coords"), nullptr);
    EXPECT_EQ(Database().GetThemeByAttribTableName(nullptr), nullptr);
}

// Removing works on the loaded list alone. Bores moves from 2 to 1 to close the gap, while both
// tables of Vazuv and its row in Themes stay, so the theme could be loaded again.
TEST_F(ThemeRegistry, RemovingAThemeMovesTheThemesAfterItDownAndLeavesItsTables) {
    OpenProject(Registered("Areas", 2) + Registered("Vazuv", 1) + Registered("Bores", 0));
    Database().LoadThemes();
    ASSERT_EQ(DrawOrders(), (std::vector<int>{0, 1, 2}));
    Database().RemoveThemeByName("Vazuv");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Areas", "Bores"}));
    EXPECT_EQ(DrawOrders(), (std::vector<int>{0, 1}));
    // The two statements print one line each: 2 for the coordinate and attribute tables, 1 for the
    // row.
    EXPECT_EQ(ProjectSqlite(".mode list\nSELECT count(*) FROM sqlite_master WHERE name LIKE 'Vazuv %';"
                            "SELECT count(*) FROM Themes WHERE Name = 'Vazuv';"),
              "2\n1\n");
    // Names are exact: another case removes nothing.
    Database().RemoveThemeByName("bores");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Areas", "Bores"}));
}

// Checks the two ends of the list. Taking out the first theme turns 1, 2, 3 into 0, 1, 2; taking
// out the last leaves the others where they are.
TEST_F(ThemeRegistry, RemovingTheFirstOrTheLastThemeKeepsTheOrdersFromZero) {
    OpenProject(Registered("Areas", 2) + Registered("Vazuv", 1) + Registered("Bores", 0) + Registered("Wells", 0));
    Database().LoadThemes();
    ASSERT_EQ(Names(), (std::vector<std::string>{"Areas", "Vazuv", "Bores", "Wells"}));
    Database().RemoveThemeByName("Areas");
    EXPECT_EQ(DrawOrders(), (std::vector<int>{0, 1, 2}));
    Database().RemoveThemeByName("Wells");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Vazuv", "Bores"}));
    EXPECT_EQ(DrawOrders(), (std::vector<int>{0, 1}));
}

struct tNamesCase {
    const char* theme;
    const char* coords;
    const char* attributes;
    // 0 means the names can be used; 1, 2 and 3 name the first clash found, in the theme, the
    // coordinate table or the attribute table.
    int expected;
    // Null where the names are allowed and no message is due.
    const char* message;
};

// In the third case both tables already exist, and the result 2 shows that the coordinate table is
// checked before the attribute table. Case is ignored for all three names, and the message quotes
// the name as it was passed, blanks included.
TEST_F(ThemeRegistry, NewThemeNamesAreCheckedThemeFirstThenCoordinateThenAttributeTable) {
    OpenProject(Registered("Parcels", 2) + "CREATE TABLE Spare (A LONG);");
    const tNamesCase cases[] = {
        {"Wells", "Wells Coords", "Wells Attributes", 0, nullptr},
        {"PARCELS", "Wells Coords", "Wells Attributes", 1,
         "A theme by the name of PARCELS already exists in the database.\nChoose a new theme name."},
        {"Wells", "parcels coords", "Spare", 2,
         "A table by the name of parcels coords already exists in the database.\nChoose a new Coord table name."},
        {"Wells", "Wells Coords", "SPARE", 3,
         "A table by the name of SPARE already exists in the database.\nChoose a new Attribute table name."},
        // Blanks around the name are not part of it: its row would load
        // Parcels twice, or a second theme named Parcels.
        {"parcels  ", "Wells Coords", "Wells Attributes", 1,
         "A theme by the name of parcels   already exists in the database.\nChoose a new theme name."},
        {" Parcels", "Wells Coords", "Wells Attributes", 1,
         "A theme by the name of  Parcels already exists in the database.\nChoose a new theme name."},
    };
    for (const tNamesCase& c : cases) {
        uiClearAnswers();
        // The last argument chooses whether a clash is reported: with 0 the call stays silent,
        // with 1 it gives the message. The result is the same both ways.
        EXPECT_EQ(Database().CheckIfNewThemeNamesAllowable(c.theme, c.coords, c.attributes, 0), c.expected)
            << c.theme << " " << c.coords;
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(Database().CheckIfNewThemeNamesAllowable(c.theme, c.coords, c.attributes, 1), c.expected);
        EXPECT_EQ(Messages(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    }
}

}  // namespace
