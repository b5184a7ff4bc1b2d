// QUERYEL: the nearest element's texts in a box or handed to a macro line;
// a pick on nothing asks again; the lengths of polylines with arc vertices.
#include "cad/file/element_query.h"

#include <cmath>

#include "cad/base/macro_state.h"
#include "cad/input/data_items.h"
#include "cad/store/element_records.h"
#include "cad/store/fileblock_seeds.h"
#include "cad/store/polyline_records.h"
#include "edit_verb_fixture.h"
#include "platform/ui/modal_answers.h"

namespace {

// Runs the query verb on small drawings and checks the message box texts it raises, or the macro
// variables it fills instead. Tests that need elements name the object being built, add to it,
// close it with addpat("_") and only then type a pick through Run and World. Most coordinates are
// multiples of Unit(), so the texts show round world numbers whatever the drawing's scale. The
// last test needs no engine: it lays out polyline records by hand and measures them directly.
class ElementQueryTest : public EditVerbTest {
public:
    void SetUp() override {
        EditVerbTest::SetUp();
        // Empties the recorded boxes, so that the counts in a test cover its own query alone.
        uiClearAnswers();
    }
    std::vector<std::string> Boxes() {
        std::vector<std::string> texts;
        // Records of another kind are passed over, so a count of boxes means message boxes and
        // nothing else.
        for (const ModalRecord& r : uiModalRecords())
            if (r.kind == "MessageBox")
                texts.push_back(r.text);
        return texts;
    }
    // Drawing units per world unit.
    double Unit() { return 1.0 / Engine().DrawingToWorldLength(1.0); }
};

TEST_F(ElementQueryTest, ZeroLengthLineIsReportedAsAPoint) {
    Drawing().addpat("DOT");
    tPatternHeader(Drawing().CurrentObject()).SetParentName("P");
    // Both ends coincide, which is what turns the report from a line into a point. If a drawing
    // unit were 0.1 world units, Unit() would be 10 and the point would lie at 50, still reported
    // as 5.000.
    cadbuild::AddLine(Engine(), 5 * Unit(), 5 * Unit(), 5 * Unit(), 5 * Unit());
    Drawing().addpat("_");
    EXPECT_EQ(Run("QUERYEL", World(5 * Unit(), 5 * Unit())), 0);
    const std::vector<std::string> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    // rfind with position 0 can match only at the start, so this is a prefix test. The parent's
    // name and the object's own are joined by a space.
    EXPECT_EQ(boxes[0].rfind("Point: 'P DOT'  Layer: '", 0), 0u) << boxes[0];
    EXPECT_NE(boxes[0].find("Point Coords:      5.000      5.000"), std::string::npos) << boxes[0];
}

TEST_F(ElementQueryTest, PickOnAnEmptyDrawingReportsNothing) {
    // Two picks are typed because a miss asks for another point; with no element to find, both
    // miss, and the verb still returns 0.
    EXPECT_EQ(Run("QUERYEL", World(5 * Unit(), 60 * Unit()) + " " + World(5 * Unit(), 0)), 0);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(ElementQueryTest, LineIsReportedWithItsLengthAndEnds) {
    Drawing().addpat("L");
    // With an empty parent name the joining space remains, hence ' L' in the expected text.
    tPatternHeader(Drawing().CurrentObject()).SetParentName("");
    cadbuild::AddLine(Engine(), 0, 0, 10 * Unit(), 0);
    Drawing().addpat("_");
    // The pick lies one world unit off the line: it has to be near the element, not on it.
    EXPECT_EQ(Run("QUERYEL", World(5 * Unit(), 1 * Unit())), 0);
    const std::vector<std::string> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("Line: ' L'", 0), 0u) << boxes[0];
    EXPECT_NE(boxes[0].find("Line Coords:      0.000      0.000     10.000      0.000"), std::string::npos)
        << boxes[0];
    // A lone line must not be counted as a duplicate of itself.
    EXPECT_EQ(boxes[0].find("duplicate"), std::string::npos) << boxes[0];
}

TEST_F(ElementQueryTest, ClosedSquarePolylineTotalsItsFourSides) {
    Drawing().addpat("SQ");
    const double s = 10 * Unit();
    std::uint8_t* p = cadbuild::AddPolyline(Engine(), {{0, 0}, {s, 0}, {s, s}, {0, s}});
    // The closing side exists only through this flag, not as a fifth vertex: three stored sides
    // give 30, the flag brings the total to 40, and nVertex stays 4.
    cadSetPolylineClosed(p, true);
    Drawing().addpat("_");
    EXPECT_EQ(Run("QUERYEL", World(s, s / 2)), 0);
    const std::vector<std::string> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("nVertex=4"), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[0].find("Total length:     40.000"), std::string::npos) << boxes[0];
}

