/*
 * Runs ValidateElements over lists of straights (s), transitions (t) and circular arcs (c) and
 * checks its return value, the rows it completes and the messages it gives. Most tests put the
 * elements straight into the alignment's PI rows through Elements; the last one goes through the
 * element sheet. Expected bearings come from WalkCurve, which integrates the curve numerically and
 * so does not depend on the formulas under test. Tests that run several cases drop the current
 * alignment after each, so that the next case starts with a new one.
 */
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "hor_alignment_fixture.h"
#include "spread/spread_frame.h"

namespace {

struct ValidationElement {
    char type;
    double chainage;
    double radius;
    double y, x;
    double bearing;
    short number;
};

// The angle's difference from the other, within (−π, π].
double AngleApart(double a, double b) {
    // Whole turns drop out, so bearings of 0.1 and 6.2 are about 0.18 apart and not 6.1. The exit
    // transition needs this, as its expected bearing has π added.
    return std::remainder(a - b, 2 * std::numbers::pi);
}

// A curve walked in small steps of its curvature: a straight, an entry
// clothoid, the arc, an exit clothoid and a straight, from (0, 0) on the
// bearing. Y takes the sine of a bearing, X its cosine.
struct WalkedCurve {
    // Their own bearing fields stay 0, which leaves the validation to work them out; the vector
    // below holds the answers at the same indexes.
    std::vector<ValidationElement> elements;
    // The tangent bearing at each element's start.
    std::vector<double> bearings;
};

// A negative radius gives a negative curvature and so a left-hand bend. The result has six rows
// for five pieces: the last one only marks where the final straight ends. Lengths of 80, 120 and
// 60 put the rows at chainages 0, 100, 180, 300, 360 and 460.
WalkedCurve WalkCurve(double radius, double entry, double arc, double exit, double bearing) {
    const double lengths[] = {100, entry, arc, exit, 100};
    const char types[] = {'s', 't', 'c', 't', 's'};
    const double radii[] = {0, radius, radius, radius, 0};
    const double k = 1 / radius;
    WalkedCurve walked;
    double y = 0, x = 0, chainage = 0;
    for (int piece = 0; piece < 5; ++piece) {
        walked.elements.push_back({types[piece], chainage, radii[piece], y, x, 0.0, 0});
        walked.bearings.push_back(bearing);
        constexpr int kSteps = 20000;
        const double h = lengths[piece] / kSteps;
        for (int i = 0; i < kSteps; ++i) {
            const double s = (i + 0.5) / kSteps;
            // Curvature grows evenly from 0 to k on the entry clothoid and falls back to 0 on the
            // exit one. A clothoid therefore turns by half its length over the radius: 80 long at
            // radius 300 gives 0.133.
            const double curvature = piece == 1 ? k * s : piece == 2 ? k : piece == 3 ? k * (1 - s) : 0.0;
            // The step is laid along the bearing at its middle, so the bearing may be advanced
            // only after y and x. Using the bearing at the start of the step would let the error
            // build up to one side.
            const double mid = bearing + curvature * h / 2;
            y += h * std::sin(mid);
            x += h * std::cos(mid);
            bearing += curvature * h;
        }
        chainage += lengths[piece];
    }
    walked.elements.push_back({'s', chainage, 0, y, x, 0.0, 0});
    walked.bearings.push_back(bearing);
    return walked;
}

}  // namespace

class ElementValidationTest : public HorAlignmentTest {
protected:
    // The elements in the PI array as the design file gives them.
    CHorAlignment* Elements(const std::vector<ValidationElement>& elements) {
        // An element borrows the fields of a PI record: its type is the first letter of the name,
        // its chainage is in trIn and its bearing in forwardBearing. Each record is reset first,
        // so no other field carries an old value.
        CHorAlignment* alignment = roadHorizontalAlignment(0);
        for (std::size_t i = 0; i < elements.size(); ++i) {
            const ValidationElement& e = elements[i];
            HorCurveRec& entry = alignment->Rows()[i];
            entry = HorCurveRec{};
            entry.name[0] = e.type;
            entry.trIn = e.chainage;
            entry.radius = e.radius;
            entry.y = e.y;
            entry.x = e.x;
            entry.forwardBearing = e.bearing;
            entry.number = e.number;
        }
        // Stands in for reading the rows: the validation takes its row count from here, and 0
        // makes the alignment incomplete.
        horState().rowsRead = static_cast<int>(elements.size());
        uiClearAnswers();
        return alignment;
    }
    static std::vector<short> Numbers(CHorAlignment* alignment, int count) {
        std::vector<short> numbers;
        for (int i = 0; i < count; ++i)
            numbers.push_back(alignment->Rows()[i].number);
        return numbers;
    }
    static std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const ModalRecord& record : uiModalRecords())
            texts.push_back(record.text);
        return texts;
    }
};

