// Styled arcs and circles on a recording device: culling, dots, the device's
// own ellipse, chords whose line-type pattern runs on across the arc, the
// view cut of huge circles and the step bound of huge ones on a printer.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "cad/base/debug_switches.h"
#include "cad/base/drag_state.h"
#include "cad/render/arc_geometry.h"
#include "cad/render/draw_modes.h"
#include "cad/render/line_types.h"
#include "cad/render/print_pens.h"
#include "cad/render/print_state.h"
#include "cad/render/renderer.h"
#include "cad/render/tdc.h"
#include "cad/store/byte_io.h"
#include "cad/store/cursor_layout.h"
#include "cad/store/record_types.h"
#include "platform/gdi/recording_dc.h"
#include "window_fixture.h"

namespace {

struct Call {
    std::string name;
    std::vector<int> args;
};

std::vector<Call> Parse(const std::vector<std::string>& calls) {
    std::vector<Call> out;
    for (const std::string& c : calls) {
        const auto open = c.find('(');
        if (open == std::string::npos)
            continue;
        Call call{c.substr(0, open), {}};
        std::string number;
        for (std::size_t i = open + 1; i < c.size(); ++i) {
            if (std::isdigit(static_cast<unsigned char>(c[i])) || c[i] == '-') {
                number += c[i];
            } else if (!number.empty()) {
                call.args.push_back(std::stoi(number));
                number.clear();
            }
        }
        out.push_back(call);
    }
    return out;
}

int Count(const std::vector<Call>& calls, const std::string& name) {
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [&](const Call& c) { return c.name == name; }));
}

std::string Dump(const std::vector<Call>& calls) {
    std::string s;
    for (const Call& c : calls) {
        s += c.name + "(";
        for (int a : c.args)
            s += std::to_string(a) + ",";
        s += ") ";
    }
    return s;
}

// Keeps the output kind of the test's device and puts the screen back after.
struct OutputKindScope {
    explicit OutputKindScope(int kind) { OutputKind = kind; }
    ~OutputKindScope() { OutputKind = 0; }
};

class ArcRenderTest : public WindowTest {
public:
    // A 400 x 300 pixel view of width drawing units centred on the origin.
    void Show(double width) {
        View(width, 0, 0);
        Window().GetVPort()->UpdateFromClient();
        cadBuildSineTable();
        SetArcCentreDots(false);
    }
    void SetArcCentreDots(bool on) {
        cadPut(Window().Engine().GetDrawingState().GetViewDefaults(), 24,
               static_cast<std::int16_t>(on ? 1 : 0));
    }
    template <class F>
    std::vector<Call> Record(F f) {
        CRecordingDC dc(400, 300);
        tDC wrapper(&dc, &Window().Engine().GetLayerTable());
        tDC* old = Window().SetpDC(&wrapper);
        dc.ClearCalls();
        f(Window().Renderer());
        Window().SetpDC(old);
        return Parse(dc.GetCalls());
    }
    // A whole circle about the origin.
    std::vector<Call> Circle(double radius, int lineType, double ratio = 1) {
        return Record([&](tRenderer& r) {
            r.DrawStyledArc(radius, 0, 0, 0, radius, 0, 0, static_cast<std::int16_t>(lineType), 3, 0, ratio,
                            0, 0);
        });
    }
};

TEST_F(ArcRenderTest, SolidCircleInViewIsOneDeviceEllipseOtherwiseChords) {
    Show(400);
    struct Case {
        double radius;
        int lineType;
        bool ellipse;  // drawn with the device's ellipse
    } cases[] = {
        {50, 1, true},    // solid and wholly in view
        {50, 2, false},   // dashed: chords carry the pattern
        {180, 1, false},  // crosses the view's edge
    };
    for (const Case& c : cases) {
        const auto calls = Circle(c.radius, c.lineType);
        EXPECT_EQ(Count(calls, "Ellipse"), c.ellipse ? 1 : 0) << c.radius << " " << c.lineType;
        EXPECT_EQ(Count(calls, "LineTo") > 0, !c.ellipse) << c.radius << " " << c.lineType << Dump(calls);
    }
    // The ellipse's box is the circle's on the device: 50 pixels about the view's centre.
    const auto calls = Circle(50, 1);
    const auto e =
        std::find_if(calls.begin(), calls.end(), [](const Call& c) { return c.name == "Ellipse"; });
    ASSERT_NE(e, calls.end());
    EXPECT_EQ(e->args, (std::vector<int>{150, 100, 250, 200}));
    // With arc centres shown as dots, the centre gets one as well.
    SetArcCentreDots(true);
    const auto dotted = Circle(50, 1);
    EXPECT_EQ(Count(dotted, "Ellipse"), 1);
    EXPECT_EQ(Count(dotted, "MoveTo"), 1);
}

