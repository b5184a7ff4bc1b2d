#pragma once
// The signed angle at a vertex between the directions to two points.

#include "cad/base/cad_export.h"

// Degrees in (-180, 180], positive counter-clockwise: the direction from
// (vx, vy) to (bx, by) less the direction to (ax, ay).
CAD_EXPORT double cadAngleBetween(double ax, double ay, double vx, double vy, double bx, double by);
