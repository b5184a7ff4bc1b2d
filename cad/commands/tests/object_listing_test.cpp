// LISTPAT and MAKEMRP: objects grouped by their names, empty objects and
// hidden layers passed over, and the fixed-width material records.
#include "cad/draw/object_listing.h"

#include <fstream>
#include <sstream>

#include "cad/base/all_paths.h"
#include "edit_verb_fixture.h"

namespace {

class ObjectListingTest : public EditVerbTest {
public:
    void SetUp() override {
        EditVerbTest::SetUp();
        std::filesystem::create_directories(m_folder / "Users" / "Guest");
        cadSetAllPaths(AllPaths(m_folder.string() + "/", (m_folder / "Users").string()));
    }
    // Stores one object under the two names. The closing addpat("_") makes a new object current,
    // so later calls leave this one alone; that new object holds no elements and so does not add
    // to the listed counts. The single line encloses no area.
    void AddObject(const char* parent, const char* name, bool empty = false) {
        Drawing().addpat(name);
        tPatternHeader(Drawing().CurrentObject()).SetParentName(parent);
        if (!empty)
            cadbuild::AddLine(Engine(), 0, 0, 10, 0);
        Drawing().addpat("_");
    }
    // Reads the file without its line ends. A file that cannot be opened gives an empty vector, so
    // a missing listing shows up as a failed comparison.
    std::vector<std::string> Lines(const std::string& path) {
        std::ifstream in(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    std::string Out() { return (m_folder / "list.txt").string(); }
};

// The objects are added out of order. The blank parent sorts first, then A before B under P, and
// the three A objects share one row. Quantities 1 + 3 + 1 give the returned 5; E has no elements
// and is in neither the rows nor the total.
TEST_F(ObjectListingTest, ListGroupsObjectsByNameSorted) {
    AddObject("P", "B");
    AddObject("P", "A");
    AddObject("P", "A");
    AddObject("", "C");
    AddObject("P", "A");
    AddObject("P", "E", true);

    // With "no" as the second word the area and perimeter columns stay 0; the next test passes
    // "yes" there and gets sums.
    EXPECT_EQ(Run("LISTPAT", "yes no " + Out()), 5);

    const std::vector<std::string> lines = Lines(Out());
    const std::vector<std::string> expected = {
        "Parent name      object name       Quantity           Area        Perimeter",
        "",
        "                  C                       1                0            0",
        " P                A                       3                0            0",
        " P                B                       1                0            0",
        "",
        "   There are 5 objects selected",
        " ",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(ObjectListingTest, AreasAndPerimetersAreSummedPerGroup) {
    for (int i = 0; i < 2; ++i) {
        Drawing().addpat("SQ");
        cadbuild::AddLine(Engine(), 0, 0, 10, 0);
        cadbuild::AddLine(Engine(), 10, 0, 10, 10);
        cadbuild::AddLine(Engine(), 10, 10, 0, 10);
        cadbuild::AddLine(Engine(), 0, 10, 0, 0);
        Drawing().addpat("_");
    }
    // The listing measures in world units, so the side of 10 drawing units is converted before it
    // is compared. Two squares then give an area of 2 * side * side and a perimeter of 8 * side.
    double x0 = 0, y0 = 0, x1 = 10, y1 = 0;
    Engine().DrawingToWorld(x0, y0);
    Engine().DrawingToWorld(x1, y1);
    const double side = x1 - x0;
    EXPECT_EQ(Run("LISTPAT", "yes yes " + Out()), 2);
    const std::vector<std::string> lines = Lines(Out());
    ASSERT_GE(lines.size(), 3u);
    std::istringstream row(lines[2]);
    std::string parent, name;
    int quantity = 0;
    double area = 0, perimeter = 0;
    row >> parent >> name >> quantity >> area >> perimeter;
    EXPECT_EQ(name, "SQ");
    EXPECT_EQ(quantity, 2);
    // The tolerances grow with the side, since the values are read back from printed text.
    EXPECT_NEAR(area, 2 * side * side, 1e-3 * side * side);
    EXPECT_NEAR(perimeter, 2 * 4 * side, 1e-3 * side);
}

TEST_F(ObjectListingTest, MrpRecordsAreNinetyCharactersWide) {
    AddObject("PARENT", "OBJ");
    AddObject("PARENT", "OBJ");
    // The return value counts objects, not records: two objects of the same names give 2 but share
    // one line.
    EXPECT_EQ(Run("MAKEMRP", "yes no " + Out()), 2);
    const std::vector<std::string> lines = Lines(Out());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].size(), 90u);
    // The 34 characters are the parent padded to 15, "00", the name padded to 15, and "00". The
    // quantity 2 appears further on as six digits.
    EXPECT_EQ(lines[0].substr(0, 34), "PARENT         00OBJ            00");
    EXPECT_NE(lines[0].find("000002"), std::string::npos);
}

TEST_F(ObjectListingTest, ManyObjectsAreListedUnsortedAfterAWarning) {
    // 1625 records are past the sort limit of 65000 bytes.
    for (int i = 0; i < 1625; ++i)
        AddObject("P", i % 2 ? "Y" : "X");
    // X and Y alternate, so no two neighbours share a name and each object becomes its own row.
    // The file then has 2 heading lines, 1625 rows and 3 closing lines; sorted, the same objects
    // would make only two rows.
    EXPECT_EQ(Run("LISTPAT", "yes no " + Out()), 1625);
    EXPECT_EQ(Shown("MessageBox"),
              std::vector<std::string>{"Too little memory to sort list .. will show unsorted list"});
    // Unsorted, every change of name starts a new group.
    EXPECT_EQ(Lines(Out()).size(), 2u + 1625u + 3u);
}

TEST_F(ObjectListingTest, UnwritableOutputFails) {
    AddObject("P", "A");
    // The folder "missing" is not created, so the list file cannot be opened there.
    EXPECT_EQ(Run("LISTPAT", "yes no " + (m_folder / "missing" / "list.txt").string()), -1);
    EXPECT_EQ(Shown("MessageBox"), std::vector<std::string>{"Can't open list file"});
}

TEST_F(ObjectListingTest, GeometryDumpListsLinesAndCircles) {
    // Type 52 is dumped as a line and 53 as a circle. Both hold three doubles at offsets 12, 20
    // and 28 and a 32-bit pen at 36: m1, m2 and c for the line, x, y and r for the circle.
    std::uint8_t* line = Drawing().AddGeometryRecord(52);
    cadPut(line, 12, 0.5);
    cadPut(line, 20, 1.0);
    cadPut(line, 28, 100.0);
    cadPut(line, 36, std::int32_t{4});
    std::uint8_t* circle = Drawing().AddGeometryRecord(53);
    cadPut(circle, 12, 2.0);
    cadPut(circle, 20, 3.0);
    cadPut(circle, 28, 500.0);
    cadPut(circle, 36, std::int32_t{6});
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(cadDumpGeometry(Engine(), out), 0);
    // The same stream is written and then read, so it must be repositioned in between.
    std::rewind(out);
    std::string text;
    // c is an int so that EOF stays distinct from every byte value.
    for (int c; (c = std::fgetc(out)) != EOF;)
        text.push_back(static_cast<char>(c));
    std::fclose(out);
    EXPECT_EQ(text,
              "\n  line  m1 0.5 m2 1 c 100 pen 4\n cir x y r 2 3 500 pen 6\n\n hit Space Bar to continue\n");
}

}  // namespace
