#pragma once
// Chainage look-up and plan crossings on vertex lists of terrain strings.

#include "core/geometry_records.h"

class UI_LIST;

// Index of the vertex at the chainage, or of the next one beyond it; chainages
// are compared to three decimals (truncated). found is 1 only for an active
// vertex at the chainage. -1 for a null list or one of fewer than two vertices.
int dbfBinarySearch(UI_LIST* vertices, double chainage, int& found);

// The first plan crossing of a segment of first (from its element start, until
// a segment ends at or beyond end) with any segment of second: x holds the
// crossing's y and y its x; indexInFirst is the index of the segment's end
// vertex in first and indexInSecond that of the start vertex in second. Without
// a crossing found and both indexes are 0.
PNT_2D_record dbfStringHIntersect(UI_LIST* first, UI_LIST* second, int& found, int start, int end,
                                  int& indexInSecond, int& indexInFirst);
