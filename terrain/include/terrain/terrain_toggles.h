#pragma once
// The user's two terrain toggles. Terrain snap mode moves a clicked point to
// the nearest point of the database; automatic height interpolation gives a
// new point the height interpolated there. Both read as 0 while no database
// is open, and keep their value for when one is opened again.

// Flips snap mode around a suspend and resume of the CAD function in
// progress; the new state, 0 (nothing changed) without a database.
int terrainToggleSnap();
// Flips automatic interpolation around a suspend and resume; switching it on
// asks for the surface and search distance first and stays off on Cancel.
// The new state, 0 without a database.
int terrainToggleAutoInterpolate();

int terrainIsSnapMode();
int terrainIsAutoInterp();
