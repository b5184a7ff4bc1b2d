// GISIMPORTCSV over a real project: the theme, its two tables and its
// objects as sqlite3 and ogrinfo see them, and the failures that leave the
// project as it was.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cad/base/cad_library.h"
#include "command_output.h"
#include "csv_import_fixture.h"
#include "platform/ui/wnd.h"

namespace {

// Column names are matched without regard to case or to the blanks and tabs around them: "lon "
// and "\tLAT" are found as the coordinates, in either order, and NAME is left as the attribute.
TEST_F(CsvImportTest, LonNameLatInThatOrderMakeAPointThemeNamedAfterTheFile) {
    Open();
    // The fourth row's longitude is 4990 letters and an x, which is no number and is stored as
    // 0.0. With the comma, the name of 5000, and ",1" the line comes to 9994 characters.
    const std::string longName(5000, 'w');
    Import(PointFile("Wells.txt",
                     "lon , NAME ,\tLAT\n"
                     "-122.5,Dry well,37.75\n"
                     "18.25 ,Spring, -33.5\n"
                     "19.5\n" +
                         longName.substr(0, 4990) + "x," + longName + ",1"));
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    EXPECT_EQ(ProjectSqlite("SELECT Type, GeographicDataTable, AttributeDataTable, AttribKeyName FROM Themes "
                            "WHERE Name = 'Wells';"),
              "0|Wells_Crd|Wells_Atr|GG_ID\n");
    // The coordinate columns do not appear among the attributes, and GG_ID is put first. SQLite
    // does not enforce the 32 of CHAR(32), so the name of 5000 characters checked below still fits
    // the column.
    EXPECT_EQ(ProjectSqlite("SELECT name, type FROM pragma_table_info('Wells_Atr');"),
              "GG_ID|LONG\nNAME|CHAR(32)\n");
    // A line of some 10,000 characters is one row, its value whole; a short
    // row's missing latitude is 0 and its missing name empty.
    EXPECT_EQ(ProjectSqlite("SELECT GG_ID, quote(substr(NAME, 1, 12)), length(NAME) FROM Wells_Atr ORDER BY GG_ID;"),
              "1|'Dry well'|8\n2|'Spring'|6\n3|''|0\n4|'wwwwwwwwwwww'|5000\n");
    // Each point is stored as two rows at the same place, SEQUENCE 0 and 1. The blanks in "18.25 "
    // and " -33.5" do not disturb the numbers.
    EXPECT_EQ(ProjectSqlite("SELECT ID, SEQUENCE, LONGITUDE, LATITUDE FROM Wells_Crd ORDER BY ID, SEQUENCE;"),
              "1|0|-122.5|37.75\n1|1|-122.5|37.75\n2|0|18.25|-33.5\n2|1|18.25|-33.5\n"
              "3|0|19.5|0.0\n3|1|19.5|0.0\n4|0|0.0|1.0\n4|1|0.0|1.0\n");
    // The only theme: the whole project reindexed, every row given its masks.
    EXPECT_EQ(ProjectSqlite("SELECT count(*) FROM Wells_Crd WHERE STARTMASK IS NULL OR ENDMASK IS NULL;"), "0\n");
    // These three indexes belong to the coordinate table of a file with rows; a header alone leads
    // to none, as a later test checks.
    EXPECT_EQ(ProjectSqlite("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'Wells_Crd' "
                            "ORDER BY name;"),
              "Wells_Crd_ENDMASK_IDX\nWells_Crd_ID_IDX\nWells_Crd_STARTMASK_IDX\n");
    // The SQL above reads the project file; this asks the open database object, which must know
    // the new theme without the project being opened again.
    CTheme* wells = mapGetDatabase()->GetThemeByName("Wells");
    ASSERT_NE(wells, nullptr);
    EXPECT_EQ(wells->Type, kPointTheme);
    EXPECT_EQ(wells->AttribTable, "Wells_Atr");
}

// The points of a file as GDAL's CSV driver reads them, given the names of
// the coordinate columns: "x y name" a line.
std::vector<std::string> OgrPoints(const std::string& path) {
    // KEEP_GEOM_COLUMNS=NO keeps Lon and Lat from being listed as fields as well, so each feature
    // gives its remaining fields and one POINT.
    const std::string text = CommandOutput("ogrinfo -ro -al -q -oo X_POSSIBLE_NAMES=Lon -oo Y_POSSIBLE_NAMES=Lat "
                                           "-oo KEEP_GEOM_COLUMNS=NO '" + path + "'");
    std::vector<std::string> points;
    std::istringstream lines(text);
    std::string name;
    for (std::string line; std::getline(lines, line);) {
        // ogrinfo prints a feature's fields before its geometry, so the name found here is held
        // until the POINT line that completes the entry. 16 is the length of "Site (String) = ",
        // as 7 is that of "POINT (".
        if (const std::size_t at = line.find("Site (String) = "); at != std::string::npos)
            name = line.substr(at + 16);
        if (const std::size_t at = line.find("POINT ("); at != std::string::npos) {
            std::istringstream xy(line.substr(at + 7));
            double x = 0, y = 0;
            xy >> x >> y;
            std::ostringstream point;
            // Fifteen digits match the %.15g of the query these lines are compared with. At the
            // stream's default of six, 179.999999 would become 180 and the texts would differ.
            point.precision(15);
            point << x << " " << y << " " << name;
            points.push_back(point.str());
        }
    }
    return points;
}

TEST_F(CsvImportTest, ThePointsAreThoseGdalReadsFromTheFile) {
    // Another theme first: only the new theme is reindexed.
    Open(CoordTable("Roads Coords") + "CREATE TABLE [Roads Attributes] (GG_ID LONG);" +
         ThemeRow("Roads", 1, "Roads Coords", "Roads Attributes") +
         "INSERT INTO [Roads Coords] VALUES (1, 0, 18, -33, 7, 7), (1, 1, 18, -33, 7, 7), (1, 2, 18.5, -33, 7, 7);");
    // Here latitude comes before longitude, with another column between them, and the values
    // include an exponent and points close to the 180 degree meridian on both sides.
    const std::string path = PointFile("Stations.csv",
                                       "Site,Lat,Elev,Lon\n"
                                       "North,71.0375,12,-8.4\n"
                                       "South,-54.80625,3.5,-68.3\n"
                                       "East,1.25e-3,0,179.999999\n"
                                       "West,-0.000125,-7,-179.75\n"
                                       "Cape,-34.357,230,18.4741\n");
    // The grid is set over the whole globe before the import, so all five stations lie inside it,
    // though the Roads rows lie around 18 east and 33 south.
    const CadRect world{-180, -90, 180, 90};
    Index().SetExtents(&world);
    Import(path);
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    std::vector<std::string> stored;
    // SEQUENCE = 1 takes one of the two rows each point has; without it every station would be
    // listed twice. The text is built as "x y name", the form OgrPoints returns.
    std::istringstream rows(ProjectSqlite(
        "SELECT printf('%.15g %.15g ', c.LONGITUDE, c.LATITUDE) || a.Site FROM Stations_Crd c JOIN Stations_Atr a "
        "ON a.GG_ID = c.ID WHERE c.SEQUENCE = 1 ORDER BY c.ID;"));
    for (std::string line; std::getline(rows, line);)
        stored.push_back(line);
    const std::vector<std::string> gdal = OgrPoints(path);
    // Stops the test if ogrinfo gave no points or too few, since two empty lists would compare as
    // equal. Its full output is then shown.
    ASSERT_EQ(gdal.size(), 5u) << CommandOutput("ogrinfo -ro -al -q '" + path + "'");
    EXPECT_EQ(stored, gdal);
    // The elevations come back as the file writes them: 12, not 12.0.
    EXPECT_EQ(ProjectSqlite("SELECT Elev FROM Stations_Atr ORDER BY GG_ID;"), "12\n3.5\n0\n-7\n230\n");
    // The Roads rows were inserted with the made-up mask 7. Reindexing them would have replaced
    // it, so finding 7 alone shows they were left untouched.
    EXPECT_EQ(ProjectSqlite("SELECT DISTINCT STARTMASK FROM [Roads Coords];"), "7\n");
    EXPECT_EQ(ProjectSqlite("SELECT count(*) FROM Stations_Crd WHERE STARTMASK IS NULL;"), "0\n");
}

TEST_F(CsvImportTest, AHeaderAloneMakesAnEmptyThemeAndIndexesNothing) {
    Open();
    Import(PointFile("Empty.csv", "Lat,Lon,Depth\n"));
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    EXPECT_EQ(ProjectSqlite("SELECT Name FROM Themes;"), "Empty\n");
    // Both tables must exist for this sum to be 0: a missing one would be an SQL error.
    EXPECT_EQ(ProjectSqlite("SELECT (SELECT count(*) FROM Empty_Crd) + (SELECT count(*) FROM Empty_Atr);"), "0\n");
    // Counts the indexes of the whole project, not just those of the new tables.
    EXPECT_EQ(ProjectSqlite("SELECT count(*) FROM sqlite_master WHERE type = 'index';"), "0\n");
    EXPECT_NE(mapGetDatabase()->GetThemeByName("Empty"), nullptr);
}

TEST_F(CsvImportTest, WithoutAProjectOrAFileNothingHappens) {
    Open();
    const std::string before = Dump();
    const std::string path = PointFile("Wells.csv", "Lat,Lon\n1,2\n");
    // A path is queued together with the cancel, so the command has to heed the button and not the
    // path that comes with it.
    uiQueueAnswer(IDCANCEL, path);
    mapImportCSV();
    mapState().projectOpen = 0;
    Import(path);  // the dialog is not shown: its answer stays queued
    EXPECT_EQ(Dump(), before);
    // The command ran twice but one dialog was shown, that of the cancelled run: with no project
    // open it returns before asking for a file.
    EXPECT_EQ(Shown(), std::vector<std::string>{"FileDialog Open"});
}

// One refused import and the messages it must give, in order. A "%s" in a message stands for the
// path, which is not known until the test has its folder.
struct Failure {
    const char* name;
    const char* file;  // in the folder "points"; a name ending in "/" a folder
    const char* text;
    std::vector<std::string> messages;
};

// The project has a theme Springs whose coordinate table is named Wells_Crd
// and a theme Taken: an import must not write into either.
TEST_F(CsvImportTest, AFailedImportLeavesTheProjectAsItWas) {
    // The theme name Wells is free, but the table name derived from it, Wells_Crd, is already used
    // by Springs; so the table names need a check of their own beside the theme's.
    Open(CoordTable("Wells_Crd") + "CREATE TABLE Springs_Atr (GG_ID LONG, NAME TEXT);" +
         ThemeRow("Springs", 0, "Wells_Crd", "Springs_Atr") +
         "INSERT INTO Wells_Crd VALUES (1, 0, 18, -33, 5, 5), (1, 1, 18, -33, 5, 5);"
         "INSERT INTO Springs_Atr VALUES (1, 'Eye');" +
         CoordTable("Taken_Crd") + "CREATE TABLE Taken_Atr (GG_ID LONG);" +
         ThemeRow("Taken", 0, "Taken_Crd", "Taken_Atr") +
         "INSERT INTO Taken_Crd VALUES (1, 0, 19, -34, 5, 5), (1, 1, 19, -34, 5, 5);");
    // Names are compared whole, so Latitude and Long do not pass for Lat and Lon, while taken
    // clashes with Taken whatever the case. Name and NAME are two columns in the file but one to
    // SQLite, which refuses the attribute table.
    const std::vector<Failure> failures = {
        {"another theme's coordinate table", "Wells.csv", "Lat,Lon,NAME\n-33.5,18.5,Dry\n",
         {"A table by the name of Wells_Crd already exists in the database.\nChoose a new Coord table name."}},
        {"a theme of the name", "taken.txt", "Lat,Lon\n1,2\n",
         {"A theme by the name of taken already exists in the database.\nChoose a new theme name."}},
        {"no latitude", "Dunes.csv", "Latitude,Lon\n1,2\n", {"Unable to index required coordinate fields"}},
        {"no longitude", "Dunes.csv", "Lat,Long,Lat\n1,2,3\n", {"Unable to index required coordinate fields"}},
        {"an empty file", "Dunes.csv", "", {"Unable to index required coordinate fields"}},
        {"not a file", "Dunes.csv/", "", {"Error reading file", "Unable to open CSV file %s"}},
        {"attribute table refused", "Dunes.csv", "Lat,Lon,Name,NAME\n1,2,a,b\n",
         {"S1000  [SQLite]duplicate column name: NAME (1)"}},
    };
    const std::string before = Dump();
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.name);
        // Messages() is compared whole in each round, so nothing may remain from the round before.
        uiClearAnswers();
        std::string path = m_folder.Path() + "/points/" + f.file;
        // The slash marks a case where a folder stands in place of the file. It is taken off
        // before the path is used, so the import is given an ordinary file name.
        if (path.ends_with("/")) {
            path.pop_back();
            std::filesystem::create_directories(path);
        } else {
            PointFile(f.file, f.text);
        }
        Import(path);
        std::vector<std::string> expected = f.messages;
        for (std::string& message : expected)
            if (message.find("%s") != std::string::npos)
                message.replace(message.find("%s"), 2, path);
        EXPECT_EQ(Messages(), expected);
        EXPECT_EQ(Dump(), before);
        // Wells_Atr is looked for because the first case is refused over its coordinate table, and
        // must not leave the attribute table behind.
        EXPECT_EQ(Listed("Dunes_Crd") + Listed("Dunes_Atr") + Listed("Wells_Atr"), "");
        EXPECT_EQ(mapGetDatabase()->GetThemeByName("Dunes"), nullptr);
        // Several cases share the name Dunes.csv, and one of them makes it a folder; left in
        // place, it would keep the next case from writing its file.
        std::filesystem::remove_all(path);
    }
    // Nothing left behind stands in the way of the same file put right.
    uiClearAnswers();
    Import(PointFile("Dunes.csv", "Lat,Lon,Name\n1,2,a\n"));
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    EXPECT_EQ(ProjectSqlite("SELECT ID, LONGITUDE, LATITUDE FROM Dunes_Crd;"), "1|2.0|1.0\n1|2.0|1.0\n");
}

