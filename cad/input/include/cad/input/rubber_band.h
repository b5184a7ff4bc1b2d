#pragma once
// The figure a CAD window shows between picks: the cursor's rubber band (a
// line, box, circle, arc or tangent from the last point) and the figure of
// the drag under way (a box, the moved, turned or scaled selection, dragged
// handles), with the cross-hair. Everything is drawn in the invert mode, so
// drawing it again at the same place removes it: every change of the cursor
// erases at the old position, changes and draws at the new one.

#include "cad/base/cad_export.h"
#include "cad/base/drag_state.h"

class tCadView;

// Set while RECT or RECTPERIM runs: the box band takes the current line pen.
extern CAD_EXPORT bool cadRectangleEntry;

// Erases (show 0) or draws (show 1) the figure for the cursor at (x, y)
// (drawing units); keeps the cursor's constrained point and its
// band-drawn flag, so erasing or drawing twice does nothing more.
CAD_EXPORT void cadDrag(tCadView& view, double x, double y, int show);
// Two lines through (x, y) across the view; a box band leaves its span out.
CAD_EXPORT void cadDrawCrossHair(tCadView& view, double x, double y);

// Changes that keep exactly one figure on the screen: erased at the cursor,
// changed, drawn again (neither while a macro or typed-ahead text gives the points).
CAD_EXPORT void cadResetRubberBand(tCadView& view);
CAD_EXPORT void cadSetCrossHair(tCadView& view, bool on);
// The box of the drag state follows the cursor (the scaled zoom's box).
CAD_EXPORT void cadBeginDragMode(tCadView& view);
CAD_EXPORT void cadEndDragMode(tCadView& view);
// Drag mode 2 for the window: the box (drawing units, as it lies while the
// cursor is on the anchor) follows the cursor until the drag ends; with mode
// 3 it turns about the anchor instead, at the cursor's direction less the
// start angle (degrees).
CAD_EXPORT void cadBeginBoxDrag(tCadView* window, double anchorX, double anchorY, double minX, double minY,
                                double maxX, double maxY, int mode = kDragBoxFollows, double startAngle = 0);
// Ends the drag under way in whatever window has it.
CAD_EXPORT void cadEndDrag();

// The line types named "Dashed2" and "Dot2"; 0 while the table has none.
CAD_EXPORT int cadDashedLineType();
CAD_EXPORT int cadDottedLineType();
