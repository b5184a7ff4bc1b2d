/*
 * Checks what the road window draws. In general a drawing call runs inside Drawn, which hands back
 * the device calls as strings, and Lines or Only picks out those a test compares, Lines giving one
 * string for each MoveTo with its LineTo. Other tests read the pixels of the client area back, or
 * the calls of a recording printer device. Expected pixels follow from the view: SquareRoad shows
 * -25 to 25 both ways on 200 by 200 pixels, so x lands at 100 + 4x and level y at 100 - 4y. A view
 * has to be started before sections are drawn, since an inactive window draws none.
 */
#include <geos_c.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "database/road/long_section.h"
#include "database/strings/xsection.h"
#include "platform/ui/control_looks.h"
#include "road_view_fixture.h"

namespace {

using RoadPlot = RoadView;

// The ends are in world units, x across and y in levels. An empty list of lines means that the
// call must draw nothing.
struct ClipCase {
    const char* name;
    double x1, y1, x2, y2;
    std::vector<std::string> lines;
};

// A cut line keeps its direction: from (0, 50) down to (0, 0) it enters at level 25, so it starts
// at pixel (100, 0). The last case has neither end beyond the same side, so no single limit rules
// it out. Along it x + y is 60, while the view's corner (25, 25) reaches only 50, so it still
// misses the view.
TEST_F(RoadPlot, WorldLinesAreClippedToTheView) {
    CRoadWnd& road = SquareRoad();
    const ClipCase cases[] = {
        {"inside", -5, 5, 10, -20, {"MoveTo(80,80) LineTo(140,180)"}},
        {"from (0, 0) out to the right", 0, 0, 50, 0, {"MoveTo(100,100) LineTo(200,100)"}},
        {"in from above, the other way", 0, 50, 0, 0, {"MoveTo(100,0) LineTo(100,100)"}},
        {"across, both ends out", -50, -50, 50, 50, {"MoveTo(0,200) LineTo(200,0)"}},
        {"wholly left", -60, 0, -30, 10, {}},
        {"wholly above", -10, 30, 10, 40, {}},
        {"past a corner", 20, 40, 40, 20, {}},
    };
    for (const ClipCase& c : cases)
        EXPECT_EQ(Lines(Drawn([&] { road.PlotLine(1, 1, c.x1, c.y1, c.x2, c.y2, PS_SOLID); })), c.lines)
            << c.name;
}

// GEOS's intersection of the line with the view's box, its end nearer the
// line's start first.
std::pair<PNT_2D_record, PNT_2D_record> GeosClip(double x1, double y1, double x2, double y2,
                                                 const _bsRECT& box) {
    // The line has to cross the box: two points are read from the result, and an empty
    // intersection or a mere touch has no second one.
    GEOSContextHandle_t h = GEOS_init_r();
    GEOSCoordSequence* line = GEOSCoordSeq_create_r(h, 2, 2);
    GEOSCoordSeq_setXY_r(h, line, 0, x1, y1);
    GEOSCoordSeq_setXY_r(h, line, 1, x2, y2);
    // The linestring takes over the sequence, which is why line is not destroyed separately below.
    GEOSGeometry* segment = GEOSGeom_createLineString_r(h, line);
    // GEOS wants the lower bound of each axis before the upper one, while a view may run either
    // way.
    GEOSGeometry* area =
        GEOSGeom_createRectangle_r(h, std::fmin(box.left, box.right), std::fmin(box.bottom, box.top),
                                   std::fmax(box.left, box.right), std::fmax(box.bottom, box.top));
    GEOSGeometry* inside = GEOSIntersection_r(h, segment, area);
    // The sequence still belongs to inside, so both points are copied out before inside is
    // destroyed.
    const GEOSCoordSequence* ends = GEOSGeom_getCoordSeq_r(h, inside);
    PNT_2D_record a{}, b{};
    GEOSCoordSeq_getXY_r(h, ends, 0, &a.x, &a.y);
    GEOSCoordSeq_getXY_r(h, ends, 1, &b.x, &b.y);
    GEOSGeom_destroy_r(h, inside);
    GEOSGeom_destroy_r(h, area);
    GEOSGeom_destroy_r(h, segment);
    GEOS_finish_r(h);
    // PlotLine draws from the line's own start, so the comparison end by end needs the same order
    // here, whichever way round GEOS returns the points.
    if (std::hypot(a.x - x1, a.y - y1) > std::hypot(b.x - x1, b.y - y1))
        std::swap(a, b);
    return {a, b};
}

// The view is 120 across on 300 pixels, 2.5 a unit, and ratio 2 makes that 5 a level, so its 40
// levels fill the 200 pixels exactly. GEOS cuts with the limits read back from the window, not
// with the view passed in, so the check also holds for a view that fitting has widened.
TEST_F(RoadPlot, ClippedLinesEndWhereGeosCutsThemWithTheView) {
    CRoadWnd& road = MakeRoad(2, 300, 200);
    const _bsRECT view{-40, 80, 30, -10};
    road.InitView(&view, 0, 1);
    _bsRECT shown{};
    road.GetViewLimits(shown);
    const double lines[][4] = {
        {-100, 5, 200, 17},    // in at the left, out at the right
        {150, 40, 10, -30},    // in at the right, out below, the other way
        {-35, 100, -20, -90},  // steep, through both levels
        {70, -20, -60, 25},    // up leftwards
        {0, 0, 300, 60},       // from inside out through the right
    };
    for (const auto& l : lines) {
        const auto [from, to] = GeosClip(l[0], l[1], l[2], l[3], shown);
        const CPoint a = road.UserWindow(from.x, from.y);
        const CPoint b = road.UserWindow(to.x, to.y);
        const std::vector<std::string> drawn =
            Lines(Drawn([&] { road.PlotLine(1, 1, l[0], l[1], l[2], l[3], 0); }));
        ASSERT_EQ(drawn.size(), 1u) << l[0] << "," << l[1];
        int ax = 0, ay = 0, bx = 0, by = 0;
        // Stops unless all four numbers were read, as the ends would otherwise be compared with
        // the zeros they start from.
        ASSERT_EQ(std::sscanf(drawn[0].c_str(), "MoveTo(%d,%d) LineTo(%d,%d)", &ax, &ay, &bx, &by), 4);
        // A pixel either way: the ends are truncated from slightly different doubles.
        EXPECT_NEAR(ax, a.x, 1) << drawn[0];
        EXPECT_NEAR(ay, a.y, 1) << drawn[0];
        EXPECT_NEAR(bx, b.x, 1) << drawn[0];
        EXPECT_NEAR(by, b.y, 1) << drawn[0];
    }
}

// DrawLine takes pixels and is not scaled by the view. A negative pen falls back to pen 1, and the
// two button pens take system colours instead of the pen table's. The face pen also ignores the
// width it is given: it is a tenth of the window's outer height, whatever the 4 says.
TEST_F(RoadPlot, LinesTakeTheirPensColourWidthStyleAndTheDrawingMode) {
    CRoadWnd& road = SquareRoad();
    RECT outer{};
    road.GetWindowRect(&outer);
    struct {
        int pen;
        int width;
        std::string selected;
    } cases[] = {
        {5, 3, PenCall(Cad().gsGetPenColor(5), 3, PS_DASH)},
        {256 + 5, 1, PenCall(Cad().gsGetPenColor(5), 1, PS_DASH)},  // the low byte
        {-7, 2, PenCall(Cad().gsGetPenColor(1), 2, PS_DASH)},
        {CRoadWnd::kButtonShadowPen, 4, PenCall(GetSysColor(COLOR_BTNSHADOW), 4, PS_DASH)},
        {CRoadWnd::kButtonFacePen, 4,
         PenCall(GetSysColor(COLOR_BTNFACE), (outer.bottom - outer.top) / 10, PS_DASH)},
    };
    for (const auto& c : cases) {
        const auto calls =
            Drawn([&] { road.DrawLine(c.pen, c.width, CPoint(1, 2), CPoint(30, 40), PS_DASH); });
        EXPECT_EQ(Only(calls, {"SetROP2", "SelectPen", "MoveTo", "LineTo"}),
                  (std::vector<std::string>{"SetROP2(13)", c.selected, "MoveTo(1,2)", "LineTo(30,40)"}))
            << c.pen;
    }
    // The mode stays with the window and is set on the device again for each line: 13 above is
    // R2_COPYPEN, 10 is R2_NOTXORPEN.
    road.SetDrawingMode(R2_NOTXORPEN);
    EXPECT_EQ(Only(Drawn([&] { road.DrawLine(1, 1, CPoint(0, 0), CPoint(5, 5), 0); }), {"SetROP2"}),
              std::vector<std::string>{"SetROP2(10)"});
}

// The view's middle (0, 0) is pixel (100, 100) at any ratio. Pen -3 falls back to pen 1 for points
// as it does for lines. The rectangle comes as separate sides, each with its own MoveTo, in the
// order left, bottom, top, right. The arc's radius is the distance from (100, 100) to (130, 140),
// the root of 30² + 40², and the end point only gives a direction.
TEST_F(RoadPlot, PointsRectanglesAndArcsInPixels) {
    CRoadWnd& road = MakeRoad(2, 200, 200);
    const _bsRECT view{-25, 25, 25, -25};
    road.InitView(&view, 0, 1);
    EXPECT_EQ(Only(Drawn([&] { road.PlotPoint(-3, 0, 0); }), {"SelectBrush", "PatBlt"}),
              (std::vector<std::string>{"SelectBrush(0," + std::to_string(Cad().gsGetPenColor(1)) + ",0)",
                                        "PatBlt(100,100,2,2," + std::to_string(PATCOPY) + ")"}));
    EXPECT_EQ(Lines(Drawn([&] { road.DrawRect(CPoint(10, 20), CPoint(50, 80), PS_SOLID); })),
              (std::vector<std::string>{"MoveTo(10,20) LineTo(10,80)", "MoveTo(50,80) LineTo(10,80)",
                                        "MoveTo(10,20) LineTo(50,20)", "MoveTo(50,80) LineTo(50,20)"}));
    // r = 50 from the centre to the start; a box r / 2 wide either side at ratio 2.
    EXPECT_EQ(Only(Drawn([&] { road.DrawArc(1, 1, CPoint(100, 100), CPoint(130, 140), CPoint(60, 100), 0); }),
                   {"Arc"}),
              std::vector<std::string>{"Arc(75,150,125,50,130,140,60,100)"});
}

// A size of 1.5 is 1.5 * 4 = 6 pixels, passed on as -6, the sign by which GDI takes a character
// height. The angle is cut to whole degrees before it becomes tenths, so 90.7 gives 900 and not
// 907.
TEST_F(RoadPlot, TextSizesArePixelsWhenNegativeElseLevelUnits) {
    CRoadWnd& road = SquareRoad();  // 4 pixels a level unit
    const auto fontOf = [&](double size, double angle) {
        return Only(Drawn([&] { road.PlotText("Ch 100", 0, 0, size, 0, angle, 1, 1); }), {"SelectFont"});
    };
    EXPECT_EQ(fontOf(-12, 0), std::vector<std::string>{"SelectFont(-12,400,0,)"});
    EXPECT_EQ(fontOf(1.5, 0), std::vector<std::string>{"SelectFont(-6,400,0,)"});
    EXPECT_EQ(fontOf(2.5, 90.7), std::vector<std::string>{"SelectFont(-10,400,900,)"});
    // Zoomed in twice as far: a level-unit text doubles, a pixel text stays.
    const _bsRECT closer{-12.5, 12.5, 12.5, -12.5};
    // Half the width on the same 200 pixels makes 8 pixels a unit, so 1.5 becomes 12.
    road.InitView(&closer, 0, 1);
    EXPECT_EQ(fontOf(1.5, 0), std::vector<std::string>{"SelectFont(-12,400,0,)"});
    EXPECT_EQ(fontOf(-12, 0), std::vector<std::string>{"SelectFont(-12,400,0,)"});
}

// Lines are 12 pixels apart for a text 10 pixels high. At 0 degrees the step goes down the screen;
// at 90 degrees, where the text reads upwards, the next line lies to the right, so x grows and y
// stays.
TEST_F(RoadPlot, TextLinesStepDownTheirOwnDirection) {
    CRoadWnd& road = SquareRoad();
    const auto texts = [&](double angle) {
        return Only(Drawn([&] { road.DrawTextA("Top\nMiddle\nEnd", CPoint(50, 60), -10, 0, angle, 1, 1); }),
                    {"TextOut"});
    };
    EXPECT_EQ(texts(0), (std::vector<std::string>{"TextOut(50,60,\"Top\")", "TextOut(50,72,\"Middle\")",
                                                  "TextOut(50,84,\"End\")"}));
    EXPECT_EQ(texts(90), (std::vector<std::string>{"TextOut(50,60,\"Top\")", "TextOut(62,60,\"Middle\")",
                                                   "TextOut(74,60,\"End\")"}));
    // An empty line ends the text.
    EXPECT_EQ(Only(Drawn([&] { road.DrawTextA("One\n\nLost", CPoint(0, 0), -10, 0, 0, 1, 1); }), {"TextOut"}),
              std::vector<std::string>{"TextOut(0,0,\"One\")"});
}

TEST_F(RoadPlot, TextOriginsGiveTheirAlignments) {
    CRoadWnd& road = SquareRoad();
    // Sums of GDI flags: 24 is the baseline, 6 centred, 2 right, 0 left and top. Origins 1 to 3
    // are thus left, 4 to 6 centred and 7 to 9 right, the last of each three hanging from the top
    // and the others standing on the baseline. The values just outside, 0 and 10, fall back to
    // left and top.
    const int expected[] = {0, 24, 24, 0, 30, 30, 6, 26, 26, 2, 0};  // origins 0 to 10
    for (int origin = 0; origin <= 10; ++origin) {
        const auto calls = Drawn([&] { road.DrawTextA("A", CPoint(0, 0), -10, 0, 0, 2, origin); });
        EXPECT_EQ(Only(calls, {"SetTextAlign", "SetTextColor", "SetBkMode"}),
                  (std::vector<std::string>{"SetTextAlign(" + std::to_string(expected[origin]) + ")",
                                            "SetTextColor(" + std::to_string(Cad().gsGetPenColor(2)) + ")",
                                            "SetBkMode(" + std::to_string(TRANSPARENT) + ")"}))
            << origin;
    }
}

// Offset 5 at level 10 is pixel (120, 60), and the tick reaches 5 pixels either way. The shift of
// 2.5 levels is 10 pixels, which puts the point at row 70.
TEST_F(RoadPlot, ACrossSectionOfOnePointDrawsATickAndAPointALongSectionOnlyThePoint) {
    CRoadWnd& road = SquareRoad();
    XSECTION section{};
    section.count = 1;
    section.points[0] = SECTMEM{5, 10, 0, 0};
    const auto cross = Drawn([&] { road.PlotSection(3, section, 2.5, 1, 0); });
    // The tick at the level as given, the point at the level lowered by the shift.
    EXPECT_EQ(Lines(cross), std::vector<std::string>{"MoveTo(120,65) LineTo(120,55)"});
    EXPECT_EQ(Only(cross, {"PatBlt"}),
              std::vector<std::string>{"PatBlt(120,70,2,2," + std::to_string(PATCOPY) + ")"});
    LongSection along;
    along.AddOffsetElevation(5, 10, 0);
    const auto longCalls = Drawn([&] { road.PlotLongSection(3, &along, 2.5, 1, 0); });
    EXPECT_TRUE(Lines(longCalls).empty());
    EXPECT_EQ(Only(longCalls, {"PatBlt"}).size(), 1u);
}

// With a shift of 5 the middle point, level 5, joins at level 0, which is row 100. Its tick stays
// about the unshifted level at row 80, from 85 to 75. The end points get no tick.
TEST_F(RoadPlot, SectionsJoinTheirPointsLoweredByTheShiftWithTicksAtInteriorPoints) {
    CRoadWnd& road = SquareRoad();
    XSECTION section{};
    section.count = 3;
    section.points[0] = SECTMEM{-20, 0, 0, 0};
    section.points[1] = SECTMEM{0, 5, 0, 0};
    section.points[2] = SECTMEM{20, 0, 0, 0};
    const auto calls = Drawn([&] { road.PlotSection(4, section, 5, 1, 1); });
    EXPECT_EQ(Lines(calls),
              (std::vector<std::string>{"MoveTo(20,120) LineTo(100,100)", "MoveTo(100,100) LineTo(180,120)",
                                        "MoveTo(100,85) LineTo(100,75)"}));
    // The joining lines in one pen, bold, the tick in a thin one.
    EXPECT_EQ(Only(calls, {"SelectPen"}), (std::vector<std::string>{PenCall(Cad().gsGetPenColor(4), 2),
                                                                    PenCall(Cad().gsGetPenColor(4), 1)}));
    LongSection along;
    along.AddOffsetElevation(-20, 0, 0);
    along.AddOffsetElevation(0, 5, 0);
    along.AddOffsetElevation(20, 0, 0);
    EXPECT_EQ(
        Lines(Drawn([&] { road.PlotLongSection(4, &along, 5, 0, 0); })),
        (std::vector<std::string>{"MoveTo(20,120) LineTo(100,100)", "MoveTo(100,100) LineTo(180,120)"}));
    // A count past the points held draws only the points held.
    for (int i = 0; i < kSectionCapacity; ++i)
        section.points[i] = SECTMEM{-20 + i * 0.2, 3, 0, 0};
    // The points have to lie within the view for this count, since a line wholly outside would
    // draw nothing and be missed. From -20 in steps of 0.2 the right limit 25 is reached at index
    // 225.
    section.count = 9999;
    EXPECT_EQ(Lines(Drawn([&] { road.PlotSection(4, section, 0, 0, 0); })).size(), kSectionCapacity - 1u);
}

// The client area's pixels, row by row.
std::vector<COLORREF> RoadPlotPixels(CRoadWnd& road) {
    const ShownPixels shown(road);
    // EXPECT and not ASSERT, because a fatal assertion can only stand in a function that returns
    // nothing.
    EXPECT_TRUE(shown.copied);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < shown.size.cy; ++y)
        for (int x = 0; x < shown.size.cx; ++x)
            pixels.push_back(shown.At(x, y));
    return pixels;
}

