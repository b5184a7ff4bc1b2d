// The dimension commands driven by typed-ahead answers: the records they add
// (points, direction, mode, text, pen, layer), one undo step each, and the
// dimension records' text bound.
#include <cmath>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cad/base/all_paths.h"
#include "cad/base/compiled_operands.h"
#include "cad/base/macro_state.h"
#include "cad/draw/dimension_commands.h"
#include "cad/engine/dimension_adding.h"
#include "cad/engine/element_adding.h"
#include "cad/engine/immediate_adds.h"
#include "cad/macro/macro_runner.h"
#include "cad/render/dimension_defaults.h"
#include "cad/store/cursor_layout.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "found_elements.h"
#include "macro_fixture.h"

namespace {

struct Point {
    double x, y;
};

// Typed answers and expected points are in world units, while the records hold drawing units; D
// and W convert between the two. Run feeds a verb its answers, then Dimensions copies what was
// added to the current object. Cases in a loop open a new object first, so that they count their
// own dimensions.
class DimensionCommandsTest : public MacroTest {
public:
    void SetUp() override {
        MacroTest::SetUp();
        cadMacroUndo = 1;  // typed-ahead answers are macro input: undo only with the switch on
    }
    void TearDown() override {
        // The switch is global and would otherwise stay on for the tests that follow.
        cadMacroUndo = 0;
        MacroTest::TearDown();
    }

    // Returns the verb's result: the number of dimensions added for HDIM, VDIM, ODIM, RDIM and
    // RDIMFULL and for SDIM without a fixed bearing, but 0 for ADIM and for SDIM with one. In the
    // answers "!" takes the value offered, such as the measured text, and "[#]" ends the loop.
    int Run(const char* verb, const char* answers) { return Commands().InvokeVerb(verb, answers, false); }

    // World point to drawing units and back.
    Point D(double x, double y) {
        Engine().WorldToDrawing(x, y);
        return {x, y};
    }
    Point W(const std::uint8_t* r, std::int32_t offset) {
        double x = cadGet<double>(r, offset), y = cadGet<double>(r, offset + 8);
        Engine().DrawingToWorld(x, y);
        return {x, y};
    }
    double WorldLength(double drawingLength) { return Engine().DrawingToWorldLength(drawingLength); }

