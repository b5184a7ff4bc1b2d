// Arrows and dimensions drawn from their records: shafts and heads, witness
// lines, dimension lines and arcs, where the heads and the text go, and the
// tolerance parts of dimension texts.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "cad/render/dimension_defaults.h"
#include "cad/render/dimension_draw.h"
#include "cad/render/draw_modes.h"
#include "cad/render/tdc.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/record_header.h"
#include "cad/store/stroke_font.h"
#include "platform/gdi/recording_dc.h"
#include "recorded_calls.h"
#include "window_fixture.h"

namespace {

// One pixel is one dimension unit (a tenth of a millimetre of paper); the
// drawing origin is at pixel (200, 150), y up. The defaults' gap and
// extension are 25 pixels, the head 30 long and 10 wide.
constexpr double U = kDimensionUnit;

struct Stroke {
    int x1, y1, x2, y2;
};

class DimensionDraw : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        View(400 * U, 0, 0);
        Window().GetVPort()->UpdateFromClient();
        m_wrapper = std::make_unique<tUseOtherhDC>(&m_dc, &Window().Engine().GetLayerTable());
        m_saved = Window().Renderer().GetDC();
        Window().Renderer().SetDC(m_wrapper.get());
        tDimensionDefault d(cadDimensionDefaultRecord(Window().Engine()));
        d.SetGap(25);
        d.SetOvershoot(25);
        d.SetArrowLength(30);
        d.SetArrowWidth(10);
        d.SetBlob(0);
        d.SetSlash(0);
        d.SetTextHeight(25);
        d.SetTextWidth(20);
        d.CopyTo(cadDimensionDefaultRecord(Window().Engine()));
        m_dc.ClearCalls();
    }
    void TearDown() override {
        OutputKind = 0;
        Window().Renderer().SetDC(m_saved);
        m_wrapper.reset();
        WindowTest::TearDown();
    }
    tRenderer& R() { return Window().Renderer(); }

    // A dimension record of the type with three points in pixels from the origin.
    std::vector<std::uint8_t> Record(int type, double x1, double y1, double x2, double y2, double x3,
                                     double y3, const char* text) {
        std::vector<std::uint8_t> r(300, 0);
        tRecordHeader h(r.data());
        h.SetType(static_cast<std::int16_t>(type));
        h.SetLength(static_cast<std::int32_t>(r.size()));
        const double points[6] = {x1, y1, x2, y2, x3, y3};
        for (int i = 0; i < 6; ++i)
            cadPut(r.data(), 12 + 8 * i, points[i] * U);
        cadPut(r.data(), LinearDimLayout::kPen, std::int32_t{3});
        const std::int32_t at = type == kRecLinearDim    ? LinearDimLayout::kText
                                : type == kRecAngularDim ? AngularDimLayout::kText
                                                         : RadialDimLayout::kText;
        std::memcpy(r.data() + at, text, std::strlen(text) + 1);
        return r;
    }
    std::vector<std::string> Calls(const std::string& prefix) const { return RecordedCalls(m_dc, prefix); }
    std::vector<Stroke> Strokes() const {
        std::vector<Stroke> strokes;
        int x = 0, y = 0;
        for (const std::string& call : m_dc.GetCalls()) {
            int a = 0, b = 0;
            if (std::sscanf(call.c_str(), "MoveTo(%d,%d)", &a, &b) == 2) {
                x = a;
                y = b;
            } else if (std::sscanf(call.c_str(), "LineTo(%d,%d)", &a, &b) == 2) {
                strokes.push_back({x, y, a, b});
                x = a;
                y = b;
            }
        }
        return strokes;
    }
    bool HasStroke(int x1, int y1, int x2, int y2, int slack = 1) const {
        for (const Stroke& s : Strokes())
            if ((std::abs(s.x1 - x1) <= slack && std::abs(s.y1 - y1) <= slack &&
                 std::abs(s.x2 - x2) <= slack && std::abs(s.y2 - y2) <= slack) ||
                (std::abs(s.x1 - x2) <= slack && std::abs(s.y1 - y2) <= slack &&
                 std::abs(s.x2 - x1) <= slack && std::abs(s.y2 - y1) <= slack))
                return true;
        return false;
    }
    // The texts drawn, in order.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const std::string& call : Calls("TextOut(")) {
            const auto open = call.find('"');
            texts.push_back(call.substr(open + 1, call.size() - open - 3));
        }
        return texts;
    }
    // The extent line written back into a record, in pixels from the origin.
    static void Extent(const std::vector<std::uint8_t>& r, double& x1, double& y1, double& x2, double& y2) {
        x1 = cadGet<double>(r.data(), LinearDimLayout::kP1X) / U;
        y1 = cadGet<double>(r.data(), LinearDimLayout::kP1Y) / U;
        x2 = cadGet<double>(r.data(), LinearDimLayout::kP2X) / U;
        y2 = cadGet<double>(r.data(), LinearDimLayout::kP2Y) / U;
    }

    CRecordingDC m_dc{400, 300};
    std::unique_ptr<tUseOtherhDC> m_wrapper;
    tDC* m_saved = nullptr;
};

