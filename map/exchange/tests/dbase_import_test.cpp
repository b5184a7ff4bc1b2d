// The older map version's theme tables read into new themes over a real
// project: tables written by python3-dbf, the attribute values checked
// against dbfread's reading of the same file, the rings' direction against
// shapely, the drawing links against chains worked out by hand.

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "dbase_import_fixture.h"
#include "map/themes/theme.h"
#include "../../../testing/missing_tools.h"

namespace {

constexpr int kBoundary = 0, kLinkID = 1, kObject = 3, kPoint = 4;
constexpr int kPointTheme_ = 0, kLineTheme_ = 1, kRegionTheme_ = 2;

TEST_F(DBaseImportTest, BoundaryRingsStopAtTheirClosingPointAndAllRunClockwise) {
    Open();
    const std::string path = Table(
        "parcels.dbf",
        "NAME C(10); COORDS C(40); COORDKEY C(8); BOUNDARY1 C(30); BOUNDARY2 C(30); BOUNDARY3 C(30); "
        "BOUNDARY4 C(30); BOUNDARY5 C(30); BOUNDARY6 C(30); TX_WIDTH N(5,1); tx_xoff N(5,1); TX_YOFF N(5,1)",
        // Counter-clockwise, closed in the fifth field, a sixth after it.
        "('square', '5 5', 'K1', '0 0', '10 0', '10 10', '0 10', '0 0', '3 3', 1, 2, 3),\n"
        "('cw tri', '3 3', 'K2', '0 0', '0 10', '10 0', '', '', '', 0, 0, 0),\n"
        "('ccw tri', '3 3', 'K3', '0 0', '10 0', '0 10', '', '', '', 0, 0, 0),\n"
        // The third field gives one number: the ring ends before it.
        "('short', '2 1', 'K4', '1 1', '5 1', '7', '8 8', '', '', 0, 0, 0),\n");
    mapImportDBase(kBoundary, path, "", "Parcels", kRegionTheme_, "Parcels_Atr", "Parcels_Crd");
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());

    EXPECT_EQ(ProjectSqlite("SELECT Type, GeographicDataTable, AttributeDataTable, AttribKeyName FROM Themes "
                            "WHERE Name = 'Parcels';"),
              "2|Parcels_Crd|Parcels_Atr|GG_ID\n");
    // No coordinates, key, ring or text placement among the attributes.
    EXPECT_EQ(ProjectSqlite("SELECT group_concat(name, ' ') FROM pragma_table_info('Parcels_Atr');"),
              "GG_ID NAME\n");
    EXPECT_EQ(ProjectSqlite("SELECT GG_ID, NAME FROM Parcels_Atr ORDER BY GG_ID;"),
              "1|square\n2|cw tri\n3|ccw tri\n4|short\n");
    auto objects = Objects("Parcels_Crd");
    ASSERT_EQ(objects.size(), 4u);
    ExpectPoints(objects[1], {{5, 5}, {0, 10}, {10, 10}, {10, 0}, {0, 0}});
    // Triangles run as every other ring does, whichever way they were given.
    ExpectPoints(objects[2], {{3, 3}, {0, 0}, {0, 10}, {10, 0}});
    ExpectPoints(objects[3], {{3, 3}, {0, 10}, {10, 0}, {0, 0}});
    ExpectPoints(objects[4], {{2, 1}, {1, 1}, {5, 1}});

    // shapely's reading of the stored rings' direction.
    std::string rings;
    for (int id = 1; id <= 3; ++id) {
        rings += "O " + std::to_string(id);
        for (std::size_t i = 1; i < objects[id].size(); ++i)
            rings += " " + std::to_string(objects[id][i].x) + " " + std::to_string(objects[id][i].y);
        rings += "\n";
    }
    const std::vector<std::string> ccw = Python(R"(
import sys
from shapely.geometry import LinearRing
for line in open(sys.argv[1]):
    f = line.split()
    v = [float(x) for x in f[2:]]
    print(f[1], LinearRing(list(zip(v[0::2], v[1::2]))).is_ccw)
)",
                                                rings);
    EXPECT_EQ(ccw, (std::vector<std::string>{"1 False", "2 False", "3 False"}));
    EXPECT_NE(mapGetDatabase()->GetThemeByName("Parcels"), nullptr);
}

