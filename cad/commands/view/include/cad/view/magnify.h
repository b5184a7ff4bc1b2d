#pragma once
// Zooming in and out about a point by the drawing's magnification factor
// (view defaults, 3 unless changed): MAGNIFY, DEMAG and CHMAG.

#include <cstdint>

#include "cad/base/cad_export.h"

class tCadEngine;

// Asks "Enter screen point" unless the command began at a known point (and
// stops when none comes); the view pushed on the zoom history becomes the
// view window's width divided by factor, about the cursor, and the mouse
// pointer goes to the cursor.
CAD_EXPORT void cadZoomAtPoint(tCadEngine& engine, double factor);

// Verbs: MAGNIFY zooms in by the factor, DEMAG out by it; CHMAG asks "Enter
// new magnification factor" and takes 3 for one outside 0.01 to 100 (with
// the error "Magfactor must lie in range .01 - 100").
CAD_EXPORT std::int32_t cadMagnifyCommand(tCadEngine& engine);
CAD_EXPORT std::int32_t cadDemagnifyCommand(tCadEngine& engine);
CAD_EXPORT std::int32_t cadChangeMagnificationCommand(tCadEngine& engine);
