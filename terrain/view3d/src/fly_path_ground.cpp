// A fly path point's ground level: the base surface's, or the working
// surface's where the dual flag is on and it has one there.

#include <cmath>

#include "database/road/ground_sections.h"
#include "fly_path.h"
#include "terrain_families.h"

namespace {

constexpr double kSearchDistance = 100;

bool HasLevel(double level) {
    return std::fabs(level) > 1e-12;
}

}  // namespace

double terrain3DPathGroundLevel(double x, double y) {
    const View3DSettings& s = terrainFamilies().view3D;
    double level = dbfCalcHeight(y, x, s.mainSurface, kSearchDistance);
    if (s.dualSurface != 0) {
        const double working = dbfCalcHeight(y, x, s.secondSurface, kSearchDistance);
        if (HasLevel(working))
            level = working;
    }
    return HasLevel(level) ? level : 0;
}
