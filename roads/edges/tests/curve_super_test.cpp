// A curve's superelevation worked out from the design criteria on a real
// design file, against the figures curve_super_reference.py works out by
// hand (the lane width interpolated, the rate off the 80 km/h column, the
// RSA and UK lengths, the runouts and the fitting to the transitions), on
// right- and left-hand curves with unequal crossfalls either side.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "curve_super_fixture.h"
#include "database/road/chainage_names.h"
#include "edges/curve_order.h"
#include "edges/curve_super.h"

namespace {

struct CurveSuperCase {
    const char* name;
    std::string design;
    int speed;
    const char* row80;
    int trh;
    std::vector<CurveTestElement> elements;
    double lengthRounding;
    // The curve's results.
    double rate, in, out, runIn, runOut, before, after;
    // The warning's line, empty when none.
    const char* warning;
};

std::string CurveDesign(const char* criteria, const char* straight, const char* widths) {
    return std::string("[DesignCriteria]\nTRH_Method=1\n") + criteria + "StraightSuper=" + straight +
           "\n[SuperElevation_Width]\n" + widths;
}

const char* const kStraightWidth = "0,3.7,-2147483647\n";
// 3.5 m rising to 4.1 m at 200, a blank row between.
const char* const kRisingWidth = "0,3.5\n80,-2147483647\n200,4.1\n";

}  // namespace

TEST_F(CurveSuperTest, RatesAndLengthsAsWorkedOutByHand) {
    const std::vector<CurveTestElement> straights{{'s', 0}, {'c', 100, 20, 1}, {'s', 160}, {'s', 300}};
    const std::vector<CurveSuperCase> cases{
        {"RSA, w 3.7, l 1, n 140, e 4", CurveDesign("TRH_L=1\nGDM=1\n", "-2,-2", kStraightWidth), 80,
         "140,40,4,105,500", 1, straights, 0, 4, 20.72, 20.72, 10.36, 10.36, 66.667, 66.667, ""},
        {"the same rounded to 5", CurveDesign("TRH_L=1\nGDM=1\n", "-2,-2", kStraightWidth), 80,
         "140,40,4,105,500", 1, straights, 5, 4, 25, 25, 10.36, 10.36, 66.667, 66.667, ""},
        {"UK, V 100, R 500, q 0.3", CurveDesign("TRH_L=0\nQFactor=0.3\n", "-2,-3", kStraightWidth), 100, "", 1,
         {{'s', 0}, {'c', 100, 500, 1}, {'s', 160}, {'s', 300}}, 0, 3, 142.755174875, 142.755174875,
         95.1701165834, 95.1701165834, 66.667, 66.667, ""},
        {"UK raised to w e / 0.5", CurveDesign("TRH_L=0\nQFactor=0.3\n", "-2,-3", kStraightWidth), 100, "", 1,
         {{'s', 0}, {'c', 100, 5000, 1}, {'s', 160}, {'s', 300}}, 0, 3, 22.2, 22.2, 14.8, 14.8, 66.667, 66.667,
         ""},
        {"left-hand between transitions, the one out short",
         CurveDesign("TRH_L=1\nGDM=1\nLanesFactor=1.5\n", "-2.5,-3", kRisingWidth), 80, "140,40,6,105,500", 0,
         {{'s', 0}, {'t', 100}, {'c', 150, -1000, 1}, {'t', 230}, {'s', 255}}, 0, 3.83734939759, 50, 25,
         32.5745682889, 16.2872841444, 100, 100,
         "  Warning : Curve 1 Transition curves lengths too short|"
         "|TR IN    : Current Horizontal TR length = 50.00, Calculated TR length for super= 56.72"
         "|TR OUT: Current Horizontal TR length = 25.00, Calculated TR length for super = 56.72"},
        {"right-hand between transitions, GDM 0",
         CurveDesign("TRH_L=1\nGDM=0\nLanesFactor=1.5\n", "-2.5,-3", kRisingWidth), 80, "140,40,6,105,500", 1,
         {{'s', 0}, {'t', 100}, {'c', 150, 1000, 1}, {'t', 230}, {'s', 290}}, 0, 3.83734939759, 143.468468468,
         172.162162162, 93.4684684685, 112.162162162, 100, 100, ""},
        {"outer side already falling inwards", CurveDesign("TRH_L=1\nGDM=1\n", "2,-2", kRisingWidth), 80,
         "140,40,8,105,500", 1, straights, 0, 8, 31.92, 31.92, 0, 0, 66.667, 66.667, ""},
    };
    for (const CurveSuperCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_report->Clear();
        CEdgeControl* control = Road(c.design, c.speed, c.row80, c.trh);
        ASSERT_NE(control, nullptr);
        UI_LIST& list = control->HorizontalElements();
        Fill(list, c.elements);
        CurveSuperCriteria criteria = LoadCurveSuperCriteria();
        criteria.lengthRounding = c.lengthRounding;
        HorElement& curve = *FirstCurve(list);
        const bool warned = RecalculateCurve(curve, criteria);
        EXPECT_NEAR(curve.superelevation, c.rate, 1e-9);
        EXPECT_NEAR(curve.developmentIn, c.in, 1e-8);
        EXPECT_NEAR(curve.runOffOut, c.out, 1e-8);
        EXPECT_NEAR(curve.runOutIn, c.runIn, 1e-8);
        EXPECT_NEAR(curve.runOutOut, c.runOut, 1e-8);
        EXPECT_EQ(curve.developmentBeforeCurve, c.before);
        EXPECT_EQ(curve.runOffAfterCurve, c.after);
        EXPECT_EQ(curve.edited, 1);
        EXPECT_EQ(curve.endChainage, static_cast<HorElement*>(curve.Next())->startChainage);
        std::string lines;
        for (const std::string& line : ReportLines())
            lines += (lines.empty() ? "" : "|") + line;
        EXPECT_EQ(warned, c.warning[0] != '\0');
        EXPECT_EQ(lines, c.warning);
        dbfKillCurrentClass();
    }
}

