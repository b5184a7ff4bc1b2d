#pragma once
// Lines in normal form met: two lines' intersection, the perpendicular
// bisector of two points, and the centre of the circle through three points.

#include <cstdint>

#include "cad/base/cad_export.h"

// The "no point" coordinate.
inline constexpr double kNoPoint = 9.9e100;

// The point where a1·x + b1·y = c1 meets a2·x + b2·y = c2: 1 with the point,
// or 0 with (9.9e100, 9.9e100) when the lines are parallel (determinant below
// 1e-6) or meet beyond 9.9e100.
CAD_EXPORT std::int16_t cadIntersectLines(double a1, double b1, double c1, double a2, double b2, double c2,
                                          double& x, double& y);
// The perpendicular bisector of two points in normal form, turned as
// cadLineEquation turns its lines; (0, 0, 0), which meets no line, for one point twice.
CAD_EXPORT void cadPerpendicularBisector(double x1, double y1, double x2, double y2, double& a, double& b,
                                         double& c);
// The centre of the circle through p1, p2 and p3 and the sense of the arc: 1
// when the counter-clockwise sweep from p1 to p2 about the centre exceeds a
// half circle, else 0. 0, or -1 with centre and sense untouched when the
// points lie on one line.
CAD_EXPORT std::int16_t cadArcCentreFrom3Points(const double p1[2], const double p2[2], const double p3[2],
                                                double centre[2], std::int16_t& sense);
