// The print pen map, the rubber-band raster operation verb, the redraw
// statistics caption and the bitmap pass of the redraw.
#include <algorithm>
#include <string>
#include <vector>

#include "cad/render/pen_colours.h"
#include "cad/render/print_pens.h"
#include "cad/render/tdc.h"
#include "cad/window/cad_app.h"
#include "platform/gdi/recording_dc.h"
#include "window_fixture.h"

namespace {

// Checks print pen colours and window redraws by setting program-wide state and looking at the
// outcome. The pen map is called directly with a table of cases. The redraw tests add primitives
// to a fixture window, draw it on a CRecordingDC and search the noted calls by their text.
// OutputKind, ImageOutput and the print settings outlive a test, so a test that changes them puts
// them back at its end.
struct PrintCase {
    std::int32_t output, image;
    bool allBlack, autocad;
    // Either a pen number or, with kDirectColour set, a colour held in the value itself.
    std::int32_t value;
    COLORREF penColour;
    // An unmapped pen comes back as its own number. A mapped one is kDirectColour with the printed
    // colour in the low bytes, so kDirectColour alone is black.
    std::int32_t expected;
};

TEST(PrintPens, PensMapOnlyWhilePrinting) {
    // This is 0xC0C0C0, the colour the direct background case carries. Its three channels are
    // equal, so their order in the value does not matter.
    const COLORREF background = RGB(192, 192, 192);
    const PrintCase cases[] = {
        {0, 0, true, false, 3, RGB(0, 255, 0), 3},                        // the screen
        {5, 1, true, false, 3, RGB(0, 255, 0), 3},                        // image output
        {5, 0, true, false, 3, RGB(0, 255, 0), kDirectColour},            // all to black
        {5, 0, true, false, 3, background, kDirectColour | 0xFFFFFF},     // background stays white
        {5, 0, true, false, kDirectColour | 0x123456, 0, kDirectColour},  // direct colours too
        {5, 0, false, true, 7, RGB(255, 255, 255), kDirectColour},        // pen 7 prints black
        {5, 0, false, false, kDirectColour | 0xC0C0C0, 0, kDirectColour | 0xFFFFFF},  // background colour
        {5, 0, false, false, 3, RGB(0, 255, 0), 3},  // no printed colours kept
    };
    tPrintSettings& settings = cadPrintPenSettings();
    // A copy, not a second reference, so it still holds the old settings after the cases write
    // through settings.
    const tPrintSettings saved = settings;
    const std::int32_t savedAutoCad = cadAutoCadColours;
    // Printed colours another test of the run kept must not answer for the cases below.
    settings.hasPenColours = false;
    for (const PrintCase& c : cases) {
        OutputKind = c.output;
        ImageOutput = static_cast<std::int16_t>(c.image);
        settings.allPensToBlack = c.allBlack;
        cadAutoCadColours = c.autocad ? 1 : 0;
        EXPECT_EQ(cadPrintPenColour(c.value, c.penColour, background), c.expected) << c.value;
    }
    // OutputKind 5 and ImageOutput 0 still stand from the last row, so this call counts as
    // printing. The kept colour of pen 3 now replaces its green.
    settings.hasPenColours = true;
    settings.allPensToBlack = false;
    cadAutoCadColours = 0;
    settings.penColour[3] = RGB(1, 2, 3);
    EXPECT_EQ(cadPrintPenColour(3, RGB(0, 255, 0), background), kDirectColour | RGB(1, 2, 3));
    settings = saved;
    cadAutoCadColours = savedAutoCad;
    OutputKind = 0;
    ImageOutput = 0;
}

class RedrawExtrasTest : public WindowTest {};

TEST_F(RedrawExtrasTest, DebugRopAsksTheRubberBandRasterOperation) {
    const std::int32_t saved = RasterOpValue;
    Window().Engine().ExecuteCommandLine("DEBUGROP 13");
    EXPECT_EQ(RasterOpValue, 13);
    RasterOpValue = saved;
}

TEST_F(RedrawExtrasTest, StatisticsGoToTheFrameCaption) {
    CaptionFrame frame;
    auto window = std::make_unique<CCadWindow>(&frame);
    ASSERT_TRUE(window->CreateView(400, 300));
    window->gsSetLine(0, 0, 10, 10);
    // Stores the line just set, the single primitive the counts below refer to.
    window->gsAddPrim();
    cadRedrawStats.enabled = 1;
    CRecordingDC dc(400, 300);
    window->DrawOn(dc);
    cadRedrawStats.enabled = 0;
    std::string caption;
    frame.GetWindowText(caption);
    // A search backwards from position 0 can match only there, which makes this a prefix test. The
    // measured time that follows varies and is not compared.
    EXPECT_EQ(caption.rfind("Redraw loop time is ", 0), 0u) << caption;
    EXPECT_NE(caption.find("pchk=1,pplt=1,pclp=0"), std::string::npos) << caption;
    // Destroys the view while its parent frame still exists.
    window.reset();
}

TEST_F(RedrawExtrasTest, ViewCoveredWhenTheFrameSaysSo) {
    class CoveringFrame : public CWnd {
    public:
        CoveringFrame() { Create(nullptr, "frame", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0); }
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
            // The answer to this message is what cadIsViewCovered reports once initCadAPI has been
            // given the frame.
            if (message == kCadViewCoveredMessage)
                return covered;
            return CWnd::WindowProc(message, wParam, lParam);
        }
        int covered = 0;
    } frame;
    CCadWindow& w = Window();
    initCadAPI(&frame, nullptr, nullptr, 0, 0, 0, "TV");
    EXPECT_FALSE(cadIsViewCovered(&w));
    frame.covered = 1;
    EXPECT_TRUE(cadIsViewCovered(&w));
    unInitCadAPI();
    // The frame would still answer 1, so false here shows that it is no longer asked.
    EXPECT_FALSE(cadIsViewCovered(&w));
}

}  // namespace