// Fitted to its transitions with GDM 0, a curve whose rate is no steeper
// than the left normal crossfall (a left-hand curve raising a flatter
// right side), or whose outer side already falls inwards, has no runout
// and its lengths those of the transitions, where the runout came out
// below zero (and with it, on the left-hand curve, the lengths).
TEST_F(CurveSuperTest, ARateNoSteeperThanTheLeftCrossfallFitsItsTransitionsWithoutANegativeRunout) {
    for (const auto& [straight, radius] : {std::pair{"-3,-2", -5000.0}, {"2,-2", 5000.0}}) {
        SCOPED_TRACE(straight);
        UI_LIST& list = Road(CurveDesign("TRH_L=1\nGDM=0\n", straight, kStraightWidth), 80, "140,40,6,105,500", 1)
                            ->HorizontalElements();
        Fill(list, {{'s', 0}, {'t', 100}, {'c', 150, radius, 1}, {'t', 230}, {'s', 290}});
        HorElement& curve = At(list, 2);
        RecalculateCurve(curve, LoadCurveSuperCriteria());
        EXPECT_EQ(curve.superelevation, 2);
        EXPECT_DOUBLE_EQ(curve.runOutIn, 0);
        EXPECT_DOUBLE_EQ(curve.developmentIn, 50);
        EXPECT_DOUBLE_EQ(curve.runOutOut, 0);
        EXPECT_DOUBLE_EQ(curve.runOffOut, 60);
        dbfKillCurrentClass();
    }
}

