#pragma once
// A road's chainage marks in the site DXF export: a POINT on the alignment, a
// LINE across the road and a TEXT label at the chainages of the label
// interval and the special ones.

#include <string>

#include "site_roads_view.h"

class tSiteDxfWriter;

// With the road's settings loaded; stops at an Escape poll.
void dbfExportRoadChainages(int& cancel, const tRoadView& road, int number, const std::string& layer,
                            tSiteDxfWriter& out);
