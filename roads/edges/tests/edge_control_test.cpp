// The edge control object on small design files: the control list read
// from the edge sections and every value filled, the breaks sized to the
// list, the order check, damaged rows, and the design sequence resumed as
// the object goes.

#include <string>
#include <vector>

#include "core/defaults.h"
#include "edge_control_fixture.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/win_app.h"

namespace {

// What a filled single-road point holds, worked by hand.
struct EdgeExpectedPoint {
    double chainage;
    // The section the point came from: 1 for a crossfall row, 2 for a width, 3 for a template and
    // 4 for a kerb on either side. Where a crossfall and a width row share a chainage, the point
    // is of kind 1.
    int kind;
    // The left crossfall has the opposite sign to the file's, the right the same: a row of 6,-6 is
    // held as -6 and -6. The row's rounding length is halved, 20 to 10.
    double left, right, halfRounding, leftWidth, rightWidth;
    // Each kerb pair stands in the order of its row's two values. The template index is 0 before
    // the first template row and also for a name the index section lacks.
    int leftMinus, leftPlus, rightMinus, rightPlus, templateIndex;
};

// The design is the whole text of the file, and the points are the full list expected from it, in
// order of chainage.
struct EdgeListCase {
    const char* name;
    std::string design;
    std::vector<EdgeExpectedPoint> points;
};

// Rural resolves to 2 through this section; the name Missing is left out of it on purpose to give
// index 0.
const std::string kEdgeTemplates = "[TemplateIndex]\n1,0,Urban\n2,0,Rural\n";

// Crossfalls and widths change linearly between their own rows, while kerbs and templates step at
// a row and hold. At 75 in the mixed case the left crossfall is 2 + 0.75 * 1 = 2.75, from the rows
// at 0 and 100, and the left width 3.6 + 0.25 * 0.4 = 3.7, from those at 50 and 150. Past the last
// crossfall row its values hold, rounding included, but a point between two such rows has no
// rounding.
std::vector<EdgeListCase> EdgeListCases() {
    const std::string off = "[DesignCriteria]\nTRH_Method=0\n";
    // With the method on, the quarter point of crown to one way gives 0 and -2 instead of the
    // linear 0 and -3.
    const std::string trh = "[DesignCriteria]\nTRH_Method=1\n";
    // A width left empty, or given as -2147483647.000, counts as blank and is filled from the rows
    // around it: 3.0 halfway between 2.0 and 4.0, or the next value when none comes before. Two
    // width rows at one chainage make one point with the later values, so 50.000 with 3.5 replaces
    // 50 with 3.
    return {
        {"an empty file", off, {}},
        {"one crossfall row's fields",
         off + "[SuperElevation_Grade]\n100,-2,-3,20,1\n",
         {{100, 1, 2, -3, 10, 0, 0, 0, 0, 0, 0, 0}}},
        {"interpolation both ways, kerbs and templates carried on",
         off + kEdgeTemplates +
             "[SuperElevation_Grade]\n0,-2,-2,0,0\n100,-3,-5,20,1\n"
             "[SuperElevation_Width]\n0,3.5,4.0\n50,3.6,4.2\n150,4.0,5.0\n"
             "[SuperElevation_KerbL]\n50,7,8\n[SuperElevation_KerbR]\n120,3,4\n"
             "[SuperElevation_Template]\n75,Rural,,,,,,,,,\n130,Missing,,,,,,,,,\n",
         {{0, 1, 2, -2, 0, 3.5, 4.0, 0, 0, 0, 0, 0},
          {50, 2, 2.5, -3.5, 0, 3.6, 4.2, 7, 8, 0, 0, 0},
          {75, 3, 2.75, -4.25, 0, 3.7, 4.4, 7, 8, 0, 0, 2},
          {100, 1, 3, -5, 10, 3.8, 4.6, 7, 8, 0, 0, 2},
          {120, 4, 3, -5, 10, 3.88, 4.76, 7, 8, 3, 4, 2},
          {130, 3, 3, -5, 10, 3.92, 4.84, 7, 8, 3, 4, 0},
          {150, 2, 3, -5, 10, 4.0, 5.0, 7, 8, 3, 4, 0}}},
        {"lines of blanks inside sections lose no row",
         off + "[SuperElevation_Grade]\n0,-2,-2,0,0\n\n   \n100,-3,-5,20,1\n[SuperElevation_Width]\n0,3,3\n\t\n"
               "200,5,5\n\n[Vazuv]\nRange=0,200\n",
         {{0, 1, 2, -2, 0, 3, 3, 0, 0, 0, 0, 0},
          {100, 1, 3, -5, 10, 4, 4, 0, 0, 0, 0, 0},
          {200, 2, 3, -5, 10, 5, 5, 0, 0, 0, 0, 0}}},
        {"equal chainages merged, two crossfall rows at one chainage kept",
         off + "[SuperElevation_Grade]\n100,-2,-2,0,0\n100,-4,-4,0,0\n[SuperElevation_Width]\n100.00000000001,3,3.5\n",
         {{100, 1, 2, -2, 0, 3, 3.5, 0, 0, 0, 0, 0}, {100, 1, 4, -4, 0, 3, 3.5, 0, 0, 0, 0, 0}}},
        {"rows out of order within their sections, a later row completing an earlier one's point",
         off + "[SuperElevation_Grade]\n100,-2,-2,0,0\n0,-3,-3,0,0\n[SuperElevation_Width]\n150,4,5\n50,3,3\n"
               "50.000,3.5,3.5\n",
         {{0, 1, 3, -3, 0, 3.5, 3.5, 0, 0, 0, 0, 0},
          {50, 2, 2.5, -2.5, 0, 3.5, 3.5, 0, 0, 0, 0, 0},
          {100, 1, 2, -2, 0, 3.75, 4.25, 0, 0, 0, 0, 0},
          {150, 2, 2, -2, 0, 4, 5, 0, 0, 0, 0, 0}}},
        {"widths held at both ends",
         off + "[SuperElevation_Grade]\n0,-2,-2,0,0\n200,-2,-2,0,0\n[SuperElevation_Width]\n50,3,4\n150,5,6\n",
         {{0, 1, 2, -2, 0, 3, 4, 0, 0, 0, 0, 0},
          {50, 2, 2, -2, 0, 3, 4, 0, 0, 0, 0, 0},
          {150, 2, 2, -2, 0, 5, 6, 0, 0, 0, 0, 0},
          {200, 1, 2, -2, 0, 5, 6, 0, 0, 0, 0, 0}}},
        {"blank width fields",
         off + "[SuperElevation_Width]\n0,,2.0\n50,2.0,-2147483647.000\n100,4.0,4.0\n",
         {{0, 2, 0, 0, 0, 2.0, 2.0, 0, 0, 0, 0, 0},
          {50, 2, 0, 0, 0, 2.0, 3.0, 0, 0, 0, 0, 0},
          {100, 2, 0, 0, 0, 4.0, 4.0, 0, 0, 0, 0, 0}}},
        // Crown to one way falling right: the right side holds -2 until the
        // left, turning 2 to -6, reaches it halfway; linear without TRH.
        {"crown to one way at a quarter, linear",
         off + "[SuperElevation_Grade]\n0,-2,-2,0,0\n100,6,-6,0,0\n[SuperElevation_Width]\n25,3,3\n",
         {{0, 1, 2, -2, 0, 3, 3, 0, 0, 0, 0, 0},
          {25, 2, 0, -3, 0, 3, 3, 0, 0, 0, 0, 0},
          {100, 1, -6, -6, 0, 3, 3, 0, 0, 0, 0, 0}}},
        {"crown to one way at a quarter, TRH",
         trh + "[SuperElevation_Grade]\n0,-2,-2,4,0\n100,6,-6,4,0\n[SuperElevation_Width]\n25,3,3\n",
         {{0, 1, 2, -2, 2, 3, 3, 0, 0, 0, 0, 0},
          {25, 2, 0, -2, 0, 3, 3, 0, 0, 0, 0, 0},
          {100, 1, -6, -6, 2, 3, 3, 0, 0, 0, 0, 0}}},
        {"crown to one way halfway, TRH",
         trh + "[SuperElevation_Grade]\n0,-2,-2,0,0\n100,6,-6,0,0\n[SuperElevation_Width]\n50,3,3\n",
         {{0, 1, 2, -2, 0, 3, 3, 0, 0, 0, 0, 0},
          {50, 2, -2, -2, 0, 3, 3, 0, 0, 0, 0, 0},
          {100, 1, -6, -6, 0, 3, 3, 0, 0, 0, 0, 0}}},
        {"crown to one way at three quarters, TRH",
         trh + "[SuperElevation_Grade]\n0,-2,-2,0,0\n100,6,-6,0,0\n[SuperElevation_Width]\n75,3,3\n",
         {{0, 1, 2, -2, 0, 3, 3, 0, 0, 0, 0, 0},
          {75, 2, -4, -4, 0, 3, 3, 0, 0, 0, 0, 0},
          {100, 1, -6, -6, 0, 3, 3, 0, 0, 0, 0, 0}}},
        // One way back to the crown: the right side reaches -2 halfway and
        // holds it to the end.
        {"one way to crown at a quarter and three quarters, TRH",
         trh + "[SuperElevation_Grade]\n0,6,-6,0,0\n100,-2,-2,0,0\n[SuperElevation_Width]\n25,3,3\n"
               "[SuperElevation_KerbL]\n75,1,1\n",
         {{0, 1, -6, -6, 0, 3, 3, 0, 0, 0, 0, 0},
          {25, 2, -4, -4, 0, 3, 3, 0, 0, 0, 0, 0},
          {75, 4, 0, -2, 0, 3, 3, 1, 1, 0, 0, 0},
          {100, 1, 2, -2, 0, 3, 3, 1, 1, 0, 0, 0}}},
    };
}

}  // namespace