TEST_F(DBaseImportTest, ObjectFieldsGiveOneOrTwoPointsAndSkipRepeatsAndEmptySlots) {
    Open();
    const std::string path =
        Table("pipes.dbf",
              "COORDS C(40); OBJECT1 C(40); OBJECT2 C(40); OBJECT3 C(40); OBJECT4 C(40); OBJECT5 C(40)",
              // A pair, a repeat of it, a second pair repeating the first, a
              // second pair of zero; the empty field ends the run.
              "('0 0', '1 2 3 4', '3 4', '5 6 5 6', '7 8 9 0', '', ),\n"
              "('1 1', '2 2', '2.000000000000001 2', '', '4 4', '5 5'),\n");
    mapImportDBase(kObject, path, "", "Pipes", kLineTheme_, "Pipes_Atr", "Pipes_Crd");
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    auto objects = Objects("Pipes_Crd");
    ExpectPoints(objects[1], {{0, 0}, {1, 2}, {3, 4}, {5, 6}, {7, 8}});
    ExpectPoints(objects[2], {{1, 1}, {2, 2}});
    EXPECT_EQ(ProjectSqlite("SELECT group_concat(name, ' ') FROM pragma_table_info('Pipes_Atr');"),
              "GG_ID\n");
}

// The desktop's locale may write decimals with a comma; the table never does.
TEST_F(DBaseImportTest, CoordinatesReadTheirDecimalsUnderACommaLocale) {
    Open();
    const std::string path = Table("marks.dbf", "COORDS C(40); OBJECT1 C(40); OBJECT2 C(40)",
                                   "('100.5 200.25', '1.5 2.5 3.75 -4.125', '+6.5 7e1'),\n");
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    if (!tvtest::SetCommaLocale())
        TV_SKIP_MISSING() << "no German locale can be made: localedef and the locales package are needed";
    mapImportDBase(kObject, path, "", "Marks", kLineTheme_, "Marks_Atr", "Marks_Crd");
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    ExpectPoints(Objects("Marks_Crd")[1], {{100.5, 200.25}, {1.5, 2.5}, {3.75, -4.125}, {6.5, 70}});
}

// The attribute columns by dBase type, each value as dbfread reads the file.
TEST_F(DBaseImportTest, PointRecordsKeepTheirFieldsAsTypedColumnsWithTheValuesDbfreadReads) {
    Open();
    const std::string path = Table(
        "wells.dbf",
        "NAME C(10); DEPTH N(8,2); YIELD N(6,0); DUG D; DRY L; COORDS C(40); OWNER C(30); NOTE M",
        "('Well 1', 12.5, 300, datetime.date(2024, 1, 15), True, '100 200', 'A. Smith', 'cased ' * 200),\n"
        "('Well 2', -3.25, -7, datetime.date(1999, 12, 31), False, '-150.5 75.25', '', 'dry'),\n");
    mapImportDBase(kPoint, path, "", "Wells", kPointTheme_, "Wells_Atr", "Wells_Crd");
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());

    EXPECT_EQ(
        ProjectSqlite("SELECT name, type FROM pragma_table_info('Wells_Atr');"),
        "GG_ID|LONG\nNAME|CHAR(11)\nDEPTH|DOUBLE\nYIELD|LONG\nDUG|DATETIME\nDRY|CHAR(1)\nOWNER|CHAR(31)\n"
        "NOTE|LONGTEXT\n");
    const std::vector<std::string> read = Python(R"(
import sys
from dbfread import DBF
for i, r in enumerate(DBF(open(sys.argv[1]).read().strip())):
    v = [str(i + 1)]
    for k, x in r.items():
        if k == 'COORDS': continue
        if isinstance(x, bool): x = 'T' if x else 'F'
        elif hasattr(x, 'strftime'): x = x.strftime('%Y-%m-%d 00:00:00.000')
        elif isinstance(x, float): x = repr(x)
        v.append(str(x))
    print('|'.join(v))
)",
                                                 path + "\n");
    std::vector<std::string> stored;
    std::istringstream rows(ProjectSqlite("SELECT * FROM Wells_Atr ORDER BY GG_ID;"));
    for (std::string line; std::getline(rows, line);)
        stored.push_back(line);
    EXPECT_EQ(stored, read);
    EXPECT_EQ(stored.size(), 2u);

    // A point's one vertex is its reference point.
    auto objects = Objects("Wells_Crd");
    ExpectPoints(objects[1], {{100, 200}, {100, 200}});
    ExpectPoints(objects[2], {{-150.5, 75.25}, {-150.5, 75.25}});
}

