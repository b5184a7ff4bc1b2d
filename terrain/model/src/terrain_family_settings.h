#pragma once
// The program settings of section Terrain that several command families read,
// each with its default.

int terrainPerimPen();  // perimeters, fences and polygons
int terrainContPen();
int terrainCutPen();
int terrainFillPen();
// Vertex snap tolerance, percent of the smaller side of the current view.
double terrainPolySnap();
