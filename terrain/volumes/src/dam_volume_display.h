#pragma once
// The dam volume computation as the command runs it: ends the CAD function,
// then reports the levels' areas and volumes (or the failure's message),
// drawing and writing what the dam settings ask for.

struct SURVCOORD;

void terrainDamCompute(const SURVCOORD& start);