TEST_F(ElementQueryTest, OverlappingSecondLineAddsTheDuplicateWarning) {
    Drawing().addpat("L");
    cadbuild::AddLine(Engine(), 0, 0, 10 * Unit(), 0);
    // This line runs from 2 to 8 inside the first one's 0 to 10, so the warning must come from
    // overlap and not from equal ends.
    cadbuild::AddLine(Engine(), 2 * Unit(), 0, 8 * Unit(), 0);
    Drawing().addpat("_");
    EXPECT_EQ(Run("QUERYEL", World(5 * Unit(), 1 * Unit())), 0);
    const std::vector<std::string> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("\nWarning: duplicate lines"), std::string::npos) << boxes[0];
}

// A quarter arc of radius 10 turning counter-clockwise, then the same ends
// taken clockwise: the three quarters the other way.
TEST_F(ElementQueryTest, ArcReportsRadiusAndLengthTheWayItTurns) {
    // The lengths are cut after two decimals and matched as substrings: 10 * pi/2 = 15.708 and 10
    // * 3*pi/2 = 47.124.
    struct Case {
        int cw;
        const char* length;
        const char* included;
    } cases[] = {{0, "Arc Length = 15.70", "Included Angle = 90"},
                 {1, "Arc Length = 47.12", "Included Angle = 270"}};
    double cx = 0;
    for (const Case& c : cases) {
        Drawing().addpat("A");
        std::uint8_t* arc = cadbuild::AddArc(Engine(), cx, 0, 10 * Unit(), 0, M_PI / 2);
        // Centre, radius and end angles are the same in both cases; this field alone decides which
        // way round the arc is measured.
        cadPut(arc, ArcLayout::kCw, static_cast<std::int16_t>(c.cw));
        Drawing().addpat("_");
        // Without this the second pass would also find the first pass's box and the count of one
        // would fail.
        uiClearAnswers();
        // The pick is the arc's end at angle 0, which lies on the arc whichever way it turns.
        EXPECT_EQ(Run("QUERYEL", World(cx + 10 * Unit(), 0)), 0);
        const std::vector<std::string> boxes = Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].find("Radius=10"), std::string::npos) << boxes[0];
        EXPECT_NE(boxes[0].find(c.length), std::string::npos) << boxes[0];
        EXPECT_NE(boxes[0].find(c.included), std::string::npos) << boxes[0];
        cx += 100 * Unit();  // the next arc far from this one
    }
}

TEST_F(ElementQueryTest, FileblockShowsItsNameScaleAndSeeds) {
    tVirtualDrawing& vd = Drawing();
    // The header is a view of the object being built, so the calls below turn that object itself
    // into a fileblock before it is closed.
    tPatternHeader h(vd.CurrentObject());
    h.SetName("FB");
    h.SetObjectType(kObjFileblock);
    cadPut(vd.CurrentObject(), PatternLayout::kScaleX, 2.0f);
    cadPut(vd.CurrentObject(), PatternLayout::kScaleY, 2.0f);
    // In a seed's text the part before the colon is reported as the seed and the part after it as
    // its path.
    cadAddDataItem(Engine(), 0, 0, kSeedUnloaded, 0, 0, "A : KERB @");
    cadAddDataItem(Engine(), 1, 0, kSeedUnloaded, 0, 0, "B : WALL @");
    vd.addpat("_");
    EXPECT_EQ(Run("QUERYEL", World(1, 0)), 0);
    const std::vector<std::string> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("Fileblock Name: FB\nScale: 2.000  Rotation: 0.000\nSeed: A  Path: KERB", 0), 0u)
        << boxes[0];
    EXPECT_NE(boxes[0].find("\nSeed: B  Path: WALL"), std::string::npos) << boxes[0];
}

