// Editing the PI alignment with the mouse: picks, drags and drops sent as
// the CAD window sends them, the sheet's rows and the recomputed key points
// read back, the key points checked against the curve's own geometry.

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "database/points/point_records.h"
#include "database/points/survey_coord.h"
#include "device_calls.h"
#include "drawn_lines.h"
#include "graphical_edit_fixture.h"
#include "horizontal/curve_criteria.h"
#include "terrain/terrain_toggles.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTurn = 60 * kPi / 180;
// The tangent length of the radius-100 curve turning 60 degrees.
const double kTangent = 100 * std::tan(kTurn / 2);

// Up the X axis from (1000, 1000) to P1 at (1000, 1500), a right turn of 60
// degrees there, 400 on to the end; radius and transitions as given.
std::string OneCurve(double radius = 100, double trIn = 0, double trOut = 0) {
    char rows[256];
    std::snprintf(rows, sizeof rows,
                  "Start,0,0,0,1000,1000,0,0\nP1,%g,%g,%g,1000,1500,1,0\nEnd,0,0,0,%.9f,%.9f,2,0\n", radius,
                  trIn, trOut, 1000 + 400 * std::sin(kTurn), 1500 + 400 * std::cos(kTurn));
    return rows;
}

// A point at the distance along the bearing (clockwise from up) from (y, x).
std::pair<double, double> Along(double y, double x, double bearing, double distance) {
    return {y + distance * std::sin(bearing), x + distance * std::cos(bearing)};
}

}  // namespace

using GraphicalEditHooks = GraphicalEditTest;

TEST_F(GraphicalEditHooks, AnInsertPickNearestTheEndAppendsANewEnd) {
    CHorAlignment* a = Started(roadHorizontalGraphicalInsert, OneCurve());
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(HookRunning());
    EXPECT_EQ(horState().operation, 2);
    EXPECT_EQ(Prompt(), "Indicate position for new PI");

    // Nearest the end point: appended as the new end.
    uiQueueAnswer(IDOK, "type 1775 Far; press 1117");
    Click(1400, 1800);
    EXPECT_EQ(Prompt(), "Indicate position for new PI");
    ASSERT_EQ(a->Sheet()->LastRow(1), 4);
    EXPECT_EQ(RowText(*a, 4), "Far 0.000 0.000 0.000 1400.000 1800.000 0.000");
    EXPECT_EQ(horState().piCount, 4);
    // The old end now is a bend: its straights recomputed from the new end.
    const HorCurveRec& oldEnd = a->Rows()[2];
    EXPECT_NEAR(oldEnd.forwardBearing, std::atan2(1400 - oldEnd.y, 1800 - oldEnd.x), 1e-9);
    EXPECT_EQ(a->Sheet()->Modified(), 1);

    // The right button ends the function, the user's snap given back.
    RightClick(0, 0);
    EXPECT_FALSE(HookRunning());
    EXPECT_EQ(Prompt(), "");
}

TEST_F(GraphicalEditHooks, AnInsertPickBesideALegGoesBetweenItsPIs) {
    CHorAlignment* a = Started(roadHorizontalGraphicalInsert, OneCurve());
    ASSERT_NE(a, nullptr);
    uiQueueAnswer(IDOK, "type 1775 M; press 1117");
    Click(990, 1250);
    ASSERT_EQ(a->Sheet()->LastRow(1), 4);
    EXPECT_EQ(RowText(*a, 2), "M 0.000 0.000 0.000 990.000 1250.000 0.000");
    EXPECT_EQ(RowText(*a, 3).substr(0, 3), "P1 ");
    EXPECT_EQ(horState().piCount, 4);
    // M is a bend of its own now, and P1's curve starts from M's leg.
    EXPECT_NEAR(a->Rows()[2].backBearing, std::atan2(10.0, 250.0), 1e-9);
}

TEST_F(GraphicalEditHooks, DeletingTheFirstRowMakesTheNextPITheStartWithoutAsking) {
    CHorAlignment* a = Started(roadHorizontalGraphicalDelete, OneCurve());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Prompt(), "Indicate PI to delete");
    EXPECT_EQ(horState().operation, 1);
    uiClearAnswers();
    // Far from every PI, but nearest the start.
    Click(960, 700);
    EXPECT_TRUE(uiModalRecords().empty()) << "no confirmation";
    ASSERT_EQ(a->Sheet()->LastRow(1), 2);
    // The new start takes the road's start chainage, not its curve's radius.
    EXPECT_EQ(RowText(*a, 1).rfind("P1 0.000 0.000 0.000 1000.000 1500.000", 0), 0u) << RowText(*a, 1);
    EXPECT_EQ(horState().piCount, 2);
    EXPECT_EQ(a->Rows()[0].y, 1000);
    EXPECT_EQ(a->Rows()[0].x, 1500);
    EXPECT_NEAR(a->Rows()[1].radius, 0 + 400, 1e-6) << "the end chainage";
    EXPECT_EQ(Prompt(), "Indicate PI to delete");
}

