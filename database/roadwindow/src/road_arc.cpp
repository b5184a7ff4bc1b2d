/*
 * Sends the device one Arc call whose box edges TruncatedPixel keeps within int.
 */
#include "road_arc.h"

#include <cmath>

#include "road_pixel.h"

void DrawRoadArc(CDC& dc, CPoint centre, CPoint start, CPoint end, int ratio) {
    const double r = std::hypot(static_cast<double>(start.x - centre.x), static_cast<double>(start.y - centre.y));
    // A ratio of 0 counts as 1 and gives a circle.
    const double across = r / (ratio != 0 ? ratio : 1);
    dc.Arc(TruncatedPixel(centre.x - across), TruncatedPixel(centre.y + r), TruncatedPixel(centre.x + across),
           TruncatedPixel(centre.y - r), start.x, start.y, end.x, end.y);
}
