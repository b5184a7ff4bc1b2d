#pragma once
// The open project's themes drawn into the CAD window, and their selection
// highlight cleared.

#include "cad/base/cad_rect.h"

struct _bsRECT;

// The CAD window's paint hook, run before the window paints its own
// elements so the map lies under the drawing. Nothing without an open
// project or with the map switched off. Widens the window's zoom-all limits
// by the visible themes that hold rows; draws every visible theme in list
// order, on the screen only, but a theme whose zoom limits leave out the
// view's width; an Escape between themes, or a theme stopped or failing,
// ends the walk. Then, unless stopped, the spatial index's grid when it is
// switched on, its cells numbered when a cell is wider than a fifteenth of
// the view. A null rectangle stands for the window's update area.
void mapRedraw(_bsRECT* paint);
// The last paint rectangle, left of right and bottom of top.
const CadRect& mapPaintRect();
// Every object of the theme of that name unselected, its class kept, and the
// view marked for redrawing; a name of no loaded theme does nothing.
void mapClearSelectionHighlight(const char* theme);
