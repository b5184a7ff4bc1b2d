// Regis feature files read into a real project: the themes, their tables and
// objects as sqlite3 sees them, rings against shapely, and the damaged files
// that leave the project as it was but for the themes finished before.

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "cad/base/cad_library.h"
#include "core/defaults.h"
#include "map/database/vertex_buffer.h"
#include "map_project_fixture.h"
#include "platform/ui/wnd.h"
#include "regis_fixture.h"

namespace {

// Nine decimals match the printf format in Vertices, so expected and stored coordinates can be
// compared as plain text.
std::string Nine(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.9f", value);
    return text;
}

// A mode 3 point line of the stored longitude and latitude.
std::string StoredPointLine(double longitude, double latitude) {
    // Mode 3 holds the negated latitude first and the longitude second: the stored point (18, -33)
    // becomes "p2 33.000000000 18.000000000".
    return "p2 " + Nine(-latitude) + " " + Nine(longitude) + "\n";
}

TEST_F(RegisTest, AMode1LineFeatureBecomesALineThemeOfOneObject) {
    Open();
    // The 4 before the key is its length, blank included, so "N1 a" must come back whole and not
    // end at "N1".
    Import("Streets.fea",
           "G4.2   1\n"
           "F ROAD(Main)[0] NONE 4 N1 a\n"
           "p2 -1000.0 3720000.0 0.000000000\n"
           "p2 -1100.0 3720000.0 0.000000000\n"
           "p2 -1100.0 3721000.0 0.000000000\n"
           "E\n");
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    // Theme and table names are the file's base name followed by the feature's name: Streets +
    // ROAD, then _Crd and _Atr.
    EXPECT_EQ(ProjectSqlite(
                  "SELECT Name, Type, GeographicDataTable, AttributeDataTable, AttribKeyName FROM Themes;"),
              "StreetsROAD|1|StreetsROAD_Crd|StreetsROAD_Atr|GG_ID\n");
    // No feature here has a text line, so the table has just these three columns; the point theme
    // of the mode 2 test gets two more.
    EXPECT_EQ(ProjectSqlite("SELECT name, type FROM pragma_table_info('StreetsROAD_Atr');"),
              "GG_ID|LONG\nAttrib|CHAR(52)\nKeyName|CHAR(52)\n");
    EXPECT_EQ(ProjectSqlite("SELECT * FROM StreetsROAD_Atr;"), "1|Main|N1 a\n");
    // The vertices are the database's conversion of the map coordinates; the
    // label the middle of the longer, second segment.
    std::vector<_CadPt> points(3);
    // The same three pairs as the p2 lines above; a change to one must be made in the other.
    const double map[3][2] = {{-1000, 3720000}, {-1100, 3720000}, {-1100, 3721000}};
    std::string expected;
    for (int i = 0; i < 3; ++i) {
        // The expected degrees come from the open project's own conversion, so this checks that
        // the import applies it to each point in order, not that the projection itself is right.
        mapGetDatabase()->MapToLonLat(map[i][0], map[i][1], points[i].x, points[i].y);
        expected += (i ? " " : "") + Nine(points[i].x) + " " + Nine(points[i].y);
    }
    EXPECT_EQ(Vertices("StreetsROAD_Crd", 1), expected + "\n");
    // SEQUENCE 0 is the label row. The segments are 100 and 1000 long on the map, so the label
    // falls between points 1 and 2; the middle is taken between their degrees, not between their
    // map coordinates.
    EXPECT_EQ(ProjectSqlite(
                  "SELECT printf('%.9f %.9f', LONGITUDE, LATITUDE) FROM StreetsROAD_Crd WHERE SEQUENCE = 0;"),
              Nine((points[1].x + points[2].x) / 2) + " " + Nine((points[1].y + points[2].y) / 2) + "\n");
    // The label row counts here too: no row of a finished theme may be left without its masks.
    EXPECT_EQ(
        ProjectSqlite("SELECT count(*) FROM StreetsROAD_Crd WHERE STARTMASK IS NULL OR ENDMASK IS NULL;"),
        "0\n");
    // The test does not reload the themes itself, so the import must also leave the new theme in
    // the database's list in memory.
    CTheme* theme = mapGetDatabase()->GetThemeByName("StreetsROAD");
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->Type, kLineTheme);
}

