#pragma once
// The screen rendering of line types: each type's 128-pixel on/off pattern,
// built once, which every dashed screen line walks.

#include "cad/base/cad_export.h"
#include "cad/store/line_type_table.h"

class tDC;

CAD_EXPORT void cadPrepareLineTypePattern(int n);
// Draws a device line with the pattern of zero-based line type k.
CAD_EXPORT void cadDashedLine(int x1, int y1, int x2, int y2, int k, tDC& dc);
// The same from the first point to the second, starting at pixel phase of
// the pattern; phase is left where the line ends.
CAD_EXPORT void cadDashedLinePhase(int x1, int y1, int x2, int y2, int k, tDC& dc, int& phase);
