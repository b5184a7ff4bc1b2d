#pragma once
// One chainage of a Quorvale road file stored in the open road: its record,
// its name in the extra data, each layer's values and its section. Old
// layers 1 to 19 keep their numbers; old layer 20 is the road's layer 128.

#include "exchange/old_road_constants.h"
#include "exchange/old_road_file.h"

// The road's layer of an old layer.
short OldLayerTarget(int oldLayer);
// False when the road refused a record (its message shown then).
bool StoreOldChainage(const OldChainage& chainage, const OldRoadConstants& constants);
