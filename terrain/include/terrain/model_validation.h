#pragma once
// Line model validation: the lines of one surface in the terrain view must
// close into polygons everywhere. The check traces every polygon once, stops
// at the first that does not close, shows it (lines, heights and the
// surface's lines switched on) and zooms to it; it also counts the points
// with lines but no height.

// TERRAINVALIDATEMODEL: asks the surface to check, then checks it; nothing
// without a point database.
void terrainValidateModel();
// The check of the surface's line model in the view; 1 when every polygon
// closed.
int terrainScanLineModel(unsigned short surface);
