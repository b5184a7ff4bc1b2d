// The MapInfo reader over a real project: TAB and MIF files made by ogr2ogr,
// the objects, labels and values it stores against what GDAL reads from the
// same files, the kind the first feature fixes, and files with nothing to
// import.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "map/exchange/shape_import.h"
#include "map/themes/theme.h"
#include "shape_import_fixture.h"

namespace {

// The MapInfo reader's objects as GDAL reads them (kGdalObjectsPython's
// mode "first").
class MapInfoImportTest : public ShapeImportTest {
protected:
    std::vector<std::string> GdalFeatures(const std::string& path, int& kind) const {
        return GdalObjects(path, "first", &kind);
    }
};

struct MapInfoFixture {
    const char* name;
    const char* options;  // ogr2ogr's
    std::string geojson;
};

// Each kind first once, later features of the other kinds, regions with
// holes and several parts, lines of several sections, both signs.
const std::vector<MapInfoFixture>& MapInfoFixtures() {
    static const std::string regionsFirst = GeoJsonFeatures(R"(
        {"type":"Feature","properties":{"FARM":"Hill","CAMPS":7,"AREA":1.5},
         "geometry":{"type":"Polygon","coordinates":[[[18,-34],[19,-34],[19,-33],[18,-33],[18,-34]],
                                                    [[18.2,-33.8],[18.4,-33.8],[18.4,-33.6],[18.2,-33.8]]]}},
        {"type":"Feature","properties":{"FARM":"Well","CAMPS":1,"AREA":0},
         "geometry":{"type":"Point","coordinates":[18.5,-33.5]}},
        {"type":"Feature","properties":{"FARM":"Two","CAMPS":-2,"AREA":-0.5},
         "geometry":{"type":"MultiPolygon","coordinates":[[[[-1,2],[0,4],[1,2],[-1,2]]],
                                                         [[[5,5],[7,5],[7,8],[5,8],[5,5]]]]}},
        {"type":"Feature","properties":{"FARM":"Road","CAMPS":0,"AREA":0},
         "geometry":{"type":"LineString","coordinates":[[0,0],[1,1]]}})");
    static const std::string linesFirst = GeoJsonFeatures(R"(
        {"type":"Feature","properties":{"ROAD":"Loop","LANES":1},
         "geometry":{"type":"MultiLineString","coordinates":[[[10,10],[10,12],[11,12]],[[-1,-1],[-4,-1]]]}},
        {"type":"Feature","properties":{"ROAD":"Yard","LANES":0},
         "geometry":{"type":"Polygon","coordinates":[[[0,0],[0,1],[1,1],[0,0]]]}},
        {"type":"Feature","properties":{"ROAD":"N1","LANES":2},
         "geometry":{"type":"LineString","coordinates":[[0,0],[3,4],[6,0],[6,-5]]}})");
    static const std::string pointsFirst = GeoJsonFeatures(R"(
        {"type":"Feature","properties":{"SITE":"Dry","DEPTH":12.25},"geometry":{"type":"Point","coordinates":[18.5,-33.25]}},
        {"type":"Feature","properties":{"SITE":"Road","DEPTH":0},
         "geometry":{"type":"LineString","coordinates":[[0,0],[1,1]]}},
        {"type":"Feature","properties":{"SITE":"Deep","DEPTH":-3},"geometry":{"type":"Point","coordinates":[-122.75,37.5]}})");
    static const std::vector<MapInfoFixture> fixtures = {
        {"Farms.tab", "", regionsFirst}, {"Farms.mif", "-dsco FORMAT=MIF", regionsFirst},
        {"Roads.tab", "", linesFirst},   {"Roads.mif", "-dsco FORMAT=MIF", linesFirst},
        {"Wells.tab", "", pointsFirst},  {"Wells.mif", "-dsco FORMAT=MIF", pointsFirst},
    };
    return fixtures;
}

TEST_F(MapInfoImportTest, TheFirstPartOfEveryFeatureOfTheFirstKindIsTheObjectGdalReads) {
    Open();
    int made = 0;
    for (const MapInfoFixture& f : MapInfoFixtures()) {
        SCOPED_TRACE(f.name);
        uiClearAnswers();
        const std::string path = Convert(f.name, f.geojson, "MapInfo File", f.options);
        const std::string theme = "T" + std::to_string(++made), atr = theme + "_Atr", crd = theme + "_Crd";
        mapImportMapInfo(path, theme, atr, crd);
        EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
        int kind = -1;
        const std::vector<std::string> gdal = GdalFeatures(path, kind);
        ExpectSameObjects(ProjectObjects(crd, atr, 1), gdal);
        EXPECT_EQ(ProjectSqlite("SELECT Type, GeographicDataTable, AttributeDataTable, AttribKeyName FROM Themes "
                                "WHERE Name = '" + theme + "';"),
                  std::to_string(kind) + "|" + crd + "|" + atr + "|GG_ID\n");
        CTheme* loaded = mapGetDatabase()->GetThemeByName(theme.c_str());
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->Type, kind);
        EXPECT_EQ(ProjectSqlite("SELECT count(*) FROM [" + crd + "] WHERE STARTMASK = 0 AND ENDMASK = 0;"), "0\n");
        EXPECT_EQ(ProjectSqlite("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = '" + atr +
                                "';"),
                  "0\n");
    }
    EXPECT_EQ(ProjectSqlite("SELECT name, type FROM pragma_table_info('T1_Atr');"),
              "GG_ID|LONG\nFARM|CHAR(254)\nCAMPS|LONG\nAREA|DOUBLE\n");
}

