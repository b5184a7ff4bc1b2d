#pragma once
// A road's banks: at every switched-on chainage of the stretch whose section
// of the bank layer has more than three points, the bank symbol from the
// previous such chainage, on the left between section points 2 and 1 and on
// the right between points n - 1 and n. Pieces shorter than the banks'
// minimum length get half the slope ticks.

#include "database/points/survey_coord.h"
#include "site_roads_view.h"

// Draws or writes one bank symbol (a1, b1, a2, b2).
using tRoadBankSymbol = void (*)(const SURVCOORD& a1, const SURVCOORD& b1, const SURVCOORD& a2,
                                 const SURVCOORD& b2, void* target);

// With the road's settings and the bank settings loaded; stops at an Escape poll.
void dbfWalkRoadBanks(int& cancel, tRoadView& road, int layer, tRoadBankSymbol symbol, void* target);
