/*
 * Picks points with the identification command and checks the report it writes and the lines it
 * draws. The fixture confirms the command's two dialogs, and each test then clicks near a point.
 * The report is read back as lines, while the drawing is judged from the recorded device calls,
 * which a helper turns into segments paired with their pens. The remaining tests cover a miss, the
 * order of the coordinates and a cancelled start.
 */
#include <string>
#include <vector>

#include "terrain/point_identify.h"
#include "terrain_command_fixture.h"
#include "terrain_families.h"

namespace {

class PointIdentifyTest : public TerrainCommandTest {
protected:
    // The ID command started with its settings and the report's destinations confirmed.
    void StartIdentify(const std::string& penScript = "wait 0") {
        // Answers are taken in the order the dialogs open, so the pen settings come before the
        // report's destinations.
        uiQueueAnswer(IDOK, penScript);
        uiQueueAnswer(IDOK, "wait 0");  // the report's destinations
        Start(terrainIDPoint);
    }
    // The pen of each segment drawn, by the colour selected for it.
    std::vector<std::pair<std::string, std::string>> PennedSegments(const std::vector<std::string>& calls) {
        // Walks the calls in order, remembering the latest pen and start, and pairs them with each
        // LineTo. Every LineTo is expected to follow its own MoveTo, as a LineTo does not move the
        // remembered start. Both call names have six letters, so substr(6) leaves just the
        // bracketed coordinates.
        std::vector<std::pair<std::string, std::string>> segments;
        std::string pen, from;
        for (const std::string& call : calls) {
            if (call.rfind("SelectPen(", 0) == 0)
                pen = call;
            else if (call.rfind("MoveTo(", 0) == 0)
                from = call.substr(6);
            else if (call.rfind("LineTo(", 0) == 0)
                segments.emplace_back(from + "-" + call.substr(6), pen);
        }
        return segments;
    }
};

TEST_F(PointIdentifyTest, TheReportListsEverythingStoredWithThePointAndItsLinesAreDrawnInTheirPens) {
    // The surface value 0xC001 carries the surface number in its low part and the two marks in its
    // high bits, which is why the report shows "Surface 1" and both MARKED lines.
    const unsigned a = Point("A", 1100, 2100, 12.5, 0xC001);
    const unsigned b = Point("B", 1150, 2120, 3);
    const unsigned c = Point("C", 1120, 2180, 4);
    // The direction of a line matters: A to B puts B among A's own line refs, while C to A lists C
    // under A's shadow refs. The report prints all 8 line slots and all 16 shadow slots, with 0
    // for an empty one.
    Line(a, b, true);
    Line(c, a);
    StartIdentify();
    const auto calls = CallsWhile([&] { Click(1102, 2101); });
    EXPECT_EQ(ReportLines(), (std::vector<std::string>{
                                 "  Point Details",
                                 "  =============",
                                 "  REF: " + std::to_string(a),
                                 "  NAME: A",
                                 "  COORDS: H 1100.000000  V 2100.000000  Z 12.500000",
                                 "  SURFACE: Surface 1",
                                 "  MARKED AS SHOULDER POINT",
                                 "  MARKED AS TOE POINT",
                                 "  BREAKFLAG: 1",
                                 "  LINE REFS: " + std::to_string(b) + " 0 0 0 0 0 0 0 ",
                                 "  SHADOW REFS: " + std::to_string(c) + " 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 ",
                                 "",
                             }));
    const auto pen = [&](int number) {
        return "SelectPen(0,0," + std::to_string(m_cad->gsGetPenColor(number)) + ")";
    };
    // Both segments start at the picked point, even the one that belongs to C. Its own lines take
    // pen 1 and its shadow lines pen 2.
    EXPECT_EQ(PennedSegments(calls), (std::vector<std::pair<std::string, std::string>>{
                                         {Segment(1100, 2100, 1150, 2120), pen(1)},
                                         {Segment(1100, 2100, 1120, 2180), pen(2)},
                                     }));
    // The click was at (1102, 2101), so the cursor has been moved onto the point itself.
    EXPECT_EQ(Cursor(), std::make_pair(1100.0, 2100.0));
    EXPECT_TRUE(HookRunning());
}

TEST_F(PointIdentifyTest, AMissReportsNothingAndTheNextPickIsStillTaken) {
    Point("A", 1100, 2100, 1);
    const unsigned b = Point("B", 1300, 2250, 2);
    StartIdentify();
    // The click is more than 120 units from either point.
    const auto missed = CallsWhile([&] { Click(1200, 2180); });
    EXPECT_TRUE(PennedSegments(missed).empty());
    // Only the title and its underline, written before any pick.
    EXPECT_EQ(ReportLines().size(), 2u);
    Click(1298, 2247);
    const std::vector<std::string> lines = ReportLines();
    // Two heading lines, seven of details and a blank one. An unmarked point has no MARKED lines,
    // so its break flag stands at index 6 and not 8.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[2], "  REF: " + std::to_string(b));
    EXPECT_EQ(lines[4], "  COORDS: H 1300.000000  V 2250.000000  Z 2.000000");
    EXPECT_EQ(lines[6], "  BREAKFLAG: 0");
    EXPECT_EQ(lines[7], "  LINE REFS: 0 0 0 0 0 0 0 0 ");
}

TEST_F(PointIdentifyTest, NorthEastCoordinatesListTheVerticalFirst) {
    Point("A", 1100, 2100, -4.25);
    NorthEast(true);
    StartIdentify();
    Click(1101, 2101);
    const std::vector<std::string> lines = ReportLines();
    // Stops the test before the index below could run past the end of a short report.
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[4], "  COORDS: V 2100.000000  H 1100.000000  Z -4.250000");
}

TEST_F(PointIdentifyTest, CancellingTheSettingsStartsNothing) {
    Point("A", 1100, 2100, 1);
    // One answer is enough here, as cancelling ends the command before it asks for the report's
    // destinations.
    uiQueueAnswer(IDCANCEL, "wait 0");
    Start(terrainIDPoint);
    EXPECT_FALSE(HookRunning());
    EXPECT_TRUE(ReportLines().empty());
}

}  // namespace
