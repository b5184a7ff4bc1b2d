#pragma once
// The road in plan while its vertical alignment is edited: the horizontal
// elements and the sight envelopes painted on the CAD window.

struct _bsRECT;

// The site display's redraw hook: the horizontal elements of the current
// alignment, each up to the next one's start; Escape ends the drawing.
void VerticalPlanPaint(_bsRECT* rect);
// The CAD window's after-paint hook: the sight check's envelopes.
void VerticalCadPaint(_bsRECT* rect);
