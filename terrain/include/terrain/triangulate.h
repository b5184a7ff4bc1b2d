#pragma once
// The command that builds the terrain model: the points of one surface
// triangulated with its feature lines as fixed edges, every triangle edge
// stored as a line of the point database.

// TERRAINTRIANGULATE: asks the settings, then replaces the surface's
// triangle lines; nothing without a point database.
void terrainSuperTriangulate();

// Reads the job's [Terrain] BaseSurf, Search, TriRetain and TriPass and asks
// for them; 1 when the user pressed OK (the new values then stored), else 0.
int terrainTriangulateDialog();
