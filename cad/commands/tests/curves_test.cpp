// The curve commands answered by typed-ahead text: cubic curves, tangent arc
// chains, ellipses and their snips, checked against the geometry they must
// have rather than against the formulas that make them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "cad/base/message_boxes.h"
#include "cad/draw/basic_elements.h"
#include "cad/draw/curves.h"
#include "cad/engine/element_adding.h"
#include "cad/store/byte_io.h"
#include "cad/store/cursor_layout.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/record_types.h"
#include "found_elements.h"
#include "macro_fixture.h"

namespace {

int gBeeps = 0;
BOOL CountBeep(UINT) {
    ++gBeeps;
    return TRUE;
}

struct Segment {
    double x1, y1, x2, y2;
};

class CurvesTest : public MacroTest {
public:
    void SetUp() override {
        MacroTest::SetUp();
        cadDefaultDiameter = 2.0;
        cadCurveDivisions = 10;
        cadEllipseRatio = 2.0;
        cadEllipseAngle = 0.0;
        m_oldBeep = cadBeepSound;
        cadBeepSound = CountBeep;
        gBeeps = 0;
    }
    void TearDown() override {
        cadBeepSound = m_oldBeep;
        MacroTest::TearDown();
    }

    int Run(const char* verb, const std::string& answers) {
        return Commands().InvokeVerb(verb, answers.c_str(), false);
    }

    // The lines added, in world units.
    std::vector<Segment> Lines() {
        std::vector<Segment> lines;
        for (const FoundElement& e : FindElements(Engine(), kRecLine)) {
            Segment s{e.Get<double>(12), e.Get<double>(20), e.Get<double>(28), e.Get<double>(36)};
            Engine().DrawingToWorld(s.x1, s.y1);
            Engine().DrawingToWorld(s.x2, s.y2);
            lines.push_back(s);
        }
        return lines;
    }
    std::vector<FoundElement> Arcs() { return FindElements(Engine(), kRecArc); }
    // A point of an element in world units.
    std::pair<double, double> World(const FoundElement& e, std::int32_t offset) {
        double x = e.Get<double>(offset), y = e.Get<double>(offset + 8);
        Engine().DrawingToWorld(x, y);
        return {x, y};
    }
    double WorldLength(double drawing) { return Engine().DrawingToWorldLength(drawing); }

private:
    BOOL (*m_oldBeep)(UINT) = nullptr;
};

// The offset of (x, y) from the line through (ax, ay) and (bx, by).
double OffsetFromChord(double ax, double ay, double bx, double by, double x, double y) {
    const double l = std::hypot(bx - ax, by - ay);
    return ((bx - ax) * (y - ay) - (by - ay) * (x - ax)) / l;
}

TEST(CubicStretch, EndsAtTheSecondPointLeavingAndArrivingInTheGivenDirections) {
    const struct {
        double ax, ay, bx, by, startDeg, endDeg;
    } cases[] = {
        {0, 0, 10, 0, 0, 0},     // straight: every offset 0
        {0, 0, 10, 0, 20, -20},  // a symmetric bow
        {5, 5, 5, 25, 80, 110},  // chord turned a right angle
        {-3, 2, -13, -8, 200, 250},
    };
    for (const auto& c : cases) {
        const double start = c.startDeg * std::numbers::pi / 180, end = c.endDeg * std::numbers::pi / 180;
        const int n = 1000;
        const auto points = cadCubicStretch(c.ax, c.ay, c.bx, c.by, start, end, n);
        ASSERT_EQ(points.size(), static_cast<std::size_t>(n)) << c.startDeg;
        EXPECT_NEAR(points.back().x, c.bx, 1e-9);
        EXPECT_NEAR(points.back().y, c.by, 1e-9);
        // The first and last steps run (nearly) in the start and end directions.
        const double first = std::atan2(points[0].y - c.ay, points[0].x - c.ax);
        const double last = std::atan2(c.by - points[n - 2].y, c.bx - points[n - 2].x);
        EXPECT_NEAR(std::remainder(first - start, 2 * std::numbers::pi), 0, 2e-3) << c.startDeg;
        EXPECT_NEAR(std::remainder(last - end, 2 * std::numbers::pi), 0, 2e-3) << c.endDeg;
        if (c.startDeg == 0 && c.endDeg == 0) {
            for (const tCurvePoint& p : points)
                EXPECT_NEAR(OffsetFromChord(c.ax, c.ay, c.bx, c.by, p.x, p.y), 0, 1e-12);
        }
    }
}

TEST(CubicStretch, NoDivisionCountsAsOneAndManyNeverOvershoot) {
    for (int n : {0, -5, 1}) {
        const auto points = cadCubicStretch(0, 0, 10, 0, 0.3, -0.3, n);
        ASSERT_EQ(points.size(), 1u) << n;
        EXPECT_NEAR(points[0].x, 10, 1e-12);
        EXPECT_NEAR(points[0].y, 0, 1e-12);
    }
    // Added-up steps of a 1/n chord would take one more beyond the end here.
    const auto points = cadCubicStretch(0, 0, 10, 0, 0, 0, 30000);
    ASSERT_EQ(points.size(), 30000u);
    EXPECT_NEAR(points.back().x, 10, 1e-9);
}

TEST_F(CurvesTest, CurveDrawsEachStretchButTheLastAsJoinedLines) {
    // Three points: only the first stretch, bowed towards the third point.
    EXPECT_EQ(Run("CURVE", "4 [0,0] [10,0] [20,10]"), 4);
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NEAR(lines.front().x1, 0, 1e-6);
    EXPECT_NEAR(lines.back().x2, 10, 1e-6);
    EXPECT_NEAR(lines.back().y2, 0, 1e-6);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_NEAR(lines[i].x1, lines[i - 1].x2, 1e-9);
        EXPECT_NEAR(lines[i].y1, lines[i - 1].y2, 1e-9);
        // Leaving straight along the chord, it arrives heading up towards the third point.
        EXPECT_LT(lines[i - 1].y2, 0);
    }
    EXPECT_EQ(cadCurveDivisions, 4);

