#pragma once
// The point transform every object transform and copy uses: a rotation given
// by its cosine and sine about a centre, then scale factors along the
// drawing's axes, then a shift. A pure move is (dx, dy, 0, 0, 1, 0, 1, 1).

#include <cmath>

#include "cad/base/cad_export.h"

// Degrees per radian, as angles typed in degrees are turned into cosine and sine.
inline constexpr double kTransformDegreesPerRadian = 57.29577951308232;

// (x, y) in place: x' = ((x - cx)c - (y - cy)s)sx + cx + dx,
// y' = ((x - cx)s + (y - cy)c)sy + cy + dy, both from the old x and y.
inline void cadRotateScalePoint(double& x, double& y, double dx, double dy, double cx, double cy, double c,
                                double s, double sx, double sy) {
    const double ox = x - cx, oy = y - cy;
    x = (ox * c - oy * s) * sx + cx + dx;
    y = (ox * s + oy * c) * sy + cy + dy;
}

// (x, y) turned about (cx, cy) by angle degrees counter-clockwise, into out.
inline void cadRotatePoint(double x, double y, double cx, double cy, double angle, double out[2]) {
    const double a = angle / kTransformDegreesPerRadian;
    const double dx = x - cx, dy = y - cy;
    out[0] = cx + dx * std::cos(a) - dy * std::sin(a);
    out[1] = cy + dx * std::sin(a) + dy * std::cos(a);
}
