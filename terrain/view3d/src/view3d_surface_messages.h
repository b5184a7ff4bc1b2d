#pragma once
// The 3D view build's question over the main frame.

// A polygon of a surface pass that did not close, the user having said not
// to go on: the reason told, and the view moved onto the line from a to b
// if the user asks.
void terrain3DViewOfferErrorPosition(unsigned a, unsigned b, unsigned status);
