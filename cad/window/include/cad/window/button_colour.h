#pragma once
// Plain buttons shown in a colour (the floating Done button, the grid
// settings' pen button): the button paints itself, then its colour and its
// caption are painted over it. Lighter than a pen button (colour_button.h).

#include "cad/base/cad_export.h"
#include "platform/win/windefs.h"

class CDC;
class CWnd;

// The button shows the colour (an RGB value) from now on.
CAD_EXPORT void cadSubclassColourButton(CWnd& button, COLORREF colour);
// Changes the colour shown and repaints the button at once.
CAD_EXPORT void cadSetButtonColour(CWnd& button, COLORREF colour);
// The button shows its own look again.
CAD_EXPORT void cadClearButtonColour(CWnd& button);
// The colour over the button's client area less its edge, and the caption
// without its '&' in the colour that stands out from it; only for an enabled
// button while a CAD view is current.
CAD_EXPORT void cadButtonColourPaint(CWnd& button, CDC& dc, COLORREF colour);
