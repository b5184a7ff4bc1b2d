// The drag handles of a real window's selection, driven by the mouse: a
// corner or side handle scales the selection about the opposite side, the
// rotate handle turns it about its centre, point handles move single points
// of their elements, and a point drag is one undo step.
#include <cmath>
#include <cstdint>
#include <vector>

#include "cad/base/drag_state.h"
#include "cad/edit/drag_handles.h"
#include "cad/edit/selection.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cursor.h"
#include "cad/input/point_input.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "cad/store/record_types.h"
#include "command_click_test.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/popup_menu.h"

namespace {

struct tSegment {
    double x1, y1, x2, y2;
};

class DragHandlesTest : public CommandClickTest {
public:
    void SetUp() override {
        CommandClickTest::SetUp();
        cadDragState() = tDragState();
        Window().UpdateWindow();  // no paint pending: the figure between picks is drawn
    }
    void TearDown() override {
        cadDragState() = tDragState();
        CommandClickTest::TearDown();
    }
    tCadEngine& Engine() { return Window().Engine(); }

    // Lines (world units) as one object of their own, all of them selected.
    void AddSelectedLines(const std::vector<tSegment>& lines) {
        for (tSegment s : lines) {
            Engine().WorldToDrawing(s.x1, s.y1);
            Engine().WorldToDrawing(s.x2, s.y2);
            Window().gsAddLine(s.x1, s.y1, s.x2, s.y2);
        }
        Engine().GetVirtualDrawing().addpat("_");
        cadMarkAll(Engine(), 1);
    }
    // The lines of the drawing in world units, in walk order.
    std::vector<tSegment> Lines() {
        std::vector<tSegment> lines;
        tPatternWalk walk;
        walk.data = &lines;
        Engine().ForEachPattern(
            [](tPatternWalk* w) {
                auto& out = *static_cast<std::vector<tSegment>*>(w->data);
                if (tPatternHeader(w->object).GetObjectType() == kObjDeleted)
                    return;
                cadForEachElement(w->object, [&](std::uint8_t* e) {
                    if (cadRecordType(e) != kRecLine)
                        return true;
                    tSegment s{cadGet<double>(e, 12), cadGet<double>(e, 20), cadGet<double>(e, 28),
                               cadGet<double>(e, 36)};
                    w->document->DrawingToWorld(s.x1, s.y1);
                    w->document->DrawingToWorld(s.x2, s.y2);
                    out.push_back(s);
                    return true;
                });
            },
            &walk);
        return lines;
    }
    // The pixel a handle of the list stands on.
    CPoint HandlePixel(int slot) {
        const tHandle& h = Engine().handles.Entry(slot);
        int x, y;
        Window().GetVPort()->WorldToScreen(h.x, h.y, x, y);
        return CPoint(x, y);
    }
    int SlotOfKind(int kind) {
        for (int slot = 0; slot < kFrameHandleSlots; ++slot)
            if (Engine().handles.Entry(slot).kind == kind)
                return slot;
        return -1;
    }
    static LPARAM Lp(CPoint p) { return MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)); }
    // A press on a frame handle runs its verb at once; the click given ends it.
    void DragFrameHandle(int kind, CPoint to) {
        const CPoint from = HandlePixel(SlotOfKind(kind));
        ClickFeeder feed(Window(), {to});
        Window().SendMessage(WM_MOUSEMOVE, 0, Lp(from));
        Window().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, Lp(from));
    }
    void DragPoint(CPoint from, CPoint to, WPARAM keys = 0) {
        Window().SendMessage(WM_MOUSEMOVE, 0, Lp(from));
        Window().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | keys, Lp(from));
        Window().SendMessage(WM_MOUSEMOVE, MK_LBUTTON, Lp(to));
        Window().SendMessage(WM_LBUTTONUP, 0, Lp(to));
    }
};