// The device's ellipse draws the outline only, and the brush found stays for what is filled next.
TEST_F(ArcRenderTest, ADeviceCircleIsHollowAndPutsTheBrushBack) {
    Show(400);
    CRecordingDC dc(400, 300);
    tDC wrapper(&dc, &Window().Engine().GetLayerTable());
    tDC* old = Window().SetpDC(&wrapper);
    dc.FillSolidRect(0, 0, 400, 300, RGB(255, 255, 255));
    wrapper.SelectBrush(BS_SOLID, RGB(255, 0, 0), 0);
    CBrush* before = dc.GetCurrentBrush();
    Window().Renderer().DrawStyledArc(50, 0, 0, 0, 50, 0, 0, 1, 3, 0, 1, 0, 0);
    Window().SetpDC(old);
    EXPECT_EQ(dc.GetCurrentBrush(), before);
    EXPECT_EQ(dc.GetPixel(200, 150) & 0xFFFFFF, RGB(255, 255, 255));
}

TEST_F(ArcRenderTest, TinyCircleIsADotOnTheScreenButDrawnOnAPrinter) {
    Show(400);
    auto screen = Circle(0.8, 2);
    ASSERT_EQ(Count(screen, "MoveTo"), 1);
    ASSERT_EQ(Count(screen, "Ellipse"), 0);
    const auto move =
        std::find_if(screen.begin(), screen.end(), [](const Call& c) { return c.name == "MoveTo"; });
    EXPECT_EQ(move->args, (std::vector<int>{200, 150}));
    OutputKindScope printing(5);
    auto printed = Circle(0.8, 1);
    EXPECT_EQ(Count(printed, "Ellipse"), 1);
}

// While the selection is turned a circle, and while it is scaled an arc, is
// drawn with chords so it can follow; no drag shrinks a tiny arc to a dot;
// a circle following the cursor as the rubber band is drawn coarse.
TEST_F(ArcRenderTest, DragsAndTheCircleBandChangeHowArcsAreDrawn) {
    Show(400);
    struct Guard {
        ~Guard() {
            cadDragState() = tDragState();
            cadSetNormalMode();
        }
    } guard;
    tDragState& drag = cadDragState();
    const auto arc = [&] {
        return Record([](tRenderer& r) { r.DrawStyledArc(50, 0, 0, 0, 0, 50, 0, 1, 3, 0, 1, 0, 0); });
    };
    struct Case {
        int mode;
        bool circleEllipse, arcPrimitive;
    } cases[] = {{kDragNone, true, true}, {kDragRotate, false, true}, {kDragScale, true, false}};
    for (const Case& c : cases) {
        drag.SetMode(c.mode, nullptr);
        EXPECT_EQ(Count(Circle(50, 1), "Ellipse"), c.circleEllipse ? 1 : 0) << c.mode;
        EXPECT_EQ(Count(arc(), "Arc"), c.arcPrimitive ? 1 : 0) << c.mode;
    }
    drag.SetMode(kDragMoveSelection, nullptr);
    EXPECT_GT(Count(Circle(0.8, 2), "LineTo"), 0);  // no dot while dragging
    drag.SetMode(kDragNone, nullptr);

    std::uint8_t* cursor = Window().Engine().GetPrototype(kRecCursor);
    cadPut(cursor, CursorLayout::kRubberShape, kRubberCircle);
    const int fine = Count(Circle(180, 1), "LineTo");  // crosses the view: chords
    cadSetInvertMode();
    const int coarse = Count(Circle(180, 1), "LineTo");
    cadSetNormalMode();
    cadPut(cursor, CursorLayout::kRubberShape, kRubberOff);
    EXPECT_LE(coarse, 360 / 15 + 1);
    EXPECT_GT(fine, coarse);
}

TEST_F(ArcRenderTest, CircleAroundTheWholeViewOrBesideItDrawsNothing) {
    Show(400);
    for (double radius : {1000.0, 5000.0}) {
        const auto calls = Circle(radius, 2);
        EXPECT_EQ(Count(calls, "LineTo") + Count(calls, "Ellipse") + Count(calls, "Arc"), 0) << radius;
    }
    const auto beside =
        Record([](tRenderer& r) { r.DrawStyledArc(1050, 0, 1000, 0, 1050, 0, 0, 1, 3, 0, 1, 0, 0); });
    EXPECT_EQ(Count(beside, "LineTo") + Count(beside, "Ellipse"), 0);
}

