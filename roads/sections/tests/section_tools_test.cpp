// The section editor's measuring and construction tools through the hooks
// the editor calls, on the real road window: the measure's texts, the
// polygon's area and perimeter, the intersection added to the active line,
// the grade lock and the jump; the figures set beside
// tests/section_tools_reference.py.

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "database/roadwindow/road_window.h"
#include "database/roadwindow/road_window_calls.h"
#include "platform/ui/modal_answers.h"
#include "script_output.h"
#include "sections/section_editor_state.h"
#include "sections/section_tools.h"
#include "vazuv_fixture.h"

namespace {

// The window needs a callback, but the tests drive the tools through sectionToolHooks() directly,
// so whatever the window itself reports is dropped here.
void IgnoreRoadEvent(EVENT* /*event*/) {}

// Runs the reference script once for a whole batch: each case becomes one single-quoted argument
// and each line of output one entry. A case must therefore hold no single quote, and callers check
// the number of lines before they index the result.
std::vector<std::string> ToolsReference(const std::vector<std::string>& cases) {
    std::string command = "/usr/bin/python3 " TV_SOURCE_DIR "/roads/sections/tests/section_tools_reference.py";
    for (const std::string& c : cases)
        command += " '" + c + "'";
    std::istringstream in(CommandOutput(command));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

}  // namespace

// Opens a hidden road window on the fixture's road and gives the tests short ways to load section
// lines, click, press keys and read back prompts and message boxes. The editor's state is shared
// by all tests in the process, so it is replaced both before and after each one.
class SectionTools : public VazuvTest {
protected:
    void SetUp() override {
        VazuvTest::SetUp();
        sectionEditor() = SectionEditorState{};
        // The active line is an index from 0, while Fill counts lines from 1: index 0 here is the
        // line loaded with Fill(1, ...).
        sectionActiveLine() = 0;
        // Fill resets the count but not the capacity, so the room for points has to be given here,
        // after the state was replaced.
        for (XSECTION& s : sectionEditor().sections)
            s.capacity = kSectionCapacity;
        _bsRECT view{-30.0, 30.0, 110.0, 90.0};
        // A fatal failure here makes gtest skip the test body, so no test goes on to use a window
        // that did not open.
        ASSERT_EQ(dbfRoadInitView(&view, 0, &IgnoreRoadEvent, "Ratio", 0, SW_HIDE), 1);
        // Done after the window is open, so the boxes a test counts are those its own clicks and
        // keys brought up.
        uiClearAnswers();
    }
    void TearDown() override {
        sectionEditor() = SectionEditorState{};
        VazuvTest::TearDown();
    }
    // Replaces the points of a line numbered from 1: Fill(5, ...) loads sections[4]. Setting the
    // count to 0 first means a second Fill of the same line does not add to the first.
    static void Fill(int line, const std::vector<std::pair<double, double>>& points) {
        XSECTION& s = sectionEditor().sections[static_cast<std::size_t>(line - 1)];
        s.count = 0;
        for (const auto& [offset, level] : points)
            dbfAddOffsetElevation(offset, level, 0.0, 0, &s);
    }
    // One button-up event stands for a whole click, so two calls make the two picks of a measure
    // or an intersection.
    static void Release(double x, double y) {
        EVENT event;
        event.kind = kRoadButtonUp;
        event.x = x;
        event.y = y;
        event.button = 1;
        sectionToolHooks().release(event);
    }
    // A key the tools take is answered with 1. The assertion is fatal for this helper alone: the
    // test records the failure but carries on after the call.
    static void Key(int code) { ASSERT_EQ(sectionToolHooks().key(code), 1); }
    static std::string Prompt() { return dbfRoadWnd()->SavedPrompt(); }
    // Caption and text are joined with a bar, so the tests look for their message with find and
    // not by equality.
    static std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const ModalRecord& r : uiModalRecords())
            texts.push_back(r.caption + "|" + r.text);
        return texts;
    }
    static std::string Line(const std::string& text, int n) {
        std::istringstream in(text);
        std::string line;
        for (int i = 0; i <= n; ++i)
            std::getline(in, line);
        return line;
    }
};

