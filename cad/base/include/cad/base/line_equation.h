#pragma once
// Lines in normal form, and whether two segments lie on one another.

#include "cad/base/cad_export.h"

// The line through (x1, y1) and (x2, y2) as nx·x + ny·y = c with (nx, ny) of
// unit length, turned so that ny >= 0, or nx >= 0 when |ny| < 0.001: the same
// line gives the same triple whichever way and between whichever of its
// points it is given. Coinciding points give the normal (0, 1).
CAD_EXPORT void cadLineEquation(double x1, double y1, double x2, double y2, double& nx, double& ny,
                                double& c);

// 1 when the segments (x1, y1)-(x2, y2) and (x3, y3)-(x4, y4), in internal
// units, lie on one line (normals within 0.01, offsets within 100) and overlap
// by at least 100; else 0.
CAD_EXPORT int cadLinesOverlap(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                               double y4);
