#pragma once
// What the section, sight-line and grade line dialogs share: the road layer
// of the job's [Vazuv] BaseSurf and the current road's chainage range in its
// design file's [Vazuv] Range.

class CDialog;
class CFloatEdit;

// The road layer of [Vazuv] BaseSurf (1 when missing), held to the layers
// 1 to 128: the layer list is filled only for a layer among them.
int terrainReadRoadLayer();

// The dialog's field id as a chainage field (-1000000 to 1000000) showing value.
void terrainShowChainage(CDialog& dialog, CFloatEdit& field, int id, double value);
// The range's start (default 0) and stop (default 100).
void terrainReadChainageRange(double& start, double& stop);
// Written as "start,stop" with three decimals; the stop is not compared with the start.
void terrainWriteChainageRange(double start, double stop);