// Distances are worked out here from the absolute differences, while grade and slope come from the
// reference, which is given the signed ones. From (2, 100) to (-2, 101) the reference sees -4 and
// 1, and the box must show 4.000 and 1.000.
TEST_F(SectionTools, MeasureTellsDistancesGradeAndSlopeEitherWay) {
    struct Case {
        double x1, y1, x2, y2;
    };
    // Vertical both ways, level, rising and falling both ways, and off-grid values.
    const std::vector<Case> cases{{3, 100, 3, 102},      {3, 100, 3, 98},       {-5, 101, 7, 101},
                                  {-2, 100, 2, 101},     {-2, 100, 2, 99},      {2, 100, -2, 101},
                                  {2, 100, -2, 99},      {-7.25, 95.5, 12.125, 103.375}};
    std::vector<std::string> asked;
    for (const Case& c : cases)
        asked.push_back("measure " + std::to_string(c.x2 - c.x1) + " " + std::to_string(c.y2 - c.y1));
    const std::vector<std::string> reference = ToolsReference(asked);
    // The loop indexes the reference by case, so a script that failed or printed too little has to
    // stop the test here.
    ASSERT_EQ(reference.size(), cases.size());
    Key(119);
    EXPECT_EQ(sectionEditor().tool, kSectionMeasureStart);
    EXPECT_EQ(Prompt(), "Measure: Indicate start point");
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        uiClearAnswers();
        // The box opens inside the second Release, so its answer must be queued before the clicks.
        // Clearing first also drops the previous case's record, which lets the count below be
        // exactly 1.
        uiQueueAnswer(IDOK);
        Release(c.x1, c.y1);
        EXPECT_EQ(Prompt(), "Measure: Indicate end point");
        Release(c.x2, c.y2);
        ASSERT_EQ(uiModalRecords().size(), 1u) << i;
        const ModalRecord& box = uiModalRecords().front();
        EXPECT_EQ(box.caption, "Measure");
        // The low four bits of a message box type hold its set of buttons; the mask leaves icon
        // and other flags out of the comparison.
        EXPECT_EQ(box.type & 0xF, UINT(MB_OK));
        const double dx = c.x2 - c.x1;
        const double dy = c.y2 - c.y1;
        char distances[160];
        std::snprintf(distances, sizeof distances, "Hor. Dist:   %.3f\nVer. Dist:   %.3f\nSlope Dist: %.3f\n",
                      std::fabs(dx), std::fabs(dy), std::sqrt(dx * dx + dy * dy));
        // Compares just the three distance lines at the start of the text; the grade and slope
        // lines after them are checked against the reference.
        EXPECT_EQ(box.text.substr(0, std::string(distances).size()), distances) << i;
        EXPECT_EQ(Line(box.text, 3).substr(0, 13), "Grade:       ");
        // Lines are counted from 0, so 3 and 4 follow the three distances. Dropping the
        // 13-character labels and joining the values with a blank gives the form of a reference
        // line.
        EXPECT_EQ(Line(box.text, 3).substr(13) + " " + Line(box.text, 4).substr(13), reference[i]) << i;
        // Measuring repeats until the tool is left.
        EXPECT_EQ(sectionEditor().tool, kSectionMeasureStart);
        EXPECT_EQ(Prompt(), "Measure: Indicate start point");
    }
}

// A vertical line has no finite grade, so the sign of dy shows only in the slope: 1 for up, -1 for
// down. For 4 across and 1 up the grade is 1/4, or 25 %, and the slope 1:4.
TEST_F(SectionTools, TheMeasureTextsOfLevelVerticalAndQuarterGrades) {
    const struct {
        double dx, dy;
        const char* grade;
        const char* slope;
    } cases[] = {{0, 2, "INF%", "1:0.0000"},  {0, -2, "INF%", "-1:0.0000"}, {5, 0, "0.000%", "FLAT"},
                 {4, 1, "25.000%", "1:4.0000"}, {4, -1, "-25.000%", "-1:4.0000"}};
    for (const auto& c : cases) {
        char grade[32];
        char slope[32];
        SectionMeasureTexts(c.dx, c.dy, grade, slope, 32);
        EXPECT_STREQ(grade, c.grade) << c.dx << "," << c.dy;
        EXPECT_STREQ(slope, c.slope) << c.dx << "," << c.dy;
    }
}

