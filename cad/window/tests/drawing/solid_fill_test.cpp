// Solid fills redrawn in a CAD window: the rings their perimeter makes, the
// pixels they cover, the selection highlight and pen-by-pen plots; discs and
// polygons of the fill primitives.
#include <algorithm>
#include <string>
#include <vector>

#include "cad/base/perimeter_tolerance.h"
#include "cad/base/view_port.h"
#include "cad/render/draw_modes.h"
#include "cad/render/solid_fill.h"
#include "cad/render/tdc.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "platform/gdi/recording_dc.h"
#include "recorded_calls.h"
#include "window_fixture.h"

namespace {

constexpr COLORREF kFill = RGB(200, 40, 30);

class SolidFill : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        UnitView();
        cadPut(Window().Engine().GetDrawingState().GetViewDefaults(), ViewSettingsLayout::kHatchDisplay,
               std::int16_t{1});
    }
    void TearDown() override {
        CurrentPlotPen = 0;
        OutputKind = 0;
        cadSetNormalMode();
        WindowTest::TearDown();
    }
    // World units: one per pixel, (0, 0) at pixel (200, 150), y up.
    void Line(double x1, double y1, double x2, double y2) {
        CCadWindow& w = Window();
        ASSERT_EQ(w.gsSetPrimHeader(3, 0, 0, 0, 3, 1, 0, 0, 0), 0);
        w.gsSetLine(x1, y1, x2, y2);
        ASSERT_EQ(w.gsAddPrim(), 0);
    }
    void Circle(double cx, double cy, double radius) {
        CCadWindow& w = Window();
        ASSERT_EQ(w.gsSetPrimHeader(4, 0, 0, 0, 3, 1, 0, 0, 0), 0);
        w.gsSetArc(cx + radius, cy, cx, cy, cx + radius, cy, 0, 1, 0);
        ASSERT_EQ(w.gsAddPrim(), 0);
    }
    void Square(double x0, double y0, double size) {
        Line(x0, y0, x0 + size, y0);
        Line(x0 + size, y0, x0 + size, y0 + size);
        Line(x0 + size, y0 + size, x0, y0 + size);
        Line(x0, y0 + size, x0, y0);
    }
    // The current object becomes a solid fill of the colour and a new object starts.
    void Fill(COLORREF colour = kFill) {
        tPatternHeader h(Window().Engine().GetVirtualDrawing().CurrentObject());
        h.SetHatch(kDirectColour | static_cast<std::int32_t>(colour));
        Window().Engine().GetVirtualDrawing().addpat("_");
    }
    void Redraw() {
        m_dc.ClearCalls();
        Window().DrawOn(m_dc);
    }
    COLORREF Pixel(double x, double y) const {
        return m_dc.GetPixel(static_cast<int>(200 + x), static_cast<int>(150 - y));
    }
    std::vector<std::string> Calls(const std::string& prefix) const { return RecordedCalls(m_dc, prefix); }

    CRecordingDC m_dc{400, 300};
};

TEST_F(SolidFill, FourLinesInAnyDirectionFillOneSquareWithoutBorder) {
    // Out of order and two of them reversed.
    Line(-40, -40, 40, -40);
    Line(-40, 40, 40, 40);
    Line(40, 40, 40, -40);
    Line(-40, -40, -40, 40);
    Fill();
    Redraw();
    const auto polygons = Calls("Polygon(");
    ASSERT_EQ(1u, polygons.size());
    EXPECT_EQ("Polygon(160 190,240 190,240 110,160 110,160 190)", polygons[0]);
    EXPECT_EQ(kFill, Pixel(0, 0));
    EXPECT_EQ(kFill, Pixel(-38, 38));
    EXPECT_NE(kFill, Pixel(-45, 0));
    EXPECT_NE(kFill, Pixel(0, 45));
    EXPECT_FALSE(Calls("SelectBrush(0," + std::to_string(kFill)).empty());
}

TEST_F(SolidFill, ARingInsideAnotherStaysEmpty) {
    Square(-60, -60, 120);
    Square(-20, -20, 40);
    Fill();
    Redraw();
    ASSERT_EQ(1u, Calls("PolyPolygon(").size());
    EXPECT_EQ(kFill, Pixel(-40, 0));  // the frame
    EXPECT_EQ(kFill, Pixel(0, 50));
    EXPECT_NE(kFill, Pixel(0, 0));  // the hole
    EXPECT_NE(kFill, Pixel(-70, 0));
}

TEST_F(SolidFill, AnOpenRingClosesStraightBackAndTheEdgesLeftStillFill) {
    // Three sides of a square: the ring closes along the diagonal of its missing side.
    Line(-80, -40, 0, -40);
    Line(0, -40, 0, 40);
    Line(0, 40, -80, 40);
    // A square of its own after the open ring.
    Square(30, -20, 40);
    Fill();
    Redraw();
    EXPECT_EQ(kFill, Pixel(-40, 0));
    EXPECT_EQ(kFill, Pixel(50, 0));
    EXPECT_NE(kFill, Pixel(20, 0));
}