// A design file whose lane factor was stored as an empty text (the
// settings dialog's OK with none selected) develops at the factor's
// default of 1, not over no length at all.
TEST_F(CurveSuperTest, AnEmptyLaneFactorDevelopsAtTheDefaultFactor) {
    UI_LIST& list = Road(CurveDesign("TRH_L=1\nGDM=1\nLanesFactor=\n", "-2,-2", kStraightWidth), 80,
                         "140,40,4,105,500", 1)
                        ->HorizontalElements();
    Fill(list, {{'s', 0}, {'c', 100, 20, 1}, {'s', 160}, {'s', 300}});
    HorElement& curve = At(list, 1);
    RecalculateCurve(curve, LoadCurveSuperCriteria());
    EXPECT_NEAR(curve.developmentIn, 20.72, 1e-9);
    EXPECT_NEAR(curve.runOutIn, 10.36, 1e-9);
}

TEST_F(CurveSuperTest, TheTransitionOutEndsWhereTheElementAfterItStarts) {
    UI_LIST& list = Road(CurveDesign("TRH_L=1\n", "-2,-2", kStraightWidth), 0, "", 1)->HorizontalElements();
    Fill(list, {{'s', 0}, {'t', 100}, {'c', 150, 300, 1}, {'t', 230}, {'s', 280}});
    At(list, 3).endChainage = 240;
    RecalculateCurve(At(list, 2), LoadCurveSuperCriteria());
    EXPECT_EQ(At(list, 3).endChainage, 280);
}

TEST_F(CurveSuperTest, NoSuperelevationRunsOutNothing) {
    // Both normal crossfalls 0 and no criteria: the rate is 0, so the UK
    // runout and the fitting to a transition under GDM would divide by it.
    for (const char* method : {"TRH_L=0\nGDM=1\n", "TRH_L=1\nGDM=1\n"}) {
        SCOPED_TRACE(method);
        UI_LIST& list = Road(CurveDesign(method, "0,0", kStraightWidth), 0, "", 1)->HorizontalElements();
        Fill(list, {{'s', 0}, {'t', 100}, {'c', 150, 300, 1}, {'t', 230}, {'s', 280}});
        edgeState().gdm = 1;
        HorElement& curve = At(list, 2);
        RecalculateCurve(curve, LoadCurveSuperCriteria());
        EXPECT_EQ(curve.superelevation, 0);
        for (double v : {curve.developmentIn, curve.runOffOut, curve.runOutIn, curve.runOutOut})
            EXPECT_TRUE(std::isfinite(v)) << v;
        EXPECT_EQ(curve.runOutIn, 0);
        dbfKillCurrentClass();
    }
}

TEST_F(CurveSuperTest, TheLaneWidthAlongTheRows) {
    struct WidthCase {
        double chainage;
        double single;
        double dual;
    };
    // Single: field 2; dual: fields 3 and 4. The blank row at 80 is no row.
    Road(CurveDesign("", "-2,-2",
                     "50,3.5,3,0.5\n80,-2147483647,-2147483647,0\n150,4.5,3,1.5\n250,4.0,3.5,1\n"),
         0, "", 1);
    for (const WidthCase& c : {WidthCase{0, 3.5, 3.5}, {50, 3.5, 3.5}, {100, 4.0, 4.0}, {150, 4.5, 4.5},
                               {200, 4.25, 4.5}, {400, 4.0, 4.5}}) {
        edgeState().dualCarriageway = 0;
        EXPECT_DOUBLE_EQ(SuperLaneWidthAt(c.chainage), c.single) << c.chainage;
        edgeState().dualCarriageway = 1;
        EXPECT_DOUBLE_EQ(SuperLaneWidthAt(c.chainage), c.dual) << c.chainage;
    }
}

// The rows stand at the chainages the sheets show; a curve's chainage is the
// road's own. Past 100 the road's chainages run 20 on from the rows'.
TEST_F(CurveSuperTest, TheLaneWidthOverAChainageEquationIsTheRowsAtTheRoadsChainages) {
    Road(CurveDesign("", "-2,-2", "50,3.5\n150,4.5\n250,4.0\n") + "[LongShort]\n100,1000,20\n", 0, "", 1);
    dbfLoadChgEquations();
    edgeState().dualCarriageway = 0;
    // The rows at 50, 170 and 270 of the road.
    for (const auto& [chainage, width] : {std::pair{50.0, 3.5}, {110.0, 4.0}, {170.0, 4.5}, {220.0, 4.25}, {270.0, 4.0}})
        EXPECT_DOUBLE_EQ(SuperLaneWidthAt(chainage), width) << chainage;
    WriteDesign(1, "");
    dbfLoadChgEquations();
}