// A record deleted from the table but not yet packed away is no longer one
// of its rows: dbfread leaves it out, and so does every kind of import.
TEST_F(DBaseImportTest, DeletedRecordsAreLeftOutAsDbfreadLeavesThemOut) {
    Open();
    const std::string path = Table("gone.dbf", "NAME C(10); COORDS C(40); SEGMENT1 N(6,0)",
                                   "('Kept 1', '1 2', 0),\n('Gone', '50 60', 0),\n('Kept 2', '-3 -4', 0),\n");
    std::ofstream(Path("delete.py")) << "import dbf, sys\n"
                                        "t = dbf.Table(sys.argv[1])\n"
                                        "t.open(dbf.READ_WRITE)\n"
                                        "dbf.delete(t[1])\n"
                                        "t.close()\n";
    const std::string command = "/usr/bin/python3 '" + Path("delete.py") + "' '" + path + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::vector<std::string> read = Python(R"(
import sys
from dbfread import DBF
for i, r in enumerate(DBF(open(sys.argv[1]).read().strip())):
    print(f"{i + 1}|{r['NAME']}")
)",
                                                 path + "\n");
    ASSERT_EQ(read, (std::vector<std::string>{"1|Kept 1", "2|Kept 2"}));
    const std::map<int, std::vector<_CadPt>> points = {{1, {{1, 2}, {1, 2}}}, {2, {{-3, -4}, {-3, -4}}}};
    for (const auto& [kind, theme] : {std::pair{kPoint, "Points"}, std::pair{-1, "Segments"}}) {
        SCOPED_TRACE(theme);
        const std::string atr = std::string(theme) + "_Atr", crd = std::string(theme) + "_Crd";
        if (kind < 0)
            mapImportDBaseSegments(path, "", theme, kPointTheme_, atr, crd);
        else
            mapImportDBase(kind, path, "", theme, kPointTheme_, atr, crd);
        EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
        std::vector<std::string> stored;
        std::istringstream rows(ProjectSqlite("SELECT GG_ID, NAME FROM [" + atr + "] ORDER BY GG_ID;"));
        for (std::string line; std::getline(rows, line);)
            stored.push_back(line);
        EXPECT_EQ(stored, read);
        const auto objects = Objects(crd);
        ASSERT_EQ(objects.size(), 2u);
        // A point's reference point and its vertex; no segment named, the
        // reference point alone.
        for (const auto& [id, expected] : points)
            ExpectPoints(objects.at(id), kind < 0 ? std::vector<_CadPt>{expected.front()} : expected);
    }
}

