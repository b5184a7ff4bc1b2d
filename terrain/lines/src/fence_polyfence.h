#pragma once
// The polygon of the database's lines a click lies in, for a polyfence.

#include "core/geometry_records.h"
#include "platform/win/array.h"

enum class PolyFenceTrace { kFound, kNoLine, kNoPolygon };

// The click p (survey sense) taken to the nearest line whose foot it has,
// and the polygon traced along the lines on p's side of it into polygon.
PolyFenceTrace terrainPolyFenceAt(const PNT_2D_record& p, CArray<PNT_2D_record>& polygon);