TEST_F(DimensionDraw, ArrowHeadsAreTrianglesDotsOrTicksAtTheTip) {
    const COLORREF pen3 = m_wrapper->PenColour(3);
    // Shaft from (-100, 0) to the tip (0, 0): the head is 30 long and 10 wide.
    R().DrawArrow(-100 * U, 0, 0, 0, 3, 30, 10);
    EXPECT_TRUE(HasStroke(100, 150, 200, 150));
    EXPECT_EQ(std::vector<std::string>{"Polygon(170 145,170 155,200 150,170 145)"}, Calls("Polygon("));
    EXPECT_EQ(pen3, m_dc.GetPixel(180, 149));
    EXPECT_NE(pen3, m_dc.GetPixel(180, 140));  // beside the head

    m_dc.ClearCalls();
    R().DrawArrow(-100 * U, 0, 0, 0, 3, 20, 0);  // a dot of diameter 20
    EXPECT_EQ(std::vector<std::string>{"Ellipse(190,160,210,140)"}, Calls("Ellipse("));
    EXPECT_EQ(pen3, m_dc.GetPixel(205, 150));

    m_dc.ClearCalls();
    R().DrawArrow(-100 * U, 0, 0, 0, 3, 0, 20);  // a tick across the tip at 45 degrees
    EXPECT_TRUE(Calls("Polygon(").empty());
    EXPECT_TRUE(HasStroke(190, 160, 210, 140));
}

TEST_F(DimensionDraw, ArrowHeadsLeftOutOffTheViewOrTooSmall) {
    R().DrawArrow(0, 0, 300 * U, 0, 3, 30, 10);  // tip beyond the right edge
    EXPECT_TRUE(Calls("Polygon(").empty());
    EXPECT_FALSE(Strokes().empty());           // the shaft still shows
    R().DrawArrow(0, 0, 100 * U, 0, 3, 2, 1);  // 2 × 150 is less than the 400 of the view
    EXPECT_TRUE(Calls("Polygon(").empty());
    R().DrawArrow(0, 0, 100 * U, 0, 3, 3, 1);
    EXPECT_EQ(1u, Calls("Polygon(").size());
    // A print draws every head, seen or not.
    OutputKind = 5;
    m_dc.ClearCalls();
    R().DrawArrow(0, 0, 300 * U, 0, 3, 2, 1);
    OutputKind = 0;
    EXPECT_EQ(1u, Calls("Polygon(").size());
}

