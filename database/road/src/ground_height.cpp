// The ground height at a plan point from the terrain lines crossing the grid
// line through its y.

#include <cmath>

#include "core/geometry_numeric.h"
#include "database/road/ground_sections.h"
#include "ground_scan.h"

namespace {

constexpr double kNone = 2147483647.0;
constexpr double kTiny = 1e-21;

struct GridCrossing {
    double x;
    double z;
};

}  // namespace

double dbfCalcHeight(double y, double x, unsigned short surface, double distance) {
    double z = 0;
    return dbfFindHeight(y, x, surface, distance, z) ? z : 0;
}

bool dbfFindHeight(double y, double x, unsigned short surface, double distance, double& z) {
    RRect square;
    square.maxY = y + distance;
    square.minY = y - distance;
    square.minX = x - distance;
    square.maxX = x + distance;

    GridCrossing lower{-kNone, 0};
    GridCrossing upper{kNone, 0};
    const double tolY = coreTolerance(y);
    const double tolX = coreTolerance(x);
    dbfScanSurfaceLines(square, surface, false, [&](const SURVCOORD& p, const SURVCOORD& q) {
        if ((p.y > y + tolY && q.y > y + tolY) || (p.y < y - tolY && q.y < y - tolY))
            return true;
        const auto take = [&](const GridCrossing& at) {
            if (at.x <= x + tolX && at.x > lower.x)
                lower = at;
            if (at.x >= x - tolX && at.x < upper.x)
                upper = at;
        };
        // A line along the grid line meets it at both ends.
        if (std::fabs(p.y - y) <= tolY && std::fabs(q.y - y) <= tolY) {
            take({p.x, p.z});
            take({q.x, q.z});
            return true;
        }
        const double share = (y - p.y) / (q.y - p.y + kTiny);
        take({p.x + share * (q.x - p.x), p.z + share * (q.z - p.z)});
        return true;
    });

    const double span = upper.x - lower.x;
    if (span > distance + coreTolerance(distance))
        return false;
    z = lower.z + (upper.z - lower.z) * (x - lower.x) / (span + kTiny);
    return true;
}
