// In single-step mode each macro variable assignment is traced, newest first,
// in the caption of the current view's frame.
#include <string>

#include "cad/base/cad_library.h"
#include "cad/base/macro_state.h"
#include "window_fixture.h"

namespace {

class StepTraceTest : public WindowTest {
public:
    void TearDown() override {
        cadSetCurrentView(nullptr);
        cadFreeMacroState();
        WindowTest::TearDown();
    }
};

TEST_F(StepTraceTest, EachAssignmentShowsTheTraceInTheFrameCaption) {
    CaptionFrame frame;
    auto window = std::make_unique<CCadWindow>(&frame);
    ASSERT_TRUE(window->CreateView(400, 300));
    cadSetCurrentView(window.get());
    tMacroState& state = cadMacroState();
    state.EnterTextMacro("/macros/step.mac");
    std::string before, caption;
    frame.GetWindowText(before);
    macSetNumericVar("A", 1);  // not stepping: no trace
    frame.GetWindowText(caption);
    EXPECT_EQ(caption, before);
    state.SingleStep = true;
    macSetNumericVar("A", 2);
    macSetStringVar("B$", "x");
    frame.GetWindowText(caption);
    EXPECT_EQ(caption, "B$<-'x' : A<-2.000000 : ");
    cadSetCurrentView(nullptr);
    window.reset();
}

}  // namespace