TEST_F(DimensionDraw, LinearGeometryReadsUprightAndMeetsTheWitnessLines) {
    struct Case {
        std::int16_t direction;
        int kind;
        double angle;
        double e1x, e1y, e2x, e2y;
    };
    // Points 1 (-50, -40), 2 (50, -20), 3 (0, 30).
    const double s60 = std::sqrt(3.0);
    const Case cases[] = {
        {0, 0, 0, -50, 30, 50, 30},
        {1800, 0, 0, -50, 30, 50, 30},  // 180 degrees reads as 0
        {900, 0, 90, 0, -40, 0, -20},
        {960, 0, -84, 0, 0, 0, 0},
        {0, 2, 0, -50 + 70 / s60, 30, 50 + 50 / s60, 30},  // witness lines at 60 degrees
        {0, 4, 0, 50, -20, 0, 30},                         // a leader: points 2 and 3
    };
    for (const Case& c : cases) {
        auto r = Record(kRecLinearDim, -50, -40, 50, -20, 0, 30, "x");
        cadPut(r.data(), LinearDimLayout::kAngle, c.direction);
        r[LinearDimLayout::kDimType] = static_cast<std::uint8_t>(c.kind);
        const tLinearGeometry g = cadDimensionGeometry(r.data());
        EXPECT_NEAR(c.angle, g.angle, 1e-9) << c.direction;
        EXPECT_NEAR(std::cos(c.angle * 3.14159265358979323846 / 180), g.cosine, 1e-12);
        if (c.direction == 960)
            continue;
        EXPECT_NEAR(c.e1x, g.end1.x / U, 1e-6) << c.direction << " " << c.kind;
        EXPECT_NEAR(c.e1y, g.end1.y / U, 1e-6) << c.direction << " " << c.kind;
        EXPECT_NEAR(c.e2x, g.end2.x / U, 1e-6) << c.direction << " " << c.kind;
        EXPECT_NEAR(c.e2y, g.end2.y / U, 1e-6) << c.direction << " " << c.kind;
    }
    auto other = Record(kRecArrow, 1, 2, 3, 4, 5, 6, "");
    EXPECT_EQ(0.0, cadDimensionGeometry(other.data()).end2.x);
}

TEST_F(DimensionDraw, LinearDimensionDrawsWitnessLinesArrowsAndText) {
    auto r = Record(kRecLinearDim, -100, -60, 100, -60, 0, 0, "200");
    R().DrawLinearDimension(r.data());
    // Witness lines from the gap above each point to the extension beyond the dimension line.
    EXPECT_TRUE(HasStroke(100, 185, 100, 125));
    EXPECT_TRUE(HasStroke(300, 185, 300, 125));
    // The two shafts make the dimension line; the heads point out to the witness lines.
    EXPECT_TRUE(HasStroke(200, 150, 100, 150));
    EXPECT_TRUE(HasStroke(200, 150, 300, 150));
    EXPECT_EQ((std::vector<std::string>{"Polygon(130 155,130 145,100 150,130 155)",
                                        "Polygon(270 145,270 155,300 150,270 145)"}),
              Calls("Polygon("));
    EXPECT_EQ(std::vector<std::string>{"200"}, Texts());
    // The text sits above the line, centred on point 3; its extent line is kept in the record.
    double x1, y1, x2, y2;
    Extent(r, x1, y1, x2, y2);
    EXPECT_NEAR(0, (x1 + x2) / 2, 1);
    EXPECT_GT(y1, 0);
    EXPECT_DOUBLE_EQ(y1, y2);
}

TEST_F(DimensionDraw, NarrowDimensionsGetTheirHeadsOutsidePointingIn) {
    // 60 apart is less than 2.7 head lengths (81).
    auto r = Record(kRecLinearDim, -30, -60, 30, -60, 0, 0, "60");
    R().DrawLinearDimension(r.data());
    EXPECT_TRUE(HasStroke(110, 150, 170, 150));  // from 2 head lengths beyond the first end
    EXPECT_TRUE(HasStroke(290, 150, 230, 150));
    EXPECT_FALSE(HasStroke(200, 150, 170, 150));
    const auto heads = Calls("Polygon(");
    ASSERT_EQ(2u, heads.size());
    EXPECT_NE(std::string::npos, heads[0].find(",170 150,"));
    EXPECT_NE(std::string::npos, heads[1].find(",230 150,"));
}

TEST_F(DimensionDraw, TextBeyondTheSecondWitnessLineGetsTheFullDimensionLine) {
    auto r = Record(kRecLinearDim, -100, -60, 0, -60, 100, 0, "100");
    R().DrawLinearDimension(r.data());
    EXPECT_TRUE(HasStroke(100, 150, 200, 150));  // the whole line between the ends
    // The second end's head comes from the text side, the first from 2.5 gaps outside.
    const auto heads = Calls("Polygon(");
    ASSERT_EQ(2u, heads.size());
    EXPECT_NE(std::string::npos, heads[0].find("200 150,"));
    EXPECT_TRUE(HasStroke(37, 150, 100, 150, 2));
    EXPECT_EQ(std::vector<std::string>{"100"}, Texts());
    double x1, y1, x2, y2;
    Extent(r, x1, y1, x2, y2);
    EXPECT_NEAR(100, (x1 + x2) / 2, 1);
}