TEST_F(RegisTest, EveryRunOfOneNameIsATheme) {
    Open();
    std::string text = "G4.2   3\n";
    // The two neighbouring A features share a theme and are numbered 1 and 2. The A after B opens
    // a new run, and since RunsA is taken by then its theme becomes RunsA0, numbered from 1 again.
    for (const char* name : {"A", "A", "B", "A"})
        text += std::string("F ") + name + "(d)[1] NONE 1 k\n" + StoredPointLine(18, -33) +
                StoredPointLine(18.5, -33.5) + "E\n";
    Import("Runs.fea", text);
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    EXPECT_EQ(ProjectSqlite("SELECT Name FROM Themes ORDER BY rowid;"), "RunsA\nRunsB\nRunsA0\n");
    EXPECT_EQ(ProjectSqlite("SELECT group_concat(GG_ID) FROM RunsA_Atr;"), "1,2\n");
    EXPECT_EQ(ProjectSqlite("SELECT group_concat(GG_ID) FROM RunsB_Atr;"), "1\n");
    EXPECT_EQ(ProjectSqlite("SELECT group_concat(GG_ID) FROM RunsA0_Atr;"), "1\n");
    // Each object has several rows, its label and its vertices, so DISTINCT is what brings them
    // down to one line per object.
    EXPECT_EQ(ProjectSqlite("SELECT DISTINCT ID FROM RunsA_Crd ORDER BY ID;"), "1\n2\n");
}

// Rings of three and of more corners, each way round, and a feature left
// open in a region theme: stored clockwise (shapely), without the closing
// point, the label shapely's centroid.
TEST_F(RegisTest, RegionsAreStoredClockwiseWhateverTheirCornerCount) {
    Open();
    // Coordinates are longitude, latitude. The open ring has to stay last, because the loop below
    // leaves out the closing point of the last entry.
    const std::vector<std::vector<_CadPt>> rings = {
        {{18, -33}, {19, -33}, {19, -32}, {18, -32}},                // counterclockwise square
        {{18, -33}, {18, -32}, {19, -32}, {19, -33}},                // clockwise square
        {{20, -30}, {22, -30}, {21, -28}},                           // counterclockwise triangle
        {{20, -30}, {21, -28}, {22, -30}},                           // clockwise triangle
        {{0, 0}, {4, 0}, {5, 3}, {2, 5}, {-1, 3}},                   // counterclockwise pentagon
        {{10.5, 1.25}, {10.5, 2.75}, {12.25, 2.75}, {12.25, 1.25}},  // open, clockwise
    };
    std::string text = "G4.2   3\n";
    for (std::size_t i = 0; i < rings.size(); ++i) {
        // The key's length is written as a fixed 1, which holds while the ring index has one
        // digit, that is up to ten rings.
        text += "F ZONE(z)[1] NONE 1 " + std::to_string(i) + "\n";
        for (const _CadPt& p : rings[i])
            text += StoredPointLine(p.x, p.y);
        // Five closed features of the same name come before the open one, so it joins a theme that
        // is already of regions.
        if (i + 1 < rings.size())
            text += StoredPointLine(rings[i][0].x, rings[i][0].y);
        text += "E\n";
    }
    Import("Zones.fea", text);
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    // A single row shows that all six features went into one theme, the open one with them.
    EXPECT_EQ(ProjectSqlite("SELECT Type FROM Themes;"), "2\n");
    // A line per ring: its stored vertices, "|", the given corners, "|", the
    // stored label.
    std::string input;
    for (std::size_t i = 0; i < rings.size(); ++i) {
        // Objects are numbered from 1 in file order, so ring i is object i + 1.
        const std::string id = std::to_string(i + 1);
        std::string stored = Vertices("ZonesZONE_Crd", static_cast<int>(i + 1));
        // The sqlite3 answer ends in a line break, which would split the ring's input line in two
        // for the Python script.
        stored.pop_back();
        input += stored + " |";
        for (const _CadPt& p : rings[i])
            input += " " + Nine(p.x) + " " + Nine(p.y);
        // Twelve decimals here, because rounding to nine could use up half of the script's 1e-9
        // tolerance. The line break ending this answer also ends the ring's input line.
        input += " | " +
                 ProjectSqlite(
                     "SELECT printf('%.12f %.12f', LONGITUDE, LATITUDE) FROM ZonesZONE_Crd WHERE ID = " + id +
                     " AND SEQUENCE = 0;");
    }
    // Stored rings of the given corners, as many, run clockwise, labelled
    // at their centroid.
    const std::vector<std::string> answers = Python(R"(
import sys
from shapely.geometry import LinearRing, Polygon
for line in open(sys.argv[1]):
    stored, given, label = [[float(t) for t in part.split()] for part in line.split('|')]
    s = list(zip(stored[0::2], stored[1::2]))
    g = list(zip(given[0::2], given[1::2]))
    c = Polygon(s).centroid
    print(len(s) == len(g), set(s) == set(g), Polygon(s).equals(Polygon(g)), LinearRing(s).is_ccw,
          abs(c.x - label[0]) < 1e-9 and abs(c.y - label[1]) < 1e-9)
)",
                                                    input);
    // The loop below indexes answers by ring, so a script that failed or printed too little has to
    // stop the test here.
    ASSERT_EQ(answers.size(), rings.size()) << input;
    for (std::size_t i = 0; i < rings.size(); ++i)
        EXPECT_EQ(answers[i], "True True True False True") << "ring " << i;
}

