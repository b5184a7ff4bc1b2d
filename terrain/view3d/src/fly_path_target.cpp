// The point a fly path frame looks at: the view radius further along the
// route, straight on past its end.

#include <cmath>

#include "core/geometry_numeric.h"
#include "fly_path.h"
#include "terrain_families.h"

namespace {

// The conventions' "not less": a short of b by no more than b's tolerance.
bool AtLeast(double a, double b) {
    return !(b > a + coreTolerance(a));
}

}  // namespace

void terrain3DPathTarget(const FlyElement& from, double x, double y, double target[3]) {
    const View3DSettings& s = terrainFamilies().view3D;
    // The heading so far; a leg of no length keeps it, so that past the end
    // the route runs on in its last direction.
    double ux = 0, uy = 0;
    const auto Head = [&](double dx, double dy) {
        const double length = std::hypot(dx, dy);
        if (length > 0) {
            ux = dx / length;
            uy = dy / length;
        }
        return length;
    };
    Head(x - from.m_x, y - from.m_y);
    double remaining = s.viewRadius, qx = x, qy = y;
    for (const FlyElement* k = from.NextPoint(); k != nullptr; k = k->NextPoint()) {
        const double leg = Head(k->m_x - qx, k->m_y - qy);
        if (AtLeast(leg, remaining))
            break;
        remaining -= leg;
        qx = k->m_x;
        qy = k->m_y;
    }
    target[0] = qx + remaining * ux;
    target[1] = qy + remaining * uy;
    target[2] = terrain3DPathGroundLevel(target[0], target[1]) + s.eyeHeight;
}
