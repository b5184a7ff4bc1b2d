// Range tables in the per-user store: the range table and the theme's table
// of range tables as CSV files in the data source's folder, the THEMES row
// naming the list (read back with the sqlite3 program), and loading them.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "core/atomic_file.h"
#include "legend_storage_fixture.h"
#include "map/database/map_app.h"
#include "map/database/vl_database.h"
#include "map/legends/range_table.h"

namespace {

using LegendFileTest = LegendStorageTest;

TEST_F(LegendFileTest, MyClassesWritesBothFilesInTheDataSourcesFolderAndNamesTheList) {
    Classify(Legend(), {"10", "20"});
    // Modified is set by hand so that the check further down can see the save clear it.
    Legend().Modified = 1;
    ASSERT_EQ(Legend().SaveLegend(nullptr), 1) << ::testing::PrintToString(Messages());
    // A row holds the lower bound, fill colour and switch, pen colour and switch, width, line
    // type, symbol character, symbol font, hatch name, hatch colour, hatch scale, the hatch's
    // screen and plot switches, and the label. Colours are written as decimal numbers, and a class
    // without a symbol font leaves its column empty.
    EXPECT_EQ(UserText("MyClasses.csv"),
              kRangeTableHeader +
                  "10,1056816,N,4214880,Y,2.5,3,170,Wingdings,ANSI30,5,0.25,Y,N,10 and up\n"
                  "20,1056817,Y,4214881,N,3.5,4,171,,ANSI31,6,0.5,N,Y,20 and up\n");
    // The list has one row per range table: its name, the classified field, the legend type and
    // the description.
    EXPECT_EQ(UserText("Roads_AtrTORT.csv"),
              kRangeTableListHeader + "MyClasses,CLASS,NumericRainbow,My Classes\n");
    // The project's row and the theme in memory both get the list's name without the .csv ending.
    // LoadLegend finds the list through the theme's RangeTables, so the two have to agree.
    EXPECT_EQ(ThemesListName(), "Roads_AtrTORT\n");
    EXPECT_EQ(m_theme->RangeTables, "Roads_AtrTORT");
    EXPECT_EQ(Legend().Saved, 1);
    EXPECT_EQ(Legend().Modified, 0);
    EXPECT_TRUE(Messages().empty()) << "a new range table is not a replacement to ask about";
}

TEST_F(LegendFileTest, TheListIsNamedInTheThemesRowWhoseNameHoldsBlanksAroundIt) {
    // Loaded themes take their row's name trimmed.
    ProjectSqlite("UPDATE Themes SET Name = ' Roads  ';");
    Classify(Legend(), {"10", "20"});
    ASSERT_EQ(Legend().SaveLegend(nullptr), 1) << ::testing::PrintToString(Messages());
    EXPECT_EQ(ProjectSqlite("SELECT Name || '|' || TableOfRangeTables FROM Themes;"),
              " Roads  |Roads_AtrTORT\n");
}

TEST_F(LegendFileTest, SavingAgainKeepsOneRowPerRangeTableNamedIgnoringCase) {
    Classify(Legend(), {"10"});
    ASSERT_EQ(Legend().SaveLegend(nullptr), 1);

    Legend().Entries[1]->FieldValue = "12";
    Legend().Modified = 1;
    // Answers are queued before the call that asks. On No the save returns 0, the legend stays
    // modified and the file keeps its old bound of 10.
    uiQueueAnswer(IDNO);
    EXPECT_EQ(Legend().SaveLegend(nullptr), 0);
    EXPECT_EQ(Legend().Modified, 1);
    // The three characters after the header are the first row's bound and its comma, enough to
    // tell the old table from the new one.
    EXPECT_EQ(UserText("MyClasses.csv").substr(kRangeTableHeader.size(), 3), "10,");
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].caption, "Range Table Changed");
    EXPECT_EQ(uiModalRecords()[0].text, "Replace Range Table My Classes?");
    EXPECT_EQ(uiModalRecords()[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));

    uiQueueAnswer(IDYES);
    ASSERT_EQ(Legend().SaveLegend(nullptr), 1);
    EXPECT_EQ(UserText("MyClasses.csv").substr(kRangeTableHeader.size(), 3), "12,");
    // A name that differs only in case means the same range table, so its row in the list is
    // replaced, taking the new spelling and description, and no second row appears.
    Legend().RangeTableName = "MYCLASSES";
    Legend().RangeDescription = "Shouting";
    ASSERT_EQ(Legend().SaveLegend(nullptr), 1);
    EXPECT_EQ(UserText("Roads_AtrTORT.csv"),
              kRangeTableListHeader + "MYCLASSES,CLASS,NumericRainbow,Shouting\n");
    EXPECT_EQ(ThemesListName(), "Roads_AtrTORT\n");
}

