/*
 * Finds the smallest box around both ends of a line, widens a flat side and zooms the CAD window
 * to it when there is one.
 */
#include "line_zoom.h"

#include <algorithm>
#include <cmath>

#include "cad/window/cad_window.h"
#include "database/points/point_records.h"
#include "terrain_state.h"

namespace {

constexpr double kFlatWiden = 10;

// A line along an axis still gets a window across it.
void Widen(double& least, double& most) {
    // The limit grows with the coordinates: near 3000000 a side up to about 0.000003 counts as
    // flat. A side from 500 to 500 becomes 490 to 510.
    if (most - least <= 1e-12 * std::max(std::fabs(most), std::fabs(least)) + 1e-12) {
        most += kFlatWiden;
        least -= kFlatWiden;
    }
}

}  // namespace

void terrainZoomToLine(const SURVCOORD& point, unsigned otherRef) {
    SURVCOORD other{};
    if (!dbfGrabCoord(other, otherRef))
        other = point;
    double maxY = std::max(point.y, other.y), minY = std::min(point.y, other.y);
    double maxX = std::max(point.x, other.x), minX = std::min(point.x, other.x);
    Widen(minY, maxY);
    Widen(minX, maxX);
    if (CCadWindow* cad = terrainState().cad)
        cad->gsZoomRect(maxY, minX, minY, maxX);
}