    // Four points: two stretches, the second leaving the joint the way the first arrived.
    EXPECT_EQ(Run("CURVE", "500 [0,100] [10,100] [20,110] [30,100]"), 1000);
    lines = Lines();
    ASSERT_EQ(lines.size(), 1004u);
    const Segment& in = lines[4 + 499];
    const Segment& out = lines[4 + 500];
    EXPECT_NEAR(out.x1, 10, 1e-6);
    EXPECT_NEAR(out.y1, 100, 1e-6);
    const double inDir = std::atan2(in.y2 - in.y1, in.x2 - in.x1);
    const double outDir = std::atan2(out.y2 - out.y1, out.x2 - out.x1);
    // Both along the chord from the first point to the third.
    EXPECT_NEAR(inDir, std::atan2(10.0, 20.0), 0.01);
    EXPECT_NEAR(outDir, std::atan2(10.0, 20.0), 0.01);
    EXPECT_NEAR(lines.back().x2, 20, 1e-6);
    EXPECT_NEAR(lines.back().y2, 110, 1e-6);
}

TEST_F(CurvesTest, CurveOnALineIsStraight) {
    EXPECT_EQ(Run("CURVE", "5 [0,0] [10,10] [20,20] [30,30]"), 10);
    for (const Segment& s : Lines()) {
        EXPECT_NEAR(s.x1, s.y1, 1e-6);
        EXPECT_NEAR(s.x2, s.y2, 1e-6);
    }
}

TEST_F(CurvesTest, CurveBoundsDivisionsBelowOneAndIgnoresARepeatedPoint) {
    for (const char* divisions : {"0", "-3"}) {
        gBeeps = 0;
        const std::size_t before = Lines().size();
        EXPECT_EQ(Run("CURVE", std::string(divisions) + " [0,0] [10,0] [20,5]"), 1) << divisions;
        EXPECT_EQ(Lines().size(), before + 1) << divisions;
        EXPECT_EQ(gBeeps, 1) << divisions;
        EXPECT_EQ(cadCurveDivisions, 1);
    }
    gBeeps = 0;
    const std::size_t before = Lines().size();
    EXPECT_EQ(Run("CURVE", "3 [0,50] [10,50] [10,50] [20,50]"), 3);
    EXPECT_EQ(gBeeps, 1);
    ASSERT_EQ(Lines().size(), before + 3);
    EXPECT_NEAR(Lines().back().x2, 10, 1e-6);
}