TEST_F(EdgeControlTest, TheListFromTheDesignFileHoldsEveryValueFilled) {
    for (const EdgeListCase& c : EdgeListCases()) {
        SCOPED_TRACE(c.name);
        uiClearAnswers();
        // The object of the case before is removed first, so each case reads its own design file.
        dbfKillCurrentClass();
        CEdgeControl* control = Made(c.design);
        ASSERT_NE(control, nullptr);
        EdgePointData p;
        // Control points are numbered from 1, the expected list from 0.
        for (int n = 1; n <= static_cast<int>(c.points.size()); ++n) {
            SCOPED_TRACE(n);
            ASSERT_EQ(control->GetControlPoint(p, n), 1);
            const EdgeExpectedPoint& e = c.points[n - 1];
            EXPECT_FALSE(p.dual);
            EXPECT_DOUBLE_EQ(p.chainage, e.chainage);
            EXPECT_EQ(p.kind, e.kind);
            EXPECT_NEAR(p.leftCrossfall, e.left, 1e-9);
            EXPECT_NEAR(p.rightCrossfall, e.right, 1e-9);
            EXPECT_NEAR(p.halfRounding, e.halfRounding, 1e-9);
            EXPECT_NEAR(p.leftWidth, e.leftWidth, 1e-9);
            EXPECT_NEAR(p.rightWidth, e.rightWidth, 1e-9);
            EXPECT_EQ(p.leftKerbMinus, e.leftMinus);
            EXPECT_EQ(p.leftKerbPlus, e.leftPlus);
            EXPECT_EQ(p.rightKerbMinus, e.rightMinus);
            EXPECT_EQ(p.rightKerbPlus, e.rightPlus);
            EXPECT_EQ(p.templateIndex, e.templateIndex);
        }
        // A number past the end or below 1 gives 0. For the empty file this asks for point 1, so
        // it also shows that the list has no points.
        EXPECT_EQ(control->GetControlPoint(p, static_cast<int>(c.points.size()) + 1), 0);
        EXPECT_EQ(control->GetControlPoint(p, 0), 0);
        // A list in order returns its number of points; one out of order returns 0, so an empty
        // list gives 0 as well.
        EXPECT_EQ(control->CheckOrder(0, 0.0), static_cast<int>(c.points.size()));
        EXPECT_GE(control->BreakCount(), control->ControlCount());
        // None of these files may raise a message, not even those with blank lines, blank widths
        // or an unknown template name.
        EXPECT_TRUE(uiModalRecords().empty());
    }
}

