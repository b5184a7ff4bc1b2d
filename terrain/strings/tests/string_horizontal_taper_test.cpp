#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "platform/ui/modal_answers.h"
#include "platform/ui/ui_defs.h"
#include "string_edit_fixture.h"
#include "terrain/strings_commands.h"

namespace {

// East along north 2200 in three equal segments of 20.
const std::vector<EastNorth> kTaperLine = {{1040, 2200}, {1060, 2200}, {1080, 2200}, {1100, 2200}};

class HorizontalTaper : public CurveFamilies {
protected:
    void SetUp() override {
        CurveFamilies::SetUp();
        m_line = NewTerrainFamily("LINE");
        Vertices vertices;
        for (const EastNorth& p : kTaperLine)
            vertices.emplace_back(p.north, p.east);
        AddTerrainString(m_line, "LINE", vertices);
        dbfStringsClose();
        // Made in step, so that a redraw writes nothing of its own.
        ASSERT_EQ(dbfStringMakeSelection(m_line.c_str(), "LINE"), 1);
        stringsRecalc();
    }
    std::vector<EastNorth> Line() const { return PlanOf(m_line, "LINE"); }
    void Run(void (*command)(), const std::string& typed) {
        Typed(typed);
        Start(command);
        cadMacroState().TextActive = 0;
    }
    std::string m_line;
};

// Picks on vertices 0 and 2: vertex 1 moves by half the end offset and
// vertex 2 by all of it, square to the string; a positive offset goes to the
// right (south here), a negative one to the left. A grade of 5 % over the
// plan distance 40 is an end offset of 2.
TEST_F(HorizontalTaper, TheRangeMovesSidewaysInProportionToItsLength) {
    const std::string picks = At(kTaperLine[0]) + At(kTaperLine[2]);
    const struct {
        const char* label;
        void (*command)();
        std::vector<std::pair<int, const char*>> answers;
        std::string typed;
        double end;  // the north of vertex 2 afterwards
    } cases[] = {
        {"taper by value", stringsHorizontalTaper, {{IDNO, ""}, {IDOK, "type 1652 2"}}, picks + "YES", 2198},
        {"negative taper", stringsHorizontalTaper, {{IDNO, ""}, {IDOK, "type 1652 -2"}}, picks + "YES", 2202},
        {"grade", stringsHorizontalGrade, {{IDOK, "type 1652 5"}}, picks + "YES", 2198},
        {"falling grade made positive",
         stringsHorizontalGrade,
         {{IDOK, "type 1652 -5"}},
         picks + "YES",
         2198},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.label);
        TearDown();
        SetUp();
        for (const auto& [answer, script] : check.answers)
            uiQueueAnswer(answer, script);
        Run(check.command, check.typed);
        const std::vector<EastNorth> line = Line();
        ASSERT_EQ(line.size(), 4u);
        const double mid = 2200 + (check.end - 2200) / 2;
        const std::vector<EastNorth> expected = {
            kTaperLine[0], {1060, mid}, {1080, check.end}, kTaperLine[3]};
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(line[i].east, expected[i].east, 1e-9) << i;
            EXPECT_NEAR(line[i].north, expected[i].north, 1e-9) << i;
        }
    }
}

// Distance of (east, north) from the line through a and b.
double TaperLineDistance(const EastNorth& p, const EastNorth& a, const EastNorth& b) {
    const double dx = b.east - a.east, dy = b.north - a.north;
    return std::fabs((p.east - a.east) * dy - (p.north - a.north) * dx) / std::hypot(dx, dy);
}