// Whether (x, y) lies on the ellipse about (cx, cy) with semi-axes p along
// the angle and q across it.
double EllipseResidual(double x, double y, double cx, double cy, double p, double q, double angleDeg) {
    const double a = angleDeg * std::numbers::pi / 180;
    const double u = (x - cx) * std::cos(a) + (y - cy) * std::sin(a);
    const double v = -(x - cx) * std::sin(a) + (y - cy) * std::cos(a);
    return u * u / (p * p) + v * v / (q * q) - 1;
}

TEST(EllipseRadius, GivesPointsOfTheEllipseInTheAskedDirection) {
    const struct {
        double direction, semi, angle, ratio;
    } cases[] = {
        {0, 4, 0, 2}, {90, 4, 0, 2}, {45, 3, 30, 0.5}, {200, 10, -60, std::sqrt(3.0)}, {123, 1, 89, 1}};
    for (const auto& c : cases) {
        double x = 0, y = 0;
        cadEllipseRadius(c.direction, 5, -2, c.semi, c.angle, c.ratio, x, y);
        EXPECT_NEAR(EllipseResidual(x, y, 5, -2, c.semi, c.semi / c.ratio, c.angle), 0, 1e-12) << c.direction;
        EXPECT_NEAR(std::remainder(std::atan2(y + 2, x - 5) * 180 / std::numbers::pi - c.direction, 360), 0,
                    1e-9);
    }
}

TEST_F(CurvesTest, EllipseTakesItsAxisRatioAndAngleAndKeepsThemAsDefaults) {
    const struct {
        const char* answers;
        double ratio, angle;  // as drawn
    } cases[] = {
        {"[0,0] 4 2 30", 2, 30},
        {"[0,0] 4 0.005 135", 0.01, -45},  // ratio raised, angle folded by half turns
        {"[0,0] 4 3 -270", 3, 90},
        {"[0,0] 4 0 10 1.5 20", 1.5, 20},  // a ratio of 0 is asked again
        {"[0,0] 4 -2 10 1.5 20", 1.5, 20},
    };
    for (const auto& c : cases) {
        const std::size_t before = Arcs().size();
        EXPECT_EQ(Run("ELL", c.answers), 1) << c.answers;
        const auto arcs = Arcs();
        ASSERT_EQ(arcs.size(), before + 1) << c.answers;
        const FoundElement& e = arcs.back();
        EXPECT_FLOAT_EQ(e.Get<float>(ArcLayout::kAspect), static_cast<float>(c.ratio)) << c.answers;
        EXPECT_FLOAT_EQ(e.Get<float>(ArcLayout::kAngle), static_cast<float>(c.angle)) << c.answers;
        EXPECT_EQ(e.Get<std::int16_t>(ArcLayout::kCw), 0);
        const auto [sx, sy] = World(e, ArcLayout::kStartX);
        const auto [ex, ey] = World(e, ArcLayout::kEndX);
        EXPECT_NEAR(sx, 2 * std::cos(c.angle * std::numbers::pi / 180), 1e-6) << c.answers;
        EXPECT_NEAR(sy, 2 * std::sin(c.angle * std::numbers::pi / 180), 1e-6) << c.answers;
        EXPECT_NEAR(ex, sx, 1e-9);
        EXPECT_NEAR(ey, sy, 1e-9);
        EXPECT_DOUBLE_EQ(cadEllipseRatio, c.ratio);
        EXPECT_DOUBLE_EQ(cadDefaultDiameter, 4);
    }
}

