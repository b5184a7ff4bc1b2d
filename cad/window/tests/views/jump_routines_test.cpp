// The jump routines behind JUMPINT, JUMPNEAR and JUMPRATIO on small scenes
// (one world unit per pixel): crossings of the two nearest elements taken as
// infinite lines and full circles, the nearest point held to lines and arcs
// but not to a polyline's segment, the angle lock, and the ratio point.
#include <string>

#include "cad/engine/geometry_lines.h"
#include "cad/input/cursor.h"
#include "cad/input/jumps.h"
#include "cad/input/point_input.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/cursor_layout.h"
#include "cad/view/cursor_moves.h"
#include "cad/view/jump_ratio.h"
#include "window_fixture.h"

namespace {

// Each test draws a small scene, puts the cursor at a world point with Place, runs a jump verb
// through Verb and reads the cursor back with ExpectCursor. Cursor and construction lines are kept
// in drawing units, so the helpers convert both ways and the tables hold world units only. The
// snap letter and the two jump globals are reset around every test, as the globals outlive the
// window.
class JumpRoutineTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        UnitView();
        Window().Cursor().SetSnapLetter('F');
        cadAskJump = 0;
        cadJumpRatioValue = 0.5;
    }
    void TearDown() override {
        cadAskJump = 1;
        cadJumpRatioValue = 0.5;
        WindowTest::TearDown();
    }
    tCadEngine& Engine() { return Window().Engine(); }
    void Line(double x1, double y1, double x2, double y2) {
        Window().gsSetLine(x1, y1, x2, y2);
        Window().gsAddPrim();
    }
    // The upper half of the circle of radius 10 about (cx, 0), counter-clockwise.
    void UpperHalf(double cx) {
        // The three points are the start, the centre and the end, so the arc runs from (cx + 10,
        // 0) over the top to (cx - 10, 0).
        Window().gsSetArc(cx + 10, 0, cx, 0, cx - 10, 0, 0, 1, 0);
        Window().gsAddPrim();
    }
    void Polyline(std::initializer_list<std::pair<double, double>> points) {
        CCadWindow& w = Window();
        // Both headers come before the vertices, and the single gsAddPrim at the end adds the
        // polyline as one element.
        w.gsSetPrimHeader(36, 0, 0, 0, 5, 1, 0, 0, 0);
        w.gsSetPolylineheader(0, 0, 0, 0, 0, 0);
        for (const auto& [x, y] : points)
            w.gsSetPolyvertex(x, y, 0, 0, 0, 0);
        w.gsAddPrim();
    }
    // The construction line x = world x.
    void GeometryUpright(double x) {
        // The line is stored as a x + b y = c, here 1 x + 0 y = dx, so c has to be in drawing
        // units.
        double dx = x, dy = 0;
        Engine().WorldToDrawing(dx, dy);
        ASSERT_NE(cadAddGeometryLine(Engine(), 1, 0, dx), nullptr);
    }
    void Place(double x, double y) {
        Engine().WorldToDrawing(x, y);
        Window().SetCursorPosition(x, y);
        Window().Input().JumpToCursor();
    }
    int Verb(const char* verb, const char* answers = "") {
        return Engine().Commands().InvokeVerb(verb, answers, false);
    }
    // Works on copies of the cursor's coordinates, so checking doesn't move it; the tolerance
    // absorbs rounding in the unit conversion.
    void ExpectCursor(double x, double y, const std::string& what) {
        double cx = Window().Cursor().X(), cy = Window().Cursor().Y();
        Engine().DrawingToWorld(cx, cy);
        EXPECT_NEAR(cx, x, 1e-6) << what;
        EXPECT_NEAR(cy, y, 1e-6) << what;
    }
    // A case with result 0 expects its own starting point back, which proves that a failed jump
    // leaves the cursor alone.
    struct Case {
        const char* what;
        double x, y;  // the cursor
        int result;
        double ex, ey;
    };
    void RunCases(const char* verb, std::initializer_list<Case> cases) {
        for (const Case& c : cases) {
            Place(c.x, c.y);
            EXPECT_EQ(Verb(verb), c.result) << c.what;
            ExpectCursor(c.ex, c.ey, c.what);
        }
    }
};

// The circle about (200, 0) with radius 10 meets y = -8 at x = 200 - 6 and 200 + 6; from 206.5 the
// crossing at 206 is nearer.
TEST_F(JumpRoutineTest, IntersectionTakesTheTwoNearestElementsAsInfiniteLinesAndFullCircles) {
    Line(0, 0, 40, 0);
    Line(60, -20, 60, -5);  // would meet the first only when both are extended
    UpperHalf(200);
    Line(180, -8, 220, -8);  // crosses the circle on its missing lower half
    RunCases("JUMPINT", {
                            {"lines extended to meet", 50, 2, 1, 60, 0},
                            {"line and the arc's circle, the nearer crossing", 206.5, -8.5, 1, 206, -8},
                            {"a lone element has nothing to meet", 300, 300, 0, 300, 300},
                        });
}

