/*
 * Checks the survey arithmetic in three groups: the angle of a vector, the join and polar between
 * points, and angles split into or packed from degrees, minutes and seconds. The functions work in
 * radians, so the tables give degrees and convert them. Vector angles run from the x axis, but
 * survey directions from the y axis towards the x axis, and the two must not be mixed. Where two
 * functions have to give the very same value the comparison is exact; elsewhere it has a small
 * tolerance.
 */
#include "core/survey_functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

double deg(double d) {
    return d * std::numbers::pi / 180;
}

// Direction from point 1 to point 2 measured from the y axis towards the x
// axis, in [0, 2π), computed independently.
double referenceBearing(double x1, double y1, double x2, double y2) {
    // The x difference goes first in atan2, which turns the measure to run from the y axis: a
    // point due east gives π/2.
    const double a = std::atan2(x2 - x1, y2 - y1);
    return a < 0 ? a + 2 * std::numbers::pi : a;
}

TEST(SurveyAngles, GetAngleAxesAndQuadrants) {
    // Parts as small as 1e-13 count as nought: two of them give 0 and not π/4, and (-1, 1e-13)
    // gives exactly π.
    const struct {
        double dx, dy, expected;
    } cases[] = {{0, 1, std::numbers::pi / 2},
                 {0, -1, -std::numbers::pi / 2},
                 {0, 0, 0},
                 {1e-13, 1e-13, 0},
                 {1, 0, 0},
                 {-1, 0, std::numbers::pi},
                 {-1, 1e-13, std::numbers::pi},
                 {1, 1, std::numbers::pi / 4},
                 {-1, -1, -3 * std::numbers::pi / 4}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(coreGetAngle(c.dx, c.dy), c.expected) << c.dx << "," << c.dy;
    }
}

TEST(SurveyAngles, TheAngleOfADirectionIsTheAngleOfItsVectorBitForBit) {
    // Each side of the tolerance on both axes, both signs, and plain vectors.
    const double parts[] = {0, 1e-13, -1e-13, 1e-12, -1e-12, 1.0000001e-12, -1.0000001e-12, 3e-7, -2.5, 7};
    for (double dx : parts)
        for (double dy : parts) {
            // Copies, because coreAngleDirection rewrites its arguments: it has to flatten tiny
            // parts to nought for atan2 to agree with coreGetAngle.
            double x = dx, y = dy;
            coreAngleDirection(x, y);
            EXPECT_EQ(std::atan2(y, x), coreGetAngle(dx, dy)) << dx << "," << dy;
        }
}

TEST(SurveyJoin, DirectionsRunFromTheYAxisTowardsTheXAxis) {
    const struct {
        double x2, y2, distance, direction;
    } cases[] = {
        {1, 0, 1, std::numbers::pi / 2},
        {0, -1, 1, std::numbers::pi},
        {-1, 0, 1, 3 * std::numbers::pi / 2},
        // The fold uses 6.283185307, not 2π: due north is about 1.8e-10.
        {0, 1, 1, 2 * std::numbers::pi - 6.283185307},
        {0, 0, 0, std::numbers::pi},  // equal points
    };
    for (const auto& c : cases) {
        // Neither -1 is a possible result, so an output left unset would show.
        double distance = -1, direction = -1;
        coreSurvJoin(0, 0, c.x2, c.y2, distance, direction);
        EXPECT_DOUBLE_EQ(distance, c.distance) << c.x2 << "," << c.y2;
        EXPECT_DOUBLE_EQ(direction, c.direction) << c.x2 << "," << c.y2;
    }
}

TEST(SurveyJoin, JoinAndPolarAgreeWithAnIndependentComputation) {
    const double x1 = 51234.5, y1 = -2987654.25;
    for (int step = 0; step < 360; ++step) {
        // The extra 0.37 keeps the directions off the axes and away from the jump between 2π and
        // 0, where two nearly equal directions would differ by a whole turn.
        const double angle = deg(step + 0.37);
        const double length = 0.5 + step * 3.1;
        const double x2 = x1 + length * std::sin(angle);
        const double y2 = y1 + length * std::cos(angle);
        double distance = 0, direction = 0;
        coreSurvJoin(x1, y1, x2, y2, distance, direction);
        EXPECT_NEAR(direction, referenceBearing(x1, y1, x2, y2), 1e-9) << step;
        // Exact on purpose: the direction alone must match the one from the full join to the last
        // bit.
        EXPECT_EQ(coreSurvDirection(x1, y1, x2, y2), direction) << step;
        EXPECT_NEAR(distance, std::hypot(x2 - x1, y2 - y1), 1e-9);
        double x = 0, y = 0;
        // The way back: from the first point along the direction and distance just found, to the
        // second.
        coreSurvPolar(x1, y1, direction, distance, x, y);
        EXPECT_NEAR(x, x2, 1e-6);
        EXPECT_NEAR(y, y2, 1e-6);
        // Along the direction's heading: the very same point.
        double hx = 0, hy = 0;
        coreSurvPolar(x1, y1, coreSurvHeading(direction), distance, hx, hy);
        EXPECT_EQ(hx, x);
        EXPECT_EQ(hy, y);
    }
}

