// A site with its fences shown by name, the points of a pond fence clipped
// away, saved as a PNG (also into $TV_SCREENSHOT_DIR when set).

#include <random>

#include "polygon_command_fixture.h"
#include "terrain/fences.h"

namespace {

class FenceScreenshot : public PolygonCommandTest {};

TEST_F(FenceScreenshot, ASiteWithItsFencesAndAClippedPond) {
    // A site 120 m across, small enough for the names' height to read.
    std::mt19937 random(132);
    std::uniform_real_distribution<double> across(1003, 1117), up(2003, 2087), level(95, 125);
    for (int i = 0; i < 500; ++i)
        Point("S" + std::to_string(i), across(random), up(random), level(random));
    StoredFence("Fence Names", 1, "Boundary", "Boundary",
                {{1006, 2006}, {1114, 2009}, {1111, 2084}, {1054, 2081}, {1009, 2075}, {1006, 2006}});
    StoredFence(
        "Fence Names", 2, "Pond", "Pond",
        {{1072, 2033}, {1090, 2027}, {1102, 2042}, {1093, 2060}, {1075, 2057}, {1067.5, 2045}, {1072, 2033}});
    StoredFence("Fence Names", 3, "Stockpile", "Stockpile",
                {{1018, 2054}, {1036, 2051}, {1039, 2069}, {1021, 2072}, {1018, 2054}});
    const std::size_t before = Names().size();
    // The pond's points go: the inside, at every height.
    uiQueueAnswer(IDOK, "select 1641 Pond");
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK);
    Start(terrainFenceClip);
    ASSERT_LT(Names().size(), before - 20);

    m_cad->MoveWindow(0, 0, 900, 640);
    View(1000, 2000, 1120, 2090);
    Start(terrainDisplayFences);
    for (int i = 0; i < 20; ++i)
        PeekAndPump();
    EXPECT_EQ(ReportLines().size(), 7u);  // the areas of the three
    KeepPicture(*m_cad, "fenced_site_clipped.png", 5000);
}

}  // namespace
