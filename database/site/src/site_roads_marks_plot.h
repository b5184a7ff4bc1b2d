#pragma once
// A road's chainage marks on the screen: a point on the alignment, a tick
// across the road and a label at the chainages of the label and tick
// intervals and the special ones, and the road's name at wider intervals.

#include <string>

#include "site_roads_view.h"

// With the road's settings loaded, on the layer given; stops at an Escape poll.
void dbfPlotRoadChainages(int& cancel, const tRoadView& road, int number, const std::string& layer);
