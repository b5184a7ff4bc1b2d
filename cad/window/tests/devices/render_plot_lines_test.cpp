// Printed dashes cut in drawing units with the pattern running on across
// connected lines, the solid corner at a bend, and wide lines drawn as strokes.
#include <cmath>
#include <limits>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cad/base/debug_switches.h"
#include "cad/render/display_settings.h"
#include "cad/render/draw_modes.h"
#include "cad/render/plot_lines.h"
#include "cad/render/print_state.h"
#include "cad/render/tdc.h"
#include "cad/store/line_type_table.h"
#include "platform/gdi/recording_dc.h"
#include "window_fixture.h"

namespace {

struct tSegment {
    int x1, y1, x2, y2;
    bool operator==(const tSegment&) const = default;
};

std::ostream& operator<<(std::ostream& out, const tSegment& s) {
    return out << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ")";
}

constexpr double kMm = 100000;  // drawing units per millimetre of paper
constexpr int kHalfType = 13;   // pattern 10 mm long, drawn over its first half

class PlotLinesTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        Window();  // a new window loads its line styles
        m_types = cadLineTypes();
        ASSERT_TRUE(cadLineTypes().Define("13 HALF 10 16 0 50 100"));
        cadResetStyledLines();
        OutputKind = 5;
    }
    void TearDown() override {
        if (m_old != nullptr)
            Window().SetpDC(m_old);
        m_wrapper.reset();
        OutputKind = 0;
        cadDebugSwitches().debugPrinting = 0;
        OutputIsPlotter = 0;
        cadSolidFatLines = 1;
        cadLineTypes() = m_types;
        cadResetStyledLines();
        WindowTest::TearDown();
    }
    // A 400-pixel wide view of pixelUnits drawing units per pixel, drawing x = 0
    // at the left edge and y = 0 across the middle, drawn into the recorder.
    void Paper(double pixelUnits, double left = 0) {
        View(400 * pixelUnits, left + 200 * pixelUnits, 0);
        Window().GetVPort()->UpdateFromClient();
        m_wrapper = std::make_unique<tDC>(&m_dc, &Window().Engine().GetLayerTable());
        m_old = Window().SetpDC(m_wrapper.get());
    }
    // The segments drawn since the last call, in device units.
    std::vector<tSegment> Drawn() {
        std::vector<tSegment> out;
        int mx = 0, my = 0;
        for (const std::string& call : m_dc.GetCalls()) {
            int a = 0, b = 0;
            if (std::sscanf(call.c_str(), "MoveTo(%d,%d)", &a, &b) == 2) {
                mx = a;
                my = b;
            } else if (std::sscanf(call.c_str(), "LineTo(%d,%d)", &a, &b) == 2) {
                out.push_back({mx, my, a, b});
                mx = a;
                my = b;
            }
        }
        m_dc.ClearCalls();
        return out;
    }
    int Middle() {
        int x = 0, y = 0;
        Window().GetVPort()->WorldToScreen(0, 0, x, y);
        return y;
    }

    CRecordingDC m_dc{400, 300};

private:
    tLineTypeTable m_types;
    std::unique_ptr<tDC> m_wrapper;
    tDC* m_old = nullptr;
};

