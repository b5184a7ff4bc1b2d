#pragma once
// The road in plan while its vertical alignment is edited: the horizontal
// elements and the sight envelopes painted on the CAD window, and the plan
// point of a chainage that the long section's cursor is followed by.

#include "horizontal/chained_points.h"

class UI_LIST;
struct _bsRECT;

// The site display's redraw hook: the horizontal elements of the current
// alignment, each up to the next one's start; Escape ends the drawing.
void VerticalPlanPaint(_bsRECT* rect);
// The CAD window's after-paint hook: the sight check's envelopes.
void VerticalCadPaint(_bsRECT* rect);

// The plan point of a running chainage on the elements: a chainage at an
// element's end belongs to that element. False off the elements.
bool verticalPlanPoint(const UI_LIST& elements, double chainage, PlanPoint& at);
