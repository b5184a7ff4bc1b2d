// A contour longer than a line record can count is stored in records of
// their own that join end to start.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tin_contour_fixture.h"

namespace {

class TinContourLongLine : public TinContourTest {};

// Two rows a unit apart, 0.01 between points along them: the level halfway
// up crosses every rung and diagonal, some 66,000 times.
TEST_F(TinContourLongLine, ALineOfMoreThan65535PointsGoesOnInANewRecord) {
    constexpr int kAlong = 33000;
    for (int i = 0; i < kAlong; ++i) {
        Point("A" + std::to_string(i), kY0 - 50 + i * 0.01, kX0 + 50, 10);
        Point("B" + std::to_string(i), kY0 - 50 + i * 0.01, kX0 + 51, 11);
    }
    Triangulate();
    Single(10.5);
    const tContourFile file = ReadContours();
    ASSERT_TRUE(file.read);
    ASSERT_GE(file.lines.size(), 2u);
    std::size_t points = 0;
    for (const tStoredContour& line : file.lines) {
        ASSERT_EQ(line.record.count, line.points.size());
        for (const PNT_2D_record& p : line.points)
            EXPECT_NEAR(p.x, kX0 + 50.5, 1e-6);
        points += line.points.size();
    }
    EXPECT_GT(points, 65535u);
    // Laid end to end the records reach from one end of the strip to the other.
    double lowest = 1e300, highest = -1e300, length = 0;
    for (const tStoredContour& line : file.lines)
        for (std::size_t i = 0; i < line.points.size(); ++i) {
            lowest = std::fmin(lowest, line.points[i].y);
            highest = std::fmax(highest, line.points[i].y);
            if (i > 0)
                length += std::fabs(line.points[i].y - line.points[i - 1].y);
        }
    EXPECT_NEAR(lowest, kY0 - 50, 1e-6);
    EXPECT_NEAR(highest, kY0 - 50 + (kAlong - 1) * 0.01, 1e-6);
    EXPECT_NEAR(length, highest - lowest, 1e-6);
}

}  // namespace
