/*
 * Checks the parallel lines drawn beside a run of lines and arcs, and the bent lines that can form
 * such a run. A test sets offsets in the engine's parallel defaults, draws a run into the current
 * object or types its points, invokes a command and compares the current object with a list in
 * stored order. PARLLINEPERIM takes its run from the current object, so the run must be drawn
 * before it is invoked. BentLines extends the ParallelLines fixture with typed points and radii.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cad/draw/basic_elements.h"
#include "cad/draw/parallel_generation.h"
#include "cad/engine/immediate_adds.h"
#include "cad/store/element_records.h"
#include "found_elements.h"
#include "hatch_fixture.h"

namespace {

// An element as the test expects it, coordinates in millimetres.
struct Want {
    int type;
    double sx, sy, ex, ey;
    // These stay zero for a line, where Expect() does not compare them, so a line's initialiser
    // can stop at its end point.
    double cx = 0, cy = 0;
    int cw = 0;
};

class ParallelLines : public HatchTest {
public:
    void SetUp() override {
        HatchTest::SetUp();
        // Drawing fresh, closing the ends and filleting are switched off after the reset, so a
        // test that needs one of them turns it on itself.
        tParallelDefaults d = Defaults();
        cadResetParallelDefaults(d);
        d.SetDrawFresh(0);
        d.SetCloseEnds(0);
        d.SetFillet(0);
        Drawing().InitCurrentPattern("_");
    }
    // The returned object acts on the engine's own settings: SetUp() changes a local one and some
    // tests call a setter on a temporary, and the next command obeys both. A detached copy would
    // lose those changes.
    tParallelDefaults Defaults() { return cadParallelDefaultsOf(Engine()); }
    // Lines of the defaults: offsets in mm.
    void Offsets(const std::vector<double>& mm) {
        // Offsets are numbered from 1, so mm[0] becomes offset 1. They are stored as world
        // lengths, hence the conversion from millimetres.
        tParallelDefaults d = Defaults();
        d.SetCount(static_cast<std::int16_t>(mm.size()));
        for (std::size_t k = 0; k < mm.size(); ++k)
            d.SetOffset(static_cast<int>(k) + 1, Engine().DrawingToWorldLength(mm[k] * kMm));
    }
    void Line(double x1, double y1, double x2, double y2) { AddLine(x1 * kMm, y1 * kMm, x2 * kMm, y2 * kMm); }
    void Arc(double sx, double sy, double cx, double cy, double ex, double ey, int cw) {
        // The points go in as start, centre, end, and the ratio of 1 near the end of the list
        // makes the arc circular.
        cadAddArc(Engine(), sx * kMm, sy * kMm, cx * kMm, cy * kMm, ex * kMm, ey * kMm, cw, 1, 1, 0, 0, 1, 0);
    }
    // The lines and arcs of the current object in stored order.
    std::vector<Want> Current() {
        std::vector<Want> got;
        for (const tRunElement& e : cadRunElements(Drawing().CurrentObject()))
            got.push_back(
                {e.type, e.sx / kMm, e.sy / kMm, e.ex / kMm, e.ey / kMm, e.cx / kMm, e.cy / kMm, e.cw});
        return got;
    }
    // Order counts: element i found must match element i wanted. A wrong size ends this function
    // but not the calling test, since ASSERT returns just from the function it stands in.
    static void Expect(const std::vector<Want>& want, const std::vector<Want>& got) {
        ASSERT_EQ(want.size(), got.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(want[i].type, got[i].type);
            EXPECT_NEAR(want[i].sx, got[i].sx, 1e-6);
            EXPECT_NEAR(want[i].sy, got[i].sy, 1e-6);
            EXPECT_NEAR(want[i].ex, got[i].ex, 1e-6);
            EXPECT_NEAR(want[i].ey, got[i].ey, 1e-6);
            if (want[i].type == kRecArc) {
                EXPECT_NEAR(want[i].cx, got[i].cx, 1e-6);
                EXPECT_NEAR(want[i].cy, got[i].cy, 1e-6);
                EXPECT_EQ(want[i].cw, got[i].cw);
            }
        }
    }
};

TEST_F(ParallelLines, LinesGoRightOfTheRunForPositiveOffsetsAndLeftForNegative) {
    Line(0, 0, 100, 0);
    Line(100, 0, 100, 100);
    // Right of a line towards +x is -y, and right of one going up is +x. Offset 5 therefore gives
    // y = -5 and x = 105, which meet at (105, -5), and offset -5 gives y = 5 and x = 95. The
    // result of 2 counts parallels, not the four lines they consist of.
    Offsets({5, -5});
    EXPECT_EQ(2, Commands().InvokeVerb("PARLLINEPERIM", "", false));
    // Without draw fresh the run itself is not kept.
    Expect({{kRecLine, 0, -5, 105, -5},
            {kRecLine, 105, -5, 105, 100},
            {kRecLine, 0, 5, 95, 5},
            {kRecLine, 95, 5, 95, 100}},
           Current());
    // The search takes the engine, not the current object: finding four lines shows that the two
    // lines of the run are gone and did not move to another object.
    EXPECT_EQ(4u, FindElements(Engine(), kRecLine).size());
}

TEST_F(ParallelLines, EndAnglesCutTheEndsAndClosingLinesSpanZeroToTheLargestOffset) {
    Line(0, 0, 100, 0);
    Offsets({0, 10});
    tParallelDefaults d = Defaults();
    // An angle of 90 cuts square, so both lines start at x = 0. At 45 degrees the line at offset
    // 10 ends 10 / tan 45 = 10 mm early, at x = 90. The closing lines come last in the object and
    // are not counted in the result of 2.
    d.SetStartAngle(90);
    d.SetEndAngle(45);
    d.SetCloseEnds(1);
    EXPECT_EQ(2, Commands().InvokeVerb("PARLLINEPERIM", "", false));
    // Offset 0 draws over the run; at 45 degrees the end moves back by the offset.
    Expect({{kRecLine, 0, 0, 100, 0},
            {kRecLine, 0, -10, 90, -10},
            {kRecLine, 0, 0, 0, -10},
            {kRecLine, 100, 0, 90, -10}},
           Current());
}

TEST_F(ParallelLines, ClosedSquareMeetsAtEveryCornerIncludingWhereItCloses) {
    Line(0, 0, 100, 0);
    Line(100, 0, 100, 100);
    Line(100, 100, 0, 100);
    Line(0, 100, 0, 0);
    // The square runs counterclockwise, so its right is the outside and offset 10 widens it to
    // -10..110. The last line has to end on (-10, -10), where the first one starts.
    Offsets({10});
    Defaults().SetCloseEnds(1);  // a closed run gets no closing lines
    EXPECT_EQ(1, Commands().InvokeVerb("PARLLINEPERIM", "", false));
    Expect({{kRecLine, -10, -10, 110, -10},
            {kRecLine, 110, -10, 110, 110},
            {kRecLine, 110, 110, -10, 110},
            {kRecLine, -10, 110, -10, -10}},
           Current());
}

TEST_F(ParallelLines, FilletPutsAnArcAboutTheVertexOnASharpOutsideCorner) {
    Line(0, 0, 100, 0);
    Line(100, 0, 0, 50);
    Offsets({10, -10});
    // The run turns left by about 153 degrees, so its right is the outside of a sharp corner.
    // Extended until they met, the outer lines would reach about 42 mm past the vertex; the arc of
    // radius 10 joins them instead.
    Defaults().SetFillet(1);
    EXPECT_EQ(2, Commands().InvokeVerb("PARLLINEPERIM", "", false));
    // The second leg points along (-100, 50) / 111.8. Turned to the right that is (50, 100) /
    // 111.8, so nx is about 4.47 and ny about 8.94.
    const double len = std::hypot(100.0, 50.0);
    const double nx = 10 * 50 / len, ny = 10 * 100 / len;  // right of the second leg, 10 long
    // Inside the turn the offset lines simply meet.
    const double inner = 10 / std::tan(std::atan2(50.0, 100.0) / 2);
    // The legs enclose 26.57 degrees, so the inner lines meet 10 / tan 13.28 = 42.36 mm before the
    // vertex, at about (57.64, 10).
    Expect({{kRecLine, 0, -10, 100, -10},
            {kRecArc, 100, -10, 100 + nx, ny, 100, 0, 0},
            {kRecLine, 100 + nx, ny, nx, 50 + ny},
            {kRecLine, 0, 10, 100 - inner, 10},
            {kRecLine, 100 - inner, 10, -nx, 50 - ny}},
           Current());
}

TEST_F(ParallelLines, ArcsTakeTheOffsetCircleOnTheirRightAndMeetALineAtItsTangent) {
    struct Case {
        int cw;
        double offset;
        double radius;  // of the parallel arc
    };
    // A counterclockwise arc has its centre on the left, so a positive offset adds to the radius
    // of 50. Clockwise the centre is on the right and the same offset is taken off, which swaps 60
    // and 40.
    const Case cases[] = {{0, 10, 60}, {0, -10, 40}, {1, 10, 40}, {1, -10, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cw * 100 + c.offset);
        Drawing().InitCurrentPattern("_");
        // The end point changes sides with the direction to keep the arc a quarter turn. With the
        // same end for both, the clockwise arc would go three quarters of the way round.
        const double ey = c.cw ? -50 : 50;
        Arc(50, 0, 0, 0, 0, ey, c.cw);
        Offsets({c.offset});
        EXPECT_EQ(1, Commands().InvokeVerb("PARLLINEPERIM", "", false));
        Expect({{kRecArc, c.radius, 0, 0, c.cw ? -c.radius : c.radius, 0, 0, c.cw}}, Current());
    }
    // A line running into a tangent arc: both keep the side.
    Drawing().InitCurrentPattern("_");
    Line(50, -100, 50, 0);
    Arc(50, 0, 0, 0, 0, 50, 0);
    Offsets({10});
    // The line touches the arc at (50, 0). Offset 10 puts one on x = 60 and the other on radius
    // 60, so both already pass through (60, 0) and no joining element appears.
    EXPECT_EQ(1, Commands().InvokeVerb("PARLLINEPERIM", "", false));
    Expect({{kRecLine, 60, -100, 60, 0}, {kRecArc, 60, 0, 0, 60, 0, 0, 0}}, Current());
}

TEST_F(ParallelLines, NoRunGivesMinusOne) {
    // The current object is empty here, and -1 keeps that case apart from a count of parallels.
    EXPECT_EQ(-1, Commands().InvokeVerb("PARLLINEPERIM", "", false));
    EXPECT_TRUE(Current().empty());
}

}  // namespace

namespace {

class BentLines : public ParallelLines {
public:
    void SetUp() override {
        ParallelLines::SetUp();
        // This radius is a global that outlives a test, so it is set here and again in TearDown().
        cadDefaultRadius = 10.0;
    }
    void TearDown() override {
        cadDefaultRadius = 10.0;
        ParallelLines::TearDown();
    }
    std::string P(double xmm, double ymm) { return Pt(xmm * kMm, ymm * kMm); }
    std::string R(double mm) { return std::to_string(Engine().DrawingToWorldLength(mm * kMm)); }
};

TEST_F(BentLines, CornersBecomeArcsOfTheRadiusAndARepeatedPointEndsWithALine) {
    // Left then right; the middle point in line with its neighbours is asked again.
    const std::string answers = P(0, 0) + " " + P(50, 0) + " " + R(10) + " " + P(100, 0) + " " + P(100, 0) +
                                " " + R(10) + " " + P(100, 100) + " " + R(20) + " " + P(0, 100) + " " +
                                R(20) + " " + P(0, 100);
    // The point (50, 0) lies straight between its neighbours and leaves no trace, which is why
    // (100, 0) is answered twice. The result packs two counts, lines in the thousands and arcs in
    // the units: 3 lines and 2 arcs give 3002.
    EXPECT_EQ(3002, Commands().InvokeVerb("BENTLINE", answers.c_str(), false));
    Expect({{kRecLine, 0, 0, 90, 0},
            {kRecArc, 90, 0, 100, 10, 90, 10, 0},
            {kRecLine, 100, 10, 100, 80},
            {kRecArc, 100, 80, 80, 100, 80, 80, 0},
            {kRecLine, 80, 100, 0, 100}},
           Current());
    Drawing().InitCurrentPattern("_");
    // These answers stop without repeating a point, so the leg to (100, -100) shapes the bend but
    // is not drawn itself. One line and one arc remain, 1001, and the right turn makes the arc
    // clockwise.
    EXPECT_EQ(1001,
              Commands().InvokeVerb(
                  "BENTLINE", (P(0, 0) + " " + P(100, 0) + " " + R(10) + " " + P(100, -100)).c_str(), false));
    Expect({{kRecLine, 0, 0, 90, 0}, {kRecArc, 90, 0, 100, -10, 90, -10, 1}}, Current());
}

TEST_F(BentLines, ParallelLinesFollowAFreshBentRunAroundItsArc) {
    tParallelDefaults d = Defaults();
    // With draw fresh on and straight off, PARLLINE reads the run from its answers as BENTLINE
    // does, with a radius after a corner point.
    d.SetDrawFresh(1);
    d.SetStraight(0);
    Offsets({5});
    const std::string answers =
        P(0, 0) + " " + P(100, 0) + " " + R(10) + " " + P(100, 100) + " " + R(10) + " " + P(100, 100);
    // One parallel is reported although the object ends up with six elements. The arc keeps its
    // centre (90, 10) while its radius goes from 10 to 15, so it runs from (90, -5) to (105, 10)
    // and joins both offset lines.
    EXPECT_EQ(1, Commands().InvokeVerb("PARLLINE", answers.c_str(), false));
    // The run stays; outside the left turn the arc's radius grows by the offset.
    Expect({{kRecLine, 0, 0, 90, 0},
            {kRecArc, 90, 0, 100, 10, 90, 10, 0},
            {kRecLine, 100, 10, 100, 100},
            {kRecLine, 0, -5, 90, -5},
            {kRecArc, 90, -5, 105, 10, 90, 10, 0},
            {kRecLine, 105, 10, 105, 100}},
           Current());
}

}  // namespace
