#pragma once
// A closed polygon's perimeter and area, survey sense (x up, y across), its
// last vertex repeating its first.

#include "core/geometry_records.h"
#include "platform/win/array.h"

struct PolygonMeasure {
    double perimeter = 0;
    double area = 0;  // unsigned: either way round
};

PolygonMeasure terrainPolygonMeasure(const CArray<PNT_2D_record>& polygon);
