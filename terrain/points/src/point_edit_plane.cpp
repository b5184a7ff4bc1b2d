#include <algorithm>
#include <cfloat>
#include <cmath>

#include "terrain/point_edit.h"

// Worked from the first point: survey coordinates run to millions, and the
// products of whole coordinates would lose the millimetres of a small
// triangle and hide a straight line of picks.
int terrainPlaneFromPoints(const PNT_3D_record points[3], double& a, double& b, double& c) {
    const auto& [x0, y0, z0] = points[0];
    const double x1 = points[1].x - x0, y1 = points[1].y - y0, dz1 = points[1].z - z0;
    const double x2 = points[2].x - x0, y2 = points[2].y - y0, dz2 = points[2].z - z0;
    const double d = x1 * y2 - x2 * y1;
    // Picks on one line in plan miss it by their coordinates' last bits, so
    // the test allows for those along the three sides.
    double largest = 0;
    for (int i = 0; i < 3; ++i)
        largest = std::max({largest, std::fabs(points[i].x), std::fabs(points[i].y)});
    const double sides =
        std::fabs(x1) + std::fabs(y1) + std::fabs(x2) + std::fabs(y2) + std::fabs(x1 - x2) + std::fabs(y1 - y2);
    if (std::fabs(d) <= 1e-12 + 4 * DBL_EPSILON * largest * sides)
        return 0;
    a = (dz1 * y2 - dz2 * y1) / d;
    b = (x1 * dz2 - x2 * dz1) / d;
    c = z0 - a * x0 - b * y0;
    return 1;
}