TEST_F(CsvImportTest, ARefusedAttributeRowLeavesNoObjectAndTheRestGoOn) {
    Open();
    const std::string path = PointFile("Wells.csv", "Lat,Lon,NAME\n-33,18,Wet\n-33.5,18.5,Dry\n-34,19,Deep\n");
    // Wells_Atr does not exist until the import makes it, so the trigger cannot be created
    // beforehand. The frame is given the trigger together with the start of the progress text
    // shown during the import.
    ProgressTriggerFrame frame("Converting CSV file ",
                               "CREATE TRIGGER refused BEFORE INSERT ON Wells_Atr WHEN NEW.NAME = 'Dry' "
                               "BEGIN SELECT RAISE(ABORT, 'no dry wells'); END");
    Import(path);
    ASSERT_FALSE(frame.shown.empty());
    EXPECT_EQ(frame.shown[0], "Converting CSV file " + path);
    // RAISE(ABORT) undoes the one insert and is reported as a constraint failure, which is code 19
    // in SQLite.
    EXPECT_EQ(Messages(), std::vector<std::string>{"[SQLite]no dry wells (19)"});
    // The refused row keeps its number: Deep is 3, not 2, and the coordinate table below has the
    // same gap.
    EXPECT_EQ(ProjectSqlite("SELECT GG_ID, NAME FROM Wells_Atr ORDER BY GG_ID;"), "1|Wet\n3|Deep\n");
    EXPECT_EQ(ProjectSqlite("SELECT DISTINCT ID FROM Wells_Crd ORDER BY ID;"), "1\n3\n");
}

