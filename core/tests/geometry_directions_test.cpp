/*
 * Checks directions between points, conversions of angles, quadrants, and points at a distance in
 * a direction. Besides degrees and radians an angle parameter is used: the number of whole right
 * angles plus the tangent of half the remainder, so a full turn is 4. The unit codes differ from
 * function to function: 0 means the angle parameter to tg_arcangle, degrees to tg_angleparmtan and
 * tg_pntangledist, and a vector to tg_quadrant. A code must therefore never be carried from one
 * function to another.
 */
#include "core/geometry_directions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Direction from +x towards +y in [0, 2π), computed independently.
double referenceDirection(double dx, double dy) {
    const double a = std::atan2(dy, dx);
    return a < 0 ? a + 2 * std::numbers::pi : a;
}

TEST(Directions, AxisDirectionsAreExactInEveryUnit) {
    const struct {
        PNT_2D_record to;
        double parameter, degrees, radians;
    } cases[] = {
        {{5, 0}, 0, 0, 0},
        {{0, 5}, 1, 90, std::numbers::pi / 2},
        {{-5, 0}, 2, 180, std::numbers::pi},
        {{0, -5}, 3, 270, 3 * std::numbers::pi / 2},
        {{0, 1e-13}, 0, 0, 0},  // coincident under the tolerance
    };
    const PNT_2D_record origin{0, 0};
    for (const auto& c : cases) {
        EXPECT_EQ(tg_arcangle(0, &origin, &c.to), c.parameter) << c.to.x << "," << c.to.y;
        EXPECT_EQ(tg_arcangle(1, &origin, &c.to), c.degrees);
        EXPECT_EQ(tg_arcangle(2, &origin, &c.to), c.radians);
        // A unit that is not known gives 0 whatever the direction.
        EXPECT_EQ(tg_arcangle(7, &origin, &c.to), 0.0);
    }
}

TEST(Directions, AgreeWithAtan2AllRoundTheCircle) {
    const PNT_2D_record from{12.5, -3.25};
    for (int step = 0; step < 720; ++step) {
        // The small offset keeps the directions off the axes, above all off 0, where a rounding
        // error could turn 0 into nearly 2π and fail the comparison.
        const double angle = step * std::numbers::pi / 360 + 1e-3;
        for (double length : {1e-6, 1.0, 2500.0}) {
            const PNT_2D_record to{from.x + length * std::cos(angle), from.y + length * std::sin(angle)};
            // Taken from the stored coordinates and not from angle: beside 12.5 a length of 1e-6
            // is rounded coarsely enough to turn the direction by about 1e-9, as much as the test
            // allows.
            const double expected = referenceDirection(to.x - from.x, to.y - from.y);
            EXPECT_NEAR(tg_arcangle(2, &from, &to), expected, 1e-9) << step << " " << length;
            EXPECT_NEAR(angle_pnts(from, to), expected, 1e-9) << step << " " << length;
            EXPECT_NEAR(tg_arcangle(1, &from, &to), expected * 180 / std::numbers::pi, 1e-7);
        }
    }
}

TEST(Directions, SmallAnglesKeepTheirPrecision) {
    const PNT_2D_record from{0, 0};
    // For this angle 1 − cos is only 5e-15, of which a double near 1 keeps one or two digits. A
    // half-angle formula built on that difference would fail here.
    const PNT_2D_record to{1, 1e-7};
    EXPECT_NEAR(tg_arcangle(2, &from, &to), std::atan2(1e-7, 1.0), 1e-15);
}

TEST(Directions, ParameterAtFortyFiveDegrees) {
    const PNT_2D_record from{0, 0};
    const PNT_2D_record to{3, 3};
    // No whole right angle, and tan(22.5°) = √2 − 1, about 0.414.
    EXPECT_NEAR(tg_arcangle(0, &from, &to), std::sqrt(2.0) - 1, 1e-15);
    EXPECT_NEAR(tg_arcangle(2, &from, &to), std::numbers::pi / 4, 1e-15);
    EXPECT_NEAR(tg_arcangle(1, &from, &to), 45.0, 1e-9);
}

