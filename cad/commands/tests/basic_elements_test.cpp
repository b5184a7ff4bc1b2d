// The basic element commands answered by typed-ahead text: the records they
// add, what ends them, and the undo step each element opens.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cad/base/message_boxes.h"
#include "cad/draw/basic_elements.h"
#include "cad/engine/element_adding.h"
#include "cad/input/data_items.h"
#include "cad/macro/macro_runner.h"
#include "cad/store/angle_text.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/pattern_walk.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "found_elements.h"
#include "macro_fixture.h"
#include "platform/ui/modal_answers.h"

namespace {

// At file level because cadBeepSound is a plain function pointer and can carry no state of its
// own.
int gBeeps = 0;
BOOL CountBeep(UINT) {
    ++gBeeps;
    return TRUE;
}

// Runs each verb on a string of answers and compares the records with points worked out in world
// units. Elements pile up within a test, so later runs in the same test count on from what is
// already there.
class BasicElementsTest : public MacroTest {
public:
    void SetUp() override {
        MacroTest::SetUp();
        cadMacroUndo = 1;  // typed-ahead answers record undo as the user's clicks do
        // The commands propose these values and some store a new one, as ARCR does with its
        // radius. Setting them here keeps one test's answers out of the next.
        cadDefaultRadius = 10.0;
        cadDefaultDiameter = 2.0;
        m_oldBeep = cadBeepSound;
        cadBeepSound = CountBeep;
        gBeeps = 0;
    }
    void TearDown() override {
        cadMacroUndo = 0;
        cadBeepSound = m_oldBeep;
        MacroTest::TearDown();
    }

    // In these tests the result counts the figures drawn, a rectangle as one. It is -1 when the
    // command fails, even if figures drawn earlier in the same run remain.
    int Run(const char* verb, const char* answers) { return Commands().InvokeVerb(verb, answers, false); }

    // Looks beyond the current object, which the rectangle test needs, since RECT puts its lines
    // into objects of their own.
    std::vector<FoundElement> Elements(int type) { return FindElements(Engine(), type); }
    // The casts and explicit types match the stored widths: a 32-bit pen, a 16-bit line type and a
    // double for the width.
    void SetLineDefaults(std::int32_t pen, int lineType, double width) {
        std::uint8_t* d = Engine().GetDrawingState().GetLineArcDefaults();
        cadPut<std::int32_t>(d, LineArcDefaultsLayout::kPen, pen);
        cadPut<std::int16_t>(d, LineArcDefaultsLayout::kLineType, static_cast<std::int16_t>(lineType));
        cadPut<double>(d, LineArcDefaultsLayout::kWidth, width);
    }

    // A world point in drawing units.
    std::pair<double, double> P(double x, double y) {
        Engine().WorldToDrawing(x, y);
        return {x, y};
    }
    // For distances, where P would be wrong because it converts a position.
    double Len(double world) { return Engine().WorldToDrawingLength(world); }

    void ExpectAt(const FoundElement& e, std::int32_t xOffset, double wx, double wy, const char* what) {
        const auto [x, y] = P(wx, wy);
        // Every point is stored as two doubles in a row, so y lies 8 bytes after x and one offset
        // is enough to name both.
        EXPECT_NEAR(e.Get<double>(xOffset), x, 1e-6) << what;
        EXPECT_NEAR(e.Get<double>(xOffset + 8), y, 1e-6) << what;
    }

    // The circle about a world centre with a world radius, counter-clockwise from its right.
    void ExpectCircle(const FoundElement& arc, double cx, double cy, double r) {
        ExpectAt(arc, ArcLayout::kCentreX, cx, cy, "centre");
        // A full circle has the same start and end point; its right-hand side is used whichever
        // points the user gave.
        ExpectAt(arc, ArcLayout::kStartX, cx + r, cy, "start");
        ExpectAt(arc, ArcLayout::kEndX, cx + r, cy, "end");
        EXPECT_EQ(cadGet<std::int16_t>(arc.data(), ArcLayout::kCw), 0);
    }

