// ENQUIRE TEXTEXT in a window: a text laid out with the text default at
// angle 0 and measured by the window's renderer, in world lengths.

#include <string>

#include "cad/base/macro_state.h"
#include "window_fixture.h"

namespace {

class EnquiryWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        cadFreeMacroState();
        cadMacroState().EnterTextMacro("extents.mac");
    }
    void TearDown() override {
        cadFreeMacroState();
        WindowTest::TearDown();
    }
    static double Number(const char* name) {
        double value = -1;
        EXPECT_EQ(macGetNumericVar(name, value), 0) << name;
        return value;
    }
};

TEST_F(EnquiryWindowTest, TextExtentsAtAngleZeroInWorldLengths) {
    CCadWindow& w = Window();
    View(400000, 0, 0);
    // Height 3.5, left justified, turned 45 degrees: the measure ignores the turn.
    w.gsSetTextParameters(3.5, 1, 0, 0, 1, "DejaVu Sans", 3, 450, 0, 0, 0, 0, 0, 0, 0, 0);
    tCadEngine& engine = w.Engine();
    engine.ExecuteCommandLine("ENQUIRE TEXTEXT WIDE W1 H1");
    engine.ExecuteCommandLine("ENQUIRE TEXTEXT \"WIDE WIDE WIDE\" W3 H3");

    EXPECT_GT(Number("W1"), Number("H1"));
    EXPECT_GT(Number("W3"), 2.5 * Number("W1"));
    EXPECT_DOUBLE_EQ(Number("H3"), Number("H1"));
    EXPECT_EQ(cadGet<std::int16_t>(engine.GetDrawingState().GetTextDefault(), TextDefaultLayout::kAngle),
              450);

    // The same text unturned measures the same; twice as high, about twice the height.
    w.gsSetTextParameters(3.5, 1, 0, 0, 1, "DejaVu Sans", 3, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    engine.ExecuteCommandLine("ENQUIRE TEXTEXT WIDE W0 H0");
    EXPECT_DOUBLE_EQ(Number("W0"), Number("W1"));
    EXPECT_DOUBLE_EQ(Number("H0"), Number("H1"));
    w.gsSetTextParameters(7, 1, 0, 0, 1, "DejaVu Sans", 3, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    engine.ExecuteCommandLine("ENQUIRE TEXTEXT WIDE W2 H2");
    EXPECT_NEAR(Number("H2"), 2 * Number("H1"), 0.15 * Number("H1"));
}

}  // namespace
