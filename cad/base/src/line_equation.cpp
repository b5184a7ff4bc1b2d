#include "cad/base/line_equation.h"

#include <algorithm>
#include <cmath>

namespace {

// A tenth of the fixed point tolerance of 1000 internal units.
constexpr double kOverlapTolerance = 100.0;
constexpr double kNormalTolerance = 0.01;

bool SameLine(double nx1, double ny1, double c1, double nx2, double ny2, double c2) {
    return std::abs(nx1 - nx2) < kNormalTolerance && std::abs(ny1 - ny2) < kNormalTolerance &&
           std::abs(c1 - c2) < kOverlapTolerance;
}

// The overlap along one coordinate, each segment's ends in any order.
bool Overlap(double a1, double a2, double b1, double b2) {
    const auto [aLow, aHigh] = std::minmax(a1, a2);
    const auto [bLow, bHigh] = std::minmax(b1, b2);
    return aHigh - kOverlapTolerance >= bLow && bHigh - kOverlapTolerance >= aLow;
}

}  // namespace

void cadLineEquation(double x1, double y1, double x2, double y2, double& nx, double& ny, double& c) {
    // (-sin, cos) of the line's direction, from the differences themselves so
    // that the two ways along a line give exactly opposite normals.
    const double length = std::hypot(x2 - x1, y2 - y1);
    nx = length > 0 ? -(y2 - y1) / length : 0.0;
    ny = length > 0 ? (x2 - x1) / length : 1.0;
    const bool flip = std::abs(ny) < 0.001 ? nx < 0 : ny < 0;
    if (flip) {
        nx = -nx;
        ny = -ny;
    }
    // No negative zeros in the triple.
    nx += 0.0;
    ny += 0.0;
    c = x1 * nx + y1 * ny + 0.0;
}

int cadLinesOverlap(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
    double nx1, ny1, c1, nx2, ny2, c2;
    cadLineEquation(x1, y1, x2, y2, nx1, ny1, c1);
    cadLineEquation(x3, y3, x4, y4, nx2, ny2, c2);
    // Near the vertical the sign rule of the normal flips between two lines
    // only slightly apart in direction, so the reversed normal counts too.
    if (!SameLine(nx1, ny1, c1, nx2, ny2, c2) && !SameLine(nx1, ny1, c1, -nx2, -ny2, -c2))
        return 0;
    if (std::abs(nx1) < std::abs(ny1))
        return Overlap(x1, x2, x3, x4) ? 1 : 0;
    return Overlap(y1, y2, y3, y4) ? 1 : 0;
}