// Link 7: lines drawn out of order and against the run; link 9: a quarter
// arc and a second object of the same number; link 11: a whole circle.
TEST_F(DBaseImportTest, LinkedRecordsTakeTheChainedLinesAndArcsOfTheirDrawingObjects) {
    // The project's own drawing, read back at the end.
    DrawObject(1, {{1, 2, 3, 4}});
    ProjectDrawing(StoreDrawing("project.DRG"));

    DrawObject(7, {{10, 10, 10, 0}, {20, 10, 10, 10}, {0, 0, 10, 0}});
    DrawObject(9, {});
    DrawArc(60, 0, 50, 0, 50, 10, 0);
    DrawObject(9, {{50, 10, 40, 10}});
    DrawObject(11, {});
    DrawArc(85, 0, 80, 0, 85, 0, 0);
    DrawObject(0, {{0, 0, 99, 99}});   // no number: no record's
    DrawObject(12, {{0, 0, 99, 99}});  // a number no record has
    const std::string drawing = StoreDrawing("links.DRG");
    Open();
    const std::string path = Table("lots.dbf", "LINK_ID N(6,0); COORDS C(40); BOUNDARY1 C(20); OWNER C(10)",
                                   "(7, '1 1', 'kept', 'first'),\n"
                                   "(9, '2 2', '', 'arc'),\n"
                                   "(11, '3 3', '', 'circle'),\n"
                                   "(13, '4 4', '', 'undrawn'),\n"
                                   "(7, '5 5', '', 'second'),\n");
    mapImportDBase(kLinkID, path, drawing, "Lots", kLineTheme_, "Lots_Atr", "Lots_Crd");
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());

    auto objects = Objects("Lots_Crd");
    ASSERT_EQ(objects.size(), 5u);
    // The later record of link 7 takes its lines; the earlier keeps its point.
    ExpectPoints(objects[1], {{1, 1}});
    ExpectPoints(objects[5], {{5, 5}, {20, 10}, {10, 10}, {10, 0}, {0, 0}});
    // Chords of 15 degrees from the arc's start; then the second object.
    std::vector<_CadPt> arc{{2, 2}, {60, 0}};
    for (int degrees = 15; degrees < 90; degrees += 15)
        arc.push_back({50 + 10 * std::cos(degrees * std::numbers::pi / 180),
                       10 * std::sin(degrees * std::numbers::pi / 180)});
    arc.insert(arc.end(), {{50, 10}, {50, 10}, {40, 10}});
    ExpectPoints(objects[2], arc);
    // A whole circle: 24 chords, back at its start.
    ASSERT_EQ(objects[3].size(), 26u);
    for (std::size_t i = 1; i < objects[3].size(); ++i)
        EXPECT_NEAR(std::hypot(objects[3][i].x - 80, objects[3][i].y), 5, 1e-6) << i;
    ExpectPoints(
        {objects[3][1], objects[3][2], objects[3][25]},
        {{85, 0}, {80 + 5 * std::cos(std::numbers::pi / 12), 5 * std::sin(std::numbers::pi / 12)}, {85, 0}});
    ExpectPoints(objects[4], {{4, 4}});
    // The link number stays an attribute; so do the ring fields of this type.
    EXPECT_EQ(ProjectSqlite("SELECT * FROM Lots_Atr ORDER BY GG_ID;"),
              "1|7|kept|first\n2|9||arc\n3|11||circle\n4|13||undrawn\n5|7||second\n");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"1 2 3 4"}));
}

// A clockwise arc runs from its end to its start; an arc across angle 0
// stays the short way round. The drawing in the window is used.
TEST_F(DBaseImportTest, LinkedArcsOfEitherDirectionKeepTheirSweep) {
    DrawObject(15, {});
    DrawArc(50, 10, 50, 0, 60, 0, 1);
    DrawObject(16, {});
    DrawArc(90, -10, 90, 0, 90, 10, 0);
    Open();
    const std::string path = Table("arcs.dbf", "LINK_ID N(6,0); COORDS C(40)", "(15, '1 1'),\n(16, '2 2'),\n");
    mapImportDBase(kLinkID, path, "", "Arcs", kLineTheme_, "Arcs_Atr", "Arcs_Crd");
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    auto objects = Objects("Arcs_Crd");
    const auto on = [](double cx, double degrees) {
        return _CadPt{cx + 10 * std::cos(degrees * std::numbers::pi / 180),
                      10 * std::sin(degrees * std::numbers::pi / 180)};
    };
    std::vector<_CadPt> quarter{{1, 1}};
    for (int degrees = 0; degrees <= 90; degrees += 15)
        quarter.push_back(on(50, degrees));
    ExpectPoints(objects[1], quarter);
    std::vector<_CadPt> half{{2, 2}};
    for (int degrees = -90; degrees <= 90; degrees += 15)
        half.push_back(on(90, degrees));
    ExpectPoints(objects[2], half);
}