TEST_F(RegisTest, Mode2AnglesAndTextsMakeAPointTheme) {
    Open();
    // These lines end in carriage return and line feed, yet the keys and texts expected below hold
    // no carriage return.
    Import("Pois.fea",
           "G4.2   2\r\n"
           "F GATE(Gates)[1] NONE 2 G1\r\n"
           "p2 25:30:0.0S 28:15:0.0E\r\n"
           "t2 1.5707963 Gate\r\n"
           "E\r\n"
           // No text line: the first feature's text was the theme's, not this one's.
           "F GATE(Fence)[1] NONE 2 F1\r\n"
           "p2 25:30:0.0S 28:15:0.0E\r\n"
           "p2 25:30:36.0S 28:15:0.0E\r\n"
           "E\r\n"
           "F GATE(Post)[1] NONE 2 P1\r\n"
           "p2 26:0:0.0S 28:0:0.0E\r\n"
           "t2 -0.7853981 Post  \r\n"
           "E\r\n");
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    // One theme of type 0, although its second feature has two points and no text: the features of
    // a run share the theme's type.
    EXPECT_EQ(ProjectSqlite("SELECT Name, Type FROM Themes;"), "PoisGATE|0\n");
    EXPECT_EQ(ProjectSqlite("SELECT name, type FROM pragma_table_info('PoisGATE_Atr');"),
              "GG_ID|LONG\nAttrib|CHAR(52)\nKeyName|CHAR(52)\nTxtStr|CHAR(52)\nTX_ANGLE|SHORT\n");
    // Angles arrive in radians and are stored in tenths of a degree: 1.5707963 is 90 degrees, so
    // 900, and -0.7853981 gives -450. The blanks after "Post" are dropped. quote() tells NULL from
    // an empty text.
    EXPECT_EQ(ProjectSqlite("SELECT GG_ID, Attrib, KeyName, quote(TxtStr), quote(TX_ANGLE) FROM PoisGATE_Atr "
                            "ORDER BY GG_ID;"),
              "1|Gates|G1|'Gate'|900\n2|Fence|F1|NULL|NULL\n3|Post|P1|'Post'|-450\n");
    // Mode 2 gives latitude first, and S makes it negative: 25:30:36.0S is 25 + 30/60 + 36/3600 =
    // 25.51 south. The two-point feature is labelled halfway, at -25.505; a single point is its
    // own label.
    EXPECT_EQ(
        ProjectSqlite("SELECT ID, SEQUENCE, LONGITUDE, LATITUDE FROM PoisGATE_Crd ORDER BY ID, SEQUENCE;"),
        "1|0|28.25|-25.5\n1|1|28.25|-25.5\n"
        "2|0|28.25|-25.505\n2|1|28.25|-25.5\n2|2|28.25|-25.51\n"
        "3|0|28.0|-26.0\n3|1|28.0|-26.0\n");
}

