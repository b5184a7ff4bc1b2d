#pragma once
// What the main program calls of the horizontal alignment's tools: the
// curve fit through a point.

// ROADHORIZONTALFITCURVE: one curve's radius through a named point.
void roadHorizontalFitCurve();
