// TERRAINPOLYTODTM, TERRAINSELPOLYTODTM and TERRAINMULTPOLYTODTM: picked,
// selected and crossed polylines with arcs made points and lines, by vertex
// or at a spacing, at the heights and names the settings give.

#include <string>
#include <vector>

#include "cad/base/macro_state.h"
#include "cad_drawing_fixture.h"
#include "core/defaults.h"
#include "polyline_reference.h"
#include "terrain/cad_to_dtm.h"

namespace {

// Draws polylines in the CAD window, gives picks as typed-ahead text or clicks, runs a conversion
// command and compares the points and lines it made as text records. Typed picks and dialog
// answers must be in place before the command that takes them, and the answers in the order its
// windows open. Expected positions come from a reference polyline moved to a free spot, or are
// written out by hand. The typed-ahead text is global state, so it is cleared after each test to
// keep picks from leaking into the next.
class PolyToDtm : public CadDrawingTest {
protected:
    void SetUp() override {
        CadDrawingTest::SetUp();
        m_cad->gsSetSnapMode(0);
    }
    void TearDown() override {
        Type("");
        // Type turns this on even for empty text, so it has to be reset after that call.
        cadMacroState().TextActive = 0;
        CadDrawingTest::TearDown();
    }
    // A failed ASSERT returns from this helper only, leaving TextActive as it was, and the calling
    // test runs on.
    static void Type(const char* text) {
        tMacroState& state = cadMacroState();
        ASSERT_TRUE(state.SetTypedAhead(text));
        state.TextActive = 1;
    }
    static std::string JobKey(const char* key) {
        char value[128] = {};
        coreGetJobDefault("Terrain", key, "NULL", value, sizeof value);
        return value;
    }
    // The window's polyline of bulged vertices, at an offset.
    static std::vector<PolyVertex> Shifted(const PolylineRead& line, double h, double v) {
        // Works on a copy and moves positions only; a bulge is relative to its chord, so a shift
        // leaves it valid.
        std::vector<PolyVertex> shifted = line.vertices;
        for (PolyVertex& vertex : shifted)
            vertex.at = {vertex.at.x + h, vertex.at.y + v};
        return shifted;
    }
    // Writes each position to three decimals followed by the tail, which holds height and surface,
    // to match what Placed returns. Sorting makes the comparison independent of the order in which
    // points were made.
    static std::vector<std::string> Positions(const std::vector<PNT_2D_record>& points, double h, double v,
                                              const char* tail) {
        std::vector<std::string> records;
        char text[160];
        for (const PNT_2D_record& p : points) {
            std::snprintf(text, sizeof text, "%.3f %.3f %s", p.x + h, p.y + v, tail);
            records.emplace_back(text);
        }
        std::sort(records.begin(), records.end());
        return records;
    }
    // The points' records without their names: "h v z surface".
    static std::vector<std::string> Placed() {
        std::vector<std::string> points;
        for (const std::string& record : PointRecords())
            points.push_back(record.substr(record.find(' ') + 1));
        // Sorted after the names are cut off, since records in order with their names need not be
        // so without them.
        std::sort(points.begin(), points.end());
        return points;
    }
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const std::string& record : PointRecords())
            names.push_back(record.substr(0, record.find(' ')));
        return names;
    }
};

// A line, an anticlockwise arc, a clockwise one and a line.
const std::vector<BulgeVertex> kBulged = {{0, 0, 0}, {4, 0, 0.7}, {8, 0, -1}, {11, 0, 0}, {14.3, 2.2, 0}};

