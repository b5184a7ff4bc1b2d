// The automatic perimeter's pick prompt in a new window.
#include "cad/input/cursor.h"
#include "cad/input/point_input.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/window/cad_app.h"
#include "click_feeder.h"
#include "window_fixture.h"

namespace {

class PerimeterTraceWindow : public WindowTest {};

TEST_F(PerimeterTraceWindow, ANewWindowAsksForThePickInsideThePerimeter) {
    CCadWindow& w = Window();
    EXPECT_FALSE(w.gsGetAutoperimPromptFlag());
    PromptFrame frame;
    initCadAPI(&frame, nullptr, nullptr, 0, 0, 0, "TV");
    w.gsSetAutoPerimError(false);
    // The click is set up before the verb runs, because the command asks for its pick inside
    // InvokeVerb.
    ClickFeeder clicks(w, {CPoint(200, 150)});
    EXPECT_EQ(0, w.Engine().Commands().InvokeVerb("AUTOPERIM", "0", false));
    // The API is released while the frame still exists. The frame's recorded prompts stay readable
    // for the check that follows.
    unInitCadAPI();
    EXPECT_TRUE(frame.Shown("Place cursor inside perimeter and near a line"))
        << testing::PrintToString(frame.prompts);
}

}  // namespace