// The comma separates the columns, so it cannot stay inside a value. The save changes the legend
// as well as the files; otherwise the legend in memory would differ from what a later load gives.
TEST_F(LegendFileTest, CommasBecomeBlanksInTheFilesAndInTheLegend) {
    Classify(Legend(), {"1,000"});
    Legend().Entries[1]->PrettyClass = "1,000 to 2,000";
    Legend().RangeDescription = "Mine,new";
    ASSERT_EQ(Legend().SaveLegend(nullptr), 1);
    EXPECT_EQ(Legend().Entries[1]->FieldValue, "1 000");
    EXPECT_EQ(Legend().Entries[1]->PrettyClass, "1 000 to 2 000");
    EXPECT_EQ(Legend().RangeDescription, "Mine new");
    const std::string text = UserText("MyClasses.csv");
    EXPECT_EQ(text.substr(kRangeTableHeader.size(), 6), "1 000,");
    EXPECT_NE(text.find(",1 000 to 2 000\n"), std::string::npos) << text;
    EXPECT_EQ(UserText("Roads_AtrTORT.csv"),
              kRangeTableListHeader + "MyClasses,CLASS,NumericRainbow,Mine new\n");
}

// A comma at an end of the range table name leaves a blank there that the
// list's row loses: the file is named as the row, and loads.
TEST_F(LegendFileTest, ARangeTableNameEndingInACommaStillFindsItsFile) {
    Classify(Legend(), {"10"});
    Legend().RangeTableName = ",Classes,";
    ASSERT_EQ(Legend().SaveLegend(nullptr), 1) << ::testing::PrintToString(Messages());
    EXPECT_EQ(Legend().RangeTableName, "Classes");
    EXPECT_TRUE(std::filesystem::exists(UserFile("Classes.csv")));
    // The classes are removed first, so the two entries counted after the load, the default and
    // one class, must have come from the file.
    Legend().RemoveRainbowColours();
    ASSERT_EQ(Legend().LoadLegend("Classes"), 1) << ::testing::PrintToString(Messages());
    EXPECT_EQ(Legend().Entries.size(), 2u);

    // A name of just a comma turns into a blank and then into nothing. The save then ends as it
    // does for a legend without a table name: result 0 and no message.
    Legend().RangeTableName = ",";
    EXPECT_EQ(Legend().SaveLegend(nullptr), 0);
    EXPECT_TRUE(Messages().empty());
}

// A legend whose classification is off counts as saved without any file: the call returns 1 and
// clears Modified. UserFile("") is the data source's folder itself, which must not be created
// either.
TEST_F(LegendFileTest, WithClassificationOffNothingIsWritten) {
    Classify(Legend(), {"10"});
    Legend().AttributeActive = 0;
    Legend().Modified = 1;
    EXPECT_EQ(Legend().SaveLegend(nullptr), 1);
    EXPECT_EQ(Legend().Saved, 1);
    EXPECT_EQ(Legend().Modified, 0);
    EXPECT_FALSE(std::filesystem::exists(UserFile("")));
    EXPECT_EQ(ThemesListName(), "\n");
}