TEST_F(DBaseImportTest, LinkedRecordsWithoutADrawnObjectLeaveNoTable) {
    DrawObject(1, {{1, 2, 3, 4}});
    ProjectDrawing(StoreDrawing("project.DRG"));
    DrawObject(5, {{0, 0, 1, 1}});
    const std::string drawing = StoreDrawing("links.DRG");
    Open();
    const std::string path =
        Table("lots.dbf", "LINK_ID C(6); COORDS C(40)", "('7', '1 1'),\n('8', '2 2'),\n");
    const std::string before = Dump();
    mapImportDBase(kLinkID, path, drawing, "Lots", kLineTheme_, "Lots_Atr", "Lots_Crd");
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"No LINK ID's were found in the drawing - aborting process"}));
    EXPECT_EQ(Dump(), before);
    EXPECT_EQ(mapGetDatabase()->GetThemeByName("Lots"), nullptr);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"1 2 3 4"}));
}

TEST_F(DBaseImportTest, SegmentRecordsJoinTheLinesOfTheObjectsTheyNameEachWayRound) {
    DrawObject(3, {{0, 0, 10, 0}, {10, 0, 10, 10}});
    DrawObject(4, {{10, 10, 0, 10}, {0, 10, 0, 0}});
    DrawObject(5, {{100, 100, 110, 100}});
    DrawArc(60, 0, 50, 0, 50, 10, 0);  // arcs are not taken
    Open();
    const std::string path =
        Table("blocks.dbf",
              "COORDS C(40); SEGMENT1 N(5,0); SEGMENT2 C(6); SEGMENT3 N(5,0); SEGMENT4 N(5,0); NAME C(8)",
              // 0 ends the list: object 5 is not taken.
              "('0 0', 3, '4', 0, 5, 'closed'),\n"
              "('5 5', -4, '-3', 0, 0, 'reversed'),\n"
              "('6 6', 5, '', 0, 0, 'arc'),\n");
    // The drawing in the window is used.
    mapImportDBaseSegments(path, "", "Blocks", kRegionTheme_, "Blocks_Atr", "Blocks_Crd");
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    auto objects = Objects("Blocks_Crd");
    // The outline's return to the reference point is dropped in a region.
    ExpectPoints(objects[1], {{0, 0}, {0, 0}, {10, 0}, {10, 10}, {0, 10}});
    ExpectPoints(objects[2], {{5, 5}, {0, 0}, {0, 10}, {10, 10}, {10, 10}, {10, 0}});
    ExpectPoints(objects[3], {{6, 6}, {100, 100}, {110, 100}});
    EXPECT_EQ(ProjectSqlite("SELECT * FROM Blocks_Atr ORDER BY GG_ID;"), "1|closed\n2|reversed\n3|arc\n");
    EXPECT_EQ(ProjectSqlite("SELECT Type FROM Themes WHERE Name = 'Blocks';"), "2\n");
}

struct tRefusal {
    const char* what;
    int type;  // 2 the segment reader
    const char* table;
    const char* fields;
    const char* rows;
    const char* message;  // %s the file's path
};