// The drawn line ends at 320, so reaching (330, 0) takes it 10 units past its end.
TEST_F(JumpRoutineTest, IntersectionWithTheNearestConstructionLine) {
    Line(300, 0, 320, 0);
    GeometryUpright(330);
    RunCases("JUMPINT", {{"the line meets the construction line", 321, 1, 1, 330, 0}});
}

// From (612, -3) the radius meets the circle below the x axis, where the arc has no points, so the
// nearer end (610, 0) is taken. From (395, -1) the polyline's foot lies 5 units before its first
// vertex at 400.
TEST_F(JumpRoutineTest, NearestPointIsHeldToLinesAndArcsButNotToAPolylineSegment) {
    Polyline({{400, 0}, {420, 0}, {420, 20}});
    Line(500, 0, 520, 0);
    UpperHalf(600);
    RunCases("JUMPNEAR",
             {
                 {"foot on the line", 510, 3, 1, 510, 0},
                 {"beyond the line's end: the end", 495, -1, 1, 500, 0},
                 {"beyond the polyline's end: the foot on its segment's line", 395, -1, 1, 395, 0},
                 {"onto the arc", 600, 14, 1, 600, 10},
                 {"below the arc: its nearer end", 612, -3, 1, 610, 0},
                 {"nothing near", 300, 300, 0, 300, 300},
             });
}

// The lock line runs upright through the anchor, so only the anchor's x matters here. At x = 606
// it cuts the circle at y = 8 and -8, and the cursor at y = 7 picks 8; at x = 640 it passes the
// circle, which ends at 610.
TEST_F(JumpRoutineTest, NearestPointUnderTheAngleLockMovesAlongTheLockLine) {
    Line(500, 0, 520, 0);
    UpperHalf(600);
    Engine().ExecuteCommandLine("LOCKANG K 90");
    struct LockCase {
        const char* what;
        double anchorX, anchorY, x, y;
        double ex, ey;
    };
    const LockCase cases[] = {
        {"upright lock line meets the line", 505, 30, 507, 3, 505, 0},
        {"upright lock line meets the circle, the crossing nearer the cursor", 606, 30, 605, 7, 606, 8},
        {"upright lock line below the circle's reach: the cursor stays", 640, 30, 609, 1, 609, 1},
    };
    for (const LockCase& c : cases) {
        Place(c.x, c.y);
        double ax = c.anchorX, ay = c.anchorY;
        Engine().WorldToDrawing(ax, ay);
        Window().Cursor().SetAnchor(ax, ay);
        // The result is 1 even where the cursor stays, so it can't be read as a sign that the
        // cursor moved.
        EXPECT_EQ(Verb("JUMPNEAR"), 1) << c.what;
        ExpectCursor(c.ex, c.ey, c.what);
    }
}

// With Y the nearest line is used: a ratio of 0.25 from x = 90 counts back from the end at 100 and
// gives 75, while from x = 10 it gives 25. With N the two points follow in the answers and the
// count starts at the first, although the cursor is nearer the second: a quarter of (100, 40) is
// (25, 10).
TEST_F(JumpRoutineTest, RatioPointOnTheNearestLineCountsFromTheEndNearerTheCursor) {
    Line(0, 0, 100, 0);
    struct RatioCase {
        const char* answers;
        double x, y;
        int result;
        double ex, ey;
    };
    const RatioCase cases[] = {
        {"0.5 Y", 90, 5, 1, 50, 0},
        {"0.25 Y", 90, 5, 1, 75, 0},
        {"0.25 Y", 10, 5, 1, 25, 0},
        {"0.25 N [0,0] [100,40]", 90, 5, 1, 25, 10},
    };
    for (const RatioCase& c : cases) {
        Place(c.x, c.y);
        EXPECT_EQ(Verb("JUMPRATIO", c.answers), c.result) << c.answers;
        ExpectCursor(c.ex, c.ey, c.answers);
    }
    // The ratio lasts for the next jump.
    EXPECT_DOUBLE_EQ(cadJumpRatioValue, 0.25);
}

TEST_F(JumpRoutineTest, RatioPointWithoutALineInViewLeavesTheCursor) {
    Line(0, 0, 100, 0);
    double cx = 5000, cy = 5000;
    Engine().WorldToDrawing(cx, cy);
    // Keeps the view's width and moves only its centre, so the line near the origin drops out of
    // view without a change of scale.
    View(Window().GetVPort()->ViewWindow().Width(), cx, cy);
    Place(5000, 5000);
    EXPECT_EQ(Verb("JUMPRATIO", "0.5 Y"), 0);
    ExpectCursor(5000, 5000, "no line in view");
}

}  // namespace