TEST_F(LegendFileTest, ALegendWithoutItsNamesIsNotSaved) {
    struct Case {
        const char* what;
        const char* description;
        const char* tableName;
        const char* field;
        const char* type;
        int result;
    } cases[] = {
        {"no description", "", "MyClasses", "CLASS", "NumericRainbow", 0},
        {"no table name", "My Classes", "", "CLASS", "NumericRainbow", 0},
        {"no field", "My Classes", "MyClasses", "", "NumericRainbow", 0},
        {"a chart needs no field", "My Classes", "MyClasses", "", "PieChart", 1},
    };
    // The case that saves has to stay last. Its MyClasses.csv remains in the folder and would make
    // the file check of any refused case after it fail.
    for (const Case& c : cases) {
        Classify(Legend(), {"10"});
        Legend().RangeDescription = c.description;
        Legend().RangeTableName = c.tableName;
        Legend().FieldName = c.field;
        Legend().LegendType = c.type;
        EXPECT_EQ(Legend().SaveLegend(nullptr), c.result) << c.what;
        EXPECT_EQ(std::filesystem::exists(UserFile("MyClasses.csv")), c.result == 1) << c.what;
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(LegendFileTest, SaveThenLoadGivesTheSameEntriesAndClassifiesTheObjects) {
    Classify(Legend(), {"0", "10", "20"});
    ASSERT_EQ(Legend().SaveLegend(nullptr), 1);

    auto loaded = NewTheme(kRegionTheme, "Roads");
    loaded->KeyName = "GG_ID";
    // LoadLegend looks up the range table in the list named here, so this second theme finds what
    // the first one saved.
    loaded->RangeTables = "Roads_AtrTORT";
    CLegend& legend = *loaded->Legend;
    // The name is given in lower case: the lookup ignores case, and the legend then takes the
    // spelling in the list.
    ASSERT_EQ(legend.LoadLegend("myclasses"), 1) << ::testing::PrintToString(Messages());
    EXPECT_EQ(legend.RangeTableName, "MyClasses");
    EXPECT_EQ(legend.FieldName, "CLASS");
    EXPECT_EQ(legend.LegendType, "NumericRainbow");
    EXPECT_EQ(legend.RangeDescription, "My Classes");
    ASSERT_EQ(legend.Entries.size(), Legend().Entries.size());
    // The comparison starts at 1 because the default entry is not written to the file.
    for (std::size_t i = 1; i < legend.Entries.size(); ++i) {
        ExpectSameEntry(*legend.Entries[i], *Legend().Entries[i], "entry " + std::to_string(i));
        EXPECT_EQ(legend.Entries[i]->Initialised, 1);
        // The row has no column for the pen style, so a loaded class has a solid pen.
        EXPECT_EQ(legend.Entries[i]->PenStyle, PS_SOLID);
        ASSERT_NE(legend.Entries[i]->pPen, nullptr);
        ASSERT_NE(legend.Entries[i]->pBrush, nullptr);
    }
    EXPECT_EQ(legend.Saved, 1);
    EXPECT_EQ(legend.Modified, 0);
    EXPECT_EQ(legend.AttributeActive, 1);
    // 5 lies in the first class, 15 in the second, 25 in the last; a null value takes none.
    EXPECT_EQ(legend.ObjectEntries.at(1).Index, 1);
    EXPECT_EQ(legend.ObjectEntries.at(2).Index, 2);
    EXPECT_EQ(legend.ObjectEntries.at(3).Index, 3);
    // The count is used here because at() would throw for an object without a class.
    EXPECT_EQ(legend.ObjectEntries.count(4), 0u);
}

// Rows of older versions, and of none: each read as far as it goes, the rest
// as a row of 8 values leaves it.
TEST_F(LegendFileTest, ShorterRowsReadTheValuesTheyHoldAndDefaultTheRest) {
    // A row of 8 values leaves the class without a symbol font, with "No Hatch" in colour 1 at
    // scale 1, both hatch switches off and its bound as its label. The row with a small y shows
    // that the screen switch needs a capital Y to be on.
    struct Case {
        const char* row;
        const char* font;
        const char* hatch;
        int hatchColor;
        float hatchScale;
        int screen;
        int plot;
        const char* label;
    } cases[] = {
        {"7,255,Y,65280,N,1.5,2,181", "", "No Hatch", 1, 1.0f, 0, 0, "7"},
        {"7,255,Y,65280,N,1.5,2,181,Symbol", "Symbol", "No Hatch", 1, 1.0f, 0, 0, "7"},
        {"7,255,Y,65280,N,1.5,2,181,,BRICK,9", "", "BRICK", 9, 1.0f, 0, 0, "7"},
        {"7,255,Y,65280,N,1.5,2,181,,BRICK,9,2.5,Y", "", "BRICK", 9, 2.5f, 1, 0, "7"},
        {"7,255,Y,65280,N,1.5,2,181,Symbol,BRICK,9,2.5,y,Y", "Symbol", "BRICK", 9, 2.5f, 0, 1, "7"},
        {"7,255,Y,65280,N,1.5,2,181,,BRICK,9,2.5,N,N,Seven", "", "BRICK", 9, 2.5f, 0, 0, "Seven"},
    };
    // The range table must be in the list as well as in its own file, since LoadLegend takes the
    // field, the type and the description from the list's row.
    PutUserText("Roads_AtrTORT.csv", kRangeTableListHeader + "Old,CLASS,NumericRainbow,Older\n");
    m_theme->RangeTables = "Roads_AtrTORT";
    for (const Case& c : cases) {
        PutUserText("Old.csv", kRangeTableHeader + c.row + "\n");
        ASSERT_EQ(Legend().LoadLegend("Old"), 1) << c.row;
        // Every load replaces the classes of the one before: the count stays at the default entry
        // plus one class however many rows have been tried.
        ASSERT_EQ(Legend().Entries.size(), 2u) << c.row;
        const CLegendSettings& e = *Legend().Entries[1];
        EXPECT_EQ(e.FieldValue, "7") << c.row;
        EXPECT_EQ(e.BrushColor, 255u) << c.row;
        EXPECT_EQ(e.BrushFillOn, 1) << c.row;
        EXPECT_EQ(e.PenColor, 65280u) << c.row;
        EXPECT_EQ(e.PenDrawOn, 0) << c.row;
        EXPECT_EQ(e.Width_Size, 1.5f) << c.row;
        EXPECT_EQ(e.Linetype, 2) << c.row;
        EXPECT_EQ(e.SymChar, 181) << c.row;
        std::string font;
        BYTE charset = 0;
        e.GetSymFontNameAndCharset(font, charset);
        EXPECT_EQ(font, c.font) << c.row;
        // A font object exists exactly when the row names a font.
        EXPECT_EQ(e.pSymFont != nullptr, *c.font != '\0') << c.row;
        EXPECT_EQ(e.HatchName, c.hatch) << c.row;
        EXPECT_EQ(e.HatchColor, c.hatchColor) << c.row;
        EXPECT_EQ(e.HatchScale, c.hatchScale) << c.row;
        EXPECT_EQ(e.HatchScreenOn, c.screen) << c.row;
        EXPECT_EQ(e.HatchPlotOn, c.plot) << c.row;
        EXPECT_EQ(e.PrettyClass, c.label) << c.row;
    }
    EXPECT_TRUE(Messages().empty());
}

// Numbers no member can hold read as 0, as the view file reads them: a
// width of "inf" would draw a pen a billion pixels wide.
TEST_F(LegendFileTest, NumbersNoMemberCanHoldReadAsZero) {
    PutUserText("Roads_AtrTORT.csv", kRangeTableListHeader + "Odd,CLASS,NumericRainbow,Odd\n");
    m_theme->RangeTables = "Roads_AtrTORT";
    // The values cover each way of not fitting: 1e40 is too large for a colour, 99999999999 and
    // -3000000000 lie outside a 32-bit integer, and inf, -inf and nan are not finite.
    PutUserText("Odd.csv", kRangeTableHeader + "7,1e40,Y,-5,N,inf,99999999999,nan,,BRICK,-3000000000,-inf,Y,N,Seven\n");
    ASSERT_EQ(Legend().LoadLegend("Odd"), 1);
    ASSERT_EQ(Legend().Entries.size(), 2u);
    const CLegendSettings& e = *Legend().Entries[1];
    EXPECT_EQ(e.BrushColor, 0u);
    // -5 is kept as 2^32 - 5, that is 0xFFFFFFFB. A negative colour is therefore not treated as a
    // number out of range.
    EXPECT_EQ(e.PenColor, 0xFFFFFFFBu) << "a colour stored signed keeps its bits";
    EXPECT_EQ(e.Width_Size, 0.0f);
    EXPECT_EQ(e.Linetype, 0);
    EXPECT_EQ(e.SymChar, 0);
    EXPECT_EQ(e.HatchColor, 0);
    EXPECT_EQ(e.HatchScale, 0.0f);
    EXPECT_EQ(e.PrettyClass, "Seven");
}

TEST_F(LegendFileTest, AMissingRangeTableFileIsSaidAndItsNamesGo) {
    PutUserText("Roads_AtrTORT.csv", kRangeTableListHeader + "Gone,CLASS,NumericRainbow,Gone away\n");
    m_theme->RangeTables = "Roads_AtrTORT";
    // The legend gets a class and names of its own first, so the checks below can tell what a
    // failed load clears from what it leaves.
    Classify(Legend(), {"10"});
    EXPECT_EQ(Legend().LoadLegend("GONE"), 0);
    // A file that does not exist is reported in the same words as an empty table, with the name
    // spelt as in the list and not as in the call.
    EXPECT_EQ(Messages(), std::vector<std::string>{"Range Table Gone is empty!"});
    // With its names gone the legend can no longer be saved, because SaveLegend refuses one
    // without a description or a table name.
    EXPECT_EQ(Legend().RangeTableName, "");
    EXPECT_EQ(Legend().FieldName, "");
    EXPECT_EQ(Legend().LegendType, "");
    EXPECT_EQ(Legend().RangeDescription, "");
    EXPECT_EQ(Legend().Entries.size(), 2u) << "the classes stay";
}

TEST_F(LegendFileTest, WithoutItsTableOfRangeTablesNothingLoadsAndNothingIsSaid) {
    Classify(Legend(), {"10"});
    m_theme->RangeTables = "Roads_AtrTORT";
    EXPECT_EQ(Legend().LoadLegend("MyClasses"), 0);
    EXPECT_TRUE(Messages().empty());
    // Here the list itself is absent, so the load stops before it has found any row. Unlike the
    // case of a listed table whose file is missing, the legend keeps its names.
    EXPECT_EQ(Legend().RangeTableName, "MyClasses");
}

TEST_F(LegendFileTest, ATableOfMoreClassesThanTheObjectMapIndexesLoadsTheFirst255) {
    std::string rows;
    // Rows of 8 values are enough for a load, and each bound equals its row number, which shows
    // below which rows were kept.
    for (int i = 0; i < 300; ++i)
        rows += std::to_string(i) + ",255,Y,0,Y,1,1,167\n";
    PutUserText("Roads_AtrTORT.csv", kRangeTableListHeader + "Big,CLASS,NumericRainbow,Many\n");
    PutUserText("Big.csv", kRangeTableHeader + rows);
    m_theme->RangeTables = "Roads_AtrTORT";
    ASSERT_EQ(Legend().LoadLegend("Big"), 1);
    // 255 classes and the default entry make 256, so 255 is the highest index an object can be
    // given. Class i holds row i - 1, hence the bound 254 in the last entry.
    ASSERT_EQ(Legend().Entries.size(), 256u);
    EXPECT_EQ(Legend().Entries[1]->FieldValue, "0");
    EXPECT_EQ(Legend().Entries[255]->FieldValue, "254");
    EXPECT_EQ(Messages(),
              std::vector<std::string>{
                  "Range Table Big holds 300 classes: the first 255 were loaded and 45 left out"});
    // An object pointing past the end of Entries would be drawn from an entry that does not exist;
    // objects whose values belong to the rows left out must not get such an index.
    for (const auto& [id, selector] : Legend().ObjectEntries)
        EXPECT_LT(selector.Index, Legend().Entries.size()) << id;
}

TEST_F(LegendFileTest, AHatchNameLongerThan32CharactersIsCutAndSaid) {
    // The first row's name has 40 characters and is cut. The second has exactly 32, the longest
    // that fits, so it stays whole and the message counts one name.
    const std::string longName(40, 'H');
    PutUserText("Roads_AtrTORT.csv", kRangeTableListHeader + "Hatched,CLASS,NumericRainbow,Hatched\n");
    PutUserText("Hatched.csv", kRangeTableHeader + "1,0,Y,0,Y,1,1,167,," + longName +
                                   ",1,1,Y,Y,One\n2,0,Y,0,Y,1,1,167,," + std::string(32, 'h') +
                                   ",1,1,Y,Y,Two\n");
    m_theme->RangeTables = "Roads_AtrTORT";
    ASSERT_EQ(Legend().LoadLegend("Hatched"), 1);
    EXPECT_EQ(Legend().Entries[1]->HatchName, std::string(32, 'H'));
    EXPECT_EQ(Legend().Entries[2]->HatchName, std::string(32, 'h'));
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              "Range Table Hatched: 1 hatch name(s) longer than 32 characters cut to 32"});
}

