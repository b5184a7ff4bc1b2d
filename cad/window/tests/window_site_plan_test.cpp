// A real-looking site plan built through the gs protocol and shown in a CAD
// window: roads with kerbs and centre lines, lots with numbers and areas,
// houses, contours with levels and street names. The picture is saved as a
// PNG (also into $TV_SCREENSHOT_DIR when set).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>

#include "cad/render/tdc.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/pattern_header.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/paint_dc.h"
#include "window_fixture.h"

namespace {

constexpr double kWidth = 420, kHeight = 260;  // metres

class SitePlan {
public:
    explicit SitePlan(CCadWindow& w) : m_w(w) {
        tLayerTable& layers = w.Engine().GetLayerTable();
        for (const char* name :
             {"BOUNDARY", "ROADS", "CENTRE", "LOTS", "HOUSES", "CONTOURS", "TEXT", "EASEMENT"})
            m_layer[m_count++] = static_cast<short>(layers.Add(name));
    }
    int lines = 0, texts = 0;

    void Line(int layer, double x1, double y1, double x2, double y2, long pen, short type = 1) {
        m_w.gsSetPrimHeader(3, 0, 0, m_layer[layer], pen, type, 0, 0, 0);
        m_w.gsSetLine(x1, y1, x2, y2);
        m_w.gsAddPrim();
        ++lines;
    }
    void Box(int layer, double x1, double y1, double x2, double y2, long pen) {
        Line(layer, x1, y1, x2, y1, pen);
        Line(layer, x2, y1, x2, y2, pen);
        Line(layer, x2, y2, x1, y2, pen);
        Line(layer, x1, y2, x1, y1, pen);
    }
    // A text whose height is given in metres on the ground.
    void Text(double x, double y, const char* text, double metres, short lorg, long pen = 7,
              short angle = 0) {
        // Record heights are tenths of a millimetre of paper: 10000 drawing units.
        const auto height = static_cast<float>(metres / m_w.Engine().DrawingToWorldLength(1.0) / 10000);
        m_w.gsSetPrimHeader(6, 0, 0, m_layer[6], pen, 1, 0, 0, 0);
        m_w.gsSetFont("Arial", pen, height, 0, angle, lorg, 1, 0, 0, 0);
        m_w.gsSetText(x, y, text);
        m_w.gsAddPrim();
        ++texts;
    }

