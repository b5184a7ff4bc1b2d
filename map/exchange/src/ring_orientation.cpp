/*
 * Measures a ring's signed area through mapAreaPerim, which gets a copy with the first point
 * repeated at the end; an empty ring gives 0 and leaves centroid untouched.
 */
#include "map/exchange/ring_orientation.h"

#include "map/shell/map_area_perim.h"

double mapClockwiseArea(const std::vector<_CadPt>& ring, _CadPt* centroid) {
    if (ring.empty())
        return 0;
    CArray<_CadPt> closed;
    for (const _CadPt& p : ring)
        closed.Add(p);
    closed.Add(ring.front());
    double perimeter = 0, x = 0, y = 0;
    const int count = static_cast<int>(closed.GetSize());
    const double area = mapAreaPerim(&closed, count, perimeter, x, y);
    if (centroid != nullptr)
        *centroid = {x, y};
    // A count of 4 means a ring of three points; only its sign is turned.
    return count == 4 ? -area : area;
}