    // Copies of the dimension records of the current object, in stored order.
    std::vector<std::vector<std::uint8_t>> Dimensions() {
        std::vector<std::vector<std::uint8_t>> out;
        cadForEachElement(Drawing().CurrentObject(), [&](std::uint8_t* e) {
            const int type = cadRecordType(e);
            // The dimension types are taken as one range from linear to radial. The record's first
            // four bytes hold its length, so the copy takes in the text too and stays valid when
            // elements are added later.
            if (type >= kRecLinearDim && type <= kRecRadialDim)
                out.emplace_back(e, e + cadGet<std::int32_t>(e, 0));
            return true;
        });
        return out;
    }
    static int DimensionsIn(const std::uint8_t* object) {
        int n = 0;
        cadForEachElement(const_cast<std::uint8_t*>(object), [&](std::uint8_t* e) {
            n += cadRecordType(e) >= kRecLinearDim && cadRecordType(e) <= kRecRadialDim;
            return true;
        });
        return n;
    }
    static std::string Text(const std::vector<std::uint8_t>& r) {
        return reinterpret_cast<const char*>(r.data() + cadTextOffset(cadRecordType(r.data())));
    }
    // A copy of the drawing's record: a change takes effect after CopyTo writes it back, as
    // SetStyle does.
    tDimensionDefault Defaults() { return tDimensionDefault(cadDimensionDefaultRecord(Engine())); }
    void SetStyle(int style) {
        tDimensionDefault d = Defaults();
        d.SetStyle(static_cast<std::int16_t>(style));
        d.CopyTo(cadDimensionDefaultRecord(Engine()));
    }
    // The step between stacked dimension lines, in world units.
    double Step() { return WorldLength(Defaults().GetTextHeight() * Defaults().GetLineFeed() * 10000); }
    // A full circle (or a counter-clockwise arc between two angles, degrees) in world units.
    void AddCircle(double cx, double cy, double r) {
        const Point c = D(cx, cy);
        cadAddDefaultCircle(Engine(), c.x, c.y, r / WorldLength(1));
    }
    // A clockwise value other than 0 runs the other way round from the same start: 0 to 90 degrees
    // then covers 270 degrees.
    void AddWorldArc(double cx, double cy, double r, double from, double to, int clockwise) {
        const double k = 3.14159265358979323846 / 180;
        const Point c = D(cx, cy), s = D(cx + r * std::cos(from * k), cy + r * std::sin(from * k)),
                    e = D(cx + r * std::cos(to * k), cy + r * std::sin(to * k));
        cadAddArc(Engine(), s.x, s.y, c.x, c.y, e.x, e.y, clockwise, 1, 1, 0, 0, 1, 0);
    }
    void AddWorldLine(double x1, double y1, double x2, double y2) {
        const Point a = D(x1, y1), b = D(x2, y2);
        cadAddDefaultLine(Engine(), a.x, a.y, b.x, b.y);
    }
};

void ExpectPoint(const Point& p, double x, double y) {
    EXPECT_NEAR(p.x, x, 1e-6);
    EXPECT_NEAR(p.y, y, 1e-6);
}

TEST_F(DimensionCommandsTest, RunningDimensionsStackFromOneFirstPoint) {
    Engine().GetLayerTable().Add("DIMS");
    Engine().GetLayerTable().SetCurrentLayer(1);
    Drawing().addpat("_");
    // R keeps the first point. [0,20] sets the text line, [0,0] is the shared start, and each
    // further point makes a dimension: 10 long with its text at x = 5, then 25 long with its text
    // at x = 12.5.
    EXPECT_EQ(Run("HDIM", "R [0,20] [0,0] [10,0] ! [25,0] ! [#]"), 2);
    for (const FoundElement& e : FindElements(Engine(), kRecLinearDim))
        EXPECT_EQ(e.layer, 1);
    const auto dims = Dimensions();
    ASSERT_EQ(dims.size(), 2u);
    const double s = Step();
    // A step of 0 would let the stacking check pass without any stacking.
    ASSERT_GT(s, 0);
    ExpectPoint(W(dims[0].data(), LinearDimLayout::kX1), 0, 0);
    ExpectPoint(W(dims[0].data(), LinearDimLayout::kX2), 10, 0);
    ExpectPoint(W(dims[0].data(), LinearDimLayout::kX3), 5, 20);
    ExpectPoint(W(dims[1].data(), LinearDimLayout::kX1), 0, 0);
    ExpectPoint(W(dims[1].data(), LinearDimLayout::kX2), 25, 0);
    // One step further out, the text in the middle of the longer dimension line.
    ExpectPoint(W(dims[1].data(), LinearDimLayout::kX3), 12.5, 20 + s);
    EXPECT_EQ(Text(dims[0]), "10.0");
    EXPECT_EQ(Text(dims[1]), "25.0");
    for (const auto& d : dims) {
        EXPECT_EQ(cadGet<std::int16_t>(d.data(), LinearDimLayout::kAngle), 0);
        EXPECT_EQ(d[LinearDimLayout::kDimType], 0);
        EXPECT_EQ(cadGet<std::int32_t>(d.data(), LinearDimLayout::kPen), Defaults().GetWitnessPen());
        EXPECT_EQ(d[LinearDimLayout::kArrow1] | d[LinearDimLayout::kArrow2], 0);
    }
    // The undo step kept is the object as it was before the last dimension.
    ASSERT_EQ(Engine().GetUndo().size(), 1u);
    EXPECT_EQ(DimensionsIn(Engine().GetUndo()[0].data()), 1);
}

TEST_F(DimensionCommandsTest, ChainedDimensionsContinueFromTheLastPointOnOneLine) {
    // C starts a dimension at the end of the one before: 10 to 25 reads "15.0". The x of 30 stays
    // the same for both, without the step a running dimension takes, and the texts sit at the
    // middle heights 5 and 17.5.
    EXPECT_EQ(Run("VDIM", "C [30,0] [0,0] [0,10] \"ten\" [0,25] ! [#]"), 2);
    const auto dims = Dimensions();
    ASSERT_EQ(dims.size(), 2u);
    ExpectPoint(W(dims[1].data(), LinearDimLayout::kX1), 0, 10);
    ExpectPoint(W(dims[1].data(), LinearDimLayout::kX2), 0, 25);
    ExpectPoint(W(dims[0].data(), LinearDimLayout::kX3), 30, 5);
    ExpectPoint(W(dims[1].data(), LinearDimLayout::kX3), 30, 17.5);
    EXPECT_EQ(Text(dims[0]), "ten");
    EXPECT_EQ(Text(dims[1]), "15.0");
    // Angles are stored in tenths of a degree, so 900 is vertical.
    EXPECT_EQ(cadGet<std::int16_t>(dims[1].data(), LinearDimLayout::kAngle), 900);
}

TEST_F(DimensionCommandsTest, FreeDimensionsTakeANewTextPositionAndFirstPointEachTime) {
    // F asks for the text position, first and second point again in the next round. The second
    // round measures 45 - 40 = 5 and puts the text at (42.5, -30).
    EXPECT_EQ(Run("HDIM", "F [0,20] [0,0] [10,0] ! [0,-30] [40,0] [45,0] ! [#]"), 2);
    const auto dims = Dimensions();
    ASSERT_EQ(dims.size(), 2u);
    ExpectPoint(W(dims[1].data(), LinearDimLayout::kX1), 40, 0);
    ExpectPoint(W(dims[1].data(), LinearDimLayout::kX3), 42.5, -30);
    EXPECT_EQ(Text(dims[1]), "5.0");
}

TEST_F(DimensionCommandsTest, AZeroDistanceIsRefusedAndTheLoopGoesOn) {
    uiQueueAnswer(IDOK);
    // [0,10] lies straight above the first point, so its horizontal distance is 0. The refusal
    // adds nothing, and the loop goes on to [10,0], which gives the one dimension counted.
    EXPECT_EQ(Run("HDIM", "R [0,20] [0,0] [0,10] [10,0] ! [#]"), 1);
    EXPECT_EQ(Shown("MessageBox"), std::vector<std::string>{"Distance is zero"});
    const auto dims = Dimensions();
    ASSERT_EQ(dims.size(), 1u);
    ExpectPoint(W(dims[0].data(), LinearDimLayout::kX2), 10, 0);
}

TEST_F(DimensionCommandsTest, ArchitecturalWitnessLinesEndOnTheLeaderLine) {
    SetStyle(1);
    // No R, C or F is asked in this style. [5,30] gives the height of the text and [0,50] that of
    // the leader line, so the points' own heights 0, 5 and -3 are replaced by 50 while their x
    // values stay.
    EXPECT_EQ(Run("HDIM", "[5,30] [0,50] [0,0] [10,5] ! [25,-3] ! [#]"), 2);
    const auto dims = Dimensions();
    ASSERT_EQ(dims.size(), 2u);
    ExpectPoint(W(dims[0].data(), LinearDimLayout::kX1), 0, 50);
    ExpectPoint(W(dims[0].data(), LinearDimLayout::kX2), 10, 50);
    ExpectPoint(W(dims[1].data(), LinearDimLayout::kX1), 10, 50);  // chained
    ExpectPoint(W(dims[1].data(), LinearDimLayout::kX2), 25, 50);
    ExpectPoint(W(dims[1].data(), LinearDimLayout::kX3), 17.5, 30);
    EXPECT_EQ(dims[0][LinearDimLayout::kDimType], 1);
}

TEST_F(DimensionCommandsTest, SkewedDimensionsPutTheTextOnTheSideOfTheClick) {
    // The points run in direction (0.6, 0.8), and (-0.8, 0.6) is square to it. Both clicks are 25
    // from the middle (15, 20), so the left case expects the text at (-5, 35) and the right one at
    // (35, 5).
    struct Case {
        const char* click;
        double side;  // +1 left of the points' direction, -1 right
    } cases[] = {{"[-10,20]", 1}, {"[40,20]", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.click);
        Drawing().addpat("_");
        // N declines a fixed bearing, so the direction comes from the points: 30 across and 40 up
        // is 50 long at 53.13 degrees.
        const std::string answers = std::string("N [0,0] [30,40] ! ") + c.click + " [#]";
        EXPECT_EQ(Run("SDIM", answers.c_str()), 1);
        const auto dims = Dimensions();
        ASSERT_EQ(dims.size(), 1u);
        EXPECT_EQ(Text(dims[0]), "50.0");
        EXPECT_EQ(cadGet<std::int16_t>(dims[0].data(), LinearDimLayout::kAngle), 531);
        EXPECT_EQ(dims[0][LinearDimLayout::kDimType], 0);
        // At the click's distance from the middle (15, 20), square to the points.
        ExpectPoint(W(dims[0].data(), LinearDimLayout::kX3), 15 - c.side * 25 * 0.8, 20 + c.side * 25 * 0.6);
        // The record keeps tenths of a degree, the remembered bearing the full value.
        EXPECT_NEAR(cadSkewedDimensionBearing(), 53.1301, 1e-4);
    }
}

TEST_F(DimensionCommandsTest, FixedBearingRunsTheLinearLoopAlongIt) {
    // Y and 45 fix the bearing, and the rest answers the same questions as HDIM. The points are 10
    // apart both ways, which along 45 degrees is 14.14. Their middle (5, 5) lies as far along the
    // bearing as the text position (0, 10), so the text stays there.
    EXPECT_EQ(Run("SDIM", "Y 45 R [0,10] [0,0] [10,10] ! [#]"), 0);
    const auto dims = Dimensions();
    ASSERT_EQ(dims.size(), 1u);
    EXPECT_EQ(cadGet<std::int16_t>(dims[0].data(), LinearDimLayout::kAngle), 450);
    EXPECT_EQ(Text(dims[0]), "14.1");  // the step projected onto the bearing
    // Mid-way between the witness lines, on the line through the text position.
    ExpectPoint(W(dims[0].data(), LinearDimLayout::kX3), 0, 10);
}

TEST_F(DimensionCommandsTest, IsometricDrawingsAskWhichWayTheWitnessLinesLean) {
    cadPut(Engine().GetDrawingState().GetDrawingDefaults(), 184, std::int16_t{1});  // isometric switch
    // With the switch on, one more yes or no follows the bearing: yes stores mode 2 and no mode 3.
    struct Case {
        const char* answers;
        int mode;
    } cases[] = {{"Y 30 Y R [0,10] [0,0] [10,0] ! [#]", 2}, {"Y 30 N R [0,10] [0,0] [10,0] ! [#]", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers);
        Drawing().addpat("_");
        EXPECT_EQ(Run("SDIM", c.answers), 0);
        const auto dims = Dimensions();
        ASSERT_EQ(dims.size(), 1u);
        EXPECT_EQ(dims[0][LinearDimLayout::kDimType], c.mode);
        EXPECT_EQ(cadGet<std::int16_t>(dims[0].data(), LinearDimLayout::kAngle), 300);
    }
}

TEST_F(DimensionCommandsTest, OrdinatesMeasureFromTheBaseAlongOneAxis) {
    // Y measures along x and stores mode 4 at angle 0, N along y and stores mode 5 at 900. The
    // second point of a case sets the text line: the text takes the measured point's place on the
    // measured axis and the text line's on the other, so (12, 5) gives (12, 30).
    struct Case {
        const char* answers;
        int mode;
        std::int16_t angle;
        Point text1;
        const char* value2;
    } cases[] = {{"Y [0,0] [0,30] [12,5] ! [20,7] ! [#]", 4, 0, {12, 30}, "20.0"},
                 {"N [0,0] [40,0] [3,12] ! [6,-8] ! [#]", 5, 900, {40, 12}, "8.0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers);
        Drawing().addpat("_");
        EXPECT_EQ(Run("ODIM", c.answers), 2);
        const auto dims = Dimensions();
        ASSERT_EQ(dims.size(), 2u);
        EXPECT_EQ(Text(dims[0]), "12.0");
        // Measured from the base, not from the point before: 20 and not 20 - 12 = 8. A point on
        // the negative side, y = -8, reads as a plain 8.0.
        EXPECT_EQ(Text(dims[1]), c.value2);
        ExpectPoint(W(dims[0].data(), LinearDimLayout::kX1), 0, 0);
        ExpectPoint(W(dims[0].data(), LinearDimLayout::kX3), c.text1.x, c.text1.y);
        EXPECT_EQ(dims[1][LinearDimLayout::kDimType], c.mode);
        EXPECT_EQ(cadGet<std::int16_t>(dims[1].data(), LinearDimLayout::kAngle), c.angle);
    }
}

TEST_F(DimensionCommandsTest, AnAngleOverAHalfTurnMeasuresTheSmallerAngle) {
    // The first answer chooses the angle (Y) or the arc length (N), the second existing elements
    // (Y) or typed points (N). From the leg to (10, 0) counter-clockwise to the one to (0, -20) is
    // 270 degrees, over 180, so the remaining 90 are measured.
    EXPECT_EQ(Run("ADIM", "Y N [0,0] [10,0] [0,-20] ! Y Y"), 0);
    const auto dims = Dimensions();
    ASSERT_EQ(dims.size(), 1u);
    const auto& d = dims[0];
    EXPECT_EQ(cadRecordType(d.data()), kRecAngularDim);
    ExpectPoint(W(d.data(), AngularDimLayout::kCentreX), 0, 0);
    // The legs exchanged: from 270 degrees (radius 10) to 360 (radius 20).
    ExpectPoint(W(d.data(), AngularDimLayout::kLeg1X), 0, -10);
    ExpectPoint(W(d.data(), AngularDimLayout::kLeg2X), 20, 0);
    ExpectPoint(W(d.data(), AngularDimLayout::kTextX), 20, 0);
    EXPECT_EQ(d[AngularDimLayout::kKind], 0);
    EXPECT_EQ(Text(d).substr(0, 2), "90");
}

TEST_F(DimensionCommandsTest, TheArcLengthOfAnExistingArcTakesItsEnds) {
    // Three quarters of a circle of radius 10 is 10 x 3 pi / 2 = 47.1. That arc is drawn from
    // (110, 0) to (100, 10), and the dimension holds these ends in reverse. The typed point picks
    // the arc: [100,-10] lies on the long clockwise part.
    struct Case {
        double cx;
        int clockwise;
        const char* answers;
        Point first, second;
        const char* text;
    } cases[] = {// a quarter circle counter-clockwise from 0 to 90 degrees: 10 x pi / 2
                 {0, 0, "N Y [7.07,7.07] ! Y Y", {10, 0}, {0, 10}, "15.7"},
                 // clockwise from 0 to 90 degrees, three quarters round: its ends exchanged
                 {100, 1, "N Y [100,-10] ! Y Y", {100, 10}, {110, 0}, "47.1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers);
        AddWorldArc(c.cx, 0, 10, 0, 90, c.clockwise);
        Drawing().addpat("_");
        EXPECT_EQ(Run("ADIM", c.answers), 0);
        const auto dims = Dimensions();
        ASSERT_EQ(dims.size(), 1u);
        const auto& d = dims[0];
        ExpectPoint(W(d.data(), AngularDimLayout::kCentreX), c.cx, 0);
        ExpectPoint(W(d.data(), AngularDimLayout::kLeg1X), c.first.x, c.first.y);
        ExpectPoint(W(d.data(), AngularDimLayout::kLeg2X), c.second.x, c.second.y);
        EXPECT_EQ(d[AngularDimLayout::kKind], 1);
        EXPECT_EQ(Text(d), c.text);
        Drawing().addpat("_");
    }
}

TEST_F(DimensionCommandsTest, AnArcLengthFromPointsTakesTheCentreOfTheCursorsArcLock) {
    std::uint8_t* cursor = Engine().GetPrototype(kRecCursor);
    const Point c = D(50, 50);
    // With the lock on, the command takes this centre from the cursor's prototype and asks for the
    // two leg points alone. The centre is stored in drawing units, hence D above.
    cadPut(cursor, CursorLayout::kArcLock, std::int16_t{1});
    cadPut(cursor, CursorLayout::kArcCentreX, c.x);
    cadPut(cursor, CursorLayout::kArcCentreY, c.y);
    // The first point is 20 from the centre and sets the radius. The second, 10 away, gives the
    // direction: 20 x pi / 2 = 31.4.
    EXPECT_EQ(Run("ADIM", "N N [70,50] [50,60] ! Y Y"), 0);
    const auto dims = Dimensions();
    ASSERT_EQ(dims.size(), 1u);
    ExpectPoint(W(dims[0].data(), AngularDimLayout::kCentreX), 50, 50);
    EXPECT_EQ(Text(dims[0]), "31.4");  // radius 20 over a quarter turn
}

TEST_F(DimensionCommandsTest, AnglesBetweenLinesNeedLinesThatMeet) {
    AddWorldLine(0, 0, 100, 0);
    AddWorldLine(0, 10, 100, 10);
    uiQueueAnswer(IDOK);
    EXPECT_EQ(Run("ADIM", "Y Y [50,0] [50,10]"), 0);
    EXPECT_EQ(Shown("MessageBox"), std::vector<std::string>{"Lines dont intersect"});
    EXPECT_TRUE(Dimensions().empty());

    uiClearAnswers();
    // This line starts at y = 20 and does not reach the first one; the two meet at (20, 0) on its
    // extension.
    AddWorldLine(20, 20, 20, 100);
    // The first two points pick the lines, the next two place the legs and are moved onto them:
    // (40, 3) becomes (40, 0) and (24, 30) becomes (20, 30).
    EXPECT_EQ(Run("ADIM", "Y Y [50,0] [20,50] [40,3] [24,30] ! Y Y"), 0);
    const auto dims = Dimensions();
    ASSERT_EQ(dims.size(), 1u);
    ExpectPoint(W(dims[0].data(), AngularDimLayout::kCentreX), 20, 0);
    ExpectPoint(W(dims[0].data(), AngularDimLayout::kLeg1X), 40, 0);
    ExpectPoint(W(dims[0].data(), AngularDimLayout::kLeg2X), 20, 30);
}

TEST_F(DimensionCommandsTest, RadialDimensionsOfCirclesAreDiameters) {
    AddCircle(0, 0, 10);
    AddWorldArc(50, 0, 5, 0, 180, 0);
    EXPECT_EQ(Run("RDIM", "[0,10] ! Y [50,5] ! Y [#]"), 2);
    const auto dims = Dimensions();
    ASSERT_EQ(dims.size(), 2u);
    EXPECT_EQ(Text(dims[0]), std::string("\xD8 20.0"));
    // Bit 0x10000 marks a radius: clear for the circle's diameter, set for the arc.
    EXPECT_EQ(cadGet<std::int32_t>(dims[0].data(), RadialDimLayout::kFlags) & 0x10000, 0);
    EXPECT_EQ(Text(dims[1]), "R 5.0");
    EXPECT_NE(cadGet<std::int32_t>(dims[1].data(), RadialDimLayout::kFlags) & 0x10000, 0);
    for (const auto& d : dims) {
        EXPECT_EQ(d[LinearDimLayout::kArrow2], 1);  // text on the arrow
        const Point rim = W(d.data(), RadialDimLayout::kRimX);
        ExpectPoint(W(d.data(), RadialDimLayout::kX3), rim.x, rim.y);
    }
    ExpectPoint(W(dims[0].data(), RadialDimLayout::kRimX), 0, 10);
}

TEST_F(DimensionCommandsTest, TextPlacedApartPutsTheArrowOnItsSide) {
    // The rim point lies 10 from the centre on the line to the text. (20, 20) gives 7.07 both
    // ways. For (-20, -1) the rim takes the opposite direction (20, 1), whose length is 20.025, so
    // x is 200 / 20.025 = 9.9875.
    struct Case {
        const char* answers;
        Point rim;
    } cases[] = {// text up and to the right: the rim follows it
                 {"[10,0] [0,0] N ! N [20,20] [#]", {7.0710678, 7.0710678}},
                 // text behind the centre: the rim turns to the opposite side
                 {"[10,0] [0,0] N ! N [-20,-1] [#]", {9.9875234, 0.4993762}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers);
        Drawing().addpat("_");
        // The first N chooses the radius, hence "R 10.0", and the second takes the text off the
        // arrow, which is why a text position follows.
        EXPECT_EQ(Run("RDIMFULL", c.answers), 1);
        const auto dims = Dimensions();
        ASSERT_EQ(dims.size(), 1u);
        EXPECT_EQ(Text(dims[0]), "R 10.0");
        EXPECT_EQ(dims[0][LinearDimLayout::kArrow2], 0);
        ExpectPoint(W(dims[0].data(), RadialDimLayout::kRimX), c.rim.x, c.rim.y);
    }
}

// A running compiled macro's answers: texts and numbers in the order asked.
class CompiledAnswers : public tCompiledOperands {
public:
    CompiledAnswers(std::deque<std::string> texts, std::deque<double> numbers)
        : m_texts(std::move(texts)), m_numbers(std::move(numbers)) {}
    int ReadString(std::string& text) override { return Take(m_texts, text); }
    int ReadNumber(double& value) override { return Take(m_numbers, value); }
    int ReadYesNo(bool&) override { return -1; }
    bool TakeKeepDefault() override { return false; }
    bool TakeMessageAnswer() override { return false; }

private:
    // -1 means that nothing is left; the target then keeps its value.
    template <typename T>
    static int Take(std::deque<T>& from, T& to) {
        if (from.empty())
            return -1;
        to = from.front();
        from.pop_front();
        return 0;
    }
    std::deque<std::string> m_texts;
    std::deque<double> m_numbers;
};

// Without typed answers a cramped text is moved by the menus, which a
// compiled macro answers with their first item (up, left) without reading it.
TEST_F(DimensionCommandsTest, ACompiledMacroMovesACrampedTextUpAndLeft) {
    tDimensionDefault d = Defaults();
    d.SetArrowWidth(10);  // two world units are too short for the arrows
    d.CopyTo(cadDimensionDefaultRecord(Engine()));
    // C chains and "AB" is the text. The numbers are three points in pairs: text position (0, 20),
    // first point (0, 0), second point (2, 0).
    CompiledAnswers macro({"C", "AB"}, {0, 20, 0, 0, 2, 0});
    tMacroState& state = cadMacroState();
    state.CompiledOperands = &macro;
    state.CompiledRunning = 1;
    const int added = Run("HDIM", "");
    // Detached before any check, so that the global state does not keep a pointer to the local
    // macro when a check ends the test.
    state.CompiledRunning = 0;
    state.CompiledOperands = nullptr;
    EXPECT_EQ(added, 1);
    const auto dims = Dimensions();
    ASSERT_EQ(dims.size(), 1u);
    EXPECT_EQ(Text(dims[0]), "AB");
    // Nothing lays a text out without a window: a character is as wide as the text is high.
    const double width = 3 * Defaults().GetTextHeight() * 10000;  // at least three characters
    // The defaults record begins with the arrow's style field, so offsets in an arrow record are
    // lowered by that field's.
    const float arrow = cadGet<float>(Engine().GetDrawingState().GetRecord(kRecArrowDefaults),
                                      ArrowLayout::kHeadLength - ArrowLayout::kStyle);
    // Half the text, one and a half arrow heads and 1 world unit, half the measured distance of 2:
    // from the middle at x = 1 this puts the text clear to the left of the first witness line.
    const double along = WorldLength(width / 2 + arrow * 1.5 * 10000) + 1;
    ExpectPoint(W(dims[0].data(), LinearDimLayout::kX3), 1 - along, 20 + Step());
    EXPECT_TRUE(Shown("Menu").empty());
}

// The lines a macro dump writes for dimensions rebuild them, even in the
// architectural style, which asks no running question outside a dump.
TEST_F(DimensionCommandsTest, MacroDumpLinesRebuildTheirDimensions) {
    SetStyle(1);
    std::filesystem::create_directories(m_folder / "Users" / "Guest");
    cadSetAllPaths(AllPaths(m_folder.string() + "/", (m_folder / "Users").string()));
    const std::filesystem::path path = m_folder / "dims.mac";
    // The stream is a temporary that closes at the end of this statement, so the whole macro is on
    // disk before it runs.
    std::ofstream(path)
        << "SETMACRODUMP 1\n"
           "SDIM  Y \"0\" M Y [0.000000,20.000000] [0.000000,0.000000] [10.000000,0.000000] "
           "\"ten\" [#]\n"
           "ODIM  Y [0.000000,0.000000] [0.000000,30.000000] [12.000000,0.000000] \"12\" [#]\n"
           "ADIM  \"Y\" \"N\" [0.000000,0.000000]  [10.000000,0.000000] [0.000000,10.000000] "
           "\"90\" \"Y\" \"Y\"\n"
           "rdimfull  [10.000000,0.000000] [0.000000,0.000000] \"Y\" \"D20\" \"N\" "
           "[15.000000,15.000000] [#]\n"
           "SETMACRODUMP 0\n";
    const int ran = cadRunMacro(Engine(), path.c_str(), false);
    // Before the check of the result, which ends the test on failure and would leave the paths
    // set.
    cadForgetAllPaths();
    ASSERT_EQ(ran, 0);
    const auto dims = Dimensions();
    ASSERT_EQ(dims.size(), 4u);
    EXPECT_EQ(Text(dims[0]), "ten");
    ExpectPoint(W(dims[0].data(), LinearDimLayout::kX1), 0, 0);  // not moved to a leader line
    ExpectPoint(W(dims[0].data(), LinearDimLayout::kX3), 5, 20);
    EXPECT_EQ(dims[0][LinearDimLayout::kDimType], 1);
    EXPECT_EQ(dims[1][LinearDimLayout::kDimType], 4);
    ExpectPoint(W(dims[1].data(), LinearDimLayout::kX3), 12, 30);
    EXPECT_EQ(cadRecordType(dims[2].data()), kRecAngularDim);
    ExpectPoint(W(dims[2].data(), AngularDimLayout::kLeg2X), 0, 10);
    EXPECT_EQ(Text(dims[2]), "90");
    EXPECT_EQ(Text(dims[3]), "D20");
    ExpectPoint(W(dims[3].data(), RadialDimLayout::kX3), 15, 15);
    EXPECT_EQ(cadGet<std::int32_t>(dims[3].data(), RadialDimLayout::kFlags) & 0x10000, 0);
}

TEST_F(DimensionCommandsTest, LongTextsAreCutToWhatTheRecordsHold) {
    const std::string text(200, 'x');
    cadAddLinearDimension(Engine(), 0, 0, 1e6, 0, 5e5, 1e5, text.c_str(), 0, 0);
    cadAddAngularDimension(Engine(), 0, 0, 1e6, 0, 0, 1e6, 0, 1e6, 0, text.c_str());
    cadAddRadialDimension(Engine(), 0, 0, 1e6, 0, 1e6, 0, 1, 1, text.c_str());
    const auto dims = Dimensions();
    ASSERT_EQ(dims.size(), 3u);
    const std::int32_t prototypes[] = {kLinearDimMaxLength, kAngularDimMaxLength, kRadialDimMaxLength};
    for (std::size_t i = 0; i < 3; ++i) {
        // The 200 characters are cut to 148 for all three types, and the lengths compared below
        // are in the order the records were added.
        EXPECT_EQ(Text(dims[i]), std::string(148, 'x'));
        EXPECT_LE(cadGet<std::int32_t>(dims[i].data(), 0), prototypes[i]);
    }
}

}  // namespace