TEST_F(GraphicalEditHooks, TheMovePickTakesThePIOnATieElseTheNearestCurveEnd) {
    // Picks measured from the computed curve: along the back tangent from
    // the curve's start towards the PI, or from its end out to the side.
    enum From { kStart, kEnd };
    const struct {
        const char* name;
        double trIn, trOut;
        From from;
        // Towards the PI as a share of the way, or out to the side.
        double share, side;
        const char* prompt;
    } cases[] = {
        {"halfway between PI and BC", 0, 0, kStart, 0.5, 0, "Indicate new position for PI"},
        {"a hair nearer the BC", 0, 0, kStart, 0.4999, 0,
         "Indicate new position for BCC on the current alignment"},
        {"nearer the EC", 0, 0, kEnd, 0, 1, "Indicate new position for ECC on the current alignment"},
        {"nearer the BTC of an entry transition", 40, 0, kStart, 0.1, 0,
         "Indicate new position for BTC on the current alignment"},
        {"nearer the ETC of an exit transition", 0, 40, kEnd, 0, 2,
         "Indicate new position for ETC on the current alignment"},
        {"nearer the BC of a curve whose exit has a transition", 0, 40, kStart, 0.1, 0,
         "Indicate new position for BCC on the current alignment"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CHorAlignment* a = Started(roadHorizontalGraphicalMove, OneCurve(100, c.trIn, c.trOut));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(Prompt(), "Indicate PI or EC/BC to move");
        const HorCurveRec p1 = a->Rows()[1];
        const bool transition = (c.from == kStart ? c.trIn : c.trOut) != 0;
        const double sy =
            c.from == kStart ? (transition ? p1.btcY : p1.bcY) : (transition ? p1.etcY : p1.ecY);
        const double sx =
            c.from == kStart ? (transition ? p1.btcX : p1.bcX) : (transition ? p1.etcX : p1.ecX);
        const double y = sy + c.share * (p1.y - sy) + c.side;
        const double x = sx + c.share * (p1.x - sx);
        Click(y, x);
        EXPECT_EQ(Prompt(), c.prompt);
        EXPECT_EQ(horState().currentPI, 2);
        // The cursor goes onto what is moved.
        const bool pi = c.share == 0.5;
        EXPECT_NEAR(Cursor().first, pi ? p1.y : sy, 1e-6);
        EXPECT_NEAR(Cursor().second, pi ? p1.x : sx, 1e-6);
        m_cad->EndFunc();
    }
}

TEST_F(GraphicalEditHooks, ADraggedPILandsWhereItIsDroppedAndItsCurveFollows) {
    CHorAlignment* a = Started(roadHorizontalGraphicalMove, OneCurve());
    ASSERT_NE(a, nullptr);
    a->Sheet()->NumberRC(2, 7, 2.5);  // an offset, which the drop clears
    a->Sheet()->Modified(0);
    Click(1000, 1501);
    MoveTo(1010, 1490);
    MoveTo(1015, 1485);
    // The drag recomputes the PI array only.
    EXPECT_EQ(a->Rows()[1].y, 1015);
    EXPECT_EQ(a->Sheet()->Modified(), 0);
    Click(1020, 1480);
    EXPECT_EQ(Prompt(), "Indicate PI or BC/EC to move");
    EXPECT_EQ(RowText(*a, 2), "P1 100.000 0.000 0.000 1020.000 1480.000 0.000");
    EXPECT_EQ(a->Sheet()->Modified(), 1);
    // The curve's tangent points on the new legs, R tan(deflection / 2) from the PI.
    const HorCurveRec& p1 = a->Rows()[1];
    const HorCurveRec& end = a->Rows()[2];
    const double back = std::atan2(20.0, 480.0);
    const double forward = std::atan2(end.y - 1020, end.x - 1480);
    const double t = 100 * std::tan((forward - back) / 2);
    const auto [bcY, bcX] = Along(1020, 1480, back + kPi, t);
    const auto [ecY, ecX] = Along(1020, 1480, forward, t);
    EXPECT_NEAR(p1.bcY, bcY, 1e-9);
    EXPECT_NEAR(p1.bcX, bcX, 1e-9);
    EXPECT_NEAR(p1.ecY, ecY, 1e-9);
    EXPECT_NEAR(p1.ecX, ecX, 1e-9);
    EXPECT_NEAR(p1.bcChainage, std::hypot(20.0, 480.0) - t, 1e-3);
    EXPECT_TRUE(HookRunning()) << "back to picking";
}

TEST_F(GraphicalEditHooks, ACurveEndDraggedAlongItsTangentGivesTheRadiusThatPutsItThere) {
    CHorAlignment* a = Started(roadHorizontalGraphicalMove, OneCurve());
    ASSERT_NE(a, nullptr);
    const auto [ecY, ecX] = Along(1000, 1500, kTurn, kTangent);
    Click(ecY, ecX + 1);
    ASSERT_EQ(Prompt(), "Indicate new position for ECC on the current alignment");
    // 80 along the forward tangent, 3 to its side.
    const auto [footY, footX] = Along(1000, 1500, kTurn, 80);
    const auto [dragY, dragX] = Along(footY, footX, kTurn + kPi / 2, 3);
    MoveTo(dragY, dragX);
    Click(dragY + 50, dragX);  // the drop takes the radius of the drag
    const double radius = 80 / std::tan(kTurn / 2);
    EXPECT_EQ(RowText(*a, 2).substr(10), " 0.000 0.000 1000.000 1500.000 0.000");
    EXPECT_NEAR(a->Sheet()->NumberRC(2, 2), radius, 1e-6);
    const HorCurveRec& p1 = a->Rows()[1];
    EXPECT_NEAR(p1.ecY, footY, 1e-6);
    EXPECT_NEAR(p1.ecX, footX, 1e-6);
    EXPECT_NEAR(p1.bcX, 1500 - 80, 1e-6);

    // A curve start dragged where the square through it misses the back
    // tangent (behind the start point) keeps its radius.
    Click(1000, 1500 - 80 - 1);
    ASSERT_EQ(Prompt(), "Indicate new position for BCC on the current alignment");
    MoveTo(1005, 900);
    Click(1005, 900);
    EXPECT_NEAR(a->Sheet()->NumberRC(2, 2), radius, 1e-6);
}

TEST_F(GraphicalEditHooks, TheRightButtonWhileDraggingAbandonsTheMoveAndWhilePickingEndsIt) {
    CHorAlignment* a = Started(roadHorizontalGraphicalMove, OneCurve());
    ASSERT_NE(a, nullptr);
    const std::vector<std::string> before = RowTexts(*a);
    const double bcX = a->Rows()[1].bcX;
    Click(1000, 1501);
    MoveTo(1100, 1400);
    RightClick(1100, 1400);
    EXPECT_EQ(Prompt(), "Indicate PI or BC/EC to move");
    EXPECT_EQ(RowTexts(*a), before);
    EXPECT_EQ(a->Rows()[1].y, 1000);
    EXPECT_EQ(a->Rows()[1].bcX, bcX);
    EXPECT_TRUE(HookRunning());
    RightClick(1100, 1400);
    EXPECT_FALSE(HookRunning());
    EXPECT_EQ(Prompt(), "");
}

TEST_F(GraphicalEditHooks, TheRubberBandLeavesOnlyTheDroppedAlignmentOnScreen) {
    CHorAlignment* a = Started(roadHorizontalGraphicalMove, OneCurve());
    ASSERT_NE(a, nullptr);
    const std::vector<std::string> calls = DeviceCallsWhile(*m_cad, [&] {
        Click(1000, 1501);
        MoveTo(1100, 1400);
        MoveTo(1050, 1450);
        Click(1020, 1480);
    });
    const std::set<std::string> left = VisibleSegments(calls);
    // What stays is what painting the new stretch draws, and nothing of the
    // bands in between.
    const std::set<std::string> fresh = VisibleSegments(DeviceCallsWhile(*m_cad, [&] {
        const int pen = 14;
        for (int r = 1; r <= 3; ++r) {
            a->DrawCurveArc(r, pen);
            a->DrawTangents(r, pen);
        }
    }));
    for (const std::string& segment : left)
        EXPECT_EQ(fresh.count(segment), 1u) << segment;
    EXPECT_FALSE(left.empty());
}

TEST_F(GraphicalEditHooks, WithPointSnappingAnInsertedOrDroppedPILandsOnTheNearestSurveyPoint) {
    SURVCOORD rec;
    unsigned ref = 0;
    dbfPackStruct(const_cast<char*>("SP1"), 1403.25, 1797.5, 10, 1, rec);
    ASSERT_EQ(dbfAddCoord(rec, ref), 1);
    dbfPackStruct(const_cast<char*>("SP2"), 1021.125, 1478.875, 10, 1, rec);
    ASSERT_EQ(dbfAddCoord(rec, ref), 1);
    ASSERT_EQ(terrainToggleSnap(), 1);
    CHorAlignment* a = Started(roadHorizontalGraphicalInsert, OneCurve());
    ASSERT_NE(a, nullptr);
    uiQueueAnswer(IDOK, "type 1775 Far; press 1117");
    Click(1400, 1800);
    ASSERT_EQ(a->Sheet()->LastRow(1), 4);
    EXPECT_EQ(RowText(*a, 4), "Far 0.000 0.000 0.000 1403.250 1797.500 0.000");
    EXPECT_NEAR(Cursor().first, 1403.25, 1e-6);
    EXPECT_NEAR(Cursor().second, 1797.5, 1e-6);

    roadHorizontalGraphicalMove();
    Click(1000, 1501);
    MoveTo(1010, 1490);
    Click(1020, 1480);
    EXPECT_EQ(RowText(*a, 2), "P1 100.000 0.000 0.000 1021.125 1478.875 0.000");
    terrainToggleSnap();
}

TEST_F(GraphicalEditHooks, EditingAPickedPIRunsItsDialogAndRecomputesTheCurve) {
    CHorAlignment* a = Started(roadHorizontalGraphicalEdit, OneCurve());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Prompt(), "Indicate PI to edit");
    uiQueueAnswer(IDCANCEL, "type 1086 150");
    Click(1003, 1497);
    EXPECT_NEAR(a->Sheet()->NumberRC(2, 2), 100, 0);
    uiQueueAnswer(IDOK, "type 1086 150");
    Click(1003, 1497);
    EXPECT_EQ(RowText(*a, 2), "P1 150.000 0.000 0.000 1000.000 1500.000 0.000");
    EXPECT_NEAR(a->Rows()[1].bcX, 1500 - 150 * std::tan(kTurn / 2), 1e-6);
    EXPECT_EQ(Prompt(), "Indicate PI to edit");
}

