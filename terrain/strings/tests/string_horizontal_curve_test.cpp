#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/modal_answers.h"
#include "platform/ui/ui_defs.h"
#include "string_arc_geometry.h"
#include "string_edit_fixture.h"
#include "terrain/strings_commands.h"

namespace {

class HorizontalCurve : public CurveFamilies {
protected:
    void Run(const std::string& typed) {
        Typed(typed);
        Start(stringsHorizontalCurve);
        cadMacroState().TextActive = 0;
    }
};

// The right angle east then north, picks 10 before and 20 after the corner:
// the tangent length is 10, so the arc starts at the nearer vertex and ends 10
// up the northward straight, about (1110, 2110) with radius 10. The corner
// vertex goes to the arc's middle: 10 from the centre towards the chord's
// midpoint (1115, 2105), (1110 + 5 sqrt 2, 2110 - 5 sqrt 2).
// Picked the other way round, the range is turned to run forward: the same arc.
TEST_F(HorizontalCurve, ARightAngleTakesTheArcOfTheShorterTangentAndLeavesTheSecondVertex) {
    for (const bool backward : {false, true}) {
        SCOPED_TRACE(backward ? "picked backward" : "picked forward");
        TearDown();
        SetUp();
        Run(backward ? At(kCurveOpenMaster[3]) + At(kCurveOpenMaster[1]) + "YES"
                     : At(kCurveOpenMaster[1]) + At(kCurveOpenMaster[3]) + "YES");
        const auto family = Read("OPEN");
        const std::vector<EastNorth> expected = {kCurveOpenMaster[0],
                                                 kCurveOpenMaster[1],
                                                 {1117.0710678, 2102.9289322},
                                                 kCurveOpenMaster[3],
                                                 kCurveOpenMaster[4]};
        ASSERT_EQ(family.at("OPEN").size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(Plan(family.at("OPEN")[i]).east, expected[i].east, 1e-6);
            EXPECT_NEAR(Plan(family.at("OPEN")[i]).north, expected[i].north, 1e-6);
        }
        EXPECT_NEAR(std::hypot(family.at("OPEN")[2].y - 1110, family.at("OPEN")[2].x - 2110), 10, 1e-9);
        EXPECT_FLOAT_EQ(family.at("OPEN")[2].offset, 0);
        // The child follows the new corner: 3 off both master segments beside it.
        const auto& m = family.at("OPEN");
        const auto& k = family.at("OPEN_OFF")[2];
        for (int a : {1, 2}) {
            const double dx = m[a + 1].x - m[a].x, dy = m[a + 1].y - m[a].y;
            EXPECT_NEAR(std::fabs((k.x - m[a].x) * dy - (k.y - m[a].y) * dx) / std::hypot(dx, dy), 3, 1e-3)
                << a;
        }
        ExpectSettled("OPEN");
    }
}

// A right turn, east along north 2300 then south. Picked 10 before and 20
// after the corner (1120, 2300), the arc about (1110, 2290) of radius 10
// takes the corner vertex to its middle, (1110 + 5 sqrt 2, 2290 + 5 sqrt 2).
// Picked 20 before and 10 after the corner (1100, 2300), the tangent length
// is 10 again and the arc ends at the second vertex: the first vertex's
// straight runs on to the first tangent point (1090, 2300), where the vertex
// after it goes; the second vertex stays.
TEST_F(HorizontalCurve, ARightTurnCurvesFromTheNearerVertexEitherWay) {
    const struct {
        const char* label;
        std::vector<EastNorth> line, after;
    } cases[] = {
        {"nearer first",
         {{1060, 2300}, {1110, 2300}, {1120, 2300}, {1120, 2280}, {1120, 2240}},
         {{1060, 2300}, {1110, 2300}, {1117.0710678, 2297.0710678}, {1120, 2280}, {1120, 2240}}},
        {"farther first",
         {{1060, 2300}, {1080, 2300}, {1100, 2300}, {1100, 2290}, {1100, 2260}},
         {{1060, 2300}, {1080, 2300}, {1090, 2300}, {1100, 2290}, {1100, 2260}}},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.label);
        TearDown();
        SetUp();
        const std::string path = NewTerrainFamily("TURN");
        Vertices vertices;
        for (const EastNorth& p : check.line)
            vertices.emplace_back(p.north, p.east);
        AddTerrainString(path, "TURN", vertices);
        dbfStringsClose();
        ASSERT_EQ(dbfStringMakeSelection(path.c_str(), "TURN"), 1);
        stringsRecalc();
        Run(At(check.line[1]) + At(check.line[3]) + "YES");
        ExpectPlan(PlanOf(path, "TURN"), check.after);
    }
}

