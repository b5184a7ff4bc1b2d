// The edge view drawn through the real road window and read back through
// its recording device: the crossfall graph with and without the TRH
// rotation (its vertices as the design file's list takes them), the width
// graph about the edge spacing, and the horizontal alignment band.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/ini_list.h"
#include "core/text_line.h"
#include "database/roadwindow/road_event.h"
#include "edge_editor_fixture.h"
#include "horizontal/road_elements.h"
#include "platform/ui/win_app.h"
#include "road_window_drawing.h"
#include "shell/design_section.h"
#include "shell/module_values.h"
#include "shell/road_state.h"
#include "spread/spread_frame.h"

namespace edge_view_test {

// The ends of an expected line in the view's own units: chainage across, and crossfall or width
// offset upwards.
struct Segment {
    double x1, y1, x2, y2;
};

// The tests that loop over cases call TearDown and SetUp themselves at the end of each pass, so
// every case starts with a fresh road and editor. The last SetUp leaves the fixture as the
// framework's own TearDown expects it.
class EdgeViewTest : public EdgeEditorTest {
protected:
    // The edge editor opened on the design file with the elements (design
    // file lines), the edge view showing chainages left to right and values
    // bottom to top; the sheets as the test fills them.
    CEdgeControl* Viewed(const std::string& design, bool dual, const std::string& elements, double left,
                         double right, double bottom, double top) {
        if (!Opened(elements, dual, design))
            return nullptr;
        // The rectangle's top takes the lower value and its bottom the upper one, so the height
        // read back from the view is negative until its absolute value is taken. The zoom comes
        // after opening, once there is a road window to set it on.
        _bsRECT view{};
        view.left = left, view.right = right, view.top = bottom, view.bottom = top;
        dbfRoadZoom(view);
        return m_control;
    }

    // Pens count from 1 here and from 0 in the array. The tests use 1 and 2 for the left and right
    // crossfall, 4 for the line at the edge spacing, and 3, 5 and 6 for the width graph.
    COLORREF EdgePen(int n) const { return m_cad->gsGetPenColor(edgeState().pens[n - 1]); }
    // The lines of one colour, and whether each segment is among them.
    static int LinesIn(const std::vector<tDrawnLine>& lines, COLORREF colour) {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const tDrawnLine& l) { return l.colour == colour; }));
    }
    // Shows only that nothing expected is missing. One drawn line can satisfy two equal segments,
    // and extra lines go unnoticed, so the tests pair it with LinesIn, which compares the count.
    static ::testing::AssertionResult AllDrawn(const std::vector<tDrawnLine>& lines, COLORREF colour,
                                               const std::vector<Segment>& segments) {
        for (const Segment& s : segments)
            if (!roadLineDrawn(lines, colour, 0, s.x1, s.y1, s.x2, s.y2))
                return ::testing::AssertionFailure()
                       << "no line (" << s.x1 << ", " << s.y1 << ") to (" << s.x2 << ", " << s.y2 << ")";
        return ::testing::AssertionSuccess();
    }
    // The crossfall graph's vertices as its list takes them.
    std::vector<std::string> Vertices() {
        INI_LIST out;
        // The list passed in collects the vertices, each as one line of text, which is read back
        // as the element's key.
        m_control->DrawCrossfallGraph(1, &out);
        std::vector<std::string> lines;
        for (const UI_ELEMENT* e = out.First(); e; e = e->Next())
            lines.emplace_back(static_cast<const TextLine*>(e)->GetKey());
        return lines;
    }
};