// On the ring from vertex 5 on over the list's end to vertex 1, a taper of 2:
// vertex 0 moves by 2 x 58.310 / 118.310 (its share of the range's length),
// vertex 1 by 2, each along the bisector of its corner, so that it stands
// as far from both of its old segments' lines.
TEST_F(HorizontalTaper, OnTheRingTheRangeRunsOverTheListsEndAlongTheCornersBisectors) {
    uiQueueAnswer(IDOK, "check 10375");  // forward, over the end
    uiQueueAnswer(IDNO);
    uiQueueAnswer(IDOK, "type 1652 2");
    Run(stringsHorizontalTaper, At(kCurveRingMaster[5]) + At(kCurveRingMaster[1]) + "YES");
    const auto family = Read("RING");
    const auto& ring = family.at("RING");
    ASSERT_EQ(ring.size(), 6u);
    const auto plan = [&](int i) { return EastNorth{ring[i].y, ring[i].x}; };
    const double first = std::hypot(30.0, 50.0);
    const double share = 2 * first / (first + 60);
    const EastNorth v0 = plan(0), v1 = plan(1);
    EXPECT_NEAR(std::hypot(v0.east - 1200, v0.north - 2050), share, 1e-3);
    EXPECT_NEAR(TaperLineDistance(v0, kCurveRingMaster[5], kCurveRingMaster[0]),
                TaperLineDistance(v0, kCurveRingMaster[0], kCurveRingMaster[1]), 1e-3);
    EXPECT_NEAR(std::hypot(v1.east - 1260, v1.north - 2050), 2, 1e-3);
    // A positive offset goes right of the way the range runs: out of the ring.
    EXPECT_LT(v0.north, 2050);
    EXPECT_LT(v1.north, 2050);
    EXPECT_NEAR(TaperLineDistance(v1, kCurveRingMaster[0], kCurveRingMaster[1]),
                TaperLineDistance(v1, kCurveRingMaster[1], kCurveRingMaster[2]), 1e-3);
    for (int i : {2, 3, 4, 5}) {
        EXPECT_NEAR(plan(i).east, kCurveRingMaster[i].east, 1e-9) << i;
        EXPECT_NEAR(plan(i).north, kCurveRingMaster[i].north, 1e-9) << i;
    }
    ExpectSettled("RING");
}

// A master with its chainage string every 10: after a taper of 2 over its
// three vertices the chainage string runs on the chords between the moved
// master vertices.
TEST_F(HorizontalTaper, AMastersChainageStringIsLaidAlongTheMovedVertices) {
    const std::string path = AddStraightMain();

    // The master and its chainage string lie on each other: the pick asks which.
    uiQueueAnswer(IDOK, "select 9087 MAIN");
    uiQueueAnswer(IDNO);
    uiQueueAnswer(IDOK, "type 1652 2");
    Run(stringsHorizontalTaper, At({1040, 2250}) + At({1080, 2250}) + "YES");
    ExpectPlan(PlanOf(path, "CHG_MAIN"),
               {{1040, 2250}, {1050, 2249.5}, {1060, 2249}, {1070, 2248.5}, {1080, 2248}});
}

TEST_F(HorizontalTaper, TheEndVertexFollowsTheCursorAndAClickApplies) {
    uiQueueAnswer(IDYES);
    Run(stringsHorizontalTaper, At(kTaperLine[0]) + At(kTaperLine[2]));
    ASSERT_TRUE(HookRunning());
    EXPECT_EQ(Prompt(), "Indicate new position for the end vertex.");
    UserSnap(0);
    MoveTo(1082, 2206);
    MoveTo(1080, 2203);
    Click(1080, 2203);
    EXPECT_FALSE(HookRunning());
    const std::vector<EastNorth> line = Line();
    EXPECT_NEAR(line[1].north, 2201.5, 1e-9);
    EXPECT_NEAR(line[2].north, 2203, 1e-9);
    EXPECT_NEAR(line[2].east, 1080, 1e-9);
    EXPECT_NEAR(line[3].north, 2200, 1e-9);
}

// The end vertex follows the cursor whichever way the range was picked and
// whether or not a vertex lies beyond it: a click 3 north of the end vertex
// puts it there and the vertex between half way.
TEST_F(HorizontalTaper, TheEndVertexFollowsTheCursorInBothPickDirections) {
    const struct {
        const char* label;
        int first, second;  // picked vertices of the line
        EastNorth click;
        std::vector<double> north;  // of the line's vertices afterwards
    } cases[] = {
        {"backward to the open end", 2, 0, {1040, 2203}, {2203, 2201.5, 2200, 2200}},
        {"backward, a vertex beyond", 3, 1, {1060, 2203}, {2200, 2203, 2201.5, 2200}},
        {"forward to the open end", 1, 3, {1100, 2197}, {2200, 2200, 2198.5, 2197}},
        {"forward, south of it", 0, 2, {1080, 2197}, {2200, 2198.5, 2197, 2200}},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.label);
        TearDown();
        SetUp();
        uiQueueAnswer(IDYES);
        Run(stringsHorizontalTaper, At(kTaperLine[check.first]) + At(kTaperLine[check.second]));
        ASSERT_TRUE(HookRunning());
        UserSnap(0);
        MoveTo(check.click.east, check.click.north + 4);
        MoveTo(check.click.east, check.click.north);
        Click(check.click.east, check.click.north);
        EXPECT_FALSE(HookRunning());
        const std::vector<EastNorth> line = Line();
        ASSERT_EQ(line.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(line[i].east, kTaperLine[i].east, 1e-9) << i;
            EXPECT_NEAR(line[i].north, check.north[i], 1e-9) << i;
        }
    }
}

