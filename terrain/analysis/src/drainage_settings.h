#pragma once
// What the two drainage commands draw and store, kept between runs; each
// command's dialog reads it from its own job key and writes it back.

struct DrainageSettings {
    int coursePen = 1;
    int courseCad = 0;
    int courseLayer = 0;
    int catchmentPen = 14;
    int catchmentCad = 0;
    int catchmentLayer = 0;
    int routeThreshold = 4;
    int subsequentCatchments = 0;
    int shadeGrid = 1;
};

DrainageSettings& terrainDrainageSettings();

// [Terrain] FlowDirn: the course and catchment pens, outputs and layers.
void terrainReadFlowDirnSettings();
void terrainWriteFlowDirnSettings();
// [Terrain] Drainage: those, the route threshold and the two switches.
void terrainReadDrainageNetSettings();
void terrainWriteDrainageNetSettings();
