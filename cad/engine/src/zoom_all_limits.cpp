/*
 * Orders two corners and uses them to set or widen the limits.
 */
#include "cad/engine/zoom_all_limits.h"

#include <algorithm>

void tZoomAllLimits::Take(double x1, double y1, double x2, double y2) {
    const double left = std::min(x1, x2), right = std::max(x1, x2);
    const double bottom = std::min(y1, y2), top = std::max(y1, y2);
    // After (0, 0) to (10, 10), taking (20, 5) and (15, -5) gives (0, -5) to (20, 10).
    if (own) {
        minX = std::min(minX, left);
        minY = std::min(minY, bottom);
        maxX = std::max(maxX, right);
        maxY = std::max(maxY, top);
    } else {
        minX = left;
        minY = bottom;
        maxX = right;
        maxY = top;
    }
    own = true;
}
