// The mouse of a CAD window with no input function hooked: selection and
// drags through the installed selection, double-click editing, the Shift
// constraint, and what hooking a function does to selection and scroll bars.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "cad/base/drag_state.h"
#include "cad/input/cursor.h"
#include "cad/input/point_input.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "platform/gdi/recording_dc.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/win_app.h"
#include "quiet_selection.h"
#include "window_fixture.h"

namespace {

// Notes what the window asks of the selection.
class FakeSelection : public QuietSelection {
public:
    // Answers with the value the test has set. The 0 it starts with means no handle, and lets a
    // press go on to select or drag.
    int HitHandle(tCadView&, double, double) override { return handle; }
    void StartHandleDrag(tCadView&, int h, double, double) override {
        calls.push_back("start " + std::to_string(h));
    }
    void TrackHandleDrag(tCadView&, double, double, double, double) override { calls.push_back("track"); }
    void SelectAtPoint(tCadView&, double, double) override { calls.push_back("select"); }
    // Keeps the corners in the order they arrive, so that the box test can tell whether the window
    // sorted them.
    void SelectInBox(tCadView&, double x1, double y1, double x2, double y2, bool) override {
        calls.push_back("box");
        box[0] = x1, box[1] = y1, box[2] = x2, box[3] = y2;
    }
    void CopySelection(tCadView&) override { calls.push_back("copy"); }
    void DeselectAll(tCadView&) override { calls.push_back("deselect"); }
    // The record type becomes part of the text, so a call for an element of type 5 would read
    // "edit 5".
    void EditElement(tCadView&, std::uint8_t*, std::uint8_t* element) override {
        calls.push_back("edit " + std::to_string(cadRecordType(element)));
    }
    bool SelectedElementNear(tCadView&, double, double, double) override { return nearSelected; }
    // Kept apart from calls, so that redrawing during a drag does not disturb the counts and lists
    // compared there. The offsets are in drawing units and need converting before they are
    // compared with pixels.
    void DrawDragged(tCadView&, const tDragState& drag) override {
        dragged.emplace_back(drag.offsetX, drag.offsetY);
    }
    int handle = 0;
    bool nearSelected = false;
    std::vector<std::pair<double, double>> dragged;
    double box[4] = {};
    std::vector<std::string> calls;
};

// Does nothing with its codes; having a function hooked at all is what the tests need.
void Function(CCadWindow*, short, double, double) {}

// Puts the fake in place of the window's selection, so that what a mouse message leads to can be
// read as a list of strings in the order of the calls.
class MouseTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        // The hook points at a member of this fixture, so TearDown must take it out before the
        // fixture is destroyed.
        cadSetSelectionHook(&m_selection);
        // The drag state is shared by the whole program. It is cleared here and again in TearDown,
        // so that a press left without a release does not carry over into the next test.
        cadDragState() = tDragState();
        UnitView();
        Window().UpdateWindow();  // no paint pending: the figure between picks is drawn
    }
    void TearDown() override {
        cadSetSelectionHook(nullptr);
        cadDragState() = tDragState();
        WindowTest::TearDown();
    }
    static LPARAM At(int x, int y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); }
    void Press(int x, int y, WPARAM keys = MK_LBUTTON) {
        // The cursor is brought to the point before the button goes down, as with a real mouse.
        Window().SendMessage(WM_MOUSEMOVE, 0, At(x, y));
        Window().SendMessage(WM_LBUTTONDOWN, keys, At(x, y));
    }
    void Release(int x, int y, WPARAM keys = 0) { Window().SendMessage(WM_LBUTTONUP, keys, At(x, y)); }
    FakeSelection m_selection;
};

TEST_F(MouseTest, ClickSelectsAtThePointAndAFunctionStopsIt) {
    Press(200, 150);
    Release(200, 150);
    EXPECT_EQ(m_selection.calls, std::vector<std::string>{"select"});
    m_selection.calls.clear();
    Window().FunctionHook(Function);
    EXPECT_FALSE(Window().MaySelect());
    Press(200, 150);
    Release(200, 150);
    EXPECT_TRUE(m_selection.calls.empty());
    // Unhooking with null allows selection again but leaves the cursor's may-select flag.
    Window().FunctionHook(nullptr);
    EXPECT_TRUE(Window().gsGetCanSelect());
    EXPECT_FALSE(Window().MaySelect());
    // EndFunc, unlike hooking null, does restore the cursor's flag. Hooking a function again first
    // gives it one to end.
    Window().FunctionHook(Function);
    Window().EndFunc();
    EXPECT_TRUE(Window().MaySelect());
}

// The button is not released here. The single entry shows that a hit on a handle takes the press,
// with no selection at the point as well.
TEST_F(MouseTest, PressOnAHandleStartsItsDrag) {
    m_selection.handle = 4;
    Press(200, 150);
    EXPECT_EQ(m_selection.calls, std::vector<std::string>{"start 4"});
}

