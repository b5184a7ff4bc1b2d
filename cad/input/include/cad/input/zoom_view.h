#pragma once
// Moves of a drawing's view that the zoom command, the drawing loader and
// other libraries share: a view shown by its centre and width, the steps back
// and forth through the ring of the last ten views (the zoom history of the
// zoom-defaults record), and the zoom to the drawing's or the selection's
// extents. Each repaints the drawing's window; a drawing without one only
// changes its view port and cursor.

#include "cad/base/cad_export.h"

class tCadEngine;
class tDrawingDocument;

// The width of the view window that shows a box of width w and height h
// whole in a view of the aspect (height over width).
CAD_EXPORT double cadWidthToShow(double w, double h, double aspect);
// The cursor goes to (cx, cy) and the view becomes width wide around it
// (drawing units); the window is repainted.
CAD_EXPORT void cadShowView(tDrawingDocument& document, double width, double cx, double cy);
// Repaints the drawing's window, when it has one.
CAD_EXPORT void cadRefreshView(tDrawingDocument& document);

// Shows the view of a ring slot: -1 counts as 9 and 10 as 0; a slot above
// the highest filled changes nothing; a slot holding a view (width above
// 1e-6) has the current view pushed first and becomes the current slot; the
// window is repainted unless nothing changed.
CAD_EXPORT void cadZoomToHistory(tDrawingDocument& document, int slot);
// The slot before the current one, and the one after it.
CAD_EXPORT void cadZoomPrevious(tDrawingDocument& document);
CAD_EXPORT void cadZoomNext(tDrawingDocument& document);

// The view fitted to the extents (cadGetZoomExtents) with a 10% margin; a
// single point's extents take a tenth of the view port's extents rectangle;
// nothing happens when the extents are empty.
CAD_EXPORT void cadZoomExtents(tCadEngine& engine, bool selected);