// A line read whole however long, and a point buffer that grows by the
// library's steps and tells the project file.
TEST_F(RegisTest, LongLinesAndManyPointsAreReadWhole) {
    const MapProjectFiles files;
    Open();
    coreSetJobDefaultInt("MAP", "AllocateVertexSpace", 3);
    mapVertexBuffer().Allocate(2);
    // The buffer must start with less room than the file's six points need, or the import would
    // pass without growing it.
    ASSERT_EQ(mapVertexBuffer().Capacity(), 3);
    std::string text = "G4.2   3\nF LONG(" + std::string(300, ' ') + "Wide )[1] NONE 5 Key 5\n";
    // The number's 300 leading zeros must not cut it short: it is still 33.5, stored as latitude
    // -33.5, the minimum checked below.
    text += "p2 " + std::string(300, '0') + "33.5 18.25\n";
    for (int i = 1; i < 6; ++i)
        text += StoredPointLine(18 + i, -33);
    text += "E\n";
    Import("Long.fea", text);
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    // The attribute loses the blanks around it. The header is split at its blanks, so the 300
    // inside the parentheses shift the fields after them and the key comes back empty.
    EXPECT_EQ(ProjectSqlite("SELECT Attrib, KeyName FROM LongLONG_Atr;"), "Wide|\n");
    // The first point at longitude 18.25 and five more at 19 to 23 make six vertices, the label
    // row left out.
    EXPECT_EQ(
        ProjectSqlite("SELECT count(*), min(LATITUDE), max(LONGITUDE) FROM LongLONG_Crd WHERE SEQUENCE > 0;"),
        "6|-33.5|23.0\n");
    EXPECT_EQ(mapVertexBuffer().Capacity(), 7);
    // The setting the test put at 3 now holds the grown capacity.
    EXPECT_EQ(coreGetJobDefaultInt("MAP", "AllocateVertexSpace", 0), 7);
}

// A null text and an empty one are different cases: with the first the file does not exist, with
// the second it exists with no bytes in it.
struct RegisDamage {
    const char* name;
    const char* text;                   // nullptr: no file
    std::vector<std::string> messages;  // %s the file's path
};

