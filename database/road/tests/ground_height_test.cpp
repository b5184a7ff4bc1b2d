#include <gtest/gtest.h>

#include <string>

#include "database/road/ground_sections.h"
#include "ground_terrain_fixture.h"

namespace {

using GroundHeight = GroundTest;

// A (-5, -5, 10), B (-5, 5, 20), C (5, -5, 30), D (5, 5, 40) as x, y,
// height, with the lines A-B and C-D: the grid line y = 0 crosses them at
// x = -5 (height 15) and x = 5 (height 35).
TEST_F(GroundHeight, IsTakenBetweenTheNearestCrossingsOnEitherSideWithinTheDistance) {
    Line(Add("A", -5, -5, 10), Add("B", 5, -5, 20));
    Line(Add("C", -5, 5, 30), Add("D", 5, 5, 40));
    struct Case {
        double y, x, distance, height;
    };
    const Case cases[] = {
        {0, 0, 10, 25},       // halfway
        {0, 0, 8, 0},         // the crossings lie 10 apart
        {0, 2.5, 10, 30},     // a quarter from the upper crossing
        {2.5, -1, 10, 25.5},  // off the centre line both crossings move
        {0, -5, 10, 15},      // on a crossing
        {0, 7, 10, 0},        // no crossing beyond x
        {0, 0, 4, 0},         // neither crossing in the square
    };
    for (const Case& c : cases)
        EXPECT_NEAR(dbfCalcHeight(c.y, c.x, 1, c.distance), c.height, 1e-9)
            << c.y << " " << c.x << " " << c.distance;
}

TEST_F(GroundHeight, OverTheTerrainIsThePlanesHeight) {
    MakeTerrain();
    const PNT_2D_record places[] = {{0, 0}, {-13.5, 7.25}, {22, -31}, {-39, 39}, {5, 5}};
    for (const PNT_2D_record& p : places)
        EXPECT_NEAR(dbfCalcHeight(p.y, p.x, 1, 10.5), Ground(p.y, p.x), 1e-9) << p.x << " " << p.y;
}

TEST_F(GroundHeight, TakesOnlyTheAskedSurface) {
    Line(Add("A", -5, -5, 10, 2), Add("B", 5, -5, 20, 2));
    Line(Add("C", -5, 5, 30, 2), Add("D", 5, 5, 40, 2));
    EXPECT_EQ(dbfCalcHeight(0, 0, 1, 10), 0);
    EXPECT_NEAR(dbfCalcHeight(0, 0, 2, 10), 25, 1e-9);
    EXPECT_NEAR(dbfCalcHeight(0, 0, kAllSurfaces, 10), 25, 1e-9);
}

// A lone line along the grid line through y meets it at both its ends.
TEST_F(GroundHeight, ALineAlongTheGridLineMeetsItAtBothEnds) {
    struct Case {
        double lineY, x, height;  // the line's y off the grid line
    };
    const Case cases[] = {
        {0, 0, 15},       // halfway
        {0, 2, 17},
        {0, -5, 10},      // on the owning end
        {1e-13, 2, 17},   // off the grid line by less than its tolerance
        {0, 6, 0},        // beyond the line
        {0.5, 0, 0},      // beside it
    };
    // Each line far above the last, so that it lies above the others' grid lines.
    double y = 0;
    for (const Case& c : cases) {
        Line(Add(("A" + std::to_string(y)).c_str(), y + c.lineY, -5, 10),
             Add(("B" + std::to_string(y)).c_str(), y + c.lineY, 5, 20));
        EXPECT_NEAR(dbfCalcHeight(y, c.x, 1, 20), c.height, 1e-9) << c.lineY << " " << c.x;
        y += 100;
    }
}

// A line whose owning end lies outside the square still counts through its
// other end inside it.
TEST_F(GroundHeight, FindsALineOwnedFromOutsideTheSquare) {
    Line(Add("A", -40, -5, 10), Add("B", 2, -5, 20));
    Line(Add("C", -5, 5, 30), Add("D", 5, 5, 40));
    const double lower = 10 + 10 * 40.0 / 42;  // A-B at y = 0
    EXPECT_NEAR(dbfCalcHeight(0, 0, 1, 10), (lower + 35) / 2, 1e-9);
}

// Found or not is told apart from the height: ground at datum 0 is found,
// no crossing on one side is not, and z is then left as it was.
TEST_F(GroundHeight, FoundGroundAtDatumZeroIsToldApartFromNone) {
    Line(Add("A", -5, -5, -10), Add("B", 5, -5, 10));
    Line(Add("C", -5, 5, 10), Add("D", 5, 5, -10));
    struct Case {
        double x, distance;
        bool found;
        double z;
    };
    const Case cases[] = {
        {0, 10, true, 0},     // both crossings at datum 0
        {-5, 10, true, 0},    // on a crossing
        {7, 10, false, 99},   // no crossing beyond x
        {0, 8, false, 99},    // the crossings lie 10 apart
    };
    for (const Case& c : cases) {
        double z = 99;
        EXPECT_EQ(dbfFindHeight(0, c.x, 1, c.distance, z), c.found) << c.x << " " << c.distance;
        EXPECT_NEAR(z, c.z, 1e-9) << c.x << " " << c.distance;
    }
    // Off the centre line the same lines give the heights either side.
    double z = 0;
    ASSERT_TRUE(dbfFindHeight(2.5, 0, 1, 10, z));
    EXPECT_NEAR(z, (5 - 5) / 2.0, 1e-9);
    ASSERT_TRUE(dbfFindHeight(2.5, -5, 1, 10, z));
    EXPECT_NEAR(z, 5, 1e-9);
}

}  // namespace