TEST_F(EdgeControlTest, ADualRoadFillsItsPivotsAndShoulderAndMedianKerbs) {
    // A dual road's width rows have six values and its kerb rows four. The crossfall row at 50
    // lies halfway between the width rows, so its pivots are the means of theirs.
    CEdgeControl* control = Made(
        "[Carriageways]\nDual=1\n[DesignCriteria]\nTRH_Method=0\n[SuperElevation_Width]\n0,1,2,3,4,5,6\n"
        "100,2,3,,5,6,7\n[SuperElevation_Grade]\n50,-2,-2,0,0\n[SuperElevation_KerbL]\n0,1,2,3,4\n"
        "[SuperElevation_KerbR]\n100,5,6,7,8\n");
    ASSERT_NE(control, nullptr);
    EdgePointData p;
    ASSERT_EQ(control->GetControlPoint(p, 2), 1);
    EXPECT_TRUE(p.dual);
    EXPECT_EQ(p.chainage, 50);
    EXPECT_EQ(p.kind, 1);
    // The pivots are listed in the order of the width row's six fields, so that an index in a
    // failure names the field.
    const double pivots[] = {p.leftClPivot, p.leftPivotSbp, p.leftPivotMbp, p.rightClPivot, p.rightPivotSbp, p.rightPivotMbp};
    // The last row's blank median width holds the only value before it.
    const double expected[] = {1.5, 2.5, 3, 4.5, 5.5, 6.5};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(pivots[i], expected[i], 1e-9) << i;
    // The left kerb row at 0 is carried on to 50: its first pair is the shoulder kerb, its second
    // the median kerb.
    EXPECT_EQ(p.leftShoulderKerbMinus, 1);
    EXPECT_EQ(p.leftShoulderKerbPlus, 2);
    EXPECT_EQ(p.leftMedianKerbMinus, 3);
    EXPECT_EQ(p.leftMedianKerbPlus, 4);
    // The right kerb row starts only at 100, and kerbs are not carried backwards, so the point at
    // 50 still has 0.
    EXPECT_EQ(p.rightShoulderKerbMinus, 0);
    ASSERT_EQ(control->GetControlPoint(p, 3), 1);
    EXPECT_NEAR(p.leftPivotMbp, 3, 1e-9);
    EXPECT_NEAR(p.rightPivotMbp, 7, 1e-9);
    EXPECT_EQ(p.rightShoulderKerbMinus, 5);
    EXPECT_EQ(p.rightShoulderKerbPlus, 6);
    EXPECT_EQ(p.rightMedianKerbMinus, 7);
    EXPECT_EQ(p.rightMedianKerbPlus, 8);
    // The left kerbs have no row at 100 and keep the values from 0.
    EXPECT_EQ(p.leftMedianKerbPlus, 4);
    // Three points in all: the kerb rows at 0 and 100 fall on the width rows' chainages and add
    // none.
    EXPECT_EQ(control->GetControlPoint(p, 4), 0);
}

