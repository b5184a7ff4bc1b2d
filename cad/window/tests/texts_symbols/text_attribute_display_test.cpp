// The rotated frames and lines the text display draws on the view only.
#include "cad/render/draw_modes.h"
#include "cad/style/text_attributes.h"
#include "platform/ui/paint_dc.h"
#include "window_fixture.h"

namespace {

class RotatedFrameTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        UnitView();
        CCadWindow& w = Window();
        w.SetViewDirty();
        w.Invalidate(FALSE);
        w.UpdateWindow();
        w.ShowCursorCross(false);
        m_background = PixelAt(5, 5);
    }
    // World units, one a pixel, (0, 0) at pixel (200, 150).
    void Drawing(double& x, double& y) { Window().Engine().WorldToDrawing(x, y); }
    COLORREF PixelAt(int x, int y) {
        CClientDC dc(&Window());
        return dc.GetPixel(x, y);
    }
    // The view shown again from the picture behind it, which the display drew on.
    bool Drawn(int x, int y) {
        Window().Invalidate(FALSE);
        Window().UpdateWindow();
        return PixelAt(x, y) != m_background;
    }
    void Frame(double x1, double y1, double x2, double y2, double angle) {
        double cx = 0, cy = 0;
        Drawing(x1, y1);
        Drawing(x2, y2);
        Drawing(cx, cy);
        cadDisplayRotatedFrame(x1, y1, x2, y2, cx, cy, angle, 1, 1, &Window());
    }
    COLORREF m_background = 0;
};

TEST_F(RotatedFrameTest, AFrameTurnsAboutTheCentreByTenthsOfADegree) {
    // 80 wide and 20 high about (0, 0), turned a quarter: 20 wide and 80 high.
    Frame(-40, -10, 40, 10, 900);
    EXPECT_TRUE(Drawn(200 + 10, 150 + 20)) << "a long side, now upright";
    EXPECT_TRUE(Drawn(200, 150 - 40)) << "a short side, now at the top";
    EXPECT_FALSE(Drawn(200 + 40, 150)) << "where the unturned frame would end";
    EXPECT_FALSE(Drawn(200 + 20, 150 + 10));
}

TEST_F(RotatedFrameTest, AnUnturnedFrameAndALineKeepTheirPlaces) {
    Frame(-40, -10, 40, 10, 0);
    EXPECT_TRUE(Drawn(200 + 40, 150));
    EXPECT_TRUE(Drawn(200 + 20, 150 - 10));
    EXPECT_FALSE(Drawn(200, 150 - 40));

    double x1 = 0, y1 = 50, x2 = 60, y2 = 50, cx = 0, cy = 50;
    Drawing(x1, y1);
    Drawing(x2, y2);
    Drawing(cx, cy);
    cadDisplayRotatedLine(x1, y1, x2, y2, cx, cy, -900, 1, 1, &Window());  // turned clockwise: downwards
    EXPECT_TRUE(Drawn(200, 150 - 50 + 30));
    EXPECT_FALSE(Drawn(200 + 30, 150 - 50));
}

}  // namespace