TEST_F(SolidFill, PerimeterEndsMeetWithinTheTolerance) {
    const double saved = cadPerimeterTolerance;
    const double gap = Window().Engine().WorldToDrawingLength(3.0);
    struct Case {
        double tolerance;
        int polygons;
        int points;
    };
    // Within the tolerance one closed ring of five points; without it the
    // first side stays alone (closing back on itself: three points) and the
    // other three make a ring of their own.
    for (const Case& c : {Case{2 * gap, 1, 5}, Case{gap / 4, 2, 3}}) {
        cadPerimeterTolerance = c.tolerance;
        Line(-40, -40, 40, -40);
        Line(43, -40, 43, 40);
        Line(43, 40, -40, 40);
        Line(-40, 40, -40, -40);
        std::vector<tFillEdge> edges;
        Window().Renderer().CollectHatchEdges(Window().Engine().GetVirtualDrawing().CurrentObject(), edges);
        ASSERT_EQ(4u, edges.size());
        std::vector<POINT> points;
        std::vector<int> rings;
        cadChainHatchEdges(edges, points, rings, Window().Renderer());
        EXPECT_EQ(static_cast<std::size_t>(c.polygons), rings.size()) << c.tolerance;
        EXPECT_EQ(c.points, rings[0]) << c.tolerance;
        Window().Engine().GetVirtualDrawing().addpat("_");
    }
    cadPerimeterTolerance = saved;
}

TEST_F(SolidFill, ACircleFillsAsChordsOfTheViewStep) {
    Circle(0, 0, 50);
    std::vector<tFillEdge> edges;
    Window().Renderer().CollectHatchEdges(Window().Engine().GetVirtualDrawing().CurrentObject(), edges);
    // Half the view width over the radius: 4 degrees, raised to the 5 degree floor.
    EXPECT_EQ(5.0, cadArcStep(400, 50));
    EXPECT_EQ(360u / 5 + 1, edges.size());
    // A print cuts every arc at 3 degrees.
    OutputKind = 5;
    edges.clear();
    Window().Renderer().CollectHatchEdges(Window().Engine().GetVirtualDrawing().CurrentObject(), edges);
    OutputKind = 0;
    EXPECT_EQ(360u / 3 + 1, edges.size());
    Fill();
    Redraw();
    EXPECT_EQ(kFill, Pixel(0, 0));
    EXPECT_EQ(kFill, Pixel(0, 45));
    EXPECT_NE(kFill, Pixel(40, 40));  // outside the disc, inside its box
}

TEST_F(SolidFill, ArcStepFollowsTheViewWithinItsLimits) {
    struct Case {
        double width, radius, step;
    };
    for (const Case& c : {Case{400, 50, 5}, Case{400, 20, 10}, Case{400, 1, 15}, Case{1, 1e6, 5}})
        EXPECT_EQ(c.step, cadArcStep(c.width, c.radius)) << c.width << " " << c.radius;
}

TEST_F(SolidFill, TableSineCoversEveryQuadrant) {
    for (double a : {0.0, 30.0, 90.0, 179.0, 181.0, 270.0, 359.0, 360.0, 450.0, -90.0, -30.0})
        EXPECT_NEAR(std::sin(std::trunc(a) * 3.14159265358979323846 / 180), cadTableSine(a), 1e-6) << a;
}

TEST_F(SolidFill, EllipticalArcPassesThroughItsStartAndHasItsAxes) {
    std::vector<std::uint8_t> arc(kArcLength, 0);
    // Start on the rotation direction (30 degrees) at radius 10: axes 10 and 20.
    const double c = std::cos(30 * 3.14159265358979323846 / 180),
                 s = std::sin(30 * 3.14159265358979323846 / 180);
    cadPut(arc.data(), ArcLayout::kStartX, 10 * c);
    cadPut(arc.data(), ArcLayout::kStartY, 10 * s);
    cadPut(arc.data(), ArcLayout::kAspect, 0.5f);
    cadPut(arc.data(), ArcLayout::kAngle, 30.0f);
    double reference = 0, radius = 0;
    EXPECT_NEAR(1.0, cadEllipseRadius(arc.data(), 10, 30, &reference, &radius), 1e-9);
    EXPECT_NEAR(10.0, reference, 1e-9);
    EXPECT_NEAR(2.0, cadEllipseRadius(arc.data(), 10, 120, nullptr, &radius), 1e-6);
    EXPECT_NEAR(20.0, radius, 1e-5);
    const CadVector p = cadPointAtAngle(90, 2, CadVector{1, 1});
    EXPECT_NEAR(1.0, p.x, 1e-12);
    EXPECT_NEAR(3.0, p.y, 1e-12);
}