// Draws on the window itself, without Drawn, and compares whole pictures. This covers what the
// call strings cannot show, such as the clipped last line and the pen widths as they appear.
TEST_F(RoadPlot, ASectionOnTheClientAreaShowsWhatItsLinesAndTicksDrawnOneByOneShow) {
    CRoadWnd& road = SquareRoad();
    // Any paint still waiting has to run first, or it could wipe the drawing between two readings.
    road.UpdateWindow();
    const std::vector<COLORREF> blank = RoadPlotPixels(road);
    XSECTION section{};
    section.count = 4;
    section.points[0] = SECTMEM{-20, -3, 0, 0};
    section.points[1] = SECTMEM{-4, 6, 0, 0};
    section.points[2] = SECTMEM{7, 1, 0, 0};
    section.points[3] = SECTMEM{30, 9, 0, 0};  // beyond the view: clipped
    for (int i = 1; i < section.count; ++i)
        road.PlotLine(4, 2, section.points[i - 1].offset, section.points[i - 1].elevation - 2,
                      section.points[i].offset, section.points[i].elevation - 2, PS_SOLID);
    for (int i = 1; i + 1 < section.count; ++i) {
        const CPoint p = road.UserWindow(section.points[i].offset, section.points[i].elevation);
        road.DrawLine(4, 1, CPoint(p.x, p.y + 5), CPoint(p.x, p.y - 5), PS_SOLID);
    }
    const std::vector<COLORREF> oneByOne = RoadPlotPixels(road);
    // Without this the last comparison could pass on two empty pictures.
    ASSERT_NE(oneByOne, blank);
    const _bsRECT view{-25, 25, 25, -25};
    road.InitView(&view, 0, 1);
    road.UpdateWindow();
    // Starting the view again clears the client area, so nothing drawn by hand is left to be
    // mistaken for the section's output.
    ASSERT_TRUE(RoadPlotPixels(road) == blank);
    road.PlotSection(4, section, 2, 1, 1);
    EXPECT_TRUE(RoadPlotPixels(road) == oneByOne);
    EXPECT_EQ(road.DrawingDevice(), nullptr) << "the client area is drawn on again";
}

