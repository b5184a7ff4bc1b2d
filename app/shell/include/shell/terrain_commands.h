#pragma once
// The design environment's own terrain commands of the command table.

// TERRAINVALIDATELINES: checks the lines between the points in view, marking
// each point whose partners disagree; nothing without a point database.
void TerrainValidateLinesCommand();
