// Fences and polyfences shown on the site with their names, and their areas
// listed once per command.

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "database/points/site_display.h"
#include "polygon_command_fixture.h"
#include "terrain/fences.h"

namespace {

class FenceDisplay : public PolygonCommandTest {
protected:
    void SetUp() override {
        PolygonCommandTest::SetUp();
        // A square of side 10, and an L of 3 squares of side 20, drawn the other way round.
        StoredFence("Fence Names", 1, "Square", "Square",
                    {{1100, 2100}, {1110, 2100}, {1110, 2110}, {1100, 2110}, {1100, 2100}});
        StoredFence("Fence Names", 2, "Ell", "Ell",
                    {{1200, 2100},
                     {1200, 2140},
                     {1220, 2140},
                     {1220, 2120},
                     {1240, 2120},
                     {1240, 2100},
                     {1200, 2100}});
        // Open: read as no fence, so neither drawn nor listed.
        StoredFence("Fence Names", 3, "Open", "Open", {{1300, 2100}, {1310, 2100}, {1310, 2110}});
        StoredFence("Polygon Names", 1, "Lake", "p*Lake",
                    {{1300, 2200}, {1330, 2200}, {1330, 2250}, {1300, 2200}});
    }
};

TEST_F(FenceDisplay, TheAreasAreListedAtTheFirstRepaintOnly) {
    Start(terrainDisplayFences);
    const std::vector<std::string> listed = {"  Polygon Areas",
                                             "  =============",
                                             "",
                                             "  Square               :       100.000 sq.m.",
                                             "  Ell                  :      1200.000 sq.m.",
                                             ""};
    EXPECT_EQ(ReportLines(), listed);
    m_cad->gsSetViewDirty(true);
    m_cad->gsRefresh();
    EXPECT_EQ(ReportLines(), listed);
    EXPECT_TRUE(HookRunning());
}

TEST_F(FenceDisplay, PolyfencesAreListedWithoutTheirPrefix) {
    Start(terrainDisplayPolyFences);
    EXPECT_EQ(ReportLines(), (std::vector<std::string>{"  Polygon Areas", "  =============", "",
                                                       "  Lake                 :       750.000 sq.m.", ""}));
}

TEST_F(FenceDisplay, EachFenceAndItsNameAreDrawnAtEveryRepaintUntilTheCommandEnds) {
    // What a repaint of the whole view leaves on screen.
    const auto repainted = [this] {
        return SegmentsLeftBy([] {
            _bsRECT view{kViewLeft, kViewLeft + kViewWidth, kViewBottom, kViewBottom + kViewHeight};
            dbfRedrawSite(0, &view);
        });
    };
    // The name's strokes: segments with both ends near the pixel of the fence's middle.
    const auto strokesNear = [this](const std::set<std::string>& shown, double h, double v) {
        long cx = 0, cy = 0;
        m_cad->gsWorldToScreenPixel(h, v, &cx, &cy);
        int near = 0;
        for (const std::string& segment : shown) {
            int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            std::sscanf(segment.c_str(), "(%d,%d)-(%d,%d)", &x1, &y1, &x2, &y2);
            near += std::abs(x1 - cx) <= 4 && std::abs(y1 - cy) <= 4 && std::abs(x2 - cx) <= 4 &&
                    std::abs(y2 - cy) <= 4;
        }
        return near;
    };
    const std::set<std::string> before = repainted();
    Start(terrainDisplayFences);
    const std::set<std::string> shown = repainted();
    // Survey y runs across, as the points are drawn.
    EXPECT_EQ(shown.count(Segment(1100, 2100, 1110, 2100)), 1u);
    EXPECT_EQ(shown.count(Segment(1240, 2120, 1240, 2100)), 1u);
    EXPECT_GT(strokesNear(shown, 1105, 2105), 0);
    EXPECT_GT(strokesNear(shown, 1220, 2120), 0);
    EXPECT_EQ(strokesNear(before, 1105, 2105), 0);
    EXPECT_EQ(Prompt(), "Displaying Fences (Esc to cancel)");
    End();
    EXPECT_EQ(repainted(), before);
    EXPECT_EQ(Prompt(), "");
}

TEST_F(FenceDisplay, NothingToShowIsSaid) {
    coreDeleteJobSection("Fence Names");
    Start(terrainDisplayFences);
    ASSERT_EQ(Boxes("Error").size(), 1u);
    EXPECT_EQ(Boxes("Error")[0].text, "No fences have been defined !");
    EXPECT_FALSE(HookRunning());
    EXPECT_TRUE(ReportLines().empty());
}

}  // namespace