// A straight ends one curve, and the next curve takes the following number. The 7 given on an arc
// also goes to the transitions on both sides of it, the entry before it included, and the next
// curve gets 8.
TEST_F(ElementValidationTest, UnnumberedCurvesAreNumberedInTurnAndUserNumbersCarryOn) {
    struct Case {
        const char* types;
        std::vector<short> given;
        std::vector<short> numbered;
    } cases[] = {
        {"stctstcts", {0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 1, 1, 1, 0, 2, 2, 2, 0}},
        {"stctscs", {0, 0, 7, 0, 0, 0, 0}, {0, 7, 7, 7, 0, 8, 0}},
        // A straight's number is cleared; the end row is left as given.
        {"scss", {5, 0, 3, 9}, {0, 1, 0, 9}},
    };
    for (const Case& c : cases) {
        std::vector<ValidationElement> elements;
        // The straights are given a radius of 55, so the check for 0 below proves that it is
        // cleared. Chainages rise by 100 a row to keep the chainage check out of the way.
        for (std::size_t i = 0; c.types[i]; ++i)
            elements.push_back({c.types[i], 100.0 * i, c.types[i] == 's' ? 55.0 : 300.0, 10.0 * i, 20.0 * i, 1.0,
                                c.given[i]});
        CHorAlignment* alignment = Elements(elements);
        const int count = static_cast<int>(elements.size());
        EXPECT_EQ(alignment->ValidateElements(), count) << c.types;
        EXPECT_EQ(Numbers(alignment, count), c.numbered) << c.types;
        EXPECT_EQ(alignment->Rows()[0].radius, 0.0) << c.types;
        EXPECT_TRUE(Messages().empty()) << c.types;
        dbfKillCurrentClass();
    }
}

// Equal chainages are an error too, while a rise of 1e-9 is enough. Items are counted from 1, and
// the run stops with 0 at the first error: in the third case 240 after 250 is item 4.
TEST_F(ElementValidationTest, ChainagesMustRiseFromRowToRow) {
    struct Case {
        std::vector<double> chainages;
        int result;
        std::vector<std::string> messages;
    } cases[] = {
        {{0}, 1, {}},
        {{100, 100, 200}, 0, {"Chainage error in item 2"}},
        {{0, 100, 250, 240, 400}, 0, {"Chainage error in item 4"}},
        {{0, 100, 100 + 1e-9}, 3, {}},
        {{}, 0, {"Alignment is incomplete"}},
    };
    for (const Case& c : cases) {
        std::vector<ValidationElement> elements;
        for (std::size_t i = 0; i < c.chainages.size(); ++i)
            elements.push_back({'s', c.chainages[i], 0, 0, 10.0 * i, 0.0, 0});
        CHorAlignment* alignment = Elements(elements);
        EXPECT_EQ(alignment->ValidateElements(), c.result) << c.chainages.size();
        EXPECT_EQ(Messages(), c.messages) << c.chainages.size();
        dbfKillCurrentClass();
    }
}

