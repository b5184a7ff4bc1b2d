// PARLLINE drawing its run fresh with clicks into a real window, and the
// window's bent-line entry.
#include <string>
#include <vector>

#include "cad/base/macro_state.h"
#include "cad/draw/basic_elements.h"
#include "cad/draw/parallel_generation.h"
#include "cad/engine/immediate_adds.h"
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
    return CPoint(200 + x, 150 - y);
}

class ParallelLinesClickTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        UnitView();
        initCadAPI(&frame, nullptr, nullptr, 0, 0, 0, "TV");
        Window().Cursor().SetSnapLetter('F');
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
            Window().Engine().DrawingToWorld(x1, y1);
            Window().Engine().DrawingToWorld(x2, y2);
            out.push_back({x1, y1, x2, y2});
        }
        return out;
    }
    static void Expect(const std::vector<std::vector<double>>& want,
                       const std::vector<std::vector<double>>& got) {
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
    ClickFeeder feed(w, {At(0, 0), At(100, 0), At(100, 50)});
    EXPECT_EQ(1, w.Engine().Commands().InvokeVerb("PARLLINE", "", false));
    Expect({{0, 0, 100, 0}, {100, 0, 100, 50}, {0, -10, 110, -10}, {110, -10, 110, 50}}, Lines());
}

// A single fresh line typed up to a wall already in the drawing; one world unit a pixel.
class WallJoinTest : public ParallelLinesClickTest {
public:
    void SetUp() override {
        ParallelLinesClickTest::SetUp();
        tParallelDefaults d = cadParallelDefaultsOf(Window().Engine());
        cadResetParallelDefaults(d);
        d.SetDrawFresh(1);
        d.SetStraight(1);
        d.SetCloseEnds(1);
        d.SetFillet(0);
        d.SetCount(1);
        d.SetOffset(1, 5);
        d.SetStartAngle(90);
        d.SetEndAngle(90);
    }
    // A wall line of pen 3 stored as an object of its own.
    void Wall(const double (&p)[4]) {
        tCadEngine& engine = Window().Engine();
        double x1 = p[0], y1 = p[1], x2 = p[2], y2 = p[3];
        engine.WorldToDrawing(x1, y1);
        engine.WorldToDrawing(x2, y2);
        engine.GetVirtualDrawing().addpat("_");
        cadAddLine(engine, x1, y1, x2, y2, 3, 2, 0, 0);
        engine.GetVirtualDrawing().addpat("_");
    }
    std::vector<std::int32_t> Pens() {
        std::vector<std::int32_t> out;
        for (const FoundElement& e : FindElements(Window().Engine(), kRecLine))
            out.push_back(e.Get<std::int32_t>(LineLayout::kPen));
        return out;
    }
    std::int32_t RunPen() { return cadLineArcDefaults(Window().Engine()).pen; }
};

TEST_F(WallJoinTest, AnEndNearAWallIsRunOntoItAndTheWallIsCutBetweenTheLines) {
    Wall({100, -50, 100, 50});
    // The run stops 2 units short of the wall, within half the 14-pixel pick box.
    ClickFeeder feed(Window(), {At(0, 0), At(98, 0)});
    EXPECT_EQ(1, Window().Engine().Commands().InvokeVerb("PARLLINE", "", false));
    // The wall keeps its part up to the parallel line, the part beyond the run is a
    // new line of the wall's pen, and only the free start is capped.
    Expect({{100, -50, 100, -5}, {0, 0, 100, 0}, {0, -5, 100, -5}, {100, 0, 100, 50}, {0, 0, 0, -5}}, Lines());
    const std::int32_t pen = RunPen();
    EXPECT_EQ((std::vector<std::int32_t>{3, pen, pen, 3, pen}), Pens());
    const FoundElement piece = FindElements(Window().Engine(), kRecLine)[3];
    EXPECT_EQ(2, piece.Get<std::uint8_t>(LineLayout::kLineType));
}

TEST_F(WallJoinTest, EndsThatCannotBeRunOntoALineAreCapped) {
    const struct {
        const char* why;
        double wall[4];
    } cases[] = {
        {"the wall lies beyond half the pick box", {110, -50, 110, 50}},
        {"the parallel line would meet the wall beyond its end", {100, -2, 100, 50}},
        {"the wall runs along the run", {98, 0, 150, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Wall(c.wall);
        ClickFeeder feed(Window(), {At(0, 0), At(98, 0)});
        EXPECT_EQ(1, Window().Engine().Commands().InvokeVerb("PARLLINE", "", false));
        Expect({{c.wall[0], c.wall[1], c.wall[2], c.wall[3]},
                {0, 0, 98, 0},
                {0, -5, 98, -5},
                {0, 0, 0, -5},
                {98, 0, 98, -5}},
               Lines());
        TearDown();
        SetUp();
    }
}

TEST_F(ParallelLinesClickTest, LineArcLineRunsTheBentLineEntry) {
    CCadWindow& w = Window();
    cadMacroState().SetTypedAhead("[0,0] [100,0] 10 [100,100] 10 [100,100]");
    cadMacroState().TextActive = 1;
    EXPECT_EQ(2001, w.gsLineArcLine());
    Expect({{0, 0, 90, 0}, {100, 10, 100, 100}}, Lines());
    cadMacroState().TextActive = 0;
}

}  // namespace