TEST_F(GraphicalEditHooks, UnderTheElementMethodTheAlignmentIsPaintedAndNothingIsHooked) {
    coreSetDefault("Vazuv", "Horizontal", "1");
    Started(roadHorizontalGraphicalMove, OneCurve());
    EXPECT_FALSE(HookRunning());
    coreSetDefault("Vazuv", "Horizontal", "0");
}

TEST_F(GraphicalEditHooks, AutomaticTransitionsOfAnEditedCurveComeFromTheDesignCriteria) {
    // 60 km/h: a radius of 300 runs off its 6 % over 20.72.
    coreSetJobDefaultInt("RoadVDesign", "Design", 1);
    coreSetJobDefaultInt("RoadVDesign", "Speed", 60);
    coreSetDefault("RoadHDesign", "Speed60", "0,0,0,0,0,0,0,1000,24");
    coreSetDefault("RoadSDesign", "Speed60", "140,0,6");
    CHorAlignment* a = Started(roadHorizontalGraphicalEdit, OneCurve());
    ASSERT_NE(a, nullptr);
    uiQueueAnswer(IDOK, "type 1086 300; press 1805");
    Click(1003, 1497);
    EXPECT_EQ(RowText(*a, 2), "P1 300.000 20.720 20.720 1000.000 1500.000 0.000");
    EXPECT_NEAR(a->Rows()[1].trIn, 20.72, 1e-9);
    // The end points take no transitions.
    uiQueueAnswer(IDOK, "type 1086 5; press 1805");
    Click(1000, 1000);
    EXPECT_EQ(RowText(*a, 1), "Start 5.000 0.000 0.000 1000.000 1000.000 0.000");
    coreDeleteJobSection("RoadVDesign");
    coreDeleteSection("RoadHDesign");
    coreDeleteSection("RoadSDesign");
    ReadHorDesignCriteria();
}

