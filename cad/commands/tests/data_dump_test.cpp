// DUMPDATA: blocks dumped through a dummy insert at the origin, objects
// chosen by layer and name, element lines in world coordinates.
#include "cad/draw/data_dump.h"

#include <cmath>
#include <cstdio>
#include <fstream>

#include "cad/base/all_paths.h"
#include "cad/store/block_expand.h"
#include "cad/store/drawing_state.h"
#include "edit_verb_fixture.h"

namespace {

// Builds a small drawing, runs DUMPDATA through Run with Out() as the last answer, and checks the
// file it wrote. Lines and Starting read that file afresh on every call, so the command has to run
// before either is used.
class DataDumpTest : public EditVerbTest {
public:
    void SetUp() override {
        EditVerbTest::SetUp();
        std::filesystem::create_directories(m_folder / "Users" / "Guest");
        cadSetAllPaths(AllPaths(m_folder.string() + "/", (m_folder / "Users").string()));
    }
    // Opens a named object, fills in its header and gives it one line. The closing addpat leaves a
    // new object current, so that what a test adds next does not land in this one.
    void AddObject(const char* parent, const char* name, int layer = 0) {
        Drawing().addpat(name);
        tPatternHeader h(Drawing().CurrentObject());
        h.SetParentName(parent);
        h.SetLayer(static_cast<std::int16_t>(layer));
        cadbuild::AddLine(Engine(), 0, 0, 10, 0);
        Drawing().addpat("_");
    }
    // Keeps empty lines, because the tests compare the number of lines with the number DUMPDATA
    // returns. A file that cannot be opened gives an empty list, so a size check has to come
    // before any index.
    std::vector<std::string> Lines() {
        std::ifstream in(Out());
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // rfind with position 0 can match at the start of the line and nowhere else, which makes it a
    // prefix test. The blank at the end of a prefix such as "  parent P " keeps longer names out.
    std::vector<std::string> Starting(const std::string& prefix) {
        std::vector<std::string> found;
        for (const std::string& line : Lines())
            if (line.rfind(prefix, 0) == 0)
                found.push_back(line);
        return found;
    }
    std::string Out() { return (m_folder / "data.dmp").string(); }
};

TEST_F(DataDumpTest, BlocksComeFirstWithTheirObjectsPlacedAtTheOrigin) {
    std::uint8_t* defaults = Engine().GetDrawingState().GetDrawingDefaults();
    // Off before the dump, so that the check near the end can tell whether the command put the
    // switch back.
    cadPut(defaults, DrawingDefaultsLayout::kOriginSwitch, std::int16_t{0});
    ASSERT_EQ(Run("STARTBLOCK", "frame " + World(1, 1)), 0);
    Drawing().addpat("EDGE");
    // With the block's base at (1, 1) this line from (1, 1) to (11, 1) comes out as (0, 0) to (10,
    // 0), the end points expected below.
    cadbuild::AddLine(Engine(), 1, 1, 11, 1);
    Drawing().addpat("_");
    ASSERT_EQ(Run("ENDBLOCK", ""), 0);
    const std::int32_t key = Drawing().GetBlocks().FindByName("FRAME");
    ASSERT_GE(key, 0);
    Drawing().addpat("HOUSE");
    tPatternHeader(Drawing().CurrentObject()).SetParentName("P");
    cadAddBlockInsert(Engine(), key, "FRAME", 5, 5, 0, 2, 2, 1, 0);
    Drawing().addpat("_");

    const int offered = Run("DUMPDATA", "* \"* *\" yes " + Out());
    const std::vector<std::string> lines = Lines();
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "=============================================");
    EXPECT_EQ(lines[3].rfind("STARTBLOCK FRAME  [0.000000,0.000000] storescale=", 0), 0u) << lines[3];
    // The texts ending in a line end ("=====", STARTBLOCK, ENDBLOCK, INSERT)
    // each add one empty line to the file that was not offered.
    EXPECT_EQ(offered, static_cast<int>(lines.size()) - 4);
    EXPECT_EQ(Starting("ENDBLOCK").size(), 1u);