TEST_F(ElementQueryTest, MacroLineNamesTheVariablesAndNoBoxIsShown) {
    Drawing().addpat("L");
    tPatternHeader(Drawing().CurrentObject()).SetParentName("");
    cadbuild::AddLine(Engine(), 0, 0, 10 * Unit(), 0);
    Drawing().addpat("_");
    cadMacroState().EnterTextMacro("query.mac");
    // The whole line goes through the command interpreter, since the three variable names follow
    // the pick; they receive the heading, the length and the coordinates in that order.
    EXPECT_EQ(Engine().ExecuteCommandLine(("QUERYEL " + World(5 * Unit(), 0) + " T$ A$ C$").c_str()), 0);
    EXPECT_TRUE(Boxes().empty());
    std::string t, a, c;
    EXPECT_EQ(macGetStringVar("T$", t), 0);
    EXPECT_EQ(macGetStringVar("A$", a), 0);
    EXPECT_EQ(macGetStringVar("C$", c), 0);
    EXPECT_EQ(t.rfind("Line: ' L'", 0), 0u) << t;
    EXPECT_EQ(a.rfind("Length=", 0), 0u) << a;
    EXPECT_EQ(c.rfind("Line Coords:", 0), 0u) << c;
}

// Vertex kinds 1 and 2 mark an arc centre between its neighbours: a half
// circle of radius 1 either way, a quarter one way and three quarters the other.
TEST(PolylineLength, ArcVerticesAreMeasuredAlongTheArc) {
    // Kinds run parallel to points, one per vertex. Closing the 3 and 4 sides adds the hypotenuse:
    // 3 + 4 + 5 = 12. In the last case the line from -5 to 1 gives 6 and the quarter arc pi/2; the
    // centre is no stop on the path, so the radii to it add nothing.
    struct Case {
        const char* what;
        std::vector<std::pair<double, double>> points;
        std::vector<int> kinds;
        bool closed;
        double length;
    } cases[] = {
        {"straight open", {{0, 0}, {3, 0}, {3, 4}}, {0, 0, 0}, false, 7},
        {"straight closed", {{0, 0}, {3, 0}, {3, 4}}, {0, 0, 0}, true, 12},
        {"quarter kind 2", {{1, 0}, {0, 0}, {0, 1}}, {0, 2, 0}, false, M_PI / 2},
        {"three quarters kind 1", {{1, 0}, {0, 0}, {0, 1}}, {0, 1, 0}, false, 3 * M_PI / 2},
        {"line then arc", {{-5, 0}, {1, 0}, {0, 0}, {0, 1}}, {0, 0, 2, 0}, false, 6 + M_PI / 2},
    };
    for (const Case& c : cases) {
        const int n = static_cast<int>(c.points.size());
        // Vertices count from 0, so the offset of vertex n is just past the last one and serves as
        // the record's size. Fields not written below stay zero.
        std::vector<std::uint8_t> r(static_cast<std::size_t>(cadPolylineVertex(n)), 0);
        // The record starts with its own length in bytes, followed at offset 4 by its type.
        cadPut(r.data(), 0, static_cast<std::int32_t>(r.size()));
        cadPut(r.data(), 4, static_cast<std::int16_t>(kRecPolyline));
        cadPut(r.data(), PolylineLayout::kCount, static_cast<std::int16_t>(n));
        for (int i = 0; i < n; ++i) {
            cadPut(r.data(), cadPolylineVertex(i) + PolylineLayout::kVx, c.points[i].first);
            cadPut(r.data(), cadPolylineVertex(i) + PolylineLayout::kVy, c.points[i].second);
            cadPut(r.data(), cadPolylineVertex(i) + PolylineLayout::kVKind,
                   static_cast<std::int16_t>(c.kinds[i]));
        }
        cadSetPolylineClosed(r.data(), c.closed);
        EXPECT_NEAR(cadPolylineLength(r.data()), c.length, 1e-9) << c.what;
    }
}

}  // namespace
