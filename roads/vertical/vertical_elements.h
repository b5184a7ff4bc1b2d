#pragma once
// Element entry's rows: chainage, level and grade (percent). Rows 1, 3, 5
// ... start the alignment or end a curve, rows 2, 4 ... begin a curve or
// end the alignment; a last row without its pair is left out.

#include <cstddef>
#include <vector>

#include "vertical/vertical_alignment.h"

// Row index (from 0) completed from its neighbours: a grade left at 0 from
// the level difference, else a level left at 0 from the grades. True when
// its level was completed (the sheet shows it too; a grade goes only into
// the saved row).
bool verticalCompleteElementRow(std::vector<VerticalRow>& rows, std::size_t index);
// The VPIs the rows imply: the start, a VPI at each curve's mid chainage
// with the curve's length as its curve value, the end.
std::vector<VerticalRow> verticalElementVPIs(const std::vector<VerticalRow>& rows);
