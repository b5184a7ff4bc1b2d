#pragma once
// The fly-through route over the terrain model: clicked in the CAD window or
// taken from a road's chainages, and written frame by frame to the project's
// fly path file, which the 3D view plays. Nothing happens without a point
// database.

// TERRAIN3DPATH.
void terrain3DPath();
