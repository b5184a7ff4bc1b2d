#pragma once
// The projection in use for a conversion between geographical and LO
// coordinates: the project's projection through the projection layer, or
// the built-in LO when the project has none (projGetProjectionNumber -1).
// Either way the pair comes out in the layer's orientation for the
// project's hemisphere (south: y west, x south; north: y east, x north),
// so a position lands on the same pair whether or not the project has a
// projection, and one PROJ refuses (past the pole, a longitude beyond 10
// radians, no number) gives NaN either way.

// The built-in routines' pair (y west, x north) turned into the layer's
// orientation for the hemisphere, or back: in the south x changes sign, in
// the north y does. The turn is its own inverse.
void surveyOrientBuiltInLO(int northern, double& y, double& x);

// Latitude and longitude in degrees to y and x on the LO system of that
// central meridian, on the project's projection.
void surveyLatLongToProjectLO(double latitude, double longitude, int lo, double& y, double& x);
// y and x on the LO system to latitude and longitude in degrees.
void surveyProjectLOToLatLong(double y, double x, int lo, double& latitude, double& longitude);
