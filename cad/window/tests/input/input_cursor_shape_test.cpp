// The cursor shown for the snap letter and the selection-handle mode, and
// none changed while the wait cursor is on.
#include "cad/input/cursor.h"
#include "cad/input/cursor_shapes.h"
#include "cad/input/point_input.h"
#include "quiet_selection.h"
#include "window_fixture.h"

namespace {

// The cursor last set (setting it back as it was).
HCURSOR Shown() {
    // SetCursor returns the handle it replaces, so passing null reads the current cursor but also
    // takes it away. The second call is what puts it back.
    HCURSOR shown = SetCursor(nullptr);
    SetCursor(shown);
    return shown;
}

// One row of the shape test. The first three fields are written into the cursor before the update;
// the last two are what must follow from them, the number stored as kSnapCursor and the system
// cursor shown.
struct ShapeCase {
    char letter;
    int handleMode;
    int handleCursor;
    int snapCursor;
    LPCSTR shape;
};

class CursorShapeTest : public WindowTest {
protected:
    // The window, current in a library started for a host frame, snapping to end points.
    CCadWindow& StartedWindow() {
        CCadWindow& w = Window();
        // The library is handed the address of this frame, which is why the frame is a fixture
        // member: it has to last beyond this call, until Stop has ended the library.
        m_frame.Create(nullptr, "frame", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0);
        initCadAPI(&m_frame, nullptr, nullptr, 0, 0, 0, "TV");
        cadSetCurrentView(&w);
        w.Cursor().SetSnapLetter('J');
        w.Cursor().Set32(CursorLayout::kHandleMode, 0);
        return w;
    }
    // Undoes StartedWindow. The tests check with EXPECT only, which does not return on failure, so
    // this last call is reached even when a check fails.
    void Stop() {
        unInitCadAPI();
        cadSetCurrentView(nullptr);
    }
    CWnd m_frame;
};

TEST_F(CursorShapeTest, SnapLetterOrHandleModeChoosesTheShape) {
    CCadWindow& w = Window();
    // With handle mode 0 the letter decides the shape; with 1 the handle number does, yet the snap
    // number is still updated: {'J', 1, 1} stores 6 but shows the sizing cursor. The letters 'f'
    // and '?' both give snap number 1, and handle number 99 ends at the arrow.
    const ShapeCase cases[] = {{'J', 0, 0, 6, IDC_CROSS}, {'f', 0, 0, 1, IDC_CROSS},
                               {'?', 0, 0, 1, IDC_CROSS}, {'C', 0, 0, 13, IDC_CROSS},
                               {'J', 1, 0, 6, IDC_ARROW}, {'J', 1, 1, 6, IDC_SIZEALL},
                               {'F', 1, 99, 1, IDC_ARROW}};
    for (const ShapeCase& c : cases) {
        tCursor& cursor = w.Cursor();
        cursor.SetSnapLetter(c.letter);
        cursor.Set32(CursorLayout::kHandleMode, c.handleMode);
        cursor.Set32(CursorLayout::kHandleCursor, c.handleCursor);
        w.Input().UpdateCursorShape();
        EXPECT_EQ(cursor.Get32(CursorLayout::kSnapCursor), c.snapCursor) << c.letter;
        EXPECT_EQ(Shown(), LoadStandardCursor(c.shape)) << c.letter << c.handleMode << c.handleCursor;
    }
}

TEST_F(CursorShapeTest, WaitCursorKeepsItsShapeUntilReleased) {
    CCadWindow& w = StartedWindow();
    cadSetWaitCursor(true);
    EXPECT_EQ(Shown(), LoadStandardCursor(IDC_WAIT));
    w.Input().UpdateCursorShape();
    EXPECT_EQ(Shown(), LoadStandardCursor(IDC_WAIT));
    // The release picks the shape from the snap letter 'J' and handle mode 0 that StartedWindow
    // set, hence "jump".
    cadSetWaitCursor(false);
    EXPECT_EQ(Shown(), cadCursorShape("jump"));
    Stop();
}

TEST_F(CursorShapeTest, AWaitReleaseGivesBackTheStandardCursorForALibrarysOwn) {
    CCadWindow& w = StartedWindow();
    const HCURSOR own = LoadStandardCursor(IDC_SIZEALL);
    w.gsSetCursor(own);
    EXPECT_EQ(Shown(), own);
    cadSetWaitCursor(true);
    cadSetWaitCursor(false);
    EXPECT_EQ(Shown(), cadCursorShape("jump"));
    // The library's cursor stays gone at the next move.
    w.Input().UpdateCursorShape();
    EXPECT_EQ(Shown(), cadCursorShape("jump"));
    Stop();
}

// Out-of-range numbers differ by table: snap numbers 0 and 14 have no name, while handle number -1
// gives "Select". An unknown name still yields a usable cursor, the arrow.
TEST(CursorNames, TablesFollowTheSnapAndHandleNumbers) {
    EXPECT_EQ(cadSnapCursorName(0), nullptr);
    EXPECT_STREQ(cadSnapCursorName(6), "jump");
    EXPECT_STREQ(cadSnapCursorName(13), "circlein2");
    EXPECT_EQ(cadSnapCursorName(14), nullptr);
    EXPECT_STREQ(cadHandleCursorName(8), "SelNodej");
    EXPECT_STREQ(cadHandleCursorName(-1), "Select");
    EXPECT_EQ(cadCursorShape("no such cursor"), LoadStandardCursor(IDC_ARROW));
}

}  // namespace

