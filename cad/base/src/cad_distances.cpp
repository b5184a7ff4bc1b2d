/*
 * Plane distances under three measures, the distance from a point to a segment, and the test
 * whether a point's direction lies within an arc. The segment and arc functions build on the
 * simple distances.
 */
#include "cad/base/cad_distances.h"

#include <algorithm>
#include <cmath>
#include <utility>

double cadChebyshevDistance(double a1, double a2, double b1, double b2) {
    return std::max(std::abs(a1 - b1), std::abs(a2 - b2));
}

double cadManhattanDistance(double a1, double a2, double b1, double b2) {
    return std::abs(a1 - b1) + std::abs(a2 - b2);
}

double cadDistance(double a1, double a2, double b1, double b2) {
    // hypot: no overflow of the squares for far-apart points.
    return std::hypot(a1 - b1, a2 - b2);
}

double cadPointSegmentDistance(double px, double py, double x1, double y1, double x2, double y2) {
    // This is the squared length; the formula below needs no root of it.
    const double length = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
    const bool beside = std::fabs(y2 - y1) >= std::fabs(x2 - x1)
                            ? (py > std::min(y1, y2) && py < std::max(y1, y2))
                            : (px > std::min(x1, x2) && px < std::max(x1, x2));
    // A point not beside the segment, or a segment of no length, is measured to the nearer end;
    // this also keeps the division below from zero.
    if (!beside || length <= 0)
        return std::min(cadDistance(px, py, x1, y1), cadDistance(px, py, x2, y2));
    const double d1 = (px - x1) * (px - x1) + (py - y1) * (py - y1);
    const double d2 = (px - x2) * (px - x2) + (py - y2) * (py - y2);
    // By the cosine rule k is twice the length times the projection from the second end. For (3,
    // 4) and the segment (0, 0) to (10, 0): d1 = 25, d2 = 65, k = 140, squared = 65 - 49 = 16,
    // distance 4.
    const double k = d2 + length - d1;
    const double squared = d2 - k * k / (4 * length);
    // Rounding can leave a tiny negative value for a point on the line, whose root would not be a
    // number.
    return squared > 0 ? std::sqrt(squared) : 0;
}

namespace {

constexpr double kDegrees = 57.29577951308232;

double DirectionDegrees(double cx, double cy, double px, double py) {
    const double a = std::atan2(py - cy, px - cx) * kDegrees;
    return a < 0 ? a + 360 : a;
}

}  // namespace

bool cadPointInArcSpan(double px, double py, double sx, double sy, double cx, double cy, double ex, double ey,
                       std::int16_t direction) {
    // Ends this close together are taken as a full circle, which holds every direction.
    if (cadManhattanDistance(sx, sy, ex, ey) < 10.0)
        return true;
    // With the ends exchanged, the rest need only deal with arcs of increasing angle.
    if (direction != 0) {
        std::swap(sx, ex);
        std::swap(sy, ey);
    }
    const double start = DirectionDegrees(cx, cy, sx, sy);
    double end = DirectionDegrees(cx, cy, ex, ey);
    double p = DirectionDegrees(cx, cy, px, py);
    if (end < start)
        end += 360;
    // From 350 to 20 degrees the end becomes 380, and a point at 10 becomes 370, which is inside.
    // The start belongs to the span, the end does not.
    if (p < start)
        p += 360;
    return p < end;
}
