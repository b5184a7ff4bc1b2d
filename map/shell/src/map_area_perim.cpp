#include "map/shell/map_area_perim.h"

#include <algorithm>
#include <cmath>

#include "map/database/map_tolerance.h"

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
        double sumX = 0, sumY = 0;
        for (int i = 0; i + 1 < n; ++i) {
            const double a = (p[i + 1].x * p[i].y - p[i].x * p[i + 1].y) / 2;
            area += a;
            sumX += a * (p[i].x + p[i + 1].x) / 3;
            sumY += a * (p[i].y + p[i + 1].y) / 3;
        }
        // Both sums of a ring with no area are rounding noise, and so is
        // their quotient.
        const bool none = mapIsZero(area);
        centreX = none ? p[0].x : sumX / area;
        centreY = none ? p[0].y : sumY / area;
    }
    return area;
}
