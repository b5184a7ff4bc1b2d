/*
 * Snaps, compares and converts numbers under the shared tolerance, and supplies the tg_samepnt
 * coincidence test that the line, triangle and polygon code builds on.
 */
#include "core/geometry_numeric.h"

#include <cmath>

#include "geometry_tolerance.h"

using geom::isZero;

void tg_settozero(double* value) {
    if (isZero(*value)) {
        *value = 0.0;
    }
}

void tg_set_zeropnt_2d(PNT_2D_record* point) {
    tg_settozero(&point->x);
    tg_settozero(&point->y);
}

void tg_set_zeropnt_3d(PNT_3D_record* point) {
    tg_settozero(&point->x);
    tg_settozero(&point->y);
    tg_settozero(&point->z);
}

double tg_rmax(double a, double b) {
    // Values equal within tolerance yield b, even if a is slightly larger.
    return geom::greaterThan(a, b) ? a : b;
}

double tg_rmin(double a, double b) {
    return geom::lessThan(a, b) ? a : b;
}

double tg_sumsqrdparms(double a, double b) {
    return a * a + b * b;
}

double tg_inverse(double x) {
    return isZero(x) ? 0.0 : 1.0 / x;
}

double tg_degrees(double radians) {
    return radians * geom::kRadToDeg;
}

int tg_samepnt(const PNT_2D_record* first, const PNT_2D_record* second) {
    // Each axis is compared separately with an absolute tolerance, so the accepted region is a
    // small square, not a circle.
    return isZero(first->x - second->x) && isZero(first->y - second->y) ? 1 : 0;
}

int tg_samepnt(const double& x1, const double& y1, const double& x2, const double& y2) {
    const PNT_2D_record first{x1, y1};
    const PNT_2D_record second{x2, y2};
    return tg_samepnt(&first, &second);
}
