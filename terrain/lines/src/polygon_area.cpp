/*
 * Sums side lengths for the perimeter and signed trapezoids for the area, whose sign depends on
 * the direction round and is dropped at the end.
 */
#include "polygon_area.h"

#include <cmath>

namespace {

// The signed area between the side and the line x = 0.
double Trapezoid(const PNT_2D_record& from, const PNT_2D_record& to) {
    return (from.x + (to.x - from.x) * 0.5) * (to.y - from.y);
}

}  // namespace

PolygonMeasure terrainPolygonMeasure(const CArray<PNT_2D_record>& polygon) {
    double perimeter = 0, sum = 0;
    const INT_PTR count = polygon.GetSize();
    for (INT_PTR i = 1; i < count; ++i) {
        const PNT_2D_record& from = polygon[i - 1];
        perimeter += std::hypot(polygon[i].x - from.x, polygon[i].y - from.y);
        sum += Trapezoid(from, polygon[i]);
    }
    // Adds nothing when the last vertex repeats the first. The perimeter gets no such closing
    // side, so it relies on that repeat.
    if (count > 0)
        sum += Trapezoid(polygon[count - 1], polygon[0]);
    return {perimeter, std::fabs(sum)};
}