    // The length of the current object as the last undo step holds it.
    std::int32_t UndoObjectLength() {
        const auto& undo = Engine().GetUndo();
        // An empty list gives -1, which no real object length equals, so a missing undo step shows
        // up as a failed comparison.
        if (undo.empty())
            return -1;
        // Reads the front entry, so callers first check that there is just one step. The cast
        // drops const because the header class wants a writable pointer; here it is used for
        // reading alone.
        return tPatternHeader(const_cast<std::uint8_t*>(undo.front().data())).GetObjectLength();
    }
    std::int32_t CurrentLength() { return tPatternHeader(Drawing().CurrentObject()).GetObjectLength(); }

private:
    BOOL (*m_oldBeep)(UINT) = nullptr;
};

TEST_F(BasicElementsTest, CircleTakesTheLineDefaultsAndEachOpensItsUndoStep) {
    SetLineDefaults(5, 3, 0.25);
    // The second point of each pair lies on the circle: (30,40) is 50 from the origin, and
    // (110,100) is 10 from (100,100).
    EXPECT_EQ(Run("CIR", "[0,0] [30,40] [100,100] [110,100]"), 2);
    const auto arcs = Elements(kRecArc);
    ASSERT_EQ(arcs.size(), 2u);
    ExpectCircle(arcs[0], 0, 0, 50);
    ExpectCircle(arcs[1], 100, 100, 10);
    const std::uint8_t* a = arcs[0].data();
    EXPECT_EQ(cadGet<std::int32_t>(a, ArcLayout::kPen), 5);
    EXPECT_EQ(a[ArcLayout::kLineType], 3);
    // The defaults keep the width as a double and the arc as a float; 0.25 is exact in both.
    EXPECT_FLOAT_EQ(cadGet<float>(a, ArcLayout::kWidth), 0.25f);
    EXPECT_FLOAT_EQ(cadGet<float>(a, ArcLayout::kAspect), 1.0f);
    EXPECT_FLOAT_EQ(cadGet<float>(a, ArcLayout::kAngle), 0.0f);
    // The one undo step is the object as it was before the second circle.
    ASSERT_EQ(Engine().GetUndo().size(), 1u);
    // Arc records are equally long, so the first one's length stands for the second's.
    EXPECT_EQ(UndoObjectLength(), CurrentLength() - cadRecordLength(a));
}

TEST_F(BasicElementsTest, CircleOnTwoPointsHasThemAsADiameter) {
    EXPECT_EQ(Run("CIR2P", "[0,0] [10,0] [0,0] [0,-20]"), 2);
    const auto arcs = Elements(kRecArc);
    ASSERT_EQ(arcs.size(), 2u);
    ExpectCircle(arcs[0], 5, 0, 5);
    // Centre and radius are halves of the pair: (0,0) and (0,-20) give a centre of (0,-10) and a
    // radius of 10, still starting from the right and not from a typed point.
    ExpectCircle(arcs[1], 0, -10, 10);
}

TEST_F(BasicElementsTest, ACircleTooSmallEndsTheCommandWithTheBeepOnlyForTheCentreForm) {
    const struct {
        const char* verb;
        int beeps;
    } cases[] = {{"CIR", 1}, {"CIR2P", 0}};
    for (const auto& c : cases) {
        gBeeps = 0;
        // Points 1.5 drawing units apart, a radius below the smallest; the circle after it is never asked.
        char answers[200];
        // Fifteen significant digits keep the tiny offset of 1.5 drawing units intact when it
        // passes through text.
        std::snprintf(answers, sizeof answers, "[0,0] [10,10] [50,50] [%.15g,50] [0,0] [9,9]",
                      50 + Engine().DrawingToWorldLength(1.5));
        // Circles of the earlier case are still in the drawing, so the check is on the difference:
        // the good first circle and nothing for the small one.
        const std::size_t before = Elements(kRecArc).size();
        EXPECT_EQ(Run(c.verb, answers), 1) << c.verb;
        EXPECT_EQ(Elements(kRecArc).size(), before + 1) << c.verb;
        EXPECT_EQ(gBeeps, c.beeps) << c.verb;
    }
}

TEST_F(BasicElementsTest, DiametersDrawConcentricCirclesFromTheLastTypedAndNoMoreThanFive) {
    // The quotes keep a list of diameters together as one answer. The first list draws 20 before
    // 10, and of the second list's seven words the first five count, drawn from 10 down to 2.
    EXPECT_EQ(Run("CIRDIA", "[10,10] \"10 20\" [50,0] \"2 4 6 8 10 12 14\""), 7);
    const auto arcs = Elements(kRecArc);
    ASSERT_EQ(arcs.size(), 7u);
    ExpectCircle(arcs[0], 10, 10, 10);
    ExpectCircle(arcs[1], 10, 10, 5);
    const double radii[] = {5, 4, 3, 2, 1};  // 12 and 14 are beyond the fifth word
    for (int i = 0; i < 5; ++i)
        ExpectCircle(arcs[2 + i], 50, 0, radii[i]);
    EXPECT_EQ(cadDefaultDiameter, 2.0);  // proposed, never changed
}

TEST_F(BasicElementsTest, DiametersAreFeetAndInchesInThoseUnits) {
    // The value 4 selects feet and inches, so the answer 2'6 is a diameter of 2.5 feet and a
    // radius of 1.25.
    cadPut<std::int16_t>(Engine().GetDrawingState().GetDrawingDefaults(), AngleTextLayout::kUnits, 4);
    EXPECT_EQ(Run("CIRDIA", "[0,0] \"2'6\""), 1);
    const auto arcs = Elements(kRecArc);
    ASSERT_EQ(arcs.size(), 1u);
    ExpectCircle(arcs[0], 0, 0, 1.25);
}

TEST_F(BasicElementsTest, ArcThroughThreePointsRunsTheWayThePointOnItGoes) {
    // (first, on arc, last, centre, clockwise): the third sweeps 200 degrees to the
    // point on it and 300 to the last, counter-clockwise although past a half circle.
    const double s = 10 * std::sin(200 * M_PI / 180), c = 10 * std::cos(200 * M_PI / 180);
    const double s3 = 10 * std::sin(300 * M_PI / 180), c3 = 10 * std::cos(300 * M_PI / 180);
    const struct {
        double p[3][2];
        double cx, cy;
        int cw;
    } cases[] = {
        {{{0, 0}, {10, 10}, {20, 0}}, 10, 0, 1},
        {{{20, 0}, {10, 10}, {0, 0}}, 10, 0, 0},
        {{{10, 0}, {c, s}, {c3, s3}}, 0, 0, 0},
        {{{c3, s3}, {c, s}, {10, 0}}, 0, 0, 1},
    };
    int n = 0;
    for (const auto& k : cases) {
        char answers[200];
        std::snprintf(answers, sizeof answers, "[%.12f,%.12f] [%.12f,%.12f] [%.12f,%.12f]", k.p[0][0],
                      k.p[0][1], k.p[1][0], k.p[1][1], k.p[2][0], k.p[2][1]);
        EXPECT_EQ(Run("ARC", answers), 1);
        const auto arcs = Elements(kRecArc);
        // Arcs of the earlier cases remain, so the count rises by one each time and the newest is
        // the last.
        ASSERT_EQ(arcs.size(), static_cast<std::size_t>(++n));
        ExpectAt(arcs.back(), ArcLayout::kStartX, k.p[0][0], k.p[0][1], "start");
        ExpectAt(arcs.back(), ArcLayout::kCentreX, k.cx, k.cy, "centre");
        ExpectAt(arcs.back(), ArcLayout::kEndX, k.p[2][0], k.p[2][1], "end");
        EXPECT_EQ(cadGet<std::int16_t>(arcs.back().data(), ArcLayout::kCw), k.cw) << answers;
    }
}

TEST_F(BasicElementsTest, ArcOnAStraightLineFailsWithItsMessage) {
    // The message box is modal and needs its answer waiting before the command starts.
    uiQueueAnswer(IDOK);
    // The first three points make a good arc, which stays in the drawing; the second three lie on
    // one line and turn the result into a failure.
    EXPECT_EQ(Run("ARC", "[0,0] [10,10] [20,0] [0,0] [5,5] [10,10]"), -1);
    EXPECT_EQ(Elements(kRecArc).size(), 1u);
    const auto shown = Shown("MessageBox");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Three points in a straight line");
}

TEST_F(BasicElementsTest, ArcByRadiusTakesItsSenseFromTheSignAndKeepsTheTypedRadius) {
    // A positive radius runs counter-clockwise, a negative one clockwise. A radius of 50 is
    // exactly half the chord, so that centre falls on the chord's middle.
    EXPECT_EQ(Run("ARCR", "[0,0] [100,0] 50 [0,0] [100,0] -60"), 2);
    const auto arcs = Elements(kRecArc);
    ASSERT_EQ(arcs.size(), 2u);
    ExpectAt(arcs[0], ArcLayout::kCentreX, 50, 0, "half circle");
    EXPECT_EQ(cadGet<std::int16_t>(arcs[0].data(), ArcLayout::kCw), 0);
    const FoundElement& cw = arcs[1];
    EXPECT_EQ(cadGet<std::int16_t>(cw.data(), ArcLayout::kCw), 1);
    ExpectAt(cw, ArcLayout::kStartX, 0, 0, "start");
    ExpectAt(cw, ArcLayout::kEndX, 100, 0, "end");
    // The centre of the short clockwise arc lies below the chord, 60 from both ends.
    const auto [mx, my] = P(50, 0);
    EXPECT_NEAR(cw.Get<double>(ArcLayout::kCentreX), mx, 1e-6);
    // The distance from chord to centre is the root of 3600 minus 2500, about 33.17 world units.
    EXPECT_NEAR(cw.Get<double>(ArcLayout::kCentreY), my - Len(std::sqrt(60.0 * 60 - 50 * 50)), 1e-3);
    // The typed value is kept with its sign, so the next arc is proposed with the same sense.
    EXPECT_EQ(cadDefaultRadius, -60);
}

TEST_F(BasicElementsTest, ArcByRadiusTooSmallForTheChordBecomesAHalfCircle) {
    uiQueueAnswer(IDOK);
    // The chord of 100 needs a radius of at least 50. The 10 is raised to that and the arc still
    // counts as drawn, unlike the failures in the next test.
    EXPECT_EQ(Run("ARCR", "[0,0] [100,0] 10"), 1);
    const auto arcs = Elements(kRecArc);
    ASSERT_EQ(arcs.size(), 1u);
    ExpectAt(arcs[0], ArcLayout::kCentreX, 50, 0, "centre");
    const auto shown = Shown("MessageBox");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Radius too small .. setting it to L/2");
}

TEST_F(BasicElementsTest, ArcByRadiusFailsOnAZeroRadiusAndOnEndsTooClose) {
    // A zero radius fails at once, without reading the answers after it, and without a beep or a
    // box: the single beep and message counted below belong to the second run.
    EXPECT_EQ(Run("ARCR", "[0,0] [100,0] 0 [0,0] [50,0] 20"), -1);
    EXPECT_TRUE(Elements(kRecArc).empty());

    // Ends one drawing unit apart: the information box and a pause.
    char answers[100];
    std::snprintf(answers, sizeof answers, "[0,0] [%.15g,0] 20", Engine().DrawingToWorldLength(1.0));
    uiQueueAnswer(IDOK);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Run("ARCR", answers), -1);
    // A lower bound alone, because a loaded machine may make the pause longer but not shorter. The
    // clock is a steady one, so a change of the system time cannot disturb it.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1400));
    EXPECT_TRUE(Elements(kRecArc).empty());
    EXPECT_EQ(gBeeps, 1);
    const auto shown = Shown("MessageBox");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "points must be separate");
}