// The hook is asked at each step of writing a file. A value other than 0 is the error that step
// reports, while 0 lets it go ahead, so the write fails at Sync and at no earlier step.
int RefuseToSync(AtomicFileStep step) {
    return step == AtomicFileStep::Sync ? EACCES : 0;
}

TEST_F(LegendFileTest, ASaveTheFolderRefusesIsSaidKeepsModifiedAndLeavesTheOldFiles) {
    Classify(Legend(), {"10"});
    ASSERT_EQ(Legend().SaveLegend(nullptr), 1);
    // Both files are kept as text from the first, successful save, so that any change the failed
    // one makes to them shows.
    const std::string table = UserText("MyClasses.csv"), list = UserText("Roads_AtrTORT.csv");

    Legend().Entries[1]->FieldValue = "11";
    Legend().RangeDescription = "Changed";
    Legend().Modified = 1;
    uiQueueAnswer(IDYES);
    SetAtomicFileFault(RefuseToSync);
    const int saved = Legend().SaveLegend(nullptr);
    // The hook is taken away before the first check. An assertion that ended the test earlier
    // would leave it in place, and the saves of later tests would fail.
    SetAtomicFileFault(nullptr);
    EXPECT_EQ(saved, 0);
    // Modified stays 1, so the legend still counts as having changes that no file holds.
    EXPECT_EQ(Legend().Modified, 1);
    EXPECT_EQ(UserText("MyClasses.csv"), table);
    EXPECT_EQ(UserText("Roads_AtrTORT.csv"), list);
    const std::vector<std::string> messages = Messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "Unable to save Range Table MyClasses");
}

