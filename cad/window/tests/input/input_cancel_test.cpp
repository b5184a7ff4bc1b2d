// Cancelling a window's input step: the cursor and the point-input state go
// back to rest, and a text-macro line's verb ends with the step.
#include "cad/base/drag_state.h"
#include "cad/base/macro_state.h"
#include "cad/base/option_bars.h"
#include "cad/input/cursor.h"
#include "cad/input/point_input.h"
#include "window_fixture.h"

namespace {

class CancelInputTest : public WindowTest {};

TEST_F(CancelInputTest, ItResetsTheCursorAndInputStateAndEndsAMacroLineVerb) {
    CCadWindow& w = Window();
    tCursor& cursor = w.Cursor();
    tPointInput& input = cadPointInput();
    cursor.SetSnapLetter('J');
    cursor.Set32(CursorLayout::kSnapCursor, cadSnapCursorNumber('J'));
    cursor.Set16(CursorLayout::kPickMode, 2);
    cursor.Set16(CursorLayout::kRubberShape, 3);
    cursor.Set32(CursorLayout::kHandleMode, 0);
    cadDragState().mode = kDragBoxFollows;
    input.waiting = 1;
    input.accepted = 1;
    input.depth = 2;
    cadMacroState().MacroLineVerb = 1;

    EXPECT_TRUE(w.Input().CancelInput());
    EXPECT_EQ(input.waiting, 0);
    EXPECT_EQ(input.accepted, 0);
    EXPECT_EQ(input.depth, 0);
    EXPECT_EQ(cursor.Get16(CursorLayout::kPickMode), 0);
    EXPECT_EQ(cursor.Get16(CursorLayout::kRubberShape), 0);
    EXPECT_EQ(cadDragState().mode, kDragNone);
    EXPECT_EQ(cursor.Get32(CursorLayout::kHandleMode), 1);
    EXPECT_EQ(cursor.Get32(CursorLayout::kHandleCursor), 3);  // a snap is in force
    EXPECT_EQ(cadMacroState().MacroLineVerb, 0);

    // Nothing waits any more; without a snap the plain handle cursor returns.
    cursor.SetSnapLetter('F');
    cursor.Set32(CursorLayout::kSnapCursor, 1);
    EXPECT_FALSE(w.Input().CancelInput());
    EXPECT_EQ(cursor.Get32(CursorLayout::kHandleCursor), 0);

    // Typing in the command line counts as input in progress, once.
    cadBarInput().commandLineFocus = 1;
    cadBarInput().promptResult = 1;
    EXPECT_TRUE(w.Input().CancelInput());
    EXPECT_EQ(cadBarInput().commandLineFocus, 0);
    EXPECT_EQ(cadBarInput().promptResult, 0);
    EXPECT_FALSE(w.Input().CancelInput());
}

}  // namespace
