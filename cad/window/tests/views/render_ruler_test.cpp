// The ruler along the bottom of a CAD window: its scale step and label, where
// it sits as the window is resized, what it paints, and when it repaints.
#include <algorithm>
#include <string>
#include <vector>

#include "cad/render/dimension_defaults.h"
#include "cad/render/print_pens.h"
#include "cad/window/ruler.h"
#include "cad/render/tdc.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/layer_def.h"
#include "platform/gdi/recording_dc.h"
#include "platform/ui/paint_dc.h"
#include "window_fixture.h"

namespace {

constexpr COLORREF kGrey = RGB(192, 192, 192);
constexpr COLORREF kMarked = RGB(255, 0, 255);

class RulerTest : public WindowTest {
public:
    // Drawing units, unit name and factor (drawing units per world unit at scale 1), and scale.
    void Units(int code, const char* name, double factor, double scale = 1) {
        std::uint8_t* dd = Window().Engine().GetDrawingState().GetDrawingDefaults();
        cadPut<std::int16_t>(dd, DrawingDefaultsLayout::kUnitsCode, static_cast<std::int16_t>(code));
        cadPutTextField(dd, DrawingDefaultsLayout::kUnitName, 12, name);
        cadPut(dd, DrawingDefaultsLayout::kUnitsFactor, factor);
        cadPut(dd, DrawingDefaultsLayout::kScale, scale);
    }
    // A view so many world units wide (at the drawing's scale) about the origin.
    void WorldView(double width) {
        const std::uint8_t* dd = Window().Engine().GetDrawingState().GetDrawingDefaults();
        View(width * cadGet<double>(dd, DrawingDefaultsLayout::kUnitsFactor) /
                 cadGet<double>(dd, DrawingDefaultsLayout::kScale),
             0, 0);
    }
    void Magnify(float magnification) {
        tLayerTable& layers = Window().Engine().GetLayerTable();
        if (layers.GetCount() == 0)
            layers.Add("MAGNIFIED");
        const int layer = std::max(0, layers.GetCurrentLayer());
        std::uint8_t* bytes = layers.layers[static_cast<std::size_t>(layer)].bytes;
        cadPut(bytes, LayerDefLayout::kMagX, magnification);
        cadPut(bytes, LayerDefLayout::kMagY, magnification);
    }
    COLORREF Pen(int slot) {
        CRecordingDC dc(1, 1);
        return tDC(&dc, &Window().Engine().GetLayerTable()).PenColour(cadStandardPen(slot));
    }
    // The ruler's rectangle in the CAD window's client coordinates.
    RECT RulerRect() {
        RECT r;
        Window().GetRuler()->GetWindowRect(&r);
        Window().ScreenToClient(&r);
        return r;
    }
    COLORREF RulerPixel(int x, int y) {
        CClientDC dc(Window().GetRuler());
        return dc.GetPixel(x, y);
    }
    void MarkRuler() {
        CClientDC dc(Window().GetRuler());
        dc.FillSolidRect(0, 0, 2000, 100, kMarked);
    }
};

TEST_F(RulerTest, RoundingKeepsOneSignificantDigit) {
    const struct {
        double b, rounded;
    } cases[] = {{123.4, 100}, {150, 200}, {0.37, 0.4}, {9.6, 10}, {1, 1}, {0.00072, 0.0007}};
    for (const auto& c : cases)
        EXPECT_NEAR(cadRoundSignificant(c.b), c.rounded, c.rounded * 1e-12) << c.b;
}

TEST_F(RulerTest, StepIsATenthOfTheViewDoubledUntilItsLabelFits) {
    Window();  // 400 pixels wide
    const struct {
        int code;
        const char* name;
        double factor, scale, view;
        float magnification;
        double step;
        const char* label;
    } cases[] = {
        // 100 m is 32.4 pixels: enough for " 100" but not for " 100m".
        {0, "m", 1e8, 1, 1234, 1, 100, " 100"},
        {1, "m", 1e8, 1, 1234, 1, 200, " 200m"},
        {1, " m", 1e8, 1, 12.34, 1, 1, " 1 m"},
        // Millimetres at 1:1000.
        {0, "", 1e5, 1000, 1234000, 1, 200000, " 200000"},
        // On a layer magnified twice the step on the layer follows the slash.
        {0, "", 1e8, 1, 1234, 2, 200, " 200/100"},
        // Labels are cut to 9 characters, 19 with the magnified step.
        {1, "furlongs", 1e8, 1, 1234, 1, 400, " 400furl~"},
        {1, "furlongs", 1e8, 1, 1234, 3, 800, " 800furlongs/266.6~"},
        // Feet and inches: a step under a foot is rounded in inches.
        {4, "'", 30480000, 1, 5, 1, 0.5, "6\""},
        {4, "'", 30480000, 1, 3000, 1, 300, "300'"},
    };
    for (const auto& c : cases) {
        Units(c.code, c.name, c.factor, c.scale);
        Magnify(c.magnification);
        WorldView(c.view);
        tRulerScale scale;
        ASSERT_TRUE(cadRulerScale(Window().Engine(), scale)) << c.label;
        EXPECT_NEAR(scale.step, c.step, c.step * 1e-9) << c.label;
        EXPECT_EQ(scale.label, c.label);
        EXPECT_GE(scale.pixels, 8.0 * scale.label.size()) << c.label;
        EXPECT_EQ(scale.magnified, c.magnification != 1) << c.label;
    }
}

TEST_F(RulerTest, InchesTheFormatterShowsAsZeroAreWrittenAsInches) {
    Window();
    Units(4, "'", 30480000);
    WorldView(0.1 / 12);  // a tenth of an inch
    tRulerScale scale;
    ASSERT_TRUE(cadRulerScale(Window().Engine(), scale));
    EXPECT_EQ(scale.label, " 0.02\"");
    EXPECT_NEAR(scale.step, 0.02 / 12, 1e-12);
}

TEST_F(RulerTest, NoScaleBarForAVanishingViewOrAnUnusableUnitFactor) {
    Window();
    Units(1, " m", 1e8);
    WorldView(1e-7);
    tRulerScale scale;
    EXPECT_FALSE(cadRulerScale(Window().Engine(), scale));
    for (double factor : {0.0, -1e8}) {
        Units(1, " m", factor);
        View(1234e8, 0, 0);
        EXPECT_FALSE(cadRulerScale(Window().Engine(), scale)) << factor;
    }
    // Nothing is drawn then, and the painting ends.
    CRecordingDC dc(400, 14);
    dc.ClearCalls();
    Window().GetRuler()->Paint(dc, RECT{0, 0, 400, 14});
    EXPECT_TRUE(dc.GetCalls().empty());
}

TEST_F(RulerTest, SitsAlongTheBottomAndFollowsResizes) {
    CCadWindow& w = Window(400, 300);
    ASSERT_EQ(w.GetRulerHeight(), 14);
    CRuler* ruler = w.GetRuler();
    ASSERT_NE(ruler, nullptr);
    ASSERT_NE(ruler->m_hWnd, nullptr);
    EXPECT_TRUE(ruler->IsWindowVisible());
    auto expectRect = [](const RECT& r, const RECT& expected) {
        EXPECT_EQ(r.left, expected.left);
        EXPECT_EQ(r.top, expected.top);
        EXPECT_EQ(r.right, expected.right);
        EXPECT_EQ(r.bottom, expected.bottom);
    };
    expectRect(RulerRect(), RECT{0, 300, 400, 314});
    expectRect(w.GetVPort()->GetDeviceRect(), RECT{0, 0, 400, 300});

    w.MoveWindow(0, 0, 600, 514);
    RECT client;
    w.GetClientRect(&client);
    ASSERT_GT(client.right, 500);
    const int W = client.right, B = client.bottom;
    expectRect(RulerRect(), RECT{0, B - 14, W, B});
    expectRect(w.GetVPort()->GetDeviceRect(), RECT{0, 0, W, B - 14});

    // The drawing hides its rulers: a repaint hides the ruler, and the next
    // layout gives the view the whole client area.
    std::uint8_t* view = w.Engine().GetDrawingState().GetViewDefaults();
    cadPut<std::int16_t>(view, CCadWindow::kViewRulersHidden, 1);
    w.UpDateRuler();
    EXPECT_FALSE(ruler->IsWindowVisible());
    w.AdjustSizeAndRuler();
    EXPECT_FALSE(ruler->IsWindowVisible());
    expectRect(w.GetVPort()->GetDeviceRect(), RECT{0, 0, W, B});

    // The window's own switch hides the ruler but leaves the view its size.
    cadPut<std::int16_t>(view, CCadWindow::kViewRulersHidden, 0);
    EXPECT_TRUE(w.gsSetShowRuler(false));
    w.AdjustSizeAndRuler();
    EXPECT_FALSE(ruler->IsWindowVisible());
    expectRect(w.GetVPort()->GetDeviceRect(), RECT{0, 0, W, B - 14});
    EXPECT_FALSE(w.gsSetShowRuler(true));
    w.AdjustSizeAndRuler();
    EXPECT_TRUE(ruler->IsWindowVisible());
}

TEST_F(RulerTest, TicksBandsAndLabelFallWhereTheStepSays) {
    Window();
    Units(1, "m", 1e8);
    WorldView(1234);  // a step of 200 m: 64.83 pixels
    CRecordingDC dc(400, 14);
    dc.ClearCalls();
    Window().GetRuler()->Paint(dc, RECT{0, 0, 400, 14});
    const auto& calls = dc.GetCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "TextOut(0,0,\" 200m\")"), calls.end());

    const COLORREF pen = Pen(8), shadow = Pen(12), white = RGB(255, 255, 255);
    // Divisions start at whole pixels: each start is the last one plus the step, cut.
    for (int x : {64, 128, 192, 256, 320, 384}) {
        EXPECT_EQ(dc.GetPixel(x, 1), pen) << x;
        EXPECT_EQ(dc.GetPixel(x, 9), pen) << x;
        EXPECT_EQ(dc.GetPixel(x + 1, 9), shadow) << x;
        EXPECT_EQ(dc.GetPixel(x - 3, 9), white) << x;
    }
    // Half ticks reach up to a quarter of the height, quarter ticks to half of it.
    EXPECT_EQ(dc.GetPixel(96, 4), pen);
    EXPECT_EQ(dc.GetPixel(80, 4), white);
    EXPECT_EQ(dc.GetPixel(80, 8), pen);
    EXPECT_EQ(dc.GetPixel(112, 8), pen);
    EXPECT_EQ(dc.GetPixel(112, 5), white);
    // Every second division has a band over the bottom quarter.
    for (int y : {11, 12, 13}) {
        EXPECT_EQ(dc.GetPixel(100, y), pen) << y;
        EXPECT_EQ(dc.GetPixel(40, y), white) << y;
        EXPECT_EQ(dc.GetPixel(150, y), white) << y;
        EXPECT_EQ(dc.GetPixel(230, y), pen) << y;
    }
    EXPECT_EQ(dc.GetPixel(100, 10), white);
}