TEST_F(LegendFileTest, AValueThatWouldSplitItsRowFailsTheSaveAndLeavesTheOldFile) {
    Classify(Legend(), {"10", "20"});
    ASSERT_EQ(Legend().SaveLegend(nullptr), 1);
    const std::string table = UserText("MyClasses.csv");
    // A comma in the hatch name would push the later columns along by one, and a line break in the
    // label would end the row early. Either way the file would no longer read back as one row per
    // class.
    Legend().Entries[2]->HatchName = "ONE,TWO";
    Legend().Entries[2]->PrettyClass = "two\nlines";
    EXPECT_EQ(Legend().SaveLegend(nullptr), 0);
    EXPECT_EQ(UserText("MyClasses.csv"), table);
    EXPECT_EQ(Messages().back(), "Unable to save Range Table MyClasses");
}

TEST_F(LegendFileTest, ADataSourceFolderThatCannotBeMadeFailsTheSave) {
    std::filesystem::remove_all(UserFile(""));
    // A plain file in the folder's place makes creating the folder fail, whatever rights the user
    // running the test has.
    std::ofstream(m_folder.Path() + "/" + m_dsn) << "a file where the folder would be";
    Classify(Legend(), {"10"});
    EXPECT_EQ(Legend().SaveLegend(nullptr), 0);
    // The project's row must not name a list that was never written.
    EXPECT_EQ(ThemesListName(), "\n");
    const std::vector<std::string> messages = Messages();
    ASSERT_EQ(messages.size(), 2u);
    // Searching backwards from position 0 tests whether the message begins with this text. What
    // follows it depends on the temporary folder and is not compared.
    EXPECT_EQ(messages[0].rfind("CCSVFile::Create. Unable to create directory ", 0), 0u) << messages[0];
    EXPECT_EQ(messages[1], "Unable to create Table of Range Tables Roads_AtrTORT");
}

