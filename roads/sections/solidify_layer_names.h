#pragma once
// The names a solidify run gives its layers, kept by layer number while it
// runs and written whole to the road design file's [RoadLayerNames] at its
// end.

#include "shell/road_name_edit_layers.h"

// The names the design file holds; the defaults where it names none.
RoadLayerNames LoadRoadLayerNames();
// Nothing for an empty name; a default name is replaced at once, another
// name only after the rename question is answered Yes.
void SetRoadLayerName(int layer, const char* name, RoadLayerNames& names);
// The section written with all 128 rows and the design file saved.
void SaveRoadLayerNames(const RoadLayerNames& names);
