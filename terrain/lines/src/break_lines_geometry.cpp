/*
 * Measures in plan, heights left out, how far a pick lies from a line between two points.
 */
#include "break_lines_geometry.h"

#include <cmath>

double terrainDistanceToSegment(PNT_3D_record pick, PNT_3D_record q, PNT_3D_record p) {
    const double dx = p.x - q.x;
    const double dy = p.y - q.y;
    const double length = std::hypot(dx, dy);
    if (length <= 1e-12)
        return kNotOnSegment;
    const double zx = pick.x - q.x;
    const double zy = pick.y - q.y;
    // The foot's place, 0 at Q and 1 at P: Q (0,0), P (10,0) and pick (5,3) give 0.5, and a
    // distance of 30 / 10 = 3.
    const double t = (dx * zx + dy * zy) / (length * length);
    if (t < -1e-12 || t > 1 + 2e-12)
        return kNotOnSegment;
    return std::fabs(dx * zy - dy * zx) / length;
}
