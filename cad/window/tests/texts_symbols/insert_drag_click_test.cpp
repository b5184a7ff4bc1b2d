// INSERTINT in a real window: the block chosen in the Select Block dialog is
// inserted at the view's centre, then dragged to its point, scaled and turned
// by the clicks that follow.
#include <vector>

#include "cad/base/drag_state.h"
#include "cad/input/selection_hook.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/element_records.h"
#include "command_click_test.h"
#include "found_elements.h"
#include "platform/ui/modal_answers.h"

namespace {

class InsertDragClickTest : public CommandClickTest {
public:
    void SetUp() override {
        CommandClickTest::SetUp();
        cadSetSelectionHook(nullptr);
        cadDragState() = tDragState();
        CCadWindow& w = Window();
        w.gsStartPat("LINE");
        w.gsSetLine(0, 0, 20, 0);
        ASSERT_EQ(w.gsAddPrim(), 0);
        w.gsStartPat("_");
        w.gsSelect(10, 0);
        ASSERT_EQ(w.Engine().Commands().InvokeVerb("BLOCK", "tree [0,0]", false), 0);
    }
    void TearDown() override {
        cadDragState() = tDragState();
        CommandClickTest::TearDown();
    }
    std::vector<FoundElement> Inserts() { return FindElements(Window().Engine(), kRecBlockInsert); }
};

TEST_F(InsertDragClickTest, TheInsertFollowsTheMoveScaleAndTurnClicks) {
    uiQueueAnswer(IDOK);  // the only block, selected on entry
    // To (30, 40); (40, 50) scaled to (50, 70) about it: factors 2 and 3; (40, 40) turned to (30, 50).
    EXPECT_EQ(0, Run("INSERTINT", {At(30, 40), At(40, 50), At(50, 70), At(40, 40), At(30, 50)}));
    const std::vector<FoundElement> inserts = Inserts();
    ASSERT_EQ(inserts.size(), 1u);
    double x = 30, y = 40;
    Window().Engine().WorldToDrawing(x, y);
    EXPECT_NEAR(inserts[0].Get<double>(InsertLayout::kX), x, 1e-6);
    EXPECT_NEAR(inserts[0].Get<double>(InsertLayout::kY), y, 1e-6);
    EXPECT_NEAR(inserts[0].Get<double>(InsertLayout::kScaleX), 2, 1e-6);
    EXPECT_NEAR(inserts[0].Get<double>(InsertLayout::kScaleY), 3, 1e-6);
    EXPECT_NEAR(inserts[0].Get<double>(InsertLayout::kRotation), 90, 1e-6);
    EXPECT_EQ(kDragNone, cadDragState().GetMode());
}

TEST_F(InsertDragClickTest, CancellingTheMoveLeavesNoInsert) {
    uiQueueAnswer(IDOK);
    EXPECT_EQ(-1, Run("INSERTINT", {}));
    EXPECT_TRUE(Inserts().empty());
}

}  // namespace