// A master east along north 2250 to the corner (1080, 2250), then north,
// with its chainage string every 10. Picked at 1060 and 20 up the north
// straight, the arc about (1060, 2270) of radius 20 takes the corner to
// (1060 + 10 sqrt 2, 2270 - 10 sqrt 2); the chainage string runs on the
// master's new chords: its vertex at 30 half way from (1060, 2250) to the
// new corner, the one at 50 half way from there to (1080, 2270).
TEST_F(HorizontalCurve, AMastersChainageStringIsLaidOnTheCurvedMaster) {
    const auto at = [](int c) {
        return c <= 40 ? EastNorth{1040.0 + c, 2250} : EastNorth{1080, 2250.0 + (c - 40)};
    };
    std::vector<EditCorner> corners;
    for (int c = 0; c <= 80; c += 20)
        corners.push_back({static_cast<double>(c), at(c).north, at(c).east});
    const std::string path = AddChainageFamily("MAIN", corners, 10, [](double) { return 102; });
    ASSERT_EQ(dbfStringMakeSelection(path.c_str(), "MAIN"), 1);
    stringsRecalc();

    uiQueueAnswer(IDOK, "select 9087 MAIN");
    uiQueueAnswer(IDOK, "select 9087 MAIN");
    Run(At(at(20)) + At(at(60)) + "YES");
    const double r = 10 * std::sqrt(2.0);
    const EastNorth corner{1060 + r, 2270 - r};
    const std::map<std::string, std::vector<EastNorth>> expected = {
        {"MAIN", {at(0), at(20), corner, at(60), at(80)}},
        {"CHG_MAIN",
         {at(0),
          at(10),
          at(20),
          {(1060 + corner.east) / 2, (2250 + corner.north) / 2},
          corner,
          {(corner.east + 1080) / 2, (corner.north + 2270) / 2},
          at(60),
          at(70),
          at(80)}}};
    for (const auto& [name, points] : expected) {
        SCOPED_TRACE(name);
        ExpectPlan(PlanOf(path, name.c_str()), points);
    }
}

TEST_F(HorizontalCurve, StraightsThatNeverMeetOrAMissingStraightAreRefusedWithTheFileUnchanged) {
    const struct {
        const char* label;
        const char* family;
        std::vector<EastNorth> picks;
        const char* ringAnswer;
    } cases[] = {
        // East along the bottom, west along the top: parallel straights.
        {"parallel", "RING", {kCurveRingMaster[1], kCurveRingMaster[3]}, "check 10376"},
        // The last vertex picked: no straight after the vertex before it.
        {"no straight after", "OPEN", {kCurveOpenMaster[2], kCurveOpenMaster[4]}, nullptr},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.label);
        uiClearAnswers();
        const std::string before = Bytes(PathOf(check.family));
        if (check.ringAnswer != nullptr)
            uiQueueAnswer(IDOK, check.ringAnswer);
        uiQueueAnswer(IDOK);
        std::string typed;
        for (const EastNorth& p : check.picks)
            typed += At(p);
        Run(typed);
        EXPECT_EQ(Told("No curve possible"),
                  std::vector<std::string>{"A radial curve cannot be computed between these two vertices."});
        EXPECT_EQ(Bytes(PathOf(check.family)), before);
    }
}

TEST_F(HorizontalCurve, NoToTheConfirmationOrEscapeAtAPickLeavesTheFileByteForByte) {
    const std::string before = Bytes(m_open);
    for (const std::string& typed : {At(kCurveOpenMaster[1]) + At(kCurveOpenMaster[3]) + "NO",
                                     At(kCurveOpenMaster[1]) + "[#]", std::string("[#]")}) {
        SCOPED_TRACE(typed);
        Run(typed);
        EXPECT_EQ(Bytes(m_open), before);
    }
}