TEST_F(RegisTest, ADamagedFileLeavesTheProjectAsItWas) {
    // A theme with a label and one vertex gives the dumps below something to lose.
    Open(CoordTable("Old_Crd") + "CREATE TABLE Old_Atr (GG_ID LONG);" +
         ThemeRow("Old", 1, "Old_Crd", "Old_Atr") +
         "INSERT INTO Old_Crd VALUES (1, 0, 18, -33, 5, 5), (1, 1, 18, -33, 5, 5);");
    const std::string line = "F A(d)[1] NONE 1 k\np2 33 18\np2 34 19\n";
    // Messages count lines from 1, the G4.2 line included. A bad point or header line ends the
    // import with one message, while an unknown mode or a feature without points is reported and
    // reading goes on, so those cases expect several messages in file order.
    const std::vector<RegisDamage> damages = {
        {"no file", nullptr, {"Unable to open %s"}},
        {"not a Regis file", "H4.2   1\nF A(d)[1] NONE 1 k\np2 1 2\nE\n", {"%s is NOT a Regis feature file"}},
        {"an empty file", "", {"%s is NOT a Regis feature file"}},
        {"a bad point line",
         "G4.2   3\nF A(d)[1] NONE 1 k\np2 33 18\np2 34\nE\n",
         {"Error in p coordinates line 4"}},
        {"a header without its blanks in the theme's run",
         "G4.2   3\nF A(d)[1] NONE 1 k\np2 33 18\nE\nF A(d)[1]\nE\n",
         {"Error in Regis file at line 5, fourth space not found"}},
        {"a mode without points",
         "G4.2   7\nF A(d)[1] NONE 1 k\np2 33 18\nE\nF B(d)[1] NONE 1 k\np2 33 18\nE\n",
         {"Regis file %s, line 2: feature A not imported: the file's mode 7 has no point form",
          "Regis file %s, line 5: feature B not imported: the file's mode 7 has no point form"}},
        {"a feature without points and end lines with no theme",
         "G4.2   3\nE\nF A(d)[1] NONE 1 k\nE\nE\nF (d)[1] NONE 1 k\np2 1 2\nE\n",
         {"Regis file %s, line 2: an end line with no open theme was passed over",
          "Regis file %s, line 3: feature A not imported: it has no points",
          "Regis file %s, line 5: an end line with no open theme was passed over",
          "Regis file %s, line 8: an end line with no open theme was passed over"}},
    };
    // Taken once, before the first case: whatever one case leaves behind also fails the cases
    // after it.
    const std::string before = Dump();
    const std::string path = m_folder.Path() + "/regis/Bad.fea";
    for (const RegisDamage& d : damages) {
        SCOPED_TRACE(d.name);
        uiClearAnswers();
        // Clears the previous case's file, so a case with a null text finds none wherever it
        // stands in the table. Removing a file that is not there is no error.
        std::filesystem::remove(path);
        if (d.text != nullptr)
            RegisFile("Bad.fea", d.text);
        mapImportRegis(path);
        std::vector<std::string> expected = d.messages;
        for (std::string& message : expected)
            if (const std::size_t at = message.find("%s"); at != std::string::npos)
                message.replace(at, 2, path);
        // The whole list is compared, so an additional message fails the case as well.
        EXPECT_EQ(Messages(), expected);
        EXPECT_EQ(Dump(), before);
        EXPECT_EQ(mapGetDatabase()->GetThemeByName("BadA"), nullptr);
    }
    // Nothing left behind stands in the way of the file put right.
    uiClearAnswers();
    // The same file and feature names as in the damaged cases: a theme row left over from one of
    // them would turn the new name into BadA0.
    Import("Bad.fea", "G4.2   3\n" + line + "E\n");
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    EXPECT_EQ(ProjectSqlite("SELECT Name FROM Themes ORDER BY rowid;"), "Old\nBadA\n");
}

