#pragma once
// A contour header made ready for its caller: the view rectangle zeroed, the
// other fields left for the caller to fill.

struct CONTHEADER;

void terrainClearBounds(CONTHEADER& header);
