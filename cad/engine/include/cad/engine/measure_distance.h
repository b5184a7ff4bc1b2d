#pragma once
// The distance between two drawing points as the distance query and the
// dimensions show it: in world units, rounded.

#include "cad/base/cad_export.h"

class tCadEngine;

// The distance from (x1, y1) to (x2, y2) (drawing units) in world units,
// rounded half away from zero to that many decimals.
CAD_EXPORT double cadMeasureDistance(tCadEngine& engine, double x1, double y1, double x2, double y2,
                                     int decimals);