// The child made 3 left of the master, its vertex 1 skewed by 0.5 from the
// square (north there). Tapered back from vertex 3 to vertex 1 with the
// cursor 5 from the parent vertex, turned 1.4 from the square away from the
// skew: still ahead of the parent vertex on its square, so the end offset is
// 5 less the vertex's square offset 3 cos 0.5, and vertex 1 moves that far
// out along the bisector of its corner.
TEST_F(HorizontalTaper, ASkewedLeftChildsEndVertexMovesOutTowardsTheCursor) {
    SkewOffsetChildLeft();
    const auto start = Read("OPEN");
    const auto& child = start.at("OPEN_OFF");
    ASSERT_EQ(child.size(), 5u);
    const EastNorth parent{1110, 2100}, old{child[1].y, child[1].x};
    ASSERT_NEAR(std::hypot(old.east - parent.east, old.north - parent.north), 3, 1e-6);
    // The skew turns the vertex off north one way; the cursor lies the other way.
    const double skewSide = old.east > parent.east ? -1 : 1;
    const EastNorth click{parent.east + skewSide * 5 * std::sin(1.4), parent.north + 5 * std::cos(1.4)};
    uiQueueAnswer(IDYES);
    Run(stringsHorizontalTaper, At({child[3].y, child[3].x}) + At(old));
    ASSERT_TRUE(HookRunning());
    UserSnap(0);
    MoveTo(click.east, click.north);
    Click(click.east, click.north);
    EXPECT_FALSE(HookRunning());
    // The bisector at vertex 1 between its neighbours, on the side away from the parent.
    const auto unit = [](double e, double n) {
        const double d = std::hypot(e, n);
        return EastNorth{e / d, n / d};
    };
    const EastNorth u = unit(child[0].y - old.east, child[0].x - old.north);
    const EastNorth w = unit(child[2].y - old.east, child[2].x - old.north);
    EastNorth b = unit(u.east + w.east, u.north + w.north);
    if (b.east * (old.east - parent.east) + b.north * (old.north - parent.north) < 0)
        b = {-b.east, -b.north};
    const double end = 5 - 3 * std::cos(0.5);
    const EastNorth moved{old.east + end * b.east, old.north + end * b.north};
    const auto family = Read("OPEN");
    EXPECT_NEAR(family.at("OPEN_OFF")[1].offset,
                -std::hypot(moved.east - parent.east, moved.north - parent.north), 1e-3);
    ExpectSettled("OPEN");
}

TEST_F(HorizontalTaper, CancelNoOrEscapeBeforeTheChangeLeavesTheFileByteForByte) {
    const std::string before = Bytes(m_line);
    const std::string picks = At(kTaperLine[0]) + At(kTaperLine[2]);
    // The grade refused at its confirmation, the value cancelled.
    uiQueueAnswer(IDOK, "type 1652 5");
    Run(stringsHorizontalGrade, picks + "NO");
    EXPECT_EQ(Bytes(m_line), before);
    uiQueueAnswer(IDNO);
    uiQueueAnswer(IDCANCEL);
    Run(stringsHorizontalTaper, picks);
    EXPECT_EQ(Bytes(m_line), before);
    // The graphical taper left with Escape; no to a taper by value falls
    // back to it.
    uiQueueAnswer(IDYES);
    Run(stringsHorizontalTaper, picks);
    ASSERT_TRUE(HookRunning());
    MoveTo(1080, 2210);
    End();
    EXPECT_EQ(Bytes(m_line), before);
    uiQueueAnswer(IDNO);
    uiQueueAnswer(IDOK, "type 1652 4");
    Run(stringsHorizontalTaper, picks + "NO");
    EXPECT_TRUE(HookRunning());
    End();
    EXPECT_EQ(Bytes(m_line), before);
    // The slope change cancelled on a toeline.
    const auto toe = Read("OPEN").at("OPEN_TOE");
    const std::string family = Bytes(m_open);
    uiQueueAnswer(IDCANCEL);
    Run(stringsHorizontalSlope, At({toe[1].y, toe[1].x}) + At({toe[3].y, toe[3].x}));
    EXPECT_EQ(Bytes(m_open), family);
}

