// Themes copied from another project database over real SQLite files: what
// the open project holds afterwards as sqlite3 reads it, the other file left
// as it was, and the refusals and skipped themes that change nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/themes/theme.h"
#include "platform/odbc/odbc_database.h"
#include "project_import_fixture.h"
#include "project_import_source.h"

namespace {

// Roads: a line theme of two objects, its attribute table of the column
// kinds a project holds (a leading digit, a reserved word, a yes/no column,
// NULLs); Wells: a point theme keyed by ID; Queries: a theme defined by SQL.
std::string TwoThemes() {
    // The rows are chosen to catch a careless copy. The first Roads point has NULL masks and the
    // next two carry 3 and 4. Longitude 0.30000000000000004 needs 17 digits. Two names end in
    // blanks, and Queries has an SQL table index of 3. The long note is 'Note ' plus 2500 zero
    // bytes in hex, which are 5000 digits turned to n: 5005 characters in all.
    return "CREATE TABLE Roads_Crd (ID LONG, SEQUENCE LONG, LONGITUDE DOUBLE, LATITUDE DOUBLE, STARTMASK "
           "SHORT, "
           "ENDMASK SHORT);"
           "INSERT INTO Roads_Crd VALUES (1, 0, 18.5, -33.25, NULL, NULL), (1, 1, 18.125, -33.0625, 3, 4), "
           "(1, 2, 18.875, -33.4, 3, 4), (2, 0, -0.1, 51.5, 0, 0), (2, 1, -0.1, 51.5, 0, 0), "
           "(2, 2, 0.30000000000000004, 51.75, 0, 0);"
           "CREATE TABLE Roads_Atr (GG_ID LONG, [2ND] CHAR(20), NAME CHAR(40), Lanes SHORT, Paved LOGICAL, "
           "Cost DECIMAL(10,2), Notes LONGTEXT);"
           "INSERT INTO Roads_Atr VALUES (1, 'Second', 'Main Road', 4, 1, 1234.5, 'Note ' || "
           "replace(hex(zeroblob(2500)), '0', 'n')), "
           "(2, NULL, 'Bridge ''Lane''', NULL, 0, NULL, '');"
           "CREATE TABLE Wells_Crd (ID LONG, SEQUENCE LONG, LONGITUDE DOUBLE, LATITUDE DOUBLE, STARTMASK "
           "SHORT, "
           "ENDMASK SHORT);"
           "INSERT INTO Wells_Crd VALUES (7, 0, 19.5, -34.5, 0, 0), (7, 1, 19.5, -34.5, 0, 0);"
           "CREATE TABLE Wells_Atr (ID LONG, Depth DOUBLE);"
           "INSERT INTO Wells_Atr VALUES (7, -12.75);" +
           ThemeRowOf("Roads", 1, "Roads_Crd", "Roads_Atr", "GG_ID") +
           ThemeRowOf("Queries  ", 2, "Roads_Crd", "Roads_Atr", "GG_ID", 3) +
           ThemeRowOf("Wells  ", 0, "Wells_Crd", "Wells_Atr", "ID");
}

// Roads alone causes the one message, through its LOGICAL column. The type code -7 in it is ODBC's
// SQL_BIT.
TEST_F(ProjectImportTest, TwoThemesArriveWithTheirRowsAndTheOtherFileStaysAsItWas) {
    Open();
    const std::string other = Other(TwoThemes());
    // Taken after Other() has written the file and before the import, so a later difference can
    // come only from the import.
    const std::string before = FileBytes(other);
    // Wells first: the chooser's order is the list's.
    Import(other, "check 3031 Wells; check 3031 Roads");

    // The yes/no column has no type of the project's: it is made a CHAR(1).
    EXPECT_EQ(Messages(), std::vector<std::string>{"Unknown field type: (-7).\nSetting to CHAR (1)."});
    // Wells arrives without its trailing blanks, and the range table named 'Ranges' arrives as an
    // empty text. The key ID becomes ID_ in the Themes row, just as the column does in Wells_Atr;
    // if only one of the two were renamed, the theme would name a key its table does not have.
    // Ordering by rowid shows Roads copied first although the script checks Wells first.
    EXPECT_EQ(ProjectSqlite(
                  "SELECT Name, Type, GeographicDataTable, AttributeDataTable, quote(TableOfRangeTables), "
                  "SQLTableIndex, AttribKeyName FROM Themes ORDER BY rowid;"),
              "Roads|1|Roads_Crd|Roads_Atr|''|0|GG_ID\nWells|0|Wells_Crd|Wells_Atr|''|0|ID_\n");
    // Every coordinate as the SQLite driver reads it (to 15 digits); the
    // masks are the index's, not the copy's.
    const char* coords =
        "SELECT ID, SEQUENCE, printf('%%.15g %%.15g', LONGITUDE, LATITUDE) FROM %s ORDER BY rowid;";
    for (const std::string table : {"Roads_Crd", "Wells_Crd"}) {
        // snprintf fills in the table name and turns each doubled percent sign into one, so
        // SQLite's own printf receives %.15g. The same statement then runs on both files, and
        // 0.30000000000000004 prints as 0.3 on either side.
        char sql[200];
        std::snprintf(sql, sizeof sql, coords, table.c_str());
        EXPECT_EQ(ProjectSqlite(sql), OtherSqlite(sql)) << table;
        // The source has NULL masks in the first Roads row, so a count of 0 means that the masks
        // were set in the open project and not carried over.
        EXPECT_EQ(
            ProjectSqlite("SELECT count(*) FROM " + table + " WHERE STARTMASK IS NULL OR ENDMASK IS NULL;"),
            "0\n")
            << table;
    }
    // Three columns are renamed or retyped by rule: 2ND begins with a digit and gets A in front,
    // NAME is a reserved word and gets an underscore behind, and DECIMAL(10,2) becomes SINGLE.
    // Names and types that need no change, such as Lanes SHORT, pass as they are.
    EXPECT_EQ(ProjectSqlite("SELECT name, type FROM pragma_table_info('Roads_Atr');"),
              "GG_ID|LONG\nA2ND|CHAR(20)\nNAME_|CHAR(40)\nLanes|SHORT\nPaved|CHAR(1)\nCost|SINGLE\nNotes|"
              "LONGTEXT\n");
    // quote() keeps NULL apart from an empty text. Object 2 has both: its A2ND, Lanes and Cost
    // must stay NULL, while its Notes must stay '' and not turn into NULL. In the check after this
    // one, ten characters are asked for from position 4999 and seven come back, because the text
    // ends at 5005.
    EXPECT_EQ(
        ProjectSqlite(
            "SELECT GG_ID, quote(A2ND), NAME_, quote(Lanes), Paved, quote(Cost), quote(substr(Notes, 1, 11)) "
            "FROM Roads_Atr ORDER BY rowid;"),
        "1|'Second'|Main Road|4|1|1234.5|'Note nnnnnn'\n2|NULL|Bridge 'Lane'|NULL|0|NULL|''\n");
    // A long text arrives whole.
    EXPECT_EQ(ProjectSqlite("SELECT length(Notes), substr(Notes, 4999, 10) FROM Roads_Atr WHERE GG_ID = 1;"),
              "5005|nnnnnnn\n");
    EXPECT_EQ(ProjectSqlite("SELECT ID_, Depth FROM Wells_Atr;"), "7|-12.75\n");
    // The themes must be in the loaded database too, not only in the file, so that they can be
    // used without opening the project again.
    ASSERT_NE(mapGetDatabase()->GetThemeByName("Wells"), nullptr);
    EXPECT_EQ(mapGetDatabase()->GetThemeByName("Roads")->Type, kLineTheme);
    // Comparing bytes also catches a write that leaves the rows equal, such as a changed file
    // header.
    EXPECT_EQ(FileBytes(other), before);
}

// One row of the name clash table: what the open project already holds, and the three names under
// which Roads must arrive, joined by bars.
struct Clash {
    const char* name;
    std::string taken;    // the open project's statements
    const char* arrives;  // theme, coordinate and attribute table
};

// A theme gets its A at the end and a table gets it in front. The three names are settled apart
// from one another: with only Roads_Atr taken, the theme and the coordinate table keep their
// names. Theme names clash without regard to case, so ROADS blocks Roads. The letter is added
// until the name is free, so with Roads and RoadsA both there the result is RoadsAA.
TEST_F(ProjectImportTest, ANameTakenInTheOpenProjectGetsAnAPerClash) {
    const Clash clashes[] = {
        {"the theme and both tables", Kept("Roads", "Roads_Crd", "Roads_Atr"),
         "RoadsA|ARoads_Crd|ARoads_Atr"},
        {"the theme's name in another case", Kept("ROADS", "Keep_Crd", "Keep_Atr"),
         "RoadsA|Roads_Crd|Roads_Atr"},
        {"the attribute table alone", "CREATE TABLE Roads_Atr (GG_ID LONG);", "Roads|Roads_Crd|ARoads_Atr"},
        {"a theme RoadsA too",
         Kept("Roads", "Keep_Crd", "Keep_Atr") + Kept("RoadsA", "More_Crd", "More_Atr") +
             CoordTable("Roads_Crd"),
         "RoadsAA|ARoads_Crd|Roads_Atr"},
    };
    for (const Clash& c : clashes) {
        SCOPED_TRACE(c.name);
        Open(c.taken);
        Import(Other(TwoThemes()), "check 3031 Roads");
        EXPECT_EQ(Messages(), std::vector<std::string>{"Unknown field type: (-7).\nSetting to CHAR (1)."});
        // The arriving theme is the last row added, hence the highest rowid; the themes made by
        // Kept() come before it.
        EXPECT_EQ(ProjectSqlite(
                      "SELECT Name || '|' || GeographicDataTable || '|' || AttributeDataTable FROM Themes "
                      "WHERE AttribKeyName = 'GG_ID' AND rowid = (SELECT max(rowid) FROM Themes);"),
                  std::string(c.arrives) + "\n");
        const std::string arrived(c.arrives);
        // Cuts out the middle of the three names. In "RoadsA|ARoads_Crd|ARoads_Atr" the bars stand
        // at 6 and 17, so 10 characters from position 7 give ARoads_Crd.
        const std::string coords =
            arrived.substr(arrived.find('|') + 1, arrived.rfind('|') - arrived.find('|') - 1);
        // Six rows are the two Roads objects of three points each. Rows sent to the table already
        // there would leave this count wrong.
        EXPECT_EQ(ProjectSqlite("SELECT count(*) FROM [" + coords + "];"), "6\n");
        // Closes the project and removes its file, so that the next case does not meet the names
        // this one made, and clears the messages.
        Fresh();
    }
}

// One row of the settings table. A null mismatch means that the import must go through.
struct Settings {
    const char* name;
    MapProjectFiles::Keys keys;  // the open project's
    const char* row;             // the other's GGData settings
    const char* mismatch;        // the message after "Project settings do not match:\n"; none when they match
};

// The hemisphere is stored as the inverse of the key, so key 1 matches a stored 0. Scales are
// compared with a tolerance: 0.9996000000005 is off by 5e-13 and passes, 0.9997 is off by 1e-4 and
// does not. A text without digits reads as 0. The 'nan' case matters because NaN makes every
// ordered comparison false: a test that only asks whether the difference is too large would let it
// through.
TEST_F(ProjectImportTest, SettingsThatDifferStopTheImportBeforeAnythingChanges) {
    const Settings cases[] = {
        {"the defaults", {}, kDefaultSettings, nullptr},
        {"another datum",
         {},
         "46, 0, 1, 19, 0, 0, 0, 0",
         "Datum setting mismatch.\nShould be: 45\nValue read: 46"},
        {"the hemisphere stored inverted", {{"Hemisphere", "1"}}, "45, 0, 0, 19, 0, 0, 0, 0", nullptr},
        {"the hemisphere as the key",
         {},
         "45, 0, 0, 19, 0, 0, 0, 0",
         "Hemisphere setting mismatch.\nShould be: 1\nValue read: 0"},
        {"the second of two differences",
         {{"Projection", "2"}, {"PrimeMeridian", "31"}},
         "45, 2, 1, 29, 0, 0, 0, 0",
         "Prime Meridian setting mismatch.\nShould be: 31\nValue read: 29"},
        {"a latitude of origin south", {{"LatitudeOrigin", "-12"}}, "45, 0, 1, 19, -12, 0, 0, 0", nullptr},
        {"a scale within rounding",
         {{"MeridianScale", "0.9996"}},
         "45, 0, 1, 19, 0, 0.9996000000005, 0, 0",
         nullptr},
        {"another scale",
         {{"MeridianScale", "0.9996"}},
         "45, 0, 1, 19, 0, 0.9997, 0, 0",
         "Meridian Scale setting mismatch.\nShould be: 0.99960\nValue read: 0.99970"},
        {"a false northing",
         {{"FalseNorthing", "10000000"}},
         "45, 0, 1, 19, 0, 0, 0, 0",
         "False Northing setting mismatch.\nShould be: 10000000.00000\nValue read: 0.00000"},
        {"texts without digits",
         {},
         "'none', 0, 1, 19, 0, 0, 0, 0",
         "Datum setting mismatch.\nShould be: 45\nValue read: 0"},
        {"an undefined scale",
         {},
         "45, 0, 1, 19, 0, 'nan', 0, 0",
         "Meridian Scale setting mismatch.\nShould be: 0.00000\nValue read: nan"},
    };
    for (const Settings& c : cases) {
        SCOPED_TRACE(c.name);
        Open({}, c.keys);
        const std::string before = Dump();
        // Wells is chosen because its columns raise no type message, so a matching case must stay
        // silent. The script is queued for the refused cases too, where the import has to stop
        // before the chooser opens.
        Import(Other(TwoThemes(), c.row), "check 3031 Wells");
        if (c.mismatch == nullptr) {
            EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
            EXPECT_EQ(ProjectSqlite("SELECT Name FROM Themes;"), "Wells\n");
        } else {
            EXPECT_EQ(Messages(),
                      std::vector<std::string>{std::string("Project settings do not match:\n") + c.mismatch});
            EXPECT_EQ(Shown(), std::vector<std::string>{"MessageBox Error"});  // no chooser
            // The refusal must come before any table or row is written, so the whole project is
            // compared and not just its themes.
            EXPECT_EQ(Dump(), before);
        }
        Fresh();
    }
}

// The three themes fail at different stages: Lost before anything is made, Twice when its
// attribute table is created, and Huge after rows have been copied, since 4294967296 is 2 to the
// power 32 and stands in the third row.
TEST_F(ProjectImportTest, ASkippedOrFailedThemeLeavesNoTraceAndTheNextIsStillCopied) {
    // Lost names a coordinate table that is not there; Twice's columns both
    // become A2ND, which no table can hold; Huge has an ID beyond 32 bits in
    // its last row, found only while copying.
    const std::string themes =
        TwoThemes() + ThemeRowOf("Lost", 0, "Gone_Crd", "Wells_Atr", "ID") +
        "CREATE TABLE Twice_Atr (GG_ID LONG, [2nd] LONG, A2nd LONG);" +
        ThemeRowOf("Twice", 0, "Wells_Crd", "Twice_Atr", "GG_ID") +
        "CREATE TABLE Huge_Crd (ID LONG, SEQUENCE LONG, LONGITUDE DOUBLE, LATITUDE DOUBLE, STARTMASK SHORT, "
        "ENDMASK SHORT);"
        "INSERT INTO Huge_Crd VALUES (1, 0, 1, 2, 0, 0), (1, 1, 1, 2, 0, 0), (4294967296, 0, 1, 2, 0, 0);" +
        ThemeRowOf("Huge", 0, "Huge_Crd", "Wells_Atr", "ID");
    // A theme already in the project shows that clearing up after a failure does not touch what
    // was there before.
    Open(Kept("Keep", "Keep_Crd", "Keep_Atr"));
    const std::string before = Dump();
    const std::string other = Other(themes);
    Import(other, "check 3031 Lost; check 3031 Twice; check 3031 Huge");
    const std::vector<std::string> messages = Messages();
    // Lost gives one message. Twice and Huge give two each, the database's own words first and
    // then the theme that is ignored.
    ASSERT_EQ(messages.size(), 5u) << ::testing::PrintToString(messages);
    EXPECT_EQ(messages[0], "Unable to open coordinate table for theme Lost\nIgnoring this theme\n");
    EXPECT_NE(messages[1].find("duplicate column name"), std::string::npos) << messages[1];
    EXPECT_EQ(messages[2], "Unable to create attribute table for theme Twice\nIgnoring this theme\n");
    EXPECT_EQ(messages[3], "Numeric value out of range");
    EXPECT_EQ(messages[4], "Unable to copy the rows for theme Huge\nIgnoring this theme\n");
    EXPECT_EQ(Dump(), before);
    EXPECT_EQ(mapGetDatabase()->GetThemeByName("Huge"), nullptr);
    CVLTable* table = nullptr;
    // These are names the failed themes would have used. They must be gone from the loaded table
    // list as well as from the file, or a later import would take them as clashes and put an A in
    // front.
    for (const char* name : {"Twice_Atr", "Wells_Crd", "Huge_Crd", "Wells_Atr"})
        EXPECT_LT(mapGetDatabase()->GetTableByName(name, &table), 0) << name;

    // The same run again with a sound theme last: the failures again, and
    // the sound one copied after them.
    uiClearAnswers();
    Import(other, "check 3031 Lost; check 3031 Huge; check 3031 Wells");
    // One message from Lost and two from Huge; Wells adds none.
    EXPECT_EQ(Messages().size(), 3u) << ::testing::PrintToString(Messages());
    EXPECT_EQ(ProjectSqlite("SELECT Name FROM Themes ORDER BY rowid;"), "Keep\nWells\n");
    // The plain name Wells_Crd shows that the failed runs left no claim on it. The two rows are
    // the single well's point, stored twice.
    EXPECT_EQ(ProjectSqlite("SELECT count(*) FROM Wells_Crd;"), "2\n");
}

// A theme defined by SQL is not offered, so checking Queries selects nothing and the import ends
// silently after the chooser.
TEST_F(ProjectImportTest, WithNoThemeOverTablesOrOnCancelNothingIsAsked) {
    Open();
    const std::string before = Dump();
    Import(Other(ThemeRowOf("Queries", 2, "Roads_Crd", "Roads_Atr", "GG_ID", 3)), "check 3031 Queries");
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Shown(), std::vector<std::string>{"Dialog Select Themes to Import"});
    uiClearAnswers();
    // Roads is checked before the cancel. Had the choice been used, its LOGICAL column would have
    // caused a message and the dump would differ.
    Import(Other(TwoThemes()), "check 3031 Roads", IDCANCEL);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Dump(), before);
}

