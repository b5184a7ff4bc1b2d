// While STRETCH asks where the point must move to, the polygon's box follows
// the cursor from the point that must move; the drag ends with the question.
#include <cmath>
#include <string>

#include "cad/edit/rescale.h"
#include "cad/edit/stretch.h"
#include "cad/base/drag_state.h"
#include "edit_prompts.h"
#include "macro_fixture.h"
#include "window_fixture.h"

namespace {

// Notes the drag state at the question that asks where the drag ends.
class DragNotingPrompts : public EditPrompts {
public:
    int AskString(const char* prompt, std::string& answer, int flags) override {
        if (std::string(prompt) == target)
            atTarget = cadDragState();
        return EditPrompts::AskString(prompt, answer, flags);
    }
    std::string target = "Enter point it must move to";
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

TEST_F(StretchDragTest, ThePaperFollowsTheCursorWhileItsNewCentreIsAsked) {
    std::uint8_t* dd = Engine().GetDrawingState().GetDrawingDefaults();
    Engine().SetCursorPosition(100, 200);
    cadPut<double>(dd, DrawingDefaultsLayout::kScale, 10);
    // The new paper (index 10, 47560 by 33640) times 2500, at the new scale over the old.
    user.target = "Enter center point of new scale (ESC to alter scale without resizing)";
    user.answers = {"10", "20"};
    EXPECT_EQ(cadRescale(Engine(), 0, 0), 1);  // the centre cancelled
    EXPECT_EQ(user.atTarget.mode, kDragBoxFollows);
    EXPECT_EQ(user.atTarget.anchorX, 100);
    EXPECT_EQ(user.atTarget.anchorY, 200);
    EXPECT_DOUBLE_EQ(user.atTarget.boxMaxX - user.atTarget.boxMinX, 47560.0 * 2500 * 2);
    EXPECT_DOUBLE_EQ(user.atTarget.boxMaxY - user.atTarget.boxMinY, 33640.0 * 2500 * 2);
    EXPECT_DOUBLE_EQ(user.atTarget.boxMinX + user.atTarget.boxMaxX, 200);  // centred on the cursor
    EXPECT_EQ(cadDragState().mode, kDragNone);

    // The paper centre drags the paper as it is.
    user.target = "Enter new paper center";
    user.atTarget = tDragState{};
    EXPECT_EQ(cadCenterPaper(Engine()), -1);
    EXPECT_EQ(user.atTarget.mode, kDragBoxFollows);
    const double paperWidth = std::fabs(cadGet<double>(dd, DrawingDefaultsLayout::kPaper + 16) -
                                        cadGet<double>(dd, DrawingDefaultsLayout::kPaper));
    EXPECT_DOUBLE_EQ(user.atTarget.boxMaxX - user.atTarget.boxMinX, 2500 * paperWidth);
    EXPECT_EQ(cadDragState().mode, kDragNone);
}

}  // namespace