// The host's frame: once the second theme's attribute table exists, it
// refuses the key "bad", as a rule the database keeps would.
class KeyRefusingFrame : public CWnd {
public:
    // A hidden one-pixel popup is enough: the frame is there to receive messages, not to be seen.
    explicit KeyRefusingFrame(std::string table) : m_table(std::move(table)) {
        Create(nullptr, "frame", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0);
    }
    // Progress messages reach the frame while the import is running, which gives the test a moment
    // to change the database between two features. Every message still goes on to CWnd.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        CVLTable* table = nullptr;
        if (message == kCadProgressPosMessage && !m_armed &&
            mapGetDatabase()->GetTableByName(m_table.c_str(), &table) >= 0) {
            // Set before the statement runs, so the trigger is created once; a second CREATE
            // TRIGGER of the same name would fail.
            m_armed = true;
            mapGetDatabase()->ExecSQL(
                ("CREATE TRIGGER refused BEFORE INSERT ON [" + m_table +
                 "] WHEN NEW.KeyName = 'bad' BEGIN SELECT RAISE(ABORT, 'no bad keys'); END")
                    .c_str());
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    std::string m_table;
    bool m_armed = false;
};

// Each call adds exactly four lines: header, two points, end. The line numbers expected in the
// tests below rest on that, and the key's length is taken from the key itself.
std::string FeatureLines(const std::string& name, const std::string& key) {
    return "F " + name + "(d)[1] NONE " + std::to_string(key.size()) + " " + key +
           "\np2 33 18\np2 34 19\nE\n";
}

// A run cut short drops its theme whole; the themes finished before stay.
TEST_F(RegisTest, ARunCutShortLeavesOnlyTheThemesFinishedBefore) {
    // SQLite keeps tables and indexes in one set of names, so this index stops a table TakenB_Atr
    // from being created. The other cases use other file names and are not touched by it.
    Open("CREATE TABLE Other (x LONG); CREATE INDEX TakenB_Atr ON Other (x);");
    const std::string runs =
        "G4.2   3\n" + FeatureLines("A", "1") + FeatureLines("A", "2") + FeatureLines("B", "3");
    const struct {
        const char* name;
        std::string file, text;
        std::vector<std::string> messages;  // the last, and the start of the first
    } cuts[] = {
        {"a bad point line in the second run",
         "Point",
         runs + "F B(d)[1] NONE 1 4\np2 1\nE\n",
         {"Error in p coordinates line 15"}},
        {"a damaged header of the second run's name",
         "Header",
         runs + "F B(d)\n",
         {"Error in Regis file at line 14, fourth space not found"}},
        {"a row the database refuses", "Row", runs + FeatureLines("B", "bad"), {"[SQLite]no bad keys (19)"}},
        {"an attribute table the database refuses",
         "Taken",
         runs,
         {"S1000  [SQLite]there is already an index named TakenB_Atr",
          "Error creating new theme TakenB on line 13"}},
    };
    for (const auto& cut : cuts) {
        SCOPED_TRACE(cut.name);
        uiClearAnswers();
        const std::string a = cut.file + "A", b = cut.file + "B";
        // The frame is in place for all the cases, but its trigger refuses just the key "bad",
        // which the "Row" case alone contains.
        KeyRefusingFrame frame(b + "_Atr");
        CWnd* host = cadLibrary().frame;
        cadLibrary().frame = &frame;
        Import(cut.file + ".fea", cut.text);
        // Put back before the first ASSERT, which may leave the function: the library must not
        // keep a pointer to a frame that is about to be destroyed.
        cadLibrary().frame = host;
        const std::vector<std::string> messages = Messages();
        ASSERT_GE(messages.size(), cut.messages.size()) << ::testing::PrintToString(messages);
        // The last message must match in full, the first by its beginning only. Where a case lists
        // one message, both checks use the same text.
        EXPECT_EQ(messages.back(), cut.messages.back()) << ::testing::PrintToString(messages);
        EXPECT_TRUE(messages.front().starts_with(cut.messages.front())) << ::testing::PrintToString(messages);
        EXPECT_EQ(ProjectSqlite("SELECT Name FROM Themes WHERE Name LIKE '" + cut.file + "%';"), a + "\n");
        // Both rows of the first run survive, although the second run failed after them.
        EXPECT_EQ(ProjectSqlite("SELECT group_concat(KeyName) FROM [" + a + "_Atr];"), "1,2\n");
        EXPECT_EQ(ProjectSqlite("SELECT count(*) FROM [" + a + "_Crd] WHERE STARTMASK IS NULL;"), "0\n");
        // Indexes are left out because TakenB_Atr, made by the test itself, is still there and
        // would match the name.
        EXPECT_EQ(
            ProjectSqlite("SELECT name FROM sqlite_master WHERE type <> 'index' AND name LIKE '" + b + "%';"),
            "");
        EXPECT_EQ(mapGetDatabase()->GetThemeByName(b.c_str()), nullptr);
        EXPECT_NE(mapGetDatabase()->GetThemeByName(a.c_str()), nullptr);
    }
}

// Themes rows alone take a name: the project lists 1, 3 and 1000 names of
// the three files' base names, the base name and then its counters.
TEST_F(RegisTest, ATakenNameTakesTheFirstFreeCounter) {
    // With 3 taken, the names are ThreeROAD, ThreeROAD0 and ThreeROAD1, so ThreeROAD2 is free.
    // With 1000 they run from LotsROAD to LotsROAD998, which uses up all 1000 attempts.
    const struct {
        const char* file;
        int taken;
        const char* theme;  // nullptr: none is free
    } cases[] = {{"One", 1, "OneROAD0"}, {"Three", 3, "ThreeROAD2"}, {"Lots", 1000, nullptr}};
    std::string rows;
    for (const auto& c : cases)
        for (int i = 0; i < c.taken; ++i)
            rows +=
                ThemeRow(std::string(c.file) + "ROAD" + (i == 0 ? "" : std::to_string(i - 1)), 1, "x", "y");
    // These rows name tables "x" and "y" that this setup never creates: a row in Themes is enough
    // to take a name.
    OpenProject(rows);
    mapState().projectOpen = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        uiClearAnswers();
        Import(std::string(c.file) + ".fea", "G4.2   3\n" + FeatureLines("ROAD", "k"));
        // The rows put in by the setup all have "y" as attribute table, so what remains is the
        // theme just imported.
        const std::string made = ProjectSqlite("SELECT Name FROM Themes WHERE AttributeDataTable <> 'y';");
        if (c.theme != nullptr) {
            EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
            EXPECT_EQ(made, std::string(c.theme) + "\n");
            // Marks the new theme like the prepared rows, so that the next case's query does not
            // find it again.
            ProjectSqlite(std::string("UPDATE Themes SET AttributeDataTable = 'y' WHERE Name = '") + c.theme +
                          "';");
        } else {
            EXPECT_EQ(Messages(),
                      (std::vector<std::string>{
                          "Unable to create unique table names for theme LotsROAD after 1000 attempts",
                          "Error creating new theme LotsROAD on line 5"}));
            EXPECT_EQ(made, "");
        }
    }
}