TEST_F(EdgeControlTest, RowsBeyondTheCrossfallLimitGetBreaksOfTheirOwn) {
    std::string design = "[DesignCriteria]\nTRH_Method=0\n[SuperElevation_Grade]\n";
    // Crossfall rows stand at multiples of 10 and width rows 5 m further on, so no two share a
    // chainage and none are merged.
    for (int i = 0; i < 250; ++i)
        design += std::to_string(10 * i) + ",-2,-2,0,0\n";
    design += "[SuperElevation_Width]\n";
    for (int i = 0; i < 300; ++i)
        design += std::to_string(10 * i + 5) + ",3,3\n";
    CEdgeControl* control = Made(design);
    ASSERT_NE(control, nullptr);
    EdgePointData p;
    ASSERT_EQ(control->GetControlPoint(p, 1), 1);
    // The 50 rows over the limit give a single message, not one each.
    EXPECT_EQ(EdgeMessagesShown("Spreadsheet limit exceeded\nUpdate setting for maximum rows in INI file"), 1);
    // 200 crossfall rows, and the 300 width rows each a point of its own.
    EXPECT_EQ(control->ControlCount(), 500);
    // Fatal on purpose: with fewer breaks than points the loop below would write past the end of
    // the array.
    ASSERT_GE(control->BreakCount(), control->ControlCount());
    // Every point's break may be written, as the breaks' preparation does.
    for (int i = 0; i < control->ControlCount(); ++i)
        control->Breaks()[i] = CrossfallBreak{1, 2, 3, 4};
    // Still 500 after the breaks are overwritten, so filling them has not disturbed the list.
    EXPECT_EQ(control->CheckOrder(0, 0.0), 500);
}

