#pragma once
// The dam volume computation from a start point inside the basin: ends the
// CAD function, then reports the levels' areas and volumes (or the failure's
// message), drawing and writing what the dam settings ask for.

struct SURVCOORD;

void terrainDamCompute(const SURVCOORD& start);