TEST_F(MouseTest, DraggedSelectionMovesAndWithControlIsCopiedFirst) {
    CCadWindow& w = Window();
    w.Cursor().SetSnapLetter('F');
    w.gsSetPrimHeader(3, 0, 1, 0, 1, 1, 0, 0, 0);  // marked (selected)
    w.gsSetLine(0, 0, 10, 0);
    w.gsAddPrim();
    double minX, minY, maxX, maxY;
    ASSERT_EQ(w.gsCountSelected(0, minX, minY, maxX, maxY), 1);  // the library counts what it marked
    m_selection.nearSelected = true;
    for (const bool control : {false, true}) {
        m_selection.calls.clear();
        m_selection.dragged.clear();
        // Both rounds make the same movement and differ only in Control, so the one extra call in
        // the second is the copy.
        Press(200, 150, MK_LBUTTON | (control ? MK_CONTROL : 0));
        Window().SendMessage(WM_MOUSEMOVE, MK_LBUTTON, At(205, 150));
        EXPECT_EQ(cadDragState().mode, kDragPress);  // five pixels decide nothing yet
        // The pointer is now 30 pixels right and 40 up from the press, 50 in all, which is far
        // enough to make the press a drag.
        Window().SendMessage(WM_MOUSEMOVE, MK_LBUTTON, At(230, 110));
        EXPECT_EQ(cadDragState().mode, kDragMoveSelection);
        ASSERT_FALSE(m_selection.dragged.empty());  // shown moved with the cursor
        EXPECT_NEAR(w.Engine().DrawingToWorldLength(m_selection.dragged.back().first), 30, 1e-6);
        // Screen y runs downwards and world y upwards, so going from 150 to 110 is a move of +40.
        EXPECT_NEAR(w.Engine().DrawingToWorldLength(m_selection.dragged.back().second), 40, 1e-6);
        Release(230, 110);
        EXPECT_EQ(m_selection.calls.size(), control ? 1u : 0u);
        EXPECT_EQ(cadDragState().mode, kDragNone);  // the move is made: the drag is over
    }
    double x1, y1, x2, y2;
    const long handle = w.gsGetListHandle(3, -1, 0, 0, 0, 0, 0, 0, 0);
    // Steps on for as long as the result is 2. The call that ends the loop is the one that leaves
    // the line for gsGetLine.
    while (w.gsGetNextPrim(handle) == 2) {
    }
    w.gsGetLine(x1, y1, x2, y2);
    w.gsFreeListHandle(handle);
    EXPECT_NEAR(x1, 60, 1e-6);  // moved twice by (30, 40)
    EXPECT_NEAR(y1, 80, 1e-6);
}

TEST_F(MouseTest, BoxSelectionTakesTheSortedCorners) {
    // With a pixel to a world unit and the origin at (200, 150), the press is at (50, 50) and the
    // release at (-50, -50). Unsorted, the first corner would be the larger on both axes.
    Press(250, 100);
    Window().SendMessage(WM_MOUSEMOVE, MK_LBUTTON, At(150, 200));
    EXPECT_EQ(cadDragState().mode, kDragBox);  // nothing selected near the press: a window
    EXPECT_EQ(Window().Cursor().RubberShape(), kRubberBox);
    Release(150, 200);
    ASSERT_EQ(m_selection.calls, std::vector<std::string>{"box"});
    EXPECT_LT(m_selection.box[0], m_selection.box[2]);
    EXPECT_LT(m_selection.box[1], m_selection.box[3]);
    EXPECT_EQ(cadDragState().mode, kDragNone);
    EXPECT_EQ(Window().Cursor().RubberShape(), kRubberOff);
}