TEST(Directions, AngleParameterConversion) {
    // 3.5 is three right angles and a half-angle tangent of 0.5, about 270 + 53.13 degrees. Its
    // expected value uses the rounded factor 57.2957795131 because the exact one differs by more
    // than the 1e-12 allowed. A negative parameter gives 0 here and is not wrapped.
    const struct {
        unsigned char unit;
        double parameter, expected;
    } cases[] = {
        {0, 5.0, 90.0},  // reduced by 4, a whole number
        {0, -0.5, 0.0},
        {0, 1e-12, 0.0},
        {0, 3.5, 270 + 2 * std::atan(0.5) * 57.2957795131},
        {1, 2.0, std::numbers::pi},
        {1, 1.0 + 1e-13, std::numbers::pi / 2},  // equal to 1 under tolerance
        {1, 0.5, 2 * std::atan(0.5)},
        {2, 1.0, 90.0},  // units 2 and others give degrees
        {9, 3.0, 270.0},
        {0, 4.0, 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(tg_angleparmtan(c.unit, c.parameter), c.expected, 1e-12)
            << int(c.unit) << " " << c.parameter;
    }
}

TEST(Directions, TanHalfAngle) {
    // The extremes break the direct formula (√(1 + t²) − 1) / t: at 1e-9 the root rounds to 1 and
    // the result to 0 instead of 5e-10, and at 1e300 the square overflows.
    const double cases[] = {1.0, -1.0, 1e-9, 1e9, -3.0, 1e300};
    for (double t : cases) {
        EXPECT_NEAR(tg_tanhalfangle(&t), std::tan(std::atan(t) / 2), 1e-15) << t;
    }
    // Below the tolerance, so the result is exactly 0 and not half of it.
    const double tiny = 1e-13;
    EXPECT_EQ(tg_tanhalfangle(&tiny), 0.0);
}

TEST(Quadrants, BoundariesOfAnglesBelongToTheQuadrantTheyEnd) {
    // 90 is still quadrant 1 and 270 still 3, but 360 is 0 again and so 1. Negative angles wrap:
    // −90 is 270. −1e-13 counts as 0, or it would land in quadrant 4. The last angle is a billion
    // turns plus 45 degrees, far enough from a boundary for the rounding in radians not to matter.
    const struct {
        double degrees;
        int quadrant;
    } cases[] = {{0, 1},   {90, 1},  {90.001, 2}, {180, 2}, {270, 3},    {270.5, 4},      {-90, 3},
                 {-45, 4}, {720, 1}, {359.9, 4},  {360, 1}, {-1e-13, 1}, {3.6e11 + 45, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(tg_quadrant_deg(c.degrees), c.quadrant) << c.degrees;
        EXPECT_EQ(tg_quadrant(2, c.degrees, nullptr), c.quadrant) << c.degrees;
        EXPECT_EQ(tg_quadrant_rad(c.degrees * std::numbers::pi / 180), c.quadrant) << c.degrees;
        EXPECT_EQ(tg_quadrant(5, c.degrees * std::numbers::pi / 180, nullptr), c.quadrant) << c.degrees;
    }
}

TEST(Quadrants, RadianThresholdsUseTheRoundedHalfTurn) {
    // 3.1415926536 exceeds π by 2e-11: just past π is still quadrant 2.
    EXPECT_EQ(tg_quadrant_rad(std::numbers::pi + 1e-11), 2);
    EXPECT_EQ(tg_quadrant_rad(std::numbers::pi + 1e-9), 3);
}

TEST(Quadrants, OfVectorsAndAngleParameters) {
    const struct {
        PNT_2D_record v;
        int quadrant;
    } vectors[] = {{{1, 0}, 1}, {{0, 1}, 1}, {{-1, 0}, 2}, {{-1, -1}, 3}, {{0, -1}, 4}, {{1, -1e-13}, 1}};
    for (const auto& c : vectors) {
        EXPECT_EQ(tg_quadrant_pnt(&c.v), c.quadrant) << c.v.x << "," << c.v.y;
        // With unit 0 only the vector counts; 123 degrees would be quadrant 2.
        EXPECT_EQ(tg_quadrant(0, 123.0, &c.v), c.quadrant);
    }
    // Parameters wrap by 4 in both directions: −0.5 is 3.5, in quadrant 4, and 5.5 is 1.5, in
    // quadrant 2. tg_angleparmtan treats negative ones differently.
    const struct {
        double parameter;
        int quadrant;
    } parameters[] = {{0, 1},   {1, 1}, {1.5, 2}, {2, 2},    {3, 3},
                      {3.2, 4}, {4, 1}, {-1, 3},  {-0.5, 4}, {5.5, 2}};
    for (const auto& c : parameters) {
        EXPECT_EQ(tg_quadrant(1, c.parameter, nullptr), c.quadrant) << c.parameter;
    }
}

TEST(PointAtDistance, AllUnitsAgreeWithCosineAndSine) {
    const PNT_2D_record base{10, 20};
    // In half degrees, from −5 to 362.5 degrees, so that angles below 0 and beyond a full turn are
    // included.
    for (int step = -10; step < 730; step += 7) {
        const double degrees = step * 0.5;
        const double radians = degrees * 0.01745329252;
        PNT_2D_record fromDegrees{}, fromRadians{}, fromParameter{};
        tg_pntangledist(0, &base, 7.5, degrees, &fromDegrees);
        tg_pntangledist(1, &base, 7.5, radians, &fromRadians);
        // The angle parameter of the same direction.
        const double reduced =
            std::fmod(std::fmod(radians, 2 * std::numbers::pi) + 2 * std::numbers::pi, 2 * std::numbers::pi);
        // At 135 degrees this is 1 with 45 degrees left over, so the parameter is 1 + tan(22.5°),
        // about 1.414. The angle had to be brought into one turn first, since −5 degrees would
        // otherwise give a negative parameter.
        const double rightAngles = std::floor(reduced / (std::numbers::pi / 2));
        const double parameter = rightAngles + std::tan((reduced - rightAngles * std::numbers::pi / 2) / 2);
        tg_pntangledist(2, &base, 7.5, parameter, &fromParameter);
        const double ex = base.x + 7.5 * std::cos(radians);
        const double ey = base.y + 7.5 * std::sin(radians);
        for (const PNT_2D_record& p : {fromDegrees, fromRadians, fromParameter}) {
            EXPECT_NEAR(p.x, ex, 1e-9) << degrees;
            EXPECT_NEAR(p.y, ey, 1e-9) << degrees;
        }
    }
}

TEST(PointAtDistance, NegativeDistances) {
    const PNT_2D_record base{10, 20};
    PNT_2D_record p{};
    tg_pntangledist(2, &base, -5, 3.0, &p);  // the parameter unit ignores the sign
    EXPECT_EQ(p.x, 10);
    EXPECT_EQ(p.y, 15);
    tg_pntangledist(0, &base, -5, 0.0, &p);  // degrees and radians point backwards
    EXPECT_EQ(p.x, 5);
    EXPECT_EQ(p.y, 20);
}

TEST(PointAtDistance, ResultsOnTheAxesAreSnappedToZero) {
    const PNT_2D_record origin{0, 0};
    PNT_2D_record p{};
    // The cosine of this double is about 6e-17, so an x of exactly 0 shows the snapping.
    tg_pntangledist(1, &origin, 1.0, std::numbers::pi / 2, &p);
    EXPECT_EQ(p.x, 0.0);
    EXPECT_EQ(p.y, 1.0);
    // Degrees are converted by the rounded factor 0.01745329252, which misses
    // 3π/2 by more than the tolerance: the offset stays (it is not snapped).
    tg_pntangledist(0, &origin, 2.0, 270.0, &p);
    EXPECT_GT(std::fabs(p.x), 1e-12);
    EXPECT_NEAR(p.x, 0.0, 1e-10);
    EXPECT_EQ(p.y, -2.0);
}

}  // namespace
