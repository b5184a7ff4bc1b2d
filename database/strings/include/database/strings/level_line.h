#pragma once
// A line of levels along a distance, read in order: a cross section's points
// along their offsets, a long section's along their chainages. The segment
// holding a distance, the level at one and the extents are found the same way
// for both, walking the points once, so a list serves as well as an array.

#include <cmath>

#include "core/geometry_numeric.h"
#include "core/geometry_records.h"

struct LevelPoint {
    double distance;
    double level;
};

namespace level_line {

// The level at d on the line through a and b; coincident points divide by
// no zero.
inline double between(double d, LevelPoint a, LevelPoint b) {
    return a.level - (a.level - b.level) * (a.distance - d) / (a.distance - b.distance + 1e-21);
}

// The segment (its first point's number from 1) holding d; the last point
// itself gives the last segment only when lastPointCounts. 0 when none.
template <class Points>
int segmentHolding(double d, const Points& points, bool lastPointCounts) {
    int number = 0;
    LevelPoint previous{};
    for (const LevelPoint point : points) {
        ++number;
        if (number > 1 && previous.distance - coreTolerance(previous.distance) <= d &&
            d < point.distance - coreTolerance(point.distance))
            return number - 1;
        previous = point;
    }
    if (lastPointCounts && number >= 2 && std::fabs(d - previous.distance) <= coreTolerance(previous.distance))
        return number - 1;
    return 0;
}

// 1 and the level at d (a point within half a millimetre gives its own), else
// 0 with level 0.
template <class Points>
int levelAt(double d, const Points& points, double& level) {
    constexpr double kNear = 0.0005;
    level = 0;
    bool first = true;
    LevelPoint previous{};
    for (const LevelPoint point : points) {
        if (std::fabs(point.distance - d) < kNear - coreTolerance(kNear)) {
            level = point.level;
            return 1;
        }
        if (!first && previous.distance + coreTolerance(previous.distance) < d &&
            d < point.distance - coreTolerance(point.distance)) {
            level = between(d, previous, point);
            return 1;
        }
        previous = point;
        first = false;
    }
    return 0;
}

// Least and greatest distance, then greatest and least level: the road window
// reads the third field as its top and the fourth as its bottom. No points
// keep the starting values.
template <class Points>
void extents(_bsRECT& limits, const Points& points) {
    limits = {2147483647.0, -2147483647.0, -2147483647.0, 2147483647.0};
    for (const LevelPoint point : points) {
        limits.left = std::fmin(limits.left, point.distance);
        limits.right = std::fmax(limits.right, point.distance);
        limits.bottom = std::fmax(limits.bottom, point.level);
        limits.top = std::fmin(limits.top, point.level);
    }
}

}  // namespace level_line
