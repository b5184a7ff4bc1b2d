#pragma once
// Adding what a window paints to its plot copy window's drawing.

class CCadWindow;

// The copy window's layer of that name (at most 31 characters), added when
// missing; 0 for no name or a layer that cannot be added.
int cadPlotCopyLayer(CCadWindow& copy, const char* name);
// The window's prim header and record added to its copy window's drawing on the layer.
void cadAddToPlotCopy(CCadWindow& window, int layer);
