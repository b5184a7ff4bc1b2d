#pragma once
// The lines between points a filter passes turned from one kind into the
// other.

#include "core/geometry_records.h"

struct NAMEFILT;

// The own lines of every point in the window that the filter passes, to
// points it passes too, made feature lines (toFeature 1) or break lines (0),
// till Escape; true when any point changed.
bool terrainConvertLinesIn(RRect window, const NAMEFILT& filter, int toFeature, int& escape);
