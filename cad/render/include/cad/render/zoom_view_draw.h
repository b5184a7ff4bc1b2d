#pragma once
// A stored zoom view drawn on the view while zoom views are defined: its
// rectangle and its number in the middle, in the current draw mode (erase
// mode takes them off again).

#include "cad/base/cad_export.h"

class tRenderer;

// Zoom view n (0 to 9) of the drawing's zoom defaults: the rectangle its
// centre and width give at the view's aspect, in pen 4 and line type 1, and
// its number as a text of the drawing's text prototype centred on it, in pen
// 4, a quarter of the view window's height high and wide. Nothing without a
// device context.
CAD_EXPORT void cadDrawZoomView(tRenderer& renderer, int n);
