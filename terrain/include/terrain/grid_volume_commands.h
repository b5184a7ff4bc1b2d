#pragma once
// The grid volume commands (TERRAINGRIDVOL, TERRAINGRIDSINGLE,
// TERRAINGRIDGNDDES, TERRAINGRIDDIFF): each runs the grid volume wizard,
// which asks the kind of grid, its surfaces, interval and search distances,
// then computes the grid, writes the project grid file and reports the cut
// and fill. The three presets only change the status line: the wizard's
// first page decides the kind.

void terrainDtmGridVolumes();
void terrainDtmSingleLayer();
void terrainDtmGroundDesign();
void terrainDtmGroundDesignDifference();

// "DTM Volumes Wizard" on the job's surfaces, hole distances and
// description; 1 when it ended with Finish, else 0.
int terrainGridVolumeWizard();