// The dashes of a dashed arc keep one length all along it, also where the arc
// passes its zero angle and where one chord meets the next.
TEST_F(ArcRenderTest, DashedArcKeepsItsPatternAcrossChordsAndTheZeroAngle) {
    Show(400);
    const double r = 120;
    const double s = -100 * std::numbers::pi / 180,
                 u = 100 * std::numbers::pi / 180;  // 260 degrees round to 100 through 0
    const auto calls = Record([&](tRenderer& rd) {
        rd.DrawStyledArc(r * std::cos(s), r * std::sin(s), 0, 0, r * std::cos(u), r * std::sin(u), 0, 2, 3, 0,
                         1, 0, 0);
    });
    // A dash running over a chord's end is drawn in two pieces that meet
    // (lengths in steps along the major axis, as the pattern counts them).
    std::vector<double> dashes;
    int lastX = -1, lastY = -1;
    for (std::size_t i = 0; i + 1 < calls.size(); ++i) {
        if (calls[i].name != "MoveTo" || calls[i + 1].name != "LineTo")
            continue;
        const auto& a = calls[i].args;
        const auto& b = calls[i + 1].args;
        const double length = std::max(std::abs(b[0] - a[0]), std::abs(b[1] - a[1]));
        if (std::abs(a[0] - lastX) <= 1 && std::abs(a[1] - lastY) <= 1 && !dashes.empty())
            dashes.back() += length;
        else
            dashes.push_back(length);
        lastX = b[0];
        lastY = b[1];
    }
    // Whole dashes only: the first and the last may be cut by the arc's ends.
    ASSERT_GT(dashes.size(), 6u);
    const auto [lo, hi] = std::minmax_element(dashes.begin() + 1, dashes.end() - 1);
    EXPECT_GT(*lo, 3.0);
    EXPECT_LE(*hi - *lo, 3.0) << ::testing::PrintToString(dashes);
}

TEST_F(ArcRenderTest, DrawingARubberArcTwiceInXorRestoresTheBitmap) {
    Show(400);
    CRecordingDC dc(400, 300);
    tDC wrapper(&dc, &Window().Engine().GetLayerTable());
    tDC* old = Window().SetpDC(&wrapper);
    const CBitmap& bitmap = dc.GetBitmap();
    auto snapshot = [&] {
        std::vector<COLORREF> pixels;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x)
                pixels.push_back(dc.GetPixel(x, y));
        return pixels;
    };
    (void)bitmap;
    const auto before = snapshot();
    cadSetXorMode();
    for (int lineType : {1, 2}) {
        // An open dashed arc, a solid circle with the device's ellipse and a dashed circle.
        auto draw = [&] {
            Window().Renderer().DrawStyledArc(100, 0, 0, 0, 0, 100, 0, static_cast<std::int16_t>(lineType), 3,
                                              0, 1, 0, 0);
            Window().Renderer().DrawStyledArc(60, 10, 10, 10, 60, 10, 0, static_cast<std::int16_t>(lineType),
                                              3, 0, 1, 0, 0);
        };
        draw();
        EXPECT_NE(snapshot(), before) << lineType;
        draw();
        EXPECT_EQ(snapshot(), before) << lineType;
    }
    cadSetNormalMode();
    Window().SetpDC(old);
}

// A circle a hundred view widths across is cut to the view first: only its
// visible piece is segmented, in steps of 4W/F.
TEST_F(ArcRenderTest, HugeCircleIsCutToTheView) {
    Show(400);
    const double F = 100 * 400;
    // Centre below the view, top of the circle through the view's middle.
    const auto cut = Record([&](tRenderer& r) { r.DrawStyledArc(F, -F, 0, -F, F, -F, 0, 1, 3, 0, 1, 0, 0); });
    const int lines = Count(cut, "LineTo");
    EXPECT_GT(lines, 3);
    EXPECT_LT(lines, 40);  // the visible piece is about 0.6 degrees, in steps of 0.04
    for (const Call& c : cut)
        if (c.name == "LineTo" || c.name == "MoveTo") {
            EXPECT_GE(c.args[0], -2);
            EXPECT_LE(c.args[0], 402);
            EXPECT_NEAR(c.args[1], 150, 3);
        }
}

