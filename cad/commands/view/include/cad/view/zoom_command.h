#pragma once
// The ZOOM command: the view window of the drawing's window changed to a
// box, back and forth through the zoom history, to the drawing's or the
// selection's extents, to the paper, to a box of a chosen scale, to real
// size, or to one of the ten stored zoom views, which it also lets the user
// define. Every zoom but the history steps pushes the view it leaves.

#include <cstdint>

#include "cad/base/cad_export.h"

class tCadEngine;

// The verb ZOOM: the menu's item, or a letter (W L N A P S E R V D, any case)
// or digit (a zoom view) typed ahead. -1 when a box was cancelled or invalid,
// else 0 (also for a dismissed menu).
CAD_EXPORT std::int32_t cadZoomCommand(tCadEngine& engine);

// Zoom Window: two corners; a box without width or height is refused with
// "Invalid zoom box". 0, or -1 when cancelled or refused.
CAD_EXPORT int cadZoomBox(tCadEngine& engine);
// Zoom Scaled: the zoom scale asked (the last one offered, 1 at first), a box
// of the paper at that scale follows the cursor until a point is given. 0, or
// -1 when no point came.
CAD_EXPORT int cadZoomScaled(tCadEngine& engine);
// Zoom Real Size: a pixel shows 0.28 mm of paper, about the cursor (asked
// "Enter screen point" unless the command began at a known point). 0, or -1
// when no point came.
CAD_EXPORT int cadZoomRealSize(tCadEngine& engine);
// Zoom View: the view number asked ("Zoom Number"; dismissed: view 0) and shown.
CAD_EXPORT void cadZoomToView(tCadEngine& engine);
// Define Zoom View: every view drawn, then view numbers and boxes asked until
// the number menu is dismissed; each new box replaces its view on the screen.
CAD_EXPORT void cadDefineZoomViews(tCadEngine& engine);

// The last zoom scale asked, kept while the program runs (1 at start).
CAD_EXPORT double& cadLastZoomScale();