// Three ways to fail, each at its own step: the driver refuses the file, the file opens but has no
// GGData table, or the name itself is refused. In the last, the semicolon would end the file name
// inside an ODBC connection string and let the rest be read as another setting.
TEST_F(ProjectImportTest, AFileThatCannotBeReachedIsNamedWithTheDriversWords) {
    Open();
    const std::string before = Dump();
    m_folder.Write("Earlier.mdb", "not an Access file");
    m_folder.Write("Empty.sqlite", "");
    struct Case {
        std::string file;
        std::string message;
    };
    const Case cases[] = {
        // The MDB tools driver says why only on the standard error.
        {File("Earlier.mdb"), "Unable to make a connection to the selected database\n" + File("Earlier.mdb") +
                                  "\nUnable to locate database " + File("Earlier.mdb")},
        // A new project's empty file is an SQLite database without tables.
        {File("Empty.sqlite"), "Unable to open GGData table in selected database"},
        {File("Other.sqlite;Driver=SQLite3"), "Unable to create temporary ODBC connection for import"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        uiClearAnswers();
        // Called directly and not through Import(), as no case gets as far as the chooser and so
        // no answer is needed.
        mapImportFromProject(c.file);
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
    }
    EXPECT_EQ(Dump(), before);
}

// Tests the connection by itself, with no project open: both a new table and a deletion must
// throw.
TEST_F(ProjectImportTest, TheOtherProjectIsReadOnly) {
    const std::string other = Other("");
    CDatabase database;
    std::string reason;
    ASSERT_EQ(OpenOtherProject(database, other, reason), OtherProjectOpen::opened) << reason;
    EXPECT_THROW(database.ExecuteSQL("CREATE TABLE Scratch (a LONG)"), CDBException);
    EXPECT_THROW(database.ExecuteSQL("DELETE FROM GGData"), CDBException);
    // Closed first, so that the sqlite3 program reads the file with no other connection on it.
    database.Close();
    // One GGData row is still there, and the two schema entries are the GGData and Themes tables;
    // a Scratch table would make three.
    EXPECT_EQ(OtherSqlite("SELECT count(*) FROM GGData; SELECT count(*) FROM sqlite_master;"), "1\n2\n");
}

// Source and target are the same file here, so it is open on two connections. In SQLite's default
// journal mode a read still in progress on one would keep the other from committing. The GGData
// row is inserted by hand because the settings check needs one and Other() is not used.
TEST_F(ProjectImportTest, TheOpenProjectImportedFromItselfGetsACopyOfItsTheme) {
    Open(Kept("Keep", "Keep_Crd", "Keep_Atr") + "INSERT INTO GGData VALUES ('Self', 3.2, 0, 0, 'x.drg', " +
         kDefaultSettings + ", 0, 0, 0, 0);");
    Import(File(std::string(kProject) + ".sqlite"), "check 3031 Keep");
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    // All three names clash with the theme's own, so the copy gets an A on each and the first
    // theme keeps its names.
    EXPECT_EQ(
        ProjectSqlite("SELECT Name, GeographicDataTable, AttributeDataTable FROM Themes ORDER BY rowid;"),
        "Keep|Keep_Crd|Keep_Atr\nKeepA|AKeep_Crd|AKeep_Atr\n");
    EXPECT_EQ(ProjectSqlite("SELECT count(*) FROM AKeep_Crd; SELECT GG_ID FROM AKeep_Atr;"), "2\n1\n");
}

// Braces quote a value in an ODBC connection string, and a closing brace inside the name could end
// it early. The file is a copy because Other() writes under one fixed name.
TEST_F(ProjectImportTest, AFileNamedWithBracesIsReachedByItsName) {
    Open();
    const std::string other = Other(TwoThemes());
    const std::string braced = File("Other {x} [y].sqlite");
    std::filesystem::copy_file(other, braced);
    const std::string before = FileBytes(braced);
    Import(braced, "check 3031 Wells");
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    EXPECT_EQ(ProjectSqlite("SELECT Name FROM Themes;"), "Wells\n");
    EXPECT_EQ(FileBytes(braced), before);
}

TEST_F(ProjectImportTest, NamesWithQuotesAndBlanksArriveAsTheyStand) {
    Open();
    // The Themes row is written out because ThemeRowOf() puts names between single quotes without
    // doubling those inside them.
    const std::string other =
        Other(CoordTable("O'Brien Crd") +
              "INSERT INTO [O'Brien Crd] VALUES (3, 0, 1.5, -2.5, 0, 0), (3, 1, 1.5, -2.5, 0, 0);" +
              "CREATE TABLE [O'Brien Atr] (GG_ID LONG, [Owner's name] CHAR(20));"
              "INSERT INTO [O'Brien Atr] VALUES (3, 'Pat');" +
              "INSERT INTO Themes VALUES ('O''Brien, north', 0, 'O''Brien Crd', 'O''Brien Atr', 'Ranges', 0, "
              "'GG_ID', 1, 2, 3, 4, 5, 6);");
    // The comma belongs to the theme's name; commands in the script are parted by semicolons.
    Import(other, "check 3031 O'Brien, north");
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    EXPECT_EQ(ProjectSqlite("SELECT Name, GeographicDataTable, AttributeDataTable FROM Themes;"),
              "O'Brien, north|O'Brien Crd|O'Brien Atr\n");
    // The rows arrive only if the quotes and blanks in table and column names survive both the
    // reading and the writing statements.
    EXPECT_EQ(ProjectSqlite("SELECT count(*) FROM [O'Brien Crd]; SELECT * FROM [O'Brien Atr];"),
              "2\n3|Pat\n");
}

}  // namespace
