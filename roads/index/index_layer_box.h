#pragma once
// A layer list of the index dialogs filled with the road's layers, the held
// layer selected. The Database fills the box only for a layer above 0, so a
// project value outside the road's layers (0, say) shows the nearest layer
// rather than an empty list the user cannot choose from.

#include <algorithm>

#include "database/road/road_layer_names.h"
#include "database/road/road_records.h"

inline void ShowIndexLayers(CComboBox& box, int layer) {
    dbfRoadLayerBox(&box, std::clamp(layer, 1, kRoadLayers), 0);
}