TEST_F(BasicElementsTest, RectanglesAreGroupedObjectsOfTheirOwnOrGoIntoTheCurrentObject) {
    // Remembers the object that was current at the start, to show that the rectangles did not go
    // into it.
    const std::int32_t first = tPatternHeader(Drawing().CurrentObject()).GetSequence();
    EXPECT_EQ(Run("RECT", "[10,20] [0,0] [30,30] [40,50]"), 2);
    auto lines = Elements(kRecLine);
    ASSERT_EQ(lines.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(lines[i].group) << i;
        EXPECT_EQ(lines[i].object, lines[i / 4 * 4].object) << i;
        EXPECT_NE(lines[i].object, first) << i;
    }
    EXPECT_NE(lines[0].object, lines[4].object);
    // Corners in order round the box, whichever corner came first.
    const double corners[4][2] = {{0, 0}, {10, 0}, {10, 20}, {0, 20}};
    for (int i = 0; i < 4; ++i)
        ExpectAt(lines[i], LineLayout::kX1, corners[i][0], corners[i][1], "corner");
    // Undo holds the object before and the rectangle's own object.
    EXPECT_EQ(Engine().GetUndo().size(), 2u);

    // Read again after RECT, because RECTPERIM must add to the object that is current now.
    const std::int32_t current = tPatternHeader(Drawing().CurrentObject()).GetSequence();
    EXPECT_EQ(Run("RECTPERIM", "[0,0] [1,1] [2,2] [3,3]"), 2);
    lines = Elements(kRecLine);
    ASSERT_EQ(lines.size(), 16u);
    for (int i = 8; i < 16; ++i) {
        EXPECT_EQ(lines[i].object, current) << i;
        EXPECT_FALSE(lines[i].group) << i;
    }
}