// A minus on the degrees does not reach the minutes: -10 and 30 make -10 + 0.5 = -9.5. The packed
// form below differs, where -10.3 means -10.5.
TEST(SurveyAngles, MakeAddsThePartsWithTheirOwnSigns) {
    double r = 0;
    coreSurvMake(r, 10, 30, 0);
    EXPECT_DOUBLE_EQ(r, deg(10.5));
    coreSurvMake(r, 10, 29, 60);
    EXPECT_DOUBLE_EQ(r, deg(10.5));
    coreSurvMake(r, -10, 30, 0);
    EXPECT_DOUBLE_EQ(r, deg(-9.5));
}

TEST(SurveyAngles, BreakCarriesAndSigns) {
    const struct {
        double degrees;
        int d, m, s;
    } cases[] = {
        {10.5, 10, 30, 0},
        {-0.5, 0, 30, 0},  // the sign is lost below one degree
        {-10.5, -10, 30, 0},
        // The seconds round up to 60 after the 360 fold: 360° 0' 0", not folded.
        {359.99999999, 360, 0, 0},
        {123 + 45 / 60.0 + 6.7 / 3600, 123, 45, 7},
    };
    for (const auto& c : cases) {
        int d = 0, m = 0, s = 0;
        coreSurvBreak(deg(c.degrees), d, m, s);
        EXPECT_EQ(d, c.d) << c.degrees;
        EXPECT_EQ(m, c.m) << c.degrees;
        EXPECT_EQ(s, c.s) << c.degrees;
    }
    int d = 0, m = 0;
    double s = 0;
    coreSurvBreakDecSec(deg(370.25), d, m, s);
    EXPECT_EQ(d, 10);  // 360 folded
    EXPECT_EQ(m, 15);
    EXPECT_NEAR(s, 0, 1e-6);
    coreSurvBreakDecSec(deg(-360.5), d, m, s);
    EXPECT_EQ(d, 0);  // −360 becomes 0
    EXPECT_EQ(m, 30);
}

// The packed form has the degrees before the point, then two digits of minutes and two of seconds:
// 45.1530 is 45° 15' 30".
TEST(PackedAngles, DmsToRadians) {
    const struct {
        double packed, degrees;
    } cases[] = {
        {10.3000, 10.5},
        {10.2960, 10.5},  // 60 seconds carry into the minutes
        {-10.3, -10.5},   // the sign reaches every part
        {0.0030, 30 / 3600.0},
        {45.1530, 45 + 15 / 60.0 + 30 / 3600.0},
        {359.5959, 359 + 59 / 60.0 + 59 / 3600.0},
        {-0.3, -0.5},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(coreDmsRad(c.packed), deg(c.degrees), 1e-12) << c.packed;
        EXPECT_NEAR(coreDmsRadAcc(c.packed, 0), deg(c.degrees), 1e-12) << c.packed;
    }
    // Decimals of the seconds survive with the accurate form only.
    EXPECT_NEAR(coreDmsRadAcc(10.301234, 2), deg(10.5 + 12.34 / 3600), 1e-12);
    // Further digits are decimals of the seconds. In 10.301234 they make 12.34 seconds for
    // coreDmsRadAcc when told of 2 decimals, while coreDmsRad keeps 12.
    EXPECT_NEAR(coreDmsRad(10.301234), deg(10.5 + 12 / 3600.0), 1e-12);
    EXPECT_NEAR(coreDmsRadAcc(-10.301234, 2), -deg(10.5 + 12.34 / 3600), 1e-12);
}

TEST(PackedAngles, RadiansToDms) {
    const struct {
        double degrees;
        int round;
        double packed;
    } cases[] = {
        {10.5, 1, 10.3},
        {10.5, 0, 10.3},
        {-10.5, 1, -10.3},
        {-0.5, 1, -0.3},                          // negative below one degree through the minutes
        {10 + 59 / 60.0 + 59.6 / 3600, 1, 11.0},  // 60 seconds carry to a degree
        {10 + 12.5 / 3600, 0, 10.00125},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(coreRadDms(deg(c.degrees), c.round), c.packed, 1e-9) << c.degrees;
    }
}

TEST(PackedAngles, RoundTripThroughRadians) {
    // Whole seconds only, since the way back rounds to them.
    for (double packed : {0.0, 1.0001, 12.3456, 89.5959, 180.0, 271.0102, -33.2211}) {
        EXPECT_NEAR(coreRadDms(coreDmsRad(packed), 1), packed, 1e-9) << packed;
    }
}

}  // namespace
