// SURVEYIMPORTMOSS as the menu runs it, headless: the file dialog, the
// destination surface dialog in its MOSS mode, the scan, the rescale and the
// import pass, on GENIO files written here record by record and on the
// files the GENIO exports write. What the database and the strings files
// hold afterwards is compared with values worked out by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "core/defaults.h"
#include "core/genio_records.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "database/points/terrain_string_names.h"
#include "database/strings/strings_file.h"
#include "escape_press_window.h"
#include "import_frame_fixture.h"
#include "platform/ui/modal_answers.h"
#include "survey/exchange/moss_export.h"
#include "survey/exchange/moss_import.h"
#include "terrain_string_writer.h"

namespace moss_import_test {

using Point = std::tuple<std::string, double, double, double>;
// A feature line by its ends' names and plan positions, the lesser end first.
using Line = std::tuple<Point, Point>;

// Twelve-character fields as Fortran's F12.3 writes them.
std::string Fields(std::initializer_list<double> values) {
    std::string text;
    // A value up to 99999999.999, or down to -9999999.999, prints in exactly twelve characters, so
    // the fields of one call line up at columns 1, 13, 25 and so on. A wider value would shift
    // those after it.
    char field[64];
    for (const double v : values) {
        std::snprintf(field, sizeof field, "%12.3f", v);
        text += field;
    }
    return text;
}

// Runs the import command without a user: each dialog's answer is queued beforehand, then the
// command is called, and the static readers turn what the database or the strings files hold into
// sorted values that compare with ==. Points and lines are compared by value, not by reference
// number, because the tests can't know which references the import hands out.
class MossImport : public ImportTest {
protected:
    // The file chosen and the destination surface dialog's script.
    void Import(const std::string& text, const std::string& destination = "") {
        // Answers are taken in the order the dialogs open, so the file comes before the
        // destination. An empty destination script accepts the surface dialog as it stands, and
        // the tests then look on surface 1, the default of Points and Lines.
        uiQueueAnswer(IDOK, WriteFile("strings.dtl", text));
        uiQueueAnswer(IDOK, destination);
        surveyImportMoss();
    }
    void ImportToStrings(const std::string& text, const std::string& stringName) {
        // The typed name becomes the front of each terrain string's name: ROAD with the label CL01
        // makes ROAD_CL01.
        Import(text, "check 1436; type 1437 " + stringName);
    }
    // Unlike ImportToStrings this takes the path of a file already on disk, for reading back what
    // an export wrote.
    static void ImportToStringsOf(const std::string& path, const std::string& stringName) {
        uiQueueAnswer(IDOK, path);
        uiQueueAnswer(IDOK, "check 1436; type 1437 " + stringName);
        surveyImportMoss();
    }

    // Removing packs a point's bucket: each removal starts a walk of its own.
    static void Empty() {
        // The raw walk is switched on for the removal alone and off again below, so that the
        // import and the readers walk in the ordinary way.
        dbfSetRawWalk(true);
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfStartCoord(rec, nullptr))
            dbfRemCoord(ref);
        dbfSetRawWalk(false);
    }

    // The order is name, y, x, height, so std::get<1> is y and std::get<2> is x. Sorting therefore
    // goes by name first, then y.
    static Point PointOf(const SURVCOORD& rec) { return {rec.name, rec.y, rec.x, rec.z}; }