TEST(AngleDifference, BringsTheDifferenceIntoHalfATurn) {
    struct Case {
        double a, b, expected;
    } cases[] = {{10, 350, 20}, {350, 10, -20}, {90, 45, 45}, {-170, 170, 20}, {180, 0, 180}, {0, 0, 0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(cadAngleDifference(c.a, c.b), c.expected) << c.a << " " << c.b;
}

TEST_F(PlotLinesTest, PatternRunsOnAcrossConnectedLines) {
    Paper(kMm);  // one pixel per millimetre
    tRenderer& r = Window().Renderer();
    const int y = Middle();
    r.DisplayLine(0, 0, 7 * kMm, 0, kHalfType, 3, 0);
    EXPECT_EQ(Drawn(), (std::vector<tSegment>{{0, y, 5, y}}));
    EXPECT_EQ(PatternPhase, 70);
    // The second line starts at 70 % of the pattern: its dash runs from 3 to 8 mm along it.
    r.DisplayLine(7 * kMm, 0, 17 * kMm, 0, kHalfType, 3, 0);
    EXPECT_EQ(Drawn(), (std::vector<tSegment>{{10, y, 15, y}}));
    // A line that does not start at the last end starts the pattern afresh.
    r.DisplayLine(30 * kMm, 0, 37 * kMm, 0, kHalfType, 3, 0);
    EXPECT_EQ(Drawn(), (std::vector<tSegment>{{30, y, 35, y}}));
}

TEST_F(PlotLinesTest, ShortLineInsideADashIsDrawnWhole) {
    Paper(kMm);
    tRenderer& r = Window().Renderer();
    const int y = Middle();
    r.DisplayLine(0, 0, 2 * kMm, 0, kHalfType, 3, 0);
    Drawn();
    r.DisplayLine(2 * kMm, 0, 3 * kMm, 0, kHalfType, 3, 0);
    EXPECT_EQ(Drawn(), (std::vector<tSegment>{{2, y, 3, y}}));
    EXPECT_EQ(PatternPhase, 30);
}

TEST_F(PlotLinesTest, BendAfterALongLineGetsASolidCorner) {
    Paper(kMm);
    tRenderer& r = Window().Renderer();
    const int y = Middle();
    r.DisplayLine(0, 0, 25 * kMm, 0, kHalfType, 3, 0);
    EXPECT_EQ(Drawn(), (std::vector<tSegment>{{0, y, 5, y}, {10, y, 15, y}, {20, y, 25, y}}));
    // 30 degrees up from the shared end: 2 mm solid back along the first line, then a fresh pattern.
    r.DisplayLine(25 * kMm, 0, 25 * kMm + 10 * kMm * 0.8660254037844386, 10 * kMm * 0.5, kHalfType, 3, 0);
    const std::vector<tSegment> drawn = Drawn();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0], (tSegment{23, y, 25, y}));
    EXPECT_EQ(drawn[1].x1, 25);
    EXPECT_EQ(drawn[1].y1, y);
    EXPECT_NEAR(drawn[1].x2, 25 + 5 * 0.866, 1);
    // A bend of less than 20 degrees keeps the pattern and adds no corner.
    cadResetStyledLines();
    r.DisplayLine(0, 0, 25 * kMm, 0, kHalfType, 3, 0);
    Drawn();
    r.DisplayLine(25 * kMm, 0, 35 * kMm, 1 * kMm, kHalfType, 3, 0);
    const std::vector<tSegment> gentle = Drawn();
    ASSERT_EQ(gentle.size(), 1u);
    EXPECT_NEAR(gentle[0].x1, 30, 1);
}

TEST_F(PlotLinesTest, PatternEndingAtItsLengthAndTypesWithoutALength) {
    Paper(kMm);
    tRenderer& r = Window().Renderer();
    const int y = Middle();
    // Its last dash closes the period (no separate closing 100): no stray dots after it.
    ASSERT_TRUE(cadLineTypes().Define("14 EDGE 10 16 0 40 60 100"));
    r.DisplayLine(0, 0, 20 * kMm, 0, 14, 3, 0);
    EXPECT_EQ(Drawn(), (std::vector<tSegment>{{0, y, 4, y}, {6, y, 10, y}, {10, y, 14, y}, {16, y, 20, y}}));
    // A type whose repeat length is 0 has nothing to cut: drawn whole.
    ASSERT_TRUE(cadLineTypes().Define("15 FLAT 0 16 0 50 100"));
    r.DisplayLine(0, 0, 20 * kMm, 0, 15, 3, 0);
    EXPECT_EQ(Drawn(), (std::vector<tSegment>{{0, y, 20, y}}));
}

TEST_F(PlotLinesTest, OnTheScreenDashesStayDeviceDashesUnlessTheViewShowsLineTypes) {
    OutputKind = 0;
    Paper(kMm);
    Window().Renderer().DisplayLine(0, 0, 7 * kMm, 0, kHalfType, 3, 0);
    EXPECT_EQ(PatternPhase, 0);  // the styled routine was not used
}

