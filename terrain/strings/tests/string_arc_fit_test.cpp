#include <cmath>
#include <cstring>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "platform/ui/modal_answers.h"
#include "platform/ui/ui_defs.h"
#include "string_edit_fixture.h"
#include "terrain/strings_commands.h"

namespace {

class ArcThroughPoint : public CurveFamilies {
protected:
    // Starts the command with the two picks; the hook waits for the point.
    void Begin(const EastNorth& a, const EastNorth& b) {
        Typed(At(a) + At(b));
        Start(stringsHorizontal3PntFit);
        cadMacroState().TextActive = 0;
    }
    void Through(const EastNorth& p) {
        UserSnap(0);  // free: the click is the point
        MoveTo(p.east, p.north);
        Click(p.east, p.north);
    }
};

// The master's ends (1060, 2100) and (1120, 2160) lie 60 from (1120, 2100):
// a point on the quarter circle between them bends the three inner vertices
// to a quarter, a half and three quarters of its 90 degrees; a point east of
// the centre takes the other three quarters of the circle round, at steps of
// 67.5 degrees (python: 1120 + 60 sin b, 2100 + 60 cos b).
TEST_F(ArcThroughPoint, TheInnerVerticesGoOntoTheArcAtEqualAnglesTheWayThroughThePoint) {
    const struct {
        const char* label;
        EastNorth through;
        std::vector<EastNorth> inner;
    } cases[] = {
        {"the quarter circle",
         {1077.5735931, 2142.4264069},
         {{1064.567228, 2122.9610059}, {1077.5735931, 2142.4264069}, {1097.0389941, 2155.432772}}},
        {"three quarters round",
         {1180, 2100},
         {{1097.0389941, 2044.567228}, {1162.4264069, 2057.5735931}, {1175.432772, 2122.9610059}}},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.label);
        TearDown();
        SetUp();
        Begin(kCurveOpenMaster[0], kCurveOpenMaster[4]);
        ASSERT_TRUE(HookRunning());
        EXPECT_EQ(Prompt(), "Indicate point on arc (Escape to cancel)");
        Through(check.through);
        EXPECT_FALSE(HookRunning());
        const auto family = Read("OPEN");
        const auto& master = family.at("OPEN");
        ASSERT_EQ(master.size(), 5u);
        for (int i : {0, 4}) {
            EXPECT_NEAR(Plan(master[i]).east, kCurveOpenMaster[i].east, 1e-9) << "the ends stay";
            EXPECT_NEAR(Plan(master[i]).north, kCurveOpenMaster[i].north, 1e-9);
        }
        for (int i = 1; i <= 3; ++i) {
            EXPECT_NEAR(Plan(master[i]).east, check.inner[i - 1].east, 1e-6) << i;
            EXPECT_NEAR(Plan(master[i]).north, check.inner[i - 1].north, 1e-6) << i;
            EXPECT_DOUBLE_EQ(master[i].z, 102) << "heights unchanged";
        }
        ExpectSettled("OPEN");
    }
}

// On the ring, from vertex 4 on over the list's end to vertex 1: the inner
// vertices are the last and the first. Through the old place of the last,
// the circle about (1228.333, 2099) from vertex 4 turns the long way, 183.8
// degrees, the inner vertices at a third and two thirds of it (python).
TEST_F(ArcThroughPoint, OnTheRingTheRangeRunsOverTheListsEnd) {
    uiQueueAnswer(IDOK, "check 10375");  // forward, over the end
    Begin(kCurveRingMaster[4], kCurveRingMaster[1]);
    ASSERT_TRUE(HookRunning());
    Through(kCurveRingMaster[5]);
    EXPECT_FALSE(HookRunning());
    const auto family = Read("RING");
    const auto& ring = family.at("RING");
    ASSERT_EQ(ring.size(), 6u);
    const EastNorth inner[] = {{1200.5846373, 2047.6795592}, {1169.9923815, 2098.6666522}};  // 0 and 5
    EXPECT_NEAR(Plan(ring[0]).east, inner[0].east, 1e-6);
    EXPECT_NEAR(Plan(ring[0]).north, inner[0].north, 1e-6);
    EXPECT_NEAR(Plan(ring[5]).east, inner[1].east, 1e-6);
    EXPECT_NEAR(Plan(ring[5]).north, inner[1].north, 1e-6);
    for (int i : {1, 2, 3, 4}) {
        EXPECT_NEAR(Plan(ring[i]).east, kCurveRingMaster[i].east, 1e-9) << i;
        EXPECT_NEAR(Plan(ring[i]).north, kCurveRingMaster[i].north, 1e-9) << i;
    }
    ExpectSettled("RING");
}