    // Every point of the surface, sorted.
    static std::vector<Point> Points(std::uint16_t surface = 1) {
        std::vector<Point> points;
        SURVCOORD rec{};
        // The surface number is compared through the low byte of the field; higher bits don't
        // count.
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            if ((rec.surface & 0xff) == surface)
                points.push_back(PointOf(rec));
        std::sort(points.begin(), points.end());
        return points;
    }
    // Every line of the surface's points, sorted; plain lines fail the test.
    static std::vector<Line> Lines(std::uint16_t surface = 1) {
        std::vector<Line> lines;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
            if ((rec.surface & 0xff) != surface)
                continue;
            // A line is looked for in the own slots of its points and not among the back
            // references, which would show the same line a second time from its other end. The
            // tests compare with Chain, where each join stands once.
            for (int i = 0; i < kOwnLines; ++i) {
                if (rec.lines[i] == 0)
                    continue;
                // Bit i of features belongs to slot i of lines: set, the line is a feature line,
                // as the import must make it.
                EXPECT_NE(rec.features & (1 << i), 0) << rec.name << " a plain line";
                SURVCOORD other{};
                EXPECT_TRUE(dbfGrabCoord(other, rec.lines[i]));
                // With the lesser end first, a line drawn from b to a equals one drawn from a to
                // b. minmax returns references to the two temporary points, so they must be copied
                // into the Line within this statement; kept in an auto variable they would dangle.
                lines.push_back(std::minmax(PointOf(rec), PointOf(other)));
            }
        }
        std::sort(lines.begin(), lines.end());
        return lines;
    }
    // The lines expected when points are joined in the order given: n points make n - 1 lines, and
    // an empty list or a single point makes none. The result is sorted, as Lines returns its own.
    static std::vector<Line> Chain(const std::vector<Point>& points) {
        std::vector<Line> lines;
        for (std::size_t i = 1; i < points.size(); ++i)
            lines.push_back(std::minmax(points[i - 1], points[i]));
        std::sort(lines.begin(), lines.end());
        return lines;
    }
    // Two sorted lists put end to end are not sorted as a whole, so the sum is sorted again before
    // it is compared with Lines.
    static std::vector<Line> Joined(std::vector<Line> first, const std::vector<Line>& second) {
        first.insert(first.end(), second.begin(), second.end());
        std::sort(first.begin(), first.end());
        return first;
    }
    static std::vector<Point> Sorted(std::vector<Point> points) {
        std::sort(points.begin(), points.end());
        return points;
    }

    // The vertices of the named string in its family's own file: y, x,
    // height and chainage.
    struct StringRead {
        // Kept apart from the vertices because a family can be listed in the project without a
        // file, and a string can lack vertices for either reason.
        bool listed = false;
        std::vector<VertexValues> vertices;
    };
    static StringRead ReadString(const char* name) {
        StringRead read;
        read.listed = dbfTerrainStringSlot(name) != 0;
        char safe[64] = {};
        // The name is handed on in a zeroed buffer of 64 bytes, cut at 63 characters.
        std::snprintf(safe, sizeof safe, "%s", name);
        char path[4096] = {};
        dbfTerrainStringsFileName(safe, path);
        FILE* file = std::fopen(path, "rb");
        // Without a file the result has no vertices, but listed already tells whether the project
        // knows the name.
        if (file == nullptr)
            return read;
        STR_HEADER header{};
        const std::uint32_t position = dbfGetStringHeader(name, &header, file);
        // Position 0 means the file holds no string of this name; the vertices then stay empty
        // instead of being read from the start of the file.
        if (position != 0)
            dbfGetStringVertices(position, read.vertices, file);
        std::fclose(file);
        return read;
    }
};

// The points may be given in any order, since the test sorts them. The lines are compared as they
// stand, so they must come from Chain or Joined, which sort.
struct PointCase {
    const char* what;
    std::string file;
    std::vector<Point> points;
    std::vector<Line> lines;
};

// Runs a table of small files through the whole command, one rule of the record format a row, and
// compares the points and lines each leaves on surface 1.
TEST_F(MossImport, TheRecordsOfAFileBecomePointsJoinedByBreakLines) {
    // One label for all four, so that a row can tell strings apart by their lines alone. Each
    // coordinate has at most three decimals and an exact binary value, so that it comes back equal
    // and not merely close.
    const Point a{"CL01", 100.5, 200.25, 1.5}, b{"CL01", 101, 201, -2}, c{"CL01", 102, 203, 3},
        d{"CL01", 103.125, 204, 4};
    // Six fields fill 72 characters; with these blanks the fields after them start at character
    // 301.
    const std::string blanks(228, ' ');
    // What is absent matters as much as what is there. With 3 values a line, columns 37 to 72 go
    // unread, so b drops out and a joins straight to c. After a zero point the string is closed,
    // so a line of plain numbers behind it adds nothing. The row with negative values expects b to
    // c and c to d but no line from a. With fields nine wide, 99912.345 fills its field to the
    // edge and begins like a 999 record, yet is a coordinate.
    const std::vector<PointCase> cases{
        {"no format record: two points a line, twelve characters a field",
         "GENIO\n080CL01\n" + Fields({100.5, 200.25, 1.5, 101, 201, -2}) + "\n" + Fields({102, 203, 3, 0, 0, 0}) +
             "\n999\n",
         {a, b, c},
         Chain({a, b, c})},
        {"six values a line: the second point from columns 37 to 72",
         "001FORMAT(6F12.3)\n080CL01\n" + Fields({100.5, 200.25, 1.5, 101, 201, -2}) + "\n" +
             Fields({0, 0, 0}) + "\n",
         {a, b},
         Chain({a, b})},
        {"a later format record replaces the earlier one",
         "001FORMAT(6F12.3)\n001FORMAT(3F12.3)\n080CL01\n" + Fields({100.5, 200.25, 1.5, 101, 201, -2}) + "\n" +
             Fields({102, 203, 3}) + "\n" + Fields({0, 0, 0}) + "\n",
         {a, c},
         Chain({a, c})},
        {"a format record without ( keeps the format",
         "001FORMAT(3F12.3)\n001FORMAT\n080CL01\n" + Fields({100.5, 200.25, 1.5, 101, 201, -2}) + "\n" +
             Fields({0, 0, 0}) + "\n",
         {a},
         {}},
        {"a zero second point ends the string; the line after it is no record",
         "080CL01\n" + Fields({100.5, 200.25, 1.5, 0, 0, 9}) + "\n" + Fields({101, 201, -2, 102, 203, 3}) + "\n",
         {a},
         {}},
        {"a negative x is kept absolute and joined to nothing before it",
         "080CL01\n" + Fields({100.5, 200.25, 1.5, -101, -201, -2}) + "\n" + Fields({102, 203, 3, 103.125, 204, 4}) +
             "\n" + Fields({0, 0, 0, 0, 0, 0}) + "\n",
         {a, b, c, d},
         Chain({b, c, d})},
        {"080,CL01,OTHER is labelled CL01",
         "080,CL01,OTHER\n" + Fields({100.5, 200.25, 1.5, 101, 201, -2}) + "\n" + Fields({0, 0, 0}) + "\n",
         {a, b},
         Chain({a, b})},
        {"999 ends the reading though strings follow",
         "080CL01\n" + Fields({100.5, 200.25, 1.5, 101, 201, -2}) + "\n" + Fields({0, 0, 0}) + "\n999\n080CL02\n" +
             Fields({102, 203, 3, 0, 0, 0}) + "\n",
         {a, b},
         Chain({a, b})},
        {"a 300-character line is one line: its tail is no further point",
         "080CL01\n" + Fields({100.5, 200.25, 1.5, 101, 201, -2}) + blanks + Fields({102, 203, 3}) + "\n" +
             Fields({0, 0, 0}) + "\n",
         {a, b},
         Chain({a, b})},
        {"a record among the data lines ends a string written without its zero point",
         "080CL01\n" + Fields({100.5, 200.25, 1.5, 101, 201, -2}) + "\n080CL02\n" + Fields({102, 203, 3}) + "\n999\n" +
             "FINISH\n080CL03\n" + Fields({103.125, 204, 4}) + "\n",
         {a, b, {"CL02", 102, 203, 3}},
         Chain({a, b})},
        {"a first field of 999 and digits or a point is a number, not a record",
         "001FORMAT(3F9.3)\n080CL01\n99912.345   20.000    1.000\n  999.000   21.000    2.000\n999.50000   22.000"
         "    3.000\n" + Fields({0, 0, 0}) + "\n",
         {{"CL01", 99912.345, 20, 1}, {"CL01", 999, 21, 2}, {"CL01", 999.5, 22, 3}},
         Chain({{"CL01", 99912.345, 20, 1}, {"CL01", 999, 21, 2}, {"CL01", 999.5, 22, 3}})},
        {"two strings of one label stay apart",
         "080CL01\n" + Fields({100.5, 200.25, 1.5, 101, 201, -2}) + "\n" + Fields({0, 0, 0}) + "\n080CL01\n" +
             Fields({102, 203, 3, 103.125, 204, 4}) + "\n" + Fields({0, 0, 0}) + "\n",
         {a, b, c, d},
         Joined(Chain({a, b}), Chain({c, d}))},
    };
    for (const PointCase& t : cases) {
        SCOPED_TRACE(t.what);
        // The readers walk the whole database, so points left by the row before would count as
        // this row's.
        Empty();
        Import(t.file);
        EXPECT_EQ(Points(), Sorted(t.points));
        EXPECT_EQ(Lines(), t.lines);
        EXPECT_TRUE(Messages().empty());
    }
}

