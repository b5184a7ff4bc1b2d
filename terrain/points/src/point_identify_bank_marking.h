#pragma once
// The bank marks given to every point of the bank surface inside a closed
// polygon (x vertical, y horizontal, its last vertex repeating its first),
// each point stored renamed. Escape stops after the point in hand. The
// marking's status is left up for the caller to take down after its redraw.

#include "core/geometry_records.h"
#include "platform/win/array.h"

void terrainMarkBankPointsInPolygon(CArray<PNT_2D_record>& polygon);
