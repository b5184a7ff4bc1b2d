#include "cad/base/line_intersection.h"

#include <cmath>

namespace {

constexpr double kParallel = 1e-6;
constexpr double kDegrees = 57.29577951308232;

// 0 to 360 degrees of the direction from the centre to a point.
double DirectionDegrees(const double p[2], const double c[2]) {
    const double a = std::atan2(p[1] - c[1], p[0] - c[0]) * kDegrees;
    return a < 0 ? a + 360 : a;
}

}  // namespace

std::int16_t cadIntersectLines(double a1, double b1, double c1, double a2, double b2, double c2, double& x,
                               double& y) {
    x = y = kNoPoint;
    const double det = a1 * b2 - b1 * a2;
    if (std::fabs(det) < kParallel)
        return 0;
    const double px = (b2 * c1 - b1 * c2) / det, py = (a1 * c2 - a2 * c1) / det;
    if (!(std::fabs(px) <= kNoPoint && std::fabs(py) <= kNoPoint))
        return 0;
    x = px;
    y = py;
    return 1;
}

void cadPerpendicularBisector(double x1, double y1, double x2, double y2, double& a, double& b, double& c) {
    const double length = std::hypot(x2 - x1, y2 - y1);
    if (length == 0) {
        a = b = c = 0;
        return;
    }
    a = (x2 - x1) / length;
    b = (y2 - y1) / length;
    if (std::fabs(b) < 0.001 ? a < 0 : b < 0) {
        a = -a;
        b = -b;
    }
    c = a * (x1 + x2) / 2 + b * (y1 + y2) / 2;
}

std::int16_t cadArcCentreFrom3Points(const double p1[2], const double p2[2], const double p3[2],
                                     double centre[2], std::int16_t& sense) {
    double a1, b1, c1, a2, b2, c2, x, y;
    cadPerpendicularBisector(p1[0], p1[1], p2[0], p2[1], a1, b1, c1);
    cadPerpendicularBisector(p2[0], p2[1], p3[0], p3[1], a2, b2, c2);
    if (cadIntersectLines(a1, b1, c1, a2, b2, c2, x, y) == 0 || x == kNoPoint)
        return -1;
    centre[0] = x;
    centre[1] = y;
    const double start = DirectionDegrees(p1, centre), through = DirectionDegrees(p2, centre);
    sense = ((through < start ? through + 360 : through) - start > 180) ? 1 : 0;
    return 0;
}