    void Build() {
        const double small = 2.3, label = 3.4, big = 4.5;
        // Site boundary.
        m_w.gsStartPat("BOUNDARY");
        Line(0, 0, 0, kWidth, 0, 1, 8);
        Line(0, kWidth, 0, kWidth, kHeight, 1, 8);
        Line(0, kWidth, kHeight, 0, kHeight, 1, 8);
        Line(0, 0, kHeight, 0, 0, 1, 8);
        // Main street (east-west) and Hill Road (north-south): boundaries, kerbs, centre lines.
        const double my = 130, rx = 210;
        for (double off : {-10.0, 10.0}) {
            m_w.gsStartPat("STREET");
            Line(1, 0, my + off, rx - 10, my + off, 8);
            Line(1, rx + 10, my + off, kWidth, my + off, 8);
            Line(1, rx + off, 0, rx + off, my - 10, 8);
            Line(1, rx + off, my + 10, rx + off, kHeight, 8);
        }
        for (double off : {-6.0, 6.0}) {
            m_w.gsStartPat("KERB");
            Line(1, 0, my + off, rx - 6, my + off, 9);
            Line(1, rx + 6, my + off, kWidth, my + off, 9);
            Line(1, rx + off, 0, rx + off, my - 6, 9);
            Line(1, rx + off, my + 6, rx + off, kHeight, 9);
        }
        m_w.gsStartPat("CENTRE");
        Line(2, 0, my, kWidth, my, 4, 4);
        Line(2, rx, 0, rx, kHeight, 4, 4);
        // Lots along both streets, each with a house, a number and an area.
        int lot = 1;
        for (int side = 0; side < 4; ++side) {
            const bool north = side % 2 == 0, west = side < 2;
            const double y0 = north ? my + 10 : 10, y1 = north ? kHeight - 10 : my - 10;
            const double x0 = west ? 10 : rx + 10, x1 = west ? rx - 10 : kWidth - 10;
            for (double x = x0; x + 18 <= x1 + 1e-9; x += 18, ++lot) {
                m_w.gsStartPat("LOT");
                Box(3, x, y0, x + 18, y1, 3);
                const double hy = north ? y0 + 8 : y1 - 22;
                m_w.gsStartPat("HOUSE");
                Box(4, x + 3, hy, x + 15, hy + 14, 12);
                Line(4, x + 3, hy, x + 15, hy + 14, 12);  // roof ridge
                Line(4, x + 3, hy + 14, x + 15, hy, 12);
                char number[16], area[24];
                std::snprintf(number, sizeof number, "%d", lot);
                std::snprintf(area, sizeof area, "%.0f m\xB2", 18 * (y1 - y0));
                Text(x + 9, north ? y1 - 12 : y0 + 18, number, label, 5);
                Text(x + 9, north ? y1 - 20 : y0 + 10, area, small, 5, 8);
                // A drainage easement along the back of the lot.
                const double ey = north ? y1 - 3 : y0 + 3;
                Line(7, x, ey, x + 18, ey, 5, 2);
            }
        }
        // Contours: wavy lines every metre, each of many chords, labelled.
        for (int level = 0; level < 24; ++level) {
            m_w.gsStartPat("CONTOUR");
            const double base = 8 + level * 10.5;
            double px = 0, py = base;
            for (int i = 1; i <= 140; ++i) {
                const double x = kWidth * i / 140;
                const double y = base + 6 * std::sin(x / 37 + level * 0.4) + 3 * std::cos(x / 13);
                Line(5, px, py, x, y, level % 5 == 0 ? 6 : 13);
                px = x;
                py = y;
            }
            char text[16];
            std::snprintf(text, sizeof text, "%.1f", 52.0 + level * 0.5);
            Text(25 + (level % 4) * 95,
                 base + 6 * std::sin((25 + (level % 4) * 95) / 37.0 + level * 0.4) + 1.5, text, small, 2, 6);
        }
        // Street names and the title.
        Text(105, my - 2, "MAIN STREET", big, 5, 7);
        Text(315, my - 2, "MAIN STREET", big, 5, 7);
        Text(rx + 2, 60, "HILL ROAD", big, 5, 7, 900);
        Text(rx + 2, 200, "HILL ROAD", big, 5, 7, 900);
        Text(4, kHeight + 6, "TERRAVANE ESTATE  STAGE 2  -  SUBDIVISION PLAN", big, 1, 1);
        Text(kWidth, kHeight + 6, "SCALE 1:1000", label, 7, 1);
        Island(rx, my);
        Dimensions();
    }
    // The roundabout island: a circle filled solid green.
    void Island(double cx, double cy) {
        m_w.gsStartPat("ISLAND");
        m_w.gsSetPrimHeader(4, 0, 0, m_layer[1], 3, 1, 0, 0, 0);
        m_w.gsSetArc(cx + 5, cy, cx, cy, cx + 5, cy, 0, 1, 0);
        m_w.gsAddPrim();
        tPatternHeader(m_w.Engine().GetVirtualDrawing().CurrentObject())
            .SetHatch(kDirectColour | static_cast<std::int32_t>(kIslandGreen));
    }
    // The site's depth on its west side and the frontage of the first lots at their backs.
    void Dimensions() {
        m_w.gsStartPat("DIMENSIONS");
        auto dimension = [&](double x1, double y1, double x2, double y2, double x3, double y3,
                             const char* text, double direction) {
            m_w.Engine().WorldToDrawing(x1, y1);
            m_w.Engine().WorldToDrawing(x2, y2);
            m_w.Engine().WorldToDrawing(x3, y3);
            m_w.gsAddDim(x1, y1, x2, y2, x3, y3, text, direction, 0);
        };
        dimension(0, 0, 0, kHeight, -6, kHeight / 2, "260.00", 90);
        for (int i = 0; i < 3; ++i)
            dimension(10 + 18 * i, kHeight - 10, 28 + 18 * i, kHeight - 10, 19 + 18 * i, kHeight - 5, "18.00",
                      0);
    }
    static constexpr COLORREF kIslandGreen = RGB(60, 170, 70);

private:
    CCadWindow& m_w;
    short m_layer[8] = {};
    int m_count = 0;
};

class SitePlanTest : public WindowTest {};

TEST_F(SitePlanTest, ShowsTheSitePlanInTheWindow) {
    CCadWindow& w = Window(1200, 800);
    w.Renderer().SetShowPaperBorder(false);
    // The plan's user shows texts down to a third of the usual size as text.
    cadPut(w.Engine().GetDrawingState().GetViewDefaults(), 28, 0.005);
    cadPut(w.Engine().GetDrawingState().GetViewDefaults(), ViewSettingsLayout::kHatchDisplay,
           std::int16_t{1});
    SitePlan plan(w);
    plan.Build();
    EXPECT_GT(plan.lines, 3000);
    EXPECT_GT(plan.texts, 100);
    // Zoom to the site with a margin.
    double x1 = -10, y1 = -10, x2 = kWidth + 10, y2 = kHeight + 20;
    w.Engine().WorldToDrawing(x1, y1);
    w.Engine().WorldToDrawing(x2, y2);
    w.ZoomTo((x2 - x1) * 1.02, (x1 + x2) / 2, (y1 + y2) / 2);
    const std::filesystem::path png = m_folder / "cad_window_site_plan.png";
    ASSERT_TRUE(w.SaveAsPng(png.string().c_str()));
    if (const char* dir = std::getenv("TV_SCREENSHOT_DIR"))
        std::filesystem::copy_file(png, std::filesystem::path(dir) / png.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    // A kerb of Main Street runs across the picture in pen 9's colour at the
    // height of its drawing position.
    double kx = 60, ky = 136;
    w.Engine().WorldToDrawing(kx, ky);
    int X, Y;
    w.GetVPort()->WorldToScreen(kx, ky, X, Y);
    CClientDC dc(&w);
    int kerb = 0;
    const COLORREF pen9 = tDC(&dc, nullptr).PenColour(9);
    for (int dy = -1; dy <= 1; ++dy)
        kerb += dc.GetPixel(X, Y + dy) == pen9 ? 1 : 0;
    EXPECT_EQ(kerb, 1);
    // The roundabout island is filled.
    double ix = 212, iy = 132;
    w.Engine().WorldToDrawing(ix, iy);
    w.GetVPort()->WorldToScreen(ix, iy, X, Y);
    EXPECT_EQ(SitePlan::kIslandGreen, dc.GetPixel(X, Y));
}

}  // namespace