TEST_F(SolidFill, SelectionHighlightCrossHatchesOverTheColour) {
    struct Case {
        COLORREF colour;
        COLORREF lines;
    };
    // Light colours and greens to cyans of middle lightness take black lines.
    for (const Case& c : {Case{RGB(255, 255, 160), RGB(0, 0, 0)}, Case{RGB(0, 0, 128), RGB(255, 255, 255)},
                          Case{RGB(0, 160, 0), RGB(0, 0, 0)}, Case{RGB(160, 0, 0), RGB(255, 255, 255)}}) {
        tUseOtherhDC dc(&m_dc, &Window().Engine().GetLayerTable());
        tRenderer& r = Window().Renderer();
        tDC* saved = r.GetDC();
        r.SetDC(&dc);
        cadSetHighlightMode();
        m_dc.ClearCalls();
        cadFillCircle(0, 0, Window().Engine().WorldToDrawingLength(20),
                      kDirectColour | static_cast<std::int32_t>(c.colour), r);
        cadSetNormalMode();
        r.SetDC(saved);
        EXPECT_FALSE(Calls("SelectBrush(2," + std::to_string(c.lines) + ",5)").empty()) << c.colour;
        const auto bk = Calls("SetBkColor(");
        ASSERT_FALSE(bk.empty());
        EXPECT_EQ("SetBkColor(" + std::to_string(c.colour) + ")", bk.back()) << c.colour;
        EXPECT_EQ(1u, Calls("Ellipse(").size());
    }
}

TEST_F(SolidFill, EraseModeFillsInTheBackground) {
    tUseOtherhDC dc(&m_dc, &Window().Engine().GetLayerTable());
    tRenderer& r = Window().Renderer();
    tDC* saved = r.GetDC();
    r.SetDC(&dc);
    const POINT points[4] = {{100, 100}, {140, 100}, {140, 140}, {100, 100}};
    r.DrawHatchFill(4, points, kDirectColour | static_cast<std::int32_t>(kFill));
    ASSERT_EQ(kFill, m_dc.GetPixel(130, 110));
    cadSetEraseMode();
    r.DrawHatchFill(4, points, 3);  // a pen number erases the same way
    cadSetNormalMode();
    r.SetDC(saved);
    EXPECT_EQ(r.Background(), m_dc.GetPixel(130, 110));
}

TEST_F(SolidFill, PenByPenPlotsFillOnlyInThePassOfPenOne) {
    Square(-40, -40, 80);
    Fill();
    for (int pen : {0, 1, 2, 7}) {
        CurrentPlotPen = pen;
        Redraw();
        EXPECT_EQ(pen <= 1 ? 1u : 0u, Calls("Polygon(").size()) << pen;
    }
}

TEST_F(SolidFill, DrawHatchFillTakesTwoPointsAsAnEllipseAndOneAsNothing) {
    tUseOtherhDC dc(&m_dc, &Window().Engine().GetLayerTable());
    tRenderer& r = Window().Renderer();
    tDC* saved = r.GetDC();
    r.SetDC(&dc);
    const POINT points[3] = {{100, 100}, {140, 120}, {100, 140}};
    m_dc.ClearCalls();
    r.DrawHatchFill(1, points, kDirectColour | static_cast<std::int32_t>(kFill));
    EXPECT_TRUE(Calls("Ellipse(").empty());
    EXPECT_TRUE(Calls("Polygon(").empty());
    r.DrawHatchFill(2, points, kDirectColour | static_cast<std::int32_t>(kFill));
    EXPECT_EQ(std::vector<std::string>{"Ellipse(100,100,140,120)"}, Calls("Ellipse("));
    EXPECT_EQ(kFill, m_dc.GetPixel(120, 110));
    EXPECT_NE(kFill, m_dc.GetPixel(101, 101));  // a corner of the box stays out
    r.DrawHatchFill(3, points, kDirectColour | static_cast<std::int32_t>(kFill));
    EXPECT_EQ(1u, Calls("Polygon(").size());
    // The null pen: no border.
    EXPECT_FALSE(Calls("SelectPen(5,").empty());

    // A polygon of drawing points: repeated points dropped, the ring closed.
    const double w = Window().Engine().WorldToDrawingLength(1.0);
    double pts[5 * 2] = {0, 0, 0, 0, 40 * w, 0, 40 * w, 40 * w};
    m_dc.ClearCalls();
    cadFillPolygon(4, pts, kDirectColour | static_cast<std::int32_t>(kFill), r);
    EXPECT_EQ(std::vector<std::string>{"Polygon(200 150,240 150,240 110,200 150)"}, Calls("Polygon("));
    r.SetDC(saved);
}

}  // namespace
