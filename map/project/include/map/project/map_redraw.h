#pragma once
// The open project's themes drawn into the CAD window, and their selection
// highlight cleared.

struct _bsRECT;

// The CAD window's paint hook: every visible theme, in draw order, on the
// screen only, but a theme whose zoom limits leave out the view's width
// (the zoom rectangle's first coordinates apart). Nothing without an open
// project.
void mapRedraw(_bsRECT* paint);
// Every object of the theme of that name unselected, its class kept, and the
// view marked for redrawing; a name of no loaded theme does nothing.
void mapClearSelectionHighlight(const char* theme);
