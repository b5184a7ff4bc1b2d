/*
 * Answers plane-geometry questions about lines, rectangles, polygons and curve handles, keeping no
 * state between calls. The rectangle and polygon tests share one range check widened by a
 * tolerance, and yes/no answers come back as 1 or 0.
 */
#include "core/plane_functions.h"

#include <algorithm>
#include <cmath>

#include "core/numeric_functions.h"
#include "geometry_tolerance.h"


namespace {

// The ends may come in either order, so callers need not know which way an edge runs. Each end is
// widened by a tolerance taken from its own value.
bool between(double p, double a, double b) {
    const double low = std::min(a, b);
    const double high = std::max(a, b);
    return p >= low - coreTolerance(low) && p <= high + coreTolerance(high);
}

}  // namespace

PNT_2D_record coreIntersectionLines(double x1, double y1, double x2, double y2, double x3, double y3,
                                    double x4, double y4, int& onFirst, int& onSecond) {
    PNT_2D_record point{};
    coreLineIntersect(x1, y1, x2, y2, x3, y3, x4, y4, point.x, point.y);
    // Parallel lines meet nowhere: the origin stands in for their crossing,
    // and segments through it must not take it for one.
    const bool meet = corePlane::Determinant(x1, y1, x2, y2, x3, y3, x4, y4) != 0.0;
    onFirst = meet && corePlane::InWidenedBox(point.x, point.y, x1, y1, x2, y2) ? 1 : 0;
    onSecond = meet && corePlane::InWidenedBox(point.x, point.y, x3, y3, x4, y4) ? 1 : 0;
    return point;
}

int coreCheckInRect(double p1, double p2, double a1, double b1, double a2, double b2) {
    return between(p1, a1, b1) && between(p2, a2, b2) ? 1 : 0;
}

int coreCheckInRect(const PNT_2D_record& point, const RRect& rect) {
    // The pairs go in y first, then x; changing one side alone would test a coordinate against the
    // wrong axis.
    return coreCheckInRect(point.y, point.x, rect.maxY, rect.minY, rect.maxX, rect.minX);
}

PNT_3D_record coreMidAxis(const RRect& rect) {
    return {(rect.minX + rect.maxX) / 2.0, (rect.maxY + rect.minY) / 2.0, 0.0};
}

// Even-odd rule: counts the edges a ray to the right meets. Only edges from one point to the next
// are visited, so the closing edge counts only if the caller repeats the first point last. For the
// square (0,0) (4,0) (4,4) (0,4) (0,0) and the point (1,2), only the edge at x = 4 counts, giving
// 1.
int corePointInPoly(const PNT_2D_record& point, const PNT_2D_record* points, int count) {
    int crossings = 0;
    const double leftLimit = point.x - coreTolerance(point.x);
    for (int j = 0; j + 1 < count; ++j) {
        const PNT_2D_record& a = points[j];
        const PNT_2D_record& b = points[j + 1];
        if (!between(point.y, a.y, b.y)) {
            continue;
        }
        const double t = coreDoubleDivide(point.y - a.y, b.y - a.y);
        if (leftLimit <= a.x + t * (b.x - a.x)) {
            ++crossings;
        }
    }
    return crossings % 2;
}

// The handle belongs to P2. With P1 (-3,0), P2 (0,0), P3 (0,6), tension 1 and limit 1, E is (0,3)
// and the handle (-1.5,-1.5). If P3 is nearer than the limit, the handle just points at P1. The
// tiny 1e-21 terms keep coincident points or a zero tension from dividing by zero.
PNT_2D_record coreBezHandle(double tension, const PNT_2D_record& p1, const PNT_2D_record& p2,
                            const PNT_2D_record& p3, double limit) {
    const double d12 = std::hypot(p1.x - p2.x, p1.y - p2.y);
    const double d23 = std::hypot(p3.x - p2.x, p3.y - p2.y) + 1e-21;
    const double w = tension + 1e-21;
    if (limit - coreTolerance(limit) > d23) {
        return {p2.x + (p1.x - p2.x) / w, p2.y + (p1.y - p2.y) / w};
    }
    // E lies on P2P3 as far from P2 as P1.
    const double along = (d12 + 1e-21) / d23;
    const PNT_2D_record e{p2.x + along * (p3.x - p2.x), p2.y + along * (p3.y - p2.y)};
    return {p2.x + (p1.x - e.x) / (2.0 * w), p2.y + (p1.y - e.y) / (2.0 * w)};
}
