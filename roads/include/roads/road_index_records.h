#pragma once
// The chainage index's record editors. ROADINDEXEDITCHAINAGERECORD steps
// through the current road's chainage records in "Chainage Record Edit";
// ROADINDEXEDITSURFACERECORD asks for the layer in "Layer Edit", then steps
// through that layer's records in "Layer Record Edit". A road without
// chainages opens neither.

void roadIndexEditChainageRecord();
void roadIndexEditSurfaceRecord();
