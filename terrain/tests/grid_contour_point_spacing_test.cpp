// The grid contour tracker drops a crossing nearer than half the spacing to
// the point before: decided as the distance itself decides it, also for
// points a rounding error either side of the limit, in every direction.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "grid_contour_trace.h"

namespace {

constexpr double kSpacingSpacing = 5;
constexpr double kSpacingStartY = 1300.25, kSpacingStartX = 2050.75;

// Whether the tracker keeps (y, x) after a line started at the start point.
bool SpacingKept(double y, double x) {
    GRIDHEADER grid{};
    grid.spacing = kSpacingSpacing;
    GridContourTrace trace;
    trace.grid = &grid;
    trace.newLine = 1;
    terrainGridContourAddPoint(trace, 0, 0, kSpacingStartY, kSpacingStartX, 10, 0);
    terrainGridContourAddPoint(trace, 1000, 2000, y, x, 10, 0);
    return trace.points.GetSize() == 2;
}

TEST(GridContourPointSpacing, APointIsKeptExactlyWhenItsDistanceReachesHalfTheSpacing) {
    const double half = kSpacingSpacing / 2;
    const double limit = half - terrainGridTolerance(half);
    // Distances a few units in the last place either side of the limit, and
    // well clear of it.
    std::vector<double> distances = {0.3, 2.4, 2.6, 40};
    double below = limit, above = limit;
    for (int n = 0; n < 4; ++n) {
        below = std::nextafter(below, 0.0);
        above = std::nextafter(above, 10.0);
        distances.push_back(below);
        distances.push_back(above);
    }
    distances.push_back(limit);
    bool sawKept = false, sawDropped = false;
    for (int degrees = 0; degrees < 360; degrees += 7)
        for (double distance : distances) {
            const double angle = degrees * M_PI / 180;
            const double y = kSpacingStartY + distance * std::sin(angle);
            const double x = kSpacingStartX + distance * std::cos(angle);
            const bool expected = !(std::hypot(y - kSpacingStartY, x - kSpacingStartX) < limit);
            EXPECT_EQ(SpacingKept(y, x), expected) << degrees << " degrees, " << distance << " m";
            (expected ? sawKept : sawDropped) = true;
        }
    // Both answers occur along the limit, so the cases bite either way.
    EXPECT_TRUE(sawKept && sawDropped);
}

TEST(GridContourPointSpacing, PointsWhereTheSquaredDistanceMisjudgesTheLimitFollowTheDistance) {
    const double half = kSpacingSpacing / 2;
    const double limit = half - terrainGridTolerance(half);
    // The sum of squares rounds to the other side of the squared limit here.
    const double points[][2] = {{1301.3360898023677, 2048.4982431434155},
                                {1302.5814970261592, 2051.6522868817583},
                                {1301.159679393367, 2053.0786226403748},
                                {1297.755010165451, 2050.9081952132015}};
    for (const auto& p : points) {
        const double dy = p[0] - kSpacingStartY, dx = p[1] - kSpacingStartX;
        ASSERT_NE(dy * dy + dx * dx < limit * limit, std::hypot(dy, dx) < limit);
        EXPECT_EQ(SpacingKept(p[0], p[1]), !(std::hypot(dy, dx) < limit)) << p[0] << " " << p[1];
    }
}

}  // namespace