// On a printer a large dashed circle or ellipse gets chords no finer than its
// size in pixels can show, where the plain step would make tens of thousands.
TEST_F(ArcRenderTest, PrinterChordsAreBoundedByThePixelSize) {
    Show(400e6);  // a million drawing units a pixel: 100 pixels are a metre of paper
    OutputKindScope printing(5);
    for (double ratio : {1.0, 2.0}) {
        const auto calls = Circle(100e6, 2, ratio);
        const int lines = Count(calls, "LineTo");
        EXPECT_GT(lines, 20) << ratio;
        EXPECT_LT(lines, 2000) << ratio;
    }
}

// The HPPLOT driver on a plotter draws a circle's box moved by a unit or two.
TEST_F(ArcRenderTest, TheHpPlotDriverMovesTheEllipseBox) {
    OutputKindScope printing(5);
    struct PlotterScope {
        PlotterScope() { OutputIsPlotter = 1; }
        ~PlotterScope() { OutputIsPlotter = 0, DriverIsHpPlot = 0; }
    };
    Show(400);
    PlotterScope plotter;
    DriverIsHpPlot = 1;
    const auto calls = Circle(50, 1);
    const auto e =
        std::find_if(calls.begin(), calls.end(), [](const Call& c) { return c.name == "Ellipse"; });
    ASSERT_NE(e, calls.end());
    EXPECT_EQ(e->args, (std::vector<int>{151, 102, 252, 201}));
}

TEST_F(ArcRenderTest, RedrawDrawsTheDrawingsArcsAndCircles) {
    UnitView();
    cadBuildSineTable();
    SetArcCentreDots(false);
    CCadWindow& w = Window();
    // The gs calls take drawing units: k of them to a pixel of this view, centre (x, y).
    const double k = 1 / w.Engine().DrawingToWorldLength(1.0);
    double x = 0, y = 0;
    w.Engine().WorldToDrawing(x, y);
    w.gsAddArc(x + 50 * k, y, x, y, x + 50 * k, y, 0, 1, 3, 0, 0, 1, 0);      // a solid circle
    w.gsAddArc(x + 80 * k, y, x, y, x, y + 80 * k, 0, 2, 3, 0, 0, 1, 0);      // a dashed quarter
    w.gsAddArc(x + 100 * k, y, x, y, x + 100 * k, y, 0, 1, 3, 0, 0, 0.5, 0);  // a solid ellipse: chords
    CRecordingDC dc(400, 300);
    w.DrawOn(dc);
    const auto calls = Parse(dc.GetCalls());
    EXPECT_EQ(Count(calls, "Ellipse"), 1);
    // The quarter runs from the right to the top of the view's centre.
    int lines = 0;
    for (const Call& c : calls)
        if (c.name == "LineTo" && c.args[0] >= 200 && c.args[0] <= 281 && c.args[1] >= 69 && c.args[1] <= 150)
            ++lines;
    EXPECT_GT(lines, 5);
    // The ellipse reaches 100 pixels right of the centre and 200 above it (ratio
    // 0.5): beyond the view's top edge, 150 above, where its object is clipped.
    int top = 300;
    for (const Call& c : calls)
        if (c.name == "LineTo")
            top = std::min(top, c.args[1]);
    EXPECT_LE(top, 0);
}

TEST_F(ArcRenderTest, DebugArcOffsetsMoveTheDeviceArcWhileDebugPrinting) {
    Show(400);
    Window().Engine().ExecuteCommandLine("DEBUGARC 1 2 -3 4");
    EXPECT_EQ(std::vector<int>(cadArcDebugOffsets, cadArcDebugOffsets + 4), (std::vector<int>{1, 2, -3, 4}));
    auto arcBox = [&] {
        // A solid quarter of radius 100 about the view's centre: the device's arc.
        const auto calls =
            Record([](tRenderer& r) { r.DrawStyledArc(100, 0, 0, 0, 0, 100, 0, 1, 3, 0, 1, 0, 0); });
        const auto a =
            std::find_if(calls.begin(), calls.end(), [](const Call& c) { return c.name == "Arc"; });
        return a == calls.end() ? std::vector<int>{} : std::vector<int>(a->args.begin(), a->args.begin() + 4);
    };
    EXPECT_EQ(arcBox(), (std::vector<int>{100, 50, 301, 251}));
    cadDebugSwitches().debugPrinting = 1;
    EXPECT_EQ(arcBox(), (std::vector<int>{101, 52, 298, 255}));
    cadDebugSwitches().debugPrinting = 0;
    std::fill(cadArcDebugOffsets, cadArcDebugOffsets + 4, 0);
}