void ExpectSegment(const tSegment& s, double x1, double y1, double x2, double y2) {
    EXPECT_NEAR(s.x1, x1, 1e-6);
    EXPECT_NEAR(s.y1, y1, 1e-6);
    EXPECT_NEAR(s.x2, x2, 1e-6);
    EXPECT_NEAR(s.y2, y2, 1e-6);
}

TEST_F(DragHandlesTest, NothingSelectedHasNoHandles) {
    Window().gsAddLine(0, 0, 5000, 0);
    Engine().GetVirtualDrawing().addpat("_");
    cadUpdateHandles(Engine(), 1);
    EXPECT_EQ(Engine().handles.count, 0);
    EXPECT_EQ(Engine().handles.frameCount, 0);
    EXPECT_EQ(cadHitHandle(Engine(), 0, 0), 0);
}

// A moved, scaled or turned selection is drawn from the handle list's
// references where the drag takes it, and the next call erases it; what is
// not selected is not drawn.
TEST_F(DragHandlesTest, TheDraggedSelectionIsDrawnWhereTheDragTakesItAndErasedByTheNextCall) {
    const struct {
        const char* name;
        int mode;
        double lineY;            // the selected line runs from x = -50 to 50 (world units)
        CPoint unselectedThere;  // where the line not selected would go
    } cases[] = {
        {"moved up by 40", kDragMoveSelection, 0, At(0, -20)},
        {"scaled twice about the origin", kDragScale, 20, At(0, -120)},
        {"turned a quarter about the origin", kDragRotate, 0, At(60, 0)},
    };
    const CPoint there = At(0, 40);
    for (const auto& c : cases) {
        m_window.reset();
        UnitView();
        double ox = 0, oy = 0, x1 = -50, y1 = -60, x2 = 50, y2 = -60;  // the line not selected
        Engine().WorldToDrawing(ox, oy);
        Engine().WorldToDrawing(x1, y1);
        Engine().WorldToDrawing(x2, y2);
        Window().gsAddLine(x1, y1, x2, y2);
        Engine().GetVirtualDrawing().addpat("_");
        cadDeselectAll(Engine());
        AddSelectedLines({{-50, c.lineY, 50, c.lineY}});
        cadDeselectAll(Engine());
        double px = 0, py = c.lineY;
        Engine().WorldToDrawing(px, py);
        cadSelectAtPoint(Engine(), px, py, 1, 0);
        ASSERT_EQ(Engine().handles.ReferenceCount(), 1) << c.name;
        Window().UpdateWindow();
        Window().ShowCursorCross(false);
        double up = 40;
        Engine().WorldToDrawing(ox, up);  // x unused
        tDragState drag;
        drag.SetMode(c.mode, nullptr);
        drag.anchorX = ox;
        drag.anchorY = oy;
        drag.offsetY = up - oy;
        drag.scaleX = drag.scaleY = 2;
        drag.rotationCos = 0;
        drag.rotationSin = 1;
        CClientDC dc(&Window());
        const COLORREF empty = dc.GetPixel(there.x, there.y);
        const COLORREF emptyToo = dc.GetPixel(c.unselectedThere.x, c.unselectedThere.y);
        Window().DrawOnScreen(true);  // as the mouse's drag draws
        cadDragSelection(Engine(), drag);
        EXPECT_NE(dc.GetPixel(there.x, there.y), empty) << c.name;
        EXPECT_EQ(dc.GetPixel(c.unselectedThere.x, c.unselectedThere.y), emptyToo) << c.name;
        cadDragSelection(Engine(), drag);
        EXPECT_EQ(dc.GetPixel(there.x, there.y), empty) << c.name;
        Window().DrawOnScreen(false);
    }
}