TEST_F(LegendFileTest, AThemeNameWithAQuoteIsRecordedInItsOwnRow) {
    // The quote is doubled for SQL here, while the theme below has the plain name. The save has to
    // do the same doubling, or its update would be broken by the quote.
    ProjectSqlite(ThemeRow("O''Hare Roads", kRegionTheme, "Hare_Crd", "Hare_Atr"));
    auto theme = NewTheme(kRegionTheme, "O'Hare Roads");
    // The list is named after the attribute table with TORT added, which gives Hare_AtrTORT. The
    // Roads row must stay without a list.
    theme->AttribTable = "Hare_Atr";
    Classify(*theme->Legend, {"1"});
    ASSERT_EQ(theme->Legend->SaveLegend(nullptr), 1) << ::testing::PrintToString(Messages());
    EXPECT_EQ(ProjectSqlite("SELECT Name, TableOfRangeTables FROM Themes ORDER BY Name;"),
              "O'Hare Roads|Hare_AtrTORT\nRoads|\n");
}

TEST_F(LegendFileTest, AListFileOfTheNewNameAlreadyThereKeepsItsRows) {
    // The list file exists before the first save, though the project's row does not name it yet.
    // The save must add its row to the file and not start a new one, or the range table already
    // listed could no longer be found.
    PutUserText("Roads_AtrTORT.csv", kRangeTableListHeader + "Earlier,CLASS,NumericRainbow,Earlier\n");
    Classify(Legend(), {"10"});
    ASSERT_EQ(Legend().SaveLegend(nullptr), 1);
    EXPECT_EQ(UserText("Roads_AtrTORT.csv"),
              kRangeTableListHeader +
                  "Earlier,CLASS,NumericRainbow,Earlier\nMyClasses,CLASS,NumericRainbow,My Classes\n");
    EXPECT_EQ(ThemesListName(), "Roads_AtrTORT\n");
}

}  // namespace

