// The shapefile reader over a real project: the objects, labels and values
// it stores against what GDAL reads from the same files, and the damaged
// and refused files.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "map/database/vertex_buffer.h"
#include "map/exchange/exchange_sign_rule.h"
#include "map/exchange/shape_import.h"
#include "map/themes/theme.h"
#include "map_project_fixture.h"
#include "shape_import_fixture.h"

namespace {

// One source file and the theme made from it. The name serves as file name, theme name and table
// prefix, so "Wells" gives Wells.shp, Wells_Atr and Wells_Crd; kind is the value expected in the
// Type column of Themes.
struct ShapeFixture {
    const char* name;
    int kind;
    std::string geojson;
};

// Shapes of each kind, several parts, holes, both signs of each coordinate
// and segments of equal length.
const std::vector<ShapeFixture>& ShapeFixtures() {
    // The first road has three segments of length 5, so its label tests the tie: the first segment
    // wins, giving (1.5, 2). The farms give five objects, one a ring: 1 and 2 for Hill, 3 to 5 for
    // Two, with previous parts 0, 1, 0, 3 and 4.
    static const std::vector<ShapeFixture> fixtures = {
        {"Wells", kPointTheme,
         GeoJsonFeatures(R"({"type":"Feature","properties":{"SITE":"Dry","DEPTH":12,"YIELD":0.25},
                      "geometry":{"type":"Point","coordinates":[18.5,-33.25]}},
                     {"type":"Feature","properties":{"SITE":"Deep","DEPTH":-3,"YIELD":-1.5},
                      "geometry":{"type":"Point","coordinates":[-122.75,37.5]}})")},
        {"Roads", kLineTheme,
         GeoJsonFeatures(R"({"type":"Feature","properties":{"ROAD":"N1","LANES":2,"SPEED":120.5},
                      "geometry":{"type":"LineString","coordinates":[[0,0],[3,4],[6,0],[6,-5]]}},
                     {"type":"Feature","properties":{"ROAD":"Loop","LANES":1,"SPEED":-60},
                      "geometry":{"type":"MultiLineString","coordinates":[[[-1,-1],[-4,-1]],
                                                                          [[10,10],[10,12],[11,12],[11,10.5]]]}})")},
        {"Farms", kRegionTheme,
         GeoJsonFeatures(R"({"type":"Feature","properties":{"FARM":"Hill","CAMPS":7,"AREA":1.5},
                      "geometry":{"type":"Polygon","coordinates":[[[18,-34],[19,-34],[19,-33],[18,-33],[18,-34]],
                                                                 [[18.2,-33.8],[18.4,-33.8],[18.4,-33.6],[18.2,-33.8]]]}},
                     {"type":"Feature","properties":{"FARM":"Two","CAMPS":-2,"AREA":-0.5},
                      "geometry":{"type":"MultiPolygon","coordinates":[[[[-1,2],[0,4],[1,2],[-1,2]]],
                                      [[[5,5],[7,5],[7,8],[5,8],[5,5]],[[5.5,5.5],[6,5.5],[6,6],[5.5,6],[5.5,5.5]]]]}})")},
    };
    return fixtures;
}

// For each fixture the same converted file is read twice, by the importer into the project and by
// GDAL into text lines, and the two lists are compared object by object. What GDAL does not show,
// such as the theme row, column types and indexes, is checked with SQL of its own.
TEST_F(ShapeImportTest, EveryPartIsTheObjectGdalReadsWithItsShapesValues) {
    Open();
    for (const ShapeFixture& f : ShapeFixtures()) {
        SCOPED_TRACE(f.name);
        const std::string path = Convert(std::string(f.name) + ".shp", f.geojson);
        const std::string theme = f.name, atr = theme + "_Atr", crd = theme + "_Crd";
        // The last argument is 0 where the file's coordinates are stored as they stand, here
        // degrees; the metres test passes 1 to have them converted.
        mapImportArcView(path, theme, atr, crd, 0);
        EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
        // The 2 skips GG_ID and PREV_PART among the attribute columns, since both are already
        // compared as the first two numbers of a line. The shape's own fields start after them.
        ExpectSameObjects(ProjectObjects(crd, atr, 2), GdalObjects(path));
        EXPECT_EQ(ProjectSqlite("SELECT Type, GeographicDataTable, AttributeDataTable, AttribKeyName FROM Themes "
                                "WHERE Name = '" + theme + "';"),
                  std::to_string(f.kind) + "|" + crd + "|" + atr + "|GG_ID\n");
        CTheme* loaded = mapGetDatabase()->GetThemeByName(theme.c_str());
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->Type, f.kind);
        // The index rebuilt: every row has its cells.
        EXPECT_EQ(ProjectSqlite("SELECT count(*) FROM [" + crd + "] WHERE STARTMASK = 0 AND ENDMASK = 0;"), "0\n");
    }
    // The key and the part link come before the file's own fields. ogr2ogr gives a text field
    // without a width 80 characters, hence CHAR(80).
    EXPECT_EQ(ProjectSqlite("SELECT name, type FROM pragma_table_info('Farms_Atr');"),
              "GG_ID|LONG\nPREV_PART|LONG\nFARM|CHAR(80)\nCAMPS|LONG\nAREA|DOUBLE\n");
    // Two indexes for each attribute table, one on the key and one on the part link. The names are
    // sorted, so Farms comes first although it is imported last.
    EXPECT_EQ(ProjectSqlite("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name LIKE '%_Atr' "
                            "ORDER BY name;"),
              "Farms_Atr_GGID_IDX\nFarms_Atr_PPART_IDX\nRoads_Atr_GGID_IDX\nRoads_Atr_PPART_IDX\n"
              "Wells_Atr_GGID_IDX\nWells_Atr_PPART_IDX\n");
}

