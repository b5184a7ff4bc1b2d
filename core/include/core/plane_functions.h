#pragma once
// Line intersections, rectangle and polygon tests and the Bezier handle of the
// survey functions.

#include <algorithm>

#include "core/geometry_records.h"

// Inline, as crossing tests run for every pair of lines near each other.
namespace corePlane {

// The widening of the segment boxes when a crossing is tested against them.
inline constexpr double kBoxMargin = 0.0001;

inline bool InWidenedBox(double x, double y, double ax, double ay, double bx, double by) {
    return x >= std::min(ax, bx) - kBoxMargin && x <= std::max(ax, bx) + kBoxMargin &&
           y >= std::min(ay, by) - kBoxMargin && y <= std::max(ay, by) + kBoxMargin;
}

inline double Determinant(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
    return (x2 - x1) * (y3 - y4) - (x3 - x4) * (y2 - y1);
}

// As coreLineIntersect; false for parallel lines.
inline bool LineCrossing(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                         double& x, double& y) {
    const double d = Determinant(x1, y1, x2, y2, x3, y3, x4, y4);
    if (d == 0.0) {
        x = 0.0;
        y = 0.0;
        return false;
    }
    const double t = ((y3 - y4) * (x3 - x1) - (x3 - x4) * (y3 - y1)) / d;
    x = x1 * (1.0 - t) + x2 * t;
    y = y1 * (1.0 - t) + y2 * t;
    return true;
}

}  // namespace corePlane

// Crossing of the lines through (x1, y1)-(x2, y2) and (x3, y3)-(x4, y4);
// (0, 0) for parallel lines.
inline void coreLineIntersect(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                              double y4, double& x, double& y) {
    corePlane::LineCrossing(x1, y1, x2, y2, x3, y3, x4, y4, x, y);
}

// 1 when the crossing lies on both segments (their boxes widened by 0.0001);
// 0 for parallel lines, whose (0, 0) is no crossing.
inline int coreIntOnLines(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                          double& x, double& y) {
    if (!corePlane::LineCrossing(x1, y1, x2, y2, x3, y3, x4, y4, x, y))
        return 0;
    return corePlane::InWidenedBox(x, y, x1, y1, x2, y2) && corePlane::InWidenedBox(x, y, x3, y3, x4, y4) ? 1 : 0;
}
// The crossing and whether it lies on each segment; neither flag for
// parallel lines.
PNT_2D_record coreIntersectionLines(double x1, double y1, double x2, double y2, double x3, double y3,
                                    double x4, double y4, int& onFirst, int& onSecond);
// 1 when p1 lies between a1 and b1 and p2 between a2 and b2 (either order,
// with tolerance on each end).
int coreCheckInRect(double p1, double p2, double a1, double b1, double a2, double b2);
int coreCheckInRect(const PNT_2D_record& point, const RRect& rect);
PNT_3D_record coreMidAxis(const RRect& rect);
// Crossing count over the edges between consecutive points; the closing edge
// is not tested, so a closed polygon repeats its first point at the end.
int corePointInPoly(const PNT_2D_record& point, const PNT_2D_record* points, int count);
// The Bezier handle at P2 for the bend P1, P2, P3.
PNT_2D_record coreBezHandle(double tension, const PNT_2D_record& p1, const PNT_2D_record& p2,
                            const PNT_2D_record& p3, double limit);