TEST_F(MossImport, APointTheDatabaseRefusesIsPassedOverAndTheNextJoinedToTheLastAdded) {
    // Past the far pole: the projected database refuses the second point.
    OpenProjectedDatabase();
    // 20100000.000 takes twelve characters exactly, so the second point is read correctly and
    // falls out because the database refuses it, not because its fields shift.
    Import("001FORMAT(3F12.3)\n080J\n" + Fields({10, 19950000, 1}) + "\n" + Fields({20, 20100000, 2}) + "\n" +
           Fields({30, 19950000, 3}) + "\n" + Fields({0, 0, 0}) + "\n");
    // The projected database keeps its coordinates to a few nanometres.
    const std::vector<Point> points = Points();
    // Asserted, not expected, because the next lines index both points.
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(std::get<1>(points[0]), 10, 1e-6);
    EXPECT_NEAR(std::get<1>(points[1]), 30, 1e-6);
    for (const Point& p : points)
        EXPECT_NEAR(std::get<2>(p), 19950000, 1e-6);
    // The expected line is built from the points just read. Built from 10 and 30 it would differ
    // by the few nanometres the projection leaves, and Lines is compared exactly.
    EXPECT_EQ(Lines(), Chain(points));
    // One message for the one refused point; the points on either side of it go in without a word.
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(MossImport, ToStringsFilesEachStringIsATerrainStringOfItsOwnNamedByTheStringNameAndLabel) {
    // CL01 has three vertices, the last with a negative x and beside the zero point that ends the
    // string. CL02 ends after its first vertex, so the zero line behind it lies outside any string
    // and must do no harm.
    const std::string file = "080CL01\n" + Fields({10, 20, 1, 13, 24, 2}) + "\n" + Fields({13, -30, 3, 0, 0, 0}) +
                             "\n080CL02\n" + Fields({-5, 6, 7}) + Fields({0, 0, 0}) + "\n" + Fields({0, 0, 0}) +
                             "\n999\n";
    // A second import of the file makes the strings again, not twice over.
    for (int run = 0; run < 2; ++run) {
        ImportToStrings(file, "ROAD");
        const StringRead cl01 = ReadString("ROAD_CL01");
        EXPECT_TRUE(cl01.listed);
        // From (10, 20) to (13, 24) is hypot(3, 4) = 5. The x of -30 is kept as 30, so the next
        // step is 30 - 24 = 6 long; measured to -30 it would be 54.
        ASSERT_EQ(cl01.vertices.size(), 3u);
        // y east as the vertex's y, x north as its x; chainages 0, 5, 5 + 6.
        const double expected[3][4] = {{10, 20, 1, 0}, {13, 24, 2, 5}, {13, 30, 3, 11}};
        for (int i = 0; i < 3; ++i) {
            const VertexValues& v = cl01.vertices[static_cast<std::size_t>(i)];
            EXPECT_EQ(v.y, expected[i][0]) << i;
            EXPECT_EQ(v.x, expected[i][1]) << i;
            EXPECT_EQ(v.z, expected[i][2]) << i;
            EXPECT_NEAR(v.chainage, expected[i][3], 1e-9) << i;
        }
        const StringRead cl02 = ReadString("ROAD_CL02");
        EXPECT_TRUE(cl02.listed);
        ASSERT_EQ(cl02.vertices.size(), 1u);
        EXPECT_EQ(cl02.vertices[0].y, 5);
        EXPECT_EQ(cl02.vertices[0].chainage, 0);
    }
    // Each family listed once, however often it is made.
    char third[64] = {};
    // The two families take StrName1 and StrName2. Had the second run listed them again, the next
    // free slot would hold a name.
    coreGetJobDefault("TerrainStrings", "StrName3", "", third, sizeof third);
    EXPECT_STREQ(third, "");
    // Strings files as the destination replace the surface: the same vertices must not turn up as
    // points too.
    EXPECT_TRUE(Points().empty());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(MossImport, AStringNamedAsOneBeforeItIsToldAndSkippedTheFirstKept) {
    // One label twice, and two labels the header's 31 characters cut alike.
    const std::string longName(28, 'N');
    // The three strings have 2, 1 and 1 vertices, so the count read back tells which of them was
    // kept.
    const std::string file = "080CL01\n" + Fields({10, 20, 1, 13, 24, 2}) + "\n" + Fields({0, 0, 0}) + "\n080CL01\n" +
                             Fields({50, 60, 1}) + "\n" + Fields({0, 0, 0}) + "\n080CL02\n" + Fields({7, 8, 9}) +
                             "\n" + Fields({0, 0, 0}) + "\n";
    ImportToStrings(file, "ROAD");
    const StringRead road = ReadString("ROAD_CL01");
    ASSERT_EQ(road.vertices.size(), 2u);
    EXPECT_EQ(road.vertices[1].y, 13);
    EXPECT_EQ(road.vertices[1].chainage, 5);
    EXPECT_EQ(ReadString("ROAD_CL02").vertices.size(), 1u);
    // This name of 28 characters with _CL01 behind it makes 33. Cut to 31 it ends in _CL, so CL01,
    // CL01 again and CL02 all give one name: the first is kept and two are told. Under ROAD only
    // the repeated CL01 clashes.
    ImportToStrings(file, longName);
    const std::string cut = longName + "_CL";
    EXPECT_EQ(ReadString(cut.c_str()).vertices.size(), 2u);
    // The list holds the messages of both imports in order: one from the run with ROAD, two from
    // the run with the long name.
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "Two strings of the file make the string ROAD_CL01: the later one is skipped.",
                              "Two strings of the file make the string " + cut + ": the later one is skipped.",
                              "Two strings of the file make the string " + cut + ": the later one is skipped."}));
    EXPECT_TRUE(Points().empty());
}

