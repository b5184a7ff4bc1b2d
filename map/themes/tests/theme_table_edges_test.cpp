// A theme's extents, counts and marked-fields file at the edges of their
// input: objects on both sides of the date line and of Greenwich, NULL
// coordinates, two THEMES rows of one name, tables beyond a million rows,
// and marked-fields files with odd names, cut lines and huge lines.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "map/themes/coord_iterator.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "theme_database_fixture.h"

namespace {

using ThemeTableEdgesTest = ThemeDatabaseTest;

}  // namespace

// Each test creates its tables with SQL, opens them as a project and runs a theme over them.
// Results are compared with fixed values or with what the separate sqlite3 program reads from the
// project's file, which also shows what the theme wrote into its THEMES row. Most tests end by
// looking at the message boxes, since a failed step may show itself only there.
TEST_F(ThemeTableEdgesTest, ExtentsAcrossTheDateLineAndGreenwichWithNullsAreSqlitesMinimaAndMaxima) {
    const struct {
        const char* table;
        // Values run ID, SEQUENCE, LONGITUDE, LATITUDE and the two masks. Across must give -179.25
        // to 179.5, the plain minimum and maximum and not the short way over the date line. In
        // Nulls a NULL drops only its own value, so the rectangle is -3.5 to 2.5 by -7.25 to -5.5,
        // while all 4 rows are counted.
        const char* rows;
    } cases[] = {
        {"Across", "(1,0,179.5,-0.5,0,0),(1,1,-179.25,0.75,0,0),(2,0,-0.0,-89.5,0,0),(2,1,0.125,89.25,0,0)"},
        {"Single", "(7,0,-45.5,-12.25,0,0)"},
        {"Nulls", "(3,0,NULL,-5.5,0,0),(3,1,-3.5,NULL,0,0),(3,2,NULL,NULL,0,0),(4,0,2.5,-7.25,0,0)"},
        {"AllNull", "(5,0,NULL,NULL,0,0),(5,1,NULL,NULL,0,0)"},
    };
    std::string sql;
    // All cases share one project; each brings a THEMES row, which CalcExtents needs as the place
    // to store its result.
    for (const auto& c : cases) {
        const std::string name = c.table;
        sql += CoordTable(name + "_Crd") + "INSERT INTO [" + name + "_Crd] VALUES " + c.rows + ";" +
               "CREATE TABLE [" + name + "_Atr] (GG_ID LONG);" +
               ThemeRow(name, 2, name + "_Crd", name + "_Atr");
    }
    OpenProject(sql);
    for (const auto& c : cases) {
        const std::string name = c.table;
        CRegionTheme theme(name, name + "_Crd", name + "_Atr");
        const CadRect extents = theme.CalcExtents();
        // sqlite3's own answer, NULL read as the empty rectangle's side.
        const std::string expected = ProjectSqlite(
            "SELECT ifnull(min(LONGITUDE), 9.9e100), ifnull(min(LATITUDE), 9.9e100), "
            "ifnull(max(LONGITUDE), -9.9e100), ifnull(max(LATITUDE), -9.9e100), count(*) FROM [" +
            name + "_Crd];");
        char got[200];
        std::snprintf(got, sizeof got, "%.17g|%.17g|%.17g|%.17g|%d", extents.left, extents.bottom,
                      extents.right, extents.top, theme.NumCoordRows);
        // sqlite3 prints numbers in its own style, so its text is read back and printed in the
        // same format as the theme's. Seventeen significant digits tell any two doubles apart.
        char wanted[200] = {};
        double l = 0, b = 0, r = 0, t = 0;
        int n = 0;
        ASSERT_EQ(std::sscanf(expected.c_str(), "%lf|%lf|%lf|%lf|%d", &l, &b, &r, &t, &n), 5) << expected;
        std::snprintf(wanted, sizeof wanted, "%.17g|%.17g|%.17g|%.17g|%d", l, b, r, t, n);
        EXPECT_STREQ(got, wanted) << name;
        // The text before the first bar is the left side. The comparison runs inside sqlite3 on
        // the stored number and prints 1 when they are equal, so the printed form of MinLon does
        // not matter.
        EXPECT_EQ(ProjectSqlite("SELECT MinLon = " + std::string(wanted, std::strchr(wanted, '|')) +
                                ", NumCoordRows FROM Themes WHERE Name = '" + name + "';"),
                  "1|" + std::to_string(n) + "\n")
            << name;
    }
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

TEST_F(ThemeTableEdgesTest, OnlyTheFirstOfThemesRowsOfTheNameIsWrittenEvenWhenTheyAreAlike) {
    // Case and trailing blanks do not keep a row from matching the name, so three rows fit. The
    // two "twice  " rows agree in every column, so no condition on their values could tell them
    // apart; only the first may change.
    OpenProject(
        CoordTable("Twice_Crd") + "INSERT INTO Twice_Crd VALUES (1,0,-10.5,20.25,0,0);" +
        "CREATE TABLE Twice_Atr (GG_ID LONG); INSERT INTO Twice_Atr VALUES (1),(2);" +
        ThemeRow("Other", 1, "Other_Crd", "Other_Atr") + ThemeRow("twice  ", 1, "Twice_Crd", "Twice_Atr") +
        ThemeRow("twice  ", 1, "Twice_Crd", "Twice_Atr") + ThemeRow("TWICE", 1, "Twice_Crd", "Twice_Atr"));
    CLineTheme theme("Twice", "Twice_Crd", "Twice_Atr");
    // The returned rectangle is not needed here; the test is about the row that the call writes.
    theme.CalcExtents();
    EXPECT_EQ(
        ProjectSqlite("SELECT Name, MinLon, MaxLat, NumAttribRows, NumCoordRows FROM Themes ORDER BY rowid;"),
        "Other|0.0|0.0|0|0\n"
        "twice  |-10.5|20.25|2|1\n"
        "twice  |0.0|0.0|0|0\n"
        "TWICE|0.0|0.0|0|0\n");
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

TEST_F(ThemeTableEdgesTest, TwoMillionRowsAreCountedAndStoredWhileTheStoredCountReadsAsDamaged) {
    // The expected values follow from i running from 1 to 2000000. Longitude is -180 plus 0 to
    // 359.9, latitude -90 plus 0 to 179.9. IDs end at 2 * 2000000 = 4000000, while GG_ID runs from
    // -3999997 to 3 * 2000000 - 4000000 = 2000000.
    OpenProject(
        CoordTable("Big_Crd") +
        "CREATE TABLE Big_Atr (GG_ID LONG);"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000000) "
        "INSERT INTO Big_Atr SELECT i * 3 - 4000000 FROM n;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000000) "
        "INSERT INTO Big_Crd SELECT i * 2, i % 2, (i % 3600) / 10.0 - 180, (i % 1800) / 10.0 - 90, 0, 0 "
        "FROM n;" +
        ThemeRow("Big", 0, "Big_Crd", "Big_Atr"));
    CPointTheme theme("Big", "Big_Crd", "Big_Atr");
    const CadRect extents = theme.CalcExtents();
    EXPECT_EQ(extents.left, -180.0);
    EXPECT_EQ(extents.bottom, -90.0);
    EXPECT_EQ(extents.right, 179.9);
    EXPECT_EQ(extents.top, 89.9);
    EXPECT_EQ(theme.NumCoordRows, 2000000);
    EXPECT_EQ(theme.NumAttribRows, 2000000);
    EXPECT_EQ(ProjectSqlite("SELECT NumAttribRows, NumCoordRows FROM Themes;"), "2000000|2000000\n");
    // Largest IDs: max(ID) 4000000, max(GG_ID) 2000000, as sqlite3 has them.
    EXPECT_EQ(
        ProjectSqlite("SELECT max(ID), max(GG_ID) FROM Big_Crd, (SELECT max(GG_ID) AS GG_ID FROM Big_Atr);"),
        "4000000|2000000\n");
    // The result is the larger of the two tables' maxima, here from the coordinate table; MaxGGID
    // keeps the attribute table's own.
    EXPECT_EQ(theme.GetAndCalcLargestID(), 4000000);
    EXPECT_EQ(theme.MaxGGID, 2000000);
    // The stored count sizes the legend's object map: beyond a million it
    // is taken as damaged.
    EXPECT_EQ(theme.GetNumAttribRows(), 0);
    // Runs with the count read as 0 although the table has two million rows, and must finish
    // without a message.
    theme.Legend->InitLegendTableIndexArray();
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

TEST_F(ThemeTableEdgesTest, MarkedFieldsOfBlankedAndReservedNamesRoundTripAndACommaNameIsRefusedAlone) {
    OpenProject(
        "CREATE TABLE Odd_Atr (GG_ID LONG, [Owner Name] CHAR(40), [Order] LONG, [Select] DOUBLE, "
        "[a,b] CHAR(4), Zone CHAR(4));");
    CRegionTheme saved("Odd", "Odd_Crd", "Odd_Atr");
    // Column 4, named a,b, gets values unlike the defaults, so that their loss shows after
    // reading. A comma in the name would split it into two fields of the file, so its line is left
    // out with one message and the columns after it are still written.
    saved.Wanted = {1, 0, 0, 1, 0, 0};
    saved.WantedDraw = {0, 1, 1, 0, 1, 1};
    saved.GridWidths = {10, 20, 30, 40, 50, 60};
    saved.SaveSelectedToDisk();
    const std::string text = UserText("Odd_Marked.csv");
    EXPECT_EQ(text,
              "FieldName,Wanted,WantedDraw,WidthGridPix\nGG_ID,1,0,10\nOwner Name,0,1,20\nOrder,0,1,30\n"
              "Select,1,0,40\nZone,0,1,60\n");
    ASSERT_EQ(Messages().size(), 1u) << ::testing::PrintToString(Messages());

    CRegionTheme read("Odd", "Odd_Crd", "Odd_Atr");
    read.ReadSelectedFromDisk(0, 0);
    // With no line in the file, column 4 comes back with the defaults 1, 0 and 0 in place of the
    // saved 0, 1 and 50. The annotation count is therefore 3, for Owner Name, Order and Zone, and
    // not 4.
    EXPECT_EQ(read.Wanted, (std::vector<std::uint32_t>{1, 0, 0, 1, 1, 0}));
    EXPECT_EQ(read.WantedDraw, (std::vector<std::uint32_t>{0, 1, 1, 0, 0, 1}));
    EXPECT_EQ(read.GridWidths, (std::vector<std::int32_t>{10, 20, 30, 40, 0, 60}));
    EXPECT_EQ(read.AnnotationCount, 3);
}

TEST_F(ThemeTableEdgesTest, AHugeLineIsSkippedAndACutLastLineReadsAsFarAsItGoes) {
    OpenProject("CREATE TABLE Cut_Atr (GG_ID LONG, Owner CHAR(40), Depth DOUBLE);");
    // The long line must be passed over up to its line break, so that Owner's line after it is
    // still read whole. Depth's line ends without a break after one value: that 0 is taken, and
    // the values it lacks stay 0. GG_ID has no line and stays shown.
    PutUserText("Cut_Marked.csv", "FieldName,Wanted,WantedDraw,WidthGridPix\n" + std::string(3000000, 'x') +
                                      ",0,1,5\nOwner,0,1,77\nDepth,0");
    CPointTheme theme("Cut", "Cut_Crd", "Cut_Atr");
    theme.ReadSelectedFromDisk(0, 0);
    EXPECT_EQ(theme.Wanted, (std::vector<std::uint32_t>{1, 0, 0}));
    EXPECT_EQ(theme.WantedDraw, (std::vector<std::uint32_t>{0, 1, 0}));
    EXPECT_EQ(theme.GridWidths, (std::vector<std::int32_t>{0, 77, 0}));
    EXPECT_EQ(theme.AnnotationCount, 1);
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

// Every test program opens its project under the same data source name, so
// a cache in the machine's temporary folder would be read, rewritten or
// cleaned away by a program running beside this one.
TEST_F(ThemeTableEdgesTest, ATablesCoordinateCacheLiesInTheTestsOwnFolder) {
    OpenProject(CoordTable("Zones Coords") + ThemeRow("Zones", 2, "Zones Coords", "Zones Attributes"));
    const CadRect none{0, 0, 0, 0};
    const CCoordIterator walk("Zones Coords", &none);
    // Only the folder is compared; the cache file's own name is left open.
    EXPECT_EQ(std::filesystem::path(walk.GetCacheFile()).parent_path(),
              std::filesystem::path(m_folder.Path()));
}
