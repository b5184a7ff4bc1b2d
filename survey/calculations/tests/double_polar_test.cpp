// The double polar's figures against values worked by hand here: the
// reduction of slope distances, the two provisional points and their
// weighted mean, the orientation correction and how its dialog shows it.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "survey/calculations/double_polar.h"
#include "survey/calculations/dpolar_orientation.h"

namespace double_polar_tests {

constexpr double kPi = std::numbers::pi;

double Radians(double degrees) {
    return degrees * kPi / 180;
}

struct HorizontalCase {
    const char* label;
    double slope, zenithDegrees, factor;
    double horizontal;  // worked by hand: slope·sin(zenith)·(1 + factor/1000)
};

TEST(DoublePolarTest, SlopeDistancesComeToTheHorizontalThenTakeTheFactor) {
    const HorizontalCase cases[] = {
        {"level", 100, 90, 0, 100},
        {"ten degrees up", 100, 80, 0, 98.48077530},
        {"ten degrees up, 10 m/km", 100, 80, 10, 99.46558305},
        {"ten degrees down", 100, 100, 0, 98.48077530},
        {"shortened by 25 m/km", 250, 60, -25, 211.0936922},
        {"negative distance", -40, 135, 0, -28.28427125},
        {"straight up", 100, 0, 0, 0},
        {"straight down", 100, 180, 0, 0},
        {"factor takes it all", 100, 90, -1000, 0},
    };
    for (const HorizontalCase& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_NEAR(surveyDoublePolarHorizontal(c.slope, Radians(c.zenithDegrees), c.factor), c.horizontal,
                    5e-8);
    }
    EXPECT_NEAR(surveyZenithElevation(Radians(80)), Radians(10), 1e-15);
    EXPECT_NEAR(surveyZenithElevation(kPi), -kPi / 2, 1e-15);
}

TEST(DoublePolarTest, TwoStationsAHundredApartMeetWithinAMillimetreOfTheMiddle) {
    const DoublePolarSight first{0, 0, Radians(45), 0, kPi / 2, 70.711};
    const DoublePolarSight second{100, 0, Radians(315), 0, kPi / 2, 70.711};
    const DoublePolarFix fix = surveyDoublePolarFix(first, second, 0);
    // 70.711·sin 45° = 50.000228 each way.
    EXPECT_NEAR(fix.first.y, 50.000228, 1e-6);
    EXPECT_NEAR(fix.first.x, 50.000228, 1e-6);
    EXPECT_NEAR(fix.second.y, 49.999772, 1e-6);
    EXPECT_NEAR(fix.second.x, 50.000228, 1e-6);
    EXPECT_LT(std::hypot(fix.misclosureY, fix.misclosureX), 0.001);
    EXPECT_NEAR(fix.misclosureY, 0.0004552, 1e-7);
    EXPECT_NEAR(fix.misclosureX, 0, 1e-9);
    EXPECT_NEAR(fix.proportionalError, 310674.9, 1);  // 141.422 / 0.000455
    EXPECT_NEAR(fix.y, 50, 1e-9);
    EXPECT_NEAR(fix.x, 50.000228, 1e-6);
}

// A = (0, 0) and B = (100, 50) see T = (60, 80) on either side: from A 100 m
// along atan2(60, 80), from B 50 m along atan2(−40, 30), a direction past
// 270°.
TEST(DoublePolarTest, UnequalLinesOnBothSidesCloseOnThePoint) {
    const double towardsFromA = std::atan2(60.0, 80.0);
    const double towardsFromB = std::atan2(-40.0, 30.0) + 2 * kPi;
    const DoublePolarFix fix = surveyDoublePolarFix({0, 0, towardsFromA, 0, kPi / 2, 100},
                                                    {100, 50, towardsFromB, 0, kPi / 2, 50}, 0);
    EXPECT_NEAR(fix.first.horizontal, 100, 1e-12);
    EXPECT_NEAR(fix.second.horizontal, 50, 1e-12);
    EXPECT_NEAR(fix.y, 60, 1e-9);
    EXPECT_NEAR(fix.x, 80, 1e-9);
    // The same figure with the stations given the other way round.
    const DoublePolarFix swapped = surveyDoublePolarFix({100, 50, towardsFromB, 0, kPi / 2, 50},
                                                        {0, 0, towardsFromA, 0, kPi / 2, 100}, 0);
    EXPECT_NEAR(swapped.y, 60, 1e-9);
    EXPECT_NEAR(swapped.x, 80, 1e-9);
}

TEST(DoublePolarTest, TheShorterLineCountsTwiceAsMuch) {
    // From A 100 m to T = (60, 80); from B 50 m but turned 0.01 rad, so B's
    // point misses T. The mean lies a third of the way from B's point to A's.
    const double towardsFromB = std::atan2(-40.0, 30.0) + 0.01;
    const double p2y = 100 + 50 * std::sin(towardsFromB);
    const double p2x = 50 + 50 * std::cos(towardsFromB);
    const DoublePolarFix fix = surveyDoublePolarFix({0, 0, std::atan2(60.0, 80.0), 0, kPi / 2, 100},
                                                    {100, 50, towardsFromB, 0, kPi / 2, 50}, 0);
    EXPECT_NEAR(fix.misclosureY, 60 - p2y, 1e-9);
    EXPECT_NEAR(fix.misclosureX, 80 - p2x, 1e-9);
    EXPECT_NEAR(fix.y, p2y + (60 - p2y) / 3, 1e-9);
    EXPECT_NEAR(fix.x, p2x + (80 - p2x) / 3, 1e-9);
    EXPECT_NEAR(fix.proportionalError, 150 / std::hypot(60 - p2y, 80 - p2x), 1e-6);
}

// A negative slope distance is the sight read the other way round: the
// line is as long, and the point lies as far between the two provisional
// points. From A (0, 0) 100 m to T = (60, 80); from B = (100, 50) a sight
// of 50 m turned 0.01 rad, or of 100 m (as long as A's, so that signed
// lengths would cancel), read forward or backward.
TEST(DoublePolarTest, ASightReadBackwardWithANegativeDistanceFixesThePointAsForward) {
    const DoublePolarSight fromA{0, 0, std::atan2(60.0, 80.0), 0, kPi / 2, 100};
    for (const double length : {50.0, 100.0}) {
        SCOPED_TRACE(length);
        const double towardsT = std::atan2(-40.0, 30.0) + 0.01;
        // B's point, and the mean worked by hand: from A's point towards
        // B's by A's share of the two lines.
        const double p2y = 100 + length * std::sin(towardsT);
        const double p2x = 50 + length * std::cos(towardsT);
        const double towardsB = 100 / (100 + length);
        const double y = 60 + (p2y - 60) * towardsB;
        const double x = 80 + (p2x - 80) * towardsB;
        const DoublePolarSight forward{100, 50, towardsT, 0, kPi / 2, length};
        const DoublePolarSight backward{100, 50, towardsT + kPi, 0, kPi / 2, -length};
        for (const DoublePolarSight& fromB : {forward, backward}) {
            const DoublePolarFix fix = surveyDoublePolarFix(fromA, fromB, 0);
            EXPECT_NEAR(fix.second.y, p2y, 1e-9);
            EXPECT_NEAR(fix.second.x, p2x, 1e-9);
            EXPECT_NEAR(fix.y, y, 1e-9);
            EXPECT_NEAR(fix.x, x, 1e-9);
            EXPECT_NEAR(fix.proportionalError, (100 + length) / std::hypot(60 - p2y, 80 - p2x), 1e-6);
            // Swapped stations give the same point.
            const DoublePolarFix swapped = surveyDoublePolarFix(fromB, fromA, 0);
            EXPECT_NEAR(swapped.y, y, 1e-9);
            EXPECT_NEAR(swapped.x, x, 1e-9);
        }
    }
}

TEST(DoublePolarTest, CorrectionsAndTheFactorApplyToEachStation) {
    // A's circle reads 30° short, B's 100° over; sights 10° above level at
    // 10 m/km. From A (0, 0) the point lies along 36.8699° at 100 m plan.
    const double toT = std::atan2(60.0, 80.0);
    const double slope = 100 / (std::cos(Radians(10)) * 1.01);
    const DoublePolarSight first{0, 0, toT - Radians(30), Radians(30), Radians(80), slope};
    // B reads 306.8699° + 100° − 360°; its correction 260° takes it back.
    const double fromB = std::atan2(-40.0, 30.0) + 2 * kPi;
    const DoublePolarSight second{100,          50,          fromB + Radians(100) - 2 * kPi,
                                  Radians(260), Radians(80), slope / 2};
    const DoublePolarFix fix = surveyDoublePolarFix(first, second, 10);
    EXPECT_NEAR(fix.first.horizontal, 100, 1e-9);
    EXPECT_NEAR(fix.second.horizontal, 50, 1e-9);
    EXPECT_NEAR(fix.first.oriented, toT, 1e-12);
    EXPECT_NEAR(fix.second.oriented, fromB, 1e-12);
    EXPECT_NEAR(fix.y, 60, 1e-9);
    EXPECT_NEAR(fix.x, 80, 1e-9);
}

TEST(DoublePolarTest, AnExactClosureGivesTheLinesOver1e21) {
    // Both along +x: A at x 0 with 100 m, B at x 50 with 50 m, both to x 100.
    const DoublePolarFix fix =
        surveyDoublePolarFix({0, 0, 0, 0, kPi / 2, 100}, {0, 50, 0, 0, kPi / 2, 50}, 0);
    EXPECT_EQ(fix.misclosureY, 0);
    EXPECT_EQ(fix.misclosureX, 0);
    EXPECT_EQ(fix.proportionalError, 150 / 1e-21);
    EXPECT_EQ(fix.x, 100);
    EXPECT_EQ(fix.y, 0);
}

TEST(DoublePolarTest, EveryCornerOfTheDialogsRangesGivesFiniteFigures) {
    const double slopes[] = {-100000, 0, 0.001, 100000};
    const double zeniths[] = {0, kPi / 2, kPi};
    const double factors[] = {-1000, 0, 1000};
    for (double s1 : slopes)
        for (double s2 : slopes)
            for (double z : zeniths)
                for (double k : factors) {
                    const DoublePolarFix fix = surveyDoublePolarFix({-1e6, 1e6, 2 * kPi, 2 * kPi, z, s1},
                                                                    {1e6, -1e6, -2 * kPi, 0, kPi - z, s2}, k);
                    EXPECT_TRUE(std::isfinite(fix.y) && std::isfinite(fix.x) &&
                                std::isfinite(fix.proportionalError))
                        << s1 << " " << s2 << " " << z << " " << k;
                }
}

struct CorrectionCase {
    const char* label;
    double joinDegrees, observedDegrees;
    double correctionDegrees;
    double shown;  // D.MMSS
};

TEST(DoublePolarTest, TheOrientationCorrectionIsTheJoinLessTheReadingAboveZero) {
    const CorrectionCase cases[] = {
        {"reading short", 40, 10, 30, 30.0},
        {"reading over", 10, 40, 330, 330.0},
        {"along the join", 123.5, 123.5, 360, 360.0},
        {"join of 0 read at 0", 0, 0, 360, 360.0},
        {"along +x, the join a hair past 0", 1.8e-10 * 180 / kPi, 0, 1.8e-10 * 180 / kPi, 360.0},
        {"half a second short of a turn", 0, 0.5 / 3600 - 1e-9, 360 - 0.5 / 3600 + 1e-9, 360.0},
        {"negative reading", 10, -20.5, 30.5, 30.3},
        {"reading past the join by a turn", 350, -20, 370, 10.0},
        {"a second", 100 + 1.0 / 3600, 100, 1.0 / 3600, 0.0001},
    };
    for (const CorrectionCase& c : cases) {
        SCOPED_TRACE(c.label);
        const double correction =
            surveyOrientationCorrection(Radians(c.joinDegrees), Radians(c.observedDegrees));
        EXPECT_NEAR(correction, Radians(c.correctionDegrees), 1e-12);
        EXPECT_NEAR(surveyOrientationShown(correction), c.shown, 1e-9);
    }
}

TEST(DoublePolarTest, TheJoinPadsMinutesAndSecondsWithBlanks) {
    const double join = Radians(123 + 4.0 / 60 + 5.0 / 3600);
    EXPECT_EQ(surveyOrientationJoinText(join, ' '), "123  4  5");
    EXPECT_EQ(surveyOrientationJoinText(join, '-'), "123- 4- 5");
    EXPECT_EQ(surveyOrientationJoinText(Radians(7 + 30.0 / 60 + 59.6 / 3600), ' '), "  7 31  0");
    EXPECT_EQ(surveyOrientationDistanceText(1234.5678), "1.235 km");
    EXPECT_EQ(surveyOrientationDistanceText(12.4), "0.012 km");
}

}  // namespace double_polar_tests
