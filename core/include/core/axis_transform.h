#pragma once
// Plane transformations fixed by points: the axis transformation from two
// point pairs (a rotation, a uniform scale and a shift), and the section frame
// at a bend of a line.

// Fills the ten parameters from point 1 and 2 in system A and the same points
// in system B.
void coreAxisTransform(double x1, double y1, double x2, double y2, double bx1, double by1, double bx2,
                       double by2, double* params);
// From A to B, and back.
void coreAxisConvert(double x, double y, double& bx, double& by, const double* params);
void coreAxisConback(double bx, double by, double& x, double& y, const double* params);
// The frame at the bend of P (row 0, cells 2 and 3), Q (row 1, cells 2 and 3)
// and R (row 2, cells 2 and 3): its origin is Q, its local Y axis runs parallel
// to PR and its local X axis along the bisector of the bend. At least four rows.
void coreTranParam(double (*rows)[5]);
// A local point (X, Y) of the frame to plan coordinates.
void coreConback(double& x, double& y, double localX, double localY, const double (*rows)[5]);