// The offset child 3 right of the master: a taper of 2 from its vertex 0 to
// 2 grows vertex 1's offset by 2 x 50 / 63 (the share of the range's length
// up to it), 4.587; the recalculation places it there.
TEST_F(HorizontalTaper, OnAnOffsetStringOnlyTheOffsetsChange) {
    const auto start = Read("OPEN");
    const auto& child = start.at("OPEN_OFF");
    uiQueueAnswer(IDNO);
    uiQueueAnswer(IDOK, "type 1652 2");
    Run(stringsHorizontalTaper, At({child[0].y, child[0].x}) + At({child[2].y, child[2].x}) + "YES");
    auto family = Read("OPEN");
    EXPECT_NEAR(family.at("OPEN_OFF")[1].offset, 4.587, 1e-6);
    EXPECT_NEAR(family.at("OPEN_OFF")[0].offset, 3, 1e-6);
    for (std::size_t i = 0; i < kCurveOpenMaster.size(); ++i)
        EXPECT_NEAR(family.at("OPEN")[i].x, kCurveOpenMaster[i].north, 1e-9) << "the master stays";
    ExpectSettled("OPEN");
    family = Read("OPEN");
    EXPECT_NEAR(family.at("OPEN_OFF")[1].x, 2100 - 4.587, 1e-6);
    EXPECT_NEAR(family.at("OPEN_OFF")[1].y, 1110, 1e-6);
    // The corner vertex moved the full 2 out along the corner's bisector, as
    // the preview showed: 3 sqrt 2 + 2 from the parent corner, which the
    // family's mitre lays as an offset of 3 + sqrt 2.
    EXPECT_NEAR(family.at("OPEN_OFF")[2].offset, 3 + std::sqrt(2.0), 1e-3);
    EXPECT_NEAR(family.at("OPEN_OFF")[2].y, 1123 + std::sqrt(2.0), 1e-3);
    EXPECT_NEAR(family.at("OPEN_OFF")[2].x, 2097 - std::sqrt(2.0), 1e-3);
}

TEST_F(HorizontalTaper, ASlopeChangeSetsBothPickedToeVerticesAndThoseBetween) {
    const auto start = Read("OPEN");
    const auto& toe = start.at("OPEN_TOE");
    // Three toes fan out at the outside corner.
    const int n = static_cast<int>(toe.size());
    ASSERT_EQ(n, 7);
    uiQueueAnswer(IDOK, "type 1089 1.25; type 1090 3.5");
    Run(stringsHorizontalSlope, At({toe[1].y, toe[1].x}) + At({toe[n - 2].y, toe[n - 2].x}));
    const auto family = Read("OPEN");
    ASSERT_EQ(family.at("OPEN_TOE").size(), toe.size());
    for (int i = 0; i < n; ++i) {
        const bool inside = i >= 1 && i <= n - 2;
        EXPECT_FLOAT_EQ(family.at("OPEN_TOE")[i].grade, inside ? 1.25f : 1.5f) << i;
        EXPECT_FLOAT_EQ(family.at("OPEN_TOE")[i].grade2, inside ? 3.5f : 2.0f) << i;
    }
    ExpectSettled("OPEN");
}

// On the ring's toeline, from its last vertex on over the list's end to its
// first (the toes of the two corners that fan none): those two take the new
// slopes, the others keep theirs.
TEST_F(HorizontalTaper, ASlopeChangeOnARingRunsOverTheListsEnd) {
    const auto start = Read("RING");
    const auto& toe = start.at("RING_TOE");
    const int n = static_cast<int>(toe.size());
    ASSERT_GE(n, 6);
    uiQueueAnswer(IDOK, "check 10375");  // forward, over the end
    uiQueueAnswer(IDOK, "type 1089 1.25; type 1090 3.5");
    Run(stringsHorizontalSlope, At({toe[n - 1].y, toe[n - 1].x}) + At({toe[0].y, toe[0].x}));
    const auto family = Read("RING");
    ASSERT_EQ(family.at("RING_TOE").size(), toe.size());
    for (int i = 0; i < n; ++i) {
        const bool inside = i == 0 || i == n - 1;
        EXPECT_FLOAT_EQ(family.at("RING_TOE")[i].grade, inside ? 1.25f : 1.5f) << i;
        EXPECT_FLOAT_EQ(family.at("RING_TOE")[i].grade2, inside ? 3.5f : 2.0f) << i;
    }
    ExpectSettled("RING");
}

}  // namespace
