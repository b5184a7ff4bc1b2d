#pragma once
// What the section, sight-line and grade line dialogs share: the road layer
// of the job's [Vazuv] BaseSurf and the current road's chainage range in its
// design file's [Vazuv] Range.

// The road layer of [Vazuv] BaseSurf (1 when missing), held to the layers
// 1 to 128: the layer list is filled only for a layer among them.
int terrainReadRoadLayer();

// The range's start (default 0) and stop (default 100).
void terrainReadChainageRange(double& start, double& stop);
// Written as "start,stop" with three decimals; the stop is not compared with the start.
void terrainWriteChainageRange(double start, double stop);
