#pragma once
// What the string workers do to single vertices: height them by the string
// settings' height method, and find the one nearest a pick.

#include "core/geometry_records.h"

class CVertexEle;
class UI_LIST;

// The height methods of the string settings.
constexpr int kStringHeightZero = 0;
constexpr int kStringHeightFixed = 1;
constexpr int kStringHeightSurface = 2;  // plus the constant
constexpr int kStringHeightOwn = 3;      // plus the constant

// Sets the vertex's height by the settings' method and returns it; an
// unknown method gives 0.
double stringsVertexHeight(CVertexEle& vertex);

// The index of the vertex (inactive ones counted) nearest the world point
// (across, up, as the CAD window gives it), the first of those equally near;
// the CAD cursor is moved to it. -1 for an empty list.
int stringsNearestVertex(const PNT_2D_record& point, UI_LIST& vertices);
// The same index, the cursor left where it is.
int stringsNearestVertexIndex(const PNT_2D_record& point, UI_LIST& vertices);
