// Range tables in the project store: tables of the project database, read
// back with the sqlite3 program, and loaded again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "legend_storage_fixture.h"
#include "map/database/map_app.h"
#include "map/database/vl_database.h"

namespace {

using LegendGlobalTest = LegendStorageTest;

// The theme's table of range tables listing "Old", an older version's range
// table of eight columns holding these rows.
std::string OlderRangeTable(const std::string& rows) {
    // The rows text is pasted between VALUES and the closing semicolon, so it must be one or more
    // parenthesised tuples of eight values, joined by commas; empty text would make invalid SQL.
    // The eight columns are the first eight of a current range table, so SymFontName through
    // PrettyClass have no stored value and a load has to supply them.
    return "CREATE TABLE Roads_AtrTORT (RangeTableName CHAR(254), FieldName CHAR(254), Type CHAR(254), "
           "RangeDescription CHAR(254));"
           "INSERT INTO Roads_AtrTORT VALUES ('Old', 'CLASS', 'NumericRainbow', 'Older');"
           "CREATE TABLE Old (FieldValue CHAR(254), BrushColor INTEGER, BrushFillOn CHAR(1), PenColor "
           "INTEGER, PenDrawOn CHAR(1), Width_Size DOUBLE, Linetype INTEGER, SymChar INTEGER);"
           "INSERT INTO Old VALUES " +
           rows + ";";
}

TEST_F(LegendGlobalTest, MyClassesMakesTheRangeTableAndTheListAndNamesTheList) {
    Classify(Legend(), {"10", "20"});
    ASSERT_EQ(Legend().SaveLegendGlobal(nullptr), 1) << ::testing::PrintToString(Messages());
    // One row for each class, in the column order of kRangeTableHeader. The first entry has n = 0:
    // brush 0x102030 is 1056816, pen 0x405060 is 4214880, and the flags 0 and 1 are stored as N
    // and Y. Only the first entry was given a symbol font, so the second row has an empty field
    // there.
    EXPECT_EQ(ProjectSqlite("SELECT * FROM MyClasses;"),
              "10|1056816|N|4214880|Y|2.5|3|170|Wingdings|ANSI30|5|0.25|Y|N|10 and up\n"
              "20|1056817|Y|4214881|N|3.5|4|171||ANSI31|6|0.5|N|Y|20 and up\n");
    // The printed rows alone would not tell a number from text that looks like one, so the storage
    // class is checked as well.
    EXPECT_EQ(
        ProjectSqlite("SELECT typeof(BrushColor), typeof(Width_Size), typeof(HatchScale), typeof(SymChar) "
                      "FROM MyClasses LIMIT 1;"),
        "integer|real|real|integer\n");
    EXPECT_EQ(ProjectSqlite("SELECT * FROM Roads_AtrTORT;"), "MyClasses|CLASS|NumericRainbow|My Classes\n");
    // The save also writes the list's name into the theme's row of Themes, which is how the
    // project finds the list later.
    EXPECT_EQ(ThemesListName(), "Roads_AtrTORT\n");
    EXPECT_EQ(Legend().Saved, 1);
    EXPECT_EQ(Legend().Modified, 0);
}

TEST_F(LegendGlobalTest, SavingAgainReplacesTheRowsAndKeepsOneListRow) {
    Classify(Legend(), {"10", "20"});
    ASSERT_EQ(Legend().SaveLegendGlobal(nullptr), 1);
    Classify(Legend(), {"30"});
    Legend().RangeDescription = "Fewer";
    Legend().Modified = 1;
    // The question is asked inside SaveLegendGlobal, so its answer has to be queued before the
    // call.
    uiQueueAnswer(IDYES);
    ASSERT_EQ(Legend().SaveLegendGlobal(nullptr), 1) << ::testing::PrintToString(Messages());
    // The question quotes RangeDescription, here "Fewer", and not the table name MyClasses.
    EXPECT_EQ(Messages(), std::vector<std::string>{"Replace Range Table Fewer?"});
    EXPECT_EQ(ProjectSqlite("SELECT FieldValue FROM MyClasses;"), "30\n");
    EXPECT_EQ(ProjectSqlite("SELECT * FROM Roads_AtrTORT;"), "MyClasses|CLASS|NumericRainbow|Fewer\n");
}

TEST_F(LegendGlobalTest, SaveThenLoadGivesTheSameEntries) {
    Classify(Legend(), {"0", "10", "20"});
    // Six digits would store 70.1235, a different float, and ExpectSameEntry compares widths
    // exactly.
    Legend().Entries[2]->Width_Size = 70.123456f;  // beyond what six digits keep
    ASSERT_EQ(Legend().SaveLegendGlobal(nullptr), 1);

    // A second theme object starts without the saved legend's values, so what matches below must
    // have come from the database. It is given the list's name by hand because it was not read
    // from the project's Themes row.
    auto loaded = NewTheme(kRegionTheme, "Roads");
    loaded->KeyName = "GG_ID";
    loaded->RangeTables = "Roads_AtrTORT";
    CLegend& legend = *loaded->Legend;
    ASSERT_EQ(legend.LoadLegendGlobal("MyClasses"), 1) << ::testing::PrintToString(Messages());
    EXPECT_EQ(legend.RangeTableName, "MyClasses");
    EXPECT_EQ(legend.FieldName, "CLASS");
    EXPECT_EQ(legend.LegendType, "NumericRainbow");
    EXPECT_EQ(legend.RangeDescription, "My Classes");
    ASSERT_EQ(legend.Entries.size(), Legend().Entries.size());
    // Entry 0 is there before any class is added and is not written to the range table, so the
    // stored classes start at index 1.
    for (std::size_t i = 1; i < legend.Entries.size(); ++i)
        ExpectSameEntry(*legend.Entries[i], *Legend().Entries[i], "entry " + std::to_string(i));
    EXPECT_EQ(legend.AttributeActive, 1);
    // The classes begin at 0, 10 and 20. The object with GG_ID 2 has CLASS 15, which lies from 10
    // up to 20, so it belongs to the second class, entry 2.
    EXPECT_EQ(legend.ObjectEntries.at(2).Index, 2);
}

TEST_F(LegendGlobalTest, AMissingRangeTableIsSaidAndItsNamesGo) {
    Classify(Legend(), {"10"});
    ASSERT_EQ(Legend().SaveLegendGlobal(nullptr), 1);
    // Only the range table is dropped. Its row in Roads_AtrTORT stays, so the load still finds the
    // name listed but has no classes to read.
    ProjectSqlite("DROP TABLE MyClasses;");
    EXPECT_EQ(Legend().LoadLegendGlobal("MyClasses"), 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Range Table MyClasses is empty!"});
    EXPECT_EQ(Legend().RangeTableName, "");
    EXPECT_EQ(Legend().RangeDescription, "");
    // A name that the list does not hold fails too, with the same return value of 0.
    EXPECT_EQ(Legend().LoadLegendGlobal("Unlisted"), 0);
}

TEST_F(LegendGlobalTest, OlderAndLongerTablesLoadAsFarAsTheirColumnsGo) {
    std::string rows;
    for (int i = 0; i < 300; ++i)
        rows += (i ? ", (" : "(") + std::to_string(i) + ", 255, 'Y', 0, 'N', 1.5, 1, 167)";
    ProjectSqlite(OlderRangeTable(rows));
    m_theme->RangeTables = "Roads_AtrTORT";
    ASSERT_EQ(Legend().LoadLegendGlobal("Old"), 1) << ::testing::PrintToString(Messages());
    // Entry 0 plus the 255 classes that are loaded. The rows count from 0, so entry 255 holds the
    // row with value 254, and the remaining 45 of the 300 are left out with a message.
    ASSERT_EQ(Legend().Entries.size(), 256u);
    const CLegendSettings& last = *Legend().Entries[255];
    EXPECT_EQ(last.FieldValue, "254");
    EXPECT_EQ(last.PenDrawOn, 0);
    EXPECT_EQ(last.Width_Size, 1.5f);
    // The table has no column for the hatch or the label: the hatch keeps its default and the
    // label falls back to the field value.
    EXPECT_EQ(last.HatchName, "No Hatch");
    EXPECT_EQ(last.PrettyClass, "254");
    EXPECT_EQ(Messages(),
              std::vector<std::string>{
                  "Range Table Old holds 300 classes: the first 255 were loaded and 45 left out"});
}

TEST_F(LegendGlobalTest, ARangeTableNameOfAnotherTableEmptiesNothing) {
    Classify(Legend(), {"10"});
    // Roads_Atr is the theme's own attribute table, so replacing its rows would destroy the
    // objects' data. The save has to refuse, and the four rows inserted by the fixture must still
    // be there.
    Legend().RangeTableName = "Roads_Atr";
    EXPECT_EQ(Legend().SaveLegendGlobal(nullptr), 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Roads_Atr is not a Range Table: it is not replaced"});
    EXPECT_EQ(ProjectSqlite("SELECT count(*) FROM Roads_Atr;"), "4\n");
}

}  // namespace

namespace {

TEST_F(LegendGlobalTest, ARowTheDatabaseRefusesFailsTheSaveAndKeepsTheOldRows) {
    // The CHECK accepts "good" and refuses "bad", so the failure comes at the second class, when
    // the replacement is already under way. The "old" row is what must survive it.
    ProjectSqlite(
        "CREATE TABLE MyClasses (FieldValue CHAR(254) CHECK (FieldValue <> 'bad'), BrushColor INTEGER, "
        "BrushFillOn CHAR(1), PenColor INTEGER, PenDrawOn CHAR(1), Width_Size DOUBLE, Linetype INTEGER, "
        "SymChar "
        "INTEGER, SymFontName CHAR(254), HatchName CHAR(254), HatchColor INTEGER, HatchScale DOUBLE, "
        "HatchScreenOn "
        "CHAR(1), HatchPlotOn CHAR(1), PrettyClass CHAR(254));"
        "INSERT INTO MyClasses (FieldValue) VALUES ('old');");
    // The table was made by the separate sqlite3 program, so the open database has to fill its
    // list of tables again before the save.
    ASSERT_TRUE(mapGetDatabase()->FillTablesArray(0));
    Classify(Legend(), {"good", "bad"});
    Legend().Modified = 1;
    uiQueueAnswer(IDYES);
    EXPECT_EQ(Legend().SaveLegendGlobal(nullptr), 0);
    // The legend stays marked as modified, since its classes have not been stored.
    EXPECT_EQ(Legend().Modified, 1);
    EXPECT_EQ(ProjectSqlite("SELECT FieldValue FROM MyClasses;"), "old\n");
    ASSERT_FALSE(Messages().empty());
    // Only the last message is compared, because others, such as the question about replacing, may
    // come before it.
    EXPECT_EQ(Messages().back(), "Unable to save Range Table MyClasses");
}

}  // namespace

namespace {

// Colours with the high byte set (no colour, a palette index) go into the
// 32-bit column as their bits and come back the same.
TEST_F(LegendGlobalTest, ColoursAboveTheSignedRangeKeepTheirBits) {
    Classify(Legend(), {"1", "2", "3"});
    const COLORREF colours[][2] = {{0xFFFFFFFFu, 0x80000000u}, {0xFF000000u, 0x7FFFFFFFu}, {0x00FFFFFFu, 0u}};
    for (std::size_t i = 0; i < std::size(colours); ++i) {
        Legend().Entries[i + 1]->BrushColor = colours[i][0];
        Legend().Entries[i + 1]->PenColor = colours[i][1];
    }
    ASSERT_EQ(Legend().SaveLegendGlobal(nullptr), 1) << ::testing::PrintToString(Messages());
    // Each value of 0x80000000 or more is stored less 2^32: 0xFF000000 is 4278190080 and becomes
    // -16777216. Smaller values are stored unchanged.
    EXPECT_EQ(ProjectSqlite("SELECT BrushColor, PenColor FROM MyClasses;"),
              "-1|-2147483648\n-16777216|2147483647\n16777215|0\n");
    ASSERT_EQ(Legend().LoadLegendGlobal("MyClasses"), 1) << ::testing::PrintToString(Messages());
    // Loading into a legend that already has classes replaces them: entry 0 and three classes, not
    // six.
    ASSERT_EQ(Legend().Entries.size(), 4u);
    for (std::size_t i = 0; i < std::size(colours); ++i) {
        EXPECT_EQ(Legend().Entries[i + 1]->BrushColor, colours[i][0]) << i;
        EXPECT_EQ(Legend().Entries[i + 1]->PenColor, colours[i][1]) << i;
    }
}

// The theme's table of range tables, by the name it will take or has, is
// never written over by the class rows.
TEST_F(LegendGlobalTest, ARangeTableNamedAsTheTableOfRangeTablesIsRefused) {
    // On the first pass the list does not exist yet, so the name is refused as the one it will
    // take. The save at the end of that pass creates it, and the second pass meets the existing
    // list under a different case.
    for (const char* name : {"Roads_AtrTORT", "roads_atrtort"}) {
        // The messages are compared as a whole, so the refusal from the first pass must not remain
        // for the second.
        uiClearAnswers();
        Classify(Legend(), {"10", "20"});
        Legend().RangeTableName = name;
        EXPECT_EQ(Legend().SaveLegendGlobal(nullptr), 0) << name;
        EXPECT_EQ(Messages(),
                  std::vector<std::string>{std::string(name) + " is not a Range Table: it is not replaced"});
        Classify(Legend(), {"10"});
        ASSERT_EQ(Legend().SaveLegendGlobal(nullptr), 1);
    }
    EXPECT_EQ(ProjectSqlite("SELECT * FROM Roads_AtrTORT;"), "MyClasses|CLASS|NumericRainbow|My Classes\n");
}

}  // namespace

namespace {

// Only the classes changed: the list's row already holds the names.
TEST_F(LegendGlobalTest, ASaveThatChangesOnlyTheClassesSucceeds) {
    Classify(Legend(), {"10", "20"});
    ASSERT_EQ(Legend().SaveLegendGlobal(nullptr), 1);
    Legend().Entries[1]->BrushColor = RGB(1, 2, 3);
    Legend().Modified = 1;
    uiQueueAnswer(IDYES);
    EXPECT_EQ(Legend().SaveLegendGlobal(nullptr), 1) << ::testing::PrintToString(Messages());
    EXPECT_EQ(Legend().Modified, 0);
    // RGB(1, 2, 3) is 1 + 2 * 256 + 3 * 65536 = 197121. The second class keeps its 0x102031.
    EXPECT_EQ(ProjectSqlite("SELECT BrushColor FROM MyClasses;"),
              std::to_string(RGB(1, 2, 3)) + "\n1056817\n");
    EXPECT_EQ(ProjectSqlite("SELECT * FROM Roads_AtrTORT;"), "MyClasses|CLASS|NumericRainbow|My Classes\n");
}

}  // namespace

namespace {

// The database knows MyClasses and MYCLASSES as one table: the list keeps
// one row for it, and either spelling loads it.
TEST_F(LegendGlobalTest, RangeTableNamesDifferingInCaseShareOneListRow) {
    Classify(Legend(), {"10"});
    ASSERT_EQ(Legend().SaveLegendGlobal(nullptr), 1);
    Classify(Legend(), {"20"});
    Legend().RangeTableName = "MYCLASSES";
    Legend().RangeDescription = "Shouting";
    ASSERT_EQ(Legend().SaveLegendGlobal(nullptr), 1) << ::testing::PrintToString(Messages());
    // The row keeps the spelling it was first saved with, and only the description changes.
    EXPECT_EQ(ProjectSqlite("SELECT * FROM Roads_AtrTORT;"), "MyClasses|CLASS|NumericRainbow|Shouting\n");
    EXPECT_EQ(ProjectSqlite("SELECT FieldValue FROM MyClasses;"), "20\n");
    Legend().RangeTableName = "";
    ASSERT_EQ(Legend().LoadLegendGlobal("myclasses"), 1) << ::testing::PrintToString(Messages());
    EXPECT_EQ(Legend().RangeDescription, "Shouting");
    EXPECT_EQ(Legend().Entries.at(1)->FieldValue, "20");
}

}  // namespace

namespace {

TEST_F(LegendGlobalTest, ARangeTableNameWithAQuoteIsSavedAndLoaded) {
    Classify(Legend(), {"10", "20"});
    Legend().RangeTableName = "Bob'sClasses";
    ASSERT_EQ(Legend().SaveLegendGlobal(nullptr), 1) << ::testing::PrintToString(Messages());
    // Square brackets let SQLite take a name with an apostrophe as an identifier.
    EXPECT_EQ(ProjectSqlite("SELECT FieldValue FROM [Bob'sClasses];"), "10\n20\n");
    EXPECT_EQ(ProjectSqlite("SELECT RangeTableName FROM Roads_AtrTORT;"), "Bob'sClasses\n");
    // With the classes removed first, the three entries counted below can only come from the load.
    Legend().RemoveRainbowColours();
    ASSERT_EQ(Legend().LoadLegendGlobal("Bob'sClasses"), 1) << ::testing::PrintToString(Messages());
    ASSERT_EQ(Legend().Entries.size(), 3u);
    EXPECT_EQ(Legend().Entries[2]->FieldValue, "20");
}

}  // namespace

namespace {

// An older version's table of eight columns saved again: the hatch and the
// label the user set are kept, in a table of all fifteen columns.
TEST_F(LegendGlobalTest, AnOlderTableSavedAgainKeepsTheHatchAndTheLabel) {
    ProjectSqlite(OlderRangeTable("('1', 255, 'Y', 0, 'N', 1.5, 1, 167)"));
    ASSERT_TRUE(mapGetDatabase()->FillTablesArray(0));
    m_theme->RangeTables = "Roads_AtrTORT";
    ASSERT_EQ(Legend().LoadLegendGlobal("Old"), 1);
    Legend().Entries[1]->HatchName = "BRICK";
    Legend().Entries[1]->PrettyClass = "One";
    Legend().Modified = 1;
    uiQueueAnswer(IDYES);
    ASSERT_EQ(Legend().SaveLegendGlobal(nullptr), 1) << ::testing::PrintToString(Messages());
    // The first eight values are those of the old row. The font is empty, and the hatch colour 1,
    // scale 1.0 and the two N flags are the defaults that the entry took when it was loaded
    // without those columns.
    EXPECT_EQ(ProjectSqlite("SELECT * FROM Old;"), "1|255|Y|0|N|1.5|1|167||BRICK|1|1.0|N|N|One\n");
    Legend().RemoveRainbowColours();
    ASSERT_EQ(Legend().LoadLegendGlobal("Old"), 1);
    ASSERT_EQ(Legend().Entries.size(), 2u);
    EXPECT_EQ(Legend().Entries[1]->HatchName, "BRICK");
    EXPECT_EQ(Legend().Entries[1]->PrettyClass, "One");
}

}  // namespace

TEST_F(LegendGlobalTest, QuotesBackslashesAndUtf8InTheTextsReadBackFromEitherStore) {
    for (const bool global : {true, false}) {
        SCOPED_TRACE(global ? "project tables" : "per-user files");
        // An apostrophe would end a text in SQL, and a double quote would end a quoted field in a
        // comma separated file, so each store has its own characters to escape.
        Classify(Legend(), {"it's", "a\"b", "c\\d"});
        Legend().RangeTableName = global ? "InTables" : "InFiles";
        Legend().RangeDescription = "It's \"mine\"";
        Legend().Entries[1]->PrettyClass = "O'Neil \"quoted\" back\\slash";
        Legend().Entries[2]->PrettyClass = "Stra\u00dfe \u20ac";
        // 254 characters is the full declared width of a CHAR(254) text column.
        Legend().Entries[3]->PrettyClass = std::string(254, 'x');
        Legend().Entries[1]->HatchName = "H'A\"T";
        Legend().Entries[2]->PenColor = 0xFFFFFFFF;
        Legend().Entries[3]->Width_Size = -0.5f;
        ASSERT_EQ(global ? Legend().SaveLegendGlobal(nullptr) : Legend().SaveLegend(nullptr), 1)
            << ::testing::PrintToString(Messages());

        auto loaded = NewTheme(kRegionTheme, "Roads");
        loaded->KeyName = "GG_ID";
        loaded->RangeTables = "Roads_AtrTORT";
        CLegend& legend = *loaded->Legend;
        ASSERT_EQ(global ? legend.LoadLegendGlobal("InTables") : legend.LoadLegend("InFiles"), 1)
            << ::testing::PrintToString(Messages());
        EXPECT_EQ(legend.RangeDescription, "It's \"mine\"");
        ASSERT_EQ(legend.Entries.size(), Legend().Entries.size());
        for (std::size_t i = 1; i < legend.Entries.size(); ++i)
            ExpectSameEntry(*legend.Entries[i], *Legend().Entries[i], "entry " + std::to_string(i));
    }
}
