// While STRETCH asks where the point must move to, the polygon's box follows
// the cursor from the point that must move; the drag ends with the question.
#include <string>

#include "cad/edit/stretch.h"
#include "cad/input/drag_state.h"
#include "edit_prompts.h"
#include "macro_fixture.h"
#include "window_fixture.h"

namespace {

// Notes the drag state at each question.
class DragNotingPrompts : public EditPrompts {
public:
    int AskString(const char* prompt, std::string& answer, int flags) override {
        if (std::string(prompt) == "Enter point it must move to")
            atTarget = cadDragState();
        return EditPrompts::AskString(prompt, answer, flags);
    }
    tDragState atTarget;
};

class StretchDragTest : public MacroTest {
public:
    void SetUp() override {
        MacroTest::SetUp();
        Prompts().SetUserPrompts(&user);
    }
    void TearDown() override {
        Prompts().SetUserPrompts(nullptr);
        cadDragState() = tDragState{};
        MacroTest::TearDown();
    }
    DragNotingPrompts user;
};

TEST_F(StretchDragTest, ThePolygonsBoxFollowsTheCursorFromThePointThatMoves) {
    for (const bool answered : {true, false}) {
        user.confirms = {true};
        user.polygons = {{{-50, -20}, {60, -20}, {60, 30}}};
        user.answers = {"5 6"};
        if (answered)
            user.answers.push_back("8 9");
        user.atTarget = tDragState{};
        EXPECT_EQ(cadStretch(Engine(), true, false, 0, 0, 0, 0, 0, 0), answered ? 0 : -1);
        EXPECT_EQ(user.atTarget.mode, kDragBoxFollows);
        EXPECT_EQ(user.atTarget.anchorX, 5);
        EXPECT_EQ(user.atTarget.anchorY, 6);
        EXPECT_EQ(user.atTarget.boxMinX, -50);
        EXPECT_EQ(user.atTarget.boxMinY, -20);
        EXPECT_EQ(user.atTarget.boxMaxX, 60);
        EXPECT_EQ(user.atTarget.boxMaxY, 30);
        EXPECT_EQ(cadDragState().mode, kDragNone);  // over with the question, answered or not
    }
}

}  // namespace