TEST_F(GraphicalEditHooks, AnEndDraggedNearerThePIThanItsTransitionAllowsKeepsTheRadius) {
    CHorAlignment* a = Started(roadHorizontalGraphicalMove, OneCurve(100, 0, 40));
    ASSERT_NE(a, nullptr);
    const HorCurveRec p1 = a->Rows()[1];
    Click(p1.etcY + 1, p1.etcX);
    ASSERT_EQ(Prompt(), "Indicate new position for ETC on the current alignment");
    // 5 along the forward tangent: no radius puts the ETC there.
    const auto [y, x] = Along(1000, 1500, kTurn, 5);
    MoveTo(y, x);
    Click(y, x);
    EXPECT_EQ(a->Sheet()->NumberRC(2, 2), 100);
    EXPECT_NEAR(a->Rows()[1].etcX, p1.etcX, 1e-9);
}

TEST_F(GraphicalEditHooks, AChainageQuerysOwnAlignmentReleasedWhileItRunsEndsTheQueryOnce) {
    WriteDesign(1, "[HorizontalAlignment]\n" + OneCurve());
    roadHorizontalCoordChainage();
    ASSERT_TRUE(HookRunning());
    ASSERT_EQ(horState().temporary, 1);
    // The road changes under the query: the alignment goes, and with it the query.
    dbfKillCurrentClass();
    EXPECT_EQ(horState().current, nullptr);
    EXPECT_EQ(horState().temporary, 0);
    EXPECT_FALSE(HookRunning());
    EXPECT_EQ(Prompt(), "");
}
