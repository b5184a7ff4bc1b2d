// Resolving lines and circles from the snaps recorded at their clicks, and
// which snap letters the state lets stand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cad/input/tangent_snaps.h"
#include "platform/ui/modal_answers.h"

namespace {

// Holds the line as a*x + b*y = c, so Line(1, 0, 1, 100) is y = 100 and Line(1, 1, 0, 50) is x =
// 50. Element kind 3 marks a line; snap 1 is perpendicular and 2 is tangent.
tSnapSlot Line(int snap, double a, double b, double c) {
    tSnapSlot s;
    s.snap = snap;
    s.element = 3;
    s.g[0] = a, s.g[1] = b, s.g[2] = c;
    return s;
}

// Element kind 4 marks a circle, whose three numbers are the centre and the radius instead of line
// coefficients. The snap numbers mean the same as for a line.
tSnapSlot Circle(int snap, double x, double y, double r) {
    tSnapSlot s;
    s.snap = snap;
    s.element = 4;
    s.g[0] = x, s.g[1] = y, s.g[2] = r;
    return s;
}

// One pair of clicks with the slot recorded at each. An empty slot is a click that snapped to
// nothing, so its point is kept as it is. The e fields are the expected end points.
struct ResolveCase {
    const char* name;
    tSnapSlot first, second;
    double fx, fy, sx, sy;  // the clicks
    int result;
    double efx, efy, esx, esy;
};

TEST(TangentSnaps, EachPairOfSnapsGivesItsLine) {
    // The touching point lies r*r/d = 1000*1000/2000 = 500 from the centre towards the outside
    // point, at x = 1500. The height there is about 866.03.
    const double h = std::sqrt(1000.0 * 1000 - 500.0 * 500);  // the touching height from 2000 away
    // Rows with result -1 repeat the clicks as their expected points: a failed pair must leave
    // both ends alone. Where several lines fit, the click chooses. For the perpendicular arc and
    // tangent circle, the tangent from (0, 0) is sqrt(1000*1000 - 600*600) = 800 long and touches
    // at (640, 480) or (640, -480); the click at (650, 470) takes the upper one. The line leaves
    // the first circle at (80, 60).
    const ResolveCase cases[] = {
        {"perpendicular to a line", {}, Line(1, 0, 1, 100), 0, 0, 30, 90, 0, 0, 0, 0, 100},
        {"tangent to a line", {}, Line(2, 0, 1, 100), 0, 0, 30, 90, -1, 0, 0, 30, 90},
        {"through a centre", {}, Circle(1, 3000, 0, 1000), 0, 0, 2100, 50, 0, 0, 0, 2000, 0},
        {"tangent from a point", {}, Circle(2, 2000, 0, 1000), 0, 0, 1600, 900, 0, 0, 0, 1500, h},
        {"tangent from inside", {}, Circle(2, 0, 0, 1000), 100, 0, 900, 0, -1, 100, 0, 900, 0},
        {"first point perpendicular", Line(1, 1, 0, 50), {}, 40, 7, 0, 7, 0, 50, 7, 0, 7},
        {"two lines", Line(1, 1, 0, 50), Line(1, 0, 1, 5), 0, 0, 1, 1, -1, 0, 0, 1, 1},
        {"concentric perpendiculars", Circle(1, 0, 0, 100), Circle(1, 1000, 0, 300), 90, 10, 710, 10, 0, 100,
         0, 700, 0},
        {"tangent from the first point to a circle",
         {},
         Circle(2, 20000, 0, 5000),
         0,
         0,
         19000,
         5000,
         0,
         0,
         0,
         18750,
         std::sqrt(5000.0 * 5000 - 1250.0 * 1250)},
        {"first point tangent to a circle",
         Circle(2, 2000, 0, 1000),
         {},
         1600,
         -900,
         0,
         0,
         0,
         1500,
         -h,
         0,
         0},
        {"perpendicular line, perpendicular circle", Line(1, 0, 1, 0), Circle(1, 500, 300, 100), 10, 5, 520,
         190, 0, 500, 0, 500, 200},
        {"perpendicular line, tangent circle", Line(1, 0, 1, 0), Circle(2, 500, 300, 100), 10, 5, 590, 320, 0,
         600, 0, 600, 300},
        {"tangent line first", Line(2, 0, 1, 0), Circle(1, 500, 300, 100), 10, 5, 520, 190, -1, 10, 5, 520,
         190},
        {"tangent circle, perpendicular line", Circle(2, 0, 0, 100), Line(1, 1, 0, 500), 5, -95, 490, 7, 0, 0,
         -100, 500, -100},
        {"circle then tangent line", Circle(1, 0, 0, 100), Line(2, 1, 0, 500), 5, -95, 490, 7, -1, 5, -95,
         490, 7},
        {"perpendicular arc, tangent circle", Circle(1, 0, 0, 100), Circle(2, 1000, 0, 600), 70, 50, 650, 470,
         0, 80, 60, 640, 480},
        {"tangent circle, perpendicular arc", Circle(2, 1000, 0, 600), Circle(1, 0, 0, 100), 650, -470, -70,
         50, 0, 640, -480, -80, 60},
        {"tangent from a centre inside", Circle(1, 0, 0, 100), Circle(2, 100, 0, 600), 70, 50, 650, 470, -1,
         70, 50, 650, 470},
        {"tangents to nested circles", Circle(2, 0, 0, 100), Circle(2, 0, 0, 600), 70, 50, 650, 470, -1, 70,
         50, 650, 470},
    };
    for (const ResolveCase& c : cases) {
        // This is one state shared by all the tests, and the resolver takes no slots as arguments,
        // so each row has to store its snaps here before the call.
        tSnapState& state = cadSnapState();
        state.Restart();
        state.slots[0] = c.first;
        state.slots[1] = c.second;
        // The resolver overwrites its arguments with the resolved points, so it gets copies and
        // the table stays constant.
        double fx = c.fx, fy = c.fy, sx = c.sx, sy = c.sy;
        EXPECT_EQ(cadResolveTangentSnap(fx, fy, sx, sy), c.result) << c.name;
        EXPECT_NEAR(fx, c.efx, 1e-6) << c.name;
        EXPECT_NEAR(fy, c.efy, 1e-6) << c.name;
        EXPECT_NEAR(sx, c.esx, 1e-6) << c.name;
        EXPECT_NEAR(sy, c.esy, 1e-6) << c.name;
    }
    // Leaves no slots or line mode behind for the next test that uses the shared state.
    cadSnapState().Reset();
}

// Two separate circles have four common tangents, two outer and two inner. The same slots are
// resolved twice, so only the clicks decide which tangent comes out.
TEST(TangentSnaps, TwoTangentClicksTakeTheCommonTangentNearestThem) {
    tSnapState& state = cadSnapState();
    state.Restart();
    state.slots[0] = Circle(2, 0, 0, 100);
    state.slots[1] = Circle(2, 1000, 0, 100);
    double fx = 10, fy = 120, sx = 990, sy = 120;  // both above: the upper outer tangent
    EXPECT_EQ(cadResolveTangentSnap(fx, fy, sx, sy), 0);
    EXPECT_NEAR(fx, 0, 1e-6);
    EXPECT_NEAR(fy, 100, 1e-6);
    EXPECT_NEAR(sx, 1000, 1e-6);
    EXPECT_NEAR(sy, 100, 1e-6);
    // All four values are set again because the first call replaced them with touching points.
    fx = 10, fy = 120, sx = 990, sy = -120;  // across: an inner tangent, touching above and below
    EXPECT_EQ(cadResolveTangentSnap(fx, fy, sx, sy), 0);
    // The inner tangent touches at about (20, 97.98) and (980, -97.98), since (100 + 100) / 1000 =
    // 0.2 gives the slope of its normal. The checks ask only for the sides and for points lying on
    // the circles.
    EXPECT_GT(fy, 0);
    EXPECT_LT(sy, 0);
    EXPECT_NEAR(std::hypot(fx, fy), 100, 1e-6);
    EXPECT_NEAR(std::hypot(sx - 1000, sy), 100, 1e-6);
    state.Reset();
}

// A slot of an element kind no click records.
tSnapSlot Unknown() {
    tSnapSlot s;
    s.snap = 2;
    s.element = 7;
    return s;
}

// Looks for a box with exactly this text among the recorded ones. Call uiClearAnswers first, or a
// box from an earlier case can satisfy the check.
bool Warned(const char* text) {
    for (const ModalRecord& r : uiModalRecords())
        if (r.text == text)
            return true;
    return false;
}

// An unknown element kind differs from a snap that has no solution: the resolvers show a box and
// return 0, not -1, and the coordinates stay as clicked.
TEST(TangentSnaps, AnUnknownFirstSnapIsReportedAndChangesNothing) {
    tSnapState& state = cadSnapState();
    state.Reset();
    state.slots[0] = Unknown();
    state.slots[1] = Circle(2, 1000, 0, 100);
    // The count of three boxes below holds only if the record starts empty.
    uiClearAnswers();
    double fx = 1, fy = 2, sx = 3, sy = 4;
    EXPECT_EQ(cadResolveTangentSnap(fx, fy, sx, sy), 0);
    EXPECT_EQ(cadResolveTangentCircle(fx, fy, sx, sy, 50), 0);
    // The circle resolver reads slot 0 as well, so it meets the same unknown element.
    EXPECT_EQ(cadResolveCircleSnap(0, 0, sx, sy), 0);
    // Compared exactly, without a tolerance, because the values must not have been recomputed at
    // all.
    EXPECT_EQ(fx, 1);
    EXPECT_EQ(fy, 2);
    EXPECT_EQ(sx, 3);
    EXPECT_EQ(sy, 4);
    EXPECT_TRUE(Warned("Bad 1st snap"));
    EXPECT_EQ(uiModalRecords().size(), 3u);  // one box per call
    state.Reset();
}

TEST(TangentSnaps, APointOnACircleOfGivenCentreTouchesWhatItSnappedTo) {
    // With the centre fixed, the resolved point sets the radius. From (200, 0) inside the circle
    // of radius 1000, both (1000, 0) and (-1000, 0) would touch; the click at (990, 50) takes the
    // nearer. A perpendicular snap gives -1 and keeps the click.
    const struct {
        const char* name;
        tSnapSlot snap;
        double cx, cy, sx, sy;  // the centre and the clicked point
        int result;
        double ex, ey;
    } cases[] = {
        {"no snap", {}, 30, 20, 50, 95, 0, 50, 95},
        {"tangent to a line", Line(2, 0, 1, 100), 30, 20, 50, 95, 0, 30, 100},
        {"perpendicular to a line", Line(1, 0, 1, 100), 30, 20, 50, 95, -1, 50, 95},
        {"touching a circle outside", Circle(2, 1000, 0, 300), 0, 0, 690, 20, 0, 700, 0},
        {"touching a circle around it", Circle(2, 0, 0, 1000), 200, 0, 990, 50, 0, 1000, 0},
        {"perpendicular to a circle", Circle(1, 1000, 0, 300), 0, 0, 690, 20, -1, 690, 20},
    };
    tSnapState& state = cadSnapState();
    for (const auto& c : cases) {
        // Must come before the slot is filled, because starting a circle clears the slots.
        state.StartCircle();
        state.slots[0] = c.snap;
        double sx = c.sx, sy = c.sy;
        EXPECT_EQ(cadResolveCircleSnap(c.cx, c.cy, sx, sy), c.result) << c.name;
        EXPECT_NEAR(sx, c.ex, 1e-6) << c.name;
        EXPECT_NEAR(sy, c.ey, 1e-6) << c.name;
    }
    state.Reset();
}

TEST(TangentSnaps, ACircleOfGivenRadiusPassesThroughOnePickAndTouchesWhatTheOtherSnapped) {
    // The centre lies 500 above the line y = 0 and 500 from the point (0, 300), so x is plus or
    // minus about 458.26. The click at x = 450 takes the positive one.
    const double w =
        std::sqrt(500.0 * 500 - 200.0 * 200);  // half the chord of y = 500 in circle (0, 300) r 500
    // Touching from outside adds the radii: 400 + 200 = 600 from each centre.
    const double k = std::sqrt(600.0 * 600 - 500.0 * 500);  // where two circles of 600 at 1000 apart meet
    // The distances are 500 + 200 = 700 from the snapped circle's centre and 500 from the picked
    // point, so x = (700*700 - 500*500 + 1000*1000) / 2000 = 620.
    const double m =
        std::sqrt(700.0 * 700 - 620.0 * 620);  // circles of 700 and 500 at 1000 apart meet at x 620
    // A circle inside another subtracts the radii: 1000 - 300 = 700 from (0, 0) and 300 from (500,
    // 0) give x = 650. Without snaps the centre is simply the midpoint of the clicks.
    const struct {
        const char* name;
        tSnapSlot first, second;
        double fx, fy, sx, sy, radius;
        int result;
        double ex, ey;  // the centre
    } cases[] = {
        {"no snaps: the midpoint", {}, {}, 0, 0, 100, 50, 400, 0, 50, 25},
        {"through the first, touching a line", {}, Line(2, 0, 1, 0), 0, 300, 450, -5, 500, 0, w, 500},
        {"touching a line, through the second", Line(2, 0, 1, 0), {}, 450, -5, 0, 300, 500, 0, w, 500},
        {"a line out of reach", {}, Line(2, 0, 1, 0), 0, 2000, 450, -5, 500, -1, 0, 2000},
        {"through the first, touching a circle", {}, Circle(2, 0, 0, 200), 1000, 0, 300, 100, 500, 0, 620, m},
        {"through the first, inside a circle",
         {},
         Circle(2, 0, 0, 1000),
         500,
         0,
         900,
         300,
         300,
         0,
         650,
         std::sqrt(67500.0)},
        {"two lines", Line(2, 0, 1, 0), Line(2, 1, 0, 0), 100, 5, 5, 100, 50, 0, 50, 50},
        {"two parallel lines", Line(2, 0, 1, 0), Line(2, 0, 1, 1000), 100, 5, 5, 990, 50, -1, 100, 5},
        {"a line and a circle", Line(2, 0, 1, 0), Circle(2, 0, 700, 200), 300, 5, 0, 490, 300, 0, 300, 300},
        {"a circle and a line", Circle(2, 0, 700, 200), Line(2, 0, 1, 0), 0, 490, 300, 5, 300, 0, 300, 300},
        {"two circles", Circle(2, 0, 0, 200), Circle(2, 1000, 0, 200), 200, 30, 800, 30, 400, 0, 500, k},
        {"a perpendicular snap", {}, Line(1, 0, 1, 0), 0, 300, 450, -5, 500, -1, 0, 300},
        {"a perpendicular first snap", Circle(1, 0, 0, 200), {}, 200, 30, 800, 30, 400, -1, 200, 30},
    };
    tSnapState& state = cadSnapState();
    for (const auto& c : cases) {
        state.Reset();
        state.slots[0] = c.first;
        state.slots[1] = c.second;
        // The first point goes in as a click and comes back as the centre, or unchanged on -1. The
        // second point is only read.
        double fx = c.fx, fy = c.fy;
        EXPECT_EQ(cadResolveTangentCircle(fx, fy, c.sx, c.sy, c.radius), c.result) << c.name;
        EXPECT_NEAR(fx, c.ex, 1e-6) << c.name;
        EXPECT_NEAR(fy, c.ey, 1e-6) << c.name;
    }
    state.Reset();
}

TEST(TangentSnaps, EachModeLetsItsSnapsStandOrSaysWhyNot) {
    // The words in setup choose the state calls made before the letter is tried. Letters count in
    // either case, and G stands even with nothing started.
    const struct {
        const char* setup;
        char letter;
        const char* warning;  // null: the letter stands
    } cases[] = {
        {"", 'T', "Tan Snap only valid when drawing lines and circles"},
        {"circle", 't', nullptr},
        {"circle first", 'T', "Tan Snap not valid when specifying first point of circle"},
        {"circle arc", 'T', "Tan Snap not valid when drawing arcs or 3 pt circles"},
        {"line arc", 'T', "Tan Snap only valid when specifying the second point of a line"},
        {"line second arc", 'T', nullptr},
        {"free", 'T', nullptr},
        {"line free", 'T', nullptr},
        {"free", 'P', "Perp Snap only valid while drawing lines"},
        {"circle", 'P', "Perp Snap only valid while drawing lines"},
        {"line", 'p', "Perp Snap only valid when specifying the second point of a line"},
        {"line second", 'P', nullptr},
        {"", 'G', nullptr},
    };
    tSnapState& state = cadSnapState();
    for (const auto& c : cases) {
        const std::string setup = c.setup;
        state.Reset();
        // The calls run in this fixed order whatever the order of the words. Starting a line or
        // circle comes first because StartCircle sets the pick index back to 0, which would undo
        // SetSecondPick.
        if (setup.find("line") != std::string::npos)
            state.Restart();
        if (setup.find("circle") != std::string::npos)
            state.StartCircle();
        if (setup.find("second") != std::string::npos)
            state.SetSecondPick();
        if (setup.find("arc") != std::string::npos)
            state.StartArc();
        if (setup.find("first") != std::string::npos)
            state.SetCircleFirstPoint(1);
        // Free mode lets a tangent stand with no line or circle started, but not a perpendicular
        // snap.
        if (setup.find("free") != std::string::npos)
            state.SetMode(1);
        uiClearAnswers();
        EXPECT_EQ(state.Validate(c.letter), c.warning == nullptr) << setup << c.letter;
        if (c.warning != nullptr)
            EXPECT_TRUE(Warned(c.warning)) << setup << c.letter;
        else
            EXPECT_TRUE(uiModalRecords().empty()) << setup << c.letter;
    }
    state.Reset();
}

TEST(TangentSnaps, StartingALineOrCircleClearsTheSlotsAndAnyTangentIsSeen) {
    tSnapState& state = cadSnapState();
    state.Restart();
    state.SetSecondPick();
    // Placed in the second slot to show that the search for a tangent does not stop at the first.
    state.slots[1] = Circle(2, 0, 0, 100);
    EXPECT_EQ(cadAnyTangentSnap(), 1);
    state.StartCircle();
    EXPECT_EQ(state.lineMode, 0);
    EXPECT_EQ(state.pickIndex, 0);
    EXPECT_EQ(cadAnyTangentSnap(), 0);
    state.slots[0] = Circle(1, 0, 0, 100);
    EXPECT_EQ(cadAnyTangentSnap(), 0);  // a perpendicular snap is no tangent
    state.SetMode(1);
    // Ends free mode and empties the slots of the shared state, so the reference held here sees
    // slot 0 go from element 4 to 0.
    cadFreeSnapState();
    EXPECT_EQ(state.freeTangent, 0);
    EXPECT_EQ(state.slots[0].element, 0);
}

}  // namespace