TEST_F(EdgeViewTest, TheCrossfallGraphTurnsTheOuterSideFirstWithTheTrhMethod) {
    // n is the steeper of StraightSuper's two fields. Each line starts at
    // (0, 0), the alignment's start, which with the method reads as a
    // run-out into a first row at n: the left line gets a point of no length
    // there, not written.
    struct Case {
        // The two line lists are what is drawn, including pieces of no length, while vertices is
        // what the list receives, in the order chainage, left, right, rounding.
        const char* what;
        const char* straight;
        int trh;
        std::vector<std::vector<std::string>> rows;
        std::vector<Segment> left;
        std::vector<Segment> right;
        std::vector<std::string> vertices;
    };
    // With n = -2 and a one-way row at 6, the outer side turns from -2 to 6, a change of 8. The
    // inner side waits at -2 until the outer one has reached 2, a change of 4, so over 40 m it
    // holds for 40 x 4 / 8 = 20 m. With n = -3 over 45 m it is 45 x 6 / 9 = 30 m. On the way out
    // the hold lies at the end: 130 - 30 x 4 / 8 = 115. An added vertex takes the rounding of the
    // later of its two rows.
    const Case cases[] = {
        {"left inner: the left side holds -2 for 40 x 4 / 8 m in and out",
         "-2.0,-2.0",
         1,
         {{"0", "-2", "-2", "0"}, {"40", "-6", "6", "5"}, {"100", "-6", "6", "0"}, {"140", "-2", "-2", "0"}},
         {{0, 0, 0, -2},
          {0, -2, 0, -2},
          {0, -2, 20, -2},
          {20, -2, 40, -6},
          {40, -6, 100, -6},
          {100, -6, 120, -2},
          {120, -2, 140, -2}},
         {{0, 0, 0, -2}, {0, -2, 40, 6}, {40, 6, 100, 6}, {100, 6, 140, -2}},
         {"0.000,-2.000,-2.000,0.000", "20.000,-2.000,2.000,5.000", "40.000,-6.000,6.000,5.000",
          "100.000,-6.000,6.000,0.000", "120.000,-2.000,2.000,0.000", "140.000,-2.000,-2.000,0.000"}},
        {"without the method both sides turn straight",
         "-2.0,-2.0",
         0,
         {{"0", "-2", "-2", "0"}, {"40", "-6", "6", "5"}},
         {{0, 0, 0, -2}, {0, -2, 40, -6}},
         {{0, 0, 0, -2}, {0, -2, 40, 6}},
         {"0.000,-2.000,-2.000,0.000", "40.000,-6.000,6.000,5.000"}},
        {"the steeper field -3 is the normal crossfall",
         "-2.0,-3.0",
         1,
         {{"0", "-3", "-3", "0"}, {"45", "-6", "6", "0"}},
         {{0, 0, 0, -3}, {0, -3, 0, -3}, {0, -3, 30, -3}, {30, -3, 45, -6}},
         {{0, 0, 0, -3}, {0, -3, 45, 6}},
         {"0.000,-3.000,-3.000,0.000", "30.000,-3.000,3.000,0.000", "45.000,-6.000,6.000,0.000"}},
        {"outer side left: the point is on the right line",
         "-2.0,-2.0",
         1,
         {{"0", "-2", "-2", "0"}, {"40", "6", "-6", "0"}},
         {{0, 0, 0, -2}, {0, -2, 0, -2}, {0, -2, 40, 6}},
         {{0, 0, 0, -2}, {0, -2, 20, -2}, {20, -2, 40, -6}},
         {"0.000,-2.000,-2.000,0.000", "20.000,2.000,-2.000,0.000", "40.000,6.000,-6.000,0.000"}},
        {"outer side left in and out over unequal spans: the right line holds 40 x 4 / 8 m in, 30 x 4 / 8 out",
         "-2.0,-2.0",
         1,
         {{"0", "-2", "-2", "0"}, {"40", "6", "-6", "3"}, {"100", "6", "-6", "0"}, {"130", "-2", "-2", "5"}},
         {{0, 0, 0, -2}, {0, -2, 0, -2}, {0, -2, 40, 6}, {40, 6, 100, 6}, {100, 6, 130, -2}},
         {{0, 0, 0, -2},
          {0, -2, 20, -2},
          {20, -2, 40, -6},
          {40, -6, 100, -6},
          {100, -6, 115, -2},
          {115, -2, 130, -2}},
         {"0.000,-2.000,-2.000,0.000", "20.000,2.000,-2.000,3.000", "40.000,6.000,-6.000,3.000",
          "100.000,6.000,-6.000,0.000", "115.000,2.000,-2.000,5.000", "130.000,-2.000,-2.000,5.000"}},
        {"a one-way row flatter than n: no point beyond the row, in or out",
         "-2.0,-2.0",
         1,
         {{"0", "-2", "-2", "0"}, {"40", "-1", "1", "0"}, {"80", "-2", "-2", "0"}},
         {{0, 0, 0, -2}, {0, -2, 0, -2}, {0, -2, 40, -1}, {40, -1, 80, -2}},
         {{0, 0, 0, -2}, {0, -2, 40, 1}, {40, 1, 80, -2}},
         {"0.000,-2.000,-2.000,0.000", "40.000,-1.000,1.000,0.000", "80.000,-2.000,-2.000,0.000"}},
        {"a normal crossfall of 0 adds no point between rows at 0",
         "0,0",
         1,
         {{"0", "0", "0", "0"}, {"20", "0", "0", "0"}, {"60", "0", "0", "0"}},
         {{0, 0, 20, 0}, {20, 0, 60, 0}},
         {{0, 0, 20, 0}, {20, 0, 60, 0}},
         {"0.000,0.000,0.000,0.000", "20.000,0.000,0.000,0.000", "60.000,0.000,0.000,0.000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string design = std::string("[DesignCriteria]\nTRH_Method=") + std::to_string(c.trh) +
                                   "\nStraightSuper=" + c.straight + "\n";
        ASSERT_NE(Viewed(design, false, kStraightRoad, -10, 200, -10, 10), nullptr);
        // The sheet is filled after the editor is opened, so the drawing has to use the rows as
        // they stand in the sheet and not those of the design file.
        Fill(1, c.rows);
        const std::vector<tDrawnLine> lines =
            roadDrawnLines(roadWindowCalls([&] { m_control->DrawGraphs(); }));
        // Each row also gets a tick on each line.
        const int rows = static_cast<int>(c.rows.size());
        EXPECT_TRUE(AllDrawn(lines, EdgePen(1), c.left));
        EXPECT_TRUE(AllDrawn(lines, EdgePen(2), c.right));
        // The count rules out stray lines. In the first case the left side has 7 segments and 4
        // ticks, so exactly 11 lines may be drawn in its pen.
        EXPECT_EQ(LinesIn(lines, EdgePen(1)), static_cast<int>(c.left.size()) + rows);
        EXPECT_EQ(LinesIn(lines, EdgePen(2)), static_cast<int>(c.right.size()) + rows);
        EXPECT_EQ(Vertices(), c.vertices);
        TearDown();
        SetUp();
    }
}

TEST_F(EdgeViewTest, TheGraphsDrawnForTheEditorInvertAndLeaveTheWindowCopying) {
    ASSERT_NE(Viewed("[DesignCriteria]\nTRH_Method=0\n", false, kStraightRoad, -10, 200, -10, 25), nullptr);
    Fill(1, {{"0", "-2", "-2", "0"}, {"40", "-6", "6", "0"}});
    Fill(2, {{"0", "3.5", "3"}, {"40", "4", "3"}});
    m_control->DrawGraphs();
    // The unary plus turns each lambda into a plain function pointer. Without it the two would
    // have different types and could not share one initializer list.
    for (const auto& draw : {+[](CEdgeControl& c) { c.DrawCrossfallGraph(0, nullptr); },
                             +[](CEdgeControl& c) { c.DrawWidthGraph(0); }}) {
        std::vector<std::string> modes;
        // Only changes of the drawing mode are kept, so the result does not depend on how often
        // the same mode is set. The line plotted after the graph makes the window show which mode
        // it was left in.
        for (const std::string& call : roadWindowCalls([&] {
                 draw(*m_control);
                 dbfRoadPlotLine(1, 0, 0, 0, 10, 0, 0);
             }))
            if (call.rfind("SetROP2(", 0) == 0 && (modes.empty() || modes.back() != call))
                modes.push_back(call);
        // In the Windows API 10 is R2_NOTXORPEN, under which drawing the same line twice restores
        // the background, and 13 is R2_COPYPEN. If the inverting mode stayed on, later lines of
        // the window would be mixed with what lies beneath them.
        EXPECT_EQ(modes, (std::vector<std::string>{"SetROP2(10)", "SetROP2(13)"}));
    }
}

TEST_F(EdgeViewTest, TheWidthGraphLiesAboutTheEdgeSpacingAndMovesWithIt) {
    struct Case {
        const char* what;
        bool dual;
        std::vector<std::vector<std::string>> rows;
        // Pen, then the offset from the centre line at each row.
        std::vector<std::pair<int, std::vector<double>>> lines;
    };
    // Offsets are positive to the left and negative to the right. In the last dual row the left
    // pivot is at 2, its outer line at 2 + 4.5 = 6.5 and its median line at 2 - 0.25 = 1.75. On
    // the right the pivot is at -1.2, with -(1.2 + 3.1) = -4.3 and -(1.2 - 0.6) = -0.6. The blank
    // at 40 lies midway between 3.5 and 4.5 and reads as 4, giving 1 + 4 = 5.
    const Case cases[] = {
        {"single: the edges",
         false,
         {{"0", "3.5", "3"}, {"50", "4", "3"}, {"100", "4.5", "2"}},
         {{3, {3.5, 4, 4.5}}, {3, {-3, -3, -2}}}},
        {"dual: pivots, shoulder and median breakpoints; a blank filled between its rows",
         true,
         {{"0", "1", "3.5", "0.5", "1.2", "0.4", "3.3"},
          {"40", "1", "", "0.5", "1.2", "0.4", "3.3"},
          {"80", "2", "4.5", "0.25", "1.2", "0.6", "3.1"}},
         {{6, {1, 1, 2}},
          {6, {-1.2, -1.2, -1.2}},
          {3, {4.5, 5, 6.5}},
          {3, {-4.5, -4.5, -4.3}},
          {5, {0.5, 0.5, 1.75}},
          {5, {-0.8, -0.8, -0.6}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(Viewed("[DesignCriteria]\nTRH_Method=0\n", c.dual, kStraightRoad, -10, 200, -10, 30), nullptr);
        Fill(2, c.rows);
        for (const double spacing : {15.0, 20.0}) {
            SCOPED_TRACE(spacing);
            // The spacing changes while the editor stays open, so the second pass shows that a
            // repaint picks up the new value and carries the whole graph with it.
            coreSetJobDefault("Vazuv", "EdgeSpacing", std::to_string(static_cast<int>(spacing)).c_str());
            const std::vector<tDrawnLine> lines = roadDrawnLines(roadWindowCalls(Paint));
            EXPECT_TRUE(AllDrawn(lines, EdgePen(4), {{0, spacing, 200, spacing}}));
            _bsRECT view{};
            dbfRoadGetViewLimits(view);
            // Half the length of a tick, which follows the height of the view. With limits of -10
            // and 30 it is 40 / 40 = 1. The limits are read back because the window may not show
            // exactly the range asked for.
            const double tick = std::fabs(view.top - view.bottom) / 40.0;
            std::vector<double> chainages;
            for (const auto& row : c.rows)
                chainages.push_back(std::stod(row[0]));
            // Indexed by pen number, so slot 0 goes unused. Several lines can share a pen, and
            // their counts have to be added up before they are compared.
            int segments[7] = {};
            for (const auto& [pen, offsets] : c.lines) {
                std::vector<Segment> expected;
                // Starts at the second row because each step needs the one before it. It adds the
                // piece leading to the row and the upright tick on it, so a line over three rows
                // gives four segments.
                for (std::size_t r = 1; r < offsets.size(); ++r) {
                    const double y = spacing + offsets[r];
                    expected.push_back({chainages[r - 1], spacing + offsets[r - 1], chainages[r], y});
                    expected.push_back({chainages[r], y - tick, chainages[r], y + tick});
                }
                EXPECT_TRUE(AllDrawn(lines, EdgePen(pen), expected)) << pen;
                segments[pen] += static_cast<int>(expected.size());
            }
            // Row 1 has no tick: nothing else in the graph's pens.
            for (const int pen : {3, 5, 6})
                EXPECT_EQ(LinesIn(lines, EdgePen(pen)), segments[pen]) << pen;
        }
        TearDown();
        SetUp();
    }
}

TEST_F(EdgeViewTest, TheAlignmentBandShowsStraightsAndNumberedCurvesButNoTransitions) {
    // Plan positions play no part in the band.
    const std::string road =
        "s,0,0,0,0,0,0\nc,100,-250,0,100,0,3\nt,200,400,0,200,0,0\nc,260,400,0,260,0,4\n"
        "t,330,400,0,330,0,0\ns,360,0,0,360,0,0\ns,500,0,0,500,0,0\n";
    struct Case {
        const char* what;
        const char* design;
        double left, right;
        std::vector<std::string> texts;
    };
    // The curves carry the numbers 3 and 4 in their element lines, and HorStartIndex=2 moves them
    // to 5 and 6. The radius of -250 is shown as 250.0m with the hand given as Left, and 400 as
    // Right.
    const Case cases[] = {
        {"the whole road",
         "[DesignCriteria]\nTRH_Method=0\n",
         -10,
         510,
         {"3 Left", "R = 250.0m", "4 Right", "R = 400.0m"}},
        {"numbered from HorStartIndex",
         "[DesignCriteria]\nTRH_Method=0\n[Vazuv]\nHorStartIndex=2\n",
         -10,
         510,
         {"5 Left", "R = 250.0m", "6 Right", "R = 400.0m"}},
        {"a view of the first curve's end only",
         "[DesignCriteria]\nTRH_Method=0\n",
         150,
         250,
         {"3 Left", "R = 250.0m"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(Viewed(c.design, false, road, c.left, c.right, -10, 10), nullptr);
        const std::vector<std::string> calls = roadWindowCalls(Paint);
        _bsRECT view{};
        dbfRoadGetViewLimits(view);
        // The band's lines run from each element's start to the next one's,
        // cut at the view's edges.
        const auto cut = [&](double from, double to) {
            return Segment{std::max(from, view.left), 0, std::min(to, view.right), 0};
        };
        // The band is drawn in the road's default pen, not in one of the edge pens, so colour is
        // enough to separate it from the graphs.
        const COLORREF pen = m_cad->gsGetPenColor(roadState().defaultPen);
        std::vector<Segment> straights, curves;
        // The second straight starts at 360 and runs to the element at 500, which has none after
        // it and so adds no line of its own. The transitions at 200 to 260 and 330 to 360 stay as
        // gaps.
        for (const auto& [from, to] : {std::pair{0.0, 100.0}, std::pair{360.0, 500.0}})
            if (to > view.left && from < view.right)
                straights.push_back(cut(from, to));
        for (const auto& [from, to] : {std::pair{100.0, 200.0}, std::pair{260.0, 330.0}})
            if (to > view.left && from < view.right)
                curves.push_back(cut(from, to));
        const std::vector<tDrawnLine> lines = roadDrawnLines(calls);
        std::vector<tDrawnLine> band;
        for (const tDrawnLine& l : lines)
            if (l.colour == pen)
                band.push_back(l);
        // Without this count a line drawn along a transition would go unnoticed, since the checks
        // below only look for the expected ones.
        EXPECT_EQ(band.size(), straights.size() + curves.size());
        for (const Segment& s : straights)
            EXPECT_TRUE(roadLineDrawn(band, pen, 0, s.x1, 0, s.x2, 0)) << s.x1;
        for (const Segment& s : curves)
            EXPECT_TRUE(roadLineDrawn(band, pen, 0, s.x1, 0, s.x2, 0)) << s.x1;
        int curveStyled = 0;
        // Adds 1 for each line in style 6. With the count above, this means that the curves have
        // that style and the straights another.
        for (const tDrawnLine& l : band)
            curveStyled += l.style == 6;
        EXPECT_EQ(curveStyled, static_cast<int>(curves.size()));
        // The window may settle on limits other than those asked for. The case is only worth
        // something if the start of the first curve at 100 and the second curve from 260 are
        // really outside the view.
        if (c.left > 0) {
            EXPECT_GT(view.left, 100);
            EXPECT_LT(view.right, 260);
        }
        // Number and hand above the band, radius below.
        const int bandY = dbfRoadWindowCoords(0, 0).y;
        std::vector<std::string> texts;
        for (const tDrawnText& t : roadDrawnTexts(calls)) {
            texts.push_back(t.text);
            // Window coordinates grow downwards, so a smaller y is higher up. Both sides are true
            // or false: a text that does not begin with "R = " must lie above the band, and a
            // radius must not.
            EXPECT_EQ(t.at.y < bandY, t.text.rfind("R = ", 0) != 0) << t.text;
        }
        // The order counts as well: along the road, and for each curve the number before the
        // radius.
        EXPECT_EQ(texts, c.texts);
        TearDown();
        SetUp();
    }
}

TEST_F(EdgeViewTest, TheSurveyCopySavedHoldsEveryVertexWithTheRotationPointsWhateverTheView) {
    // The view starts at 120, which leaves the rows at 0, 40 and 100 and the added point at 20
    // outside it.
    ASSERT_NE(Viewed("[DesignCriteria]\nTRH_Method=1\n", false, kStraightRoad, 120, 200, -10, 10), nullptr);
    Fill(1, {{"0", "-2", "-2", "0", "0"},
             {"40", "-6", "6", "5", "0"},
             {"100", "-6", "6", "0", "0"},
             {"140", "-2", "-2", "0", "0"}});
    // Drawn before saving, so that if the graph's vertices were limited to what the window shows,
    // the missing ones would be seen in the saved section.
    m_control->DrawGraphs();
    m_control->SaveSheet();
    INI_LIST design(RoadFile(1, "des").c_str(), "=");
    std::vector<std::string> survey;
    roadReadDesignSection(&design, "SURVEY_SUPER", 1000,
                          [&](int, const char* text) { survey.emplace_back(text); });
    // The first four lines are the sheet's rows with five fields. The six after them are vertices
    // with four, among them the rotation points at 20 and 120, each 40 x 4 / 8 = 20 m from a row
    // at -2.
    EXPECT_EQ(survey,
              (std::vector<std::string>{"0.000,-2.000,-2.000,0.000,0", "40.000,-6.000,6.000,5.000,0",
                                        "100.000,-6.000,6.000,0.000,0", "140.000,-2.000,-2.000,0.000,0",
                                        "0.000,-2.000,-2.000,0.000", "20.000,-2.000,2.000,5.000",
                                        "40.000,-6.000,6.000,5.000", "100.000,-6.000,6.000,0.000",
                                        "120.000,-2.000,2.000,0.000", "140.000,-2.000,-2.000,0.000"}));
}

TEST_F(EdgeViewTest, TheViewIsDrawnAsItIsPrintedAndTheEditorEndsWhenTheViewCloses) {
    ASSERT_NE(Viewed("[DesignCriteria]\nTRH_Method=0\n", false, kStraightRoad, -10, 200, -10, 25), nullptr);
    Fill(1, {{"0", "-2", "-2", "0"}, {"40", "-6", "6", "0"}});
    // The key the window sends as it prints: the graphs; other keys nothing.
    std::vector<tDrawnLine> lines = roadDrawnLines(roadWindowCalls([] { dbfRoadSendKey(6); }));
    EXPECT_TRUE(AllDrawn(lines, EdgePen(1), {{0, -2, 40, -6}}));
    EXPECT_TRUE(AllDrawn(lines, EdgePen(2), {{0, -2, 40, 6}}));
    // Shows that it is this particular key that draws and not the arrival of any key.
    EXPECT_TRUE(roadWindowCalls([] { dbfRoadSendKey(5); }).empty());
    // Closed, the view takes the editor with it, asking about the edits.
    uiQueueAnswer(IDNO);
    dbfCloseRoadWindow();
    EXPECT_EQ(edgeState().current, nullptr);
    EXPECT_EQ(EdgeMessagesShown("Save edge control data"), 1);
    // The control went with the view, so the fixture's own pointer is cleared to keep its teardown
    // from using it.
    m_control = nullptr;
}

TEST_F(EdgeViewTest, ADraggedRowIsPreviewedToItsNeighboursAndARotationItTakesPartInLaidOutAboutTheCursor) {
    // n = -2. With the TRH method a row at n before a one-way row turns the
    // outer side through 0 at the cursor, the inner side held over 2F about
    // it (F = 2 D / 6 to the one-way row D away), and is stored where the
    // rotation leaves n; a one-way row after one at n holds the inner side
    // over 2 x 2 D / 8 from it and is stored at the cursor. All in the left
    // crossfall's pen, where left and right lines at n lie one on the other.
    struct Case {
        const char* what;
        int trh;
        std::vector<std::vector<std::string>> rows;
        int row;
        double x;
        bool picked;
        double stored;
        std::vector<Segment> left;
        std::vector<Segment> right;
    };
    // In the first case the cursor is at 45 and the one-way row at 60, so D = 15 and F = 2 x 15 /
    // 6 = 5. The outer side leaves -2 at 40, passes 0 at 45 and reaches 6 at 60; the inner side
    // holds from 40 to 50, and 40 is stored. In the run-out D = 30 and F = 10, which holds 20 to
    // 40 and stores 40. For the one-way row 50 m after the row at n the hold is 2 x 2 x 50 / 8 =
    // 25 m.
    const Case cases[] = {
        {"run-in: the row at n before a one-way row",
         1,
         {{"0", "-2", "-2", "0"}, {"40", "-2", "-2", "0"}, {"60", "6", "-6", "0"}},
         2,
         45,
         false,
         40,
         {{0, -2, 40, -2}, {0, -2, 40, -2}, {40, -2, 60, 6}, {40, -2, 50, -2}, {50, -2, 60, -6}},
         {}},
        {"the first picture after the pick: the picked chainage leaves n",
         1,
         {{"0", "-2", "-2", "0"}, {"40", "-2", "-2", "0"}, {"60", "6", "-6", "0"}},
         2,
         40,
         true,
         40,
         {{0, -2, 40, -2}, {0, -2, 40, -2}, {40, -2, 60, 6}, {40, -2, 50, -2}, {50, -2, 60, -6}},
         {}},
        {"run-out: the row at n after a one-way row",
         1,
         {{"0", "6", "-6", "0"}, {"40", "-2", "-2", "0"}, {"100", "-2", "-2", "0"}},
         2,
         30,
         false,
         40,
         {{0, 6, 40, -2}, {0, -6, 20, -2}, {20, -2, 40, -2}, {40, -2, 100, -2}, {40, -2, 100, -2}},
         {}},
        {"the one-way row after a row at n",
         1,
         {{"0", "-2", "-2", "0"}, {"40", "6", "-6", "0"}, {"100", "6", "-6", "0"}},
         2,
         50,
         false,
         50,
         {{0, -2, 50, 6}, {0, -2, 25, -2}, {25, -2, 50, -6}, {50, 6, 100, 6}, {50, -6, 100, -6}},
         {}},
        {"a row at n before a one-way row flatter than n: no rotation, stored where dragged",
         1,
         {{"0", "-2", "-2", "0"}, {"40", "-2", "-2", "0"}, {"60", "-1", "1", "0"}},
         2,
         45,
         false,
         45,
         {{0, -2, 45, -2}, {45, -2, 60, -1}},
         {{0, -2, 45, -2}, {45, -2, 60, 1}}},
        {"a one-way row flatter than n after a row at n: no rotation",
         1,
         {{"0", "-2", "-2", "0"}, {"40", "-1", "1", "0"}, {"100", "-1", "1", "0"}},
         2,
         50,
         false,
         50,
         {{0, -2, 50, -1}, {50, -1, 100, -1}},
         {{0, -2, 50, 1}, {50, 1, 100, 1}}},
        {"without the method straight to both neighbours, stored where dragged",
         0,
         {{"0", "-2", "-2", "0"}, {"40", "-2", "-2", "0"}, {"60", "6", "-6", "0"}},
         2,
         45,
         false,
         45,
         {{0, -2, 45, -2}, {45, -2, 60, 6}},
         {{0, -2, 45, -2}, {45, -2, 60, -6}}},
        {"the first row: only the segments to the next",
         1,
         {{"0", "-2", "-2", "0"}, {"40", "-6", "6", "0"}},
         1,
         10,
         false,
         10,
         {{10, -2, 40, -6}},
         {{10, -2, 40, 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string design = "[DesignCriteria]\nTRH_Method=" + std::to_string(c.trh) + "\n";
        ASSERT_NE(Viewed(design, false, kStraightRoad, -10, 200, -10, 10), nullptr);
        Fill(1, c.rows);
        EdgePointData record;
        ASSERT_EQ(m_control->ReadRow(&record, c.row, 0, 1), 1);
        // Decides how the cursor is read. With the flag set, 40 is where the rotation leaves n and
        // is stored unchanged. Without it, 40 would be where the outer side passes 0, and F = 2 x
        // 20 / 6 would put the stored chainage about 6.7 m earlier.
        m_control->SetMovingPoint(c.picked ? 1 : 0);
        // Starts at a value no case expects, so a preview that leaves it unset fails the
        // comparison below.
        double stored = -1;
        const std::vector<tDrawnLine> lines =
            roadDrawnLines(roadWindowCalls([&] { m_control->DrawDragPreview(c.row, record, c.x, &stored); }));
        EXPECT_DOUBLE_EQ(stored, c.stored);
        EXPECT_TRUE(AllDrawn(lines, EdgePen(1), c.left));
        EXPECT_TRUE(AllDrawn(lines, EdgePen(2), c.right));
        // The two pens are counted together, so a surplus line in either one is caught. An empty
        // right list passes the check above whatever is drawn, which makes this count the only one
        // to cover pen 2 in the rotation cases.
        EXPECT_EQ(LinesIn(lines, EdgePen(1)) + LinesIn(lines, EdgePen(2)),
                  static_cast<int>(c.left.size() + c.right.size()));
        TearDown();
        SetUp();
    }
}

TEST_F(EdgeViewTest, ADraggedWidthRowIsPreviewedWithItsBlanksFilledAtTheCursor) {
    ASSERT_NE(Viewed("[DesignCriteria]\nTRH_Method=1\n", false, kStraightRoad, -10, 200, -10, 25), nullptr);
    Fill(2, {{"0", "3", "3"}, {"50", "", "3"}, {"100", "5", "3"}});
    // The preview follows the active graph, so the width graph has to be chosen first. The row is
    // read with the last two arguments the other way round from the crossfall test.
    m_control->SetActiveGraph(1);
    EdgePointData record;
    ASSERT_EQ(m_control->ReadRow(&record, 2, 1, 0), 1);
    double stored = -1;
    const std::vector<tDrawnLine> lines =
        roadDrawnLines(roadWindowCalls([&] { m_control->DrawDragPreview(2, record, 60, &stored); }));
    // The TRH method is on, yet a width row has no rotation and is stored where the cursor is.
    EXPECT_DOUBLE_EQ(stored, 60);
    // The blank left width at 60 between 3 at 0 and 5 at 100: 4.2.
    EXPECT_TRUE(AllDrawn(lines, EdgePen(3),
                         {{0, 18, 60, 19.2}, {60, 19.2, 100, 20}, {0, 12, 60, 12}, {60, 12, 100, 12}}));
    // The four lines are the pieces on either side of the cursor for the left and the right edge.
    // They lie about a spacing of 15: 15 + 3 = 18 and 15 + 4.2 = 19.2 on the left, 15 - 3 = 12 on
    // the right. No tick is drawn in this pen.
    EXPECT_EQ(LinesIn(lines, EdgePen(3)), 4);
}

}  // namespace edge_view_test