TEST_F(EdgeControlTest, PointsOutOfOrderAreToldWithTheirPositions) {
    CEdgeControl* control = Made("[DesignCriteria]\nTRH_Method=0\n[SuperElevation_Grade]\n0,-2,-2,0,0\n100,-2,-2,0,0\n");
    ASSERT_NE(control, nullptr);
    EdgePointData p;
    ASSERT_EQ(control->GetControlPoint(p, 1), 1);
    // As the sheets' rows may give them: a point appended unsorted.
    auto* late = new EdgeElement(false);
    // The new point lands third, behind the one at 100, so the overlap told is 100 - 10 = 90 m
    // between positions 2 and 3.
    late->chainage = 10.0;
    control->ControlList()->Add(nullptr, late);
    // The result is 0 instead of the count of 3, which lets a caller tell a bad list by the return
    // value alone.
    EXPECT_EQ(control->CheckOrder(0, 0.0), 0);
    EXPECT_EQ(EdgeMessagesShown("Control 2 and 3 overlap by 90.000m"), 1);
    EXPECT_EQ(uiModalRecords().size(), 1u);
}

TEST_F(EdgeControlTest, ADamagedRowIsToldWithTheFileSectionAndRowAndLeftOut) {
    // The rows cover text, nan, inf, a number too large for a double, a chainage far out of range
    // and the blank marker. That marker passes for a width but not for a crossfall or a chainage.
    const struct {
        const char* section;
        const char* row;
    } damaged[] = {
        {"SuperElevation_Grade", "100,abc,0,0,0"},      {"SuperElevation_Grade", "100,nan,-2,0,0"},
        {"SuperElevation_Grade", "100,-2,1e999,0,0"},   {"SuperElevation_Grade", "1e12,-2,-2,0,0"},
        {"SuperElevation_Grade", "100,-2147483647,-2,0,0"}, {"SuperElevation_Width", "-2147483647.000,3,3"},
        {"SuperElevation_Width", "100,3,inf"},          {"SuperElevation_KerbL", "100,x,1"},
        {"SuperElevation_Template", "abc,Urban"},
    };
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.row);
        uiClearAnswers();
        dbfKillCurrentClass();
        // The damaged row stands between two good ones at 0 and 200, which makes it row 2 and
        // shows whether reading goes on after it. The same good rows serve each section.
        const std::string design = std::string("[DesignCriteria]\nTRH_Method=0\n[") + d.section + "]\n0,-2,-2,0,0\n" +
                                   d.row + "\n200,-2,-2,0,0\n";
        CEdgeControl* control = Made(design);
        ASSERT_NE(control, nullptr);
        EdgePointData p;
        ASSERT_EQ(control->GetControlPoint(p, 1), 1);
        // Both good rows are in the list: the damaged one costs only itself, not the rows that
        // follow.
        EXPECT_EQ(control->ControlCount(), 2);
        EXPECT_EQ(EdgeMessagesShown(std::string("Row 2 of [") + d.section + "] cannot be read:\n" + d.row), 1);
        // With just one message recorded in all, the file name must be in the same message as the
        // section, row number and text.
        EXPECT_EQ(EdgeMessagesShown("Site.1.des"), 1);
        EXPECT_EQ(uiModalRecords().size(), 1u);
    }
}