TEST_F(DimensionDraw, AngularTextFollowsTheBisectorUnlessMovedAway) {
    // Centre (-100, -100), legs along x and y, arc through (0, -100).
    auto r = Record(kRecAngularDim, -100, -100, -50, -100, -100, 0, "90");
    cadPut(r.data(), AngularDimLayout::kTextX, -100 * U);
    cadPut(r.data(), AngularDimLayout::kTextY, 0.0);
    R().DrawAngularDimension(r.data());
    double x1, y1, x2, y2;
    Extent(r, x1, y1, x2, y2);
    // On the bisector (45 degrees), outside the arc, turned to run across it.
    const double mx = (x1 + x2) / 2 + 100, my = (y1 + y2) / 2 + 100;
    EXPECT_NEAR(mx, my, 3);
    EXPECT_GT(std::hypot(mx, my), 100);
    EXPECT_NEAR(x2 - x1, -(y2 - y1), 1);
    EXPECT_FALSE(Calls("Polygon(").empty());
    // Witness lines along both legs, and the dimension arc through point 3 about the centre.
    EXPECT_FALSE(Strokes().empty());
    auto onArc = [](int x, int y) { return std::abs(std::hypot(x - 100, y - 250) - 100) <= 2; };
    int arcStrokes = 0;
    for (const Stroke& s : Strokes())
        arcStrokes += onArc(s.x1, s.y1) && onArc(s.x2, s.y2) ? 1 : 0;
    EXPECT_GE(arcStrokes, 5);

    // Moved more than a millimetre from point 3: level at the stored point.
    m_dc.ClearCalls();
    cadPut(r.data(), AngularDimLayout::kTextX, 50 * U);
    cadPut(r.data(), AngularDimLayout::kTextY, 50 * U);
    R().DrawAngularDimension(r.data());
    Extent(r, x1, y1, x2, y2);
    EXPECT_DOUBLE_EQ(y1, y2);
    EXPECT_NEAR(50, (x1 + x2) / 2, 1);
}

TEST_F(DimensionDraw, RadialTextTooLongForTheRadiusMovesOutsideAlongIt) {
    struct Case {
        double radius;
        bool inside;
    };
    for (const Case& c : {Case{150, true}, Case{10, false}}) {
        // A radius (bit 16) along the radius (byte 93), point 2 to the right of the centre.
        auto r = Record(kRecRadialDim, -100, 0, -100 + c.radius, 0, 0, 0, "R5");
        cadPut(r.data(), RadialDimLayout::kFlags, std::int32_t{0x10000});
        r[LinearDimLayout::kArrow2] = 1;
        R().DrawRadialDimension(r.data());
        double x1, y1, x2, y2;
        Extent(r, x1, y1, x2, y2);
        const double middle = (x1 + x2) / 2 + 100;
        if (c.inside)
            EXPECT_NEAR(c.radius / 2, middle, 1);
        else
            EXPECT_GT(middle, c.radius + 30);
    }
}

TEST_F(DimensionDraw, RadialLeaderEndsInALevelShoulderWithTheText) {
    // Radius 50 about (-100, 0); the leader bends at (0, 50), up and to the right.
    auto r = Record(kRecRadialDim, -100, 0, -50, 0, 0, 50, "R50");
    cadPut(r.data(), RadialDimLayout::kFlags, std::int32_t{0x10000});
    R().DrawRadialDimension(r.data());
    EXPECT_TRUE(HasStroke(100, 150, 150, 150));  // the arrow from the centre to the circle
    EXPECT_TRUE(HasStroke(200, 100, 150, 150));  // the leader
    const auto heads = Calls("Polygon(");
    ASSERT_EQ(1u, heads.size());
    EXPECT_NE(std::string::npos, heads[0].find(",150 150,"));
    bool shoulder = false;
    for (const Stroke& s : Strokes())
        shoulder = shoulder || (s.x1 == 200 && s.y1 == 100 && s.y2 == 100 && s.x2 > 210);
    EXPECT_TRUE(shoulder);
    double x1, y1, x2, y2;
    Extent(r, x1, y1, x2, y2);
    EXPECT_DOUBLE_EQ(y1, y2);
    EXPECT_GT((x1 + x2) / 2, 5);
}

