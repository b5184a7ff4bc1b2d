#pragma once
// A level's water outline, island or pool kept in the drawing as polylines
// on a layer of that level, as the dam settings' CAD output asks.

#include "core/geometry_records.h"
#include "platform/win/array.h"

// index counts the outlines drawn, from 1 for the water surface; it picks
// the pen.
void terrainDamDrawOutline(const CArray<PNT_2D_record>& outline, int index, double level);