TEST_F(MossImport, AStringNameCutToTheHeadersBytesEndsBetweenTwoCharacters) {
    // 27 + 1 + 4 bytes: the header's 31 would end inside the second letter,
    // naming a family and its file with half a letter.
    const std::string stringName(27, 'N');
    // The letter takes two bytes in UTF-8, so the full name has 27 + 1 + 4 = 32 bytes. The cut
    // goes back to 30, the end of the first letter.
    ImportToStrings("080\u00c4\u00c4\n" + Fields({10, 20, 1, 13, 24, 2}) + "\n" + Fields({0, 0, 0}) + "\n",
                    stringName);
    const StringRead read = ReadString((stringName + "_\u00c4").c_str());
    EXPECT_TRUE(read.listed);
    EXPECT_EQ(read.vertices.size(), 2u);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(MossImport, VerticesPastAFiniteChainageAreToldAndLeftOutOfTheString) {
    // Spelled out by hand because %12.3f would write 1.7e308 with more than 300 digits. Each field
    // here is still twelve characters wide.
    const std::string huge = "     1.7e308         1.0         0.0\n";
    // The second vertex lies about 1.7e308 from the first, which a double can still hold. Going
    // back to the third would bring the sum to 3.4e308, past the largest double, so that vertex
    // has no finite chainage.
    ImportToStrings("001FORMAT(3F12.3)\n080CL01\n" + huge + Fields({1, 1, 0}) + "\n" + huge + Fields({4, 5, 6}) +
                        "\n" + Fields({0, 0, 0}) + "\n",
                    "H");
    const StringRead read = ReadString("H_CL01");
    // The third is left out; the fourth measured from the second.
    ASSERT_EQ(read.vertices.size(), 3u);
    EXPECT_EQ(read.vertices[0].y, 1.7e308);
    EXPECT_EQ(read.vertices[1].chainage, 1.7e308);
    EXPECT_EQ(read.vertices[2].y, 4);
    // The step from (1, 1) to (4, 5) is 5 long, far below the spacing of doubles at 1.7e308, so
    // adding it leaves the chainage unchanged.
    EXPECT_EQ(read.vertices[2].chainage, 1.7e308);
    std::vector<std::string> messages;
    // Only messages naming the string are compared, so the test does not depend on what else may
    // be told of such coordinates.
    for (const std::string& m : Messages())
        if (m.find("H_CL01") != std::string::npos)
            messages.push_back(m);
    EXPECT_EQ(messages, std::vector<std::string>{
                            "Vertices of the string H_CL01 left out, lying too far along it for a chainage: 1."});
}

TEST_F(MossImport, AStringWhoseStringsFileCannotBeMadeIsSkippedAndTheImportGoesOn) {
    // Every slot of the list taken, one by the second string already.
    for (int slot = 1; slot <= 64; ++slot)
        coreSetJobDefault("TerrainStrings", ("StrName" + std::to_string(slot)).c_str(),
                          slot == 7 ? "ROAD_CL02" : ("OTHER" + std::to_string(slot)).c_str());
    // ROAD_CL02 stands in slot 7 already and needs no new slot, so it can be made though the list
    // is full; ROAD_CL01 finds no free one.
    ImportToStrings("080CL01\n" + Fields({10, 20, 1}) + "\n" + Fields({0, 0, 0}) + "\n080CL02\n" +
                        Fields({11, 21, 2, 12, 22, 3}) + "\n" + Fields({0, 0, 0}) + "\n",
                    "ROAD");
    EXPECT_EQ(Messages(), std::vector<std::string>{"The project lists 64 string families, as many as it holds: "
                                                   "ROAD_CL01 cannot be made."});
    EXPECT_TRUE(ReadString("ROAD_CL01").vertices.empty());
    EXPECT_EQ(ReadString("ROAD_CL02").vertices.size(), 2u);
    // Its data lines were read as its own, not as records or points.
    EXPECT_TRUE(Points().empty());
}

TEST_F(MossImport, ADamagedFormatRecordIsToldOnceAndTheFormatBeforeItKept) {
    // A width of 0 makes the second record unreadable. Under the 3F12.3 before it a line holds one
    // point, so (11, 21, 2) goes unread; a fall back to the default of two points a line would
    // bring it in.
    Import("001FORMAT(3F12.3)\n001FORMAT(6F0.3)\n080CL01\n" + Fields({10, 20, 1, 11, 21, 2}) + "\n" +
           Fields({0, 0, 0}) + "\n");
    EXPECT_EQ(Points(), (std::vector<Point>{{"CL01", 10, 20, 1}}));
    // The file is gone through twice, by the scan and by the import pass, yet the record is told
    // in just one of them.
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("Line 2 of "), std::string::npos);
    EXPECT_NE(Messages()[0].find("format record that cannot be read"), std::string::npos);
}

