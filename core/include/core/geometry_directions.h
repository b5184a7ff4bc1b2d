#pragma once
// Directions between plan points, measured from +x towards +y, in three units:
// degrees [0, 360), radians [0, 2π) and the angle parameter [0, 4), whose
// integer part counts right angles and whose fraction is the tangent of half
// the remaining angle. Each function takes its own unit selector byte.

#include "core/geometry_records.h"

// Unit 0 angle parameter, 1 degrees, 2 radians, other: result 0. Coincident
// points give 0.
double tg_arcangle(unsigned char unit, const PNT_2D_record* from, const PNT_2D_record* to);
// An angle parameter as degrees (unit 0, 2 and other) or radians (unit 1).
double tg_angleparmtan(unsigned char unit, double parameter);
// tan of half the angle whose tangent is *tangent; 0 for a tangent of about 0.
double tg_tanhalfangle(const double* tangent);
// Direction from one point to another in radians, [0, 2π).
double angle_pnts(const PNT_2D_record& from, const PNT_2D_record& to);
// Quadrant 1 to 4 of the point as a vector (kind 0), or of the value as an
// angle parameter (kind 1), degrees (kind 2) or radians (other kinds).
int tg_quadrant(unsigned char kind, double value, const PNT_2D_record* point);
// Quadrant of a vector: the +y axis is in 1, -x in 2, -y in 4.
int tg_quadrant_pnt(const PNT_2D_record* vector);
// Quadrant of an angle: a boundary belongs to the quadrant it ends (90° in 1,
// 180° in 2, 270° in 3).
int tg_quadrant_deg(double degrees);
int tg_quadrant_rad(double radians);
// The point at the distance and direction from the base; unit 0 degrees,
// 1 radians, 2 angle parameter (distance taken as its magnitude), other radians.
void tg_pntangledist(unsigned char unit, const PNT_2D_record* base, double distance, double direction,
                     PNT_2D_record* result);