// The seven field kinds of a MIF file written by hand (GDAL's writer would
// rename 2ND), named for the project and typed by kind; a name found
// anywhere in the reserved words' text (OK in REVOKE, F in DEFAULT) is kept
// apart by "_".
TEST_F(MapInfoImportTest, FieldsOfEveryKindAreNamedForTheProjectAndTypedByKind) {
    Open();
    const std::string mif = m_files + "/Kinds.mif";
    std::ofstream(mif) << "Version 300\nCharset \"Neutral\"\nDelimiter \",\"\nColumns 7\n  2ND Integer\n  NAME Char(6)\n"
                          "  WHEN Date\n  OK Logical\n  SMALL Smallint\n  PRICE Decimal(8,2)\n  F Float\nData\n\n"
                          "Point 1.5 -2.5\nPoint -3 4\n";
    std::ofstream(m_files + "/Kinds.mid") << "5,\"Caf\",20200102,\"T\",-3,12.5,0.25\n"
                                             "-6,\"plain\",,\"F\",7,-1.25,-2\n";
    mapImportMapInfo(mif, "Kinds", "Kinds_Atr", "Kinds_Crd");
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    EXPECT_EQ(ProjectSqlite("SELECT name, type FROM pragma_table_info('Kinds_Atr');"),
              "GG_ID|LONG\nA2ND|LONG\nNAME_|CHAR(6)\nWHEN_|CHAR(10)\nOK_|CHAR(1)\nSMALL_|LONG\nPRICE|DOUBLE\nF_|DOUBLE\n");
    int kind = -1;
    ExpectSameObjects(ProjectObjects("Kinds_Crd", "Kinds_Atr", 1), GdalFeatures(mif, kind));
}