// Feature names that differ only in case name tables the database takes
// for the same; names with quotes and brackets reach no statement bare.
TEST_F(RegisTest, NamesTheDatabaseTakesForTheSameOrQuotesAreThemesOfTheirOwn) {
    Open();
    std::string text = "G4.2   3\n";
    // Road and ROAD are two runs, but SQLite ignores case in table names, so the second needs a
    // counter. In the third name the quote would end a text literal and the bracket a bracketed
    // name if put into a statement as they are.
    for (const char* name : {"Road", "ROAD", "O'Neil]?"})
        text += std::string("F ") + name + "(d)[1] NONE 1 k\n" + StoredPointLine(18, -33) +
                StoredPointLine(18.5, -33.5) + "E\n";
    Import("Case.fea", text);
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    EXPECT_EQ(ProjectSqlite("SELECT Name FROM Themes ORDER BY rowid;"),
              "CaseRoad\nCaseROAD0\nCaseO'Neil]?\n");
    // One label and two vertices: had both features gone into the same table, there would be six
    // rows.
    EXPECT_EQ(ProjectSqlite("SELECT count(*) FROM [CaseROAD0_Crd];"), "3\n");
    // Double quotes here, since a name holding a closing bracket cannot be written between
    // brackets.
    EXPECT_EQ(ProjectSqlite("SELECT KeyName FROM \"CaseO'Neil]?_Atr\";"), "k\n");
}

}  // namespace
