// The cursor shown for the snap letter and the selection-handle mode, and
// none changed while the wait cursor is on.
#include "cad/input/cursor.h"
#include "cad/input/cursor_shapes.h"
#include "cad/input/point_input.h"
#include "window_fixture.h"

namespace {

// The cursor last set (setting it back as it was).
HCURSOR Shown() {
    // SetCursor hands back the cursor it replaces, so the current one is read by clearing it for a
    // moment and putting it back.
    HCURSOR shown = SetCursor(nullptr);
    SetCursor(shown);
    return shown;
}

struct ShapeCase {
    char letter;
    int handleMode;
    int handleCursor;
    int snapCursor;
    LPCSTR shape;
};

class CursorShapeTest : public WindowTest {};

TEST_F(CursorShapeTest, SnapLetterOrHandleModeChoosesTheShape) {
    CCadWindow& w = Window();
    const ShapeCase cases[] = {{'J', 0, 0, 6, IDC_CROSS}, {'f', 0, 0, 1, IDC_CROSS},
                               {'?', 0, 0, 1, IDC_CROSS}, {'C', 0, 0, 13, IDC_CROSS},
                               {'J', 1, 0, 6, IDC_ARROW}, {'J', 1, 1, 6, IDC_SIZEALL},
                               {'F', 1, 99, 1, IDC_ARROW}};
    // All rows run on one window, so each row writes all three inputs before the update. With
    // {'J', 1, 1} the snap cursor is still recorded as 6, while the shown shape comes from handle
    // cursor 1.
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
    CCadWindow& w = Window();
    CWnd frame;
    frame.Create(nullptr, "frame", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0);
    // cadSetWaitCursor takes no window, so the frame and the current view are registered first and
    // both are withdrawn at the end.
    initCadAPI(&frame, nullptr, nullptr, 0, 0, 0, "TV");
    cadSetCurrentView(&w);
    w.Cursor().SetSnapLetter('J');
    w.Cursor().Set32(CursorLayout::kHandleMode, 0);
    cadSetWaitCursor(true);
    EXPECT_EQ(Shown(), LoadStandardCursor(IDC_WAIT));
    w.Input().UpdateCursorShape();
    EXPECT_EQ(Shown(), LoadStandardCursor(IDC_WAIT));
    // The release has to work out the shape again from the unchanged letter: 'J' gives snap cursor
    // 6, whose name is "jump".
    cadSetWaitCursor(false);
    EXPECT_EQ(Shown(), cadCursorShape("jump"));
    unInitCadAPI();
    cadSetCurrentView(nullptr);
}

TEST(CursorNames, TablesFollowTheSnapAndHandleNumbers) {
    // 0 and 14 have no snap name and give null, whereas the handle table answers -1 with "Select"
    // and an unknown shape name falls back to the arrow.
    EXPECT_EQ(cadSnapCursorName(0), nullptr);
    EXPECT_STREQ(cadSnapCursorName(6), "jump");
    EXPECT_STREQ(cadSnapCursorName(13), "circlein2");
    EXPECT_EQ(cadSnapCursorName(14), nullptr);
    EXPECT_STREQ(cadHandleCursorName(8), "SelNodej");
    EXPECT_STREQ(cadHandleCursorName(-1), "Select");
    EXPECT_EQ(cadCursorShape("no such cursor"), LoadStandardCursor(IDC_ARROW));
}

}  // namespace