TEST_F(DimensionDraw, LinearLeaderKindsDrawOneLineAndTheTextAcrossItsEnd) {
    auto r = Record(kRecLinearDim, 0, 0, -50, 0, 50, 0, "A");
    r[LinearDimLayout::kDimType] = 4;
    R().DrawLinearDimension(r.data());
    EXPECT_TRUE(Calls("Polygon(").empty());
    const auto strokes = Strokes();
    ASSERT_EQ(1u, strokes.size());
    EXPECT_EQ(175, strokes[0].x1);  // a gap from point 2
    EXPECT_EQ(150, strokes[0].y1);
    EXPECT_LT(strokes[0].x2, 250);  // short of point 3 by half the gap and half the text
    double x1, y1, x2, y2;
    Extent(r, x1, y1, x2, y2);
    EXPECT_DOUBLE_EQ(x1, x2);  // turned to 90 degrees
}

TEST_F(DimensionDraw, AStrokeFontStyleMeasuresAndDrawsTheTextWithTheFont) {
    // A font whose '1' is an upright and whose '0' is a box, in the program folder.
    GetAllPaths()->programFolder = m_folder.string();
    tNotices notices;
    cadInitFontTable();
    ASSERT_TRUE(cadReplaceFontCharacter('1', {{30, 0, 1}, {30, 60, 0xFF}}, notices));
    ASSERT_TRUE(cadReplaceFontCharacter(
        '0', {{12, 0, 1}, {48, 0, 1}, {48, 60, 1}, {12, 60, 1}, {12, 0, 0xFF}}, notices));
    ASSERT_TRUE(cadStoreStrokeFont((m_folder / "DIMS.FNT").string(), notices));
    cadInitFontTable();
    cadPendingNotices().clear();
    struct Case {
        const char* face;
        bool stroke;
    };
    for (const Case& c : {Case{"+DIMS", true}, Case{"+ABSENT", false}}) {
        tDimensionDefault d(cadDimensionDefaultRecord(Window().Engine()));
        d.SetFontName(c.face);
        d.CopyTo(cadDimensionDefaultRecord(Window().Engine()));
        m_dc.ClearCalls();
        // Point 3 beyond the second witness line: the second head comes from half the text's length.
        auto r = Record(kRecLinearDim, -100, -60, 0, -60, 100, 0, "100");
        R().DrawLinearDimension(r.data());
        double x1, y1, x2, y2;
        Extent(r, x1, y1, x2, y2);
        if (!c.stroke) {
            EXPECT_EQ(std::vector<std::string>{"100"}, Texts()) << c.face;
            continue;
        }
        EXPECT_TRUE(Texts().empty());
        // Three cells of 20 (the style's width) make the text 60 long, centred on point 3.
        EXPECT_TRUE(HasStroke(270, 150, 200, 150));
        EXPECT_NEAR(70, x1, 1e-6);
        EXPECT_NEAR(130, x2, 1e-6);
        // Lifted 0.6 × (0.7 + 1/3) of the height 25 above the line, the block's middle there.
        const double middle = 0.6 * (25 * 0.7 + 25.0 / 3);
        EXPECT_NEAR(middle, y1, 1e-6);
        EXPECT_NEAR(middle, y2, 1e-6);
        // The first '1' a third of its cell in, from the baseline 60 of the cell's 80 units up.
        const int base = static_cast<int>(std::lround(150 - (middle - 12.5)));
        EXPECT_TRUE(HasStroke(280, base, 280, static_cast<int>(std::lround(base - 60 * 25 / 80.0))));
        // The '0' boxes of the second and third cells.
        EXPECT_TRUE(HasStroke(294, base, 306, base));
        EXPECT_TRUE(HasStroke(314, base, 326, base));
    }
    // The font that cannot be read is reported once and its texts fall back to Arial.
    ASSERT_EQ(1u, cadPendingNotices().size());
    EXPECT_EQ("Can't open font file  " + (m_folder / "ABSENT.FNT").string(), cadPendingNotices()[0].text);
    cadPendingNotices().clear();
}

