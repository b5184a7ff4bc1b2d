#pragma once
// What the main program calls of the horizontal alignment's tools: the
// curve fit through a point and the chainage of picked points.

// ROADHORIZONTALFITCURVE: one curve's radius through a named point.
void roadHorizontalFitCurve();
// ROADHORIZONTALCOORDCHAINAGE: chainage, offset and direction of the points
// the user picks, from the leg they lie beside.
void roadHorizontalCoordChainage();
