#pragma once
// The grid contouring run apart from the screen: what it shows goes through
// the hooks its caller gives.

#include "database/points/grid_contour_files.h"

// Each sheet's outline in the perimeter pen as the sheet is read, and each
// run of a line's segments (as (y x) pairs) in its pen; either may be none.
struct GridContourShow {
    void (*outline)(const RRect& sheet, int pen) = nullptr;
    void (*lines)(short points, const double* pairs, int pen) = nullptr;
};

// terrainGridContourSheets, showing the run through show.
void terrainGridContourSheets(const GRIDHEADER& header, const GridContourShow& show);