TEST_F(MouseTest, DoubleClickEditsTheElementUnderTheCursorUnlessItsLayerIsLocked) {
    CCadWindow& w = Window();
    w.gsSetLine(-50, 0, 50, 0);
    w.gsAddPrim();
    // y 147 is 3 units above the line in the world, near enough to count as being on it.
    Window().SendMessage(WM_MOUSEMOVE, 0, At(210, 147));  // 3 pixels beside the line
    Window().SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, At(210, 147));
    // A line's line type and pen are edited by the window itself, in the line style dialog.
    EXPECT_EQ(m_selection.calls, std::vector<std::string>{"deselect"});
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "142");
    EXPECT_EQ(w.Engine().GetUndo().size(), 1u);

    m_selection.calls.clear();
    Window().SendMessage(WM_MOUSEMOVE, 0, At(210, 120));  // 30 pixels away: nothing to edit
    Window().SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, At(210, 120));
    // The selection is dropped even when the double click finds nothing to edit.
    EXPECT_EQ(m_selection.calls, std::vector<std::string>{"deselect"});

    m_selection.calls.clear();
    // Clears the record of the first edit, so that an empty list below speaks for the locked layer
    // alone. The pointer returns to the place where the edit worked before, which leaves the lock
    // as the difference.
    uiClearAnswers();
    w.Engine().GetLayerTable().layers[0].SetLock(1);
    Window().SendMessage(WM_MOUSEMOVE, 0, At(210, 147));
    Window().SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, At(210, 147));
    EXPECT_EQ(m_selection.calls, std::vector<std::string>{"deselect"});
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(MouseTest, DoubleClickEditingLeavesThePrimBufferAlone) {
    CCadWindow& w = Window();
    w.gsSetLine(-50, 0, 50, 0);
    w.gsAddPrim();
    // The arrow is set but not added, so it exists only in the buffer. The edit must not use that
    // buffer for the line it reads, or the arrow would be lost.
    w.gsSetArrow(1, 2, 3, 4, 5, 6, 0, 0, 7);  // another library's record in the making
    Window().SendMessage(WM_MOUSEMOVE, 0, At(210, 147));
    Window().SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, At(210, 147));
    // Has to hold for the rest to mean anything: without an edit the buffer would be untouched
    // anyway.
    ASSERT_EQ(uiModalRecords().size(), 1u);  // the line was edited
    double x1, y1, x2, y2;
    float length, width;
    short blob, slash, pen;
    EXPECT_EQ(w.gsGetArrow(x1, y1, x2, y2, length, width, blob, slash, pen), 0);
    // The arrow's second point was set as (3, 4) and its pen as 7, so these two values show that
    // the record came back as it was.
    EXPECT_NEAR(x2, 3, 1e-9);
    EXPECT_EQ(pen, 7);
}

// One call of the constraint: the drag mode, the cursor position going in, and the position
// expected back in ex and ey.
struct ShiftCase {
    int mode;
    double x, y;
    double ex, ey;
};

TEST(ShiftConstraint, KeepsTheLargerMoveOrScalesUniformly) {
    tDragState& drag = cadDragState();
    drag = tDragState();
    // A scale factor is the distance from the anchor divided by that of the reference, here 100 in
    // x and 200 in y. For (300, 700) that gives 200 / 100 = 2 and 600 / 200 = 3. Their mean of 2.5
    // puts the point at 100 + 250 = 350 and 100 + 500 = 600.
    drag.anchorX = 100;
    drag.anchorY = 100;
    drag.referenceX = 200;
    drag.referenceY = 300;
    const ShiftCase cases[] = {
        {kDragMoveSelection, 150, 120, 150, 100},  // x moved more: y stays
        {kDragHandle, 110, 160, 100, 160},         // y moved more: x stays
        {kDragScale, 300, 300, 300, 300},          // factors 2 and 1: one is 1, nothing changes
        {kDragScale, 300, 700, 350, 600},          // factors 2 and 3: both 2.5
        {kDragNone, 150, 120, 150, 120},           // no drag: free
    };
    for (const ShiftCase& c : cases) {
        drag.mode = c.mode;
        // Copies, because the constraint changes its arguments in place.
        double x = c.x, y = c.y;
        cadApplyShiftConstraint(x, y, true);
        EXPECT_DOUBLE_EQ(x, c.ex) << c.mode;
        EXPECT_DOUBLE_EQ(y, c.ey) << c.mode;
    }
    drag.mode = kDragMoveSelection;
    double x = 150, y = 120;
    cadApplyShiftConstraint(x, y, false);  // without Shift nothing changes
    EXPECT_DOUBLE_EQ(y, 120);
    // This test runs without the fixture, so it must clear the shared drag state itself.
    drag = tDragState();
}

// The paint hook is a plain function without an object to write to, so the count is global and is
// set to 0 before use.
int gPainted = 0;
void Paint(_bsRECT*) {
    ++gPainted;
}

TEST_F(MouseTest, PaintHooksHideTheScrollBars) {
    CCadWindow& w = Window();
    std::uint8_t* view = w.Engine().GetDrawingState().GetViewDefaults();
    // The 16-bit value at offset 66 is the flag for the scroll bars. It starts at 1 so that its
    // clearing can be seen, and the first drawing, without a hook, must leave it so.
    cadPut<std::int16_t>(view, 66, 1);
    CRecordingDC dc(400, 300);
    w.DrawOn(dc);
    EXPECT_EQ(cadGet<std::int16_t>(view, 66), 1);  // no hook: the bars stay
    gPainted = 0;
    w.MapPaintHook(Paint);
    w.DrawOn(dc);
    EXPECT_EQ(gPainted, 1);
    EXPECT_EQ(cadGet<std::int16_t>(view, 66), 0);
    // Taken out again so that later painting of this window does not call it.
    w.MapPaintHook(nullptr);
}

}  // namespace

