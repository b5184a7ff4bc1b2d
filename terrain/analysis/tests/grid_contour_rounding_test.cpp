// The grid contour tracker drops a crossing nearer than half the spacing to
// the point before: decided as the distance itself decides it, also for
// points a rounding error either side of the limit, in every direction. And
// a node on a level is nudged off it as it is loaded, also where the node's
// height over the interval rounds to just off a whole number.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/geometry_numeric.h"
#include "grid_contour_trace.h"

namespace {

constexpr double kRoundingSpacing = 5;
constexpr double kRoundingStartY = 1300.25, kRoundingStartX = 2050.75;

// Whether the tracker keeps (y, x) after a line started at the start point.
bool RoundingKept(double y, double x) {
    GRIDHEADER grid{};
    grid.spacing = kRoundingSpacing;
    GridContourTrace trace;
    trace.grid = &grid;
    trace.newLine = 1;
    terrainGridContourAddPoint(trace, 0, 0, kRoundingStartY, kRoundingStartX, 10, 0);
    terrainGridContourAddPoint(trace, 1000, 2000, y, x, 10, 0);
    return trace.points.GetSize() == 2;
}

TEST(GridContourRounding, APointIsKeptExactlyWhenItsDistanceReachesHalfTheSpacing) {
    const double half = kRoundingSpacing / 2;
    const double limit = half - coreTolerance(half);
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
            const double y = kRoundingStartY + distance * std::sin(angle);
            const double x = kRoundingStartX + distance * std::cos(angle);
            const bool expected = !(std::hypot(y - kRoundingStartY, x - kRoundingStartX) < limit);
            EXPECT_EQ(RoundingKept(y, x), expected) << degrees << " degrees, " << distance << " m";
            (expected ? sawKept : sawDropped) = true;
        }
    // Both answers occur along the limit, so the cases bite either way.
    EXPECT_TRUE(sawKept && sawDropped);
}

TEST(GridContourRounding, PointsWhereTheSquaredDistanceMisjudgesTheLimitFollowTheDistance) {
    const double half = kRoundingSpacing / 2;
    const double limit = half - coreTolerance(half);
    // The sum of squares rounds to the other side of the squared limit here.
    const double points[][2] = {{1301.3360898023677, 2048.4982431434155},
                                {1302.5814970261592, 2051.6522868817583},
                                {1301.159679393367, 2053.0786226403748},
                                {1297.755010165451, 2050.9081952132015}};
    for (const auto& p : points) {
        const double dy = p[0] - kRoundingStartY, dx = p[1] - kRoundingStartX;
        ASSERT_NE(dy * dy + dx * dx < limit * limit, std::hypot(dy, dx) < limit);
        EXPECT_EQ(RoundingKept(p[0], p[1]), !(std::hypot(dy, dx) < limit)) << p[0] << " " << p[1];
    }
}

TEST(GridContourRounding, ANodeOnALevelIsNudgedAsTheSheetIsLoaded) {
    struct Case {
        long value;  // mm
        double interval;
        long loaded;
    };
    // 2.1 m in 0.3 m and 4.2 m in 0.6 m are whole numbers of intervals
    // that a product with the interval's reciprocal puts a hair above;
    // 10.2 m in 0.2 m falls a hair short. 10.001 m and 9.999 m in 2 m lie
    // too near a level for the product to clear, yet off it.
    const Case cases[] = {{2100, 0.3, 2105}, {4200, 0.6, 4205},   {10200, 0.2, 10205}, {10500, 0.5, 10505},
                          {2200, 0.3, 2200}, {10250, 0.5, 10250}, {-3000, 1, -2995},   {-3250, 1, -3245},
                          {10001, 2, 10001}, {9999, 2, 9999}};
    for (const Case& c : cases) {
        static long heights[kGridSide][kGridSide];
        for (auto& row : heights)
            for (long& h : row)
                h = c.value;
        GRIDHEADER grid{};
        grid.spacing = kRoundingSpacing;
        auto trace = std::make_unique<GridContourTrace>();
        trace->grid = &grid;
        long min = 0, max = 0;
        ASSERT_TRUE(terrainGridContourLoadSheet(*trace, heights, c.interval, min, max, nullptr));
        EXPECT_EQ(trace->h[7][11], c.loaded) << c.value << " mm at " << c.interval;
        EXPECT_EQ(min, std::labs(c.value));
    }
}

}  // namespace