TEST_F(ArcThroughPoint, EscapeOrAStraightClickChangesNothing) {
    const std::string before = Bytes(m_open);
    Begin(kCurveOpenMaster[0], kCurveOpenMaster[4]);
    ASSERT_TRUE(HookRunning());
    // On the line from the first to the last vertex: no arc, still waiting.
    Through({1090, 2130});
    EXPECT_TRUE(HookRunning());
    MoveTo(1180, 2100);
    End();
    EXPECT_FALSE(HookRunning());
    EXPECT_EQ(Prompt(), "");
    EXPECT_EQ(Bytes(m_open), before);
    Typed("[#]");
    Start(stringsHorizontal3PntFit);
    EXPECT_FALSE(HookRunning());
    EXPECT_EQ(Bytes(m_open), before);
}

// The child 3 outside the master: its ends (1060, 2097) and (1123, 2160) lie
// 63 from (1123, 2097); the inner vertices at bearings 292.5, 315 and 337.5
// from there stay on the arc through the recalculation.
TEST_F(ArcThroughPoint, OnAChildTheInnerVerticesKeepTheirPlaceOnTheArc) {
    const auto start = Read("OPEN");
    const auto& child = start.at("OPEN_OFF");
    ASSERT_NEAR(child[0].y, 1060, 1e-6);
    ASSERT_NEAR(child[4].y, 1123, 1e-6);
    ASSERT_NEAR(child[4].x, 2160, 1e-6);
    Begin(Plan(child[0]), Plan(child[4]));
    const double r = 63, deg = std::numbers::pi / 180;
    Through({1123 - r * std::cos(45 * deg), 2097 + r * std::sin(45 * deg)});
    const auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        const auto family = Read("OPEN");
        const auto& bent = family.at("OPEN_OFF");
        for (int i = 1; i <= 3; ++i) {
            const double b = (270 + 22.5 * i) * deg;
            EXPECT_NEAR(bent[i].y, 1123 + r * std::sin(b), 1e-3) << i;
            EXPECT_NEAR(bent[i].x, 2097 + r * std::cos(b), 1e-3) << i;
            EXPECT_NEAR(bent[i].z, 101.5, 1e-6) << i;
        }
        for (std::size_t i = 0; i < kCurveOpenMaster.size(); ++i)
            EXPECT_NEAR(family.at("OPEN")[i].y, kCurveOpenMaster[i].east, 1e-9) << "the master stays";
    };
    check("after the command");
    Recalculate("OPEN");
    check("after a recalculation");
    ExpectSettled("OPEN");
}

// A master every 20 with its chainage string every 10: through (1060, 2260)
// the circle about (1060, 2235) of radius 25 takes the middle master vertex
// to that point, and the chainage string runs on the chords between the
// master's vertices, its vertices at 10 and 30 half way along them.
TEST_F(ArcThroughPoint, AMastersChainageStringIsLaidOnTheChordsOfTheBentMaster) {
    const std::string path = AddStraightMain();

    // The master and its chainage string lie on each other: the picks ask which.
    uiQueueAnswer(IDOK, "select 9087 MAIN");
    Begin({1040, 2250}, {1080, 2250});
    ASSERT_TRUE(HookRunning());
    Through({1060, 2260});
    EXPECT_FALSE(HookRunning());
    const std::map<std::string, std::vector<EastNorth>> expected = {
        {"MAIN", {{1040, 2250}, {1060, 2260}, {1080, 2250}}},
        {"CHG_MAIN", {{1040, 2250}, {1050, 2255}, {1060, 2260}, {1070, 2255}, {1080, 2250}}}};
    for (const auto& [name, points] : expected) {
        SCOPED_TRACE(name);
        ExpectPlan(PlanOf(path, name.c_str()), points);
    }
}

// Inner child vertices hanging from no parent vertex would go back at the
// next recalculation: the arc is refused with a word, the file unchanged,
// when all of them do and when only the middle one does.
TEST_F(ArcThroughPoint, AChildWhoseInnerVerticesHaveNoParentVertexIsLeftAndTold) {
    for (const int from : {1, 2}) {
        SCOPED_TRACE(from == 1 ? "all inner vertices" : "the middle one");
        TearDown();
        SetUp();
        RewriteString(m_open, "OPEN_OFF", [&](UI_LIST& vertices) {
            for (int i = from; i <= 4 - from; ++i)
                static_cast<CVertexEle*>(vertices.Get(i))->m_vertexRef += 0.25;
        });
        const auto start = Read("OPEN");
        const std::string before = Bytes(m_open);
        uiQueueAnswer(IDOK);
        Begin(Plan(start.at("OPEN_OFF")[0]), Plan(start.at("OPEN_OFF")[4]));
        Through({1078.452, 2141.548});
        EXPECT_EQ(Told("Arc through a point"),
                  std::vector<std::string>{"The arc cannot be kept on this offset string"});
        EXPECT_EQ(Bytes(m_open), before);
    }
}

}  // namespace