TEST_F(DimensionDraw, ToleranceMarkersSplitTheTextUnlessFeetAndInches) {
    auto r = Record(kRecLinearDim, -100, -60, 100, -60, 0, 0, "10\\+0.1\\-0.2");
    R().DrawDimensionText(0, 0, "10\\+0.1\\-0.2", 0, r.data());
    EXPECT_EQ((std::vector<std::string>{"10", "+0.1", "-0.2"}), Texts());
    // The upper part is drawn above the lower.
    const auto outs = Calls("TextOut(");
    int xu = 0, yu = 0, xl = 0, yl = 0;
    ASSERT_EQ(2, std::sscanf(outs[1].c_str(), "TextOut(%d,%d", &xu, &yu));
    ASSERT_EQ(2, std::sscanf(outs[2].c_str(), "TextOut(%d,%d", &xl, &yl));
    EXPECT_LT(yu, yl);

    m_dc.ClearCalls();
    R().DrawDimensionText(0, 0, "10\\+-0.05", 0, r.data());
    EXPECT_EQ((std::vector<std::string>{"10", " 0.05", "+", "-"}), Texts());

    std::uint8_t* defaults = Window().Engine().GetDrawingState().GetDrawingDefaults();
    cadPut(defaults, DrawingDefaultsLayout::kUnitsCode, std::int16_t{4});
    cadPut(defaults, DrawingDefaultsLayout::kUnitsCode + 2, std::int16_t{1});
    m_dc.ClearCalls();
    R().DrawDimensionText(0, 0, "10\\+0.1\\-0.2", 0, r.data());
    EXPECT_EQ(std::vector<std::string>{"10\\+0.1\\-0.2"}, Texts());
    EXPECT_EQ(12, R().SplitToleranceText("10\\+0.1\\-0.2"));
    EXPECT_EQ(0, tDimensionDefault(cadDimensionDefaultRecord(Window().Engine())).GetTolerances());
    cadPut(defaults, DrawingDefaultsLayout::kUnitsCode, std::int16_t{0});
}

TEST_F(DimensionDraw, SplitToleranceTextFindsTheFirstSign) {
    struct Case {
        const char* text;
        int result;
    };
    for (const Case& c : {Case{"12.5", 4}, Case{"12+1", 4}, Case{"1-2+3", 6}, Case{"3/4", 2}, Case{"", 0}}) {
        EXPECT_EQ(c.result, R().SplitToleranceText(c.text)) << c.text;
        EXPECT_EQ(1, tDimensionDefault(cadDimensionDefaultRecord(Window().Engine())).GetTolerances());
    }
}

TEST_F(DimensionDraw, SecondLinesGoAcrossTheLineOrBelow) {
    R().DrawDimensionText(0, 0, "upper\\\\lower", 0, nullptr);
    EXPECT_EQ((std::vector<std::string>{"upper", "lower"}), Texts());
    const auto outs = Calls("TextOut(");
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_EQ(2, std::sscanf(outs[0].c_str(), "TextOut(%d,%d", &x1, &y1));
    ASSERT_EQ(2, std::sscanf(outs[1].c_str(), "TextOut(%d,%d", &x2, &y2));
    EXPECT_LT(y1, 150);  // above the dimension line
    EXPECT_GT(y2, 150);  // mirrored below it
}

TEST_F(DimensionDraw, RedrawDrawsStoredDimensionsAndArrowsAsAnnotationAllows) {
    CCadWindow& w = Window();
    auto r = Record(kRecLinearDim, -100, -60, 100, -60, 0, 0, "200");
    tRenderer& renderer = R();
    struct Case {
        std::int16_t annotation;
        bool dimension;
    };
    for (const Case& c : {Case{1, true}, Case{2, false}, Case{3, true}, Case{0, false}}) {
        cadPut(w.Engine().GetDrawingState().GetViewDefaults(), std::int32_t{14}, c.annotation);
        m_dc.ClearCalls();
        renderer.DrawElement(r.data());
        EXPECT_EQ(c.dimension ? 2u : 0u, Calls("Polygon(").size()) << c.annotation;
    }
    cadPut(w.Engine().GetDrawingState().GetViewDefaults(), std::int32_t{14}, std::int16_t{1});
}

}  // namespace
