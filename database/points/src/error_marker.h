#pragma once
// The error marker: the point where a polygon trace went wrong, drawn after
// each repaint while it is set.

#include "core/geometry_records.h"

bool dbfErrorMarkerSet();
void dbfDrawErrorMarker(_bsRECT* rect);