TEST_F(PolyToDtm, APickedPolylineBecomesPointsByVertexOrAtASpacing) {
    // The cases must run in this order. The last two type neither name nor height, and the last
    // does not check 1415 either, yet they expect P1, 12.500 and feature lines: these carry over
    // from the settings the case before them stored.
    const struct {
        const char* name;
        double spacing;
        bool closed;
        std::string script;
        char kind;
        std::string key;
    } cases[] = {
        {"by vertex", 0, false, "type 1411 P1; type 1412 12.5", 'B', "P1,12.500,1,0,0.000"},
        {"by vertex, closed", 0, true, "type 1411 P1; type 1412 12.5", 'B', "P1,12.500,1,0,0.000"},
        {"spacing 1, feature lines", 1, false, "type 1416 1; check 1415", 'F', "P1,12.500,1,1,1.000"},
        {"spacing 0.5, closed but left open", 0.5, true, "type 1416 0.5", 'F', "P1,12.500,1,1,0.500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RemoveAllPoints();
        const PolyReference ref = PolylineReference(c.spacing, kBulged);
        // Each case's polyline on its own, clear of the earlier ones.
        const double v = 2050 + 50 * (&c - cases);
        // The offset follows from the case's index: the first lies at 2050, the third at 2150.
        CadPolyline(Shifted(ref.line, 1100, v), c.closed);
        uiClearAnswers();
        uiQueueAnswer(IDOK);  // the report's Print Manager
        // This command opens its report before its settings dialog, so the answers are queued that
        // way round; the selecting and crossing commands take them in the opposite order.
        uiQueueAnswer(IDOK, c.script);
        // The pick lies 2 along the first straight segment and 0.1 off it; the closing [#] ends
        // the picking.
        Type(("[1102," + std::to_string(v + 0.1) + "] [#]").c_str());
        Start(terrainPolyToDTM);
        const std::vector<PNT_2D_record>& points = c.spacing > 0 ? ref.spaced : ref.byVertex;
        EXPECT_EQ(Placed(), Positions(points, 1100, v, "12.500 1"));
        EXPECT_EQ(Names(), std::vector<std::string>(points.size(), "P1"));
        // An open run of n points makes n - 1 lines. Only the closed polyline taken by vertex gets
        // the extra line back to its start; at a spacing it stays open, so n - 1 holds there too.
        const bool closes = c.closed && c.spacing == 0;
        const std::vector<std::string> lines = LineRecords();
        EXPECT_EQ(lines.size(), points.size() - (closes ? 0 : 1));
        for (const std::string& line : lines)
            EXPECT_EQ(line.back(), c.kind) << line;
        EXPECT_EQ(JobKey("PolyDTM"), c.key);
        EXPECT_EQ(Prompt(), "");
    }
}

TEST_F(PolyToDtm, APickAwayFromAnyPolylineIsToldAndTheNextPickStillWorks) {
    CadPolyline({{{1100, 2100}, 0}, {{1110, 2100}, 0}});
    uiQueueAnswer(IDOK);  // the report's Print Manager
    uiQueueAnswer(IDOK);  // the message
    uiQueueAnswer(IDOK, "type 1411 Q5");
    // The first pick is far from the polyline, the second lies on it, so the command must go on
    // after the error.
    Type("[1300,2250] [1105,2100] [#]");
    Start(terrainPolyToDTM);
    ASSERT_EQ(Boxes("Error").size(), 1u);
    EXPECT_EQ(Boxes("Error")[0].text, "Could not get polyline info");
    EXPECT_EQ(PointRecords(),
              (std::vector<std::string>{"Q5 1100.000 2100.000 0.000 1", "Q5 1110.000 2100.000 0.000 1"}));
    const std::vector<std::string> report = ReportLines();
    // Stops the test here on a short report, before the fixed indexes below could read past its
    // end.
    ASSERT_GE(report.size(), 7u);
    EXPECT_EQ(report[0], "  Polyline to DTM");
    EXPECT_EQ(report[5], "  Q5                  1100.000      2100.000      0.000");
}

TEST_F(PolyToDtm, EverySelectedPolylineTakesTheSameSettings) {
    uiQueueAnswer(IDOK);
    Start(terrainSelPolyToDTM);
    ASSERT_EQ(Boxes("Error").size(), 1u);
    EXPECT_EQ(Boxes("Error")[0].text, "No polylines found in current selection set");

    CadPolyline({{{1100, 2100}, 0}, {{1110, 2100}, 0}});
    CadPolyline({{{1100, 2150}, 0}, {{1105, 2150}, 0}, {{1110, 2155}, 0}});
    CadPolyline({{{1200, 2200}, 0}, {{1210, 2200}, 0}});  // not selected
    // Four corners as h, v pairs, spanning 1090 to 1120 and 2090 to 2160, so the polyline starting
    // at 1200 stays outside.
    const double box[] = {1090, 2090, 1120, 2090, 1120, 2160, 1090, 2160};
    ASSERT_EQ(m_cad->gsSelectByPolygon(4, box), 2);
    uiClearAnswers();
    // One script serves both polylines, as the settings are asked for once.
    uiQueueAnswer(IDOK, "type 1411 S1; type 1412 -4.25; check 1415");
    uiQueueAnswer(IDOK);  // the report's Print Manager
    Start(terrainSelPolyToDTM);
    EXPECT_EQ(PointRecords(),
              (std::vector<std::string>{"S1 1100.000 2100.000 -4.250 1", "S1 1100.000 2150.000 -4.250 1",
                                        "S1 1105.000 2150.000 -4.250 1", "S1 1110.000 2100.000 -4.250 1",
                                        "S1 1110.000 2155.000 -4.250 1"}));
    // Five points give three lines, one from the first polyline and two from the second; nothing
    // joins the two polylines.
    EXPECT_EQ(LineRecords(), (std::vector<std::string>{"1100.000 2100.000 - 1110.000 2100.000 F",
                                                       "1100.000 2150.000 - 1105.000 2150.000 F",
                                                       "1105.000 2150.000 - 1110.000 2155.000 F"}));
}

TEST_F(PolyToDtm, CrossedPolylinesRiseFromTheCrossingLinesFirstPoint) {
    // Contours below one another; the middle one bulges up through a
    // clockwise arc, the lowest zigzags across the line three times.
    CadPolyline({{{1100, 2100}, 0}, {{1200, 2100}, 0}});
    // The vertex marked as an arc is the arc's centre, not a point on it: with ends at 1145 and
    // 1155 the radius is 5, so the clockwise arc peaks at (1150, 2115), which is the point
    // expected below.
    CadPolyline({{{1100, 2110}, 0},
                 {{1145, 2110}, 0},
                 {{1150, 2110}, kPolyArcClockwise},
                 {{1155, 2110}, 0},
                 {{1200, 2110}, 0}});
    CadPolyline({{{1100, 2120}, 0}, {{1200, 2120}, 0}});
    // The line at 1150 meets this one at 2098, 2097 and 2096, yet it must be converted once, at
    // one height.
    CadPolyline({{{1140, 2098}, 0}, {{1160, 2098}, 0}, {{1140, 2096}, 0}, {{1160, 2096}, 0}});
    uiQueueAnswer(IDOK, "type 1421 100; type 1422 5; type 1411 K1; check 1425");
    uiQueueAnswer(IDOK);  // the report's Print Manager
    Start(terrainMultPolyToDTM);
    EXPECT_EQ(Prompt(), "Indicate first point of crossing selection");
    // Starting from the top sets the order of the heights: 2120 is met first and gets 100, then
    // the bulged one 105, 2100 gets 110 and the zigzag 115. The name's number goes up along with
    // them, K1 to K4.
    Click(1150, 2125);
    EXPECT_EQ(Prompt(), "Indicate second point of crossing selection");
    Click(1150, 2094);
    EXPECT_FALSE(HookRunning());
    EXPECT_EQ(PointRecords(),
              (std::vector<std::string>{"K1 1100.000 2120.000 100.000 1", "K1 1200.000 2120.000 100.000 1",
                                        "K2 1100.000 2110.000 105.000 1", "K2 1145.000 2110.000 105.000 1",
                                        "K2 1150.000 2115.000 105.000 1", "K2 1155.000 2110.000 105.000 1",
                                        "K2 1200.000 2110.000 105.000 1", "K3 1100.000 2100.000 110.000 1",
                                        "K3 1200.000 2100.000 110.000 1", "K4 1140.000 2096.000 115.000 1",
                                        "K4 1140.000 2098.000 115.000 1", "K4 1160.000 2096.000 115.000 1",
                                        "K4 1160.000 2098.000 115.000 1"}));
    EXPECT_EQ(JobKey("PolyDTMMultiple"), "100.000,5.000,1");
    // The shared settings keep the name and height the run began with, not the K4 and 115 it ended
    // on.
    EXPECT_EQ(JobKey("PolyDTM"), "K1,100.000,1,0,0.000");
}

TEST_F(PolyToDtm, TheMultipleCommandWithoutIncrementKeepsTheNameAndALineCrossingNothingIsTold) {
    CadPolyline({{{1100, 2100}, 0}, {{1200, 2100}, 0}});
    CadPolyline({{{1100, 2110}, 0}, {{1200, 2110}, 0}});
    uiQueueAnswer(IDOK);  // nothing crossed
    Start(terrainMultPolyToDTM);
    Click(1300, 2125);
    Click(1300, 2094);
    // The message is the sole window shown: with nothing crossed, the settings are not asked for.
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "No intersections found with CAD polylines.");
    EXPECT_EQ(PointCount(), 0);

    uiClearAnswers();
    uiQueueAnswer(IDOK, "type 1421 7; type 1422 -2; type 1411 M3; uncheck 1425");
    uiQueueAnswer(IDOK);  // the report's Print Manager
    Start(terrainMultPolyToDTM);
    // Clicked from below this time, so the polyline at 2100 is met first and takes 7, and the one
    // at 2110 takes 7 - 2 = 5.
    Click(1150, 2094);
    Click(1150, 2125);
    EXPECT_EQ(PointRecords(),
              (std::vector<std::string>{"M3 1100.000 2100.000 7.000 1", "M3 1100.000 2110.000 5.000 1",
                                        "M3 1200.000 2100.000 7.000 1", "M3 1200.000 2110.000 5.000 1"}));
}