namespace {

// Answers the handle hit test with a fixed code.
class HandleAnswers : public QuietSelection {
public:
    int HitHandle(tCadView&, double, double) override { return hit; }
    int CountHandles(tCadView&) override { return nodes; }
    int hit = 0;
    int nodes = 0;
};

struct HandleCase {
    int nodes, hit;
    char letter;
    const char* name;
};

TEST_F(CursorShapeTest, HandleUnderTheCursorChoosesItsShape) {
    CCadWindow& w = Window();
    HandleAnswers answers;
    // The hook points at a local object, so it must be cleared before the test returns.
    cadSetSelectionHook(&answers);
    w.Cursor().Set32(CursorLayout::kHandleMode, 1);
    w.Cursor().Set32(CursorLayout::kHandleCursor, 2);
    // Without nodes, hit 0 leaves the choice to handle number 2, set above. With nodes, hit 0
    // gives a node shape that depends on the snap letter.
    const HandleCase cases[] = {
        {0, 0, 'F', "selcopy"}, {0, 3, 'F', "Rotate"},  {0, 12, 'F', "NESW"},    {0, 5, 'F', "LeftRigh"},
        {0, 10, 'F', "NWSE"},   {0, 9, 'F', "UpDown"},  {0, 8, 'F', "Handle"},   {2, 1, 'F', "OverNode"},
        {2, 2, 'F', "Handle"},  {2, 0, 'F', "Selnode"}, {2, 0, 'J', "SelNodej"},
    };
    for (const HandleCase& c : cases) {
        answers.nodes = c.nodes;
        answers.hit = c.hit;
        w.Cursor().SetSnapLetter(c.letter);
        EXPECT_STREQ(w.Input().CursorShapeName(), c.name) << c.nodes << " " << c.hit;
    }
    cadSetSelectionHook(nullptr);
    w.Cursor().Set32(CursorLayout::kHandleMode, 0);
    // The last row left the letter at 'J', so turning handle mode off is enough to get "jump".
    EXPECT_STREQ(w.Input().CursorShapeName(), "jump");
    // A custom cursor overrides every shape.
    const HCURSOR custom = LoadStandardCursor(IDC_HAND);
    w.Input().SetCustomCursor(custom);
    w.Input().UpdateCursorShape();
    EXPECT_EQ(Shown(), custom);
    w.Input().SetCustomCursor(nullptr);
}

}  // namespace
