/*
 * Measures a pick against a segment and tests two segments for a crossing, both in plan: the z of
 * the 3D records is not read. A result within a hair of a segment's end is settled by small
 * tolerances, so that rounding does not decide it.
 */
#include "break_lines_geometry.h"

#include <cmath>

#include "core/plane_functions.h"

namespace {

double tolerance(double v) {
    return std::fabs(v) * 1e-12 + 1e-12;
}

bool differs(double x, double y, const PNT_2D_record& end) {
    return std::fabs(x - end.x) > tolerance(end.x) || std::fabs(y - end.y) > tolerance(end.y);
}

}  // namespace

double terrainDistanceToSegment(PNT_3D_record pick, PNT_3D_record q, PNT_3D_record p) {
    const double dx = p.x - q.x;
    const double dy = p.y - q.y;
    const double length = std::hypot(dx, dy);
    if (length <= 1e-12)
        return kNotOnSegment;
    const double zx = pick.x - q.x;
    const double zy = pick.y - q.y;
    // The foot's place along the segment, 0 at q and 1 at p. With q (0, 0), p (10, 0) and pick (4,
    // 3), t is 40 / 100 = 0.4 and the distance below is 30 / 10 = 3.
    const double t = (dx * zx + dy * zy) / (length * length);
    if (t < -1e-12 || t > 1 + 2e-12)
        return kNotOnSegment;
    return std::fabs(dx * zy - dy * zx) / length;
}

bool terrainSegmentsCross(const PNT_2D_record& a, const PNT_2D_record& b, const PNT_2D_record& p,
                          const PNT_2D_record& q) {
    // The intersection of parallel lines comes back as the origin, which
    // collinear segments through it would take for a crossing.
    if ((b.x - a.x) * (q.y - p.y) - (b.y - a.y) * (q.x - p.x) == 0)
        return false;
    double x = 0;
    double y = 0;
    if (coreIntOnLines(b.x, b.y, a.x, a.y, p.x, p.y, q.x, q.y, x, y) == 0)
        return false;
    // One axis beyond the tolerance is enough to count as away from an end.
    return differs(x, y, a) && differs(x, y, b) && differs(x, y, p) && differs(x, y, q);
}