// The first straight has already lost its radius of 40 and its number 4 when the arc at 50, behind
// the row at 100, stops the run. That arc is left without a number.
TEST_F(ElementValidationTest, ElementsBeforeAChainageErrorKeepTheirCompletedValues) {
    CHorAlignment* alignment = Elements({{'s', 0, 40, 0, 0, 0.0, 4}, {'s', 100, 0, 0, 100, 0.0, 0},
                                         {'c', 50, 300, 0, 200, 0.0, 0}, {'s', 400, 0, 0, 300, 0.0, 0}});
    EXPECT_EQ(alignment->ValidateElements(), 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Chainage error in item 3"});
    EXPECT_EQ(alignment->Rows()[0].number, 0);
    EXPECT_EQ(alignment->Rows()[0].radius, 0.0);
    EXPECT_EQ(alignment->Rows()[2].number, 0);
}

TEST_F(ElementValidationTest, BearingsLeftAtZeroAreThoseOfTheWalkedCurve) {
    // Both hands: the exit transition's bearing is the one at its end,
    // pointing back along the road.
    for (const double radius : {300.0, -250.0}) {
        WalkedCurve walked = WalkCurve(radius, 80, 120, 60, 0.4);
        CHorAlignment* alignment = Elements(walked.elements);
        ASSERT_EQ(alignment->ValidateElements(), 6) << radius;
        // For radius 300 these are 0.4, 0.4, 0.533, 1.033 + π and 1.033. Index 4 is the start of
        // the last straight, which is also where the exit transition ends.
        const double expected[] = {walked.bearings[0], walked.bearings[1], walked.bearings[2],
                                   walked.bearings[4] + std::numbers::pi, walked.bearings[4]};
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(AngleApart(alignment->Rows()[i].forwardBearing, expected[i]), 0.0, 1e-7)
                << radius << " element " << i;
        EXPECT_EQ(Numbers(alignment, 5), (std::vector<short>{0, 1, 1, 1, 0})) << radius;
        EXPECT_TRUE(Messages().empty()) << radius;
        dbfKillCurrentClass();
    }
}

// A missing radius is reported but does not stop the run, so all 4 rows are counted. The arc's
// chord runs from y 0 to y 100 at x 100, which is a bearing of π/2.
TEST_F(ElementValidationTest, AnArcWithoutRadiusIsTakenAsItsChordAndTheRunGoesOn) {
    CHorAlignment* alignment = Elements({{'s', 0, 0, 0, 0, 0.5, 0}, {'c', 100, 0, 0, 100, 0.0, 0},
                                         {'t', 200, 0, 100, 100, 0.0, 0}, {'s', 300, 0, 100, 200, 0.0, 0}});
    EXPECT_EQ(alignment->ValidateElements(), 4);
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"Circular curve 2 requires a radius", "Transition out 3 requires a radius"}));
    const double arcBearing = alignment->Rows()[1].forwardBearing;
    ASSERT_TRUE(std::isfinite(arcBearing));
    EXPECT_NEAR(arcBearing, std::numbers::pi / 2, 1e-12);
    // The exit transition without radius keeps its bearing of 0.
    EXPECT_EQ(alignment->Rows()[2].forwardBearing, 0.0);
}

TEST_F(ElementValidationTest, TheElementSheetIsReadWithItsChainagesRunning) {
    CHorAlignment* alignment = ElementSheetOn("[LongShort]\n150,400,10\n");
    CSpreadFrame* sheet = alignment->Sheet();
    ASSERT_NE(sheet, nullptr);
    FillElementSheet(*sheet, {"s", "c", "s"}, {{100, 0, 0, 0, 90, 4}, {210, 300, 0, 100, 90, 0}, {400, 0, 0, 300, 0, 0}});
    // Clears what opening and filling the sheet may have recorded, so the messages checked are
    // those of the validation.
    uiClearAnswers();
    EXPECT_EQ(alignment->ValidateElements(), 3);
    EXPECT_TRUE(Messages().empty());
    const HorCurveRec* rows = alignment->Rows();
    EXPECT_EQ(rows[0].name[0], 's');
    EXPECT_EQ(rows[1].name[0], 'c');
    EXPECT_DOUBLE_EQ(rows[0].trIn, 100);
    // The sheet shows chainages with the equation applied; 210 lies inside its stretch and is
    // converted back, while 100 lies before it and stays.
    EXPECT_DOUBLE_EQ(rows[1].trIn, dbfChgEquation(210));
    // The sheet takes bearings in degrees and the rows hold radians, so 90 becomes π/2.
    EXPECT_NEAR(rows[1].forwardBearing, std::numbers::pi / 2, 1e-12);
    EXPECT_EQ(rows[1].number, 1);
    EXPECT_EQ(rows[1].radius, 300);
    // Writes a design without [LongShort] and loads it, or the equation would still apply in the
    // tests that follow.
    WriteDesign(1, "[Vazuv]\n");
    dbfLoadChgEquations();
}