// Clicks fall beside the points and the polygon must use the points themselves: (-5.8, 95.3)
// stands for (-6, 95). The first ring then encloses 93.375 and the second 81.875, which the raw
// clicks would miss by far more than the tolerance.
TEST_F(SectionTools, APolygonSnapsToSectionPointsAndClosesOnItsFirstVertex) {
    // A triangle of points on lines 1 and 2, run anticlockwise then clockwise.
    Fill(1, {{-6.0, 95.0}, {0.0, 100.0}, {9.5, 97.25}});
    Fill(2, {{-2.0, 93.0}, {4.0, 108.5}});
    const std::vector<std::string> reference =
        ToolsReference({"polygon -6 95 9.5 97.25 4 108.5", "polygon 0 100 -2 93 9.5 97.25 4 108.5"});
    ASSERT_EQ(reference.size(), 2u);
    struct Ring {
        std::vector<std::pair<double, double>> clicks;  // near the points, the last near the first
        std::string expected;
    };
    const Ring rings[] = {{{{-5.8, 95.3}, {9.0, 97.0}, {4.2, 108.0}, {-6.3, 94.6}}, reference[0]},
                          {{{0.2, 100.4}, {-2.3, 92.7}, {9.6, 97.6}, {3.7, 108.9}, {0.1, 99.8}}, reference[1]}};
    Key('P');
    EXPECT_EQ(Prompt(), "Indicate start of polygon");
    for (const Ring& ring : rings) {
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        for (std::size_t i = 0; i < ring.clicks.size(); ++i) {
            Release(ring.clicks[i].first, ring.clicks[i].second);
            // Up to the last click the ring is open, so the prompt asks for another point and no
            // box may appear. The last click lands near the first vertex and closes it.
            if (i + 1 < ring.clicks.size()) {
                EXPECT_EQ(Prompt(), "Indicate point on polygon");
                EXPECT_TRUE(uiModalRecords().empty());
            }
        }
        ASSERT_EQ(uiModalRecords().size(), 1u);
        double area = 0.0;
        double perimeter = 0.0;
        const std::string text = uiModalRecords().front().text;
        // The two escaped bytes are the superscript two in UTF-8. The result is 2 only if the unit
        // and the second label match as well, since the second number comes after them.
        ASSERT_EQ(std::sscanf(text.c_str(), "Area\t%lf m\xc2\xb2\nPerimeter\t%lf m", &area, &perimeter), 2) << text;
        double refArea = 0.0;
        double refPerimeter = 0.0;
        std::sscanf(ring.expected.c_str(), "%lf %lf", &refArea, &refPerimeter);
        // Half a unit of the third decimal, which is the most that rounding to the three decimals
        // shown can move a value.
        EXPECT_NEAR(area, refArea, 0.0005);
        EXPECT_NEAR(perimeter, refPerimeter, 0.0005);
        // The tool stays on for the next polygon, which starts afresh.
        EXPECT_EQ(sectionEditor().tool, kSectionPolygonArea);
        EXPECT_TRUE(sectionEditor().polygonPoints.empty());
        EXPECT_EQ(sectionEditor().picked, 0);
        EXPECT_EQ(Prompt(), "Indicate start of polygon");
    }
}

// Two vertices are collected and the tool is switched off without closing the ring; the next P
// must start from an empty list. Pressing P while the tool is on must instead keep the vertex
// already picked.
TEST_F(SectionTools, AnUnfinishedPolygonPlaysNoPartInTheNext) {
    Fill(1, {{0.0, 100.0}, {4.0, 100.0}, {0.0, 103.0}, {20.0, 90.0}});
    Key('p');
    Release(20.0, 90.0);
    Release(4.0, 100.0);
    // Sets the tool directly, which leaves the two collected vertices in place for the next P to
    // clear.
    sectionEditor().tool = kSectionNoTool;  // cancelled
    Key('P');
    EXPECT_TRUE(sectionEditor().polygonPoints.empty());
    // Pressing P again with the tool on changes nothing.
    Release(0.0, 100.0);
    Key('P');
    ASSERT_EQ(sectionEditor().polygonPoints.size(), 1u);
    uiQueueAnswer(IDOK);
    Release(4.0, 100.0);
    Release(0.0, 103.0);
    Release(0.1, 100.1);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    // A right triangle with legs 4 and 3: area 4 * 3 / 2 = 6, perimeter 4 + 3 + 5 = 12. The vertex
    // at (20, 90) would change both figures.
    EXPECT_EQ(uiModalRecords().front().text, "Area\t    6.000 m\xc2\xb2\nPerimeter\t  12.000 m");
}

TEST_F(SectionTools, TheNearestPointIsTheFirstOfEquallyNearOnes) {
    EXPECT_EQ(NearestSectionPoint(5.0, 5.0).x, 0.0);  // no point loaded
    Fill(3, {{-1.0, 100.0}, {1.0, 100.0}});
    Fill(2, {{1.0, 100.0}, {3.0, 101.0}});
    // Equally near -1 and 1 on line 3 and 1 on line 2: line 2 comes first.
    const PNT_2D_record p = NearestSectionPoint(0.0, 100.0);
    EXPECT_EQ(p.x, 1.0);
    EXPECT_EQ(p.y, 100.0);
    // (3, 101) is about 4.0 away and (1, 100) about 5.4, so distance in both directions decides.
    const PNT_2D_record q = NearestSectionPoint(2.9, 105.0);
    EXPECT_EQ(q.x, 3.0);
}

