// The window's own selection: clicks pick and replace, Shift-clicks add
// and take away, a click into empty space clears, a dragged box selects what lies in
// it and, dragged leftwards, also what crosses it.
#include <string>
#include <vector>

#include "cad/base/drag_state.h"
#include "cad/base/selection_switches.h"
#include "cad/edit/drag_handles.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/handle_list.h"
#include "cad/input/cursor.h"
#include "cad/input/selection_hook.h"
#include "platform/ui/user_input.h"
#include "window_fixture.h"

namespace {

class SelectionClickTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        cadSetSelectionHook(nullptr);  // the editing commands' selection
        cadDragState() = tDragState();
        cadCrossingSelection = 0;
        UnitView();  // a pixel is a world unit, the origin at (200, 150)
        CCadWindow& w = Window();
        w.Cursor().SetSnapLetter('F');
        Line("LOWER", -50, 0, 50, 0);
        Line("UPPER", -50, 40, 50, 40);
        w.gsStartPat("LAST");
        w.UpdateWindow();
    }
    void TearDown() override {
        cadDragState() = tDragState();
        WindowTest::TearDown();
    }
    void Line(const char* name, double x1, double y1, double x2, double y2) {
        CCadWindow& w = Window();
        w.gsStartPat(name);
        w.gsSetLine(x1, y1, x2, y2);
        ASSERT_EQ(w.gsAddPrim(), 0);
    }
    static LPARAM At(int x, int y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); }
    void Click(int x, int y, WPARAM keys = 0) {
        Window().SendMessage(WM_MOUSEMOVE, 0, At(x, y));
        Window().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | keys, At(x, y));
        Window().SendMessage(WM_LBUTTONUP, keys, At(x, y));
    }
    // A click with Shift held, as the keyboard state shows it to the handlers.
    void ShiftClick(int x, int y) {
        Window().SendMessage(WM_MOUSEMOVE, 0, At(x, y));
        uiClick(&Window(), POINT{x, y}, MK_LBUTTON, MK_SHIFT);
    }
    void Drag(int x1, int y1, int x2, int y2) {
        Window().SendMessage(WM_MOUSEMOVE, 0, At(x1, y1));
        Window().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(x1, y1));
        Window().SendMessage(WM_MOUSEMOVE, MK_LBUTTON, At(x2, y2));
        Window().SendMessage(WM_LBUTTONUP, 0, At(x2, y2));
    }
    // The number of point handles selected for dragging.
    int SelectedHandles() {
        tHandleList& list = Window().Engine().handles;
        int selected = 0;
        for (int slot = kFrameHandleSlots; slot < list.count; ++slot)
            selected += list.Entry(slot).selected != 0 ? 1 : 0;
        return selected;
    }
    // The y (world units) of every selected line, lowest first.
    std::vector<double> Selected() {
        double minX, minY, maxX, maxY;
        const int count = Window().gsCountSelected(3, minX, minY, maxX, maxY);
        if (count == 0)
            return {};
        if (count == 1)
            return {minY};
        return {minY, maxY};
    }
};

using Ys = std::vector<double>;

TEST_F(SelectionClickTest, ClicksPickReplaceAndClear) {
    Click(200, 150);
    EXPECT_EQ(Selected(), (Ys{0}));
    Click(200, 110);  // the upper line, without Shift: it replaces the lower one
    EXPECT_EQ(Selected(), (Ys{40}));
    Click(200, 80);  // 30 pixels from anything: empty space
    EXPECT_EQ(Selected(), Ys{});
}

TEST_F(SelectionClickTest, ShiftClicksAddAndTakeAway) {
    Click(200, 150);
    ShiftClick(200, 110);
    EXPECT_EQ(Selected(), (Ys{0, 40}));
    ShiftClick(200, 150);
    EXPECT_EQ(Selected(), (Ys{40}));
}

TEST_F(SelectionClickTest, DraggedBoxesSelectInsideAndLeftwardsAlsoCrossing) {
    // Rightwards round both lines.
    Drag(140, 160, 260, 100);
    EXPECT_EQ(Selected(), (Ys{0, 40}));
    Window().gsClearSelection();  // a press beside a selected element would move it
    // Rightwards over the middle of the lower line only: it runs out of the box.
    Drag(160, 170, 240, 130);
    EXPECT_EQ(Selected(), Ys{});
    Window().gsClearSelection();
    // The same box dragged leftwards takes what crosses it.
    Drag(240, 170, 160, 130);
    EXPECT_EQ(Selected(), (Ys{0}));
}

TEST_F(SelectionClickTest, InNodeModeABoxReleasedWithShiftAlsoSelectsThePointHandlesInIt) {
    cadSetHandleStyle(Window().Engine(), 1);
    for (const UINT keys : {0u, static_cast<UINT>(MK_SHIFT)}) {
        Window().gsClearSelection();
        // Round the lower line, from nothing selected.
        Window().SendMessage(WM_MOUSEMOVE, 0, At(140, 160));
        Window().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(140, 160));
        Window().SendMessage(WM_MOUSEMOVE, MK_LBUTTON, At(260, 140));
        uiMouseUp(&Window(), POINT{260, 140}, MK_LBUTTON, keys);
        // Before the count of the selection, whose recount rebuilds the handles.
        EXPECT_EQ(SelectedHandles(), keys != 0 ? 2 : 0) << keys;
        EXPECT_EQ(Selected(), (Ys{0})) << keys;
    }
}

}  // namespace
