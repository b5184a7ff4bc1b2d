// The dialog's colour bar, painted by the view into a device context.
#include <gtest/gtest.h>

#include "view_wnd_fixture.h"

namespace {

// A bitmap the bar is painted on, read back through a device context.
struct ViewBarCanvas {
    CDC dc;
    CBitmap bitmap;
    ViewBarCanvas(int width, int height) {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, width, height);
        dc.SelectObject(&bitmap);
    }
};

COLORREF ViewBarHue(double hue) {
    double r = 0, g = 0, b = 0;
    HsvToRgb(hue, 1, 1, r, g, b);
    return RGB(static_cast<BYTE>(r * 255 + 0.5), static_cast<BYTE>(g * 255 + 0.5),
               static_cast<BYTE>(b * 255 + 0.5));
}

int ViewBarDifference(COLORREF a, COLORREF b) {
    return std::max({std::abs(GetRValue(a) - GetRValue(b)), std::abs(GetGValue(a) - GetGValue(b)),
                     std::abs(GetBValue(a) - GetBValue(b))});
}

}  // namespace

TEST_F(ViewWndTest, ColourBarRunsFromTheStartHueAtTheFootToTheEndHueAtTheTop) {
    SetParameters(1000, 2000, 1003.2, 100, 100, 43.6);
    m_material.startHue = 0;  // red at 1000
    m_material.endHue = 240;  // blue at 1050
    ASSERT_TRUE(CreateView());
    ViewBarCanvas canvas(12, 200);
    m_view->DrawColourBar(&canvas.dc, 12, 200);
    EXPECT_LE(ViewBarDifference(canvas.dc.GetPixel(6, 199), ViewBarHue(0)), 8);
    EXPECT_LE(ViewBarDifference(canvas.dc.GetPixel(6, 100), ViewBarHue(120)), 8);
    EXPECT_LE(ViewBarDifference(canvas.dc.GetPixel(6, 0), ViewBarHue(240)), 8);
    // Inside a band the colour runs straight from its lower edge's to its upper edge's:
    // the row 150 from the top stands at 1012.375, in the band 1010 to 1015.
    const COLORREF lower = ViewBarHue(48), upper = ViewBarHue(72);
    const double t = (1012.375 - 1010) / 5;
    const auto mix = [&](BYTE a, BYTE b) { return static_cast<BYTE>(a + (b - a) * t + 0.5); };
    EXPECT_LE(ViewBarDifference(canvas.dc.GetPixel(6, 150), RGB(mix(GetRValue(lower), GetRValue(upper)),
                                                                mix(GetGValue(lower), GetGValue(upper)),
                                                                mix(GetBValue(lower), GetBValue(upper)))),
              4);
    // The view's own context is current again: it still draws.
    EXPECT_NE(m_view->Redraw(), 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(ViewWndTest, ColourBarOfConstantColoursShowsEachSurfacesColour) {
    SetParameters(1000, 2000, 1000, 100, 100, 10);
    m_material.colourByHeight = 0;
    m_material.baseColour = RGB(200, 100, 0);
    m_material.terraceColour = RGB(0, 50, 250);
    ASSERT_TRUE(CreateView(1));
    ViewBarCanvas canvas(20, 50);
    m_view->DrawColourBar(&canvas.dc, 20, 50);
    EXPECT_EQ(canvas.dc.GetPixel(4, 25), RGB(200, 100, 0));
    EXPECT_EQ(canvas.dc.GetPixel(15, 25), RGB(0, 50, 250));
}