namespace {

TEST_F(RedrawExtrasTest, ConstructionLinesCrossTheViewWhenShown) {
    CCadWindow& w = Window();
    UnitView();
    std::uint8_t* line = w.Engine().GetVirtualDrawing().AddGeometryRecord(52);
    ASSERT_NE(line, nullptr);
    double x = 0, y = 20.5;
    // Converts both values in place, and y then serves as the constant of the line equation.
    w.Engine().WorldToDrawing(x, y);
    cadPut(line, 12, 0.0);  // 0 x + 1 y = the drawing y of world 20.5
    cadPut(line, 20, 1.0);
    cadPut(line, 28, y);
    cadPut<std::int32_t>(line, 36, 4);
    auto redraw = [&] {
        // A new device for each redraw keeps the calls of the first out of the second result.
        CRecordingDC dc(400, 300);
        w.SetViewDirty();
        w.DrawOn(dc);
        return dc.GetCalls();
    };
    // Drawn in the geometry line type, the dotted style "Dot2", from the view's left edge.
    auto calls = redraw();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "MoveTo(0,129)"), calls.end())
        << ::testing::PrintToString(calls);
    // A second start on the same row shows that the line is broken into dashes, not drawn in one
    // stroke.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "MoveTo(9,129)"), calls.end())
        << ::testing::PrintToString(calls);
    cadPut<std::int16_t>(w.Engine().GetDrawingState().GetViewDefaults(), 12, 0);
    calls = redraw();
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "MoveTo(0,129)"), calls.end());
}

}  // namespace

namespace {

TEST_F(RedrawExtrasTest, PrintGivesLinesTheirPensPrintedWidth) {
    CCadWindow& w = Window();
    UnitView();
    w.gsSetPrimHeader(3, 0, 0, 0, 3, 1, 0, 0, 0);
    w.gsSetLine(-50, 0, 50, 0);
    w.gsAddPrim();
    tPrintSettings& print = cadPrintPenSettings();
    const tPrintSettings saved = print;
    print.penWidth[3] = 3.0;  // millimetres
    auto draw = [&] {
        CRecordingDC dc(400, 300);
        w.DrawOn(dc);
        const auto calls = dc.GetCalls();
        // The text holds style, width and colour together, so a pen of the right width in another
        // colour does not match.
        return std::find(calls.begin(), calls.end(), "SelectPen(0,3,0)") != calls.end();
    };
    OutputKind = 5;
    EXPECT_TRUE(draw());  // black, three pixels wide
    ImageOutput = 1;      // an image keeps the elements' own widths and colours
    EXPECT_FALSE(draw());
    ImageOutput = 0;
    OutputKind = 0;
    EXPECT_FALSE(draw());  // the screen too
    print = saved;
}

}  // namespace

namespace {

TEST_F(RedrawExtrasTest, WindowThatMayNotRedrawDrawsNothing) {
    CCadWindow& w = Window();
    w.gsSetLine(0, 0, 10, 10);
    w.gsAddPrim();
    w.gsSetCanRedraw(false);
    CRecordingDC off(400, 300);
    // Drops whatever was noted before the draw.
    off.ClearCalls();
    w.DrawOn(off);
    const auto calls = off.GetCalls();
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string& c) { return c.rfind("LineTo", 0) == 0; }),
              0);
    // Drawing the same line with the flag on proves that the zero above came from the flag and not
    // from an empty drawing.
    w.gsSetCanRedraw(true);
    CRecordingDC on(400, 300);
    w.DrawOn(on);
    const auto drawn = on.GetCalls();
    EXPECT_GT(std::count_if(drawn.begin(), drawn.end(),
                            [](const std::string& c) { return c.rfind("LineTo", 0) == 0; }),
              0);
}

}  // namespace
