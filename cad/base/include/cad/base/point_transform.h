#pragma once
// The point transform every object transform and copy uses: a rotation given
// by its cosine and sine about a centre, then scale factors along the
// drawing's axes, then a shift. A pure move is (dx, dy, 0, 0, 1, 0, 1, 1).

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