TEST_F(SectionTools, AnIntersectionGoesToTheActiveLineOnly) {
    // Segments of lines 2 and 3 cross; line 5 is active and holds the point.
    Fill(2, {{-10.0, 96.0}, {10.0, 104.0}});
    Fill(3, {{-8.0, 106.0}, {6.0, 92.5}});
    Fill(5, {{-20.0, 90.0}, {20.0, 90.0}});
    sectionActiveLine() = 4;
    const std::vector<std::string> reference = ToolsReference({"cross -10 96 10 104 -8 106 6 92.5"});
    ASSERT_EQ(reference.size(), 1u);
    double x = 0.0;
    double y = 0.0;
    std::sscanf(reference[0].c_str(), "%lf %lf", &x, &y);
    Key('I');
    EXPECT_EQ(Prompt(), "Indicate first intersecting line");
    Release(-5.0, 98.5);  // beside line 2
    EXPECT_EQ(sectionEditor().firstSegmentPicked, 1);
    EXPECT_EQ(Prompt(), "Indicate second intersecting line");
    Release(4.0, 95.0);  // beside line 3
    EXPECT_EQ(sectionEditor().firstSegmentPicked, 0);
    EXPECT_EQ(Prompt(), "Indicate first intersecting line");
    const XSECTION& active = sectionEditor().sections[4];
    // The count is asserted before index 1 is read, so the checks below look at the new point and
    // not at the old right-hand end.
    ASSERT_EQ(active.count, 3);
    EXPECT_NEAR(active.points[1].offset, x, 1e-9);
    EXPECT_NEAR(active.points[1].elevation, y, 1e-9);
    EXPECT_EQ(active.points[1].code, 0);
    EXPECT_EQ(sectionEditor().sections[1].count, 2);
    EXPECT_EQ(sectionEditor().sections[2].count, 2);
    EXPECT_EQ(sectionEditor().changed[4], 1);
    EXPECT_EQ(sectionEditor().changed[1], 0);
}

// Each pair of segments is clicked at its midpoints, where both picks are certain to find their
// segment, so the refusal comes from the directions alone.
TEST_F(SectionTools, ParallelSegmentsAddNoPoint) {
    // Level pairs and vertical pairs count as parallel alike.
    const std::vector<std::vector<std::pair<double, double>>> pairs{
        {{-10.0, 100.0}, {10.0, 100.0}, {-10.0, 104.0}, {10.0, 104.0}},
        {{-10.0, 95.0}, {-10.0, 105.0}, {6.0, 95.0}, {6.0, 105.0}},
        {{-10.0, 95.0}, {10.0, 100.0}, {-10.0, 99.0}, {10.0, 104.0}}};
    for (const auto& p : pairs) {
        Fill(1, {p[0], p[1]});
        Fill(2, {p[2], p[3]});
        // The flags are cleared so that the one read below was set by this pair and not by an
        // earlier one.
        sectionEditor().changed = {};
        uiClearAnswers();
        Key('I');
        Release((p[0].first + p[1].first) / 2.0, (p[0].second + p[1].second) / 2.0);
        Release((p[2].first + p[3].first) / 2.0, (p[2].second + p[3].second) / 2.0);
        ASSERT_EQ(Messages().size(), 1u);
        // The wording must match the tool's text letter for letter, spelling included.
        EXPECT_NE(Messages()[0].find("Canot find an intersection between parallel lines"), std::string::npos);
        EXPECT_EQ(sectionEditor().sections[0].count, 2);
        EXPECT_EQ(sectionEditor().changed[0], 1);
        EXPECT_EQ(Prompt(), "Indicate first intersecting line");
        // Switches the tool off so that the next pass starts it anew with I.
        sectionEditor().tool = kSectionNoTool;
    }
}

// What counts is where the perpendicular from the click meets the segment. For (9, 101) the foot
// is at offset 9, past the end at 4. Clicks 5 below the segment miss it at -0.5 and pick it at 0,
// so height does not decide here.
TEST_F(SectionTools, AClickWithNoSegmentUnderItsPerpendicularPicksNothing) {
    Fill(1, {{0.0, 100.0}, {4.0, 100.0}});
    Key('i');
    Release(9.0, 101.0);  // beyond the segment's end
    EXPECT_EQ(sectionEditor().firstSegmentPicked, 0);
    EXPECT_EQ(Prompt(), "Indicate first intersecting line");
    PNT_2D_record a{}, b{};
    EXPECT_FALSE(PickSectionSegment(-0.5, 95.0, a, b));
    EXPECT_TRUE(PickSectionSegment(0.0, 95.0, a, b));  // its end, within the allowance
}

