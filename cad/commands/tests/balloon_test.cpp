// BALLOON and FITBALLN from typed-ahead answers and the balloon defaults dialog.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cad/draw/balloons.h"
#include "cad/engine/element_adding.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/record_header.h"
#include "found_elements.h"
#include "macro_fixture.h"
#include "platform/ui/modal_answers.h"

namespace {

constexpr float kHeight = 30.0f;  // text height, tenths of a millimetre
// The text height in drawing units: 30 gives 300000, so a circle of 0.8 heights has a radius of
// 240000.
constexpr double kH = kHeight * 10000.0;
// Put into the arrow defaults alone, so a circle or dividing line that carries it took its pen
// from there and not from the line defaults.
constexpr std::int32_t kArrowPen = 11;

// Each test types its answers as one string, runs the verb and reads the finished records back
// from the current object. The label, the second text and the balloon defaults outlive a command,
// so SetUp gives them known values.
class BalloonTest : public MacroTest {
public:
    void SetUp() override {
        MacroTest::SetUp();
        // Makes typed-ahead answers record undo steps, which two of the tests measure. It is
        // global, so TearDown clears it again.
        cadMacroUndo = 1;
        cadBalloonLabel() = "1";
        cadBalloonSecondText().clear();
        cadPut(Engine().GetDrawingState().GetTextDefault(), TextDefaultLayout::kHeight, kHeight);
        cadPut(Engine().GetDrawingState().GetRecord(kRecArrowDefaults), 10, kArrowPen);
        SetBalloon(0, 0, 0);
    }
    void TearDown() override {
        cadMacroUndo = 0;
        MacroTest::TearDown();
    }
    // Writes the three balloon defaults straight into their record. The casts matter: the fields
    // are 16 bits wide and cadPut stores a value of the type it is given.
    void SetBalloon(int arrows, int size, int twoRows) {
        std::uint8_t* b = Engine().GetDrawingState().GetRecord(kRecTextBalloon);
        cadPut(b, TextBalloonLayout::kArrows, static_cast<std::int16_t>(arrows));
        cadPut(b, TextBalloonLayout::kFixedSize, static_cast<std::int16_t>(size));
        cadPut(b, TextBalloonLayout::kTwoRows, static_cast<std::int16_t>(twoRows));
    }
    std::int16_t Balloon(std::int32_t field) {
        return cadGet<std::int16_t>(Engine().GetDrawingState().GetRecord(kRecTextBalloon), field);
    }
    std::vector<FoundElement> Elements(int type) { return FindCurrentElements(Engine(), type); }
    // Collects the label texts in the order in which they stand in the object, which for these
    // commands is the order of drawing.
    std::vector<std::string> TextStrings() {
        std::vector<std::string> out;
        for (const FoundElement& t : Elements(kRecText))
            out.emplace_back(reinterpret_cast<const char*>(t.data() + TextLayout::kText));
        return out;
    }
    // Holds just for a full circle, whose start point lies level with the centre on its right, so
    // the difference in x is the radius.
    double Radius(const std::uint8_t* arc) {
        return cadGet<double>(arc, ArcLayout::kStartX) - cadGet<double>(arc, ArcLayout::kCentreX);
    }
    // WorldToDrawing converts its arguments in place; taking x and y by value leaves the caller's
    // numbers alone.
    std::pair<double, double> Drawn(double x, double y) {
        Engine().WorldToDrawing(x, y);
        return {x, y};
    }
};

TEST_F(BalloonTest, CircleGrowsWithTheLabelOrTakesTheFixedSize) {
    // With size 0 the radius is 0.6 heights for each character but at least 0.8: two characters
    // give 1.2, four give 2.4, and one or none give 0.8. Sizes 1 and 3 fix it at 0.8 and 1.8
    // whatever the label.
    const struct {
        const char* label;
        int fixed;
        double radius;  // text heights
    } cases[] = {{"7", 0, 0.8},    {"AB", 0, 1.2}, {"ABCD", 0, 2.4},
                 {"ABCD", 1, 0.8}, {"A", 3, 1.8},  {"", 0, 0.8}};
    for (const auto& c : cases) {
        // Starts the current object afresh, so that each case finds exactly one arc and one text.
        Drawing().InitCurrentPattern("_");
        SetBalloon(0, c.fixed, 0);
        // The quotes let the empty label count as an answer; without them the end mark would be
        // read in its place.
        const std::string answers = std::string("[0,0] \"") + c.label + "\" [#]";
        EXPECT_EQ(Commands().InvokeVerb("BALLOON", answers.c_str(), false), 1) << c.label;
        const auto arcs = Elements(kRecArc);
        ASSERT_EQ(arcs.size(), 1u);
        EXPECT_NEAR(Radius(arcs[0].data()), c.radius * kH, 1e-6) << c.label << " " << c.fixed;
        EXPECT_EQ(cadGet<std::int32_t>(arcs[0].data(), ArcLayout::kPen), kArrowPen);
        EXPECT_EQ(arcs[0].data()[ArcLayout::kLineType], 1);
        const auto texts = Elements(kRecText);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].data()[TextLayout::kLorg], 5);
        EXPECT_EQ(cadGet<std::int16_t>(texts[0].data(), TextLayout::kAngle), 0);
    }
}

