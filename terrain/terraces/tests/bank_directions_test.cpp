/*
 * Checks the direction helpers on hand-picked cases, with angles in radians turning from north (x)
 * towards east (y).
 */
#include <gtest/gtest.h>

#include <numbers>

#include "bank_directions.h"

namespace {

constexpr double kBankPi = std::numbers::pi;

TEST(BankDirections, OppositeDirectionsAreHalfATurnApartToAThousandthOfADegree) {
    const struct {
        double a, b;
        bool opposite;
    } cases[] = {
        {0, kBankPi, true},
        {kBankPi * 1.5, kBankPi * 0.5, true},
        {0.2, 0.2 + kBankPi + 0.0004 * kBankPi / 180, true},
        {0.2, 0.2 + kBankPi + 0.002 * kBankPi / 180, false},
        {0, 0, false},
        {0.5, kBankPi * 1.5 + 0.5, false},
    };
    // The tolerance lies between the third and fourth cases: 0.0004 of a degree past the half turn
    // still counts as opposite, 0.002 does not.
    for (const auto& c : cases)
        EXPECT_EQ(stringsIsOpposite(c.a, c.b), c.opposite) << c.a << " " << c.b;
}

TEST(BankDirections, AStraightVertexMakesNoCorner) {
    const struct {
        PNT_2D_record first, middle, third;
        bool straight;
    } cases[] = {
        {{0, 0}, {5, 0}, {10, 0}, true},
        {{0, 0}, {5, 1}, {10, 0}, false},
        {{0, 0}, {0, 0}, {10, 0}, true},
        {{0, 0}, {12, 1}, {10, 0}, true},
        {{0, 0}, {-1, 1}, {10, 0}, true},
    };
    // Only (5, 1) is a corner, being off the line and between its neighbours. A middle past either
    // end, or equal to the first point, counts as straight.
    for (const auto& c : cases)
        EXPECT_EQ(stringsIsStraightVertex(c.first, c.middle, c.third), c.straight) << c.middle.x << " " << c.middle.y;
}

TEST(BankDirections, TheBisectorPointsBetweenTheDirectionsOrAwayFromThem) {
    // North (0) and east (pi/2) from the origin: the midpoint lies north-east.
    const double between = stringsBisector({0, 0}, 0, kBankPi / 2, false);
    const double away = stringsBisector({0, 0}, 0, kBankPi / 2, true);
    // Comparing the smaller and the larger leaves open which flag gives which bisector; the
    // swapped order below pins that down.
    EXPECT_NEAR(std::min(between, away), kBankPi / 4, 1e-12);
    EXPECT_NEAR(std::max(between, away), kBankPi * 5 / 4, 1e-12);
    EXPECT_NEAR(stringsBisector({0, 0}, kBankPi / 2, 0, false), away, 1e-12) << "the flag follows the order";
    EXPECT_NEAR(stringsBearing({0, 0}, {0, 1}), kBankPi / 2, 1e-12) << "east";
    EXPECT_NEAR(stringsBearing({0, 0}, {-1, 0}), kBankPi, 1e-12) << "south";
    // Results lie from 0 up to, but not including, a full turn.
    EXPECT_NEAR(stringsNormalDirection(-kBankPi / 2), kBankPi * 1.5, 1e-12);
    EXPECT_NEAR(stringsNormalDirection(2 * kBankPi), 0, 1e-12);
}

}  // namespace