TEST_F(PolyToDtm, ACrossedPolylineIsConvertedNotAnotherSharingTheCrossedEdgesStart) {
    // Each crossed edge starts at a corner another polyline also starts at;
    // only the crossed ones become points, each once.
    for (const bool touchingFirst : {true, false}) {
        SCOPED_TRACE(touchingFirst ? "the touching polyline drawn first" : "drawn last");
        RemoveAllPoints();
        // The rounds lie 100 apart because the polylines of the first stay drawn; the second
        // crossing line runs from 2195 to 2225, clear of them.
        const double v = touchingFirst ? 2100 : 2200;
        if (touchingFirst)
            CadPolyline({{{1100, v}, 0}, {{1100, v + 40}, 0}});
        CadPolyline({{{1100, v}, 0}, {{1200, v}, 0}});
        CadPolyline({{{1100, v}, 0}, {{1150, v + 20}, 0}, {{1200, v + 20}, 0}});
        if (!touchingFirst)
            CadPolyline({{{1100, v}, 0}, {{1100, v + 40}, 0}});
        uiClearAnswers();
        uiQueueAnswer(IDOK, "type 1421 10; type 1422 5; type 1411 T1; check 1425");
        uiQueueAnswer(IDOK);  // the report's Print Manager
        Start(terrainMultPolyToDTM);
        Click(1180, v - 5);
        Click(1180, v + 25);
        // Placed leaves out the names, so the height tells the polylines apart: the one along v is
        // met first and gets 10, the other 15. A point at v + 40 would betray the touching
        // polyline.
        std::vector<std::string> want = Positions({{1100, v}, {1200, v}}, 0, 0, "10.000 1");
        for (const std::string& p : Positions({{1100, v}, {1150, v + 20}, {1200, v + 20}}, 0, 0, "15.000 1"))
            want.push_back(p);
        // Each group was sorted by itself, so the joined list needs sorting again.
        std::sort(want.begin(), want.end());
        EXPECT_EQ(Placed(), want);
    }
}