// On the offset child 3 outside the corner (east along north 2097, then north
// along east 1123) the picks lie 13 and 23 from the corner: the arc about
// (1110, 2110) of radius 13, the corner vertex at its middle. The child keeps
// it there through the family's recalculation.
TEST_F(HorizontalCurve, OnAChildThePlacedVerticesHangFromTheParentWhereTheCurvePutThem) {
    const auto start = Read("OPEN");
    const auto& child = start.at("OPEN_OFF");
    ASSERT_EQ(child.size(), 5u);
    ASSERT_NEAR(child[2].y, 1123, 1e-6);
    ASSERT_NEAR(child[2].x, 2097, 1e-6);
    Run(At(Plan(child[1])) + At(Plan(child[3])) + "YES");
    const double r = 13 / std::sqrt(2.0);
    const auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        const auto family = Read("OPEN");
        const auto& curved = family.at("OPEN_OFF");
        EXPECT_NEAR(curved[2].y, 1110 + r, 1e-3);
        EXPECT_NEAR(curved[2].x, 2110 - r, 1e-3);
        EXPECT_NEAR(curved[2].z, 101.5, 1e-6);
        for (int i : {0, 1, 3, 4}) {
            EXPECT_NEAR(curved[i].y, child[i].y, 1e-6) << i;
            EXPECT_NEAR(curved[i].x, child[i].x, 1e-6) << i;
        }
        // The master is not touched.
        for (std::size_t i = 0; i < kCurveOpenMaster.size(); ++i)
            EXPECT_NEAR(family.at("OPEN")[i].y, kCurveOpenMaster[i].east, 1e-9);
    };
    check("after the command");
    Recalculate("OPEN");
    check("after a recalculation");
    ExpectSettled("OPEN");
}

// The child's corner vertex hanging from no parent vertex (its parent
// chainage a quarter off): curved, the family's recalculation would lay it
// on the parent. The curve is refused with a word, the file unchanged.
TEST_F(HorizontalCurve, AChildVertexWithoutItsParentVertexIsNotLaidOntoTheParent) {
    RewriteString(m_open, "OPEN_OFF",
                  [](UI_LIST& vertices) { static_cast<CVertexEle*>(vertices.Get(2))->m_vertexRef += 0.25; });
    Recalculate("OPEN");
    const auto start = Read("OPEN");
    const auto& child = start.at("OPEN_OFF");
    ASSERT_NEAR(std::hypot(child[2].y - 1120, child[2].x - 2100), 3 * std::sqrt(2.0), 1e-6);
    const std::string before = Bytes(m_open);
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK);
    Run(At(Plan(child[1])) + At(Plan(child[3])) + "YES");
    EXPECT_EQ(Told("No curve possible"), std::vector<std::string>{"The arc cannot be kept on this offset string"});
    EXPECT_EQ(Bytes(m_open), before);
    Recalculate("OPEN");
    const auto family = Read("OPEN");
    const auto& curved = family.at("OPEN_OFF");
    ASSERT_EQ(curved.size(), child.size());
    // Where it was, not on the master's corner.
    EXPECT_NEAR(std::hypot(curved[2].y - 1120, curved[2].x - 2100), 3 * std::sqrt(2.0), 1e-6);
}

// Which way the string turns into the curve (x north, y east): running east
// with the centre to the north is a left turn, counterclockwise in the view;
// to the south a right turn; a vertex on the centre gives no direction.
TEST(HorizontalCurveDirection, TheArcTurnsTheWayTheStringRunsIntoIt) {
    const struct {
        const char* label;
        PNT_2D_record centre, previous, vertex;
        bool counterClockwise;
    } cases[] = {
        {"east, centre north", {2110, 1110}, {2100, 1060}, {2100, 1110}, true},
        {"east, centre south", {2290, 1110}, {2300, 1060}, {2300, 1110}, false},
        {"west, centre north", {2110, 1110}, {2100, 1160}, {2100, 1110}, false},
        {"north, centre west", {2120, 1100}, {2100, 1120}, {2120, 1120}, true},
        {"on the centre", {2100, 1110}, {2100, 1060}, {2100, 1110}, true},
    };
    for (const auto& check : cases)
        EXPECT_EQ(stringsArcDirection(check.centre, check.previous, check.vertex), check.counterClockwise)
            << check.label;
}

}  // namespace
