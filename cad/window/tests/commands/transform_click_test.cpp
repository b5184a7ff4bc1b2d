// The transform commands driven by clicks into a real window: the selection
// follows the cursor from the point that must move, the window's own mouse
// handling leaves the move to the command, and each drop is a copy.
#include <vector>

#include "cad/base/drag_state.h"
#include "cad/input/selection_hook.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/macro/yes_no_dlg.h"
#include "command_click_test.h"
#include "platform/ui/modal_answers.h"

namespace {

class TransformClickTest : public CommandClickTest {
public:
    void SetUp() override {
        CommandClickTest::SetUp();
        cadSetSelectionHook(nullptr);  // the editing commands' selection
        cadDragState() = tDragState();
        CCadWindow& w = Window();
        w.gsStartPat("LINE");
        w.gsSetLine(0, 0, 20, 0);
        ASSERT_EQ(w.gsAddPrim(), 0);
        w.gsStartPat("_");
        w.gsSelect(10, 0);
    }
    void TearDown() override {
        cadDragState() = tDragState();
        CommandClickTest::TearDown();
    }
    // The extents of the selection (world units) and its element count.
    int Selected(double& minX, double& minY, double& maxX, double& maxY) {
        return Window().gsCountSelected(3, minX, minY, maxX, maxY);
    }
};

TEST_F(TransformClickTest, MoveDragsTheSelectionAndMovesItOnce) {
    std::vector<int> modes;
    std::vector<double> anchors;
    ClickFeeder feed(Window(), {At(0, 0), At(30, 40)}, [&](CCadWindow&) {
        const tDragState& drag = cadDragState();
        modes.push_back(drag.GetMode());
        anchors.push_back(drag.anchorX);
    });
    EXPECT_EQ(0, Window().Engine().Commands().InvokeVerb("MOVE", "", false));
    ASSERT_EQ(2u, modes.size());
    EXPECT_EQ(kDragNone, modes[0]);
    EXPECT_NE(kDragNone, modes[1]);  // the selection follows the cursor from the first point
    EXPECT_EQ(kDragNone, cadDragState().GetMode());
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    ASSERT_EQ(1, Selected(minX, minY, maxX, maxY));
    EXPECT_NEAR(30, minX, 1e-6);
    EXPECT_NEAR(40, minY, 1e-6);
    EXPECT_NEAR(50, maxX, 1e-6);
}

TEST_F(TransformClickTest, DropCopiesAtEveryClickUntilTheInputEnds) {
    EXPECT_EQ(2, Run("DROP", {At(0, 0), At(0, 30), At(0, 60)}));
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    ASSERT_EQ(1, Selected(minX, minY, maxX, maxY));  // the last copy
    EXPECT_NEAR(60, minY, 1e-6);
    EXPECT_EQ(kDragNone, cadDragState().GetMode());
}

TEST_F(TransformClickTest, ScaleAndRotateFromTheCursorFollowThePointsGiven) {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    // About the origin, the point (20, 10) taken to (40, 30): factors 2 and 3.
    uiQueueAnswer(IDOK);  // yes: the scale from the cursor
    EXPECT_EQ(0, Run("SCALE", {At(0, 0), At(20, 10), At(40, 30)}));
    ASSERT_EQ(1, Selected(minX, minY, maxX, maxY));
    EXPECT_NEAR(40, maxX, 1e-6);
    EXPECT_NEAR(0, maxY, 1e-6);
    // A quarter turn about the origin, then moved by (10, 10): two undo steps.
    uiQueueAnswer(CYesNoDlg::kOtherAnswer);  // no: the angle from the cursor
    EXPECT_EQ(0, Run("ROTATE", {At(0, 0), At(40, 0), At(0, 40), At(0, 0), At(10, 10)}));
    ASSERT_EQ(1, Selected(minX, minY, maxX, maxY));
    EXPECT_NEAR(10, minX, 1e-6);
    EXPECT_NEAR(10, minY, 1e-6);
    EXPECT_NEAR(10, maxX, 1e-6);
    EXPECT_NEAR(50, maxY, 1e-6);
    EXPECT_EQ(kDragNone, cadDragState().GetMode());
}

}  // namespace