TEST_F(PolyToDtm, AClosedPolylineCrossedOnlyOnItsClosingEdgeIsCrossed) {
    // The closing edge, from (1100, 2110) back to (1100, 2100), comes from the closed flag alone,
    // as no vertex repeats the start. The line from 1095 to 1105 at height 2105 meets that edge
    // and no other.
    CadPolyline({{{1100, 2100}, 0}, {{1110, 2100}, 0}, {{1110, 2110}, 0}, {{1100, 2110}, 0}}, true);
    uiQueueAnswer(IDOK, "type 1421 3; type 1411 E1");
    uiQueueAnswer(IDOK);  // the report's Print Manager
    Start(terrainMultPolyToDTM);
    Click(1095, 2105);
    Click(1105, 2105);
    EXPECT_EQ(DialogsShown("Polyline to DTM"), 1);
    // Each record gives its lesser end first, so the direction in which a side was drawn does not
    // show.
    EXPECT_EQ(LineRecords(),
              (std::vector<std::string>{
                  "1100.000 2100.000 - 1100.000 2110.000 B", "1100.000 2100.000 - 1110.000 2100.000 B",
                  "1100.000 2110.000 - 1110.000 2110.000 B", "1110.000 2100.000 - 1110.000 2110.000 B"}));
}

TEST_F(PolyToDtm, TheBulgeTestMarksWhereTheLineMeetsEachArcAndJoinsTheMeetings) {
    // An arc bulging up, a straight run, an arc bulging right; the line
    // meets each circle twice but each arc once (worked with the circle's
    // equation on the line's parameter).
    CadPolyline({{{1100, 2100}, 0},
                 {{1110, 2100}, kPolyArcClockwise},
                 {{1120, 2100}, 0},
                 {{1150, 2080}, 0},
                 {{1150, 2090}, kPolyArcAnticlockwise},
                 {{1150, 2100}, 0}});
    // The first position picks the polyline; the other two are the ends of the test line, which
    // come back as START and END.
    Type("[1120,2100.2] [1098,2106] [1172,2080]");
    Start(DebugTestBulgeIntersections);
    // Both circles have radius 10. The line enters the first at (1101.258, 2104.855), on its upper
    // half, and leaves it near y 2098.3, below the centre and so off the arc. It leaves the second
    // at (1158.506, 2084.741), on the right half that is drawn, having entered on the left. Its
    // crossing of the straight run, near x 1125.5, makes no point.
    EXPECT_EQ(PointRecords(), (std::vector<std::string>{
                                  "DEBUG1 1101.258 2104.855 0.000 1", "DEBUG2 1158.506 2084.741 0.000 1",
                                  "END 1172.000 2080.000 0.000 1", "START 1098.000 2106.000 0.000 1"}));
    EXPECT_EQ(LineRecords(), (std::vector<std::string>{"1101.258 2104.855 - 1158.506 2084.741 F"}));
}

TEST_F(PolyToDtm, TheBulgeTestAwayFromAnyPolylineMakesNothing) {
    CadPolyline({{{1100, 2100}, 0}, {{1110, 2100}, kPolyArcClockwise}, {{1120, 2100}, 0}});
    // The test line is the same as above and would meet this arc, so the missed first pick alone
    // accounts for the empty result; not even START and END are made.
    Type("[1400,2400] [1098,2106] [1172,2080]");
    Start(DebugTestBulgeIntersections);
    EXPECT_EQ(PointCount(), 0);
}

}  // namespace
