#pragma once
// The polygon volume command (TERRAINGRIDPOLYVOLUME): the cut and fill
// between the ground and a terrace (a second surface or a flat level) inside
// a fence of the project or a polygon clicked in the CAD window, reported by
// depth band in the output window. Unlike the grid volumes it writes no file.

void terrainDtmPolygonVolume();

// "Polygon Volume" on the job's settings; 1 on OK.
int terrainPolyVolumeDialog();
