#pragma once
// The index walks over the settings' range, each listing what it read or
// changed in the report.

#include "index/chainage_index.h"

// The chainage records listed; with setField, the settings' chainage field
// set to their value on each and stored first.
void ListChainageRecords(ChainageIndex& index, bool setField);

enum class SurfaceWalk { List, SetField, Transfer };
// The work layer's records listed; SetField sets the settings' layer field
// on each and stores it first; Transfer copies the ticked fields from the
// work layer to the destination layer and lists the destination's records.
void ListSurfaceRecords(ChainageIndex& index, SurfaceWalk walk);

// The chainages on the steps of the range switched on or off.
void SwitchChainageBatch(ChainageIndex& index);
