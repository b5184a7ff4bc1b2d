#pragma once
// The edge view's plan side: while the edge view is open the road's
// horizontal alignment is drawn into the CAD window at every redraw, so
// that the editor's track marker can be followed along it.

struct _bsRECT;

// The CAD window's redraw hook: the current edge control's horizontal
// elements in the default pen; nothing without one. Escape ends it.
void DrawPlanTrack(_bsRECT* rect);