TEST_F(ArcRenderTest, PolygonBeingEnteredShowsOpenInTheContrastColour) {
    Show(400);
    // A U of three edges about the view's centre; the closing edge would run along y = 100.
    const std::vector<tPolygonPoint> polygon = {{-100, 100}, {-100, -100}, {100, -100}, {100, 100}};
    const auto calls = Record([&](tRenderer& r) { r.DisplayPolygon(polygon); });
    // Each drawn piece (dashed or not) lies along one side.
    bool left = false, bottom = false, right = false, top = false;
    for (std::size_t i = 0; i + 1 < calls.size(); ++i) {
        if (calls[i].name == "SelectPen") {
            EXPECT_EQ(calls[i].args.back(), 0) << "black against the grey background";
        }
        if (calls[i].name != "MoveTo" || calls[i + 1].name != "LineTo")
            continue;
        const auto& a = calls[i].args;
        const auto& b = calls[i + 1].args;
        left = left || (a[0] == 100 && b[0] == 100);
        right = right || (a[0] == 300 && b[0] == 300);
        bottom = bottom || (a[1] == 250 && b[1] == 250);
        top = top || (a[1] == 50 && b[1] == 50);
    }
    EXPECT_TRUE(left && bottom && right);
    EXPECT_FALSE(top);
}

TEST(ArcGeometry, SymbolStepIsTheChordAngleAndStaysFiniteBeyondTheDiameter) {
    struct Case {
        double radius, repeat, degrees;
    } cases[] = {
        {10, 5, 2 * std::asin(0.25) * 180 / std::numbers::pi},
        {1, 1, 60},
        {1, 2, 180},  // the repeat spans the diameter
        {1, 5, 180},  // beyond it: no NaN
        {0, 5, 180},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(cadSymbolArcStep(c.radius, c.repeat), c.degrees, 1e-9) << c.radius << " " << c.repeat;
}

TEST(ArcGeometry, PixelStepFloorMakesChordsAPixelLong) {
    for (double pixels : {10.0, 1e3, 5e4})
        EXPECT_NEAR(pixels * cadPixelStepFloor(pixels) * std::numbers::pi / 180, 1.0, 1e-9) << pixels;
    EXPECT_EQ(cadPixelStepFloor(1e15), 0.001);
    EXPECT_EQ(cadPixelStepFloor(0), 0.001);
}

TEST(ArcGeometry, LineArcCrossingsKeepOnlyPointsOnTheArc) {
    double out[4];
    // A horizontal line through a circle of radius 10: two crossings in order along it.
    ASSERT_EQ(cadIntersectLineArc(-20, 0, 20, 0, 0, 0, 10, 0, 360, out), 2);
    EXPECT_NEAR(out[0], -10, 1e-9);
    EXPECT_NEAR(out[2], 10, 1e-9);
    // The upper half only: the line at y = 5 meets it twice, at y = -5 not at all.
    EXPECT_EQ(cadIntersectLineArc(-20, 5, 20, 5, 0, 0, 10, 0, 180, out), 2);
    EXPECT_EQ(cadIntersectLineArc(-20, -5, 20, -5, 0, 0, 10, 0, 180, out), 0);
    // An arc across the zero angle (300 to 420 degrees) meets x = 9 on both sides of it.
    EXPECT_EQ(cadIntersectLineArc(9, -20, 9, 20, 0, 0, 10, 300, 420, out), 2);
    // A segment that stops short.
    EXPECT_EQ(cadIntersectLineArc(-5, 0, 5, 0, 0, 0, 10, 0, 360, out), 0);
}

TEST(ArcGeometry, CoincidenceAndEllipseRadius) {
    EXPECT_EQ(cadPointsCoincide(0, 0, 0.4, 0.5), 1);
    EXPECT_EQ(cadPointsCoincide(0, 0, 0.5, 0.5), 0);
    // Ratio 2: semi-axis 10 along the rotated x axis, 5 across it.
    EXPECT_NEAR(cadEllipseRadiusSquared(10, 0, 0, 7, 0, 2, 0), 100, 1e-9);
    EXPECT_NEAR(cadEllipseRadiusSquared(10, 0, 0, 0, 7, 2, 0), 25, 1e-9);
    EXPECT_NEAR(cadEllipseRadiusSquared(10, 0, 0, 0, 7, 2, 90), 100, 1e-9);
    EXPECT_NEAR(cadEllipseDistance(0, 5, 2, 0), 10, 1e-9);
}

}  // namespace