// Field names the project cannot take as they stand, the file's own part
// link, text beyond plain ASCII and empty numbers.
TEST_F(ShapeImportTest, FieldNamesAndValuesAreMadeFitForTheProject) {
    // Renaming goes in field order: NAME becomes NAME_, so the file's own NAME_ finds that taken
    // and becomes NAME_A. GG_ID gives way to the project's key as GG_IDA, and 2ND gets a leading
    // letter because it starts with a digit.
    Open();
    const std::string path = Convert("Names.shp", GeoJsonFeatures(R"(
        {"type":"Feature","properties":{"2ND":5,"NAME":"Caf\u00e9 noir","NAME_":"x","GG_ID":1.25,"MEMO":null},
         "geometry":{"type":"Point","coordinates":[1,2]}},
        {"type":"Feature","properties":{"2ND":null,"NAME":"plain","NAME_":null,"GG_ID":null,"MEMO":"m"},
         "geometry":{"type":"Point","coordinates":[-3,-4]}})"));
    mapImportArcView(path, "Names", "Names_Atr", "Names_Crd", 0);
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    EXPECT_EQ(ProjectSqlite("SELECT name, type FROM pragma_table_info('Names_Atr');"),
              "GG_ID|LONG\nPREV_PART|LONG\nA2ND|LONG\nNAME_|CHAR(80)\nNAME_A|CHAR(80)\nGG_IDA|DOUBLE\n"
              "MEMO|CHAR(80)\n");
    // quote() tells an empty text from a NULL: a missing text must be stored as '' and a missing
    // number as 0 or 0.0. The text with an accented letter is expected to end before that letter.
    EXPECT_EQ(ProjectSqlite("SELECT GG_ID, PREV_PART, A2ND, quote(NAME_), quote(NAME_A), GG_IDA, quote(MEMO) "
                            "FROM Names_Atr ORDER BY GG_ID;"),
              "1|0|5|'Caf'|'x'|1.25|''\n2|0|0|'plain'|''|0.0|'m'\n");
}

// Fields of the kinds other programs write beyond text and small numbers
// (dates, 64-bit integers, wide texts, names with blanks or that are words of
// SQL) and a record deleted in the table but kept in the file.
TEST_F(ShapeImportTest, OddFieldKindsAndADeletedRecordReadAsGdalReadsThem) {
    // BIG holds 5000000000, more than a 32-bit integer's 2147483647, and is stored as DOUBLE.
    // LONGTEXT is four alphabets long, 104 characters, so its column is wider than the usual 80.
    Open();
    const std::string path = Convert("Odd.shp", GeoJsonFeatures(R"(
        {"type":"Feature","properties":{"WHEN":"2024-01-05","BIG":5000000000,"LONGTEXT":
           "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz",
           "field with":3.5,"select":"x"},
         "geometry":{"type":"Point","coordinates":[1.5,-2.5]}},
        {"type":"Feature","properties":{"WHEN":null,"BIG":-7,"LONGTEXT":"gone","field with":9,"select":"y"},
         "geometry":{"type":"Point","coordinates":[7,8]}},
        {"type":"Feature","properties":{"WHEN":"1999-12-31","BIG":-7,"LONGTEXT":"short","field with":-1.25,
                                      "select":null},
         "geometry":{"type":"Point","coordinates":[-3,4]}})"));
    // The second record deleted by GDAL, the file left unpacked.
    const std::string said =
        CommandOutput("/usr/bin/python3 -c \"from osgeo import gdal; gdal.UseExceptions(); ds = gdal.OpenEx('" + path +
                      "', gdal.OF_VECTOR | gdal.OF_UPDATE, open_options=['AUTO_REPACK=NO']); "
                      "ds.GetLayer(0).DeleteFeature(1); ds = None\"");
    // The script prints nothing when it works. Stopping here matters because with the record still
    // live the comparison below would not test deletion at all. AUTO_REPACK=NO keeps the record in
    // the file with its deletion mark; identifier 1 is the second feature, as GDAL counts a
    // shapefile's from 0.
    ASSERT_EQ(said, "");
    mapImportArcView(path, "Odd", "Odd_Atr", "Odd_Crd", 0);
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    EXPECT_EQ(ProjectSqlite("SELECT name, type FROM pragma_table_info('Odd_Atr');"),
              "GG_ID|LONG\nPREV_PART|LONG\nWHEN_|CHAR(8)\nBIG|DOUBLE\nLONGTEXT_|CHAR(104)\nfield with|DOUBLE\n"
              "select_|CHAR(80)\n");
    // Dates are kept as the table holds them, GDAL's with slashes.
    std::vector<std::string> gdal = GdalObjects(path);
    // GDAL gives 2024/01/05 where the table holds 20240105. Slashes are removed from the whole
    // line, which is harmless as long as no other field in the fixture contains one.
    for (std::string& line : gdal)
        for (std::size_t at; (at = line.find('/')) != std::string::npos;)
            line.erase(at, 1);
    // GDAL skips the deleted record and the script numbers only what it writes, so the importer
    // must number the remaining two objects 1 and 2 without a gap.
    ExpectSameObjects(ProjectObjects("Odd_Crd", "Odd_Atr", 2), gdal);
}

// The file's prev_part differs from PREV_PART only in case, and SQLite takes the two as one column
// name. So no link column is added, and both parts keep the file's 41 instead of the 0 and 1 the
// importer would have written.
TEST_F(ShapeImportTest, AFileWithItsOwnPartLinkKeepsItsValuesThere) {
    Open();
    const std::string path = Convert("Linked.shp", GeoJsonFeatures(R"(
        {"type":"Feature","properties":{"ROAD":"a","prev_part":41},
         "geometry":{"type":"MultiLineString","coordinates":[[[0,0],[1,0]],[[2,0],[2,3]]]}})"));
    mapImportArcView(path, "Linked", "Linked_Atr", "Linked_Crd", 0);
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    EXPECT_EQ(ProjectSqlite("SELECT group_concat(name) FROM pragma_table_info('Linked_Atr');"),
              "GG_ID,ROAD,prev_part\n");
    EXPECT_EQ(ProjectSqlite("SELECT GG_ID, ROAD, prev_part FROM Linked_Atr ORDER BY GG_ID;"), "1|a|41\n2|a|41\n");
    // Only the key is indexed here; the index on the part link goes with the column the importer
    // adds itself.
    EXPECT_EQ(ProjectSqlite("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'Linked_Atr';"),
              "Linked_Atr_GGID_IDX\n");
}

// A project's projection settings and the matching one for ogr2ogr. The two must describe the same
// system, since the test expects to get back the degrees it started from: PrimeMeridian is lon_0,
// MeridianScale is k, and the false easting and northing are x_0 and y_0.
struct MetresCase {
    const char* name;
    MapProjectFiles::Keys keys;
    const char* tmerc;  // the projection ogr2ogr writes the file's metres in
    bool negated;
};

// Metres as other programs write them (easting and northing) stored as the
// degrees they were made from; the southern Lo system's map coordinates run
// the other way, so its files' are negated first.
TEST_F(ShapeImportTest, MetresAreStoredAsTheDegreesGdalProjectedThemFrom) {
    Open();
    const MetresCase cases[] = {
        {"southern Lo19",
         {{"Hemisphere", "0"}, {"Projection", "0"}, {"Datum", "186"}, {"PrimeMeridian", "19"}, {"MeridianScale", "1"}},
         "+proj=tmerc +lat_0=0 +lon_0=19 +k=1 +x_0=0 +y_0=0 +ellps=WGS84 +units=m +no_defs", true},
        {"northern Lo9 with false easting",
         {{"Hemisphere", "1"}, {"Projection", "0"}, {"Datum", "186"}, {"PrimeMeridian", "9"},
          {"MeridianScale", "0.9996"}, {"FalseEasting", "500000"}, {"FalseNorthing", "100000"}},
         "+proj=tmerc +lat_0=0 +lon_0=9 +k=0.9996 +x_0=500000 +y_0=100000 +ellps=WGS84 +units=m +no_defs", false},
    };
    // All four points go through both cases. They lie on both sides of each central meridian and
    // of the equator, and some are far off: 7.25 is 11.75 degrees west of 19, and 19.9 is 10.9
    // degrees east of 9.
    const double degrees[][2] = {{18.2, -33.9}, {19.9, -34.4}, {9.5, 2.1}, {7.25, -0.5}};
    std::string line;
    for (const auto& d : degrees)
        line += (line.empty() ? "[" : ",[") + std::to_string(d[0]) + "," + std::to_string(d[1]) + "]";
    for (const MetresCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew in each turn and before the import, so that the sign rule and the conversion
        // are both tested under this case's keys.
        MapProjectFiles project(c.keys);
        EXPECT_EQ(mapExchangeNegates(), c.negated);
        const std::string name = c.negated ? "South" : "North";
        // GeoJSON coordinates are degrees, so -t_srs makes ogr2ogr project them and write metres
        // to the file.
        const std::string path =
            Convert(name + ".shp", GeoJsonFeatures(R"({"type":"Feature","properties":{"N":1},
                                               "geometry":{"type":"LineString","coordinates":[)" + line + "]}}"),
                    "ESRI Shapefile", std::string("-t_srs '") + c.tmerc + "'");
        mapImportArcView(path, name, name + "_Atr", name + "_Crd", 1);
        // Row 0 of an object holds its label point, not a vertex, and would shift the comparison
        // by one.
        std::istringstream rows(ProjectSqlite("SELECT LONGITUDE, LATITUDE FROM " + name +
                                              "_Crd WHERE SEQUENCE > 0 ORDER BY SEQUENCE;"));
        for (const auto& d : degrees) {
            std::string row;
            // A missing row must stop the test here, because the split below would give no second
            // element to read.
            ASSERT_TRUE(std::getline(rows, row));
            const std::vector<std::string> lonLat = Split(row, '|');
            // 1e-8 of a degree is about a millimetre on the ground.
            EXPECT_NEAR(std::stod(lonLat[0]), d[0], 1e-8) << row;
            EXPECT_NEAR(std::stod(lonLat[1]), d[1], 1e-8) << row;
        }
    }
}

// A part longer than the vertex space grows it by whole steps.
TEST_F(ShapeImportTest, ALongPartGrowsTheVertexSpaceByWholeSteps) {
    Open();
    // The buffer is shared by the whole program, so its size is set small here to force growth
    // whatever an earlier test left.
    mapVertexBuffer().Allocate(3);
    std::string line;
    // The heights run 0, 1, 2, 0, so the longest segments are the drops, the first from (2,2) to
    // (3,0). The label is therefore (2.5, 1), which also shows that the vertices survive the
    // growth in order.
    for (int i = 0; i < 11; ++i)
        line += (i ? "," : "") + std::string("[") + std::to_string(i) + "," + std::to_string(i % 3) + "]";
    const std::string path = Convert("Long.shp", GeoJsonFeatures(R"({"type":"Feature","properties":{"N":1},
        "geometry":{"type":"LineString","coordinates":[)" + line + "]}}"));
    mapImportArcView(path, "Long", "Long_Atr", "Long_Crd", 0);
    // Eleven vertices with a step of 3 need four steps, 12, and not exactly 11.
    EXPECT_EQ(mapVertexBuffer().Capacity(), 12);
    ExpectSameObjects(ProjectObjects("Long_Crd", "Long_Atr", 2), GdalObjects(path));
}

// One way to damage a good file and what the import must then say and leave behind. The damage is
// a plain function pointer, so a lambda used for it cannot capture anything.
struct DamagedShapes {
    const char* name;
    // What is done to the three files of "Damaged.shp" made from two
    // polygons; whether the theme stays with the first object.
    void (*damage)(const std::string& shp);
    // The messages expected, in order; "%s" stands for the path, which is known only once the file
    // is made.
    std::vector<std::string> messages;
    bool firstObjectKept;
};

// Shortens a file from its end. The size is unsigned, so bytes must not exceed it or the
// difference wraps to a huge length.
void Cut(const std::string& path, std::uintmax_t bytes) {
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - bytes);
}

// Swaps the last three characters, so the path must end in a three-letter extension. The argument
// is a copy and the caller's path stays unchanged.
std::string WithExtension(std::string shp, const char* extension) {
    return shp.replace(shp.size() - 3, 3, extension);
}

// The second index record's offset, in 16-bit words big-endian, far past
// the end of the main file.
void ShxBeyondShp(const std::string& shp) {
    // Opened for reading as well as writing because writing alone would empty the file; only four
    // bytes are to change.
    std::fstream shx(WithExtension(shp, "shx"), std::ios::in | std::ios::out | std::ios::binary);
    // The index has a header of 100 bytes and then 8 bytes a record, so the second record starts
    // at 108. The offset written, 0x7f0000 words, is 16646144 bytes, while the main file has 340.
    shx.seekp(100 + 8);
    const char offset[4] = {0x00, 0x7f, 0x00, 0x00};
    shx.write(offset, 4);
}

// The index's header gives 2^28 words: the library would size its record
// tables by some 67 million records.
void IndexOfMillions(const std::string& shp) {
    std::fstream shx(WithExtension(shp, "shx"), std::ios::in | std::ios::out | std::ios::binary);
    // Byte 24 holds the file length in 16-bit words, big-endian. 0x10000000 words are 536870912
    // bytes, the figure in the expected message; the real index has 100 + 2 * 8 = 116.
    shx.seekp(24);
    const char words[4] = {0x10, 0x00, 0x00, 0x00};
    shx.write(words, 4);
}

// Damage found while shapes are being read keeps the theme with the objects already stored; damage
// found on opening must leave the project's dump unchanged. The Taken theme is there so that harm
// to a neighbour would show in the dump.
TEST_F(ShapeImportTest, DamagedFilesAreNamedAndLeaveTheProjectAsItWasOrWithTheObjectsBefore) {
    Open(CoordTable("Taken_Crd") + "CREATE TABLE Taken_Atr (GG_ID LONG);" +
         ThemeRow("Taken", 2, "Taken_Crd", "Taken_Atr") +
         "INSERT INTO Taken_Crd VALUES (1, 0, 1, 1, 5, 5), (1, 1, 1, 1, 5, 5); INSERT INTO Taken_Atr VALUES (1);");
    const std::string geojson = GeoJsonFeatures(R"(
        {"type":"Feature","properties":{"N":1},"geometry":{"type":"Polygon","coordinates":[[[0,0],[0,1],[1,1],[0,0]]]}},
        {"type":"Feature","properties":{"N":2},"geometry":{"type":"Polygon","coordinates":[[[5,5],[5,6],[6,6],[5,5]]]}})");
    // Each polygon's record takes 120 bytes after the 100-byte header, so cutting 20 of 340 ends
    // inside the second record. A table header with one field takes 65 bytes, so 40 ends inside
    // the field's description, and 60 ends inside the main file's header.
    const std::vector<DamagedShapes> cases = {
        {"the main file cut inside the second shape", [](const std::string& shp) { Cut(shp, 20); },
         {"Bad read request on shape object 2\nQuitting"}, true},
        {"the index pointing past the main file", ShxBeyondShp, {"Bad read request on shape object 2\nQuitting"}, true},
        {"the table cut inside its last record", [](const std::string& shp) { Cut(WithExtension(shp, "dbf"), 5); },
         {"The DBF file of ArcView file %s is cut short: 1 of its 2 records are missing"}, false},
        {"the table cut inside its header",
         [](const std::string& shp) { std::filesystem::resize_file(WithExtension(shp, "dbf"), 40); },
         {"Unable to open ArcView\tfile %s\nAssociated DBF file could not be opened"}, false},
        {"no table", [](const std::string& shp) { std::filesystem::remove(WithExtension(shp, "dbf")); },
         {"Unable to open ArcView\tfile %s\nAssociated DBF file could not be opened"}, false},
        {"no index", [](const std::string& shp) { std::filesystem::remove(WithExtension(shp, "shx")); },
         {"Unable to open ArcView file %s"}, false},
        {"the main file cut inside its header", [](const std::string& shp) { std::filesystem::resize_file(shp, 60); },
         {"Unable to open ArcView file %s"}, false},
        {"the index's header giving millions of records", IndexOfMillions,
         {"The index of ArcView file %s is damaged: its header gives 536870912 bytes, the file holds 116"}, false},
    };
    for (const DamagedShapes& c : cases) {
        SCOPED_TRACE(c.name);
        // The messages are compared as a whole list, so those of the case before must be gone.
        uiClearAnswers();
        const std::string before = Dump();
        // Converted again in each turn, because the damage spoils the files for the next case.
        const std::string path = Convert("Damaged.shp", geojson);
        c.damage(path);
        mapImportArcView(path, "Damaged", "Damaged_Atr", "Damaged_Crd", 0);
        std::vector<std::string> expected = c.messages;
        for (std::string& message : expected)
            if (const std::size_t at = message.find("%s"); at != std::string::npos)
                message.replace(at, 2, path);
        EXPECT_EQ(Messages(), expected);
        if (c.firstObjectKept) {
            // Row 0 is the label, the centroid of (0,0), (0,1), (1,1): a third and two thirds. The
            // ring's closing vertex is not stored, so three vertex rows follow.
            EXPECT_EQ(ProjectSqlite("SELECT ID, SEQUENCE, LONGITUDE, LATITUDE FROM Damaged_Crd;"),
                      "1|0|0.333333333333333|0.666666666666667\n1|1|0.0|0.0\n1|2|0.0|1.0\n1|3|1.0|1.0\n");
            EXPECT_EQ(ProjectSqlite("SELECT * FROM Damaged_Atr;"), "1|0|1\n");
            EXPECT_NE(mapGetDatabase()->GetThemeByName("Damaged"), nullptr);
            // The next case uses the same names, so the theme leaves the loaded list, its row
            // leaves Themes and both tables are dropped. Anything left would stop that import or
            // show in its dump.
            mapGetDatabase()->RemoveThemeByName("Damaged");
            mapGetDatabase()->ExecSQL("DELETE FROM Themes WHERE Name = 'Damaged'");
            mapGetDatabase()->DropTableByName("Damaged_Atr");
            mapGetDatabase()->DropTableByName("Damaged_Crd");
        } else {
            EXPECT_EQ(mapGetDatabase()->GetThemeByName("Damaged"), nullptr);
            EXPECT_EQ(Dump(), before);
        }
        // Old files are cleared so that the next conversion starts from nothing. Some are already
        // missing in cases that delete them; remove() then just returns false.
        for (const char* extension : {"shp", "shx", "dbf", "prj", "cpg"})
            std::filesystem::remove(WithExtension(path, extension));
    }
}

// Names the wizard would have refused: nothing of the run stays, and the
// theme listed before keeps its tables.
TEST_F(ShapeImportTest, TablesThatCannotBeMadeLeaveNothingOfTheRun) {
    Open(CoordTable("Taken_Crd") + "CREATE TABLE Taken_Atr (GG_ID LONG);" +
         ThemeRow("Taken", 0, "Taken_Crd", "Taken_Atr") +
         "INSERT INTO Taken_Crd VALUES (1, 0, 1, 1, 5, 5), (1, 1, 1, 1, 5, 5); INSERT INTO Taken_Atr VALUES (1);");
    const std::string path = Convert("Pts.shp", GeoJsonFeatures(R"(
        {"type":"Feature","properties":{"N":1},"geometry":{"type":"Point","coordinates":[1,2]}})"));
    const std::string before = Dump();
    // First the attribute table's name is taken, then below the coordinate table's. In the second
    // run the attribute name is free, so a table made under it before the failure must be gone
    // again for the dumps to match.
    mapImportArcView(path, "Pts", "Taken_Atr", "Pts_Crd", 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"S1000  [SQLite]table `Taken_Atr` already exists (1)"});
    EXPECT_EQ(Dump(), before);
    uiClearAnswers();
    mapImportArcView(path, "Pts", "Pts_Atr", "Taken_Crd", 0);
    EXPECT_EQ(Dump(), before);
    EXPECT_EQ(mapGetDatabase()->GetThemeByName("Pts"), nullptr);
    // Nothing in the way of the same import with free names.
    uiClearAnswers();
    // Same file, theme name and attribute table as in the failed run, so a leftover of either
    // would make this import fail.
    mapImportArcView(path, "Pts", "Pts_Atr", "Pts_Crd", 0);
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    EXPECT_EQ(ProjectSqlite("SELECT * FROM Pts_Atr;"), "1|0|1\n");
}

// A row the database refuses is cancelled and said, and its object is not
// drawn without a record: its coordinates are not written either. The next
// part of its shape links to the part before it that was written.
TEST_F(ShapeImportTest, ARefusedAttributeRowLeavesNoObjectAndTheRestGoOn) {
    // The parts are numbered through the file: Wet is 1 and the three lines of Dry are 2, 3 and 4.
    // The trigger refuses 3, the middle part, so that there is a part after it whose link can go
    // wrong.
    Open();
    const std::string path = Convert("Sites.shp", GeoJsonFeatures(R"(
        {"type":"Feature","properties":{"SITE":"Wet"},"geometry":{"type":"LineString","coordinates":[[18,-33],[19,-33]]}},
        {"type":"Feature","properties":{"SITE":"Dry"},"geometry":{"type":"MultiLineString","coordinates":[
            [[0,0],[1,1]],[[2,2],[3,3],[4,2]],[[-5,-5],[-6,-4]]]}})"));
    // SQLite makes no trigger on a table that does not exist, and Sites_Atr is made by the import
    // itself. The trigger therefore has to be set from within the run, when the progress text
    // appears.
    ProgressTriggerFrame frame("Converting ArcView shape file ",
                               "CREATE TRIGGER refused BEFORE INSERT ON Sites_Atr WHEN NEW.GG_ID = 3 "
                               "BEGIN SELECT RAISE(ABORT, 'no third part'); END");
    mapImportArcView(path, "Sites", "Sites_Atr", "Sites_Crd", 0);
    ASSERT_FALSE(frame.shown.empty());
    EXPECT_EQ(frame.shown[0], "Converting ArcView shape file " + path);
    // 19 is SQLite's code for a failed constraint, which RAISE(ABORT) reports together with its
    // own text.
    EXPECT_EQ(Messages(), std::vector<std::string>{"[SQLite]no third part (19)"});
    // The refused number 3 is not given out again, and part 4 links to 2, the last part written.
    EXPECT_EQ(ProjectSqlite("SELECT GG_ID, PREV_PART, SITE FROM Sites_Atr ORDER BY GG_ID;"),
              "1|0|Wet\n2|0|Dry\n4|2|Dry\n");
    // Three rows an object: the label and two vertices. The refused part has three vertices and
    // would have shown as 3|4.
    EXPECT_EQ(ProjectSqlite("SELECT ID, count(*) FROM Sites_Crd GROUP BY ID;"), "1|3\n2|3\n4|3\n");
    // What is drawn has its record, and the index holds what is drawn.
    EXPECT_EQ(ProjectSqlite("SELECT count(*) FROM Sites_Crd WHERE ID NOT IN (SELECT GG_ID FROM Sites_Atr);"), "0\n");
}

// The file is refused as a whole with a single message, before a table or theme row is made, so
// the dump must match the one taken ahead of the import.
TEST_F(ShapeImportTest, MultipointFilesAreRefusedWithNothingMade) {
    Open();
    const std::string path = Convert("Many.shp", GeoJsonFeatures(R"(
        {"type":"Feature","properties":{"N":1},"geometry":{"type":"MultiPoint","coordinates":[[1,2],[3,4]]}})"));
    const std::string before = Dump();
    mapImportArcView(path, "Many", "Many_Atr", "Many_Crd", 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Multipoint entities in ArcView file " + path + " are not supported"});
    EXPECT_EQ(Dump(), before);
}

}  // namespace
