#pragma once
// Inside the layer: the settings key under which the exaggeration of the
// view being shown is kept ([Vazuv] of the program defaults); SetRatio
// chooses it and a changed exaggeration is saved under it. One for the
// library, as there is one road window; empty until a ratio is chosen.

#include <string>

const std::string& RoadRatioKey();
void SetRoadRatioKey(const std::string& key);
