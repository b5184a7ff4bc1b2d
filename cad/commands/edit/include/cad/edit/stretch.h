#pragma once
// STRETCH: the element points inside a polygon move by one displacement,
// the points outside stay, so lines and outlines crossing it are stretched.

#include <cstdint>

#include "cad/base/cad_export.h"

class tCadEngine;

// Interactive: asks whether everything or only the selection moves, the
// polygon and the two points of the displacement; otherwise the polygon is the
// rectangle (x1, y1)-(x2, y2) and the displacement (dx, dy). 0 when done, -1
// when a question was cancelled (nothing changed then).
CAD_EXPORT int cadStretch(tCadEngine& engine, bool interactive, bool selectedOnly, double x1, double y1,
                          double x2, double y2, double dx, double dy);

// The verb STRETCH.
CAD_EXPORT std::int32_t cadStretchCommand(tCadEngine& engine);