// The segment number counts from 1 and the cursor is sent to the segment's midpoint. The first
// segment rises 2 over 8, grade 0.25, with its middle at (-4, 99); the second falls 0.5 over 10,
// grade -0.05.
TEST_F(SectionTools, TheGradeLockFollowsTheSegmentBesideTheCursor) {
    // Rising 1:4, then falling 5 %, then level.
    Fill(1, {{-8.0, 98.0}, {0.0, 100.0}, {10.0, 99.5}, {20.0, 99.5}});
    const struct {
        double x, y;
        int first;
        double grade, midX, midY;
    } cases[] = {
        {-12.0, 97.0, 1, 0.25, -4.0, 99.0},   // left of the first point: the first segment
        {-5.0, 98.0, 1, 0.25, -4.0, 99.0},    // right of point 1
        {-1.0, 99.0, 1, 0.25, -4.0, 99.0},    // left of point 2
        {3.0, 101.0, 2, -0.05, 5.0, 99.75},   // right of point 2
        {25.0, 99.0, 3, 1e-21, 15.0, 99.5},   // beyond the last point: the last segment, level
    };
    for (const auto& c : cases) {
        // The L key takes the cursor from the editor's last event position, so that has to be set
        // as well as the position handed to NearestSegmentGrade.
        sectionEditor().eventX = c.x;
        sectionEditor().eventY = c.y;
        PNT_2D_record position{c.x, c.y};
        double grade = 0.0;
        EXPECT_EQ(NearestSegmentGrade(position, sectionEditor().sections[0], grade), c.first) << c.x;
        EXPECT_NEAR(grade, c.grade, 1e-12) << c.x;
        // A level segment gives a tiny grade instead of zero. The tolerance above would accept
        // zero too, hence this separate check.
        EXPECT_NE(grade, 0.0);
        Key('L');
        ASSERT_TRUE(dbfRoadWnd()->FixedGrade()) << c.x;
        EXPECT_NEAR(dbfRoadWnd()->Slope(), c.grade, 1e-12) << c.x;
        PNT_2D_record cursor{};
        dbfRoadGetCursorPos(cursor);
        EXPECT_NEAR(cursor.x, c.midX, 1e-9) << c.x;
        EXPECT_NEAR(cursor.y, c.midY, 1e-9) << c.x;
        // Releases the lock, or FixedGrade() would still be true from this case when the next one
        // is checked.
        dbfRoadResetSlope();
    }
}

// No points and a single point: neither makes a segment, so L is taken as a key but locks nothing.
TEST_F(SectionTools, NoGradeLockWithoutASegment) {
    for (const std::vector<std::pair<double, double>>& points :
         {std::vector<std::pair<double, double>>{}, {{2.0, 101.0}}}) {
        Fill(1, points);
        sectionEditor().eventX = 1.0;
        sectionEditor().eventY = 100.0;
        Key('l');
        EXPECT_FALSE(dbfRoadWnd()->FixedGrade()) << points.size();
    }
}

TEST_F(SectionTools, TheJumpMovesTheCursorOntoTheNearestPointOfAnyLine) {
    Fill(1, {{-10.0, 100.0}, {10.0, 100.0}});
    Fill(7, {{3.0, 104.0}});
    sectionEditor().eventX = 2.0;
    sectionEditor().eventY = 103.0;
    Key('J');
    PNT_2D_record cursor{};
    dbfRoadGetCursorPos(cursor);
    EXPECT_EQ(cursor.x, 3.0);
    EXPECT_EQ(cursor.y, 104.0);
    // A key that belongs to no tool is answered with 0, the counterpart of the 1 that Key asserts.
    EXPECT_EQ(sectionToolHooks().key('Q'), 0);
}

TEST_F(SectionTools, AFullActiveSectionTakesNoIntersection) {
    Fill(2, {{-10.0, 96.0}, {10.0, 104.0}});
    Fill(3, {{-8.0, 106.0}, {6.0, 92.5}});
    std::vector<std::pair<double, double>> full;
    for (int i = 0; i < kSectionCapacity; ++i)
        full.push_back({-25.0 + i * 0.25, 91.0});
    Fill(1, full);
    Key('I');
    Release(-5.0, 98.5);
    Release(4.0, 95.0);
    EXPECT_EQ(sectionEditor().sections[0].count, kSectionCapacity);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("Section is at maximum capacity\nUnable to add new points"), std::string::npos);
}