TEST_F(MossImport, EscapeEndsTheStringAndAnsweredNoTheStringsAfterItStillComeIn) {
    std::string file = "080LONG\n";
    // Enough points that the key is met well before the string's end. The x swings through seven
    // values so that the points don't lie on one line.
    for (int i = 0; i < 20000; ++i)
        file += Fields({1000 + i * 0.5, 2000.0 + (i % 7), 1}) + "\n";
    file += Fields({0, 0, 0}) + "\n080AFTER\n" + Fields({5, 6, 7, 8, 9, 10}) + "\n" + Fields({0, 0, 0}) + "\n";
    {
        // Pressed once the import pass has added a point.
        const EscapePressWindow escape(Cad(), [] {
            // The scan adds no points, so this condition first holds in the import pass, with part
            // of LONG already in the database.
            SURVCOORD rec{};
            return dbfStartCoord(rec, nullptr) != 0;
        });
        // Three answers: the file, the surface dialog as it stands, and No to the question whether
        // to cancel.
        uiQueueAnswer(IDOK, WriteFile("strings.dtl", file));
        uiQueueAnswer(IDOK);
        uiQueueAnswer(IDNO);
        surveyImportMoss();
    }
    EXPECT_EQ(Messages(), std::vector<std::string>{"Are you sure you want to cancel this import"});
    std::vector<Point> longPoints;
    for (const Point& p : Points())
        if (std::get<0>(p) == "LONG")
            longPoints.push_back(p);
    EXPECT_FALSE(longPoints.empty());
    // How far the import gets before it sees the key is not fixed, so the test asks only that LONG
    // came in partly and builds the rest of its expectation from the points found.
    EXPECT_LT(longPoints.size(), 20000u);
    // The rest of the cut string's lines are no records and no points.
    std::vector<Point> expected = longPoints;
    expected.push_back({"AFTER", 5, 6, 7});
    expected.push_back({"AFTER", 8, 9, 10});
    EXPECT_EQ(Points(), Sorted(expected));
    // The n points of LONG make n - 1 lines and the two of AFTER make one, n in all. One more
    // would mean that AFTER was joined to the cut string.
    EXPECT_EQ(Lines().size(), longPoints.size());
}