    // The block's line moved by minus its base point.
    const std::vector<std::string> elements = Starting("line ");
    // One line element in the whole file: the insert in HOUSE is written as an INSERT line and its
    // contents are not listed a second time.
    ASSERT_EQ(elements.size(), 1u);
    double x1, y1, x2, y2;
    ASSERT_EQ(std::sscanf(elements[0].c_str(), "line %lf %lf %lf %lf", &x1, &y1, &x2, &y2), 4);
    double ex1 = 0, ey1 = 0, ex2 = 10, ey2 = 0;
    Engine().DrawingToWorld(ex1, ey1);
    Engine().DrawingToWorld(ex2, ey2);
    EXPECT_NEAR(x1, ex1, 1e-3);
    EXPECT_NEAR(y1, ey1, 1e-3);
    EXPECT_NEAR(x2, ex2, 1e-3);
    EXPECT_NEAR(y2, ey2, 1e-3);
    // The dump leaves the drawing's origin switch as it was.
    EXPECT_EQ(cadGet<std::int16_t>(defaults, DrawingDefaultsLayout::kOriginSwitch), 0);

    const std::vector<std::string> inserts = Starting("INSERT ");
    ASSERT_EQ(inserts.size(), 1u);
    EXPECT_EQ(inserts[0].rfind("INSERT \"FRAME\" index=" + std::to_string(key) + " [", 0), 0u) << inserts[0];
    EXPECT_NE(inserts[0].find("xscl=2 yscl=2 ang=0"), std::string::npos) << inserts[0];
    EXPECT_EQ(Starting("  parent P ").size(), 1u);
}

TEST_F(DataDumpTest, ObjectsAreChosenByLayerAndName) {
    const int roads = Engine().GetLayerTable().Add("ROADS");
    ASSERT_GT(roads, 0);
    AddObject("P", "HOUSE", 0);
    AddObject("P", "KERB", roads);
    // Same name and layer as the object before it, so the parent alone tells the two apart in the
    // "P *" and "Q K*" cases.
    AddObject("Q", "KERB", roads);
    // The empty current object is dumped like any other.
    tPatternHeader current(Drawing().CurrentObject());
    current.SetParentName("Z");
    current.SetName("CUR");
    // The name pattern is one quoted answer with a part for the parent and a part for the object.
    // Layer names match in either case, as "roads" and "ROADS" show; NONE matches no layer and
    // leaves the opening line alone.
    struct Case {
        const char* layers;
        const char* names;
        std::vector<std::string> parents;
    } cases[] = {
        {"*", "\"* *\"", {"P HOUSE", "P KERB", "Q KERB", "Z CUR"}},
        {"roads", "\"* *\"", {"P KERB", "Q KERB"}},
        {"*", "\"P *\"", {"P HOUSE", "P KERB"}},
        {"ROADS", "\"Q K*\"", {"Q KERB"}},
        {"NONE", "\"* *\"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layers) + " " + c.names);
        const int offered = Run("DUMPDATA", std::string(c.layers) + " " + c.names + " no " + Out());
        std::vector<std::string> parents;
        for (const std::string& line : Starting("  parent ")) {
            char parent[32], name[32];
            ASSERT_EQ(std::sscanf(line.c_str(), "  parent %31s object %31s", parent, name), 2);
            parents.push_back(std::string(parent) + " " + name);
        }
        EXPECT_EQ(parents, c.parents);
        // Headers only: five lines per object after the opening empty line.
        EXPECT_EQ(offered, 1 + 5 * static_cast<int>(c.parents.size()));
        // Without blocks no text here ends in a line end, so the file has as many lines as were
        // offered: 21 for four objects, 11 for two, 1 for none.
        EXPECT_EQ(static_cast<int>(Lines().size()), offered);
        EXPECT_TRUE(Starting("line ").empty());
    }
}

TEST_F(DataDumpTest, ElementLinesOfEachKind) {
    Drawing().addpat("MIXED");
    std::uint8_t* line = cadbuild::AddLine(Engine(), 0, 0, 10, 0);
    tRecordFlags(line).SetSelection(2);
    std::uint8_t* arrow = Engine().AddElement(kRecArrow);
    ASSERT_NE(arrow, nullptr);
    cadPut(arrow, ArrowLayout::kHeadLength, 2.5f);
    std::uint8_t* unknown = Engine().AddElement(kRecLine3D);
    Drawing().addpat("_");
    // One opening line, five header lines and three elements make nine, which puts the elements at
    // indexes 6 to 8 in the order they were added.
    ASSERT_EQ(Run("DUMPDATA", "* \"* MIXED\" yes " + Out()), 1 + 5 + 3);
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[6].rfind("line ", 0), 0u);
    EXPECT_EQ(lines[6].substr(lines[6].size() - 2), " 2") << "the selection mark ends the line";
    EXPECT_EQ(lines[7].rfind("arrow ", 0), 0u);
    EXPECT_NE(lines[7].find("  2.5 "), std::string::npos) << lines[7];
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(lines[8], "unrecognized element " + std::to_string(kRecLine3D));
}

TEST_F(DataDumpTest, BitmapClipVerticesTurnedAndKeptWithinTheRecord) {
    Drawing().addpat("PICTURE");
    std::uint8_t* bitmap = Engine().AddElement(kRecNewBitmap);
    ASSERT_NE(bitmap, nullptr);
    cadPut(bitmap, BitmapLayout::kX, 0.0);
    cadPut(bitmap, BitmapLayout::kY, 0.0);
    cadPut(bitmap, BitmapLayout::kRotation, M_PI / 2);
    // The vertex (10, 0), x first and y eight bytes on, becomes (0, 10) after the quarter turn,
    // the point expected below.
    cadPut(bitmap, BitmapLayout::kClipVertices, 10.0);
    cadPut(bitmap, BitmapLayout::kClipVertices + 8, 0.0);
    // A count far beyond the one vertex the record holds.
    cadPut(bitmap, BitmapLayout::kClipCount, std::int16_t{500});
    Drawing().addpat("_");
    ASSERT_GT(Run("DUMPDATA", "* \"* PICTURE\" yes " + Out()), 0);
    const std::vector<std::string> vertices = Starting("rotated clipvert ");
    // The dump stops at the end of the record: of the 500 vertices claimed, number 0 is written
    // and nothing after it.
    ASSERT_EQ(vertices.size(), 1u);
    double x = 0, y = 0, ex = 0, ey = 10;
    ASSERT_EQ(std::sscanf(vertices[0].c_str(), "rotated clipvert 0: %lf %lf", &x, &y), 2);
    Engine().DrawingToWorld(ex, ey);
    EXPECT_NEAR(x, ex, 1e-3);
    EXPECT_NEAR(y, ey, 1e-3);
}

TEST_F(DataDumpTest, CancelAndUnwritableFile) {
    AddObject("P", "A");
    EXPECT_EQ(Run("DUMPDATA", ""), -1);
    // The folder "missing" is never made, so opening the file fails. The cancelled run before it
    // returns -1 as well but shows no message.
    EXPECT_EQ(Run("DUMPDATA", "* \"* *\" no " + (m_folder / "missing" / "data.dmp").string()), -1);
    EXPECT_EQ(Shown("MessageBox"), std::vector<std::string>{"Can't open list file"});
}

TEST_F(DataDumpTest, DumpClearsTheHatchDisplay) {
    std::uint8_t* view = Engine().GetDrawingState().GetViewDefaults();
    cadPut(view, ViewSettingsLayout::kHatchDisplay, std::int16_t{1});
    AddObject("P", "A");
    ASSERT_GT(Run("DUMPDATA", "* \"* *\" no " + Out()), 0);
    EXPECT_EQ(cadGet<std::int16_t>(view, ViewSettingsLayout::kHatchDisplay), 0);
}

}  // namespace
