#pragma once
// The two CAD input hooks that take a surveyed road's horizontal alignment
// for the road-from-terrain extraction: from control points picked along it,
// or from the lines and arcs drawn along it. Both work on the current
// extraction and hand over to its vertical stage when they end.

class CCadWindow;

void RoadFromDTMPointsHook(CCadWindow* cad, short code, double y, double x);
// The cursor's position is read from the window: the hook's own arguments
// are not used.
void RoadFromDTMLinesHook(CCadWindow* cad, short code, double, double);