TEST_F(MossImport, EscapeInTheScanAnsweredYesImportsNothing) {
    {
        // The key counts as pressed from the start, so it is met in the scan, before anything is
        // added.
        const EscapePressWindow escape(Cad(), [] { return true; });
        uiQueueAnswer(IDOK, WriteFile("strings.dtl", "080CL01\n" + Fields({10, 20, 1}) + "\n" + Fields({0, 0, 0}) +
                                                         "\n"));
        uiQueueAnswer(IDOK);
        uiQueueAnswer(IDYES);
        surveyImportMoss();
    }
    EXPECT_EQ(Messages(), std::vector<std::string>{"Are you sure you want to cancel this import"});
    EXPECT_TRUE(Points().empty());
}

TEST_F(MossImport, CancelInEitherDialogEndsTheCommandWithNothingRead) {
    const std::string path = WriteFile("strings.dtl", "080CL01\n" + Fields({10, 20, 1}) + "\n");
    // The first run gets a single answer, because a cancelled file dialog must end the command
    // before the surface dialog asks. The second run gets through to that dialog and is cancelled
    // there.
    uiQueueAnswer(IDCANCEL);
    surveyImportMoss();
    uiQueueAnswer(IDOK, path);
    uiQueueAnswer(IDCANCEL);
    surveyImportMoss();
    EXPECT_TRUE(Points().empty());
    EXPECT_TRUE(Messages().empty());
}

// The files the GENIO exports write, read back.
class MossReadBack : public MossImport {
protected:
    std::string Exported() const { return (m_folder / "exported.dtl").string(); }
    // SURVEYEXPORTMOSS of every point, the filter sheet as the project has it.
    void ExportPoints() {
        // The filter sheet is asked for again after each group, so it is accepted once to write
        // the points and then cancelled to end the command. No Yes to replacing a file is queued:
        // the file must not exist yet.
        uiQueueAnswer(IDOK, Exported());
        uiQueueAnswer(IDOK);
        uiQueueAnswer(IDCANCEL);
        surveyExportMoss();
    }
    // SURVEYEXPORTMOSSSTR of the string chosen in its tree.
    void ExportString(const std::string& chosen) {
        uiQueueAnswer(IDOK, Exported());
        // 1001 is the tree of the export dialog; the string is selected in it by name.
        uiQueueAnswer(IDOK, "select 1001 " + chosen);
        surveyExportMossStr();
    }
    // SURVEYIMPORTMOSS of the exported file onto surface 2 or into strings.
    void ImportExported(const std::string& destination) {
        uiQueueAnswer(IDOK, Exported());
        uiQueueAnswer(IDOK, destination);
        surveyImportMoss();
    }
    // Reading back onto a surface of its own lets Points(2) and Lines(2) show what came from the
    // file, apart from the exported points still in the database.
    static std::string OntoSurface2() { return "select 1005 " + std::string(dbfSurfaceName(2)); }
    static Point At(unsigned ref) {
        SURVCOORD rec{};
        EXPECT_TRUE(dbfGrabCoord(rec, ref));
        return PointOf(rec);
    }
};

