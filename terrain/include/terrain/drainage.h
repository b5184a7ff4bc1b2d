#pragma once
// Where water runs on the project grid: D8 flow directions with the water
// course from a clicked point and its catchment, and the drainage network of
// the whole site from flow accumulation.

class CCadWindow;

// TERRAINDRAINAGEFLOWDIR: the settings, then each click traces a water course.
void terrainDrainageFlowDir();
// TERRAINDRAINAGENETWORK: the settings, then the routes and, on request,
// the catchments of clicked outlets.
void terrainDrainageNetwork();

// Each reads its job key into the drainage settings and shows its dialog
// over the main frame; 1 on OK, the settings then written back.
int terrainFlowDirnDialog();
int terrainDrainageNetDialog();

void terrainDrainageFlowDirHook(CCadWindow* cad, short code, double x, double y);
void terrainDrainageNetworkHook(CCadWindow* cad, short code, double x, double y);