TEST_F(CurvesTest, IsometricEllipseFollowsTheCursorPlane) {
    cadPut<std::int16_t>(Engine().GetDrawingState().GetDrawingDefaults(), 184, 1);
    std::uint8_t* cursor = Engine().GetPrototype(kRecCursor);
    cadPut(cursor, CursorLayout::kLockedAngle, 30.0);
    EXPECT_EQ(Run("ELL", "[10,10] 2"), 1);
    const FoundElement e = Arcs().back();
    EXPECT_FLOAT_EQ(e.Get<float>(ArcLayout::kAspect), static_cast<float>(std::sqrt(3.0)));
    EXPECT_FLOAT_EQ(e.Get<float>(ArcLayout::kAngle), -60.0f);
    const auto [sx, sy] = World(e, ArcLayout::kStartX);
    EXPECT_NEAR(std::hypot(sx - 10, sy - 10), 2 * 1.22474487139, 1e-6);
    // The typed defaults are not the isometric ones.
    EXPECT_DOUBLE_EQ(cadEllipseRatio, 2.0);

    // A plane the isometric ellipse does not know: the defaults, half the axis.
    cadPut(cursor, CursorLayout::kLockedAngle, 0.0);
    EXPECT_EQ(Run("ELL", "[0,0] 6"), 1);
    const FoundElement f = Arcs().back();
    EXPECT_FLOAT_EQ(f.Get<float>(ArcLayout::kAspect), 2.0f);
    const auto [fx, fy] = World(f, ArcLayout::kStartX);
    EXPECT_NEAR(fx, 3, 1e-6);
    EXPECT_NEAR(fy, 0, 1e-6);
}

TEST_F(CurvesTest, EllipseSnipRunsBetweenTheSnipDirectionsOnTheEllipse) {
    // Axis 8 (semi-axis 4) along 30 degrees, 2 across it.
    EXPECT_EQ(Run("ELLBIT", "[1,1] 8 2 30 [1,50] [-40,-3]"), 1);
    const FoundElement e = Arcs().back();
    const auto [sx, sy] = World(e, ArcLayout::kStartX);
    const auto [ex, ey] = World(e, ArcLayout::kEndX);
    EXPECT_NEAR(EllipseResidual(sx, sy, 1, 1, 4, 2, 30), 0, 1e-9);
    EXPECT_NEAR(EllipseResidual(ex, ey, 1, 1, 4, 2, 30), 0, 1e-9);
    EXPECT_NEAR(sx, 1, 1e-9);  // straight above the centre
    EXPECT_GT(sy, 1);
    EXPECT_NEAR(std::atan2(ey - 1, ex - 1), std::atan2(-4.0, -41.0), 1e-9);
    EXPECT_EQ(e.Get<std::int16_t>(ArcLayout::kCw), 0);

    // Without snip points the ellipse stays whole.
    EXPECT_EQ(Run("ELLBIT", "[0,0] 8 2 0"), 1);
    const FoundElement f = Arcs().back();
    const auto [fx, fy] = World(f, ArcLayout::kStartX);
    const auto [gx, gy] = World(f, ArcLayout::kEndX);
    EXPECT_NEAR(fx, 4, 1e-6);
    EXPECT_NEAR(gx, fx, 1e-9);
    EXPECT_NEAR(gy, fy, 1e-9);
}

// The direction in which an arc element runs at one of its points.
double ArcHeading(double cx, double cy, double x, double y, bool clockwise) {
    return clockwise ? std::atan2(-(x - cx), y - cy) : std::atan2(x - cx, -(y - cy));
}

TEST_F(CurvesTest, SplineChainsArcsThatMeetTangentially) {
    const char* runs[] = {
        "[0,0] [10,10] [20,0] [40,0] [50,20] [30,35]",
        "[0,0] [5,-3] [10,0] [15,8] [30,8] [31,-20]",
        "[100,100] [90,110] [100,120] [130,150]",
    };
    for (const char* run : runs) {
        const std::size_t before = Arcs().size();
        std::vector<double> points;
        for (const char* p = run; (p = std::strchr(p, '[')) != nullptr; ++p) {
            double x = 0, y = 0;
            std::sscanf(p, "[%lf,%lf]", &x, &y);
            points.push_back(x);
            points.push_back(y);
        }
        const int count = static_cast<int>(points.size() / 2);
        EXPECT_EQ(Run("SPLINE", run), count - 2) << run;
        const auto arcs = Arcs();
        ASSERT_EQ(arcs.size(), before + static_cast<std::size_t>(count - 2)) << run;
        double previousHeading = 0;
        for (int i = 0; i < count - 2; ++i) {
            const FoundElement& a = arcs[before + i];
            const auto [sx, sy] = World(a, ArcLayout::kStartX);
            const auto [cx, cy] = World(a, ArcLayout::kCentreX);
            const auto [ex, ey] = World(a, ArcLayout::kEndX);
            const bool cw = a.Get<std::int16_t>(ArcLayout::kCw) != 0;
            // Each arc ends at its point and starts where the last ended; both on its circle.
            const int end = i == 0 ? 2 : i + 2;
            EXPECT_NEAR(ex, points[2 * end], 1e-6) << run << " arc " << i;
            EXPECT_NEAR(ey, points[2 * end + 1], 1e-6) << run << " arc " << i;
            EXPECT_NEAR(std::hypot(sx - cx, sy - cy), std::hypot(ex - cx, ey - cy), 1e-6)
                << run << " arc " << i;
            if (i == 0) {
                // The first passes through the second point.
                EXPECT_NEAR(std::hypot(points[2] - cx, points[3] - cy), std::hypot(sx - cx, sy - cy), 1e-6);
            } else {
                EXPECT_NEAR(
                    std::remainder(ArcHeading(cx, cy, sx, sy, cw) - previousHeading, 2 * std::numbers::pi), 0,
                    1e-6)
                    << run << " arc " << i;
            }
            previousHeading = ArcHeading(cx, cy, ex, ey, cw);
        }
    }
}

