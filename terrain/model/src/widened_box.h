#pragma once

#include "core/geometry_records.h"

// The box reach further out on every side.
inline RRect terrainWidenedBox(const RRect& box, double reach) {
    return RRect{box.maxY + reach, box.minY - reach, box.minX - reach, box.maxX + reach};
}