// A file our own export wrote carries the key column as a field, which
// gets "A" as a field meeting any earlier column's name does.
TEST_F(MapInfoImportTest, FieldsNamedAsAnEarlierColumnGetAnAUntilFree) {
    Open();
    const std::string mif = m_files + "/Keyed.mif";
    std::ofstream(mif) << "Version 300\nCharset \"Neutral\"\nDelimiter \",\"\nColumns 4\n  GG_ID Integer\n"
                          "  GG_IDA Char(4)\n  NAME Char(4)\n  NAME_ Char(4)\nData\n\nPoint 1.5 -2.5\nPoint -3 4\n";
    std::ofstream(m_files + "/Keyed.mid") << "7,\"a\",\"n1\",\"m1\"\n9,\"b\",\"n2\",\"m2\"\n";
    mapImportMapInfo(mif, "Keyed", "Keyed_Atr", "Keyed_Crd");
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    EXPECT_EQ(ProjectSqlite("SELECT name, type FROM pragma_table_info('Keyed_Atr');"),
              "GG_ID|LONG\nGG_IDA|LONG\nGG_IDAA|CHAR(4)\nNAME_|CHAR(4)\nNAME_A|CHAR(4)\n");
    EXPECT_EQ(ProjectSqlite("SELECT * FROM Keyed_Atr ORDER BY GG_ID;"), "1|7|a|n1|m1\n2|9|b|n2|m2\n");
    int kind = -1;
    ExpectSameObjects(ProjectObjects("Keyed_Crd", "Keyed_Atr", 1), GdalFeatures(mif, kind));
}

// A file of text objects alone, written as MIF and MID by hand.
void WriteTextOnly(const std::string& mif) {
    std::ofstream(mif) << "Version 300\nCharset \"Neutral\"\nDelimiter \",\"\nColumns 1\n  NAME Char(10)\nData\n\n"
                          "Text \"Gate\"\n    18 -34 18.1 -33.9\n";
    std::ofstream(mif.substr(0, mif.size() - 3) + "mid") << "\"a\"\n";
}

TEST_F(MapInfoImportTest, FilesWithNothingToImportLeaveTheProjectAsItWas) {
    Open();
    const std::string before = Dump();
    const std::string text = m_files + "/Labels.mif";
    WriteTextOnly(text);
    mapImportMapInfo(text, "Labels", "Labels_Atr", "Labels_Crd");
    EXPECT_EQ(Messages(), std::vector<std::string>{"No data found to process\nImport has been cancelled"});
    EXPECT_EQ(Dump(), before);
    EXPECT_EQ(mapGetDatabase()->GetThemeByName("Labels"), nullptr);

    uiClearAnswers();
    const std::string missing = m_files + "/Missing.tab";
    mapImportMapInfo(missing, "Missing", "Missing_Atr", "Missing_Crd");
    EXPECT_EQ(Messages(), std::vector<std::string>{"Unable to open selected MapInfo file for processing"});
    EXPECT_EQ(Dump(), before);
}

// An attribute table name taken: the database refuses the table, and
// nothing of the run stays.
TEST_F(MapInfoImportTest, AnAttributeTableTheDatabaseRefusesLeavesNothingOfTheRun) {
    Open(CoordTable("Taken_Crd") + "CREATE TABLE Taken_Atr (GG_ID LONG);" +
         ThemeRow("Taken", 0, "Taken_Crd", "Taken_Atr") +
         "INSERT INTO Taken_Crd VALUES (1, 0, 1, 1, 5, 5), (1, 1, 1, 1, 5, 5); INSERT INTO Taken_Atr VALUES (1);");
    const std::string before = Dump();
    const std::string plain = Convert("Plain.tab", GeoJsonFeatures(R"(
        {"type":"Feature","properties":{"CAMPS":4},"geometry":{"type":"Point","coordinates":[1,2]}})"),
                                      "MapInfo File");
    mapImportMapInfo(plain, "Plain", "Taken_Atr", "Plain_Crd");
    EXPECT_EQ(Messages(), std::vector<std::string>{"S1000  [SQLite]table `Taken_Atr` already exists (1)"});
    EXPECT_EQ(Dump(), before);
    EXPECT_EQ(mapGetDatabase()->GetThemeByName("Plain"), nullptr);
    // Free names import the same file.
    uiClearAnswers();
    mapImportMapInfo(plain, "Plain", "Plain_Atr", "Plain_Crd");
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    EXPECT_EQ(ProjectSqlite("SELECT * FROM Plain_Atr;"), "1|4\n");
}