TEST_F(DragHandlesTest, FrameHandlesStandRoundTheSelectionAndPointHandlesOnItsPoints) {
    AddSelectedLines({{0, 0, 60, 0}, {60, 0, 60, 20}});
    const tHandleList& list = Engine().handles;
    EXPECT_EQ(list.frameCount, 9);
    EXPECT_EQ(list.count, 9 + 4);  // two points of each line
    EXPECT_EQ(list.ReferenceCount(), 2);
    // Handle 12 sits outside the top right corner, 4 outside the bottom left.
    const CPoint corner = HandlePixel(SlotOfKind(12)), opposite = HandlePixel(SlotOfKind(4));
    EXPECT_GT(corner.x, At(60, 20).x);
    EXPECT_LT(corner.y, At(60, 20).y);
    EXPECT_LT(opposite.x, At(0, 0).x);
    EXPECT_GT(opposite.y, At(0, 0).y);
    EXPECT_EQ(HandlePixel(9), At(0, 0));  // the first point handle: the first line's start
}

TEST_F(DragHandlesTest, ACornerHandleScalesAboutTheOppositeCorner) {
    AddSelectedLines({{0, 0, 50, 0}, {50, 0, 50, 25}});
    DragFrameHandle(12, At(100, 50));
    const std::vector<tSegment> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    ExpectSegment(lines[0], 0, 0, 100, 0);
    ExpectSegment(lines[1], 100, 0, 100, 50);
    EXPECT_EQ(cadDragState().mode, kDragNone);
    EXPECT_TRUE(Engine().IsDataDirty());
    // The handles follow the scaled selection.
    EXPECT_GT(HandlePixel(SlotOfKind(12)).x, At(100, 50).x);
}

TEST_F(DragHandlesTest, SideHandlesScaleInTheirOwnDirectionOnly) {
    AddSelectedLines({{0, 0, 50, 0}, {50, 0, 50, 25}});
    DragFrameHandle(9, At(80, 50));  // the top side: y only, whatever the cursor's x
    std::vector<tSegment> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    ExpectSegment(lines[1], 50, 0, 50, 50);
    DragFrameHandle(5, At(-50, 0));  // the left side: x only, about the right side
    lines = Lines();
    ExpectSegment(lines[0], -50, 0, 50, 0);
    ExpectSegment(lines[1], 50, 0, 50, 50);
}

TEST_F(DragHandlesTest, TheRotateHandleTurnsAboutTheCentreAndIsOffWithTheWindowsRotateHandles) {
    AddSelectedLines({{0, 0, 60, 0}, {60, 0, 60, 20}});
    const tHandle rotate = Engine().handles.Entry(SlotOfKind(3));
    EXPECT_EQ(cadHitHandle(Engine(), rotate.x, rotate.y), 3);
    Window().gsSetShowRotateHandles(0);
    EXPECT_EQ(cadHitHandle(Engine(), rotate.x, rotate.y), 0);
    Window().gsSetShowRotateHandles(1);

    // From the top right corner a quarter turn about the centre (30, 10).
    DragFrameHandle(3, At(20, 40));
    const std::vector<tSegment> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    ExpectSegment(lines[0], 40, -20, 40, 40);
    ExpectSegment(lines[1], 40, 40, 20, 40);
}

TEST_F(DragHandlesTest, UseHandlesOffLeavesNothingToHitOrDraw) {
    AddSelectedLines({{0, 0, 60, 0}});
    const tHandle corner = Engine().handles.Entry(SlotOfKind(12));
    EXPECT_EQ(cadHitHandle(Engine(), corner.x, corner.y), 12);
    EXPECT_EQ(Engine().Commands().InvokeVerb("USEHANDLES", "0", false), 1);  // the previous value
    EXPECT_EQ(cadHitHandle(Engine(), corner.x, corner.y), 0);
    EXPECT_EQ(Engine().handles.shown, 0);
    EXPECT_EQ(Engine().Commands().InvokeVerb("USEHANDLES", "1", false), 0);
    EXPECT_EQ(cadHitHandle(Engine(), corner.x, corner.y), 12);
}

