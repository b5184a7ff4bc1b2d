/*
 * Finds the nearest point in one pass, keeping the best number and distance so far.
 */
#include "sections/section_snap.h"

#include <cmath>

#include "core/geometry_numeric.h"

int roadSnapOffEle(double offset, double elevation, XSECTION* section) {
    int best = 0;
    double bestDistance = 0;
    for (int i = 0; section && i < section->count; ++i) {
        const double d =
            std::hypot(section->points[i].offset - offset, section->points[i].elevation - elevation);
        // The first point always enters; later ones must be nearer by more than the tolerance.
        if (best == 0 || d < bestDistance - coreTolerance(bestDistance)) {
            best = i + 1;
            bestDistance = d;
        }
    }
    return best;
}
