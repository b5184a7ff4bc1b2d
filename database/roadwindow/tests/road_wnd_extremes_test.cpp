#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>

#include "road_view_fixture.h"

namespace {

using RoadExtremes = RoadView;

// The pixel columns (or rows) of the grid's upright (or level) lines.
std::vector<int> GridPixels(const std::vector<std::string>& lines, bool upright) {
    std::vector<int> pixels;
    for (const std::string& line : lines) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (std::sscanf(line.c_str(), "MoveTo(%d,%d) LineTo(%d,%d)", &x1, &y1, &x2, &y2) != 4)
            continue;
        if (upright && x1 == x2 && y1 != y2)
            pixels.push_back(x1);
        else if (!upright && y1 == y2 && x1 != x2)
            pixels.push_back(y1);
    }
    return pixels;
}

// A spacing of 0.001 from the settings over a view 2000 wide would be two
// million lines each way; a pixel is 10 units here.
TEST_F(RoadExtremes, AGridFinerThanAPixelDrawsALineAPixelAtMost) {
    coreSetDefault("Vazuv", "Grids", "0.001,0.001,1");
    CRoadWnd& road = MakeRoad(1, 200, 200);
    const _bsRECT view{-1000, 1000, 1000, -1000};
    road.InitView(&view, 0, 1);
    const auto lines = Lines(Drawn([&] { road.PlotGrids(); }));
    for (bool upright : {true, false}) {
        const std::vector<int> pixels = GridPixels(lines, upright);
        ASSERT_GE(pixels.size(), 2u) << upright;
        EXPECT_LE(pixels.size(), 201u) << upright;
        // Still as dense as the screen can show: no column or row left out.
        const int first = pixels.front();  // from the left edge, from the lower edge
        EXPECT_LE(std::abs(first - (upright ? 0 : 200)), 1) << upright;
        int notNext = 0;
        for (std::size_t i = 1; i < pixels.size(); ++i)
            notNext += std::abs(pixels[i] - pixels[i - 1]) != 1 ? 1 : 0;
        EXPECT_EQ(notNext, 0) << upright;
    }
}

TEST_F(RoadExtremes, AGridOfAFewPixelsASpacingKeepsEveryLine) {
    coreSetDefault("Vazuv", "Grids", "15,15,1");
    CRoadWnd& road = MakeRoad(1, 200, 200);
    const _bsRECT view{-1000, 1000, 1000, -1000};  // 1.5 pixels a spacing
    road.InitView(&view, 0, 1);
    const auto lines = Lines(Drawn([&] { road.PlotGrids(); }));
    // -990 to 990 in 15s.
    EXPECT_EQ(GridPixels(lines, true).size(), 133u);
}

// A client area without pixels (a frame hidden or minimised as the view
// starts) still gives the cursor a place; a later zoom key needs one.
TEST_F(RoadExtremes, AViewStartedWithoutAClientAreaPutsTheCursorAtTheViewsCorner) {
    CRoadWnd& road = MakeRoad(1, 200, 200);
    road.MoveWindow(0, 0, 0, 0);
    RECT client{};
    road.GetClientRect(&client);
    ASSERT_EQ(client.right, 0);
    const _bsRECT view{-25, 25, 25, -25};
    road.InitView(&view, 0, 1);
    EXPECT_DOUBLE_EQ(road.GetCursorPos().x, -25);
    EXPECT_DOUBLE_EQ(road.GetCursorPos().y, 25);
    EXPECT_DOUBLE_EQ(road.WindowUser(7, 9).x, -25);
    road.MoveWindow(0, 0, 200, 200);
    road.OnChar('d', 1, 0);
    const _bsRECT shown = Shown();
    for (double member : {shown.left, shown.right, shown.bottom, shown.top})
        EXPECT_TRUE(std::isfinite(member));
    EXPECT_NEAR(shown.left, -25 - 37.5, 1e-9);
}

// A mark 2 pixels wide at the far end of int's range came round to the
// other side and striped the whole view.
TEST_F(RoadExtremes, AMarkOfAPointFarOutsideTheViewLeavesTheViewWhite) {
    CRoadWnd& road = SquareRoad();
    const PNT_2D_record far[] = {{1e12, 0}, {0, -1e12}, {-1e12, 0}, {0, 1e12}, {1e12, -1e12}};
    for (const PNT_2D_record& p : far) {
        CRecordingDC dc(200, 200);
        road.SetDrawingDevice(&dc);
        road.PlotPoint(1, p.x, p.y);
        road.SetDrawingDevice(nullptr);
        int coloured = 0;
        for (int x = 0; x < 200; ++x)
            for (int y = 0; y < 200; ++y)
                coloured += dc.GetPixel(x, y) != RGB(255, 255, 255) ? 1 : 0;
        EXPECT_EQ(coloured, 0) << p.x << "," << p.y;
    }
}

// The same direction whatever the number of whole turns.
TEST_F(RoadExtremes, ATextTurnedManyTimesRoundReadsAsAtItsDirection) {
    CRoadWnd& road = SquareRoad();
    const auto pixels = [&](double angle) {
        CRecordingDC dc(200, 200);
        road.SetDrawingDevice(&dc);
        road.DrawTextA(const_cast<char*>("Level"), CPoint(100, 100), -16, 0, angle, 1, 1);
        road.SetDrawingDevice(nullptr);
        std::vector<int> coloured;
        for (int x = 0; x < 200; ++x)
            for (int y = 0; y < 200; ++y)
                if (dc.GetPixel(x, y) != RGB(255, 255, 255))
                    coloured.push_back(x * 200 + y);
        return coloured;
    };
    const std::vector<int> upright = pixels(90);
    ASSERT_FALSE(upright.empty());
    EXPECT_EQ(pixels(360.0 * 1e6 + 90), upright);
    EXPECT_EQ(pixels(-270), upright);
    EXPECT_NE(pixels(0), upright);
}

}  // namespace