TEST_F(DBaseImportTest, TablesThatCannotBeImportedAreNamedAndLeaveTheProjectAsItWas) {
    Open(CoordTable("Old_Crd") + "CREATE TABLE Old_Atr (GG_ID LONG);" +
         ThemeRow("Old", 0, "Old_Crd", "Old_Atr"));
    const std::vector<tRefusal> cases = {
        {"no file", kPoint, "", nullptr, nullptr, "Unable to open database table %s\n%s: not found"},
        {"no records", kPoint, "empty.dbf", "COORDS C(20)", "", "Input database table empty has no records"},
        {"no ring", kBoundary, "pts.dbf", "COORDS C(20); LINK_ID N(4,0)", "('1 1', 1),",
         "No boundary fields (BOUNDARY*)in the source database pts."},
        {"no link", kLinkID, "pts.dbf", "COORDS C(20); OBJECT1 C(9)", "('1 1', '2 2'),",
         "No LINK_ID field in the source database pts."},
        {"no object", kObject, "pts.dbf", "COORDS C(20); SEGMENT1 N(4,0)", "('1 1', 1),",
         "No OBJECT fields in the source database pts."},
        {"no segment", 2, "pts.dbf", "COORDS C(20); OBJECT1 C(9)", "('1 1', '2 2'),",
         "No segment fields (SEGMENT*)in the source database pts."},
        {"no reference", kBoundary, "rings.dbf", "BOUNDARY1 C(20)", "('1 1',),",
         "No COORDS field in the source database rings."},
    };
    const std::string before = Dump();
    for (const tRefusal& c : cases) {
        uiClearAnswers();
        std::filesystem::remove_all(Folder());
        std::filesystem::create_directories(Folder());
        const std::string path = c.fields != nullptr ? Table(c.table, c.fields, c.rows) : Path("missing.dbf");
        if (c.type == 2)
            mapImportDBaseSegments(path, "", "New", kRegionTheme_, "New_Atr", "New_Crd");
        else
            mapImportDBase(c.type, path, "", "New", kRegionTheme_, "New_Atr", "New_Crd");
        std::string message = c.message;
        for (std::size_t at; (at = message.find("%s")) != std::string::npos;)
            message.replace(at, 2, path);
        EXPECT_EQ(Messages(), (std::vector<std::string>{message})) << c.what;
        EXPECT_EQ(Dump(), before) << c.what;
    }
    EXPECT_EQ(mapGetDatabase()->GetThemeByName("New"), nullptr);
}

// Files cut short: the message names the file and what is wrong with it.
TEST_F(DBaseImportTest, DamagedTablesAreNamedWithWhatIsWrong) {
    Open();
    const std::string path = Table("cut.dbf", "COORDS C(20); NAME C(10)", "('1 1', 'a'),\n('2 2', 'b'),\n");
    const auto size = std::filesystem::file_size(path);
    const std::string before = Dump();
    for (const auto& [cut, cause] : {std::pair{size - 12, "the records run past the end of the file"},
                                     std::pair{std::uintmax_t{20}, "the header is cut short"}}) {
        uiClearAnswers();
        std::filesystem::resize_file(path, cut);
        mapImportDBase(kPoint, path, "", "Cut", kPointTheme_, "Cut_Atr", "Cut_Crd");
        ASSERT_EQ(Messages().size(), 1u) << cause;
        EXPECT_TRUE(Messages()[0].starts_with("Unable to open database table " + path + "\n" + path))
            << Messages()[0];
        EXPECT_NE(Messages()[0].find(cause), std::string::npos) << Messages()[0];
        EXPECT_EQ(Dump(), before) << cause;
    }
}

// An attribute table the database refuses: neither reader leaves the
// coordinate table it made first, so the same import can run again.
TEST_F(DBaseImportTest, AnAttributeTableTheDatabaseRefusesTakesTheCoordinateTableWithIt) {
    DrawObject(3, {{0, 0, 10, 0}});
    Open("CREATE TABLE Taken (A LONG);");
    const std::string path =
        Table("lines.dbf", "COORDS C(20); SEGMENT1 N(4,0); OBJECT1 C(20)", "('1 1', 3, '2 2'),\n");
    const std::string before = Dump();
    mapImportDBase(kObject, path, "", "Lines", kLineTheme_, "Taken", "Lines_Crd");
    EXPECT_FALSE(Messages().empty());
    EXPECT_EQ(Dump(), before);
    uiClearAnswers();
    mapImportDBaseSegments(path, "", "Lines", kLineTheme_, "Taken", "Lines_Crd");
    EXPECT_FALSE(Messages().empty());
    EXPECT_EQ(Dump(), before);
    EXPECT_EQ(Listed("Lines_Crd"), "");
    // Named freely, the same table imports.
    uiClearAnswers();
    mapImportDBaseSegments(path, "", "Lines", kLineTheme_, "Lines_Atr", "Lines_Crd");
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    ExpectPoints(Objects("Lines_Crd")[1], {{1, 1}, {0, 0}, {10, 0}});
}

}  // namespace
