// The picture of the documentation: region, line and point themes drawn by
// the map's own paint hook under the drawing's elements (a building outline
// and a dimension line over a parcel), with the reference crosses and the
// spatial index's grid and cell numbers over the map; saved as
// map_themes_markers_index.png (also into $TV_SCREENSHOT_DIR when set) and
// its pixels checked.

#include <gtest/gtest.h>

#include "map_display_fixture.h"
#include "window_picture.h"

namespace {

class MapDisplayPicture : public MapDisplayTest {};

TEST_F(MapDisplayPicture, ThemesUnderTheDrawingWithMarkersAndTheIndexGrid) {
    constexpr int kWidth = 640, kHeight = 400;
    // Two and a half pixels a world unit: the cell numbers large enough to be read.
    constexpr double kScale = 2.5;
    constexpr COLORREF kBuilding = RGB(200, 0, 160);
    // Cells large enough on the screen to carry their numbers.
    for (CTheme* theme : {m_parcels, m_roads, m_wells})
        Index(*theme, {-800, -500, 800, 500});
    mapState().display.showReference = 1;
    mapState().display.referenceType = 1;
    mapState().display.referenceSize = 8;
    mapState().display.showIndex = 1;

    CCadWindow& w = Window();
    auto add = [&](double x1, double y1, double x2, double y2) {
        w.Engine().WorldToDrawing(x1, y1);
        w.Engine().WorldToDrawing(x2, y2);
        w.gsAddLine(x1, y1, x2, y2, kRgbFlag | kBuilding, 1, 2, 0);
    };
    const double outline[][2] = {{-90, 5}, {-40, 5}, {-40, 45}, {-90, 45}};
    for (int i = 0; i < 4; ++i)
        add(outline[i][0], outline[i][1], outline[(i + 1) % 4][0], outline[(i + 1) % 4][1]);
    add(-90, -3, -40, -3);

    w.MoveWindow(0, 0, kWidth, kHeight + w.GetRulerHeight());
    ShowWorldCentred(w, static_cast<int>(kWidth / kScale));
    w.MapPaintHook(mapRedraw);
    w.gsRefresh();
    w.UpdateWindow();
    ASSERT_TRUE(SavePicture(w, m_folder, "map_themes_markers_index.png"));
    w.MapPaintHook(nullptr);

    CClientDC dc(&w);
    // The pixels of a colour within a box of world units.
    auto count = [&](double x0, double y0, double x1, double y1, COLORREF colour) {
        int n = 0;
        for (int px = static_cast<int>(kWidth / 2 + x0 * kScale); px <= kWidth / 2 + x1 * kScale; ++px)
            for (int py = static_cast<int>(kHeight / 2 - y1 * kScale); py <= kHeight / 2 - y0 * kScale; ++py)
                n += dc.GetPixel(px, py) == colour ? 1 : 0;
        return n;
    };
    // The parcel is filled, and the building's outline lies over its fill.
    EXPECT_GT(count(-105, 50, -95, 58, kParcelFill), 30);
    const COLORREF building = w.gsGetPenColor(kRgbFlag | kBuilding);
    EXPECT_GT(count(-91, 10, -89, 40, building), 25);
    EXPECT_GT(count(-70, 44, -60, 46, building), 8);
    // The road runs in its pen, the grid's lines and numbers in theirs.
    EXPECT_GT(count(-125, -32, -115, -27, kRoadPen), 0);
    const COLORREF gridPen = w.gsGetPenColor(10), numberPen = w.gsGetPenColor(8);
    EXPECT_GT(count(-80, -50, 80, 50, gridPen), 100);
    EXPECT_GT(count(-80, -50, 80, 50, numberPen), 20);
}

}  // namespace