TEST_F(BasicElementsTest, PointsAreLinesOfNoLengthInTheCurrentPenLineTypeOne) {
    // The line type and width differ from what a point carries, so a point that took over more
    // than the pen would fail below.
    SetLineDefaults(6, 4, 2.0);
    EXPECT_EQ(Run("POINT", "[5,5] [7,8]"), 2);
    const auto lines = Elements(kRecLine);
    ASSERT_EQ(lines.size(), 2u);
    ExpectAt(lines[1], LineLayout::kX1, 7, 8, "from");
    ExpectAt(lines[1], LineLayout::kX2, 7, 8, "to");
    EXPECT_EQ(cadGet<std::int32_t>(lines[1].data(), LineLayout::kPen), 6);
    EXPECT_EQ(lines[1].data()[LineLayout::kLineType], 1);
    EXPECT_FLOAT_EQ(cadGet<float>(lines[1].data(), LineLayout::kWidth), 0.0f);
}

TEST_F(BasicElementsTest, TextsTakeTheDefaultsAndABlankTextEndsTheCommand) {
    std::uint8_t* td = Engine().GetDrawingState().GetTextDefault();
    // A value other than zero shows that the angle comes from the defaults; the later check shows
    // that drawing leaves the default alone.
    cadPut<std::int16_t>(td, TextDefaultLayout::kAngle, 450);
    // The blank text is quoted so that it is read as an answer. It ends the command, and the
    // position and text after it are not used.
    EXPECT_EQ(Run("TEXT", "[10,10] Hello [20,30] \"two words\" [5,5] \" \" [6,6] Never"), 2);
    const auto texts = Elements(kRecText);
    ASSERT_EQ(texts.size(), 2u);
    ExpectAt(texts[1], TextLayout::kX, 20, 30, "position");
    EXPECT_STREQ(reinterpret_cast<const char*>(texts[0].data() + TextLayout::kText), "Hello");
    EXPECT_STREQ(reinterpret_cast<const char*>(texts[1].data() + TextLayout::kText), "two words");
    EXPECT_EQ(cadGet<std::int16_t>(texts[1].data(), TextLayout::kAngle), 450);
    EXPECT_EQ(cadGet<std::int16_t>(td, TextDefaultLayout::kAngle), 450);
    EXPECT_EQ(Engine().GetUndo().size(), 1u);
}