namespace {

TEST_F(LegendFileTest, ARangeTableNameOfAnotherFileReplacesNothing) {
    PutUserText("Roads_Marked.csv", "FieldName,Wanted,WantedDraw,WidthGridPix\nCLASS,1,0,80\n");
    // The first name is that of an existing file with other columns. The second is the name this
    // theme's own list would get, in lower case, and it is refused although no such file exists
    // yet.
    for (const char* name : {"Roads_Marked", "roads_atrtort"}) {
        // The messages are compared as a whole list, so nothing from the first name may carry over
        // into the second round.
        uiClearAnswers();
        Classify(Legend(), {"10"});
        Legend().RangeTableName = name;
        EXPECT_EQ(Legend().SaveLegend(nullptr), 0) << name;
        EXPECT_EQ(Messages(),
                  std::vector<std::string>{std::string(name) + " is not a Range Table: it is not replaced"});
    }
    EXPECT_EQ(UserText("Roads_Marked.csv"), "FieldName,Wanted,WantedDraw,WidthGridPix\nCLASS,1,0,80\n");
    EXPECT_FALSE(std::filesystem::exists(UserFile("roads_atrtort.csv")));
    // The refusal comes before anything is written, so the theme's list is not created either.
    EXPECT_FALSE(std::filesystem::exists(UserFile("Roads_AtrTORT.csv")));
}

}  // namespace

namespace {

// Named as another theme's first table of range tables, the range table
// would later be taken for that theme's list and its saves would fail.
TEST_F(LegendFileTest, ARangeTableNamedAsAnotherThemesListIsRefused) {
    auto rivers = NewTheme(kRegionTheme, "Rivers");
    rivers->AttribTable = "Rivers_Atr";
    // The theme is released to the project's theme list, where the save can find it when it
    // compares names. Rivers has no list of its own yet; the name it would get, Rivers_AtrTORT, is
    // already reserved, whatever the case of the letters.
    mapGetDatabase()->m_ThemeList->Add(rivers.release());
    Classify(Legend(), {"10"});
    Legend().RangeTableName = "RIVERS_ATRTORT";
    EXPECT_EQ(Legend().SaveLegend(nullptr), 0);
    EXPECT_EQ(Legend().SaveLegendGlobal(nullptr), 0);
    // The per-user save and the global one each refuse with the same message, hence two of them.
    EXPECT_EQ(Messages(),
              std::vector<std::string>(2, "RIVERS_ATRTORT is not a Range Table: it is not replaced"));
    EXPECT_FALSE(std::filesystem::exists(UserFile("RIVERS_ATRTORT.csv")));
}

TEST_F(LegendFileTest, ANameTheListLacksLoadsTheLegendsOwnRangeTable) {
    Classify(Legend(), {"10", "20"});
    ASSERT_EQ(Legend().SaveLegend(nullptr), 1);
    // Without its classes the legend holds the default entry alone, so the three entries at the
    // end show that both classes were read again from MyClasses, the legend's own table name, and
    // not from "Unlisted".
    Legend().RemoveRainbowColours();
    EXPECT_EQ(Legend().LoadLegend("Unlisted"), 1);
    EXPECT_EQ(Legend().RangeTableName, "MyClasses");
    EXPECT_EQ(Legend().Entries.size(), 3u);
}

}  // namespace
