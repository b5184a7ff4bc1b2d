#pragma once
// Planes a·x + b·y + c·z + d = 0 through points, their normalising, and the
// parallelism and angle of two planes.

#include "core/geometry_records.h"

// 0 with the (not normalised) plane; 24 when two points coincide, 25 when they
// are collinear.
int tg_planeeq_3p(const PNT_3D_record& first, const PNT_3D_record& second, const PNT_3D_record& third,
                  PLANEEQ_record& plane);
// Scales the plane to a unit normal; 25 (unchanged) when the normal has
// (almost) no length.
int tg_normalizeplane(PLANEEQ_record& plane);
// 1 when the normals are parallel.
int tg_parallelplanes(const PLANEEQ_record& first, const PLANEEQ_record& second);
// The acute angle between the planes: unit 0 degrees, 2 its cosine, other radians.
double tg_angletwoplanes(unsigned char unit, const PLANEEQ_record& first, const PLANEEQ_record& second);
