/*
 * Runs the PARLL1 command on lines, arcs, an ellipse and a polyline, and checks how many copies
 * come out and where they lie. A test usually puts its originals in one object and opens a second,
 * passes its answers as one string to InvokeVerb, then reads the second object back in
 * millimetres. The command returns the number of copies, which is compared before the geometry.
 * The last test reads the same settings through a macro enquiry instead. Copy settings are
 * globals, so the fixture puts them back before and after a test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "cad/base/macro_state.h"
#include "cad/base/option_bars.h"
#include "cad/draw/basic_elements.h"
#include "cad/draw/construction_geometry.h"
#include "cad/draw/parallel_generation.h"
#include "cad/engine/immediate_adds.h"
#include "cad/store/element_records.h"
#include "hatch_fixture.h"

namespace {

class ParallelCopies : public HatchTest {
public:
    void SetUp() override {
        HatchTest::SetUp();
        Reset();
    }
    void TearDown() override {
        Reset();
        HatchTest::TearDown();
    }
    // These globals outlive a test, and the enquiry test changes three of them, so they are set on
    // both sides of a test to keep its values from the next one.
    static void Reset() {
        cadParallelCopyBySpacing = true;
        cadParallelCopyCount = 1.0;
        cadParallelCopyTrim = true;
        cadGeometryParallelDistance = 1.0;
    }
    // A length in mm as typed (world units).
    std::string Mm(double mm) {
        // Nine significant digits leave a relative error of about 5e-9 at most, which for 10 mm is
        // 5e-8 mm, well inside the 1e-6 the tests allow.
        char text[64];
        std::snprintf(text, sizeof text, "%.9g", Engine().DrawingToWorldLength(mm * kMm));
        return text;
    }
    std::string P(double xmm, double ymm) { return Pt(xmm * kMm, ymm * kMm); }
    // The originals are an object of their own; copies go to the current object.
    void Originals(const std::vector<std::vector<double>>& lines) {
        // The order matters: the lines go into the current object first, and the addpat at the end
        // opens a new one, so Copies() later finds no original among its elements.
        Drawing().InitCurrentPattern("_");
        for (const auto& l : lines)
            AddLine(l[0] * kMm, l[1] * kMm, l[2] * kMm, l[3] * kMm);
        Drawing().addpat("_");
    }
    std::vector<tRunElement> Copies() {
        std::vector<tRunElement> got = cadRunElements(Drawing().CurrentObject());
        // The scaling works on a local list, so the drawing keeps its units. The type and cw
        // fields are no lengths and stay as read.
        for (tRunElement& e : got) {
            e.sx /= kMm, e.sy /= kMm, e.ex /= kMm, e.ey /= kMm, e.cx /= kMm, e.cy /= kMm;
        }
        return got;
    }
};

TEST_F(ParallelCopies, LineCopiesGoToThePickSideOneSpacingApart) {
    // The sign of pickY decides the side, whichever way the line was drawn. A fractional count
    // goes to the nearest whole number in these cases: 1.95 gives two copies, which rules out
    // cutting off the fraction, and 1.2 gives one, which rules out rounding up.
    struct Case {
        std::vector<double> line;
        double pickY;
        std::string count;
        std::vector<double> ys;  // of the copies
    };
    const Case cases[] = {
        {{0, 0, 100, 0}, 3, "2", {10, 20}},
        {{0, 0, 100, 0}, -3, "2", {-10, -20}},
        {{100, 0, 0, 0}, 3, "2", {10, 20}},  // drawn the other way
        {{100, 0, 0, 0}, -3, "1.95", {-10, -20}},
        {{0, 0, 100, 0}, 3, "1.2", {10}},  // not the two that k < number + 0.9 gave
        {{0, 0, 100, 0}, 3, "3.4", {10, 20, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count + " " + std::to_string(c.pickY));
        Originals({c.line});
        // The replies are spacing mode, spacing, count and pick, in that order. This string has no
        // reply about trimming, while the strings below with a count of exactly 1 have one before
        // the pick.
        const std::string answers = "Y " + Mm(10) + " " + c.count + " " + P(50, c.pickY);
        EXPECT_EQ(static_cast<int>(c.ys.size()), Commands().InvokeVerb("PARLL1", answers.c_str(), false));
        const auto copies = Copies();
        // A wrong number of copies must stop the test here, because the loop indexes c.ys by the
        // number of copies found.
        ASSERT_EQ(c.ys.size(), copies.size());
        for (std::size_t i = 0; i < copies.size(); ++i) {
            // The smaller and the larger x are compared, so the check holds for a copy running in
            // either direction.
            EXPECT_NEAR(0, std::fmin(copies[i].sx, copies[i].ex), 1e-6);
            EXPECT_NEAR(100, std::fmax(copies[i].sx, copies[i].ex), 1e-6);
            EXPECT_NEAR(c.ys[i], copies[i].sy, 1e-6);
            EXPECT_NEAR(c.ys[i], copies[i].ey, 1e-6);
        }
    }
}

TEST_F(ParallelCopies, ThroughAPointTheCopyPassesThroughIt) {
    Originals({{0, 0, 30, 40}});  // normal (0.8, -0.6)
    // The first N turns spacing off, so after the pick on the midpoint (15, 20) a second point
    // sets the distance. Measured along the normal, (20, 0) lies 20 * 0.8 + 0 * -0.6 = 16 mm from
    // the line.
    EXPECT_EQ(1, Commands().InvokeVerb("PARLL1", ("N 1 N " + P(15, 20) + " " + P(20, 0)).c_str(), false));
    const auto copies = Copies();
    ASSERT_EQ(1u, copies.size());
    // 16 mm to the right of the line: moved by (12.8, -9.6).
    EXPECT_NEAR(12.8, copies[0].sx, 1e-6);
    EXPECT_NEAR(-9.6, copies[0].sy, 1e-6);
    EXPECT_NEAR(42.8, copies[0].ex, 1e-6);
    EXPECT_NEAR(30.4, copies[0].ey, 1e-6);
}

TEST_F(ParallelCopies, ArcCopiesGrowOrShrinkTowardsThePickAndStopBeforeANegativeRadius) {
    struct Case {
        double pickRadius;
        double spacing;
        std::vector<double> radii;
    };
    // The original has radius 50. A pick at 60 lies outside it and gives 50 + 10 and 50 + 20; a
    // pick at 40 lies inside and gives 40 and 30. With a spacing of 30 the first copy has radius
    // 20 and the command returns 1, although two were asked for.
    const Case cases[] = {
        {60, 10, {60, 70}}, {40, 10, {40, 30}}, {40, 30, {20}},  // the second would be -10
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pickRadius * 100 + c.spacing);
        Drawing().InitCurrentPattern("_");
        cadAddArc(Engine(), 50 * kMm, 0, 0, 0, 0, 50 * kMm, 0, 1, 1, 0, 0, 1, 0);
        Drawing().addpat("_");
        // Equal x and y of pickRadius / sqrt(2) put the pick at pickRadius from the centre, at 45
        // degrees, in the middle of the quarter arc's span.
        const double at = c.pickRadius / std::sqrt(2.0);
        const std::string answers = "Y " + Mm(c.spacing) + " 2 " + P(at, at);
        EXPECT_EQ(static_cast<int>(c.radii.size()), Commands().InvokeVerb("PARLL1", answers.c_str(), false));
        const auto copies = Copies();
        ASSERT_EQ(c.radii.size(), copies.size());
        for (std::size_t i = 0; i < copies.size(); ++i) {
            EXPECT_EQ(kRecArc, copies[i].type);
            EXPECT_NEAR(c.radii[i], copies[i].sx, 1e-6);
            EXPECT_NEAR(0, copies[i].sy, 1e-6);
            EXPECT_NEAR(0, copies[i].ex, 1e-6);
            EXPECT_NEAR(c.radii[i], copies[i].ey, 1e-6);
            EXPECT_EQ(0, copies[i].cw);
        }
    }
}

TEST_F(ParallelCopies, ConsecutiveSingleCopiesAreTrimmedToMeet) {
    Originals({{0, 0, 100, 0}, {100, 0, 100, 100}});
    // The picks lie just below the first line and just right of the second, so the copies run
    // along y = -10 and x = 110. Trimming moves the first copy's end from x = 100 to 110 and the
    // second copy's start from (110, 0) to (110, -10).
    const std::string picks = P(50, -1) + " " + P(101, 50);
    EXPECT_EQ(2, Commands().InvokeVerb("PARLL1", ("Y " + Mm(10) + " 1 Y " + picks).c_str(), false));
    auto copies = Copies();
    ASSERT_EQ(2u, copies.size());
    EXPECT_NEAR(0, copies[0].sx, 1e-6);
    EXPECT_NEAR(110, copies[0].ex, 1e-6);
    EXPECT_NEAR(-10, copies[0].ey, 1e-6);
    EXPECT_NEAR(110, copies[1].sx, 1e-6);
    EXPECT_NEAR(-10, copies[1].sy, 1e-6);
    EXPECT_NEAR(100, copies[1].ey, 1e-6);

    // Without trimming the copies keep their lengths; the spacing is asked again.
    Originals({{0, 0, 100, 0}, {100, 0, 100, 100}});
    // A spacing of 20 is read between the two picks here, so the second copy stands at x = 120 and
    // its start stays level with its original, at y = 0.
    const std::string answers = "Y " + Mm(10) + " 1 N " + P(50, -1) + " " + Mm(20) + " " + P(101, 50);
    EXPECT_EQ(2, Commands().InvokeVerb("PARLL1", answers.c_str(), false));
    copies = Copies();
    ASSERT_EQ(2u, copies.size());
    EXPECT_NEAR(100, copies[0].ex, 1e-6);
    EXPECT_NEAR(-10, copies[0].ey, 1e-6);
    EXPECT_NEAR(120, copies[1].sx, 1e-6);
    EXPECT_NEAR(0, copies[1].sy, 1e-6);
}

TEST_F(ParallelCopies, APickFindingNothingEndsTheCommand) {
    // Nothing has been drawn, so the pick has no element to find. The result is a count of zero,
    // not an error code.
    EXPECT_EQ(0, Commands().InvokeVerb("PARLL1", ("Y " + Mm(10) + " 1 N " + P(50, 50)).c_str(), false));
    EXPECT_TRUE(Copies().empty());
}

TEST_F(ParallelCopies, APolylineGivesCopiesOfItsSegmentNearestThePick) {
    // Legs bent round an arc at their corner.
    Drawing().InitCurrentPattern("_");
    // Reset() does not cover this global, so the test puts 10.0 back itself once the polyline is
    // made.
    cadDefaultRadius = Engine().DrawingToWorldLength(10 * kMm);
    Commands().InvokeVerb(
        "POLYBULGE",
        (P(0, 0) + " " + P(100, 0) + " " + Mm(10) + " " + P(100, 100) + " " + Mm(10) + " " + P(100, 100))
            .c_str(),
        false);
    cadDefaultRadius = 10.0;
    Drawing().addpat("_");
    // The bend takes 10 mm off both legs, so the upright one runs from (100, 10) to (100, 100).
    // The pick lies 3 mm to its right, which puts the copies at x = 110 and 120; neither the arc
    // nor the first leg is copied.
    EXPECT_EQ(2, Commands().InvokeVerb("PARLL1", ("Y " + Mm(10) + " 2 " + P(103, 50)).c_str(), false));
    const auto copies = Copies();
    ASSERT_EQ(2u, copies.size());
    for (std::size_t i = 0; i < copies.size(); ++i) {
        EXPECT_NEAR(110 + 10.0 * static_cast<double>(i), copies[i].sx, 1e-6);
        EXPECT_NEAR(110 + 10.0 * static_cast<double>(i), copies[i].ex, 1e-6);
        EXPECT_NEAR(10, std::fmin(copies[i].sy, copies[i].ey), 1e-6);
        EXPECT_NEAR(100, std::fmax(copies[i].sy, copies[i].ey), 1e-6);
    }
}

TEST_F(ParallelCopies, EllipseCopiesKeepTheirCentreAndGrowBothAxesByTheSpacing) {
    // Semi-axes 50 along x and 25 along y: ratio 2.
    Drawing().InitCurrentPattern("_");
    cadAddArc(Engine(), 50 * kMm, 0, 0, 0, 0, 25 * kMm, 0, 1, 1, 0, 0, 2, 0);
    Drawing().addpat("_");
    // Adding 10 to both semi-axes gives 60 and 35, so the ratio falls from 2 to about 1.71.
    // Scaling the ellipse as a whole would have given 60 and 30.
    EXPECT_EQ(1, Commands().InvokeVerb("PARLL1", ("Y " + Mm(10) + " 1 N " + P(60, 1)).c_str(), false));
    const auto copies = Copies();
    ASSERT_EQ(1u, copies.size());
    EXPECT_NEAR(60, copies[0].sx, 1e-6);
    EXPECT_NEAR(0, copies[0].sy, 1e-6);
    EXPECT_NEAR(0, copies[0].ex, 1e-6);
    EXPECT_NEAR(35, copies[0].ey, 1e-6);
}

TEST_F(ParallelCopies, EnquiryReadsTheCopySettingsAndTheBarsSpacing) {
    cadParallelCopyBySpacing = false;
    cadParallelCopyCount = 3;
    cadParallelCopyTrim = false;
    // Reset() leaves the bar options alone, so the old spacing is saved here and put back as soon
    // as the enquiry has run. SPACING must then report 2.5 and not the 1.0 held in
    // cadGeometryParallelDistance.
    const double barSpacing = cadBarOptions().parallelSpacing;
    cadBarOptions().parallelSpacing = 2.5;
    cadMacroState().EnterTextMacro("copies.mac");
    EXPECT_EQ(0, Engine().ExecuteCommandLine("ENQUIRE 1PARLLDEF MODE, SPACING, COUNT, TRIM"));
    cadBarOptions().parallelSpacing = barSpacing;
    const std::pair<const char*, double> expected[] = {
        {"MODE", 0}, {"SPACING", 2.5}, {"COUNT", 3}, {"TRIM", 0}};
    for (const auto& [name, value] : expected) {
        // None of the expected values is -1, so a variable that was not written cannot pass by
        // chance.
        double got = -1;
        EXPECT_EQ(0, macGetNumericVar(name, got)) << name;
        EXPECT_EQ(value, got) << name;
    }
}

}  // namespace
