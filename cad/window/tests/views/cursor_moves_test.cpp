// The keyboard verbs that steer the cursor: arrow and polar moves, turned by
// the angle lock or stepping round the locked circle, the jumps to the
// nearest feature, the locks themselves and the distance query, each checked
// on the points they give on a small drawing (one world unit per pixel).
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "cad/input/cursor.h"
#include "cad/input/point_input.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/pattern_header.h"
#include "cad/store/pattern_walk.h"
#include "cad/store/virtual_drawing.h"
#include "cad/view/cursor_moves.h"
#include "window_fixture.h"

namespace {

using L = CursorLayout;
constexpr double kRad = 57.29577951308232;

class CursorMoveTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        DrawSnapFeatures();
        Window().Cursor().SetSnapLetter('F');
        cadAskJump = 0;
    }
    void TearDown() override {
        cadAskJump = 1;
        WindowTest::TearDown();
    }
    tCadEngine& Engine() { return Window().Engine(); }
    int Run(const std::string& line) { return Engine().ExecuteCommandLine(line.c_str()); }
    // The verb's own result.
    int Result(const char* verb, const char* answers = "") {
        return Engine().Commands().InvokeVerb(verb, answers, false);
    }
    // The cursor, and the last point, put at a world point.
    void Place(double x, double y) {
        Engine().WorldToDrawing(x, y);
        Window().SetCursorPosition(x, y);
        Window().Input().JumpToCursor();
    }
    void ExpectCursor(double x, double y, const std::string& what) {
        double cx = Window().Cursor().X(), cy = Window().Cursor().Y();
        Engine().DrawingToWorld(cx, cy);
        EXPECT_NEAR(cx, x, 1e-6) << what;
        EXPECT_NEAR(cy, y, 1e-6) << what;
    }
    // Arrow steps in world units.
    void Steps(double x, double y) {
        const double unit = Engine().WorldToDrawingLength(1.0);
        cadPut(Window().Cursor().Record(), L::kMoveStepX, x * unit);
        cadPut(Window().Cursor().Record(), L::kMoveStepY, y * unit);
    }
    // The view moved far from every element, about world (5000, 5000).
    void FarView() {
        double cx = 5000, cy = 5000;
        Engine().WorldToDrawing(cx, cy);
        View(Window().GetVPort()->ViewWindow().Width(), cx, cy);
    }
    double Locked() { return cadGet<double>(Window().Cursor().Record(), L::kLockedAngle); }
    std::int16_t Flag(std::int32_t offset) { return Window().Cursor().Get16(offset); }
    bool Reported(const std::string& text) {
        for (const ModalRecord& r : uiModalRecords())
            if (r.text.find(text) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(CursorMoveTest, ArrowVerbsStepFromTheLastPointTurnedByTheLockedAngle) {
    struct Case {
        const char* verb;
        double angle;  // the locked angle, typed at the keyboard item; -1 none
        double x, y;
    } cases[] = {
        {"A_LEFTNOASK", -1, 5, 10},
        {"A_RIGHTNOASK", -1, 15, 10},
        {"A_UPNOASK", -1, 10, 13},
        {"A_DOWNNOASK", -1, 10, 7},
        {"A_UPRIGHTNOASK", -1, 15, 13},
        {"A_DOWNRIGHTNOASK", -1, 15, 7},
        {"A_UPLEFTNOASK", -1, 5, 13},
        {"A_DOWNLEFTNOASK", -1, 5, 7},
        // Locked at 30 degrees, a step left goes along 210 degrees.
        {"A_LEFTNOASK", 30, 10 + 5 * std::cos(210 / kRad), 10 + 5 * std::sin(210 / kRad)},
        {"A_UPNOASK", 30, 10 + 3 * std::cos(120 / kRad), 10 + 3 * std::sin(120 / kRad)},
        // 150 is kept as the line direction -30.
        {"A_RIGHTNOASK", 150, 10 + 5 * std::cos(-30 / kRad), 10 + 5 * std::sin(-30 / kRad)},
    };
    for (const Case& c : cases) {
        Run(c.angle < 0 ? "LOCKANG U" : "LOCKANG K " + std::to_string(c.angle));
        Steps(5, 3);
        Place(10, 10);
        EXPECT_EQ(Run(c.verb), 0);
        ExpectCursor(c.x, c.y, c.verb);
        // The new position is the last point: the next move starts there.
        const tPointInput& input = cadPointInput();
        EXPECT_DOUBLE_EQ(input.lastPoint[0], Window().Cursor().X()) << c.verb;
        EXPECT_DOUBLE_EQ(input.lastPoint[1], Window().Cursor().Y()) << c.verb;
    }
}

TEST_F(CursorMoveTest, AskingArrowsTakeTheTypedStepAndKeepItForTheNextMove) {
    Steps(1, 1);
    Place(0, 0);
    Run("A_RIGHT 7");
    ExpectCursor(7, 0, "typed step");
    Run("A_RIGHTNOASK");
    ExpectCursor(14, 0, "kept step");
    Run("A_UPLEFT 2 4");
    ExpectCursor(12, 4, "both steps in one question");
    // Beyond the working area (3000 x scale x 100000 / units factor): a warning and no move.
    const double limit = cadWorkingAreaLimit(Engine(), kArrowStepLimit);
    uiClearAnswers();
    Run("A_LEFT " + std::to_string(limit * 2));
    EXPECT_TRUE(Reported("Warning: coordinate is too far off screen... Change scale"));
    ExpectCursor(12, 4, "refused step");
    Run("A_LEFTNOASK");
    ExpectCursor(12, 4, "the refused step was stored as 0");
}

TEST_F(CursorMoveTest, PolarMovesAndMovesToCoordinates) {
    Place(10, 10);
    Run("POLAR 5 90");
    ExpectCursor(10, 15, "5 due north");
    Run("CURTOCOORD 3 4");
    ExpectCursor(3, 4, "typed coordinates");
    // A mouse move leaves the last point: JUMPFIXED comes back to it.
    double x = 50, y = 50;
    Engine().WorldToDrawing(x, y);
    Window().SetCursorPosition(x, y);
    Run("JUMPFIXED");
    ExpectCursor(3, 4, "back on the last point");
    uiClearAnswers();
    Run("POLAR " + std::to_string(cadWorkingAreaLimit(Engine(), kPolarMoveLimit) * 1.5) + " 0");
    EXPECT_TRUE(Reported("Off the edge of the working area.Try using a different scale. "));
    ExpectCursor(3, 4, "refused distance");
}

TEST_F(CursorMoveTest, JumpsGoToWhatTheirSearchFindsOrStay) {
    struct Case {
        const char* verb;
        double x, y;
        int result;
        double ex, ey;
    } cases[] = {
        {"JUMPPT", 37, 3, 1, 40, 0},       // the nearest line end
        {"JUMPPT", -70, 50, 0, -70, 50},   // none in the square: the cursor stays
        {"JUMPCEN", 95, 20, 1, 100, 0},    // an arc centre
        {"JUMPCEN2", 104, 12, 1, 100, 0},  // the centre of the nearest arc
        {"JUMPINT", 23, 4, 1, 20, 0},      // the crossing
        {"JUMPNEAR", 30, 7, 1, 30, 0},     // the foot on the line
        {"JUMPGD", 13, -16, 1, 10, -20},   // the 10 by 10 grid
        {"JUMPALL", 38, 4, 1, 40, 0},      // an end within half the pick box
        {"JUMPGEOM", 5, 5, 0, 5, 5},       // no construction geometry
    };
    for (const Case& c : cases) {
        Place(c.x, c.y);
        EXPECT_EQ(Result(c.verb), c.result) << c.verb << " at " << c.x << "," << c.y;
        ExpectCursor(c.ex, c.ey, c.verb);
        const tPointInput& input = cadPointInput();
        EXPECT_DOUBLE_EQ(input.lastPoint[0], Window().Cursor().X()) << c.verb;
    }
}

TEST_F(CursorMoveTest, AJumpAsksWhereFromUnlessToldNotTo) {
    cadAskJump = 1;
    Place(-70, 50);
    // The point is typed behind the verb: typed-ahead input is not asked for.
    Run("JUMPPT [%37,3]");
    ExpectCursor(-70, 50, "typed-ahead text skips the question");
}

TEST_F(CursorMoveTest, AngleLocksKeepALineDirection) {
    struct Case {
        const char* line;
        double angle;
        int locked;
    } cases[] = {
        {"LOCKANG K 30", 30, 1},      {"LOCKANG K 135", -45, 1}, {"LOCKANG K 300", -60, 1},
        {"LOCKANG K 270", 270, 1},    {"LOCKANG K 90", 90, 1},   {"LOCKANG 5 60", 60, 1},  // item 5: keyboard
        {"LOCKANG U", 0, 0},          {"LOCKANG Q", 0, 1},  // any other answer: locked at 0
        {"LOCKANG L [30,7]", 0, 1},                         // the horizontal line
        {"LOCKANG L [21,12]", 90, 1},                       // the vertical line
    };
    for (const Case& c : cases) {
        Run("LOCKANG U");
        Run(c.line);
        EXPECT_NEAR(Locked(), c.angle, 1e-9) << c.line;
        EXPECT_EQ(Flag(L::kAngleLock), c.locked) << c.line;
        EXPECT_NEAR(cadGet<double>(Window().Cursor().Record(), L::kLockCos), std::cos(c.angle / kRad), 1e-12);
        EXPECT_NEAR(cadGet<double>(Window().Cursor().Record(), L::kLockSin), std::sin(c.angle / kRad), 1e-12);
    }
    // YPERP twice from an unlocked cursor: 90, then 180 kept as 0; ISO120 from 0 gives -60.
    Run("LOCKANG U");
    Run("YPERP");
    EXPECT_NEAR(Locked(), 90, 1e-9);
    Run("YPERP");
    EXPECT_NEAR(Locked(), 0, 1e-9);
    Run("ISO120");
    EXPECT_NEAR(Locked(), -60, 1e-9);
    // No line near the pick leaves the lock as it was.
    FarView();
    Run("LOCKANG L [5000,5000]");
    EXPECT_NEAR(Locked(), -60, 1e-9);
}

TEST_F(CursorMoveTest, JumplineLocksAndPutsTheCursorOnTheLine) {
    Place(30, 7);
    Run("LOCKANG J [30,7]");
    EXPECT_NEAR(Locked(), 0, 1e-9);
    ExpectCursor(30, 0, "the foot on the line");
}

TEST_F(CursorMoveTest, TheCircleLockTurnsMovesIntoStepsRoundTheCircle) {
    Place(100, 20);
    Run("LOCKANG A [%100,20]");
    EXPECT_EQ(Flag(L::kArcLock), 1);
    EXPECT_EQ(Flag(L::kAngleLock), 0);
    ExpectCursor(100, 10, "projected onto the circle");
    Window().Input().JumpToCursor();
    // Degrees (the default unit): a step right of 90 turns a quarter counter-clockwise.
    Steps(90, 0);
    Run("A_RIGHTNOASK");
    ExpectCursor(90, 0, "90 degrees on");
    // An arc length: the typed unit L is kept.
    Run("A_LEFT 5L");
    EXPECT_EQ(Window().Cursor().Record()[L::kArcUnit], 'L');
    ExpectCursor(100 + 10 * std::cos((180 - 5 / 10.0 * kRad) / kRad),
                 10 * std::sin((180 - 5 / 10.0 * kRad) / kRad), "5 along the arc");
    // Up asks for a radial movement: the circle grows by it.
    Place(90, 0);
    Run("A_UP 4");
    EXPECT_EQ(Flag(L::kRadialMove), 0);
    EXPECT_NEAR(cadGet<double>(Window().Cursor().Record(), L::kArcRadius),
                14 * Engine().WorldToDrawingLength(1), 1e-9);
    ExpectCursor(86, 0, "on the larger circle");
    // No arc near the pick: both locks off, and moves are plain again.
    Run("LOCKANG K 45");
    FarView();
    Run("LOCKANG A [5000,5000]");
    UnitView();
    EXPECT_EQ(Flag(L::kArcLock), 0);
    EXPECT_EQ(Flag(L::kAngleLock), 0);
    Steps(5, 5);
    Place(0, 0);
    Run("A_RIGHTNOASK");
    ExpectCursor(5, 0, "no lock: no turn");
}

TEST_F(CursorMoveTest, HoldTogglesAndSaysWhenItIsOff) {
    EXPECT_EQ(Result("CURSORHOLD"), 0);
    EXPECT_EQ(Flag(L::kHold), 1);
    EXPECT_EQ(Result("CURSORHOLD"), 1);
    EXPECT_EQ(Flag(L::kHold), 0);
}

TEST_F(CursorMoveTest, DistanceQueryNamesThePlainComponentsXAndY) {
    std::uint8_t* dd = Engine().GetDrawingState().GetDrawingDefaults();
    cadPut<std::int16_t>(dd, DrawingDefaultsLayout::kOriginSwitch, 1);
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    EXPECT_EQ(Result("QUERYDIST", "[0,0] [3,4] [#]"), 1);
    ASSERT_FALSE(uiModalRecords().empty());
    const std::string text = uiModalRecords().back().text;
    EXPECT_NE(text.find("Slope Distance = 5"), std::string::npos) << text;
    EXPECT_NE(text.find("x Distance = 3"), std::string::npos) << text;
    EXPECT_NE(text.find("y Distance = 4"), std::string::npos) << text;
    EXPECT_NE(text.find("Angle = "), std::string::npos) << text;
}

// The first and second object's lower-left corners (drawing units).
void Corners(tPatternWalk* walk) {
    auto& corners = *static_cast<std::vector<std::pair<double, double>>*>(walk->data);
    if (!walk->drawing->IsCurrentObject(walk->object)) {
        const tPatternHeader h(walk->object);
        corners.emplace_back(h.Get(PatternLayout::kMinX), h.Get(PatternLayout::kMinY));
    }
    walk->continueCode = 1;
}

void Unmark(tPatternWalk* walk) {
    tPatternHeader(walk->object).SetMark(0);
    walk->continueCode = 1;
}

TEST_F(CursorMoveTest, AnArrowMoveTakesTheSelectedObjectsAlongAndNothingElse) {
    // Two objects: the first is selected (mark 1), the second not.
    Window().gsAddLine(0, 0, 10, 0);
    tPatternHeader(Engine().GetVirtualDrawing().CurrentObject()).SetMark(1);
    Engine().GetVirtualDrawing().addpat("_");
    Window().gsAddLine(0, 5, 10, 5);
    Engine().GetVirtualDrawing().addpat("_");
    auto corners = [&] {
        std::vector<std::pair<double, double>> c;
        tPatternWalk walk;
        walk.data = &c;
        Engine().ForEachPattern(Corners, &walk);
        return c;
    };
    const auto before = corners();
    ASSERT_EQ(before.size(), 2u);
    Steps(5, 5);
    Place(0, 0);
    Run("A_RIGHTNOASK");
    const auto moved = corners();
    const double step = Engine().WorldToDrawingLength(5);
    int shifted = 0;
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(moved[i].second, before[i].second, 1e-9);
        shifted += std::abs(moved[i].first - before[i].first - step) < 1e-9;
    }
    EXPECT_EQ(shifted, 1);
    // Nothing selected: only the cursor moves.
    tPatternWalk all;
    Engine().ForEachPattern(Unmark, &all);
    Window().SetDataDirty(false);
    Run("A_RIGHTNOASK");
    EXPECT_FALSE(Window().GetIsDataDirty());
    const auto after = corners();
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_DOUBLE_EQ(after[i].first, moved[i].first);
}

TEST_F(CursorMoveTest, AWaitEndedByAGoneWindowPutsTheWaitStateBack) {
    CCadWindow& w = Window();
    tPointInput& input = cadPointInput();
    input.waiting = 0;
    w.Cursor().Set32(L::kHandleMode, 1);
    w.DestroyWindow();
    double x = 0, y = 0;
    EXPECT_EQ(w.Input().PickPoint("Pick", x, y), 1);
    EXPECT_EQ(input.waiting, 0);
    EXPECT_EQ(input.depth, 0);
    EXPECT_EQ(w.Cursor().Get32(L::kHandleMode), 1);
    EXPECT_FALSE(w.Input().InPointInput());
}

}  // namespace