// Headers and values other programs write: a column with no name (not the
// table's key, so equal values stand), names with a quote or a question mark,
// and coordinates that are not finite, which no cell of the spatial index
// holds.
TEST_F(CsvImportTest, UnnamedAndQuotedColumnsTakeEveryRowAndNoCoordinateIsInfinite) {
    Open(CoordTable("Roads Coords") + "CREATE TABLE [Roads Attributes] (GG_ID LONG);" +
         ThemeRow("Roads", 1, "Roads Coords", "Roads Attributes") +
         "INSERT INTO [Roads Coords] VALUES (1, 0, 18, -33, 7, 7), (1, 1, 18, -33, 7, 7);");
    const CadRect world{-180, -90, 180, 90};
    Index().SetExtents(&world);
    const std::string path = PointFile("Farms.csv",
                                       "Lat,,Lon,Owner's name,Dry?\n"
                                       "-33.5,x,18.5,O'Hara,no\n"
                                       "nan,x,19,Nobody\n"
                                       "-34,x,inf,Nobody\n"
                                       "1e400,x,-1e400,Nobody\n"
                                       "-34.5,x,19.5,Smith,yes\n");
    Import(path);
    // The skipped lines are counted in one message instead of being reported one by one.
    EXPECT_EQ(Messages(), std::vector<std::string>{"3 lines of file " + path +
                                                   " hold a coordinate that is not a finite number: they were "
                                                   "not imported"});
    EXPECT_EQ(ProjectSqlite("SELECT * FROM Farms_Atr ORDER BY GG_ID;"), "1|x|O'Hara|no\n5|x|Smith|yes\n");
    EXPECT_EQ(ProjectSqlite("SELECT ID, SEQUENCE, LONGITUDE, LATITUDE FROM Farms_Crd ORDER BY ID, SEQUENCE;"),
              "1|0|18.5|-33.5\n1|1|18.5|-33.5\n5|0|19.5|-34.5\n5|1|19.5|-34.5\n");
    // The index kept its grid: the points' cells are those of the same
    // points imported alone.
    const std::string masks = ProjectSqlite("SELECT STARTMASK FROM Farms_Crd ORDER BY ID, SEQUENCE;");
    EXPECT_EQ(ProjectSqlite("SELECT DISTINCT STARTMASK FROM [Roads Coords];"), "7\n");
    uiClearAnswers();
    // Each point is given twice, so objects 1 and 3 are the two places of Farms.csv. Had the
    // infinite coordinates stretched the grid, the masks of the two imports would differ.
    Import(PointFile("Fine.csv", "Lat,Lon\n-33.5,18.5\n-33.5,18.5\n-34.5,19.5\n-34.5,19.5\n"));
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    EXPECT_EQ(masks.find("NULL"), std::string::npos);
    EXPECT_EQ(masks, ProjectSqlite("SELECT STARTMASK FROM Fine_Crd WHERE ID IN (1, 3) ORDER BY ID, SEQUENCE;"));
}

