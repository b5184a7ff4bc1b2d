#pragma once
// The measures of one surface's triangulated model, as far as it lies in the
// terrain view: its plan area, its sloped (true) area, its volume above a
// datum, and its sloped area by slope category with each triangle painted in
// its category's colour. Each reports to the report window.

// TERRAINAREAPLAN, TERRAINAREASLOPE, TERRAINVOLUME, TERRAINAREASLOPECALC.
void terrainLayerPlanArea();
void terrainLayerSlopedArea();
void terrainLayerVolume();
void terrainCalcSlopedArea();
