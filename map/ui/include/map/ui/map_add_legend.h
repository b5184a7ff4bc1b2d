#pragma once
// The legends of the open project's themes placed in a drawing: every theme
// of the legend list window, in the window's order, one legend below the
// other, as one group "LEGEND" that one undo takes away.

class CCadWindow;
struct _CadPt;

// The legends with the first one's top left corner at point (world units),
// which runs down below each; on that layer of window (null: the main CAD
// window, which is marked for redrawing either way). Without a list window
// nothing is drawn.
void mapAddLegend(_CadPt* point, int layer, CCadWindow* window);

// GISADDLEGEND: asks in the main CAD window for the layer by name (made when
// new) and the top left point, then draws the legends there; without an
// open project it says nothing and does nothing.
void mapAddLegend();
