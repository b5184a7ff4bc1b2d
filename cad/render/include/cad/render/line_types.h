#pragma once
// The screen rendering of line types: each type's 128-pixel on/off pattern,
// built once, which every dashed screen line walks.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"
#include "cad/store/line_type_table.h"

class tDC;
class tDrawingDocument;

CAD_EXPORT void cadPrepareLineTypePattern(int n);
// Draws a device line with the pattern of zero-based line type k.
CAD_EXPORT void cadDashedLine(int x1, int y1, int x2, int y2, int k, tDC& dc);
// The same from the first point to the second, starting at pixel phase of
// the pattern; phase is left where the line ends.
CAD_EXPORT void cadDashedLinePhase(int x1, int y1, int x2, int y2, int k, tDC& dc, int& phase);

// The label of list position p of a drawing with count line types: "%d %s"
// with line type p + 1 and its name below count, then the extras ("ByLayer",
// "ByBlock", "Symbol-%s" with the name of symbol index symbol); empty
// outside. extras: the three of the combos, or two ("ByLayer" and the
// symbol) in the grid's list.
CAD_EXPORT std::string cadLineTypeLabel(tDrawingDocument& drawing, int position, std::int32_t symbol,
                                        int extras = 3);