TEST_F(DragHandlesTest, OnlyTheFirstThousandSelectedElementsGetReferencesAndTheTablesStayBounded) {
    std::vector<tSegment> many;
    for (int i = 0; i < 1005; ++i)
        many.push_back({0, i * 0.1, 10, i * 0.1});
    AddSelectedLines(many);
    EXPECT_EQ(Engine().handles.ReferenceCount(), kMaxElementRefs);
    EXPECT_LE(Engine().handles.count, kHandleLimit);
    EXPECT_EQ(Engine().handles.frameCount, 9);
}

class PointHandlesTest : public DragHandlesTest {
public:
    void SetUp() override {
        DragHandlesTest::SetUp();
        cadSetHandleStyle(Engine(), 1);
    }
    // Two lines, (0, 0)-(50, 0) and (0, 30)-(50, 30), selected; the first
    // one's right end picked, then the second's with Shift.
    void ChooseTwoRightEnds() {
        AddSelectedLines({{0, 0, 50, 0}});
        AddSelectedLines({{0, 30, 50, 30}});
        Window().SendMessage(WM_MOUSEMOVE, 0, Lp(At(50, 0)));
        Window().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, Lp(At(50, 0)));
        Window().SendMessage(WM_LBUTTONUP, 0, Lp(At(50, 0)));
        Window().SendMessage(WM_MOUSEMOVE, 0, Lp(At(50, 30)));
        Window().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, Lp(At(50, 30)));
        Window().SendMessage(WM_LBUTTONUP, MK_SHIFT, Lp(At(50, 30)));
    }
};

TEST_F(PointHandlesTest, DraggingALinesStartMovesOnlyItsStart) {
    AddSelectedLines({{0, 0, 50, 0}});
    DragPoint(At(0, 0), At(10, 20));
    const std::vector<tSegment> lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    ExpectSegment(lines[0], 10, 20, 50, 0);
    EXPECT_EQ(cadDragState().mode, kDragNone);
    EXPECT_TRUE(Engine().IsDataDirty());
    EXPECT_EQ(HandlePixel(9), At(10, 20));  // the handle went with the point
}

TEST_F(PointHandlesTest, ShiftKeepsEarlierPointsAndOneDragMovesThemAllAsOneUndoStep) {
    ChooseTwoRightEnds();
    // Pressing a selected handle keeps the others; the drag moves both ends.
    DragPoint(At(50, 30), At(60, 40));
    const std::vector<tSegment> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    ExpectSegment(lines[0], 0, 0, 60, 10);
    ExpectSegment(lines[1], 0, 30, 60, 40);
    // One undo step holding both objects as they were.
    const auto& undo = Engine().GetUndo();
    ASSERT_EQ(undo.size(), 2u);
    // A press on an unselected handle without Shift selects only it.
    DragPoint(At(0, 0), At(0, -10));
    const std::vector<tSegment> after = Lines();
    ExpectSegment(after[0], 0, -10, 60, 10);
    ExpectSegment(after[1], 0, 30, 60, 40);
    EXPECT_EQ(Engine().GetUndo().size(), 1u);
}

TEST_F(PointHandlesTest, AnArrowStepMovesTheChosenPointsAndPutsThePointerAmongThem) {
    ChooseTwoRightEnds();
    Window().ShowWindow(SW_SHOW);
    const double step = Engine().WorldToDrawingLength(10);
    cadPut(Window().Cursor().Record(), CursorLayout::kMoveStepX, step);
    ASSERT_EQ(Engine().ExecuteCommandLine("A_RIGHTNOASK"), 0);
    const std::vector<tSegment> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    ExpectSegment(lines[0], 0, 0, 60, 0);
    ExpectSegment(lines[1], 0, 30, 60, 30);
    EXPECT_EQ(cadDragState().mode, kDragNone);
    // The pointer stands on the middle of the two moved ends, not on the cursor.
    POINT expected = At(60, 15);
    Window().ClientToScreen(&expected);
    POINT pointer{};
    GetCursorPos(&pointer);
    EXPECT_EQ(pointer.x, expected.x);
    EXPECT_EQ(pointer.y, expected.y);
}

}  // namespace
