/*
 * Solves z = a*x + b*y + c through three points by Cramer's rule, giving 1, or 0 with a, b and c
 * untouched when the points fix no such plane.
 */
#include <cmath>

#include "terrain/point_edit.h"

int terrainPlaneFromPoints(const PNT_3D_record points[3], double& a, double& b, double& c) {
    const auto& [x0, y0, z0] = points[0];
    const auto& [x1, y1, z1] = points[1];
    const auto& [x2, y2, z2] = points[2];
    // Twice the signed area of the triangle in plan: (0,0), (1,0), (0,1) give 1. Points in one
    // line or coinciding give 0, which could not be divided by.
    const double d = (y1 - y2) * x0 - (y0 - y2) * x1 + (y0 - y1) * x2;
    if (std::fabs(d) <= 1e-12)
        return 0;
    c = ((y1 * z2 - y2 * z1) * x0 - (y0 * z2 - y2 * z0) * x1 + (y0 * z1 - y1 * z0) * x2) / d;
    b = (x0 * (z1 - z2) - x1 * (z0 - z2) + x2 * (z0 - z1)) / d;
    a = (z0 * (y1 - y2) - z1 * (y0 - y2) + z2 * (y0 - y1)) / d;
    return 1;
}
