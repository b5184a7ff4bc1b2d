#pragma once
// Dam volumes: the water a basin holds below a water level, slice by slice
// down to its lowest ground, found by tracking the water's outline through
// the terrain model from a click inside the basin. The levels, areas and
// volumes go to the report window; optionally each level's outline is drawn
// as CAD polylines and the stages are written as a reservoir stage file.

class CCadWindow;

// TERRAINDAMVOLUME: asks the settings, then waits for the click inside the
// dam; nothing without a point database.
void terrainDamVolume();
// Reads the job's [Terrain] DamVol and asks for the settings; 1 on OK (the
// new values then stored).
int terrainDamVolumesDialog();
void terrainDamVolumeHook(CCadWindow* cad, short code, double x, double y);