// What spreadsheets save: the mark of UTF-8 text before the header, and
// blank lines, which are no points; the objects numbered as their lines.
TEST_F(CsvImportTest, ASpreadsheetsFileGivesItsPointsAndNoMore) {
    Open();
    // If the three bytes of the mark stayed on the first name, Lat would not be found and the
    // import would be refused. The escape \xBF ends at the L because L is no hexadecimal digit; a
    // header starting with a letter from A to F would need the literal split.
    Import(PointFile("Bores.csv", "\xEF\xBB\xBFLat,Lon,Depth\r\n-33,18,5\r\n\r\n  \r\n-34,19,7\r\n\r\n"));
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    // Blank lines take no number, so the second point is object 2 although three lines separate it
    // from the first. A line refused for its values does use up its number, as in the tests above.
    EXPECT_EQ(ProjectSqlite("SELECT a.GG_ID, c.LONGITUDE, c.LATITUDE, a.Depth FROM Bores_Crd c JOIN Bores_Atr a "
                            "ON a.GG_ID = c.ID WHERE c.SEQUENCE = 1 ORDER BY c.ID;"),
              "1|18.0|-33.0|5\n2|19.0|-34.0|7\n");
    EXPECT_EQ(ProjectSqlite("SELECT count(*) FROM Bores_Crd;"), "4\n");
}

TEST_F(CsvImportTest, ExportingSaysItIsNotWritten) {
    Open();
    const std::string before = Dump();
    // With no project open the command returns silently, without even the message that it is not
    // implemented.
    mapState().projectOpen = 0;
    mapExportCSV();
    EXPECT_TRUE(uiModalRecords().empty());
    mapState().projectOpen = 1;
    mapExportCSV();
    EXPECT_EQ(Messages(), std::vector<std::string>{"This function is not yet implemented"});
    EXPECT_EQ(Dump(), before);
}

}  // namespace