namespace {

// A main frame that keeps the design sequence's resume messages.
class EdgeResumeFrame : public CMDIFrameWnd {
public:
    // The step is noted before the message goes on to the base class, which still handles every
    // message as usual.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == 6052)
            steps.push_back(static_cast<int>(wParam));
        return CMDIFrameWnd::WindowProc(message, wParam, lParam);
    }
    // The wParam of each resume message in order of arrival, so a repeated message shows as a
    // second entry.
    std::vector<int> steps;
};

}  // namespace

TEST_F(EdgeControlTest, TheObjectGoingResumesTheDesignSequenceOnlyWhenItWaitsAtTheEdges) {
    EdgeResumeFrame frame;
    ASSERT_TRUE(frame.CreateEx(0, nullptr, "Main", WS_OVERLAPPEDWINDOW, RECT{0, 0, 400, 300}, nullptr, 0));
    // The road API gets this frame as its main window, so that the resume message comes here and
    // can be recorded.
    initRoadAPI(&frame, m_cad.get(), nullptr);
    // Step 5 is the edges' own; 3 stands for a sequence waiting elsewhere and -1 for none running.
    for (const int wizard : {5, 3, -1}) {
        SCOPED_TRACE(wizard);
        frame.steps.clear();
        coreSetJobDefault("Vazuv", "AutoList", "1,1,1,1,1,1,1,1");
        dbfRoadSetWizardFlag(wizard);
        // A file without edge rows will do, since only the object's end matters here.
        ASSERT_NE(Made("[DesignCriteria]\nTRH_Method=0\n"), nullptr);
        ASSERT_NE(edgeState().current, nullptr);
        EXPECT_TRUE(dbfKillCurrentClass());
        // The messages are pumped before the steps are read, so one that was posted and not sent
        // is counted too.
        for (int i = 0; i < 5; ++i)
            PeekAndPump();
        EXPECT_EQ(edgeState().current, nullptr);
        // From step 5 the sequence goes on with 6; with the other flags the frame must hear
        // nothing.
        EXPECT_EQ(frame.steps, wizard == 5 ? std::vector<int>{6} : std::vector<int>{});
        // The resume uses up the flag, 5 becoming -1, while 3 and -1 stay as they were set.
        EXPECT_EQ(dbfRoadGetWizardFlag(), wizard == 5 ? -1 : wizard);
        // Only the edges' step is marked done. Step 6 is asked for but not yet carried out, so it
        // must not count as done.
        EXPECT_EQ(dbfRoadIsProcessDone(5), wizard == 5 ? 1 : 0);
        EXPECT_EQ(dbfRoadIsProcessDone(6), 0);
        // Only once: the class is no longer registered.
        EXPECT_TRUE(dbfKillCurrentClass());
        for (int i = 0; i < 5; ++i)
            PeekAndPump();
        EXPECT_EQ(frame.steps, wizard == 5 ? std::vector<int>{6} : std::vector<int>{});
    }
    dbfRoadSetWizardFlag(-1);
    // The API is pointed back at the fixture's frame before the local one is destroyed, or it
    // would keep a pointer to a frame that ends with this test.
    initRoadAPI(m_frame.get(), m_cad.get(), nullptr);
    frame.DestroyWindow();
}
