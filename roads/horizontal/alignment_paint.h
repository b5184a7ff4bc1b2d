#pragma once
// Painting the PI alignment on the CAD window: screen graphics, drawn again
// at every repaint and never stored in the drawing.

#include <cstddef>

#include "horizontal/chained_points.h"

class CCadWindow;
struct _bsRECT;

constexpr int kSolidLine = 1;
constexpr int kDashedLine = 21;

// A line between two plan points.
void PaintLine(CCadWindow& cad, const PlanPoint& from, const PlanPoint& to, int pen, int lineType,
               float width = 0.0f);

// A run of count (y, x) pairs in chainage order as one figure.
void PaintPolyline(CCadWindow& cad, const double* yx, std::size_t count, int pen);

// The CAD window's after-paint hook (the rectangle is not used): the current
// alignment painted while the PI method is in force.
void ReplotAlignmentHook(_bsRECT* rect);
