#pragma once
// The tolerance of perimeter jumps: within it two points of a perimeter
// count as one (the automatic tracer and the chaining of perimeter elements).

#include "cad/base/cad_export.h"

// Drawing units; 10 when the library starts.
extern CAD_EXPORT double cadPerimeterTolerance;
