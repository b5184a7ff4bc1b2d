// PARLLINE drawing its run fresh with clicks into a real window, and the
// window's bent-line entry.
#include <string>
#include <vector>

#include "cad/base/macro_state.h"
#include "cad/draw/basic_elements.h"
#include "cad/draw/parallel_generation.h"
#include "cad/input/cursor.h"
#include "cad/input/point_input.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "cad/window/cad_app.h"
#include "click_feeder.h"
#include "found_elements.h"
#include "window_fixture.h"

namespace {

// The pixel of a world point in the unit view: (0, 0) at (200, 150), y up.
CPoint At(int x, int y) {
    // Pixels count downwards, so y is subtracted: At(100, 50) is pixel (300, 100).
    return CPoint(200 + x, 150 - y);
}

class ParallelLinesClickTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        UnitView();
        initCadAPI(&frame, nullptr, nullptr, 0, 0, 0, "TV");
        Window().Cursor().SetSnapLetter('F');
        // The radius is a global that tests can change, so it is set before each one and put back
        // in TearDown.
        cadDefaultRadius = 10.0;
    }
    void TearDown() override {
        cadDefaultRadius = 10.0;
        unInitCadAPI();
        WindowTest::TearDown();
    }
    // Lines of the drawing in world units, in stored order.
    std::vector<std::vector<double>> Lines() {
        std::vector<std::vector<double>> out;
        for (const FoundElement& e : FindElements(Window().Engine(), kRecLine)) {
            double x1 = e.Get<double>(LineLayout::kX1), y1 = e.Get<double>(LineLayout::kY1);
            double x2 = e.Get<double>(LineLayout::kX2), y2 = e.Get<double>(LineLayout::kY2);
            // Converts the pair in place, so the values pushed below are already world units.
            Window().Engine().DrawingToWorld(x1, y1);
            Window().Engine().DrawingToWorld(x2, y2);
            out.push_back({x1, y1, x2, y2});
        }
        return out;
    }
    static void Expect(const std::vector<std::vector<double>>& want,
                       const std::vector<std::vector<double>>& got) {
        // Stops before the loops index into lists of different lengths; it leaves only this
        // helper, not the calling test.
        ASSERT_EQ(want.size(), got.size());
        for (std::size_t i = 0; i < want.size(); ++i)
            for (std::size_t j = 0; j < 4; ++j)
                EXPECT_NEAR(want[i][j], got[i][j], 1e-6) << i << " " << j;
    }
    PromptFrame frame;
};

TEST_F(ParallelLinesClickTest, ClickedRunGetsItsParallelLineOnTheRight) {
    CCadWindow& w = Window();
    tParallelDefaults d = cadParallelDefaultsOf(w.Engine());
    cadResetParallelDefaults(d);
    d.SetDrawFresh(1);
    d.SetCloseEnds(0);
    d.SetCount(1);
    d.SetOffset(1, 10);
    // Has to exist before the command starts, because the command asks for its points while
    // InvokeVerb is running.
    ClickFeeder feed(w, {At(0, 0), At(100, 0), At(100, 50)});
    EXPECT_EQ(1, w.Engine().Commands().InvokeVerb("PARLLINE", "", false));
    // Right is seen along the run: y = -10 beside the first leg, x = 110 beside the rising one.
    // The two parallels are extended to meet at (110, -10).
    Expect({{0, 0, 100, 0}, {100, 0, 100, 50}, {0, -10, 110, -10}, {110, -10, 110, 50}}, Lines());
}

TEST_F(ParallelLinesClickTest, LineArcLineRunsTheBentLineEntry) {
    CCadWindow& w = Window();
    // A radius of 10 at the corner (100, 0) takes 10 from each leg, so the lines end at (90, 0)
    // and start again at (100, 10). The repeated last point adds no third line.
    cadMacroState().SetTypedAhead("[0,0] [100,0] 10 [100,100] 10 [100,100]");
    cadMacroState().TextActive = 1;
    EXPECT_EQ(2001, w.gsLineArcLine());
    Expect({{0, 0, 90, 0}, {100, 10, 100, 100}}, Lines());
    // The macro state is shared by the process, so the flag is cleared for later tests.
    cadMacroState().TextActive = 0;
}

}  // namespace
