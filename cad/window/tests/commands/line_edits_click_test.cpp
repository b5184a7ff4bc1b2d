// The line edits driven by clicks into a real window: the picks and points
// come through the window's point input, the hook change jumps the cursor.
#include <utility>
#include <vector>

#include "cad/input/cursor.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "command_click_test.h"
#include "drawing_builders.h"
#include "found_elements.h"

namespace {

// Builds stored objects in world units and reads record fields back in world units, so the tests
// can state clicks and results in the same coordinates.
class LineEditsClickTest : public CommandClickTest {
public:
    // A stored object of one line between world points.
    void StoreLine(double x1, double y1, double x2, double y2, double hookX = 0, double hookY = 0) {
        // The points are parameters by value, so converting them in place does not touch the
        // caller's numbers.
        tCadEngine& engine = Window().Engine();
        engine.WorldToDrawing(x1, y1);
        engine.WorldToDrawing(x2, y2);
        engine.WorldToDrawing(hookX, hookY);
        cadbuild::AddLine(engine, x1, y1, x2, y2);
        tPatternHeader h(engine.GetVirtualDrawing().CurrentObject());
        h.Set(PatternLayout::kHookX, hookX);
        h.Set(PatternLayout::kHookY, hookY);
        engine.UpdateObjectExtents(engine.GetVirtualDrawing().CurrentObject());
        // Starting a new object leaves the line in a stored one. The hook and the extents are set
        // before this, while CurrentObject() is still the line's object.
        engine.GetVirtualDrawing().addpat("_");
    }
    // The offset is that of an x; its y is read 8 bytes on, the size of a double, so the two must
    // lie side by side in the record.
    std::pair<double, double> World(const std::uint8_t* record, std::int32_t offset) {
        double x = cadGet<double>(record, offset), y = cadGet<double>(record, offset + 8);
        Window().Engine().DrawingToWorld(x, y);
        return {x, y};
    }
};

TEST_F(LineEditsClickTest, DivideByTwoClicksLeavesTwoLinesMeetingAtTheSecond) {
    StoreLine(0, 0, 100, 0);
    // The first click picks the line from 2 units off. The second lies 10 above it, and the cut
    // falls straight below at (40, 0), leaving 0 to 40 and 40 to 100.
    EXPECT_EQ(Run("DIVIDE", {At(70, 2), At(40, 10)}), 1);
    const auto lines = FindElements(Window().Engine(), kRecLine);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(World(lines[0].data(), LineLayout::kX2).first, 40, 1e-6);
    EXPECT_NEAR(World(lines[0].data(), LineLayout::kX2).second, 0, 1e-6);
    EXPECT_NEAR(World(lines[1].data(), LineLayout::kX1).first, 40, 1e-6);
    EXPECT_NEAR(World(lines[1].data(), LineLayout::kX2).first, 100, 1e-6);
    EXPECT_TRUE(frame.Shown("Enter point where you want to divide element( or point to extend it to)"));
}

TEST_F(LineEditsClickTest, HookChangeJumpsToTheOldHookAndTakesTheClick) {
    StoreLine(0, 0, 100, 0, 10, 20);
    // Where the last point is as each click comes.
    std::vector<std::pair<double, double>> last;
    {
        ClickFeeder feed(Window(), {At(50, 2), At(30, 40)}, [&](CCadWindow& w) {
            // lastPoint is in drawing units and is taken before the click is handled, so it shows
            // where the command left it.
            double x = cadPointInput().lastPoint[0], y = cadPointInput().lastPoint[1];
            w.Engine().DrawingToWorld(x, y);
            last.emplace_back(x, y);
        });
        EXPECT_EQ(Window().Engine().Commands().InvokeVerb("CHPTHOOK", "", false), 1);
    }
    ASSERT_EQ(last.size(), 2u);
    // Entry 0 belongs to the pick. Entry 1 belongs to the new hook's click, and by then the last
    // point has jumped to the old hook at (10, 20).
    EXPECT_NEAR(last[1].first, 10, 1e-6);
    EXPECT_NEAR(last[1].second, 20, 1e-6);
    const std::uint8_t* object = nullptr;
    tVirtualDrawing& vd = Window().Engine().GetVirtualDrawing();
    // Objects lie one after another, and each header's length leads to the next. Empty objects are
    // skipped, and the last one with elements is kept.
    for (std::uint8_t* p = vd.FirstObject(); p < vd.TopOfObjects(); p += tPatternHeader(p).GetObjectLength())
        if (tPatternHeader(p).HasElements())
            object = p;
    ASSERT_NE(object, nullptr);
    const auto hook = World(object, PatternLayout::kHookX);
    EXPECT_NEAR(hook.first, 30, 1e-6);
    EXPECT_NEAR(hook.second, 40, 1e-6);
    EXPECT_TRUE(frame.Shown("Enter new hook point"));
    const auto lines = FindElements(Window().Engine(), kRecLine);
    ASSERT_EQ(lines.size(), 1u);
    // Moving the hook leaves the line itself where it was.
    EXPECT_NEAR(World(lines[0].data(), LineLayout::kX2).first, 100, 1e-6);
}

}  // namespace