TEST_F(MossReadBack, AClosedLoopComesBackAsItsPointsJoinedRoundWithItsFirstPointTwice) {
    const unsigned p1 = AddPoint("LOOP", 10, 20, 1.5);
    const unsigned p2 = AddPoint("LOOP", 14, 20.5, 1.75);
    const unsigned p3 = AddPoint("LOOP", 14.5, 26, 2);
    // The y is above zero here because the import keeps absolute values: a negative one would not
    // come back equal to its own point.
    const unsigned p4 = AddPoint("LOOP", 9.25, 25, 2.25);
    ASSERT_EQ(dbfAddLine(p1, p2, 0, 0), 1);
    ASSERT_EQ(dbfAddLine(p3, p2, 0, 0), 1);
    ASSERT_EQ(dbfAddLine(p4, p3, 0, 0), 1);
    ASSERT_EQ(dbfAddLine(p1, p4, 0, 0), 1);
    ExportPoints();
    ImportExported(OntoSurface2());

    // A file has no mark for a closed string, so the first point is written again at the end and
    // comes back as a point of its own. That makes five points and four lines, the last from p4 to
    // the second copy of p1.
    const std::vector<Point> loop{At(p1), At(p2), At(p3), At(p4), At(p1)};
    EXPECT_EQ(Points(2), Sorted(loop));
    EXPECT_EQ(Lines(2), Chain(loop));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(MossReadBack, OddAndEvenStringsComeBackInOneOrTwoPointsALine) {
    // Two points a line puts an odd string's terminator beside its last
    // point; far coordinates and heights below zero fill the twelve columns.
    for (const int columns : {3, 6}) {
        SCOPED_TRACE(columns);
        Empty();
        // Replacing an existing file would ask a question for which ExportPoints queues no answer,
        // so the first round's file goes before the second round.
        std::filesystem::remove(Exported());
        uiClearAnswers();
        coreSetDefault("SurveyImport", "MossCols", std::to_string(columns).c_str());
        std::vector<unsigned> odd, even;
        // The steps and starting values are multiples of 1/8, which three decimals and a double
        // both hold exactly. The points can therefore be compared with == after the trip through
        // text.
        for (int i = 0; i < 3; ++i)
            odd.push_back(AddPoint("ODD", 51234.125 + i * 7.5, 2950321.875 - i * 3.25, -12.5 + i * 0.125));
        // With two points a line these four fill two lines, and the terminator gets a line to
        // itself.
        for (int i = 0; i < 4; ++i)
            even.push_back(AddPoint("EVEN", 51260.5 - i * 2.25, 2950300.25 + i * 4.5, -0.375 * i));
        for (std::size_t i = 1; i < odd.size(); ++i)
            ASSERT_EQ(dbfAddLine(odd[i - 1], odd[i], 0, 0), 1);
        for (std::size_t i = 1; i < even.size(); ++i)
            ASSERT_EQ(dbfAddLine(even[i - 1], even[i], 0, 0), 1);
        std::vector<Point> oddPoints, evenPoints;
        for (const unsigned ref : odd)
            oddPoints.push_back(At(ref));
        for (const unsigned ref : even)
            evenPoints.push_back(At(ref));
        ExportPoints();
        ImportExported(OntoSurface2());

        std::vector<Point> all = oddPoints;
        all.insert(all.end(), evenPoints.begin(), evenPoints.end());
        EXPECT_EQ(Points(2), Sorted(all));
        EXPECT_EQ(Lines(2), Joined(Chain(oddPoints), Chain(evenPoints)));
        EXPECT_TRUE(Messages().empty());
    }
}

TEST_F(MossReadBack, AStringOf12000PointsComesBackWholeAsATerrainString) {
    constexpr int kPoints = 12000;
    std::vector<unsigned> refs;
    // The y runs from -150 to 149.975 and passes zero at point 6000, so half the string also tests
    // the loss of sign. The x zigzags to give the chainage steps of changing length.
    for (int i = 0; i < kPoints; ++i)
        refs.push_back(AddPoint("LONG", -150 + i * 0.025, 50 - (i % 13) * 0.3, i * 0.01));
    for (int i = 1; i < kPoints; ++i)
        ASSERT_EQ(dbfAddLine(refs[i - 1], refs[i], 0, 0), 1);
    ExportPoints();
    ImportToStringsOf(Exported(), "BACK");

    const StringRead read = ReadString("BACK_LONG");
    EXPECT_TRUE(read.listed);
    ASSERT_EQ(read.vertices.size(), static_cast<std::size_t>(kPoints));
    // The chain runs from its end met first in the walk; the negative y of
    // its first half come back absolute.
    const bool reversed = std::fabs(std::fabs(std::get<1>(At(refs[0]))) - read.vertices[0].y) > 5e-4;
    // Added up anew from the vertices, so that a point lost, doubled or out of order shows in the
    // chainage too.
    double chainage = 0;
    for (int i = 0; i < kPoints; ++i) {
        // The ends lie at 150 and 149.975 in absolute y, 0.025 apart, far more than the 5e-4
        // allowed for rounding, so the first vertex settles the direction. When reversed, vertex 0
        // is matched with point 11999.
        const unsigned ref = refs[static_cast<std::size_t>(reversed ? kPoints - 1 - i : i)];
        const auto& [name, signedY, x, z] = At(ref);
        const double y = std::fabs(signedY);
        const VertexValues& v = read.vertices[static_cast<std::size_t>(i)];
        if (i > 0) {
            const VertexValues& before = read.vertices[static_cast<std::size_t>(i - 1)];
            chainage += std::hypot(y - before.y, x - before.x);
        }
        // The file keeps three decimals, so a value may be off by half of the last one, 0.0005.
        ASSERT_NEAR(v.y, y, 5e-4) << i;
        ASSERT_NEAR(v.x, x, 5e-4) << i;
        ASSERT_NEAR(v.z, z, 5e-4) << i;
        ASSERT_NEAR(v.chainage, chainage, 1e-3) << i;
    }
}

TEST_F(MossReadBack, AStringTreeComesBackAsItsVisibleVerticesUnderLabelsOfElevenCharacters) {
    const std::string path = NewStringFamily("ROAD");
    // The second vertex of the child doubles back: the reading hides it.
    const std::vector<TestVertex> road{{1, 1, 1.25}, {10, -5, 1.5}, {20, -7.5, -1.75}};
    // A vertex is given as x, y, height. Here x runs 1, 10, 5, 20, back from 10 to 5, and without
    // the hidden vertex 1, 5, 20.
    const std::vector<TestVertex> turning{{1, 2, 2}, {10, 2, 2.5}, {5, 3, 3}, {20, 5, 3.5}};
    // The child is linked by its name alone, which must match that of the string added next.
    AddTestString(path, "ROAD", road, "ROAD_RIGHT_SHOULDER");
    AddTestString(path, "ROAD_RIGHT_SHOULDER", turning);
    ExportString("ROAD");
    ImportExported(OntoSurface2());

    // The file's y east is the vertex's y; a negative y is kept absolute.
    const std::vector<Point> roadPoints{{"ROAD", 1, 1, 1.25}, {"ROAD", 5, 10, 1.5}, {"ROAD", 7.5, 20, -1.75}};
    const std::vector<Point> shoulder{
        {"ROAD_RIGHT_", 2, 1, 2}, {"ROAD_RIGHT_", 3, 5, 3}, {"ROAD_RIGHT_", 5, 20, 3.5}};
    std::vector<Point> all = roadPoints;
    all.insert(all.end(), shoulder.begin(), shoulder.end());
    EXPECT_EQ(Points(2), Sorted(all));
    // The y of -5 and -7.5 lose their sign but part nothing: the three road points stay joined. In
    // the earlier table the x was negative too, and there the chain broke.
    EXPECT_EQ(Lines(2), Joined(Chain(roadPoints), Chain(shoulder)));
}

}  // namespace moss_import_test