// No view is started here, so not even a pen is selected.
TEST_F(RoadPlot, SectionsOnAnInactiveWindowDrawNothing) {
    CRoadWnd& road = MakeRoad(1, 200, 200);
    XSECTION section{};
    section.count = 2;
    section.points[1] = SECTMEM{1, 1, 0, 0};
    EXPECT_TRUE(Drawn([&] { road.PlotSection(1, section, 0, 1, 0); }).empty());
}

}  // namespace

namespace {

TEST_F(RoadPlot, WhilePrintingLinesArcsAndTextsGoToThePrinterAndPointsStayOnTheScreen) {
    CRoadWnd& road = WideRoad();  // 60 across: 10 printer units a unit on 600
    CRecordingDC printer(1000, 800);
    road.StartPrint(&printer, RECT{0, 0, 600, 400});
    // Drops what starting the print sent to the device, so that only the calls below are compared.
    printer.ClearCalls();
    const auto screen = Drawn([&] {
        road.PlotLine(5, 1, 130, 30, 140, 30, PS_DOT);
        road.PlotArc(5, 1, 130, 30, 140, 30, 130, 40, PS_DOT);
        road.PlotText("Ch 130", 130, 30, 1.0, 0, 0, 5, 1);
        road.PlotPoint(5, 130, 30);
    });
    road.EndPrint();
    const std::vector<std::string> printed = printer.GetCalls();
    // The centre at 350 + 300 across and 200 down; r = 100 on the printer.
    EXPECT_EQ(Only(printed, {"Arc"}), std::vector<std::string>{"Arc(550,300,750,100,750,200,650,100)"});
    EXPECT_EQ(Lines(printed), std::vector<std::string>{"MoveTo(650,200) LineTo(750,200)"});
    // The line's and the arc's pen (the printer's line puts its old pen back).
    const std::vector<std::string> pens = Only(printed, {"SelectPen"});
    // One for the line and one for the arc: the width asked for is 1 and the style PS_DOT, but the
    // printer gets a solid pen 2 wide.
    EXPECT_EQ(std::count(pens.begin(), pens.end(), PenCall(Cad().gsGetPenColor(5), 2, PS_SOLID)), 2);
    EXPECT_EQ(Only(printed, {"TextOut"}), std::vector<std::string>{"TextOut(650,200,\"Ch 130\")"});
    // The screen keeps its own scale while printing: 5 pixels a unit from x 100 and down from
    // level 50 put (130, 30) at (150, 100).
    EXPECT_EQ(Only(screen, {"PatBlt"}),
              std::vector<std::string>{"PatBlt(150,100,2,2," + std::to_string(PATCOPY) + ")"});
    EXPECT_EQ(Only(screen, {"MoveTo", "LineTo", "Arc", "TextOut"}), std::vector<std::string>{});
}

}  // namespace

namespace {

TEST_F(RoadPlot, APointMarkIsTwoByTwoPixelsFromItsUpperLeft) {
    CRoadWnd& road = SquareRoad();
    road.UpdateWindow();
    road.PlotPoint(2, 0, 0);  // pixel (100, 100)
    const COLORREF pen = Cad().gsGetPenColor(2);
    // A white pen could not be told from the background, and the checks on the neighbouring pixels
    // would prove nothing.
    ASSERT_NE(pen, RGB(255, 255, 255));
    for (const auto& [x, y] : {std::pair{100, 100}, {101, 100}, {100, 101}, {101, 101}})
        EXPECT_EQ(ShownAt(x, y), pen) << x << "," << y;
    for (const auto& [x, y] : {std::pair{99, 100}, {102, 100}, {100, 99}, {100, 102}})
        EXPECT_EQ(ShownAt(x, y), RGB(255, 255, 255)) << x << "," << y;
}

}  // namespace
