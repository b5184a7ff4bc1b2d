#pragma once
// The numeric conventions every tg_ function shares. One tolerance, 1e-12:
// absolute for zero tests, and tol(r) = |r|·1e-12 + 1e-12 relative to the
// reference value r of a comparison (always its second operand).

#include <cmath>

#include "core/geometry_records.h"

// tol(reference), the design's one tolerance of a comparison: every library
// compares with it, so that a value equal here is equal everywhere.
inline double coreTolerance(double reference) {
    return std::fabs(reference) * 1e-12 + 1e-12;
}
// Whether value lies within tol(reference) of reference.
inline bool coreNear(double value, double reference) {
    return std::fabs(value - reference) <= coreTolerance(reference);
}

// Sets *value to exactly 0 when its magnitude is at most 1e-12.
void tg_settozero(double* value);
void tg_set_zeropnt_2d(PNT_2D_record* point);
void tg_set_zeropnt_3d(PNT_3D_record* point);
// a when a lies beyond b by more than tol(b), otherwise b.
double tg_rmax(double a, double b);
double tg_rmin(double a, double b);
double tg_sumsqrdparms(double a, double b);
// 1/x, or 0 when the magnitude of x is at most 1e-12.
double tg_inverse(double x);
// Radians to degrees by the toolkit's factor 57.2957795131.
double tg_degrees(double radians);
// 1 when both coordinate differences are at most 1e-12 in magnitude.
int tg_samepnt(const PNT_2D_record* first, const PNT_2D_record* second);
int tg_samepnt(const double& x1, const double& y1, const double& x2, const double& y2);