// A MIF file cut inside its third region: the walk ends there, said with
// the file and place, and the two regions before it stay as the theme.
TEST_F(MapInfoImportTest, ACutFileKeepsTheFeaturesBeforeTheCutAndSaysWhere) {
    Open();
    const std::string path = Convert("Cut.mif", GeoJsonFeatures(R"(
        {"type":"Feature","properties":{"N":1},"geometry":{"type":"Polygon","coordinates":[[[0,0],[0,1],[1,1],[0,0]]]}},
        {"type":"Feature","properties":{"N":2},"geometry":{"type":"Polygon","coordinates":[[[5,5],[5,6],[6,6],[5,5]]]}},
        {"type":"Feature","properties":{"N":3},"geometry":{"type":"Polygon","coordinates":[[[8,8],[8,9],[9,9],[9,8],[8,8]]]}})"),
                                     "MapInfo File", "-dsco FORMAT=MIF");
    std::string text;
    {
        std::ifstream in(path);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::size_t third = text.find("Region", text.find("Region", text.find("Region") + 1) + 1);
    ASSERT_NE(third, std::string::npos);
    std::ofstream(path, std::ios::trunc) << text.substr(0, third + 20);
    mapImportMapInfo(path, "Cut", "Cut_Atr", "Cut_Crd");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("Cut.mif"), std::string::npos) << Messages()[0];
    EXPECT_EQ(ProjectSqlite("SELECT * FROM Cut_Atr ORDER BY GG_ID;"), "1|1\n2|2\n");
    EXPECT_EQ(ProjectSqlite("SELECT ID, count(*) FROM Cut_Crd GROUP BY ID;"), "1|4\n2|4\n");
    EXPECT_EQ(ProjectSqlite("SELECT Type FROM Themes WHERE Name = 'Cut';"), "2\n");
}

}  // namespace

// Kinds GDAL's writer gives 64-bit integers and times of day (LargeInt,
// DateTime), a name with a blank, and in the TAB file a feature deleted but
// not packed away, as GDAL reads them from both forms of file.
TEST_F(MapInfoImportTest, WideIntegersTimesAndADeletedFeatureReadAsGdalReadsThem) {
    Open();
    for (const char* options : {"", "-dsco FORMAT=MIF"}) {
        const bool tab = options[0] == '\0';
        SCOPED_TRACE(tab ? "tab" : "mif");
        const std::string path = Convert(tab ? "Odd.tab" : "Odd.mif", GeoJsonFeatures(R"(
            {"type":"Feature","properties":{"BIG":5000000000,"AT":"2024-01-05T10:20:30","WHEN":"2024-01-05",
                                            "field with":1.5},
             "geometry":{"type":"Point","coordinates":[1.5,-2.5]}},
            {"type":"Feature","properties":{"BIG":-7,"AT":null,"WHEN":null,"field with":2},
             "geometry":{"type":"Point","coordinates":[7,8]}},
            {"type":"Feature","properties":{"BIG":3,"AT":"1999-12-31T23:59:59","WHEN":"1999-12-31","field with":-3},
             "geometry":{"type":"Point","coordinates":[-3,4]}})"),
                                         "MapInfo File", options);
        if (tab) {
            ASSERT_EQ(CommandOutput("/usr/bin/python3 -c \"from osgeo import gdal; gdal.UseExceptions(); "
                                    "ds = gdal.OpenEx('" + path + "', gdal.OF_VECTOR | gdal.OF_UPDATE); "
                                    "ds.GetLayer(0).DeleteFeature(2); ds = None\""),
                      "");
        }
        const std::string theme = tab ? "OddT" : "OddM", atr = theme + "_Atr", crd = theme + "_Crd";
        mapImportMapInfo(path, theme, atr, crd);
        EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
        EXPECT_EQ(ProjectSqlite("SELECT name, type FROM pragma_table_info('" + atr + "');"),
                  "GG_ID|LONG\nBIG|DOUBLE\nAT_|CHAR(19)\nWHEN_|CHAR(10)\nfield_with|DOUBLE\n");
        int kind = -1;
        const std::vector<std::string> gdal = GdalFeatures(path, kind);
        EXPECT_EQ(gdal.size(), tab ? 2u : 3u);
        ExpectSameObjects(ProjectObjects(crd, atr, 1), gdal);
    }
}