TEST_F(BalloonTest, EachBalloonProposesTheNextLabelAndIsOneUndoStep) {
    cadBalloonLabel() = "A9";
    // An exclamation mark accepts the proposed label. A9 counts up to A10 with a carry, while the
    // typed 007 starts a new series that keeps its leading zeros. The result is the number of
    // balloons drawn.
    EXPECT_EQ(Commands().InvokeVerb("BALLOON", "[0,0] ! [50,0] ! [100,0] 007 [150,0] ! [#]", false), 4);
    EXPECT_EQ(TextStrings(), (std::vector<std::string>{"A9", "A10", "007", "008"}));
    EXPECT_EQ(cadBalloonLabel(), "009");
    // The undo step of the last balloon holds the three before it.
    ASSERT_EQ(Engine().GetUndo().size(), 1u);
    // A balloon without a leader is one arc and one text. The text record's length stands in its
    // first four bytes, so adding the arc's length gives the bytes that the last balloon added.
    const std::ptrdiff_t lastBalloon = cadGet<std::int32_t>(Elements(kRecText)[3].data(), 0) + kArcLength;
    EXPECT_EQ(static_cast<std::ptrdiff_t>(Engine().GetUndo().back().size()),
              Drawing().CurrentObjectEnd() - Drawing().CurrentObject() - lastBalloon);
    const auto arcs = Elements(kRecArc);
    ASSERT_EQ(arcs.size(), 4u);
    const auto centre = Drawn(150, 0);
    EXPECT_NEAR(cadGet<double>(arcs[3].data(), ArcLayout::kCentreX), centre.first, 1e-6);
    EXPECT_NEAR(cadGet<double>(arcs[3].data(), ArcLayout::kCentreY), centre.second, 1e-6);
}

TEST_F(BalloonTest, TwoRowsDivideTheCircleUnlessTheSecondTextIsEmpty) {
    SetBalloon(0, 0, 1);
    // An empty second text falls back to the plain form: one centred label and no dividing line.
    Commands().InvokeVerb("BALLOON", "[0,0] 12 \"\" [#]", false);
    EXPECT_EQ(TextStrings(), (std::vector<std::string>{"12"}));
    EXPECT_EQ(Elements(kRecText)[0].data()[TextLayout::kLorg], 5);
    EXPECT_TRUE(Elements(kRecLine).empty());

    Drawing().InitCurrentPattern("_");
    Commands().InvokeVerb("BALLOON", "[0,0] 1 X [#]", false);
    const auto texts = Elements(kRecText);
    ASSERT_EQ(texts.size(), 2u);
    // The two rows are anchored differently from each other and from the single label, which uses
    // 5.
    EXPECT_EQ(texts[0].data()[TextLayout::kLorg], 4);
    EXPECT_EQ(texts[1].data()[TextLayout::kLorg], 6);
    EXPECT_EQ(TextStrings(), (std::vector<std::string>{"1", "X"}));
    // One character: 0.8 h, made 1.15 times larger but at least 1.8 h.
    const double r = 1.8 * kH;
    // The factor gives 0.8 times 1.15, which is 0.92 heights, so the minimum of 1.8 decides.
    EXPECT_NEAR(Radius(Elements(kRecArc)[0].data()), r, 1e-6);
    const auto lines = Elements(kRecLine);
    ASSERT_EQ(lines.size(), 1u);
    const auto c = Drawn(0, 0);
    // The dividing line is a full diameter, from one radius left of the centre to one radius right
    // of it.
    EXPECT_NEAR(cadGet<double>(lines[0].data(), LineLayout::kX1), c.first - r, 1e-6);
    EXPECT_NEAR(cadGet<double>(lines[0].data(), LineLayout::kX2), c.first + r, 1e-6);
    EXPECT_EQ(cadGet<std::int32_t>(lines[0].data(), LineLayout::kPen), kArrowPen);
    // The second text is kept after the command, as the label is.
    EXPECT_EQ(cadBalloonSecondText(), "X");
}

