// Layer numbers and profile offsets of the legends from hand-edited project
// values beyond the numbers' range: no wrap onto a real layer or number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/key_grid.h"
#include "database/roadwindow/road_window.h"
#include "database/roadwindow/road_wnd.h"
#include "database_fixture.h"
#include "platform/ui/shortcut_bar.h"

namespace {

// MakeLegendBar hands out the fixture's own bar, so Legend can read back from m_bar what the road
// window puts there.
class RoadWindowLegendNumbers : public DatabaseTest {
protected:
    COXShortcutBar* MakeLegendBar(CMDIFrameWnd& frame) override {
        return m_bar.Create(&frame, RECT{0, 0, 220, 700}, 0x1303) ? &m_bar : nullptr;
    }
    void SetUp() override {
        DatabaseTest::SetUp();
        m_road = createRoadWnd(0, SW_SHOW);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use m_road
        // unchecked.
        ASSERT_NE(m_road, nullptr);
    }
    CKeyGrid* Legend() const {
        return dynamic_cast<CKeyGrid*>(m_bar.GetGroupChild(m_bar.GetExpandedGroup()));
    }

    COXShortcutBar m_bar;
    CRoadWnd* m_road = nullptr;
};

TEST_F(RoadWindowLegendNumbers, AVerticalLineBeyondTheNumbersShowsNoLayerAndAnEndOfTheProfiles) {
    // The third field is the offset and the fourth the layer. Cut to 16 bits, 65537 would become
    // layer 1 and -65538 layer -2. A layer of 0 or below marks a profile: its offset drops the
    // fraction towards zero, is held to the int range and gets "(p)", so -0.9 reads 0(p) and 1e300
    // reads 2147483647(p).
    const struct {
        const char* line;
        const char* layer;
        const char* offset;
    } cases[] = {
        {"1,5,2.5,65537,0", "No Layer", "2.5"},
        {"1,5,2.5,-65538,0", "No Layer", "2(p)"},
        {"1,5,1e300,0,0", "No Layer", "2147483647(p)"},
        {"1,5,-1e300,-3,0", "Layer 3", "-2147483648(p)"},
        {"1,5,nan,0,0", "No Layer", "0(p)"},
        {"1,5,-0.9,-2,0", "Layer 2", "0(p)"},
    };
    m_road->SetRatio("VerRatio", 1);
    for (const auto& c : cases) {
        coreSetJobDefault("VertCurve", "Line1", c.line);
        m_road->SetVerLegend();
        CKeyGrid* grid = Legend();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->GetTextRC(1, 1), c.layer) << c.line;
        EXPECT_EQ(grid->GetTextRC(1, 2), c.offset) << c.line;
    }
}

TEST_F(RoadWindowLegendNumbers, APipeLineBeyondTheLayersShowsNoLayer) {
    // 65540 is 65536 + 4 and would wrap to layer 4; -2147483648 has no positive counterpart in an
    // int, so its sign can't simply be dropped.
    coreSetJobDefault("PipeLines", "Line1", "1,13,65540");
    coreSetJobDefault("PipeLines", "Line2", "1,14,-2147483648");
    m_road->SetRatio("Pipe", 1);
    CKeyGrid* grid = Legend();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetTextRC(3, 1), "No Layer");
    EXPECT_EQ(grid->GetTextRC(4, 1), "No Layer");
}

}  // namespace