TEST_F(CurvesTest, SplineWhoseFirstPointsAreInLineDrawsNothing) {
    EXPECT_EQ(Run("SPLINE", "[0,0] [10,10] [20,20] [30,0]"), 0);
    EXPECT_TRUE(Arcs().empty());
}

TEST(SplineStep, AfterALineTheArcLeavesAlongIt) {
    // A line from (-10, 0) to the end (0, 0), heading east.
    const struct {
        double px, py;
        int clockwise;
    } cases[] = {{10, 10, 0}, {10, -10, 1}, {-5, 3, 0}, {3, -40, 1}};
    for (const auto& c : cases) {
        tSplineStep s;
        s.previousArc = false;
        s.refX = -10;
        s.ex = 0, s.ey = 0;
        ASSERT_TRUE(cadSplineNextArc(s, c.px, c.py)) << c.px;
        EXPECT_EQ(s.direction, c.clockwise) << c.px;
        EXPECT_NEAR(s.cx, 0, 1e-9);  // on the normal at the end
        EXPECT_NEAR(std::hypot(s.cx - c.px, s.cy - c.py), std::abs(s.cy), 1e-9);
        EXPECT_NEAR(std::remainder(ArcHeading(s.cx, s.cy, 0, 0, s.direction != 0), 2 * std::numbers::pi), 0,
                    1e-9)
            << c.px;
    }
    // Straight ahead there is no arc.
    tSplineStep s;
    s.previousArc = false;
    s.refX = -10;
    EXPECT_FALSE(cadSplineNextArc(s, 20, 0.1));
}

TEST(SplineStep, TangentPointForALineFromThePreviousArc) {
    tSplineStep s;
    s.refX = 0, s.refY = 0, s.radius = 100;
    s.ex = 100, s.ey = 0;
    double px = 300, py = 200;
    ASSERT_TRUE(cadSplineTangentPoint(s, px, py));
    EXPECT_NEAR(std::hypot(s.tx, s.ty), 100, 1e-9);
    // At right angles to the radius, and the touching point nearer the end of the chain.
    EXPECT_NEAR(s.tx * (px - s.tx) + s.ty * (py - s.ty), 0, 1e-6);
    EXPECT_GT(s.tx, 0);
    EXPECT_LT(s.ty, 0);

    // Inside the circle: no line, the point goes onto the circle.
    px = 30, py = 40;
    EXPECT_FALSE(cadSplineTangentPoint(s, px, py));
    EXPECT_NEAR(px, 60, 1e-9);
    EXPECT_NEAR(py, 80, 1e-9);
}

TEST_F(CurvesTest, FreehandWithoutAWindowDrawsNothingButAsksItsMinimum) {
    cadFreehandMinimum = 0;
    EXPECT_EQ(Run("FREEHAND", "2.5 [0,0] [5,5]"), 0);
    EXPECT_DOUBLE_EQ(cadFreehandMinimum, 2.5);
    EXPECT_TRUE(Lines().empty());
}

}  // namespace
