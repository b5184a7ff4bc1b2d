#pragma once
// The alignment taken so far by the control-points extraction, shown on the
// CAD window only: its straights and curves from the rows of
// [HorizontalAlignment], then a straight on to the last point picked.

#include "horizontal/chained_points.h"

class INI_LIST;
class CCadWindow;

// A non-zero end becomes the remembered end the last leg runs to.
void DrawExtractPreview(INI_LIST* file, CCadWindow& cad, const PlanPoint& end);
// A new run starts without an end.
void ForgetExtractPreviewEnd();