namespace {

double gPointX = 0, gPointY = 0;
void TakesPoints(CCadWindow*, short code, double x, double y) {
    // Other codes are passed over, so the two globals hold the last point given and not a position
    // reported on the way.
    if (code == kCodePoint) {
        gPointX = x;
        gPointY = y;
    }
}

TEST_F(MouseTest, HeldCursorGivesItsConstrainedPosition) {
    CCadWindow& w = Window();
    w.Cursor().SetSnapLetter('F');
    w.FunctionHook(TakesPoints);
    // Held along the locked angle of 0 degrees from the anchor at the origin.
    double ax = 0, ay = 0;
    // Converts in place: the cursor's anchor is kept in drawing units, while the hooked function
    // gets world units.
    w.Engine().WorldToDrawing(ax, ay);
    w.Cursor().SetAnchor(ax, ay);
    // The locked direction is stored as its cosine and sine, so 1 and 0 mean along x. The point
    // (50, 50) then lies 50 * 1 + 50 * 0 = 50 along it, which gives (50, 0).
    cadPut(w.Cursor().Record(), CursorLayout::kLockCos, 1.0);
    cadPut(w.Cursor().Record(), CursorLayout::kLockSin, 0.0);
    w.Cursor().Set16(CursorLayout::kHold, 1);
    w.SendMessage(WM_MOUSEMOVE, 0, At(203, 149));  // near the anchor: the hold runs along x
    Press(250, 100);                               // (50, 50) in world units
    EXPECT_NEAR(gPointX, 50, 1e-6);
    EXPECT_NEAR(gPointY, 0, 1e-6);
    // The same press without the hold gives the full (50, 50), so the 0 above came from the hold.
    w.Cursor().Set16(CursorLayout::kHold, 0);
    Press(250, 100);
    EXPECT_NEAR(gPointX, 50, 1e-6);
    EXPECT_NEAR(gPointY, 50, 1e-6);
    w.EndFunc();
}

TEST_F(MouseTest, ASystemKeyLetsTheMouseGoAndTakesTheCursorsFigureAPlainKeyDoesNot) {
    CCadWindow& w = Window();
    w.Cursor().SetRubberLine();
    w.SendMessage(WM_MOUSEMOVE, 0, At(250, 100));
    // The figure must be on the screen at this point, or finding it gone at the end would prove
    // nothing.
    ASSERT_NE(w.Cursor().Get32(CursorLayout::kBandDrawn), 0);
    w.SetCapture();
    // The value is that of an ordinary key release: a repeat count of 1 with the two top bits set,
    // for a key that was down and is now let go. The system key below gets the same one, so the
    // kind of message makes the difference.
    w.SendMessage(WM_KEYUP, 'A', static_cast<LPARAM>(0xC0000001u));
    EXPECT_EQ(CWnd::GetCapture(), &w);
    EXPECT_NE(w.Cursor().Get32(CursorLayout::kBandDrawn), 0);
    w.SendMessage(WM_SYSKEYUP, VK_MENU, static_cast<LPARAM>(0xC0000001u));
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_EQ(w.Cursor().Get32(CursorLayout::kBandDrawn), 0);
    w.Cursor().SetRubberOff();
}

TEST_F(MouseTest, JumpingToTheCursorPutsThePointerOnItAndThatMoveIsNotTheUsers) {
    CCadWindow& w = Window();
    w.ShowWindow(SW_SHOW);
    w.SendMessage(WM_MOUSEMOVE, 0, At(100, 100));
    // A point between pixels: taking the pointer's move as the user's would round it.
    const double x = w.Cursor().X() + 0.37, y = w.Cursor().Y() - 0.61;
    w.SetCursorPosition(x, y);
    w.Input().JumpToCursor();

    int px = 0, py = 0;
    // This gives pixels within the window, whereas GetCursorPos answers in screen coordinates,
    // hence the conversion before the two are compared.
    w.GetVPort()->WorldToScreen(x, y, px, py);
    POINT expected{px, py};
    w.ClientToScreen(&expected);
    POINT pointer{};
    GetCursorPos(&pointer);
    EXPECT_EQ(pointer.x, expected.x);
    EXPECT_EQ(pointer.y, expected.y);
    // Moving the pointer can bring a mouse message of its own a little later. Pumping for 50
    // milliseconds lets it arrive, since a check made straight away could pass before the window
    // had seen it.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
    while (std::chrono::steady_clock::now() < end) {
        PeekAndPump();
    }
    // Compared exactly, because a position taken back from a whole pixel would lose the fractions
    // added above.
    EXPECT_EQ(w.Cursor().X(), x);
    EXPECT_EQ(w.Cursor().Y(), y);

    w.SendMessage(WM_MOUSEMOVE, 0, At(60, 50));  // the user's next move counts
    EXPECT_NE(w.Cursor().X(), x);
}

}  // namespace