TEST_F(BalloonTest, LeaderStartsOnTheCircleAndEndsInAnArrow) {
    // The fixed size pins the radius at 0.8 heights, so the start of the leader can be computed
    // without regard to the label.
    SetBalloon(1, 1, 0);
    // A long first segment, a point too close to add one, then the last segment.
    const auto a = Drawn(0, 0), b = Drawn(100, 0), far = Drawn(150, 50);
    const auto near = std::make_pair(b.first + 5, b.second);  // 5 drawing units on
    double nx = near.first, ny = near.second;
    // Answers are typed in world units, so the point built in drawing units has to be converted
    // back first.
    Engine().DrawingToWorld(nx, ny);
    const std::string answers =
        "[0,0] A [100,0] [" + std::to_string(nx) + "," + std::to_string(ny) + "] [150,50] [#] [#]";
    // With leaders on, two end marks are needed: the first ends the leader, the second ends the
    // command.
    EXPECT_EQ(Commands().InvokeVerb("BALLOON", answers.c_str(), false), 1);
    const auto lines = Elements(kRecLine);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(cadGet<double>(lines[0].data(), LineLayout::kX1), a.first + 0.8 * kH, 1e-6);
    EXPECT_NEAR(cadGet<double>(lines[0].data(), LineLayout::kY1), a.second, 1e-6);
    EXPECT_NEAR(cadGet<double>(lines[0].data(), LineLayout::kX2), b.first, 1e-6);
    const auto arrows = Elements(kRecArrow);
    ASSERT_EQ(arrows.size(), 1u);
    // The close point added no line of its own, yet the last segment starts from it and not from
    // the corner before. It went through text with six decimals, hence the wider tolerance.
    EXPECT_NEAR(cadGet<double>(arrows[0].data(), ArrowLayout::kX1), near.first, 1e-3);
    EXPECT_NEAR(cadGet<double>(arrows[0].data(), ArrowLayout::kX2), far.first, 1e-6);
    EXPECT_NEAR(cadGet<double>(arrows[0].data(), ArrowLayout::kY2), far.second, 1e-6);
    // The arrow replaced the last segment: it is the object's last element.
    EXPECT_EQ(cadRecordType(Drawing().CurrentObjectEnd() - kArrowLength), kRecArrow);
    // Leader and balloon are one undo step.
    ASSERT_EQ(Engine().GetUndo().size(), 1u);
    // The step holds a bare object header, the state before the balloon, so undoing it removes
    // circle, label and leader together.
    EXPECT_EQ(static_cast<std::ptrdiff_t>(Engine().GetUndo().back().size()), kPatternHeaderLength);
}

TEST_F(BalloonTest, LeaderOfOneSegmentBecomesASingleArrow) {
    SetBalloon(1, 0, 0);
    Commands().InvokeVerb("BALLOON", "[0,0] A [0,100] [#] [#]", false);
    EXPECT_TRUE(Elements(kRecLine).empty());
    const auto arrows = Elements(kRecArrow);
    ASSERT_EQ(arrows.size(), 1u);
    const auto c = Drawn(0, 0), head = Drawn(0, 100);
    EXPECT_NEAR(cadGet<double>(arrows[0].data(), ArrowLayout::kX1), c.first, 1e-6);
    // The leader leaves the circle towards its next point. Here that is straight up, so it starts
    // at the top of the circle, 0.8 heights above the centre.
    EXPECT_NEAR(cadGet<double>(arrows[0].data(), ArrowLayout::kY1), c.second + 0.8 * kH, 1e-6);
    EXPECT_NEAR(cadGet<double>(arrows[0].data(), ArrowLayout::kY2), head.second, 1e-6);
}

TEST_F(BalloonTest, DefaultsFromTypedAnswers) {
    EXPECT_EQ(Commands().InvokeVerb("FITBALLN", "1 3 0", false), 0);
    EXPECT_EQ(Balloon(TextBalloonLayout::kArrows), 1);
    EXPECT_EQ(Balloon(TextBalloonLayout::kFixedSize), 3);
    // The third answer is stored inverted: 0 turns two rows on, and 1 below turns them off.
    EXPECT_EQ(Balloon(TextBalloonLayout::kTwoRows), 1);
    Commands().InvokeVerb("FITBALLN", "0 0 1", false);
    EXPECT_EQ(Balloon(TextBalloonLayout::kTwoRows), 0);
}

TEST_F(BalloonTest, DefaultsDialogMarksTheDrawingChangedOnlyOnOk) {
    SetBalloon(1, 2, 1);
    // The answer must be queued before the verb runs, because the dialog is modal and takes it
    // while the command is still going.
    uiQueueAnswer(IDCANCEL);
    Commands().InvokeVerb("FITBALLN", "", false);
    EXPECT_FALSE(Engine().IsDataDirty());
    ASSERT_EQ(Shown("Dialog").size(), 1u);
    uiQueueAnswer(IDOK);
    Commands().InvokeVerb("FITBALLN", "", false);
    EXPECT_TRUE(Engine().IsDataDirty());
    // OK without an edit writes the shown values back, so the size survives the round trip.
    EXPECT_EQ(Balloon(TextBalloonLayout::kFixedSize), 2);
}

}  // namespace
