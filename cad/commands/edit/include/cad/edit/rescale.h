#pragma once
// Whole-drawing edits: a new drawing scale and paper about a picked centre
// (NEWSCALE, and the host's gsSetScale), a picked or given point made the
// paper centre (CENTERPAPER, gsCenterPaper), the paper fitted in the view
// (gsRedraw), and iso drawing switched on or off (ISODRAW).

#include <cstdint>

#include "cad/base/cad_export.h"

class tCadEngine;
class tDrawingDocument;

inline constexpr int kPaperSizeCount = 18;
// Paper extents by paper index: x1, y1, x2, y2 in fortieths of a millimetre.
extern CAD_EXPORT double cadPaperSizeTable[kPaperSizeCount][4];
// Copies the table entry of the record's paper index into its paper extents,
// turned to the record's portrait flag.
CAD_EXPORT void cadSetPaperSize(std::uint8_t* drawingDefaults);
// Swaps the paper extents of a drawing-defaults record when their sides
// disagree with its portrait flag (equal sides stay).
CAD_EXPORT void cadOrientPaper(std::uint8_t* drawingDefaults);

// With a scale of 0 asks for the paper index, the scale and the centre; else
// sets both from the arguments and scales about the drawing origin. 0 done,
// 1 scale changed without resizing (the centre was not given), -1 refused.
CAD_EXPORT int cadRescale(tCadEngine& engine, int paperIndex, double scale);
// Asks for the new paper centre and moves the drawing so that it lands on the
// paper's centre (world coordinates stay). 0 done, -1 cancelled.
CAD_EXPORT int cadCenterPaper(tDrawingDocument& engine);
// The same without asking: the drawing point (x, y) becomes the paper centre.
CAD_EXPORT void cadCenterPaperAt(tDrawingDocument& engine, double x, double y);
// Fits the paper in the view of the drawing's window and repaints it.
CAD_EXPORT void cadRefreshPaper(tDrawingDocument& engine);
// Asks whether to draw in iso mode and locks or frees the cursor angle; the
// iso mode before the change.
CAD_EXPORT int cadIsoDraw(tCadEngine& engine);

// Verbs.
CAD_EXPORT std::int32_t cadNewScaleCommand(tCadEngine& engine);
CAD_EXPORT std::int32_t cadCenterPaperCommand(tDrawingDocument& engine);
CAD_EXPORT std::int32_t cadIsoDrawCommand(tCadEngine& engine);
