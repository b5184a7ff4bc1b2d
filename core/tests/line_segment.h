#pragma once
// A line record from its two end points, as the geometry tests write them.

#include "core/geometry_records.h"

inline LINE_2D_record segment(double x1, double y1, double x2, double y2) {
    return {{x1, y1}, {x2, y2}};
}
