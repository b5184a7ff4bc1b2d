// DELPREV in a drawing window: the window's cursor, its last point and the
// rubber band's anchor wait at the end of the line left last.
#include "cad/base/macro_state.h"
#include "cad/draw/perimeter_entry.h"
#include "cad/input/cursor.h"
#include "cad/input/point_input.h"
#include "window_fixture.h"

namespace {

class DeletePreviousWindowTest : public WindowTest {
public:
    tCadEngine& Engine() { return Window().Engine(); }
    // A world point in drawing units.
    static std::pair<double, double> Drawing(tCadEngine& engine, double x, double y) {
        engine.WorldToDrawing(x, y);
        return {x, y};
    }
};

TEST_F(DeletePreviousWindowTest, TheWindowsCursorAndLastPointWaitAtTheEndOfTheLineNowLast) {
    UnitView();
    Engine().ExecuteCommandLine("LINE [0,0] [40,50] [#]");
    Engine().ExecuteCommandLine("LINE [30,20] [45,30] [#]");
    Engine().ExecuteCommandLine("LINE [-10,-10] [-20,-5] [#]");
    EXPECT_EQ(Engine().Commands().InvokeVerb("DELPREV", "Y Y N", false), 2);
    const auto [x, y] = Drawing(Engine(), 40, 50);
    tCursor& cursor = Window().Cursor();
    EXPECT_DOUBLE_EQ(cursor.X(), x);
    EXPECT_DOUBLE_EQ(cursor.Y(), y);
    EXPECT_DOUBLE_EQ(cursor.AnchorX(), x);
    EXPECT_DOUBLE_EQ(cursor.AnchorY(), y);
    EXPECT_DOUBLE_EQ(cadPointInput().lastPoint[0], x);
    EXPECT_DOUBLE_EQ(cadPointInput().lastPoint[1], y);
    double cx = 0, cy = 0;
    cadCursorPosition(Engine(), cx, cy);
    EXPECT_DOUBLE_EQ(cx, x);
    EXPECT_DOUBLE_EQ(cy, y);
    EXPECT_DOUBLE_EQ(Engine().GetCursorX(), x);
    EXPECT_DOUBLE_EQ(Engine().GetCursorY(), y);
}

// The perimeter's Delete previous deletes as DELPREV does, in the window's cursor too.
TEST_F(DeletePreviousWindowTest, ThePerimetersDeletePreviousMovesTheWindowsCursorToo) {
    UnitView();
    Engine().ExecuteCommandLine("LINE [0,0] [40,50] [#]");
    Engine().ExecuteCommandLine("LINE [30,20] [45,30] [#]");
    tMacroState& state = cadMacroState();
    ASSERT_TRUE(state.SetTypedAhead("D Y N N"));
    state.TextActive = 1;
    EXPECT_EQ(1, cadEnterPerimeter(Engine(), 0));
    const auto [x, y] = Drawing(Engine(), 40, 50);
    EXPECT_DOUBLE_EQ(Window().Cursor().X(), x);
    EXPECT_DOUBLE_EQ(Window().Cursor().Y(), y);
    EXPECT_DOUBLE_EQ(Window().Cursor().AnchorX(), x);
    EXPECT_DOUBLE_EQ(Window().Cursor().AnchorY(), y);
    EXPECT_DOUBLE_EQ(cadPointInput().lastPoint[0], x);
    EXPECT_DOUBLE_EQ(cadPointInput().lastPoint[1], y);
}

}  // namespace