namespace moss_import_test {

TEST(GenioRecords, TheFormatRecordGivesPointsALineAndTheFieldWidth) {
    struct Case {
        const char* line;
        GenioFormatRead read;
        int pointsPerLine, width;
    };
    // The count gives values a line and a point takes three, so points a line is count / 3 rounded
    // down: 6 gives 2, 5 gives 1, 12 gives 4. A count of 2 gives 0 and is refused, while a huge
    // count is held at 255.
    const Case cases[] = {
        {"001FORMAT(6F12.3)", GenioFormatRead::kSet, 2, 12},
        {"001FORMAT(3F12.3)", GenioFormatRead::kSet, 1, 12},
        {"001FORMAT(5F10.2)", GenioFormatRead::kSet, 1, 10},
        // A count of two digits: the width after its type letter still.
        {"001FORMAT(12F9.3)", GenioFormatRead::kSet, 4, 9},
        {"001FORMAT", GenioFormatRead::kKept, 7, 5},
        // No whole point a line, no width, a width past any record.
        {"001FORMAT(2F12.3)", GenioFormatRead::kDamaged, 7, 5},
        {"001FORMAT(6F.3)", GenioFormatRead::kDamaged, 7, 5},
        {"001FORMAT(6F256.3)", GenioFormatRead::kDamaged, 7, 5},
        {"001FORMAT(99999999999F12.3)", GenioFormatRead::kSet, 255, 12},
        {"001(6", GenioFormatRead::kDamaged, 7, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Starts from values no readable row expects, so a 7 and 5 afterwards prove that a kept or
        // damaged record left the format alone.
        GenioFormat format{7, 5};
        EXPECT_EQ(coreReadGenioFormat(c.line, format), c.read);
        EXPECT_EQ(format.pointsPerLine, c.pointsPerLine);
        EXPECT_EQ(format.width, c.width);
    }
}

TEST(GenioRecords, TheLabelIsCutFromCharacters4To14) {
    // A comma right after 080 is skipped and the next comma ends the label. Otherwise eleven bytes
    // are taken and the blanks around them dropped: two blanks and KERB LEFT fill the eleven
    // exactly, so the 0.0 stays out. Six two-byte letters make twelve bytes; the cut at eleven
    // goes back to five whole letters.
    const std::pair<const char*, const char*> cases[] = {
        {"080CL01", "CL01"},
        {"080,CL01,OTHER", "CL01"},
        {"080  KERB LEFT     0.0", "KERB LEFT"},
        {"080ABCDEFGHIJKLMNOP", "ABCDEFGHIJK"},
        {"080", ""},
        {"080,", ""},
        // Eleven bytes that end between two characters: no half letter.
        {"080Baugrenze_\u00e4", "Baugrenze_"},
        {"080\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4", "\u00e4\u00e4\u00e4\u00e4\u00e4"},
        {"080Baugrenze\u00e4", "Baugrenze\u00e4"},
    };
    for (const auto& [line, label] : cases)
        EXPECT_EQ(coreGenioLabel(line), label) << line;
}

TEST(GenioRecords, FieldsAreReadByColumnAndAZeroPointTold) {
    double v[3];
    // Four fields of twelve characters, 48 in all, so 36 is the start of the last field and 48 is
    // just past the end.
    const std::string line = "      -1.500    +2.25000     3.12500   1e3     x";
    EXPECT_EQ(coreReadMossValues(v, line, 0, 12), 1);
    EXPECT_EQ(v[0], -1.5);
    EXPECT_EQ(v[1], 2.25);
    EXPECT_EQ(v[2], 3.125);
    // A field cut by the line's end, one holding no number, one past the end.
    EXPECT_EQ(coreReadMossValues(v, line, 36, 12), 1);
    EXPECT_EQ(v[0], 1000);
    EXPECT_EQ(v[1], 0);
    EXPECT_EQ(v[2], 0);
    // Fields past the end read as zero, so a start at the line's end gives a zero point.
    EXPECT_EQ(coreReadMossValues(v, line, 48, 12), 0);
    // The result is 0 when the first two values are zero, whatever the height. The values are
    // filled in all the same, so the height of 12 can still be read.
    EXPECT_EQ(coreReadMossValues(v, "         0.0         0.0        12.0", 0, 12), 0);
    EXPECT_EQ(v[2], 12);
}

}  // namespace moss_import_test
