#include "map/shell/map_area_perim.h"

#include <algorithm>
#include <cmath>


double mapAreaPerim(CArray<_CadPt>* points, int count, double& perimeter, double& centreX, double& centreY) {
    perimeter = 0;
    centreX = 0;
    centreY = 0;
    const int n = points == nullptr ? 0 : std::min<int>(std::max(count, 0), static_cast<int>(points->GetSize()));
    if (n == 0)
        return 0;
    const _CadPt* p = points->GetData();
    for (int i = 0; i + 1 < n; ++i)
        perimeter += std::hypot(p[i + 1].x - p[i].x, p[i + 1].y - p[i].y);
    double area = 0;
    if (n == 4) {
        centreX = (p[0].x + p[1].x + p[2].x) / 3;
        centreY = (p[0].y + p[1].y + p[2].y) / 3;
        area = ((p[2].y - p[0].y) * (p[1].x - p[0].x) - (p[1].y - p[0].y) * (p[2].x - p[0].x)) / 2;
    } else {
        // Taken from the first point: the products of coordinates far from the
        // origin (projected metres, or degrees around a small ring) would
        // swallow the ring's own area in their rounding.
        const double x0 = p[0].x, y0 = p[0].y;
        double sumX = 0, sumY = 0, size = 0;
        for (int i = 0; i + 1 < n; ++i) {
            const double xa = p[i].x - x0, ya = p[i].y - y0, xb = p[i + 1].x - x0, yb = p[i + 1].y - y0;
            const double a = (xb * ya - xa * yb) / 2;
            area += a;
            size += (std::fabs(xb * ya) + std::fabs(xa * yb)) / 2;
            sumX += a * (xa + xb) / 3;
            sumY += a * (ya + yb) / 3;
        }
        // An area within the rounding of its own terms is none, and the
        // quotient of the sums would be noise.
        const bool none = std::fabs(area) <= 1e-12 * size;
        centreX = none ? x0 : x0 + sumX / area;
        centreY = none ? y0 : y0 + sumY / area;
    }
    return area;
}