TEST_F(BasicElementsTest, TextEndMarkerAnsweredAsTextAddsNothing) {
    // Quoting does not turn the end mark into ordinary text: it ends the command even where a
    // label is expected.
    EXPECT_EQ(Run("TEXT", "[10,10] \"[#]\" [5,5] Never"), 0);
    EXPECT_TRUE(Elements(kRecText).empty());
}

TEST_F(BasicElementsTest, TextMacroLineMayConfirmWithYBeforeThePosition) {
    const std::filesystem::path macro = m_folder / "labels.mac";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the macro runner opens it. The lines cover the confirming letter in both cases and
    // its absence.
    std::ofstream(macro) << "TEXT Y [10,10] First\nTEXT y  [20,20] Second\nTEXT [30,30] Third\n";
    EXPECT_EQ(cadRunMacro(Engine(), macro.string().c_str(), false), 0);
    const auto texts = Elements(kRecText);
    ASSERT_EQ(texts.size(), 3u);
    ExpectAt(texts[1], TextLayout::kX, 20, 20, "second");
    EXPECT_STREQ(reinterpret_cast<const char*>(texts[2].data() + TextLayout::kText), "Third");
}

TEST_F(BasicElementsTest, DataItemsTakeTheirTextVisibilityAndKind) {
    // DATA asks for position, text and visibility, and leaves the kind at 0; DATA_EX asks for the
    // kind as well.
    EXPECT_EQ(Run("DATA", "[1,2] Label Y [3,4] Other N"), 2);
    EXPECT_EQ(Run("DATA_EX", "[5,6] Tagged Y 3"), 1);
    const auto items = Elements(kRecDataItem);
    ASSERT_EQ(items.size(), 3u);
    const struct {
        double x, y;
        const char* text;
        int flag, kind;
    } expected[] = {{1, 2, "Label", 1, 0}, {3, 4, "Other", 0, 0}, {5, 6, "Tagged", 1, 3}};
    for (int i = 0; i < 3; ++i) {
        const std::uint8_t* item = items[i].data();
        ExpectAt(items[i], DataItemLayout::kX, expected[i].x, expected[i].y, expected[i].text);
        EXPECT_STREQ(reinterpret_cast<const char*>(item + DataItemLayout::kText), expected[i].text);
        EXPECT_EQ(cadDataItemFlag(item), expected[i].flag) << i;
        EXPECT_EQ(cadDataItemKind(item), expected[i].kind) << i;
        EXPECT_EQ(cadGet<std::int32_t>(item, DataItemLayout::kValue), 0) << i;
    }
}

TEST_F(BasicElementsTest, FaultTestVerbsRunAndDoNothing) {
    // Goes through the command line and not through Run, so that a verb the program did not know
    // would show its message box.
    for (const char* line : {"DIE13", "DIEFP"})
        EXPECT_EQ(Engine().ExecuteCommandLine(line), 0) << line;
    EXPECT_TRUE(Shown("MessageBox").empty());  // no "not available" either
    EXPECT_FALSE(Engine().IsDataDirty());
}

}  // namespace
