// The text angle of a side at the turns where its rule changes, and the
// longest side of objects too short to have one.

#include <gtest/gtest.h>

#include "theme_grid_auto_replace_measures.h"

namespace {

TEST(AutoReplaceMeasures, TextAngleOfASideInTenthsReadFromTheLeft) {
    const struct {
        double dx, dy;
        int tenths;
    } cases[] = {
        {-1, 1, 3150},   // 135 degrees
        {1, -1, 3150},   // -45
        {0, 1, 900},     // 90 exactly stays
        {0, -1, 2700},   // -90 exactly
        {1, 0, 0},
        {-1, 0, 0},      // 180, which the turn makes 360
        {2, 1, 265},     // 26.57, cut toward zero
        {-2, -1, 265},
        {1e-9, -1, 2700},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + " " + std::to_string(c.dy));
        EXPECT_EQ(mapSideTextAngle(10, -5, 10 + c.dx, -5 + c.dy), c.tenths);
    }
}

TEST(AutoReplaceMeasures, AnObjectWithoutASideHasSideZero) {
    const double pairs[] = {5, 5, 6, 7, 9, 7};
    EXPECT_EQ(mapLongestSide(pairs, 1), 0);
    EXPECT_EQ(mapLongestSide(pairs, 2), 0);
    EXPECT_EQ(mapLongestSide(pairs, 3), 1);
    double lon = 0, lat = 0;
    mapObjectCentre(pairs, 2, 1, lon, lat);  // a line of one vertex: the middle of reference and vertex
    EXPECT_EQ(lon, 5.5);
    EXPECT_EQ(lat, 6);
}

}  // namespace
