// A text's extents in a window: the frame its renderer lays it out in, not
// just its insertion point.
#include "cad/store/pattern_header.h"
#include "cad/store/virtual_drawing.h"
#include "drawing_builders.h"
#include "window_fixture.h"

namespace {

using TextExtentsTest = WindowTest;

// Checks that an object's stored bounds cover its text's laid-out frame: they must enclose the
// insertion point and grow with the number of characters.
TEST_F(TextExtentsTest, ATextWidensItsObjectByItsLaidOutFrame) {
    CCadWindow& window = Window();
    tCadEngine& engine = window.Engine();
    UnitView();
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    auto widthOf = [&](const std::string& text) {
        // A new object for each text keeps the bounds of the earlier one out of the measured
        // width.
        vd.addpat("_");
        cadbuild::AddText(engine, 1000, 2000, text);
        tPatternHeader h(vd.CurrentObject());
        const double left = h.Get(PatternLayout::kMinX), right = h.Get(PatternLayout::kMaxX);
        EXPECT_LE(left, 1000) << text;
        EXPECT_LE(h.Get(PatternLayout::kMinY), 2000) << text;
        EXPECT_GE(h.Get(PatternLayout::kMaxY), 2000) << text;
        EXPECT_GT(h.Get(PatternLayout::kMaxY), h.Get(PatternLayout::kMinY)) << text;
        return right - left;
    };
    const double four = widthOf("MMMM");
    const double eight = widthOf("MMMMMMMM");
    EXPECT_GT(four, 0);
    // Twice the letters should give about twice the width; the margin allows for a fixed part such
    // as side spacing.
    EXPECT_GT(eight, 1.5 * four);
    EXPECT_LT(eight, 2.5 * four);
}

}  // namespace