TEST_F(RulerTest, MagnifiedCurrentLayerDrawsInItsOwnPen) {
    Window();
    Units(0, "", 1e8);
    WorldView(1234);
    Magnify(2);
    CRecordingDC dc(400, 14);
    Window().GetRuler()->Paint(dc, RECT{0, 0, 400, 14});
    EXPECT_EQ(dc.GetPixel(64, 9), Pen(5));
    EXPECT_NE(Pen(5), Pen(8));
}

TEST_F(RulerTest, RepaintsAfterEachRedrawButNotWhileOutputGoesElsewhere) {
    CCadWindow& w = Window();
    Units(1, "m", 1e8);
    WorldView(1234);
    const COLORREF pen = Pen(8);

    MarkRuler();
    w.Refresh();  // a full redraw
    EXPECT_EQ(RulerPixel(64, 9), pen);
    EXPECT_EQ(RulerPixel(200, 2), kGrey);  // the ruler's own background

    CRecordingDC other(400, 300);
    tDC wrapper(&other, &w.Engine().GetLayerTable());
    const struct {
        const char* what;
        std::int32_t outputKind;
        std::int16_t image;
        bool otherDC;
    } elsewhere[] = {{"printing", 5, 0, false}, {"image", 0, 1, false}, {"another device", 0, 0, true}};
    for (const auto& c : elsewhere) {
        MarkRuler();
        OutputKind = c.outputKind;
        ImageOutput = c.image;
        if (c.otherDC)
            w.SetpDC(&wrapper);
        w.UpDateRuler();
        w.UpdateLayerCombo();
        OutputKind = 0;
        ImageOutput = 0;
        w.SetpDC(nullptr);
        EXPECT_EQ(RulerPixel(64, 9), kMarked) << c.what;
    }
    // A redraw onto another device leaves the ruler alone too.
    MarkRuler();
    w.DrawOn(other);
    EXPECT_EQ(RulerPixel(64, 9), kMarked);

    // The layer control repaints it, unless redraws are off.
    w.gsSetCanRedraw(false);
    w.UpdateLayerCombo();
    EXPECT_EQ(RulerPixel(64, 9), kMarked);
    w.gsSetCanRedraw(true);
    Magnify(2);
    w.UpdateLayerCombo();
    EXPECT_EQ(RulerPixel(64, 9), Pen(5));
}

TEST_F(RulerTest, ZoomingRepaintsTheRulerAtTheNewStep) {
    CCadWindow& w = Window();
    Units(1, "m", 1e8);
    WorldView(1234);
    w.Refresh();
    MarkRuler();
    // 1851 m across: a step of 200 m is now 43.2 pixels.
    w.ZoomTo(w.GetVPort()->GetViewWidth() * 1.5, 0, 0);
    EXPECT_EQ(RulerPixel(43, 9), Pen(8));
    EXPECT_EQ(RulerPixel(44, 9), Pen(12));
    EXPECT_EQ(RulerPixel(86, 9), Pen(8));
    EXPECT_EQ(RulerPixel(70, 9), kGrey);
}

}  // namespace