TEST_F(CurveSuperTest, RoundingUp) {
    struct RoundCase {
        double value, step, rounded;
    };
    for (const RoundCase& c : {RoundCase{20.72, 5, 25}, {20.72, 0, 20.72}, {20.72, 1e-13, 20.72}, {25, 5, 25},
                               {1.1, 0.1, 1.1}, {1.11, 0.1, 1.2}, {3.2, 0.25, 3.25}, {-3.2, 0.5, -3.0}})
        EXPECT_NEAR(RoundUpTo(c.value, c.step), c.rounded, 1e-12) << c.value << " to " << c.step;
}

TEST_F(CurveSuperTest, EditedLengthsSplitIntoTheirRunouts) {
    struct SplitCase {
        const char* name;
        int trh;
        double gdm;
        double radius;
        double before;
        double in, out, runIn, runOut;
    };
    // Crossfalls -2.5 left, -3 right; rate 6, lengths 60 in and 40 out, a
    // runout of 12 in before.
    for (const SplitCase& c : {
             SplitCase{"TRH, right: |a L / e| on the left's crossfall", 1, 1, 300, 66.667, 60, 40, 25, 16.6666666667},
             {"TRH, left: the right's crossfall", 1, 1, -300, 66.667, 60, 40, 30, 20},
             {"TRH, GDM 0, all before the BCC: kept whole", 1, 0, -300, 100, 96, 72, 48, 36},
             {"no TRH: no runouts", 0, 1, 300, 66.667, 60, 40, 0, 0},
         }) {
        SCOPED_TRACE(c.name);
        Road(CurveDesign("", "-2.5,-3", kStraightWidth), 0, "", c.trh);
        edgeState().gdm = c.gdm;
        HorElement curve;
        curve.type = 'c';
        curve.radius = c.radius;
        curve.superelevation = 6;
        curve.developmentIn = 60;
        curve.runOffOut = 40;
        curve.runOutIn = 12;
        curve.runOutOut = 4;
        curve.developmentBeforeCurve = c.before;
        SplitRunout(curve);
        EXPECT_NEAR(curve.developmentIn, c.in, 1e-9);
        EXPECT_NEAR(curve.runOffOut, c.out, 1e-9);
        EXPECT_NEAR(curve.runOutIn, c.runIn, 1e-9);
        EXPECT_NEAR(curve.runOutOut, c.runOut, 1e-9);
        dbfKillCurrentClass();
    }
}

TEST_F(CurveSuperTest, TheSearchEndsOnACurve) {
    UI_LIST list;
    // Curves 1, 2, 5 and 9; a curve record as the list's last element is
    // no curve.
    Fill(list, {{'s', 0}, {'c', 10, 100, 1}, {'t', 20}, {'c', 30, 100, 2}, {'s', 40}, {'c', 50, 100, 5},
                {'t', 60}, {'c', 70, 100, 9}, {'s', 80}, {'c', 90, 100, 10}});
    struct SearchCase {
        int number;
        int found;
    };
    for (const SearchCase& c : {SearchCase{0, 1}, {1, 1}, {2, 2}, {5, 5}, {9, 9}, {3, 2}, {4, 5}, {7, 9},
                                {6, 5}, {10, 9}, {100000, 9}, {-3, 1}})
        EXPECT_EQ(CurveNumbered(list, c.number)->number, c.found) << c.number;
    UI_LIST none;
    Fill(none, {{'s', 0}, {'t', 10}, {'c', 20, 100, 1}});
    EXPECT_EQ(CurveNumbered(none, 1), nullptr);
    EXPECT_EQ(FirstCurve(none), nullptr);
    EXPECT_EQ(LastCurve(none), nullptr);
}