TEST_F(PlotLinesTest, WideLineIsFilledWithStrokesOrOutlined) {
    Paper(5000, -10 * kMm);  // 0.05 mm a pixel: strokes 0.25 mm apart are 5 pixels apart
    tRenderer& r = Window().Renderer();
    const int y = Middle();
    const auto rows = [&] {
        std::set<int> out;
        for (const tSegment& s : Drawn()) {
            EXPECT_EQ(s.y1, s.y2);
            EXPECT_EQ(s.x1, 200 - 10) << "the stroke starts half the width before the line";
            out.insert(s.y1 - y);
        }
        return out;
    };
    // A debug print and a plotter both fill wide lines with strokes.
    for (const bool plotter : {false, true}) {
        cadDebugSwitches().debugPrinting = plotter ? 0 : 1;
        OutputIsPlotter = plotter ? 1 : 0;
        cadSolidFatLines = 1;
        r.DisplayLine(0, 0, 5 * kMm, 0, 1, 3, 10);
        EXPECT_EQ(rows(), (std::set<int>{-10, -5, 0, 5, 10})) << plotter;
        cadSolidFatLines = 0;
        r.DisplayLine(0, 0, 5 * kMm, 0, 1, 3, 10);
        EXPECT_EQ(rows(), (std::set<int>{-10, 10})) << plotter;
    }
}

TEST_F(PlotLinesTest, SlantedWideLineStrokesStayWithinTheWidth) {
    Paper(5000, -10 * kMm);
    tRenderer& r = Window().Renderer();
    r.PlotWideLine(4 * kMm, 4 * kMm, 0, 0, 1, 3, 10);
    const std::vector<tSegment> drawn = Drawn();
    ASSERT_EQ(drawn.size(), 5u);
    const int x0 = 200, y0 = Middle();
    for (const tSegment& s : drawn) {
        // Every stroke is parallel to the line and ends within half the width of its ends.
        EXPECT_NEAR(s.x2 - s.x1, s.y1 - s.y2, 2) << s;
        EXPECT_LE(std::hypot(s.x1 - x0, s.y1 - y0), 10 + 2) << s;
        EXPECT_LE(std::hypot(s.x2 - (x0 + 80), s.y2 - (y0 - 80)), 10 + 2) << s;
    }
    // The middle stroke reaches half the width past each end.
    EXPECT_NEAR(drawn[2].x1, x0 - 7, 1);
}

TEST_F(PlotLinesTest, AWideLineFarFromTheOriginOrOfAnyWidthEndsItsStrokes) {
    Paper(5000, -10 * kMm);
    tRenderer& r = Window().Renderer();
    cadSolidFatLines = 1;
    // Far out a stroke's spacing is lost in the coordinate, and a damaged
    // record's width asks for strokes without number: both end.
    r.PlotWideLine(1e22, 0, 1e22, 5 * kMm, 1, 3, 10);
    for (const auto& [x2, y2] : {std::pair{5.0 * kMm, 0.0}, {0.0, 5.0 * kMm}, {4.0 * kMm, 4.0 * kMm}})
        r.PlotWideLine(0, 0, x2, y2, 1, 3, 1e30);
    Drawn();
    // A width that is no number is drawn thin.
    r.PlotWideLine(0, 0, 5 * kMm, 0, 1, 3, std::nan(""));
    EXPECT_EQ(Drawn().size(), 1u);
}

TEST_F(PlotLinesTest, APatternStretchedPastTheLineByItsWidthDrawsTheLineWhole) {
    Paper(kMm);
    tRenderer& r = Window().Renderer();
    const int y = Middle();
    // A damaged width: huge or endless, the pattern outgrows the line.
    for (const double width : {3e38, std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(width);
        cadResetStyledLines();
        r.DisplayLine(0, 0, 25 * kMm, 0, kHalfType, 3, width);
        EXPECT_EQ(Drawn(), (std::vector<tSegment>{{0, y, 25, y}}));
    }
}

}  // namespace
